#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/data/Awards.h"

namespace game {

/// The kinds of badge: what each counts toward its target.
namespace goal {

/// The target is a rank; nothing is counted.
struct Rank {};

/// Seals of one level.
struct Seals {
    int sealType = Seal::bronze;
};

/// Meter bonuses.
struct Meter {
    std::optional<Machine> machine{};  ///< Any, when none is named.
    MeterGrade leastGrade = MeterGrade::good;
};

enum class ScoreType { waiting, building, mixing, topping, overall, points };

/// Orders that reach a score.
struct Score {
    ScoreType scoreType = ScoreType::overall;
    int score = 0;
    std::optional<std::string> customer{};  ///< Anyone, when none is named.
};

struct Ribbon {};

/// Days that reach a service quality.
struct ServiceQuality {
    int percentQuality = 0;
};

struct PayDay {};

/// How many of some customers have been served.
struct ServeCustomers {
    std::vector<std::string> customers{};  ///< The whole roster, when none is named.
};

/// How many of some ingredients are unlocked.
struct UnlockToppings {
    std::vector<std::string> toppings;
};

/// Sundaes served with an ingredient.
struct UseTopping {
    std::string topping;
};

/// Purchases in the shop.
struct Upgrades {
    std::vector<std::string> upgrades{};  ///< Any, when no tag is named.
};

}  // namespace goal

/// One badge, and how far the player has come toward it.
struct Challenge {
    using Goal =
        std::variant<goal::Rank, goal::Seals, goal::Meter, goal::Score, goal::Ribbon, goal::ServiceQuality,
                     goal::PayDay, goal::ServeCustomers, goal::UnlockToppings, goal::UseTopping, goal::Upgrades>;

    std::string title;
    std::string description;
    int targetAmount = 0;
    std::int64_t rewardMoney = 0;  ///< In cents.
    Goal goal;
    bool showTally = true;
    int tally = 0;  ///< Goes on counting after the badge is earned.

    // Both tell whether the tally has reached the target.
    bool addToTally() { return setTally(tally + 1); }
    bool setTally(int count) {
        tally = count;
        return tally >= targetAmount;
    }
};

}  // namespace game
