/*
 * Turns events of play into badge progress. The record methods walk the whole badge list through
 * advance, with a step that picks the challenges of the fitting goal type, updates their tally
 * where they keep one and tells whether the badge is due; earn then hands it to UserData and the
 * banner. Tallies live in this list during play, and UserData copies them out for a save and back
 * in after a load. Toppings owned and orders served are asked of UserData, so it has to be up to
 * date before the matching record call.
 */
#include "game/managers/ChallengeManager.h"

#include <algorithm>
#include <numeric>

#include "game/api/utils/ListUtility.h"
#include "game/core/GameModule.h"
#include "game/data/BadgeList.h"
#include "game/data/CustomerData.h"
#include "game/data/UserData.h"
#include "game/managers/BadgeBanner.h"

namespace game {
namespace {

using ListUtility::contains;

constexpr auto always = [](const auto&) { return true; };

// Gives the figure that a score goal compares with its mark. Parts of 100, 100, 100 and 99 make an
// overall of 399 / 4 = 99.
std::int64_t testedValue(goal::ScoreType type, const PartScores& scores, std::int64_t orderPoints) {
    using enum goal::ScoreType;
    switch (type) {
        case waiting: return scores.waiting;
        case building: return scores.building;
        case mixing: return scores.mixing;
        case topping: return scores.topping;
        // Rounded down, so that only four perfect parts make a perfect order.
        case overall: return (scores.waiting + scores.building + scores.mixing + scores.topping) / 4;
        case points: return orderPoints;
    }
    return 0;
}

std::vector<int> membersOf(const goal::ServeCustomers& group, const CustomerData& roster) {
    std::vector<int> members;
    for (const std::string& name : group.customers) members.push_back(roster.getCustomerIndex(name));
    // A goal that names nobody means the whole cast: with 4 customers the list becomes 1, 2, 3, 4.
    if (members.empty()) {
        members.resize(roster.getCustomerTotal());
        std::iota(members.begin(), members.end(), 1);
    }
    return members;
}

}  // namespace

ChallengeManager::ChallengeManager(GameModule& gameObj)
    : gameObj(gameObj), badges(makeBadgeList()), banner(std::make_unique<BadgeBanner>(gameObj)) {}

ChallengeManager::~ChallengeManager() = default;

template <typename Step>
void ChallengeManager::advance(Step step) {
    for (int badge = 0; badge < getNumberOfBadges(); ++badge) {
        if (step(badges[badge])) earn(badge);
    }
}

template <typename Goal, typename Matches>
void ChallengeManager::count(Matches matches) {
    advance([&](Challenge& challenge) {
        const auto* goal = std::get_if<Goal>(&challenge.goal);
        // The order of the tests matters: addToTally changes the challenge, so it must run last,
        // for goals that match.
        return goal && matches(*goal) && challenge.addToTally();
    });
}

void ChallengeManager::earn(int badge) {
    // A step may report the same badge again long after it was earned. This check keeps the reward
    // from being paid and announced twice.
    if (gameObj.userData->hasBadge(badge)) return;

    const Challenge& challenge = at(badge);
    gameObj.userData->earnBadge(badge, challenge.rewardMoney);
    banner->showEarningBadge({badge, challenge.title, challenge.description, challenge.rewardMoney});
}

void ChallengeManager::recordRank(int rank) {
    advance([rank](const Challenge& challenge) {
        // Compares the target with the rank itself and leaves the tally alone. Reaching rank 7
        // reports the badges for 5 and 7 alike, so a jump over several ranks misses none.
        return std::holds_alternative<goal::Rank>(challenge.goal) && challenge.targetAmount <= rank;
    });
}

void ChallengeManager::recordCustomerSeal(int level) {
    count<goal::Seals>([level](const goal::Seals& goal) { return goal.sealType == level; });
}

void ChallengeManager::recordRibbon() {
    count<goal::Ribbon>(always);
}

void ChallengeManager::recordUnlockTopping() {
    const auto isUnlocked = [this](const std::string& id) { return gameObj.userData->hasTopping(id); };
    advance([&](Challenge& challenge) {
        const auto* family = std::get_if<goal::UnlockToppings>(&challenge.goal);
        // Counts the owned toppings of the family afresh instead of adding one, so calling this
        // again with nothing new unlocked does not inflate the tally.
        return family && challenge.setTally(static_cast<int>(std::ranges::count_if(family->toppings, isUnlocked)));
    });
}

void ChallengeManager::recordMeterAward(Machine machine, MeterGrade grade) {
    // A goal without a machine takes the one just used and so accepts either result from any
    // machine.
    count<goal::Meter>(
        [=](const goal::Meter& goal) { return goal.machine.value_or(machine) == machine && grade >= goal.leastGrade; });
}

void ChallengeManager::recordPayDay() {
    count<goal::PayDay>(always);
}

void ChallengeManager::recordServiceQuality(int quality) {
    count<goal::ServiceQuality>([quality](const goal::ServiceQuality& goal) { return quality >= goal.percentQuality; });
}

void ChallengeManager::recordServeOrder(std::string_view customerName, const PartScores& scores, std::int64_t points,
                                        const std::vector<std::string>& ingredients) {
    const int customer = gameObj.customerData->getCustomerIndex(customerName);
    advance([&](Challenge& challenge) {
        if (const auto* use = std::get_if<goal::UseTopping>(&challenge.goal)) {
            // An order adds at most one here, even if it holds the ingredient twice.
            return contains(ingredients, use->topping) && challenge.addToTally();
        }
        if (const auto* mark = std::get_if<goal::Score>(&challenge.goal)) {
            // A mark without a customer accepts orders from everyone.
            if (mark->customer && mark->customer != customerName) return false;
            return testedValue(mark->scoreType, scores, points) >= mark->score && challenge.addToTally();
        }
        const auto* group = std::get_if<goal::ServeCustomers>(&challenge.goal);
        return group && recountServed(challenge, *group, customer);
    });
}

bool ChallengeManager::recountServed(Challenge& challenge, const goal::ServeCustomers& group, int customer) const {
    const std::vector<int> members = membersOf(group, *gameObj.customerData);
    // An order from outside the group cannot change its count, so the recount is skipped.
    if (customer == CustomerData::notFound || !contains(members, customer)) return false;

    const auto wasServed = [this](int member) { return gameObj.userData->getCustomerTotalOrders(member) > 0; };
    // Counts members with at least one order, not orders: serving the same customer five times
    // still makes 1. The present order counts only if UserData has already entered it.
    return challenge.setTally(static_cast<int>(std::ranges::count_if(members, wasServed)));
}

void ChallengeManager::recordUpgrade(std::string_view tag) {
    count<goal::Upgrades>(
        [tag](const goal::Upgrades& goal) { return goal.upgrades.empty() || contains(goal.upgrades, tag); });
}

int ChallengeManager::getNumberOfBadges() const {
    return static_cast<int>(badges.size());
}

std::string ChallengeManager::getChallengeTitle(int badge) const {
    return at(badge).title;
}

std::string ChallengeManager::getChallengeDescription(int badge) const {
    return at(badge).description;
}

std::int64_t ChallengeManager::getChallengeRewardAmount(int badge) const {
    return at(badge).rewardMoney;
}

std::string ChallengeManager::getBadgeTallyString(int badge) const {
    const Challenge& challenge = at(badge);
    // Progress of 3 out of 10 reads "(3/10)"; once the target is reached the text is empty.
    if (!challenge.showTally || challenge.tally >= challenge.targetAmount) return "";
    return "(" + std::to_string(challenge.tally) + "/" + std::to_string(challenge.targetAmount) + ")";
}

bool ChallengeManager::shouldLockBadge(int badge) const {
    const auto* use = std::get_if<goal::UseTopping>(&at(badge).goal);
    return use && !gameObj.userData->hasTopping(use->topping);
}

std::vector<int> ChallengeManager::getMedalProgressArray() const {
    // A tally is known by its position alone, so changing the order of the badge list would hand
    // saved progress to other badges.
    std::vector<int> tallies(badges.size());
    std::ranges::transform(badges, tallies.begin(), &Challenge::tally);
    return tallies;
}

void ChallengeManager::populateMedalProgress(const std::vector<int>& tallies) {
    // The lists may differ in length: surplus tallies are ignored, and badges beyond the end of a
    // short list keep what they have. Nothing is earned here, even if a tally meets its target.
    for (std::size_t i = 0; i < std::min(tallies.size(), badges.size()); ++i) badges[i].tally = tallies[i];
}

void ChallengeManager::resetAllTallies() {
    for (Challenge& challenge : badges) challenge.tally = 0;
}

const Challenge& ChallengeManager::at(int badge) const {
    // Static, so that the reference returned for a number out of range stays valid. Callers then
    // read the defaults of an empty challenge.
    static const Challenge blank{};
    return badge >= 0 && badge < getNumberOfBadges() ? badges[badge] : blank;
}

}  // namespace game
