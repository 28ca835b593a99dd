/*
 * Plays the stars and seals in two phases. `show` draws what the customer had before the order and
 * hides the large seal; `announce` then starts the change, and `step` moves it on frame by frame.
 * `show` has to come first, since `announce` relies on the seal level it stored.
 */
#include "game/screens/giveorder/AwardDisplay.h"

#include "game/api/utils/Motion.h"
#include "game/core/GameModule.h"
#include "game/managers/BitmapManager.h"
#include "game/managers/SoundManager.h"

namespace game {
namespace {

constexpr engine::Point firstStar{241, 261};
constexpr engine::Point sealPlace{360, 260};
constexpr engine::Point largeSealStart{344, 320};
constexpr double largeSealEndY = 182;

}  // namespace

AwardDisplay::AwardDisplay(GameModule& gameObj, engine::Container& holder)
    : gameObj(gameObj),
      holder(holder),
      stars(gameObj, holder, firstStar),
      seal(holder.add<engine::Bitmap>()),
      largeSeal(holder.add<engine::Bitmap>()) {
    seal->moveTo(sealPlace);
}

void AwardDisplay::show(const Standing& standing) {
    sealLevel = standing.seal;
    stars.show(standing.stars, sealLevel);
    seal->image = gameObj.bitmapManager->getSheetBitmapData("order_seal_sheet", sealLevel - Seal::bronze);
    largeSeal->visible = false;
}

void AwardDisplay::announce(const Verdict& verdict) {
    if (verdict.earnStarNumber > 0) {
        stars.reveal(verdict.earnStarNumber);
        gameObj.soundManager->playCachedSound("getstar.wav");
        // `sealLevel` is still the level from before the order. A customer who already has gold
        // gets the star but no large seal, as there is no higher one to win.
        if (verdict.earnsFifthStar() && sealLevel < Seal::gold) raiseLargeSeal();
    } else if (verdict.loseStarNumber > 0) {
        stars.loseAll();
        gameObj.soundManager->playCachedSound("grabtopping.wav");
    }
}

void AwardDisplay::step() {
    stars.step();
    // Visibility doubles as the switch for this motion: it runs until the next `show` hides the
    // seal.
    if (largeSeal->visible) Motion::easeTo(largeSeal->y, largeSealEndY, 3);
}

void AwardDisplay::raiseLargeSeal() {
    // The sheet starts with bronze, so the old level is the new seal's frame.
    largeSeal->image = gameObj.bitmapManager->getSheetBitmapData("order_largeseal_sheet", sealLevel);
    largeSeal->moveTo(largeSealStart);
    largeSeal->visible = true;
    holder.addChild(largeSeal);
}

}  // namespace game
