#pragma once

#include <algorithm>

namespace game::ListUtility {

/// Where the value first stands in the list, from 0; -1 when it does not.
[[nodiscard]] int positionOf(const auto& list, const auto& value) {
    const auto found = std::ranges::find(list, value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

[[nodiscard]] bool contains(const auto& list, const auto& value) {
    return positionOf(list, value) >= 0;
}

}  // namespace game::ListUtility
