/*
 * These tests check which events move which badge tallies, when a badge is earned and what it
 * pays. Badges are addressed by their index in the list, so the numbers here depend on its order.
 * Most tests record events through the user or the badge manager and then read the tallies, the
 * earned flags or the tips.
 */
#include <functional>

#include "game/managers/ChallengeManager.h"
#include "support/CareerTest.h"
#include "support/Tables.h"

namespace game {
namespace {

using Indexes = std::vector<int>;

class Badges : public CareerTest {
protected:
    /// The badges whose tallies an event moves.
    Indexes movedBy(const std::function<void()>& event) {
        // The tallies are copied before the event runs, and both copies must have the same length
        // because one index walks through both.
        const auto before = badges.getMedalProgressArray();
        event();
        const auto after = badges.getMedalProgressArray();
        Indexes moved;
        for (int badge = 0; badge < std::ssize(after); ++badge) {
            if (after[badge] != before[badge]) moved.push_back(badge);
        }
        return moved;
    }

    // The visit is recorded before the order, so that badges which depend on who has come already
    // find this customer.
    void serve(int customer, const std::vector<std::string>& ingredients = {}) {
        user.recordCustomerVisit(customer);
        badges.recordServeOrder(customers.getCustomerName(customer), {}, 0, ingredients);
    }
};

TEST_F(Badges, EachEventCountsForItsOwnBadgesOnly) {
    const auto score = [this](PartScores scores) { badges.recordServeOrder("Nobody", scores, 300, {}); };

    EXPECT_EQ(movedBy([&] { user.earnCustomerSeal(8, Seal::bronze); }), (Indexes{11, 12}));
    EXPECT_EQ(movedBy([&] { user.earnCustomerSeal(8, Seal::gold); }), (Indexes{14, 15}));
    EXPECT_EQ(movedBy([&] { badges.recordMeterAward(Machine::syrup, MeterGrade::good); }), (Indexes{16, 20}));
    EXPECT_EQ(movedBy([&] { badges.recordMeterAward(Machine::syrup, MeterGrade::great); }), (Indexes{16, 19, 20}));
    EXPECT_EQ(movedBy([&] { badges.recordMeterAward(Machine::iceCream, MeterGrade::awesome); }), (Indexes{16, 17, 20}));
    // The scores are given in the order waiting, building, mixing, topping. A topping of 99 moves
    // neither 24 nor 25. The next two cases show that 24 needs a topping of 100 and 25 needs 100
    // in all four.
    EXPECT_EQ(movedBy([&] { score({100, 100, 100, 99}); }), (Indexes{21, 22, 23}));
    EXPECT_EQ(movedBy([&] { score({.building = 100, .topping = 100}); }), (Indexes{22, 24}));
    EXPECT_EQ(movedBy([&] { score({100, 100, 100, 100}); }), (Indexes{21, 22, 23, 24, 25}));
    EXPECT_EQ(movedBy([&] { user.earnBlueRibbon(); }), (Indexes{26, 27}));
    EXPECT_EQ(movedBy([&] { badges.recordServiceQuality(94); }), (Indexes{28}));
    // Badge 29 starts to count at 95, while 28 also takes the 94 above.
    EXPECT_EQ(movedBy([&] { badges.recordServiceQuality(95); }), (Indexes{28, 29}));
    EXPECT_EQ(movedBy([&] { badges.recordPayDay(); }), (Indexes{30, 31}));
    EXPECT_EQ(movedBy([&] { serve(2, {"mint"}); }), (Indexes{33, 35, 56}));
    EXPECT_EQ(movedBy([&] { badges.recordUpgrade("doorbell"); }), Indexes{});
}

TEST_F(Badges, PayOnceAndGoOnCounting) {
    for (int served = 1; served <= 5; ++served) {
        serve(8, {"medium", "cherries", "cherries"});
        // Badge 42 is complete at the fourth order and pays its 300 once. The fifth order still
        // raises the tally to 5, but the tips stay at 300 and the tally text stays empty.
        EXPECT_EQ(user.hasBadge(42), served >= 4);
        EXPECT_EQ(user.getTipsTotal(), served >= 4 ? 300 : 0);
        EXPECT_EQ(badges.getBadgeTallyString(42).empty(), served >= 4);
    }
    EXPECT_EQ(badges.getMedalProgressArray()[42], 5);
    EXPECT_EQ(badges.getBadgeTallyString(46), "(5/30)") << "once an order, however many cherries";
}

TEST_F(Badges, ARankUpEarnsEveryRankBadgeThatIsDueBeforeTheDayIsWritten) {
    edit([](Profile& career) { career.myRank = 14, career.totalScore = 50'000; });
    user.saveScores();
    user.loadData(1);

    // One booked day raises the rank from 14 to 15, and that single step earns three badges worth
    // 2000 together. Reading them after loadData shows that they were in the save.
    EXPECT_EQ(user.getProfile().medalsEarned.values(), (std::vector{1, 1, 1}));
    EXPECT_EQ(user.getTipsTotal(), 2000);
}

TEST_F(Badges, AGroupNeedsEveryMemberAndTheWholeGangNeeds85) {
    // Customer 41 comes twice but counts once, which gives 3 of 4.
    for (const int member : {78, 56, 41, 41}) serve(member);
    EXPECT_EQ(badges.getBadgeTallyString(32), "(3/4)");
    serve(47);
    EXPECT_TRUE(user.hasBadge(32));

    serve(12);
    EXPECT_EQ(badges.getBadgeTallyString(35), "(4/85)") << "the other worker counts from the next order on";
    for (int customer = 1; customer <= 84; ++customer) serve(customer);
    EXPECT_EQ(badges.getBadgeTallyString(35), "(84/85)");
    EXPECT_FALSE(user.hasBadge(35));
    serve(85);
    EXPECT_TRUE(user.hasBadge(35));
}

TEST_F(Badges, FollowTheUnlockedIngredients) {
    std::string tallies;
    for (int badge = 36; badge <= 41; ++badge) tallies += badges.getBadgeTallyString(badge);
    std::string expected;
    using namespace FoodData;
    // The families must stand in the order of badges 36 to 41, because both sides are joined into
    // one string before they are compared.
    for (const Ids& family :
         {getSheetSizes(), getMixables(), getSyrups(), getCreams(), tables::saucesAndShakers(), getSheetPlaceables()})
        expected += tables::newCareerTally(family);
    EXPECT_EQ(tallies, expected);
    EXPECT_TRUE(badges.shouldLockBadge(44));
    EXPECT_FALSE(badges.shouldLockBadge(43) || badges.shouldLockBadge(36));

    user.createNewSlot(1, "dbgsetlvl16");
    // The new slot already has its ingredients, so this call makes the badges take stock of them.
    // It completes badge 36 and no other.
    badges.recordUnlockTopping();
    EXPECT_TRUE(user.hasBadge(36));
    EXPECT_EQ(user.getTotalBadgesEarned(), 1);
    EXPECT_FALSE(badges.shouldLockBadge(44));
}

TEST_F(Badges, RestoredTalliesEarnNothingAndStrayIndexesAreBlank) {
    // Restoring sets the tallies without testing them against the goals, so even 999 earns
    // nothing. Otherwise loading a career could pay its rewards again.
    badges.populateMedalProgress(std::vector(200, 999));
    EXPECT_EQ(user.getTotalBadgesEarned(), 0);

    // These are the indexes just before the first badge and just after the last.
    for (const int badge : {-1, tables::badges()}) {
        EXPECT_EQ(
            badges.getChallengeTitle(badge) + badges.getChallengeDescription(badge) + badges.getBadgeTallyString(badge),
            "");
        EXPECT_EQ(badges.getChallengeRewardAmount(badge), 0);
        EXPECT_FALSE(badges.shouldLockBadge(badge));
    }
}

}  // namespace
}  // namespace game
