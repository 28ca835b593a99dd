/*
 * Applies the rules of a career to two sets of numbers: the profile, which is what gets saved, and
 * today's tallies, which serve the running day. Customers served and meter awards feed the
 * tallies, and booking the day moves score and tips into the profile, checks the rank, unlocks
 * what is due and clears the tallies. Ingredients, customers and upgrades are kept in the profile
 * as lists read by index, so ids and tags are first turned into positions.
 */
#include "game/data/UserData.h"

#include <algorithm>

#include "engine/Math.h"
#include "engine/Runtime.h"
#include "game/api/utils/ListUtility.h"
#include "game/api/utils/StringUtility.h"
#include "game/api/utils/Tracer.h"
#include "game/core/GameModule.h"
#include "game/data/CustomerData.h"
#include "game/data/GameData.h"
#include "game/data/Ranks.h"
#include "game/managers/ChallengeManager.h"

namespace game {
namespace {

constexpr int daysPerWeek = 7;
// Counted after the day it was earned, so that day comes on top of these three.
constexpr int ribbonDaysActive = 3;
constexpr std::int64_t baseWeeklyWage = 7500;
constexpr std::int64_t wageIncreasePerRank = 250;

// An unknown id or name is at -1, where a SavedList reads 0 and ignores a write.
using ListUtility::positionOf;

}  // namespace

// The game data must already exist here, as the index list is built from it. An ingredient's place
// among the topping rows of the unlock table is its index in the profile's lists, so changing the
// order of those rows changes which ingredient a stored flag belongs to.
UserData::UserData(GameModule& gameObj) : gameObj(gameObj), slots(gameObj.runtime.storage) {
    for (const UnlockData& row : gameObj.gameData->unlockArray()) {
        if (row.type == UnlockData::Type::topping) toppingIndexes.push_back(row.tag);
    }
}

// ---- Rank and points

std::string UserData::getRankTitle() const {
    return rankTitle(profile.myRank);
}

std::string UserData::getRankTitle(int rank) {
    return rankTitle(rank);
}

std::int64_t UserData::getTotalPoints(Today when) const {
    return profile.totalScore + (when == Today::included ? today.score : 0);
}

std::int64_t UserData::getPointsUntilNextRank(Today when) const {
    return rankLimit(profile.myRank + 1) - getTotalPoints(when);
}

// Measures from the limit of the present rank, not from zero: with limits of 100 and 300, a total
// of 150 gives 0.25. The clamp matters while today's points are included, since they can pass the
// next limit before the day is booked. The division needs the next limit to lie above the present
// one.
double UserData::getCurrentPointPercentage(Today when) const {
    const std::int64_t lastRankLimit = rankLimit(profile.myRank);
    const auto gained = static_cast<double>(getTotalPoints(when) - lastRankLimit);
    const auto needed = static_cast<double>(rankLimit(profile.myRank + 1) - lastRankLimit);
    return std::clamp(gained / needed, 0.0, 1.0);
}

// ---- Days and money

bool UserData::isPayday() const {
    return profile.currentDay % daysPerWeek == 0;
}

std::string UserData::getPaydayMessage(Amount amount) const {
    if (isPayday())
        return amount == Amount::added ? "Payday! " + StringUtility::moneyText(getWeeklyWage()) : "Payday Today!";

    // The remainder is not 0 here, as a payday has returned above, so this is 1 to 6. Day 5 gives
    // "2 Days!" and day 6 "1 Day!".
    const int daysLeft = daysPerWeek - profile.currentDay % daysPerWeek;
    return "Payday in " + std::to_string(daysLeft) + (daysLeft == 1 ? " Day!" : " Days!");
}

// Rank 1 earns 7500 cents and rank 5 earns 7500 + 4 * 250 = 8500, or $85.00.
std::int64_t UserData::getWeeklyWage() const {
    return baseWeeklyWage + wageIncreasePerRank * (profile.myRank - 1);
}

std::int64_t UserData::getTipsTotal(Today when) const {
    return profile.totalTips + (when == Today::included ? today.tips : 0);
}

void UserData::addToTotalTips(std::int64_t cents) {
    profile.totalTips += cents;
}

// ---- Today's tallies

void UserData::addToCustomersToday(int customer) {
    ++today.customers;
    profile.customersUnlocked.set(customer, 1);
    // The first day is set again for as long as the customer has no recorded order, so someone who
    // came in but was not served counts as first coming in on the later day. Recording the order
    // is a separate step, and once it is done the date stands.
    if (getCustomerFirstDay(customer) == 0 || getCustomerTotalOrders(customer) == 0) {
        profile.customerFirstVisit.set(customer, profile.currentDay);
    }
}

// The parts are kept as sums over the day's customers and are divided when an average is asked
// for.
void UserData::addToDailyScore(const PartScores& scores, std::int64_t points, std::int64_t tip) {
    today.parts.waiting += scores.waiting;
    today.parts.building += scores.building;
    today.parts.mixing += scores.mixing;
    today.parts.topping += scores.topping;
    today.score += points;
    today.tips += tip;
}

std::int64_t UserData::getMeterAward(MeterGrade grade) {
    switch (grade) {
        case MeterGrade::good: return 5;
        case MeterGrade::great: return 10;
        case MeterGrade::awesome: return 25;
    }
    return 0;
}

std::string UserData::getMeterAward(MeterGrade grade, MoneyText) {
    return StringUtility::moneyText(getMeterAward(grade));
}

// The award goes to today's tips, so it reaches the career total when the day is booked. The
// machine's value is used as the array index, and one outside the three entries throws.
void UserData::addMeterAward(Machine machine, MeterGrade grade) {
    today.tips += getMeterAward(grade);
    ++today.meterAwards.at(static_cast<std::size_t>(machine));
}

int UserData::todayMeterAwards(Machine machine) const {
    return today.meterAwards.at(static_cast<std::size_t>(machine));
}

// Whole-number division drops the fraction: 250 over 3 customers gives 83. A day without customers
// gives 0 instead of dividing by zero.
int UserData::averageOf(int sum) const {
    return today.customers == 0 ? 0 : sum / today.customers;
}

int UserData::getTodayTotalAverage() const {
    const int sum =
        getTodayWaitingAverage() + getTodayBuildAverage() + getTodayMixingAverage() + getTodayToppingAverage();
    // Dividing by 4.0 keeps the fraction for the rounding: averages of 83, 90, 78 and 88 add up to
    // 339, and 84.75 becomes 85.
    return engine::roundToInt(sum / 4.0);
}

void UserData::clearScoresForToday() {
    today = {};
}

// ---- The end of a day

int UserData::saveScores() {
    // The takings must be added before the rank check, which leaves today's score out by default.
    profile.totalScore += today.score;
    profile.totalTips += today.tips;

    if (getPointsUntilNextRank() <= 0) {
        // One step at most, even if the points pass several limits. The surplus stays in the
        // total, so the next booking can raise the rank again.
        ++profile.myRank;
        gameObj.challengeManager->recordRank(profile.myRank);
        unlockCustomerAndTopping(RankUp::yes, Reveal::no);
    } else {
        unlockCustomerAndTopping(RankUp::no, Reveal::no);
    }

    // Moves on after the unlocking, which still compares against the day just played. The tallies
    // are cleared before the write, since their takings are already in the profile.
    ++profile.currentDay;
    clearScoresForToday();
    saveData();
    return profile.myRank;
}

// A new rank brings its own rows, and the end of day 1 brings those of rank 1. On other days, or
// when a rank has no rows, one filler customer is unlocked instead. A rise in rank on day 1 takes
// the first branch, so the rank 1 rows are not fetched then.
void UserData::unlockCustomerAndTopping(RankUp rankUp, Reveal reveal) {
    std::vector<UnlockData> rows;
    if (rankUp == RankUp::yes) {
        rows = gameObj.gameData->getUnlocksAtRank(profile.myRank);
        Tracer::log("Unlocks at Rank " + std::to_string(profile.myRank) + ": " + std::to_string(rows.size()));
    } else if (profile.currentDay == 1) {
        rows = gameObj.gameData->getUnlocksAtRank(1);
        Tracer::log("Unlocks at Day Two: " + std::to_string(rows.size()));
    }

    for (const UnlockData& row : rows) unlockRow(row, reveal);
    if (rows.empty()) unlockNextFiller(reveal);
}

// Ingredients and customers are looked up in different lists. A tag that is not found is logged
// and skipped, so the rows after it are still unlocked.
void UserData::unlockRow(const UnlockData& row, Reveal reveal) {
    int index = 0;
    if (row.type == UnlockData::Type::topping) {
        index = positionOf(toppingIndexes, row.tag);
        if (index < 0) {
            Tracer::error("Cound not find topping index for unlocking:" + row.tag);
            return;
        }
        profile.toppingsUnlocked.set(index, 1);
        if (reveal == Reveal::yes) profile.toppingsRevealed.set(index, 1);
    } else {
        index = gameObj.customerData->getCustomerIndex(row.tag);
        if (index == CustomerData::notFound) {
            Tracer::error("Could not find customer data for unlocking: " + row.tag);
            return;
        }
        unlockCustomer(index, reveal);
    }
    Tracer::log("Unlock " + row.tag + " (" + std::to_string(index) +
                "). Revealed = " + StringUtility::flagText(reveal == Reveal::yes));
}

// Takes the first filler that is still locked, so the order of the rows decides who comes next.
// Unknown names are passed over, and nothing is unlocked when all have arrived.
void UserData::unlockNextFiller(Reveal reveal) {
    const auto fillers = gameObj.gameData->getUnlocksAtRank(profile.myRank, GameData::FillersOnly::yes);
    Tracer::log("Possible Fillers: " + std::to_string(fillers.size()));

    for (const UnlockData& row : fillers) {
        const int customer = gameObj.customerData->getCustomerIndex(row.tag);
        if (customer == CustomerData::notFound) {
            Tracer::error("Could not find customer data for unlocking filler: " + row.tag);
        } else if (!isCustomerUnlocked(customer)) {
            unlockCustomer(customer, reveal);
            Tracer::log("Unlock Filler: " + row.tag + " (" + std::to_string(customer) + ")");
            return;
        }
    }
}

void UserData::unlockCustomer(int customer, Reveal reveal) {
    profile.customersUnlocked.set(customer, 1);
    // Without a reveal the first day is left alone; at 0, it lets getNewestCustomer pick this
    // customer ahead of those who have come in. A reveal fills in a first day and one visit, as if
    // the customer had already been served.
    if (reveal == Reveal::no) return;

    profile.customerFirstVisit.set(customer, profile.currentDay);
    profile.customerVisits.set(customer, 1);
}

// ---- Customers

bool UserData::alreadyEarnedCustomer(int customer) const {
    return isCustomerUnlocked(customer) && getCustomerFirstDay(customer) > 0;
}

bool UserData::hasMetCustomer(int customer) const {
    return isCustomerUnlocked(customer) && getCustomerTotalOrders(customer) > 0;
}

void UserData::earnCustomerStar(int customer, int stars) {
    profile.customerStars.set(customer, stars);
}

void UserData::earnCustomerSeal(int customer, int level) {
    profile.customerSeals.set(customer, level);
    gameObj.challengeManager->recordCustomerSeal(level);
}

void UserData::recordCustomerVisit(int customer) {
    profile.customerVisits.set(customer, getCustomerTotalOrders(customer) + 1);
}

std::vector<int> UserData::getCustomerPool(int count) const {
    std::vector<int> pool;
    std::vector<int> gold;
    for (int customer = closerCustomers + 1; customer < profile.customersUnlocked.size(); ++customer) {
        if (isCustomerUnlocked(customer)) (getCustomerSeal(customer) < Seal::gold ? pool : gold).push_back(customer);
    }

    if (std::ssize(pool) < count) Tracer::log("Not Enough Non-Gold Customers! Grab from the full pool.");
    // Each one drawn is erased, so nobody joins twice. With 3 customers in the pool, 4 gold ones
    // and a count of 5, two are drawn. The pool stays short of the count when the gold ones run
    // out.
    while (std::ssize(pool) < count && !gold.empty()) {
        const auto drawn = gold.begin() + gameObj.runtime.randomBelow(static_cast<int>(gold.size()));
        pool.push_back(*drawn);
        gold.erase(drawn);
    }
    // The drawn customers were appended in random order, so the pool is sorted again.
    std::ranges::sort(pool);
    return pool;
}

int UserData::getNewestCustomer() const {
    int newest = 0;
    for (int customer = closerCustomers + 1; customer < profile.customersUnlocked.size(); ++customer) {
        if (!isCustomerUnlocked(customer)) continue;
        if (getCustomerFirstDay(customer) == 0) return customer;
        // The strict comparison keeps the lower index when two customers first came in on the same
        // day.
        if (getCustomerFirstDay(customer) > getCustomerFirstDay(newest)) newest = customer;
    }
    return newest;
}

// The closers take turns in a seven-day cycle: day 1 gives 1, day 7 gives 7 and day 8 gives 1
// again.
int UserData::getCloserCustomer() const {
    return (profile.currentDay - 1) % closerCustomers + 1;
}

void UserData::earnBlueRibbon() {
    profile.lastRibbon = profile.currentDay;
    gameObj.challengeManager->recordRibbon();
}

bool UserData::hasRibbon() const {
    // A ribbon earned on day 10 lasts through day 13. The first test is needed because 0 stands
    // for no ribbon, and without it days 1 to 3 would pass the second.
    return profile.lastRibbon > 0 && profile.currentDay <= profile.lastRibbon + ribbonDaysActive;
}

// ---- Ingredients

bool UserData::hasTopping(std::string_view id, Revealed revealed) const {
    const int index = positionOf(toppingIndexes, id);
    return profile.toppingsUnlocked.has(index) &&
           (revealed == Revealed::optional || profile.toppingsRevealed.has(index));
}

std::string UserData::getToppingName(std::string_view id) const {
    const UnlockData* row = gameObj.gameData->getUnlockByTag(id);
    return row ? row->title : "";
}

// The order of the topping indexes decides which comes first, not the order of unlocking.
std::string UserData::getToppingToReveal() const {
    const auto ids = getAllToppingsToReveal();
    return ids.empty() ? noTopping : ids.front();
}

std::vector<std::string> UserData::getAllToppingsToReveal() const {
    std::vector<std::string> ids;
    for (int index = 0; index < std::ssize(toppingIndexes); ++index) {
        if (profile.toppingsUnlocked.has(index) && !profile.toppingsRevealed.has(index))
            ids.push_back(toppingIndexes[index]);
    }
    return ids;
}

void UserData::rememberRevealedTopping(std::string_view id) {
    profile.toppingsRevealed.set(positionOf(toppingIndexes, id), 1);
}

// ---- Shop upgrades

int UserData::totalBonuses() const {
    return static_cast<int>(gameObj.gameData->shopItems().size());
}

bool UserData::hasBonus(std::string_view tag) const {
    return hasBonus(gameObj.gameData->getUpgradeIndexFromTag(tag));
}

std::vector<int> UserData::getAvailableBonuses() const {
    std::vector<int> available;
    // Bonus indexes start at 1, so the last one equals the number of items and the loop must
    // include it.
    for (int index = 1; index <= totalBonuses(); ++index) {
        if (!hasBonus(index)) available.push_back(index);
    }
    return available;
}

int UserData::getBonusWaitOffset() const {
    int seconds = 0;
    for (const Upgrade& upgrade : gameObj.gameData->shopItems()) {
        if (hasBonus(upgrade.tag)) seconds += upgrade.waitingOffset;
    }
    Tracer::log("Get Bonus Wait Offset: " + std::to_string(seconds) + ". ");
    return seconds;
}

bool UserData::purchaseBonus(int bonusIndex) {
    const Upgrade* upgrade = gameObj.gameData->getUpgradeFromBonusIndex(bonusIndex);
    // An index without an upgrade is refused as well. Only booked tips can be spent; today's are
    // not in this total yet.
    if (!upgrade || profile.totalTips < upgrade->price) return false;

    profile.bonusUpgrades.set(bonusIndex, 1);
    profile.totalTips -= upgrade->price;
    gameObj.challengeManager->recordUpgrade(upgrade->tag);
    // Written last, so the ownership flag and the payment reach the slot together.
    saveData();
    return true;
}

// ---- Badges and context training

void UserData::earnBadge(int badge, std::int64_t reward) {
    profile.medalsEarned.set(badge, 1);
    addToTotalTips(reward);
}

int UserData::getTotalBadgesEarned() const {
    // Counts the entries equal to 1, so an earned badge must be stored as exactly that.
    return static_cast<int>(std::ranges::count(profile.medalsEarned.values(), 1));
}

bool UserData::hasTrained(HelpFrame frame) const {
    return profile.trainingFlags.has(flagOf(frame));
}

void UserData::setTrained(HelpFrame frame) {
    profile.trainingFlags.set(flagOf(frame), 1);
}

}  // namespace game
