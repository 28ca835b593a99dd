/*
 * Runs the hand-over of a finished cup as a timed sequence of steps. Activation grades the order
 * at once and stores the verdict, and the later steps merely reveal it. `update` counts frames and
 * `endStep` moves to the next step, until the last one starts the slide to another station. Points
 * and tip are added to the day's tallies at the start, whereas stars, seals and the challenge
 * record are booked with the reaction, or in `onLeave` if the player goes before that.
 */
#include "game/screens/giveorder/GiveOrderScreen.h"

#include "game/api/utils/Tracer.h"
#include "game/core/GameModule.h"
#include "game/data/CustomerData.h"
#include "game/data/UserData.h"
#include "game/events/GameControls.h"
#include "game/managers/BitmapManager.h"
#include "game/managers/ChallengeManager.h"
#include "game/managers/CustomerManager.h"
#include "game/managers/SoundManager.h"
#include "game/models/CupTopper.h"
#include "game/models/Ticket.h"
#include "game/screens/build/BuildScreen.h"
#include "game/screens/giveorder/Grading.h"
#include "game/screens/hud/GameHUD.h"
#include "game/screens/mix/MixScreen.h"
#include "game/screens/topping/ToppingScreen.h"

namespace game {
namespace {

constexpr double workerOverhang = 85;  ///< beyond the left edge of the screen
constexpr double workerY = 131;
constexpr int workerFrame = 4;

// Frames. A regular with a seal hurries through all but the last step.
constexpr int waitLookMax = 65;
constexpr int waitBubblesMax = 30;
constexpr int waitReactMax = 45;
constexpr int waitTipMax = 30;
constexpr int waitTipTotalMax = 60;
// Indexed by the seal level. At 40 percent the first look takes 65 * 40 / 100 = 26 frames, and the
// reaction 45 * 40 / 100 = 18.
constexpr std::array pacePercentBySeal{100, 80, 60, 40};

/// Each part's score stands under the HUD's point for its station.
struct ScoreBubble {
    std::string_view name;
    StationName station;
    int PartScores::*score;
};
constexpr std::array<ScoreBubble, 4> scoreBubbles{{{"wait_bubble", StationName::order, &PartScores::waiting},
                                                   {"build_bubble", StationName::build, &PartScores::building},
                                                   {"grill_bubble", StationName::mix, &PartScores::mixing},
                                                   {"topping_bubble", StationName::topping, &PartScores::topping}}};

std::string_view soundOf(Reaction reaction) {
    switch (reaction) {
        case Reaction::overjoyed: return "customer_overjoyed.wav";
        case Reaction::happy: return "customer_happy.wav";
        case Reaction::worried: return "customer_worried.wav";
        case Reaction::upset: return "customer_upset.wav";
        // Leaves the switch for the return below it, so that the function gives a sound on every
        // path.
        case Reaction::pissed: break;
    }
    return "customer_pissed.wav";
}

// A meter without a reading becomes -1, which grading turns into -100 percent. If the ingredient's
// name matches the order all the same, that costs (150 - 7) * 3 = 429 tenths of a point, more than
// the 330 for a wrong ingredient.
Grading::Filling fillingOf(const CupContents& cup) {
    return {.size = cup.size,
            .fillShare = cup.iceCreamAmount / cup.measures.targetFillAmount,
            .mixable = cup.mixable,
            .mixableMeter = cup.mixableFillPercent.value_or(-1),
            .syrup = cup.syrup,
            .syrupMeter = cup.syrupFillPercent.value_or(-1)};
}

void logScores(const PartScores& parts) {
    for (const ScoreBubble& part : scoreBubbles)
        Tracer::log("Score for " + std::string(nameOf(part.station)) + ": " + std::to_string(parts.*part.score));
}

}  // namespace

GiveOrderScreen::GiveOrderScreen(GameModule& gameObj)
    : Station(gameObj, "giveOrderScreenMC"),
      backdrop(gameObj, *clip),
      bubbles(clip->clip("bubbles")),
      tipJar(gameObj, clip->clip("burgerholder"), clip->clip("starburst")),
      awards(gameObj, clip->clip("burgerholder")) {
    const std::string workerSheet = gameObj.userData->whichCharacter() + "_takeorder_sheet";
    clip->add<engine::Bitmap>(gameObj.bitmapManager->getSheetBitmapData(workerSheet, workerFrame))
        ->moveTo({gameObj.OFFSCREEN_LEFT - workerOverhang, workerY});
}

void GiveOrderScreen::onActivate() {
    gameObj.soundManager->switchMusic(Music::none);
    startPresentation();
}

void GiveOrderScreen::onDeactivate() {
    tipJar.hideTotal();
    bubbles.gotoAndStop(1);
}

void GiveOrderScreen::onLeave() {
    // Before the reaction nothing has been booked yet; from then on `showReaction` has done it, so
    // each order is booked once. This has to precede the lines below, because booking still reads
    // the customer and the served cup.
    if (step < Step::react) bookAwards();
    step = Step::returning;
    tipJar.removeCoins();
    tipJar.hideTotal();
    gameObj.toppingScreen->restoreAfterServing();
    // The exchange clears the member as it hands the customer over, so the screen keeps no
    // reference to someone who has left.
    gameObj.customerManager->deleteCustomer(std::exchange(currentCustomer, nullptr));
}

void GiveOrderScreen::update() {
    if (step == Step::returning) return;

    // The counter must exceed the length, so a step of 30 frames ends on the 31st update.
    if (++waitTimer > stepLength()) endStep();
    handleAnimations();
}

void GiveOrderScreen::handleAnimations() {
    awards.step();
    tipJar.step();
}

Cup& GiveOrderScreen::servedCup() const {
    return *gameObj.toppingScreen->currentCup();
}

void GiveOrderScreen::startPresentation() {
    UserData& userData = *gameObj.userData;
    const int customer = servedCup().attachedTicket()->customerType;
    servedCup().moveToGiveOrder();
    currentCustomer = gameObj.customerManager->getWaitingCustomer(customer);
    currentCustomer->moveToReceiveOrder();
    clip->text("name_txt").setText(currentCustomer->customerName);
    backdrop.showTimeOfDay();

    // A snapshot from before the order. Grading, pace and booking all work from it, so they agree
    // with each other even after `bookAwards` has changed the user data.
    standing = {.isCloser = currentCustomer->isCloser,
                .stars = userData.getCustomerStars(customer),
                .seal = userData.getCustomerSeal(customer),
                .hasRibbon = userData.hasRibbon()};
    awards.show(standing);
    // Must come before the grading below, which adds this order's tip to the day. The jar thus
    // starts with the old amount, and `showTotal` draws the new one later.
    tipJar.reset();

    determineAccuracy();
    userData.recordCustomerVisit(customer);

    step = Step::look;
    waitTimer = 0;
    drumrollSound = gameObj.soundManager->playSound("giveorder_drumroll.wav");
}

/// Grades the order, adds it to today's tallies, and fills the bubbles and the tip jar with the verdict.
void GiveOrderScreen::determineAccuracy() {
    outcome = Verdict::of(gradeParts(), standing);
    logScores(outcome.parts);
    gameObj.userData->addToDailyScore(outcome.parts, outcome.points, outcome.tip);
    fillBubbles();
    tipJar.prepare(outcome.tip, outcome.coins);
}

PartScores GiveOrderScreen::gradeParts() const {
    const CustomerOrder order = gameObj.customerData->getCustomerOrderData(currentCustomer->customerType);
    // The second wait ends now, at the moment of grading, so the time spent watching the show
    // doesn't count against the player.
    const Grading::Waits waits{.beforeOrder = currentCustomer->timeOrderTaken - currentCustomer->timeEntered,
                               .afterOrder = gameObj.controls->gameplayTimer - currentCustomer->timeOrderTaken};
    const Cup& cup = servedCup();
    return {.waiting = Grading::gradeWaiting(order, waits, gameObj.userData->getBonusWaitOffset()),
            .building = Grading::gradeBuilding(order, fillingOf(cup.contents())),
            .mixing = Grading::gradeMixing(order, cup.contents().totalTimeBlended),
            .topping =
                Grading::gradeTopping(order, cup.topper()->layers(), cup.topper()->placeables(), *gameObj.toppingData)};
}

void GiveOrderScreen::fillBubbles() {
    for (const auto& [name, station, score] : scoreBubbles) {
        const engine::Clip& bubble = bubbles.clip(name);
        // The HUD's point is measured on the screen, but `inside` is placed relative to its
        // bubble, and that to the group. With the point at 300, the group at 20 and the bubble at
        // 100, `inside` goes to 180.
        bubble.child("inside").x = gameObj.hud->stationPointX(station) - bubble.x - bubbles.x;
        bubble.text("inside.percent_txt").setText(std::to_string(outcome.parts.*score) + "%");
    }
    bubbles.text("total_bubble.total_txt").setText(std::to_string(outcome.points));
    bubbles.child("perfect").visible = outcome.isPerfect();
    bubbles.child("perfect.inside").x = gameObj.OFFSCREEN_LEFT;
    bubbles.gotoAndStop(1);
}

// `returning` must not get here, as it has no entry in the table and `at` would throw; `update`
// returns early for it. The table follows the order of `Step`, so a new step needs its length at
// the same position.
int GiveOrderScreen::stepLength() const {
    if (step == Step::tipTotal) return waitTipTotalMax;

    constexpr std::array lengths{waitLookMax, waitBubblesMax, waitReactMax, waitTipMax};
    const auto seal = static_cast<std::size_t>(std::clamp(standing.seal, Seal::none, Seal::gold));
    return lengths.at(static_cast<std::size_t>(step)) * pacePercentBySeal[seal] / 100;
}

void GiveOrderScreen::endStep() {
    waitTimer = 0;
    // Steps advance by number, so the order of the enum is the order of the show. `returning` is
    // the last, and `update` stops counting once it is reached.
    step = static_cast<Step>(static_cast<int>(step) + 1);
    switch (step) {
        case Step::look: break;
        case Step::bubbles: bubbles.gotoAndPlay(2); break;
        case Step::react: showReaction(); break;
        case Step::tip: tipJar.dropCoins(); break;
        case Step::tipTotal: tipJar.showTotal(); break;
        case Step::returning: finishGivingOrder(); break;
    }
}

void GiveOrderScreen::showReaction() {
    currentCustomer->react(outcome.reaction);
    awards.announce(outcome);
    bookAwards();
    gameObj.soundManager->playCachedSound(soundOf(outcome.reaction));
    if (drumrollSound) drumrollSound->stop();
}

void GiveOrderScreen::bookAwards() {
    UserData& userData = *gameObj.userData;
    const int customer = currentCustomer->customerType;
    // The fifth star is traded in: the stars go back to 0 and the seal rises by one. With gold the
    // stars start over too, but the seal stays.
    if (outcome.earnsFifthStar()) {
        if (standing.seal < Seal::gold) userData.earnCustomerSeal(customer, standing.seal + 1);
        userData.earnCustomerStar(customer, 0);
    } else if (outcome.earnStarNumber > 0 || outcome.loseStarNumber > 0) {
        // Covers both gain and loss. A customer with 3 stars is stored with 4 after a score of 85,
        // and with 0 after a score of 40, where no star number was earned. Scores from 60 to 79
        // don't come here.
        userData.earnCustomerStar(customer, outcome.earnStarNumber);
    }
    if (customer == CustomerData::foodCritic && outcome.earnStarNumber > 0) userData.earnBlueRibbon();

    gameObj.challengeManager->recordServeOrder(currentCustomer->customerName, outcome.parts, outcome.points,
                                               servedCup().getToppingsAndIngredientNames(currentCustomer->order));
}

// The first match wins, so the checks are a ranking: with customers left, cups waiting for
// toppings come before blending, and blending before a cup at the build station. With no work
// waiting, the view returns to the order station.
void GiveOrderScreen::finishGivingOrder() {
    GameHUD& hud = *gameObj.hud;
    if (gameObj.customerManager->outOfCustomers())
        hud.startTransition(StationName::order, Direction::toRight);
    else if (!gameObj.toppingScreen->waitingCups().empty())
        hud.startTransition(StationName::topping);
    else if (gameObj.mixScreen->getTotalBlending() > 0)
        hud.startTransition(StationName::mix);
    else if (gameObj.buildScreen->currentCup())
        hud.startTransition(StationName::build);
    else
        hud.startTransition(StationName::order);
}

}  // namespace game
