/*
 * Matches the cups in the game to the open tickets, purely by what each cup contains. The
 * constructor lists a job for each ticket that is not on the tray, then offers the cups from the
 * topping station back to the build station, and each cup takes the first free job that it can
 * still fulfil. The order of those offers decides who wins when two cups suit one ticket. Jobs
 * point at tickets and cups that the game owns, so a sheet describes only the moment at which it
 * was built.
 */
#include "playtest/player/Worksheet.h"

#include <algorithm>

#include "game/core/GameModule.h"
#include "game/data/CustomerData.h"
#include "game/data/FoodData.h"
#include "game/managers/TicketManager.h"
#include "game/models/CupTopper.h"
#include "game/screens/build/BuildScreen.h"
#include "game/screens/mix/MixScreen.h"
#include "game/screens/topping/ToppingScreen.h"

namespace playtest {
namespace {

using namespace game;

constexpr int blendQuarter = CupContents::TOTAL_TIME_BLENDING / CupContents::TIME_DIVISIONS;
/// Further off than this, a cup is nearer to another blend.
constexpr int blendTolerance = blendQuarter / 2;

/// Whether `made` is the beginning of `wanted`, or, if it has to be, all of it.
bool isStartOf(const auto& made, const auto& wanted, bool mustBeWhole, auto typeOfWanted) {
    // mismatch() stops at the first difference or at the end of the shorter list. Made {a, b} is a
    // start of wanted {a, b, c} but not the whole of it; {a, c} is neither. An empty list is a
    // start of anything.
    const auto [restOfMade, restOfWanted] = std::ranges::mismatch(
        made, wanted, {}, [](const auto& item) { return item.type; }, typeOfWanted);
    return restOfMade == made.end() && (!mustBeWhole || restOfWanted == wanted.end());
}

/// The cups on the blenders, the longest blended first.
std::vector<const Cup*> blendingCups(const MixScreen& station) {
    std::vector<const Cup*> cups;
    for (int blender = 0; blender < MixLayout::numBlenders; ++blender)
        if (const Cup* cup = station.cupOnBlender(blender)) cups.push_back(cup);
    // Stable, so cups blended equally long stay in blender order.
    std::ranges::stable_sort(cups, std::greater{}, [](const Cup* cup) { return cup->contents().totalTimeBlended; });
    return cups;
}

}  // namespace

// A row with cherry, nothing, nut gives cherry at side -1 and nut at side 1. Both the dropping of
// placeables and the matching of cups rely on this order, so they must keep sharing it.
std::vector<Garnish> garnishesOf(const CustomerOrder& order) {
    std::vector<Garnish> garnishes;
    for (const PlaceableRow& row : order.placeables)
        for (int side = -1; side <= 1; ++side)
            if (!row[side + 1].empty()) garnishes.push_back({row[side + 1], side});
    return garnishes;
}

int framesLeftToBlend(const Cup& cup, const CustomerOrder& order) {
    // Any blend other than chunky or regular counts as three quarters. If a quarter were 100
    // frames, a regular order with 150 blended would have 50 left, and with 230 it would have -30.
    const int quarters = order.blend == FoodData::MIX_CHUNKY ? 1 : order.blend == FoodData::MIX_REGULAR ? 2 : 3;
    return quarters * blendQuarter - cup.contents().totalTimeBlended;
}

// The tutorial lets no cup be trashed, so its one cup has to do.
Worksheet::Worksheet(const GameModule& game) : takesAnyCup(game.training) {
    for (const TicketPtr& ticket : game.ticketManager->tickets())
        if (!ticket->isOnTray())
            jobs.push_back({ticket.get(), game.customerData->getCustomerOrderData(ticket->customerType)});

    // The cups nearest to being served have the first pick.
    const ToppingScreen& topping = *game.toppingScreen;
    assign(topping.currentCup(), topping.cupIsDone() ? Stage::finished : Stage::blended);
    for (const CupPtr& cup : topping.waitingCups()) assign(cup.get(), Stage::blended);
    for (const Cup* cup : blendingCups(*game.mixScreen)) assign(cup, Stage::unblended);
    // Goes ahead of the other waiting cups. Should the loop below offer it again, assign() skips
    // it.
    assign(game.mixScreen->newestWaitingCup(), Stage::unblended);
    for (const CupPtr& cup : game.mixScreen->waitingCups()) assign(cup.get(), Stage::unblended);
    assign(game.buildScreen->currentCup(), Stage::unblended);
}

const Job* Worksheet::jobOf(const Cup* cup) const {
    const auto job = std::ranges::find(jobs, cup, &Job::cup);
    // The check for null matters: a null cup would otherwise match the first job that has none.
    // The result points into this sheet and is valid only as long as it lives.
    return cup && job != jobs.end() ? &*job : nullptr;
}

const Job* Worksheet::firstUnstarted() const {
    const auto job = std::ranges::find(jobs, nullptr, &Job::cup);
    return job != jobs.end() ? &*job : nullptr;
}

void Worksheet::assign(const Cup* cup, Stage stage) {
    if (!cup || cup->attachedTicket() || jobOf(cup)) return;

    // Jobs are tried in ticket order, so of two tickets that suit the cup, the earlier one gets
    // it.
    const auto job = std::ranges::find_if(
        jobs, [&](const Job& open) { return !open.cup && (takesAnyCup || canBecome(*cup, stage, open.order)); });
    if (job != jobs.end()) job->cup = cup;
}

bool Worksheet::canBecome(const Cup& cup, Stage stage, const CustomerOrder& order) {
    const CupContents& held = cup.contents();
    // An ingredient not yet added rules nothing out, whereas the size has to match from the start.
    const auto allows = [](const std::string& chosen, const std::string& id) { return chosen.empty() || chosen == id; };
    if (held.size != order.size || !allows(held.mixable, order.mixable) || !allows(held.syrup, order.syrup))
        return false;

    const int framesLeft = framesLeftToBlend(cup, order);
    // With a quarter of 100 frames the tolerance is 50, so a regular order accepts 150 to 250
    // blended frames. A cup still to be blended may also have fewer, since it can catch up.
    if (framesLeft < -blendTolerance || (stage != Stage::unblended && framesLeft > blendTolerance)) return false;
    if (!cup.topper()) return true;

    const bool isFinished = stage == Stage::finished;
    const std::vector<PlacedTopping> placed = cup.topper()->placeables();
    // Layers go on before placeables, so once a placeable lies on the cup no layer may be lacking.
    // Placeables are compared by type only, not by side.
    return isStartOf(cup.topper()->layers(), order.toppings, isFinished || !placed.empty(), std::identity{}) &&
           isStartOf(placed, garnishesOf(order), isFinished, &Garnish::type);
}

}  // namespace playtest
