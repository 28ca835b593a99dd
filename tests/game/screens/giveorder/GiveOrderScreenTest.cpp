/*
 * Serves finished orders and follows the show in which the customer judges them, from the verdict
 * through stars, seal and tip to the station the view returns to. The fixture brings the day's
 * first order as far as the topping station, so each test only tops, serves and waits for a step
 * of the show. Tip and points are booked when the order is served, whereas stars and seals come
 * later in the show, and tests look at both moments. Later tests leave cups or customers elsewhere
 * to steer where the view goes next.
 */
#include <span>

#include "game/data/CustomerData.h"
#include "game/events/GameControls.h"
#include "game/managers/ChallengeManager.h"
#include "game/managers/CustomerManager.h"
#include "game/managers/TicketManager.h"
#include "game/screens/build/BuildScreen.h"
#include "game/screens/giveorder/GiveOrderScreen.h"
#include "game/screens/hud/GameHUD.h"
#include "game/screens/mix/MixScreen.h"
#include "game/screens/order/OrderScreen.h"
#include "support/TestShift.h"

namespace game {
namespace {

using Step = GiveOrderScreen::Step;

/// The day's first order, taken and made up to the topping station.
class FirstOrder : public TestShift {
public:
    // The calls depend on each other: the line-up exists once the day has started, and the order
    // has to be taken before it can be built, and built before it can be blended.
    explicit FirstOrder(bool touch = false) : TestShift({.touch = touch}) {
        startDay();
        customer = game.customerManager->customerLineup().front();
        order = takeOrder();
        build(order);
        blend(order);
    }

    void setStanding(int stars, int seal) {
        // Seal::none stands for having no seal, so it is not something to be earned.
        if (seal > Seal::none) user.earnCustomerSeal(customer, seal);
        user.earnCustomerStar(customer, stars);
    }

    void serveWell() {
        top(order);
        serve();
    }

    void leaveCupWaiting() {
        // The cup is put straight into the waiting line and skips the earlier stations, as these
        // tests need only its presence and its size.
        toppingScreen().addToWaitingCups(std::make_shared<Cup>(game, offstage, "small", engine::Point{}));
    }

    int waitFor(Step wanted) {
        return waitUntil("a step of the show", [&] { return station().currentStep() == wanted; });
    }

    [[nodiscard]] const GiveOrderScreen& station() const { return *game.giveOrderScreen; }
    [[nodiscard]] bool isTrayOpen() const { return game.hud->ticketTray.isZoomMode(); }
    [[nodiscard]] std::string textOf(std::string_view path) const { return station().clip->text(path).text(); }

    UserData& user = *game.userData;
    int customer = 0;
    CustomerOrder order;

private:
    engine::Container offstage;
};

TEST(GiveOrderScreen, AnOrderMadeWithCareGoesFromTheCounterToTheTipJar) {
    for (const bool touch : {false, true}) {
        FirstOrder g(touch);
        // Building the cup may already have paid meter bonuses, so they are noted first and the
        // verdict's tip is checked as what comes on top.
        const std::int64_t meterTips = g.user.getTipsToday();
        g.serveWell();

        const Verdict& verdict = g.station().verdict();
        EXPECT_GE(verdict.score, 95);
        EXPECT_EQ(g.user.getTipsToday(), meterTips + verdict.tip);
        EXPECT_EQ(g.user.getTodayTotalScore(), verdict.points);
        EXPECT_EQ(g.textOf("bubbles.topping_bubble.inside.percent_txt"), std::to_string(verdict.parts.topping) + "%");
        // The star waits for the customer's reaction, unlike the tip and the points, which are
        // booked by now.
        EXPECT_EQ(g.user.getCustomerStars(g.customer), 0) << "not before the reaction";

        EXPECT_EQ(g.waitFor(Step::returning), 235);
        g.waitForStation(StationName::order);
        EXPECT_EQ(g.user.getCustomerStars(g.customer), 1);
        EXPECT_EQ(g.user.getCustomerTotalOrders(g.customer), 1);
        EXPECT_EQ(g.timesPlayed("customer_overjoyed.wav"), 1);
        EXPECT_EQ(g.toppingScreen().currentCup(), nullptr);
        EXPECT_TRUE(g.game.ticketManager->outOfTickets());
        EXPECT_TRUE(g.game.customerManager->waitline().empty());
    }
}

TEST(GiveOrderScreen, AFifthStarRaisesTheSealUpToGoldAndRegularsAreQuicker) {
    const struct {
        int seal, newSeal, frames;
    } cases[] = {{Seal::bronze, Seal::silver, 201}, {Seal::gold, Seal::gold, 133}};
    for (const auto& [seal, newSeal, frames] : cases) {
        FirstOrder g;
        g.setStanding(4, seal);
        g.serveWell();

        EXPECT_EQ(g.waitFor(Step::returning), frames);
        // A fifth star pays a flat $9.00, whatever the seal. It also sets the stars back to none,
        // and a customer who has gold already keeps it.
        EXPECT_EQ(g.textOf("starburst.burst.money"), "$9.00");
        EXPECT_EQ(g.user.getCustomerSeal(g.customer), newSeal);
        EXPECT_EQ(g.user.getCustomerStars(g.customer), 0);
    }
}

TEST(GiveOrderScreen, ABadOrderCostsEveryStarAndEarnsNoTip) {
    FirstOrder g;
    g.setStanding(3, Seal::none);
    // Spoils the waiting score: 12000 frames exceed even the smooth blend's allowance of 5550 by
    // 6450, which costs 64 points or more at one point per 100 frames, leaving bonus seconds
    // aside.
    g.step(12000);
    // Picks whichever cream the order does not start with, so the topping is wrong for any order.
    g.top({.toppings = {g.order.toppings.front() == "whippedcream" ? "chococream" : "whippedcream"}});
    g.serve();
    // Forgets the sounds played so far, so that the coin count covers the show alone.
    g.platform.audio.forgetPlays();
    g.waitFor(Step::returning);

    EXPECT_EQ(g.user.getCustomerStars(g.customer), 0);
    EXPECT_EQ(g.textOf("starburst.burst.money"), " $0.00 ");
    EXPECT_EQ(g.timesPlayed("singlecoin.wav") + g.timesPlayed("multicoin.wav"), 0);
}

TEST(GiveOrderScreen, AShowThatIsCutShortBooksItsAwardsExactlyOnce) {
    std::vector<std::vector<int>> badgeTallies;
    // The cuts fall before the star's sound, at two points after it, and late in the show.
    for (const int frames : {10, 95, 120, 235}) {
        FirstOrder g;
        g.setStanding(4, Seal::none);
        g.serveWell();
        g.step(frames);
        // Leaving for another station ends the show early, and whatever it has not yet awarded
        // must be booked on the way out.
        g.game.hud->startTransition(StationName::mix, Direction::toRight);
        g.waitUntil("the customer to leave", [&] { return !g.station().isActive(); });

        EXPECT_EQ(g.user.getCustomerSeal(g.customer), Seal::bronze) << frames;
        EXPECT_EQ(g.user.getCustomerStars(g.customer), 0) << frames;
        EXPECT_EQ(g.timesPlayed("getstar.wav"), frames == 10 ? 0 : 1);
        badgeTallies.push_back(g.game.challengeManager->getMedalProgressArray());
    }
    // All tallies are compared with those of the longest run, so a badge counted twice or not at
    // all after an earlier cut would stand out.
    EXPECT_THAT(badgeTallies, testing::Each(badgeTallies.back()));
}

TEST(GiveOrderScreen, OnlyPleasingTheCriticWinsTheRibbonAndNotForHerOwnTip) {
    // The critic closes the day after a payday, another closer the day after that.
    for (const auto& [day, closer] : {std::pair{8, CustomerData::foodCritic}, {9, 2}}) {
        TestShift g;
        g.startDay(day);
        CustomerOrder order;
        // Taking every order leaves the last customer's in the variable, and that customer is the
        // day's closer.
        for (std::size_t i = 0; i < g.game.customerManager->customerLineup().size(); ++i) order = g.takeOrder();
        g.build(order);
        g.blend(order);
        g.top(order);
        g.serve();
        EXPECT_FALSE(g.game.userData->hasRibbon());
        g.waitForStation(StationName::order);

        const Verdict& verdict = g.game.giveOrderScreen->verdict();
        // The plain tip without any extra: a score of 90 gives (180 - 100) * 3 = 240. The ribbon
        // just won does not raise it.
        EXPECT_EQ(verdict.tip, (2 * verdict.score - 100) * 3) << day;
        EXPECT_EQ(g.game.userData->getCustomerStars(closer), 1) << day;
        EXPECT_EQ(g.game.userData->hasRibbon(), closer == CustomerData::foodCritic) << day;
    }
}

TEST(GiveOrderScreen, FourCupsBlendOnWhileAnotherIsToppedAndServedAndTheViewGoesBackToThem) {
    FirstOrder g;
    for (int blender = 0; blender < 4; ++blender) {
        g.build(g.order);
        g.startBlending(blender);
    }
    g.goTo(StationName::topping);
    const CupContents& last = g.game.mixScreen->cupOnBlender(3)->contents();
    g.step(30);
    // The difference between the clock and the blended time stays fixed as long as the blender
    // gains one for every tick. With the clock at 1000 and 200 blended it is 800, so at 1300 the
    // cup must show 500; a frame lost or doubled during the serving would break the sum.
    const int startedAt = g.game.controls->gameplayTimer - last.totalTimeBlended;

    g.serveWell();
    g.waitForStation(StationName::mix);
    EXPECT_EQ(g.game.mixScreen->getTotalBlending(), 4);
    EXPECT_EQ(last.totalTimeBlended, g.game.controls->gameplayTimer - startedAt);
}

TEST(GiveOrderScreen, ACupThatWaitsToBeToppedIsNext) {
    FirstOrder g;
    g.leaveCupWaiting();
    g.serveWell();
    g.waitForStation(StationName::topping);
    g.waitForBins();

    EXPECT_EQ(g.toppingScreen().currentCup()->contents().size, "small");
    EXPECT_EQ(g.strip().getOpenBinTopping(), "whippedcream");
}

TEST(GiveOrderScreen, WithNothingBlendingTheViewGoesToACupLeftAtTheBuildStation) {
    FirstOrder g;
    g.goTo(StationName::build);
    g.waitUntil("a cup", [&] { return g.game.buildScreen->currentCup() != nullptr; });
    g.goTo(StationName::topping);
    g.serveWell();
    g.waitUntil("the customer to leave", [&] { return !g.station().isActive(); });
    EXPECT_EQ(g.game.hud->currentStation(), StationName::build);
}

TEST(GiveOrderScreen, AfterTheLastCustomerTheLobbyComesFromTheRightAndTheDayEnds) {
    FirstOrder g;
    CustomerManager& lobby = *g.game.customerManager;
    g.top(g.order);
    // Sends away everyone but the first customer, whose order is ready, so that serving it leaves
    // nobody to wait for.
    for (const int other : std::span(lobby.customerLineup()).subspan(1)) {
        g.waitUntil("a customer", [&] { return !lobby.orderline().empty(); });
        lobby.moveToLeaveLine();
        lobby.deleteCustomer(lobby.getWaitingCustomer(other));
    }
    // A waiting cup would normally draw the view to the topping station; with no customers left,
    // the lobby has to win.
    g.leaveCupWaiting();
    g.serve();

    g.waitUntil("the lobby", [&] { return g.game.orderScreen->isActive(); });
    EXPECT_GT(g.game.orderScreen->clip->x, g.game.OFFSCREEN_LEFT);
    g.waitUntil("the recap", [&] { return g.game.endOfDayScreen != nullptr; });
}

TEST(GiveOrderScreen, ATrayThatStaysOpenWhileTheLastTicketIsServedCanStillBeClosed) {
    FirstOrder g;
    g.top(g.order);
    const auto openTray = g.afterFrame([&] {
        const Cup* cup = g.toppingScreen().currentCup();
        // Opens the tray just as the cup leaves the topping station. The check that it is still
        // closed matters, because the same press on an open tray would close it again.
        if (cup && cup->move() == Cup::Move::fromTopping && !g.isTrayOpen()) g.press("toppanel");
    });
    g.serve();
    g.waitForStation(StationName::order);
    ASSERT_TRUE(g.isTrayOpen() && g.game.ticketManager->outOfTickets());

    g.press("toppanel");
    EXPECT_FALSE(g.isTrayOpen());
}

TEST(TipJar, LooksEmptyOnlyWithoutTipsAndFillsByNinths) {
    // A frame stands for a ninth of 3000 cents, about 333: 666 is just short of two ninths and 667
    // just over. A single cent already lifts the jar to frame 1, and from 2667 on it stays at 8.
    for (const auto& [cents, frame] : {std::pair{0, 0}, {1, 1}, {666, 1}, {667, 2}, {2666, 7}, {2667, 8}, {90000, 8}})
        EXPECT_EQ(TipJar::fillFrame(cents), frame) << cents;
}

}  // namespace
}  // namespace game
