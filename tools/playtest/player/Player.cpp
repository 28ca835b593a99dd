/*
 * Plays the game by its screens, with one decision a frame. Each step lets the hand go on with a
 * drag, or else calls act, which clears what is in the way, builds a fresh worksheet, picks the
 * most urgent station and either heads there or works at it. No plan is kept between frames, so
 * after a move that failed the choice is made again from what the game shows.
 */
#include "playtest/player/Player.h"

#include <array>

#include "game/managers/TicketManager.h"
#include "game/screens/build/BuildScreen.h"
#include "game/screens/hud/GameHUD.h"
#include "game/screens/mix/MixScreen.h"
#include "game/screens/topping/ToppingScreen.h"

namespace playtest {
namespace {

using game::StationName;

/// Where the tutorial's first steps lead: along all the stations and back.
constexpr std::array tutorialWalk{StationName::build, StationName::mix,   StationName::topping,
                                  StationName::mix,   StationName::build, StationName::order};
/// The longest recital outlasts the leeway of a blend by about this many frames.
constexpr int recitalOverrun = 180;

}  // namespace

Player::Player(Pilot& pilot) : hand(pilot), pilot(pilot), game(pilot.game) {}

void Player::step() {
    hand.step([this] { act(); });
}

int Player::playUntil(std::string_view what, const std::function<bool()>& condition, int patience) {
    return pilot.repeatUntil(
        what, [this] { step(); }, condition, patience);
}

// Waits first for an open recap to close, since it would otherwise pass for the end of the new
// day. The frames of both waits are added: 40 and then 5,000 give 5,040.
int Player::finishDay() {
    const int frames = playUntil("the last recap to close", [this] { return !game.endOfDayScreen; });
    return frames + playUntil("the day to end", [this] { return game.endOfDayScreen != nullptr; });
}

void Player::act() {
    if (screens.leadIntoDay() || game.hud->duringTransition()) return;

    const StationName here = game.hud->currentStation();
    if (here == StationName::takeOrder || here == StationName::giveOrder || counter.clearTheView()) return;

    const Worksheet sheet(game);
    if (here == StationName::mix && useUpgradesInPassing(sheet)) return;

    // A running machine or a pour is not left, however urgent another station is.
    const StationName wanted = isTiedToStation() ? here : mostUrgentStation(sheet);
    if (wanted != here) return counter.headFor(wanted);

    switch (here) {
        case StationName::build: return workAtBuild(sheet);
        case StationName::mix: return workAtMix(sheet);
        case StationName::topping: return workAtTopping(sheet);
        default: return counter.takeOrder();
    }
}

bool Player::isTiedToStation() const {
    const StationName here = game.hud->currentStation();
    return (here == StationName::build && game.buildScreen->machineIsRunning()) ||
           (here == StationName::topping && game.toppingScreen->isPouring());
}

StationName Player::mostUrgentStation(const Worksheet& sheet) const {
    // Steps count from 1, so step 1 leads to build, step 3 to topping and step 6 to order. From
    // step 7 on, urgency decides.
    if (game.training && game.trainingStep <= std::ssize(tutorialWalk)) return tutorialWalk.at(game.trainingStep - 1);

    if (mix.isDue(sheet)) return StationName::mix;
    const bool wantsOrder = !takesOneOrderAtATime || game.ticketManager->outOfTickets();
    // An order is taken only if no cup falls due within 180 frames, as the player makes no other
    // move during the recital.
    if (wantsOrder && counter.isCustomerWaiting() && !mix.isDue(sheet, recitalOverrun)) return StationName::order;
    if (sheet.firstUnstarted() || sheet.jobOf(game.buildScreen->currentCup())) return StationName::build;
    if (game.toppingScreen->currentCup() || !game.toppingScreen->waitingCups().empty()) return StationName::topping;
    // Nothing is left but to wait: by the blenders while something blends, or else at the counter.
    return game.mixScreen->getTotalBlending() > 0 ? StationName::mix : StationName::order;
}

bool Player::useUpgradesInPassing(const Worksheet& sheet) {
    if (game.hud->whichContextTraining() == game::HelpFrame::boostbutton) return mix.boost();
    // A cup that is due comes before an alarm.
    return !mix.isDue(sheet) && mix.setAlarm(sheet);
}

void Player::workAtBuild(const Worksheet& sheet) {
    const game::Cup* cup = game.buildScreen->currentCup();
    // A cup already begun is finished before a new job is started.
    if (const Job* job = cup ? sheet.jobOf(cup) : sheet.firstUnstarted())
        build.fill(job->order);
    else
        build.trash();
}

void Player::workAtMix(const Worksheet& sheet) {
    // A queued cup comes in only as the station is entered.
    if (!game.mixScreen->newestWaitingCup() && !game.mixScreen->waitingCups().empty())
        counter.headFor(StationName::build);
    else if (mix.isDue(sheet))
        mix.tend(sheet);
    else
        mix.boost();
}

void Player::workAtTopping(const Worksheet& sheet) {
    const game::Cup* cup = game.toppingScreen->currentCup();
    // As at the mix station.
    if (!cup) return counter.headFor(StationName::mix);

    const Job* job = sheet.jobOf(cup);
    if (!job) return topping.trash();
    // Toppings wait until the cup's own ticket hangs, which may take several calls. During a pour
    // the tickets are left as they are.
    if (!game.toppingScreen->isPouring() && !counter.hang(*job->ticket)) return;

    if (game.toppingScreen->cupIsDone())
        topping.bringTicket();
    else if (topping.top(job->order))
        topping.finish();
}

}  // namespace playtest
