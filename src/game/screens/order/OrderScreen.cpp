/*
 * Runs the lobby frame by frame: the order bubble bobs, the worker peeks in, the sign turns and
 * the day winds down. onActivate decides whether the day is over, onArrive reads that decision,
 * and update then counts down to the ending. Pressing the bubble hands over to the close-up where
 * orders are taken. The flags isWaitingToEnd and readyToEnd lead from normal play through the
 * pause to a state in which update does nothing more.
 */
#include "game/screens/order/OrderScreen.h"

#include "game/api/utils/Motion.h"
#include "game/api/utils/Tracer.h"
#include "game/core/GameModule.h"
#include "game/core/TrainingGates.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "game/managers/BitmapManager.h"
#include "game/managers/CustomerManager.h"
#include "game/managers/SoundManager.h"
#include "game/screens/hud/GameHUD.h"
#include "game/screens/order/BubbleFrame.h"

namespace game {
namespace {

constexpr double doorDistance = 35;  ///< beyond the right edge

constexpr double buttonRestY = 105;
constexpr double buttonOffsetMax = 2;
constexpr int buttonTimerMax = 3;  ///< frames to a step of the bubble's bob

constexpr engine::Point workerStart{-82, 100};
constexpr engine::Point workerTarget{-12, 152};

constexpr double signUpY = 281;
constexpr double signDownY = 320;

constexpr int endingTimerMax = 80;

// Sets each lobby clip by ownership. Missing art is logged here and not passed on, so that the
// station's setup carries on.
void showOwnedFurniture(const GameModule& gameObj, const engine::Container& backdrop) {
    try {
        for (const Upgrade& upgrade : gameObj.gameData->shopItems())
            if (upgrade.inLobby)
                backdrop.child("furniclip." + upgrade.lobbyClipName).visible = gameObj.userData->hasBonus(upgrade.tag);
    } catch (const engine::MissingArt& error) {
        Tracer::error(std::string("Error setting up furni clips: ") + error.what());
    }
}

}  // namespace

OrderScreen::OrderScreen(GameModule& gameObj)
    : Station(gameObj, "orderScreenMC", Origin::screenEdge),
      offScreenX(gameObj.OFFSCREEN_RIGHT - gameObj.OFFSCREEN_LEFT + doorDistance),
      bubble(clip->clip("takeorder_btn")),
      openSign(clip->child("opensign")),
      closedSign(clip->child("closedsign")),
      workerBitmap(clip->clip("orderline_holder").add<engine::Bitmap>()) {
    // The station's x 0 is the screen's left edge, so subtracting OFFSCREEN_LEFT brings the signs
    // back to stage x 0: were it -80, they would stand at 80.
    openSign.x = closedSign.x = -gameObj.OFFSCREEN_LEFT;
    bubble.visible = false;
    onPress("takeorder_btn", [this] { clickTakeOrder(); });

    const int workerFrame = gameObj.userData->whichCharacter() == Worker::dorvin ? 0 : 1;
    workerBitmap->image = gameObj.bitmapManager->getSheetBitmapData("workers_peek_sheet", workerFrame);
    workerBitmap->moveTo(workerStart);
}

void OrderScreen::initStationUpgrades() {
    const engine::ClipPtr backdrop = gameObj.runtime.library.makeClip("orderScreenBackdropMC");
    showOwnedFurniture(gameObj, *backdrop);

    // Nothing in the room moves, so it is drawn once for the whole day.
    const auto picture = gameObj.runtime.makeImage(GameModule::maxScreenWidth, GameModule::screenHeight);
    // Furniture has to be shown or hidden before this, as the picture keeps what the clip looked
    // like when it was drawn.
    backdrop->drawInto(*picture);
    clip->clip("bgholder").add<engine::Bitmap>(picture);
    clip->child("ribbon").visible = gameObj.userData->hasRibbon();
}

void OrderScreen::showTakeOrderBubble(bool isCloser) {
    gameObj.finishTrainingStep({TrainingStep::awaitCustomer});
    bubble.visible = true;
    bubble.gotoAndStop(bubbleFrame(isCloser));
}

// Both the customers and the tickets must have run out; otherwise the lobby just starts its music.
// The worker goes back to the start so as to peek in again on each visit.
void OrderScreen::onActivate() {
    gameObj.hud->hideCustomerAlert();
    workerBitmap->moveTo(workerStart);
    if (!gameObj.customerManager->outOfCustomers(CustomerManager::Strict::yes) ||
        !gameObj.ticketManager->outOfTickets())
        return gameObj.soundManager->switchMusic(Music::order);

    Tracer::log("End the Day!");
    gameObj.soundManager->playSound("endofday.wav");
    isWaitingToEnd = true;
    endingTimer = 0;
}

void OrderScreen::onArrive() {
    if (isWaitingToEnd)
        gameObj.hud->hideStationButtons();
    else if (gameObj.allows(TrainingGate::orderHelpFrames))
        offerContextTraining();
}

void OrderScreen::update() {
    if (!isActive() || readyToEnd) return;

    if (bubble.visible) bobBubble();
    if (shouldCloseSign) turnSign();
    if (!isActivating()) Motion::easeTo(*workerBitmap, workerTarget);
    if (isWaitingToEnd) waitToEnd();
}

// A press during a transition is ignored before the bubble is hidden, so the order can still be
// taken afterwards.
void OrderScreen::clickTakeOrder() {
    if (gameObj.hud->duringTransition()) return;

    playClick();
    hideTakeOrderBubble();
    gameObj.hud->startTransition(StationName::takeOrder, Direction::toLeft);
    gameObj.finishTrainingStep({TrainingStep::takeOrder, TrainingStep::takeSecondOrder});
}

// Shows at most one lesson per arrival. The ribbon goes first and is marked as trained only if the
// HUD did show it.
void OrderScreen::offerContextTraining() {
    UserData& career = *gameObj.userData;
    if (career.hasRibbon() && !career.hasTrained(HelpFrame::ribbon)) {
        if (gameObj.hud->showContextTraining(HelpFrame::ribbon)) career.setTrained(HelpFrame::ribbon);
        return;
    }
    // The ticket lessons need a second ticket, and wait until after day 1.
    if (career.getDay() == 1 || gameObj.ticketManager->tickets().size() < 2) return;

    for (const HelpFrame lesson : {HelpFrame::ticketbuttons, HelpFrame::tickettray}) {
        if (career.hasTrained(lesson)) continue;
        gameObj.hud->showContextTraining(lesson);
        return;
    }
}

// Moves 1 pixel every third frame and turns back 2 pixels from rest: from 105 down to 107, up to
// 103, and so on, 24 frames to a full swing.
void OrderScreen::bobBubble() {
    if (++buttonTimer % buttonTimerMax != 0) return;

    bubble.y += buttonDir;
    if (std::abs(bubble.y - buttonRestY) >= buttonOffsetMax) buttonDir = bubble.y > buttonRestY ? -1 : 1;
}

// The open sign sinks to 320 first, and only then does the closed one rise to 281, over as many
// frames as the easing takes.
void OrderScreen::turnSign() {
    if (openSign.y < signDownY)
        Motion::easeTo(openSign.y, signDownY);
    else if (Motion::easeTo(closedSign.y, signUpY))
        shouldCloseSign = false;
}

// The timer runs on past 80 during a transition, so the request goes out on the first free frame.
// Setting readyToEnd makes it go out once.
void OrderScreen::waitToEnd() {
    // A stray cup may be taking the view away. The HUD would drop the request, and leave the day over but not ended.
    if (++endingTimer < endingTimerMax || gameObj.hud->duringTransition()) return;

    isWaitingToEnd = false;
    readyToEnd = true;
    gameObj.dayIsOver = true;
    gameObj.hud->startTransition(StationName::ending, Direction::toRight);
}

}  // namespace game
