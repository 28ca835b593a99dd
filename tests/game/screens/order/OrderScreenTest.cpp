/*
 * Plays a working day from the lobby's side and checks what the order screen shows and when the
 * day ends. A test starts a day, moves between stations with button presses or goTo, steps the
 * game frame by frame and reads positions and visibility from the screen's clip. Frame counts
 * carry over from one step to the next, so an extra step anywhere shifts the later expectations.
 * Lobby tests run once for each value of a Boolean parameter, while the furniture test stands
 * apart and compares pixels.
 */
#include <set>

#include "game/data/GameData.h"
#include "game/screens/order/OrderScreen.h"
#include "support/CounterTest.h"

using namespace game;

namespace {

class Lobby : public CounterTest {
protected:
    [[nodiscard]] const engine::Clip& clip() const { return *g.game.orderScreen->clip; }

    /// Every customer of the day comes and goes, unseen.
    void sendEverybodyHome() {
        // The order matters: a frame passes first, then the customer moves to the leave line, and
        // only then are they looked up by number and deleted.
        for (const int customer : lobby().customerLineup()) {
            g.step();
            lobby().moveToLeaveLine();
            lobby().deleteCustomer(lobby().getWaitingCustomer(customer));
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, Lobby, testing::Bool(), Lobby::inputName);

TEST_P(Lobby, TheBubbleBobsAndIgnoresPressesWhileTheLobbySlides) {
    g.startDay();
    g.waitUntil("the bubble", [&] { return g.findShown("takeorder_btn") != nullptr; });
    const engine::DisplayObject& bubble = clip().child("takeorder_btn");
    std::set<double> heights;
    // The set folds repeated heights together, so 48 frames must yield exactly these five whole
    // values. A bob that skipped a height or overshot by one would fail.
    for (int frame = 0; frame < 48; ++frame, g.step()) heights.insert(bubble.y);
    EXPECT_THAT(heights, testing::ElementsAre(103, 104, 105, 106, 107));

    g.press("station_right_btn");
    // The slide to the build station has already begun here. Arriving there with the bubble still
    // visible shows that this press did not start an order.
    g.press(bubble);
    g.waitForStation(StationName::build);
    EXPECT_TRUE(bubble.visible);
}

TEST_P(Lobby, TheDayEnds80FramesAfterComingBackToNothingLeft) {
    g.startDay();
    addTickets(1);
    g.goTo(StationName::build);
    sendEverybodyHome();
    g.settle();
    EXPECT_EQ(clip().child("opensign").y, 281) << "the sign waits to be seen";

    // A ticket keeps the shop open.
    g.goTo(StationName::order);
    // 100 frames are more than the 80 after which an empty shop closes, so a ticket that did not
    // count would end the day here.
    g.step(100);
    EXPECT_EQ(clip().child("opensign").y, 320);
    EXPECT_EQ(clip().child("closedsign").y, 281);
    EXPECT_EQ(g.timesPlayed("endofday.wav"), 0);

    g.goTo(StationName::build);
    // The last ticket goes while another station is open, so the end of the day can only begin
    // with the return to the lobby.
    tickets().removeTicket(*tickets().hangerTicket());
    g.press("station_left_btn");
    g.waitUntil("the lobby", [&] { return g.game.orderScreen->isActive(); });
    EXPECT_EQ(g.timesPlayed("endofday.wav"), 1);

    // The frame of the activation was the first of the 80.
    g.step(78);
    EXPECT_FALSE(g.findShown("station_right_btn"));
    EXPECT_FALSE(g.game.dayIsOver);
    // The activation frame and the 78 steps make 79, and this step is the 80th. Checking dayIsOver
    // on both sides of it pins the length exactly.
    g.step();
    EXPECT_TRUE(g.game.dayIsOver);

    g.waitUntil(
        "the recap", [&] { return g.game.endOfDayScreen != nullptr; }, 5);
    EXPECT_EQ(g.game.hud, nullptr);
    EXPECT_TRUE(g.game.gameStage->children().empty());
}

TEST_P(Lobby, ASlideInTheLastMomentsOnlyPutsOffTheEndOfTheDay) {
    g.startDay();
    g.goTo(StationName::build);
    sendEverybodyHome();
    g.press("station_left_btn");
    g.waitUntil("the lobby", [&] { return g.game.orderScreen->isActive(); });
    // With the activation frame this makes 78 of the 80, so the slide starts two frames before the
    // day would end.
    g.step(77);
    hud().startTransition(StationName::mix, Direction::toRight);  // as a spare cup does when it has been filled

    g.waitForStation(StationName::mix);
    // The recap is awaited only after the second return, as the interrupted ending has to be taken
    // up again in the lobby.
    g.goTo(StationName::order);
    g.waitUntil("the recap", [&] { return g.game.endOfDayScreen != nullptr; });
}

TEST_P(Lobby, TheRibbonShowsWhileItLastsAndIsExplainedOnce) {
    // Clearing the training flags makes the explanation due again. The first visit uses it up, so
    // the second visit on the same day must offer none.
    g.startDay(4, [](Profile& career) { career.lastRibbon = career.currentDay - 1, career.trainingFlags = {}; });
    EXPECT_TRUE(clip().child("ribbon").visible);
    EXPECT_EQ(hud().whichContextTraining(), HelpFrame::ribbon);
    g.goTo(StationName::build);
    g.goTo(StationName::order);
    EXPECT_EQ(hud().whichContextTraining(), std::nullopt);

    g.game.quitToTitle();
    g.startDay(4);
    EXPECT_FALSE(clip().child("ribbon").visible);
}

// Room 0 has no bonus switched on by the test and serves as the baseline. The pixels are read
// before quitToTitle because the picture belongs to that day's order screen.
TEST(Furniture, EveryPieceChangesTheRoomInItsOwnWay) {
    TestGame g;
    const auto roomWith = [&](int bonusIndex) {
        g.startDay(2, [&](Profile& career) { career.bonusUpgrades.set(bonusIndex, bonusIndex > 0); });
        const auto& picture = *g.game.orderScreen->clip->clip("bgholder").children().at(0);
        auto pixels = dynamic_cast<const engine::Bitmap&>(picture).image->pixels().data;
        g.game.quitToTitle();
        return pixels;
    };

    std::set rooms{roomWith(0)};
    // Bonus numbers are taken to follow the order of the shop items, starting at 1. A piece for
    // the lobby must differ from every room seen so far, not just from the bare one, while any
    // other upgrade must give a picture already in the set.
    for (int bonusIndex = 1; const Upgrade& upgrade : g.game.gameData->shopItems())
        EXPECT_EQ(rooms.insert(roomWith(bonusIndex++)).second, upgrade.inLobby) << upgrade.tag;
}

}  // namespace
