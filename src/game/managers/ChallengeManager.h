#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Awards.h"
#include "game/data/Challenge.h"

namespace game {

class BadgeBanner;
class GameModule;

/// Keeps the badges' tallies. The game reports what happens; a badge that reaches its target is earned once, pays its
/// reward at once and is announced by a banner. A `badge` is a badge index, from 0.
class ChallengeManager {
public:
    explicit ChallengeManager(GameModule& gameObj);
    ~ChallengeManager();

    // What happens in the game
    void recordRank(int rank);
    void recordCustomerSeal(int level);
    void recordRibbon();
    void recordUnlockTopping();
    void recordMeterAward(Machine machine, MeterGrade grade);
    void recordPayDay();
    void recordServiceQuality(int quality);
    /// The customer's visit must have been recorded first.
    void recordServeOrder(std::string_view customerName, const PartScores& scores, std::int64_t points,
                          const std::vector<std::string>& ingredients);
    void recordUpgrade(std::string_view tag);

    // The badge list. An index outside it answers with "", 0 or false.
    [[nodiscard]] int getNumberOfBadges() const;
    [[nodiscard]] std::string getChallengeTitle(int badge) const;
    [[nodiscard]] std::string getChallengeDescription(int badge) const;
    [[nodiscard]] std::int64_t getChallengeRewardAmount(int badge) const;
    /// "(12/30)" while the badge is under way; "" once it is reached, or when it shows no tally.
    [[nodiscard]] std::string getBadgeTallyString(int badge) const;
    /// Whether the badge would give away an ingredient that is still locked.
    [[nodiscard]] bool shouldLockBadge(int badge) const;

    // The tallies as a save holds them. Restoring them earns nothing.
    [[nodiscard]] std::vector<int> getMedalProgressArray() const;
    void populateMedalProgress(const std::vector<int>& tallies);
    void resetAllTallies();

private:
    /// Shows each badge to `step`, in index order, and earns those for which it answers true.
    template <typename Step>
    void advance(Step step);
    /// Adds one to every badge of a kind whose goal `matches`.
    template <typename Goal, typename Matches>
    void count(Matches matches);

    void earn(int badge);
    [[nodiscard]] bool recountServed(Challenge& challenge, const goal::ServeCustomers& group, int customer) const;
    [[nodiscard]] const Challenge& at(int badge) const;

    GameModule& gameObj;
    std::vector<Challenge> badges;
    std::unique_ptr<BadgeBanner> banner;
};

}  // namespace game
