#pragma once

#include <string>
#include <vector>

namespace game {

/// An ingredient or a customer, and the rank that brings it.
struct UnlockData {
    enum class Type {
        topping,
        customer,
        filler,  ///< A customer who arrives on some day that brings nothing else, from that rank on.
    };

    int rank = 0;  ///< 0 is from the start.
    Type type = Type::topping;
    std::string tag;          ///< An ingredient's id, or a customer's name in the roster.
    std::string title = tag;  ///< What the player sees.
};

/// Every ingredient but the blends, by topping index; then every customer, by roster index.
[[nodiscard]] std::vector<UnlockData> makeUnlockTable();

}  // namespace game
