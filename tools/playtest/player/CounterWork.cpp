/*
 * Works the counter and the HUD by single taps, reading the game's state anew at each call, so
 * that a longer move is made by calling again until it is done.
 */
#include "playtest/player/CounterWork.h"

#include "game/managers/TicketManager.h"
#include "game/screens/hud/GameHUD.h"
#include "game/screens/order/OrderScreen.h"

namespace playtest {

bool CounterWork::isCustomerWaiting() const {
    return game.orderScreen->clip->child("takeorder_btn").visible;
}

void CounterWork::takeOrder() {
    hand.tap(*game.orderScreen->clip, "takeorder_btn");
}

void CounterWork::headFor(game::StationName station) {
    // Being at the station already would press left, so callers head only for another one.
    hand.tap(*game.hud->clip, game.hud->currentStation() < station ? "station_right_btn" : "station_left_btn");
}

bool CounterWork::hang(const game::Ticket& ticket) {
    // Tickets are matched by address, so an equal copy would not count.
    if (game.ticketManager->hangerTicket().get() == &ticket) return true;

    hand.tap(*game.hud->clip, "ticket_right_btn");
    return false;
}

bool CounterWork::clearTheView() {
    const engine::Clip& hud = *game.hud->clip;
    const std::optional<game::HelpFrame> help = game.hud->whichContextTraining();
    if (game.hud->ticketTray.isZoomMode() || help == game::HelpFrame::tickettray) {
        hand.tap(hud, "toppanel");
        return true;
    }
    if (help == game::HelpFrame::ticketbuttons) return hand.tap(hud, "ticket_right_btn");

    // A frame that takes no presses is not in the way.
    const engine::DisplayObject* helpFrame = hud.find("trainingMC");
    return helpFrame && helpFrame->takesPresses && hand.tap(*helpFrame);
}

}  // namespace playtest
