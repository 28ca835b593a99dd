#pragma once

#include <optional>
#include <vector>

namespace game {

class GameModule;

/// Who comes to the shop on one day, by roster index.
struct Lineup {
    /// The tutorial's two on the first day. After that: the newest customer, one who orders the topping to feature,
    /// some at random, and the day's closer; nobody twice.
    [[nodiscard]] static Lineup forToday(GameModule& gameObj);

    std::vector<int> customers;      ///< in the order of arrival
    std::optional<int> newCustomer;  ///< the one who has never come before, if there is one
};

}  // namespace game
