#pragma once

#include "game/managers/CustomerManager.h"
#include "game/managers/TicketManager.h"
#include "game/screens/hud/GameHUD.h"
#include "support/TestShift.h"

/// A running day on a screen 480 units wide, played once by mouse and once by touch.
class CounterTest : public testing::TestWithParam<bool> {
public:
    static std::string inputName(const testing::TestParamInfo<bool>& info) { return info.param ? "touch" : "mouse"; }

protected:
    [[nodiscard]] game::GameHUD& hud() const { return *g.game.hud; }
    [[nodiscard]] game::TicketManager& tickets() const { return *g.game.ticketManager; }
    [[nodiscard]] game::CustomerManager& lobby() const { return *g.game.customerManager; }

    /// The number of the hanger ticket; 0 for none.
    [[nodiscard]] int hanging() const { return tickets().hangerTicket() ? tickets().hangerTicket()->ticketNumber : 0; }

    /// Writes finished tickets without the customers having to come.
    void addTickets(int count) {
        for (int position = 0; position < count; ++position)
            tickets().addTicket(lobby().customerLineup().at(position))->finishDrawingTicket();
        g.settle();
    }

    TestShift g{{.width = 480, .height = 320, .touch = GetParam(), .storage = nullptr}};
};
