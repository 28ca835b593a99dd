/*
 * Checks the draw of a day's customers: how many come, who opens, who closes, and whom a topping
 * still to be announced brings in. The tests put a career at a rank and day, then ask Lineup for
 * today's list, which is drawn afresh at each call. As draws vary, the checks are on what must
 * hold for whichever comes up.
 */
#include <set>

#include <gmock/gmock.h>

#include "game/data/Lineup.h"
#include "support/CareerTest.h"
#include "support/Tables.h"

using namespace game;
using testing::ElementsAre;

namespace {

class DailyLineup : public CareerTest {
protected:
    // createNewSlot reads the rank from the end of this name and starts the career there.
    void startAtRank(int rank) { user.createNewSlot(1, "dbgsetlvl" + std::to_string(rank)); }
};

TEST_F(DailyLineup, DayOneIsTheTutorialsPairAndDayTwoOpensWithANewFace) {
    EXPECT_THAT(Lineup::forToday(hub).customers, ElementsAre(8, 9));
    EXPECT_FALSE(Lineup::forToday(hub).newCustomer);

    for (int customer : {8, 9}) user.addToCustomersToday(customer);
    // Saving ends day 1, which makes the next lineup that of day 2.
    user.saveScores();
    const int newest = user.getNewestCustomer();
    const Lineup second = Lineup::forToday(hub);
    EXPECT_THAT(second.customers, ElementsAre(newest, testing::Gt(7), testing::Gt(7), 2));
    EXPECT_EQ(second.newCustomer, newest);

    edit([](Profile& career) {
        // With a first visit noted for each customer, nobody is left to be introduced as new.
        for (int customer = 1; customer <= tables::customers(); ++customer) career.customerFirstVisit.set(customer, 1);
    });
    EXPECT_FALSE(Lineup::forToday(hub).newCustomer);
}

TEST_F(DailyLineup, GrowsWithRankEndsWithTheWeekdaysCloserAndNeverRepeats) {
    // Closers are customers 1 to 7 in turn by day: day 8 comes round to 1, day 14 is 7, and day 55
    // is 7 * 7 + 6, so 6.
    const struct { int rank, day, size, closer; } cases[] = {{2, 3, 5, 3}, {3, 8, 5, 1}, {4, 14, 6, 7}, {40, 55, 6, 6}};
    for (const auto& c : cases) {
        startAtRank(c.rank);
        edit([&](Profile& career) { career.currentDay = c.day; });
        std::set<std::vector<int>> seen;
        for (int draw = 0; draw < 20; ++draw) {
            const std::vector<int> lineup = Lineup::forToday(hub).customers;
            EXPECT_EQ(std::ssize(lineup), c.size) << "rank " << c.rank;
            EXPECT_EQ(std::ssize(std::set(lineup.begin(), lineup.end())), c.size) << "rank " << c.rank;
            EXPECT_EQ(lineup.back(), c.closer) << "day " << c.day;
            seen.insert(lineup);
        }
        EXPECT_GT(seen.size(), 1U);
    }
}

TEST_F(DailyLineup, SomebodyOrdersTheToppingToFeatureEvenIfAllWhoLikeItHaveGoldSeals) {
    startAtRank(30);
    const Profile start = user.getProfile();
    int featured = 0;
    for (int index = 0; index < start.toppingsUnlocked.size(); ++index) {
        // Each turn starts from the same career, or the seals and flags of the last one would
        // carry over.
        user.setProfile(start);
        edit([&](Profile& career) {
            career.toppingsRevealed = career.toppingsUnlocked;
            // Leaves this one ingredient to be announced, if it is unlocked at all.
            career.toppingsRevealed.set(index, 0);
        });
        const std::string topping = user.getToppingToReveal();
        const std::vector<int> everybody = user.getCustomerPool(999);
        if (!customers.customersHaveTopping(everybody, topping)) continue;

        edit([&](Profile& career) {
            // Those who order the topping get gold and the rest no seal, so a draw that favours
            // customers without gold would pass them over.
            for (int customer : everybody)
                career.customerSeals.set(customer, customers.customersHaveTopping(customer, topping) ? 3 : 0);
        });
        const std::vector<int> lineup = Lineup::forToday(hub).customers;
        ASSERT_EQ(lineup.size(), 6U) << topping;
        EXPECT_TRUE(customers.customersHaveTopping(std::vector{lineup[0], lineup[1]}, topping)) << topping;
        ++featured;
    }
    // Keeps the skips above from emptying the test.
    EXPECT_GT(featured, 30);
}

}  // namespace
