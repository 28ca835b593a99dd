/*
 * Presents the unlocked ingredients one by one, each with its own slide and picture. setupTopping
 * requests a picture, screenReady shows it and records the ingredient as revealed, and
 * updateScreen runs the slide and moves on to the next. With nothing to present, the screen
 * finishes on its first frame.
 */
#include "game/screens/shop/NewToppingScreen.h"

#include "engine/Math.h"
#include "game/api/utils/Tracer.h"
#include "game/core/GameModule.h"
#include "game/data/FoodData.h"
#include "game/data/UserData.h"
#include "game/managers/ChallengeManager.h"
#include "game/managers/SoundManager.h"
#include "game/screens/daycycle/DayChain.h"

namespace game {
namespace {

constexpr engine::Point toppingCentre{240, 180};

SheetInfo pictureOf(const std::string& id) {
    SheetInfo info;
    info.sheetName = "unlocks/unlock_" + id;
    info.isJPG = FoodData::isShaker(id);
    return info;
}

}  // namespace

NewToppingScreen::NewToppingScreen(GameModule& gameObj)
    : Screen(gameObj, "newToppingMC"),
      inside(clip->clip("inside")),
      slide(inside),
      toppingsToUnlock(gameObj.userData->getAllToppingsToReveal()),
      toppingSheet(gameObj.runtime.loader, {}),
      toppingBitmap(inside.add<engine::Bitmap>()) {
    gameObj.gameOverlay->addChild(clip);
    gameObj.soundManager->switchMusic(Music::none);
    if (toppingsToUnlock.empty()) {
        Tracer::error("Error - No Toppings!");
        // The hub can remove this screen only once it has been made.
        onFrame([this] { finishScreen(); });
        return;
    }

    onFrame([this] { updateScreen(); });
    setupTopping();
}

void NewToppingScreen::setupTopping() {
    const std::string& id = toppingsToUnlock[whichTopping];
    // A new slide starts the movement from the beginning for this ingredient.
    slide.emplace(inside);
    inside.text("name_txt").setText(gameObj.userData->getToppingName(id));
    // Set before the request, so that a callback that comes at once is not overwritten.
    isWaitingForPicture = true;
    listeners += toppingSheet.changeSheetInfo(pictureOf(id), [this] { screenReady(); });
}

void NewToppingScreen::screenReady() {
    isWaitingForPicture = false;
    toppingBitmap->image = toppingSheet.getBitmapData(0);
    // Centred on whole pixels: a picture 101 wide goes to 240 - 50.5 = 189.5, rounded to 190.
    toppingBitmap->moveTo({engine::roundHalfUp(toppingCentre.x - toppingBitmap->width() / 2),
                           engine::roundHalfUp(toppingCentre.y - toppingBitmap->height() / 2)});

    // Recorded as each one is shown, so those not reached yet stay unrevealed.
    gameObj.challengeManager->recordUnlockTopping();
    gameObj.userData->rememberRevealedTopping(toppingsToUnlock[whichTopping]);
    gameObj.soundManager->playSound("music_newtopping");
}

void NewToppingScreen::updateScreen() {
    // The slide does not step while a picture loads, so loading takes nothing from the time on
    // view.
    if (isWaitingForPicture || !slide->step()) return;

    if (++whichTopping < toppingsToUnlock.size())
        setupTopping();
    else
        finishScreen();
}

void NewToppingScreen::finishScreen() {
    DayChain::leadOnFrom(DayChain::Stop::newTopping, gameObj);
    gameObj.removeNewToppingScreen();
}

}  // namespace game
