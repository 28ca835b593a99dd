/*
 * Checks the tray of order tickets, which shows one ticket on a hanger while closed and the whole
 * row while open. Arrow presses change the hanging ticket, a press on the panel opens or closes
 * the row, and a tap on a ticket in the row hangs it and closes the tray. Opening and closing are
 * animated, so most checks settle the game first, and those that do not are about presses made too
 * early.
 */
#include "support/CounterTest.h"

using namespace game;
using engine::Point;

namespace {

constexpr Point onHanger{430, 153};

class Tray : public CounterTest {
protected:
    Tray() {
        // Empties the training flags so that the lessons about the tray can still come up.
        g.startDay(4, [](Profile& career) { career.trainingFlags = {}; });
    }

    [[nodiscard]] bool isOpen() const { return hud().ticketTray.isZoomMode(); }
    // Takes ticket n from index n - 1, which holds as long as the list runs from number 1 without
    // a gap.
    [[nodiscard]] Point placeOf(int number) const { return g.inLayout(*tickets().tickets().at(number - 1)->clip); }

    [[nodiscard]] std::vector<int> ticketsInView() const {
        std::vector<int> numbers;
        for (const TicketPtr& ticket : tickets().tickets())
            if (ticket->clip->isShown()) numbers.push_back(ticket->ticketNumber);
        return numbers;
    }

    // Lets the movement end, then checks the hanger, the visible tickets and the marker on the
    // panel, which moves 22 for each number: ticket 3 has it at 27 + 44 = 71.
    void expectOnlyHanging(int number) {
        g.settle();
        EXPECT_EQ(hanging(), number);
        EXPECT_THAT(ticketsInView(), testing::ElementsAre(number));
        EXPECT_EQ(placeOf(number), onHanger);
        EXPECT_EQ(hud().clip->child("toppanel.inside.hilitearrow").x, 27 + 22 * (number - 1));
    }

    void open() {
        g.press("toppanel");
        g.settle();
    }

    void revisitLobby() {
        g.goTo(StationName::build);
        g.goTo(StationName::order);
    }
};

INSTANTIATE_TEST_SUITE_P(, Tray, testing::Bool(), Tray::inputName);

TEST_P(Tray, ArrowsGoRoundTheTicketsAndOverGaps) {
    addTickets(4);
    tickets().removeTicket(*tickets().tickets()[1]);
    // Ticket 4, the newest, hangs at first. Right wraps to 1 and then skips the removed 2 to reach
    // 3; left goes back to 1, wraps to 4 and steps down to 3.
    for (const auto& [arrow, expected] : {std::pair{"ticket_right_btn", 1},
                                          {"ticket_right_btn", 3},
                                          {"ticket_left_btn", 1},
                                          {"ticket_left_btn", 4},
                                          {"ticket_left_btn", 3}}) {
        g.press(arrow);
        g.step();
        EXPECT_EQ(hanging(), expected);
    }
    g.settle();
    EXPECT_THAT(ticketsInView(), testing::ElementsAre(3));
}

TEST_P(Tray, ARemovedTicketHangsNoLongerAndTheArrowsStartAgainFromTheEnds) {
    addTickets(3);
    tickets().removeTicket(*tickets().hangerTicket());
    EXPECT_EQ(hanging(), 0);
    // With nothing on the hanger, left begins at the far end of the row, which is 2 now that 3 is
    // gone.
    g.press("ticket_left_btn");
    g.step();
    EXPECT_EQ(hanging(), 2);
}

TEST_P(Tray, DoesNothingWithoutTicketsDuringASlideOrInACloseUp) {
    open();
    EXPECT_FALSE(isOpen());
    addTickets(1);
    g.press("ticket_left_btn");

    g.pressWhenReady("takeorder_btn");
    // The first press falls into the slide and the next one into the close-up, and neither may
    // open the tray.
    g.press("toppanel");
    g.waitForStation(StationName::takeOrder);
    g.press("toppanel");
    g.press("ticket_left_btn");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(g.timesPlayed("dropticket.wav"), 0);
    expectOnlyHanging(2);
}

TEST_P(Tray, OpenItCentresTheRowBlocksTheStationAndHangsATappedTicket) {
    addTickets(3);
    g.waitUntil("the bubble", [&] { return g.findShown("takeorder_btn") != nullptr; });
    open();
    // Neighbours hang 95 apart, so the middle one of three stands at 237.
    EXPECT_EQ(placeOf(1), (Point{142, 153}));
    EXPECT_EQ(placeOf(2), (Point{237, 153}));
    EXPECT_FALSE(g.game.gameStage->childrenTakePresses);

    g.press("station_right_btn");
    // While the row is open both the tab and the arrow are ignored, so ticket 3 keeps its place as
    // the hanging one.
    g.press("ticket_right_btn");
    EXPECT_FALSE(hud().duringTransition());
    EXPECT_EQ(hanging(), 3);

    g.press(placeOf(2));
    EXPECT_FALSE(isOpen());
    expectOnlyHanging(2);
    g.press("takeorder_btn");
    EXPECT_TRUE(hud().duringTransition());
}

TEST_P(Tray, AWideRowScrollsWithinItsEndsAndAScrollIsNoTap) {
    addTickets(6);
    open();
    const double start = placeOf(1).x;
    EXPECT_EQ(start, 50.5);
    // Offsets are measured from the start and add up from drag to drag. A pull of 40 to the right
    // stops at the left end, 200 to the left stops at -90, and 2 back to the right gives -88. The
    // drags also go down by 10, yet y stays at 153.
    const struct { double dragged, offset; } scrolls[] = {{40, 0}, {-200, -90}, {2, -88}};
    g.drag({400, 150}, {390, 170});
    for (const auto& scroll : scrolls) {
        g.drag({250, 150}, {250 + scroll.dragged, 160});
        EXPECT_EQ(placeOf(1), (Point{start + scroll.offset, 153}));
        ASSERT_TRUE(isOpen());
    }

    // A finger that slips by a single unit still counts as a tap, so ticket 5 is hung.
    g.drag(placeOf(5), placeOf(5) + Point{1, 0});
    expectOnlyHanging(5);
}

TEST_P(Tray, HastyPressesStillLeaveOneTicketOnTheHanger) {
    addTickets(3);
    open();
    g.press("toppanel");
    g.step();
    g.press("toppanel");
    EXPECT_FALSE(isOpen()) << "the panel is still on its way up";
    // Unlike the panel, the arrow already works during the closing movement: ticket 3 was hanging,
    // so right wraps to 1.
    g.press("ticket_right_btn");
    expectOnlyHanging(1);

    g.press("ticket_right_btn");
    open();
    hud().ticketTray.changeActiveTicket(TicketManager::Step::next);
    EXPECT_EQ(hanging(), 2) << "refused while the row is open";
    // Forced gets past the refusal and moves on from 2 to 3 with the row still open.
    hud().ticketTray.changeActiveTicket(TicketManager::Step::next, TicketTray::Forced::yes);  // as after a hand-over
    g.press("toppanel");
    expectOnlyHanging(3);
}

TEST_P(Tray, TeachesArrowsThenOpeningThenClosingEachUntilItIsDone) {
    addTickets(2);
    revisitLobby();
    revisitLobby();
    EXPECT_EQ(hud().whichContextTraining(), HelpFrame::ticketbuttons);
    // Using the arrows is what ends their lesson; the next one waits for another visit to the
    // lobby.
    g.press("ticket_left_btn");
    EXPECT_EQ(hud().whichContextTraining(), std::nullopt);

    revisitLobby();
    EXPECT_EQ(hud().whichContextTraining(), HelpFrame::tickettray);
    open();
    EXPECT_EQ(hud().whichContextTraining(), HelpFrame::tickettrayclose);
    g.press("toppanel");
    EXPECT_TRUE(g.game.userData->hasTrained(HelpFrame::tickettrayclose));

    revisitLobby();
    EXPECT_EQ(hud().whichContextTraining(), std::nullopt);
}

TEST_P(Tray, QuittingInTheMiddleOfAScrollLeavesTheTitleUsable) {
    addTickets(6);
    open();
    g.down({250, 150});
    g.move({220, 150});
    // Quits with the pointer still down, so the later move and release reach a tray whose day is
    // over. The open tray had shut off presses on the stage, and these have to be back for the
    // title.
    g.platform.runtime.dispatch([&] { g.game.quitToTitle(); });
    g.move({200, 150});
    g.step();
    g.up();
    EXPECT_TRUE(g.game.gameStage->childrenTakePresses);
    EXPECT_TRUE(g.game.gameOverlay->children().empty());
}

}  // namespace
