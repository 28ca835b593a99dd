/*
 * Plays shifts frame by frame and checks when customers arrive, where they stand, and how they
 * walk out, come back and react to their order. The suite runs its tests once with mouse and once
 * with touch input, each with day 4 already started. TestShift moves the game on; the tests then
 * read the manager's lines, which a customer passes from orderline through leaveline to waitline.
 * The last two tests set up their own shift, because they change the pictures or the day before it
 * starts.
 */
#include <set>

#include "game/events/GameControls.h"
#include "game/managers/CustomerManager.h"
#include "game/screens/hud/GameHUD.h"
#include "game/screens/order/OrderScreen.h"
#include "support/CounterTest.h"

using namespace game;
using testing::ElementsAre;

namespace {

/// By mouse and by touch.
class Customers : public testing::TestWithParam<bool> {
protected:
    Customers() { g.startDay(4); }

    CustomerManager& lobby() { return *g.game.customerManager; }

    /// Waits for the next customer to come in, and gives the frame of the day at which that happened.
    int nextArrival() {
        const int before = g.game.userData->todayCustomers();
        g.waitUntil("a customer", [&] { return g.game.userData->todayCustomers() > before; });
        return lobby().orderline().back()->timeEntered;
    }

    void waitUntilStanding(const std::vector<CustomerPtr>& line, std::size_t count) {
        // The count matters as much as the standing, since none_of holds for an empty line too.
        g.waitUntil("the line to stand",
                    [&] { return line.size() == count && std::ranges::none_of(line, &Customer::isWalking); });
    }

    static std::vector<double> placesOf(const std::vector<CustomerPtr>& line) {
        std::vector<double> places;
        places.reserve(line.size());
        for (const CustomerPtr& customer : line) places.push_back(customer->lobbyFigure().x);
        return places;
    }

    TestShift g{{.touch = GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(, Customers, testing::Bool(), CounterTest::inputName);

TEST_P(Customers, ComeEvery1500FramesAndQueueBehindEachOther) {
    EXPECT_EQ(nextArrival(), 1500);
    EXPECT_EQ(nextArrival(), 3000);
    waitUntilStanding(lobby().orderline(), 3);
    EXPECT_THAT(placesOf(lobby().orderline()), ElementsAre(105, 190, 275));

    g.takeOrder();
    EXPECT_THAT(placesOf(lobby().orderline()), ElementsAre(105, 190));
    EXPECT_TRUE(g.findShown("takeorder_btn"));
}

TEST_P(Customers, OnlyTheSecondComesEarlyAndAnEmptyLobbyFillsAtOnce) {
    g.takeOrder();
    // The second comes 300 frames short of the usual 1500, while the next again takes the full
    // interval: 1200 + 1500 = 2700.
    EXPECT_EQ(nextArrival(), 1200);
    g.takeOrder();
    EXPECT_EQ(nextArrival(), 2700);

    g.takeOrder();
    for (int position : {0, 1, 2})
        lobby().deleteCustomer(lobby().getWaitingCustomer(lobby().customerLineup()[position]));
    // More customers are due although nobody is left in the lobby, so the next one comes on the
    // following frame instead of after the usual interval.
    EXPECT_FALSE(lobby().outOfCustomers(CustomerManager::Strict::yes));
    const int now = g.game.controls->gameplayTimer;
    EXPECT_EQ(nextArrival(), now + 1);
}

TEST_P(Customers, WalkOutMirroredAndComeBackToTheWaitLineWhichClosesUp) {
    g.takeOrder();
    const CustomerPtr first = lobby().leaveline().at(0);
    const engine::Bitmap& figure = first->lobbyFigure();
    const double x = figure.x;
    g.step(10);
    // Ten frames at 3 a frame; the negative scaleX turns the picture round for the way out.
    EXPECT_EQ(figure.x, x + 30);
    EXPECT_EQ(figure.scaleX, -1);

    waitUntilStanding(lobby().waitline(), 1);
    EXPECT_EQ(figure.scaleX, 1);
    EXPECT_NEAR(figure.y, 67, 2);
    EXPECT_TRUE(figure.isShown());

    // The second is wanted at the hand-over before reaching the door.
    g.takeOrder();
    EXPECT_EQ(lobby().getWaitingCustomer(lobby().customerLineup()[2]), nullptr);
    // Asking for the second takes them out of the leaveline at once and puts them at offScreenX,
    // from where they walk to the place behind the first.
    const CustomerPtr second = lobby().getWaitingCustomer(lobby().customerLineup()[1]);
    EXPECT_TRUE(lobby().leaveline().empty());
    EXPECT_EQ(second->lobbyFigure().x, g.game.orderScreen->offScreenX);
    waitUntilStanding(lobby().waitline(), 2);
    EXPECT_THAT(placesOf(lobby().waitline()), ElementsAre(141, 226));

    lobby().deleteCustomer(first);
    // No frame passes after the deletion, so the second takes the front place at once, without
    // walking from 226 to 141.
    EXPECT_THAT(placesOf(lobby().waitline()), ElementsAre(141));
    EXPECT_FALSE(figure.isShown());
}

TEST_P(Customers, KeepWalkingOutOfSightWithoutBeingDrawnAnew) {
    g.goTo(StationName::build);
    const engine::Bitmap& figure = lobby().orderline().at(0)->lobbyFigure();
    const engine::Point before = figure.position();
    const engine::ImagePtr picture = figure.image;
    g.step(7);
    EXPECT_EQ(figure.position(), (before - engine::Point{21, 0}));
    EXPECT_EQ(figure.image, picture);
}

TEST_P(Customers, ReactAtTheHandOverAndHoldTheLastPose) {
    const CustomerOrder order = g.takeOrder();
    g.build(order);
    g.blend(order);
    g.top(order);
    g.serve();
    const CustomerPtr customer = lobby().waitline().at(0);
    const engine::Bitmap& figure = customer->closeUpFigure();

    // Both heights are offsets from y = 39, and negative is up: the happy figure peaks at 39 - 13
    // = 26 and comes to rest at 28.
    const struct {
        Reaction reaction;
        int frames;
        double highest, last;
    } cases[] = {{Reaction::overjoyed, 23, -9, 0},
                 {Reaction::happy, 17, -13, -11},
                 {Reaction::worried, 25, -3, 0},
                 {Reaction::upset, 21, -3, 2},
                 {Reaction::pissed, 25, -18, -10}};
    std::set<engine::ImagePtr> lastPoses;
    for (const auto& c : cases) {
        // Each round has to start from a reset figure: the happy one rests at 28, and the worried
        // one after it must peak at 36.
        customer->moveToReceiveOrder();
        customer->react(c.reaction);
        double highest = figure.y;
        for (int frame = 0; frame < c.frames + 5; ++frame) {
            customer->updateCustomer();
            highest = std::min(highest, figure.y);
        }
        EXPECT_EQ(highest, 39 + c.highest);
        EXPECT_EQ(figure.y, 39 + c.last);
        // insert reports false for a picture already in the set, so the five reactions must end in
        // five different ones.
        EXPECT_TRUE(lastPoses.insert(figure.image).second);
    }
}

TEST(UnreadableCustomers, AreReportedAndCanStillBeServed) {
    TestShift g;
    g.platform.decoder.unreadableFolder = "customers";
    g.startDay();
    EXPECT_THAT(std::exchange(g.log.problems, {}), testing::Contains(testing::HasSubstr("_large")));

    const CustomerOrder order = g.takeOrder();
    g.build(order);
    g.blend(order);
    g.top(order);
    g.serve();
    g.waitForStation(StationName::order);
    EXPECT_GT(g.game.userData->getTodayTotalScore(), 0);
}

TEST(TutorialCustomers, ComeOnlyWhenTheTutorialCallsForThem) {
    TestShift g;
    g.startDay(1);
    const CustomerManager& lobby = *g.game.customerManager;
    g.step(1600);
    EXPECT_TRUE(lobby.orderline().empty());

    // The orderline was empty until here; after this round trip there is a customer to take an
    // order from.
    g.goTo(StationName::topping);
    g.goTo(StationName::order);
    g.takeOrder();
    EXPECT_EQ(g.game.trainingStep, 10);
    g.step(1600);
    EXPECT_TRUE(lobby.orderline().empty());

    g.game.trainingStep = 39;
    g.takeOrder();
    EXPECT_FALSE(g.game.training);
    EXPECT_EQ(lobby.leaveline().at(0)->customerType, 9);
}

}  // namespace
