/*
 * Lets a player finish a day while a listener, run after each frame, copies the day's figures and
 * orders into a report. The rank is added once the player is done, and the finished report can
 * then be turned into lines of JSON.
 */
#include "playtest/Career.h"

#include <nlohmann/json.hpp>

#include "game/data/CustomerData.h"
#include "game/data/UserData.h"
#include "game/events/GameControls.h"
#include "game/models/Ticket.h"
#include "game/screens/giveorder/GiveOrderScreen.h"
#include "game/screens/topping/ToppingScreen.h"
#include "playtest/player/Player.h"

namespace playtest {
namespace {

// Needs a cup with a ticket attached, since neither pointer is checked.
ServedOrder orderBeingServed(const game::GameModule& game) {
    const int customer = game.toppingScreen->currentCup()->attachedTicket()->customerType;
    return {customer, game.customerData->getCustomerOrderData(customer).getOrderAsArray(),
            game.giveOrderScreen->verdict()};
}

}  // namespace

DayReport playDay(Pilot& pilot) {
    const game::GameModule& game = pilot.game;
    DayReport report;
    bool wasServing = false;
    // The day's figures are cleared as it is booked, so they are noted while it runs.
    const engine::Connection noting = pilot.afterFrame([&] {
        // A day that a fault stopped half made has nothing to note.
        if (!game.controls || !game.giveOrderScreen || !game.toppingScreen) return;
        // Overwritten in every frame, so the report ends up with the figures of the last frame
        // that got past the check above.
        report.day = game.userData->getDay();
        report.quality = game.userData->getTodayTotalAverage();
        report.frames = game.controls->gameplayTimer;

        const bool isServing = game.giveOrderScreen->isActive();
        // The screen stays active for many frames, so an order is taken down only in the frame
        // where it turns active. Serving two customers gives two entries, as long as a frame
        // without serving lies between them.
        if (isServing && !wasServing) report.orders.push_back(orderBeingServed(game));
        wasServing = isServing;
    });

    Player(pilot).finishDay();
    report.rank = game.userData->getRank();
    return report;
}

// A day with two orders gives three lines, and one without orders just the day's own. The ordered
// JSON type keeps the keys as they are written here.
std::string asJsonLines(const DayReport& report) {
    std::string lines;
    const auto add = [&](const nlohmann::ordered_json& object) { lines += object.dump() + '\n'; };
    for (const auto& [customer, order, verdict] : report.orders) {
        add({{"day", report.day},
             {"customer", customer},
             {"order", order},
             {"waiting", verdict.parts.waiting},
             {"building", verdict.parts.building},
             {"mixing", verdict.parts.mixing},
             {"topping", verdict.parts.topping},
             {"points", verdict.points},
             {"tip", verdict.tip}});
    }
    add({{"day", report.day}, {"quality", report.quality}, {"rank", report.rank}, {"frames", report.frames}});
    return lines;
}

}  // namespace playtest
