/*
 * These tests drive a career through booked days and check what a day changes: rank, tips,
 * unlocked customers and ingredients, ribbons, purchases and the save itself. Scores and tips
 * first gather in a tally for today, and saveScores moves them into the career and advances the
 * day. The tests therefore fill today, book it, and then ask the shared user object what has
 * changed. Where a state would take many days to reach, they write it straight into the profile
 * with edit.
 */
#include <set>

#include "game/data/Ranks.h"
#include "game/data/UserData.h"
#include "support/CareerTest.h"
#include "support/Tables.h"

namespace game {
namespace {

class Progression : public CareerTest {
protected:
    // The result is whatever saveScores returns, which the tests read as the rank after the day.
    int bookDay(std::int64_t points) {
        user.addToDailyScore({}, points, 0);
        return user.saveScores();
    }

    /// The customers that booking a day unlocks.
    std::vector<int> newcomersOfDay(std::int64_t points) {
        // This has to be a copy taken before the day is booked, since the loop compares it with
        // the live career. A customer at an index beyond the list's earlier size would not be
        // noticed.
        const SavedList before = user.getProfile().customersUnlocked;
        bookDay(points);
        std::vector<int> newcomers;
        for (int customer = 0; customer < before.size(); ++customer) {
            if (user.isCustomerUnlocked(customer) != before.has(customer)) newcomers.push_back(customer);
        }
        return newcomers;
    }

    // Day and rank get the same number, and the score is set to match the rank, so that the next
    // booking starts from a consistent career.
    void startAtRank(int rank) {
        edit([=](Profile& career) { career.myRank = career.currentDay = rank, career.totalScore = rankLimit(rank); });
    }
};

TEST_F(Progression, ADayRaisesTheRankAtItsLimitAndByOneAtMost) {
    EXPECT_EQ(bookDay(299), 1);
    EXPECT_EQ(bookDay(1), 2);

    // The total is now 300 + 1050 = 1350, enough for rank 4, but one day lifts the rank from 2 to
    // 3 only. The progress reads as full until the next booking, even one without points, grants
    // rank 4.
    EXPECT_EQ(bookDay(1050), 3);
    EXPECT_EQ(user.getCurrentPointPercentage(), 1);
    EXPECT_EQ(bookDay(0), 4);
    EXPECT_EQ(bookDay(0), 4);
    EXPECT_EQ(user.getDay(), 6);
}

TEST_F(Progression, TodayCountsOnlyOnRequestUntilItIsBooked) {
    user.addToDailyScore({}, 75, 120);
    user.addMeterAward(Machine::syrup, MeterGrade::awesome);
    user.addMeterAward(Machine::syrup, MeterGrade::good);
    EXPECT_EQ(user.todayMeterAwards(Machine::syrup), 2);
    EXPECT_EQ(user.todayMeterAwards(Machine::mixable), 0);
    EXPECT_EQ(user.getTipsTotal(), 0);
    // Today's 150 is 120 in tips plus the meter awards, 25 for awesome and 5 for good. In the same
    // way 300 - 75 leaves 225 points, and 75 / 300 gives 0.25.
    EXPECT_EQ(user.getTipsTotal(Today::included), 150);
    EXPECT_EQ(user.getPointsUntilNextRank(), 300);
    EXPECT_EQ(user.getPointsUntilNextRank(Today::included), 225);
    EXPECT_EQ(user.getCurrentPointPercentage(), 0.25);

    user.saveScores();
    // The same 150 shows that booking moves the day's tips and does not count them twice.
    EXPECT_EQ(user.getTipsTotal(Today::included), 150);
    EXPECT_EQ(user.getTipsToday(), 0);
    EXPECT_EQ(user.todayMeterAwards(Machine::syrup), 0);
    EXPECT_EQ(user.getCurrentPointPercentage(), 0.25);
}

TEST_F(Progression, ServiceQualityRoundsTheMeanOfTheFlooredAverages) {
    EXPECT_EQ(user.getTodayTotalAverage(), 0) << "before anyone has come in";
    user.addToCustomersToday(8);
    user.addToCustomersToday(9);
    user.addToDailyScore({.waiting = 100, .building = 90, .mixing = 80, .topping = 73}, 0, 0);
    user.addToDailyScore({.waiting = 99, .building = 89, .mixing = 79, .topping = 70}, 0, 0);

    EXPECT_EQ(user.getTodayWaitingAverage(), 99);
    EXPECT_EQ(user.getTodayBuildAverage(), 89);
    EXPECT_EQ(user.getTodayMixingAverage(), 79);
    EXPECT_EQ(user.getTodayToppingAverage(), 71);
    // The four averages are 99.5, 89.5, 79.5 and 71.5 before flooring. The floored ones add up to
    // 338, and 338 / 4 = 84.5 rounds up to 85.
    EXPECT_EQ(user.getTodayTotalAverage(), 85);
}

TEST_F(Progression, RanksBringTheirRowsAndOtherDaysBringAFiller) {
    EXPECT_EQ(newcomersOfDay(0), std::vector{20});
    EXPECT_EQ(newcomersOfDay(0), std::vector{14});
    // These 300 points raise the rank to 2, so customer 21 comes instead of a filler. The fillers
    // then go on at 15, where 14 left off.
    EXPECT_EQ(newcomersOfDay(300), std::vector{21});
    EXPECT_EQ(user.getAllToppingsToReveal(), (std::vector<std::string>{"smores", "purpleburplesyrup"}));
    for (int filler = 15; filler <= 19; ++filler) EXPECT_EQ(newcomersOfDay(0), std::vector{filler});

    startAtRank(29);
    EXPECT_TRUE(newcomersOfDay(0).empty());
    startAtRank(30);
    EXPECT_EQ(newcomersOfDay(0), std::vector{86});
    startAtRank(66);
    EXPECT_EQ(newcomersOfDay(1800), std::vector{87}) << "a rank with no rows of its own";
}

TEST_F(Progression, AnIngredientIsFeaturedUntilItIsAnnounced) {
    bookDay(0);
    EXPECT_TRUE(user.hasTopping("smores"));
    EXPECT_FALSE(user.hasTopping("smores", Revealed::required));
    EXPECT_EQ(user.getToppingToReveal(), "smores");

    user.rememberRevealedTopping("smores");
    EXPECT_TRUE(user.hasTopping("smores", Revealed::required));
    EXPECT_EQ(user.getToppingToReveal(), "none");
    EXPECT_FALSE(user.hasTopping("chunky"));

    // Of two, the one that comes first in the table, whichever came first to the player.
    bookDay(300);
    // Setting the flag directly makes the cup the latest unlock, which tells table order apart
    // from order of arrival.
    edit([](Profile& career) { career.toppingsUnlocked.set(2, 1); });  // the large cup
    EXPECT_EQ(user.getAllToppingsToReveal(), (std::vector<std::string>{"large", "purpleburplesyrup"}));
    EXPECT_EQ(user.getToppingToReveal(), "large");
}

TEST(MeterAward, PaysEachGradeInCentsOrAsMoneyText) {
    const struct {
        MeterGrade grade;
        std::int64_t cents;
        std::string text;
    } cases[] = {{MeterGrade::good, 5, "$0.05"}, {MeterGrade::great, 10, "$0.10"}, {MeterGrade::awesome, 25, "$0.25"}};
    for (const auto& c : cases) {
        EXPECT_EQ(UserData::getMeterAward(c.grade), c.cents);
        EXPECT_EQ(UserData::getMeterAward(c.grade, MoneyText{}), c.text);
    }
}

TEST_F(Progression, TheWeekSetsPaydayAndTheCloser) {
    const struct {
        int day, closer;
        std::string message, withAmount;
    } cases[] = {{1, 1, "Payday in 6 Days!", "Payday in 6 Days!"},
                 {6, 6, "Payday in 1 Day!", "Payday in 1 Day!"},
                 {7, 7, "Payday Today!", "Payday! $75.00"},
                 {8, 1, "Payday in 6 Days!", "Payday in 6 Days!"},
                 {14, 7, "Payday Today!", "Payday! $75.00"}};
    // The closer runs from 1 to 7 and starts again, so day 8 gives 1 and day 14 gives 7. The days
    // left are 7 minus that number, and the amount appears on payday alone.
    for (const auto& c : cases) {
        edit([&](Profile& career) { career.currentDay = c.day; });
        EXPECT_EQ(user.getCloserCustomer(), c.closer);
        EXPECT_EQ(user.getPaydayMessage(), c.message) << c.day;
        EXPECT_EQ(user.getPaydayMessage(Amount::added), c.withAmount) << c.day;
    }

    startAtRank(3);
    EXPECT_EQ(user.getWeeklyWage(), 8000);
}

TEST_F(Progression, ARibbonLastsItsDayAndThreeMore) {
    EXPECT_FALSE(user.hasRibbon());
    user.earnBlueRibbon();
    // The day is booked after its check, so the ribbon earned on day 1 is seen on days 1 to 4 and
    // is gone on day 5.
    for (int day = 1; day <= 5; ++day, bookDay(0)) EXPECT_EQ(user.hasRibbon(), day <= 4) << day;
}

TEST_F(Progression, GoldCustomersOnlyTopUpAShortPool) {
    for (const int customer : {8, 10, 13}) user.earnCustomerSeal(customer, Seal::gold);
    const std::vector others{9, 11, 12};
    // All three customers without gold come back although two were asked for, so the number is no
    // upper limit.
    EXPECT_EQ(user.getCustomerPool(2), others);
    EXPECT_EQ(user.getCustomerPool(999), (std::vector{8, 9, 10, 11, 12, 13}));

    std::set<std::vector<int>> pools;
    // A pool of 5 takes the three others and two of the three gold customers, which allows three
    // different pools. Sixty draws make it very unlikely that one of them fails to turn up.
    for (int draw = 0; draw < 60; ++draw) pools.insert(user.getCustomerPool(5));
    EXPECT_EQ(pools, (std::set<std::vector<int>>{{8, 9, 10, 11, 12}, {8, 9, 11, 12, 13}, {9, 10, 11, 12, 13}}));
}

TEST_F(Progression, TheNewestCustomerIsTheFirstUnseenOrElseTheLastToHaveArrived) {
    EXPECT_EQ(user.getNewestCustomer(), 8);
    bookDay(0);
    bookDay(0);
    EXPECT_EQ(user.getNewestCustomer(), 14);
    EXPECT_FALSE(user.alreadyEarnedCustomer(14));

    user.addToCustomersToday(14);
    user.recordCustomerVisit(14);
    EXPECT_TRUE(user.alreadyEarnedCustomer(14));
    EXPECT_EQ(user.getNewestCustomer(), 20);

    bookDay(0);
    // Customer 14 first came on day 3 and keeps that day when added again on day 4. The other
    // three have day 4 as their first.
    for (const int customer : {20, 15, 14, 11}) user.addToCustomersToday(customer);
    EXPECT_EQ(user.getCustomerFirstDay(14), 3);
    EXPECT_EQ(user.getNewestCustomer(), 11) << "known from the start, but never served before today";
}

TEST_F(Progression, APurchaseNeedsThePriceAndIsWrittenAtOnce) {
    const int palm = hub.gameData->getUpgradeIndexFromTag("furni_palm");
    user.addToTotalTips(9);
    EXPECT_FALSE(user.purchaseBonus(palm));
    user.addToTotalTips(1);
    // The ten tips are still unspent here, and the refused purchases must leave them whole for the
    // palm.
    for (const int unknown : {-1, 0, 22}) EXPECT_FALSE(user.purchaseBonus(unknown));
    EXPECT_TRUE(user.purchaseBonus(palm));

    // Nothing is saved explicitly before this load, so the bonus and the empty purse can come only
    // from what purchaseBonus wrote.
    user.loadData(1);
    EXPECT_EQ(user.getTipsTotal(), 0);
    EXPECT_TRUE(user.hasBonus(16) && user.hasBonus("furni_palm"));
    EXPECT_FALSE(user.hasBonus("doorbell") || user.hasBonus("jukebox"));
    EXPECT_EQ(user.getBonusWaitOffset(), 5);

    user.addToTotalTips(200);
    for (const int bonus : user.getAvailableBonuses()) {
        EXPECT_TRUE(hub.gameData->anyUpgradesRemaining());
        EXPECT_TRUE(user.purchaseBonus(bonus));
    }
    EXPECT_FALSE(hub.gameData->anyUpgradesRemaining());
    EXPECT_EQ(user.getBonusWaitOffset(), 37);
}

TEST_F(Progression, ACareerAtEveryCeilingComesBackWhole) {
    edit([&](Profile& career) {
        career.myRank = Profile::maxRank;
        career.currentDay = career.lastRibbon = Profile::maxCount;
        career.totalScore = career.totalTips = Profile::maxTotal;
        // Entry 0 of the lists by roster or bonus index belongs to nothing.
        const auto fill = [](SavedList& list, int value, int first = 1) {
            for (int index = first; index < list.size(); ++index) list.set(index, value);
        };
        fill(career.customersUnlocked, 1);
        fill(career.customerStars, maxCustomerStars);
        fill(career.customerSeals, Seal::gold);
        fill(career.customerVisits, Profile::maxCount);
        fill(career.customerFirstVisit, Profile::maxCount);
        fill(career.bonusUpgrades, 1);
        for (SavedList* flags : {&career.toppingsUnlocked, &career.toppingsRevealed, &career.trainingFlags})
            fill(*flags, 1, 0);
        fill(career.medalProgress, Profile::maxCount, 0);
        career.medalsEarned = SavedList(std::vector(badges.getNumberOfBadges(), 1));
    });
    const Profile career = user.getProfile();

    user.saveData();
    // Starting another career in slot 2 replaces the one in memory. Without it, the comparison
    // below could pass on values that were never read back from slot 1.
    user.createNewSlot(2, "Lisbet", Worker::lisbet);
    user.loadData(1);
    EXPECT_EQ(user.getProfile(), career);
    EXPECT_EQ(user.getCustomerStars(tables::customers()), maxCustomerStars);
    EXPECT_EQ(user.getTotalBadgesEarned(), tables::badges());
}

TEST_F(Progression, ATrainingIsRememberedAtItsPlaceInTheSave) {
    user.setTrained(HelpFrame::smooth);

    EXPECT_TRUE(user.hasTrained(HelpFrame::smooth));
    EXPECT_FALSE(user.hasTrained(HelpFrame::chunky));
    // The flag's index, 11, is part of the save format. Moving it would make existing saves
    // remember a different training.
    EXPECT_EQ(user.getProfile().trainingFlags.values(), (std::vector{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

}  // namespace
}  // namespace game
