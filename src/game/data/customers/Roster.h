#pragma once

#include <string>
#include <vector>

#include "game/data/CustomerOrder.h"

namespace game {

/// One character of the cast.
struct CustomerDataFile {
    std::string customerName = "Placeholder";      ///< Also the key by which unlocks and badges name the customer.
    std::string customerClipName = "Placeholder";  ///< The name without blanks, as it stands in the names of the art.
    bool isCloser = false;
    CustomerOrder customerOrder{};  ///< The favourite, which the customer orders once all of it is unlocked.
};

/// The cast by roster index, from 1; entry 0 is a placeholder. Saves rely on the order.
[[nodiscard]] std::vector<CustomerDataFile> makeRoster();

}  // namespace game
