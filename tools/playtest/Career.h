#pragma once

#include <cstdint>
#include <vector>

#include "game/data/CustomerOrder.h"
#include "game/screens/giveorder/Verdict.h"
#include "playtest/Pilot.h"

namespace playtest {

struct ServedOrder {
    int customer = 0;  ///< the roster index
    game::OrderArray order;
    game::Verdict verdict;
};

struct DayReport {
    int day = 0;
    std::vector<ServedOrder> orders;
    int quality = 0;
    int rank = 0;    ///< once the day is booked
    int frames = 0;  ///< from opening to closing time
};

/// Has a `Player` play on to the next recap, and tells how the day went.
DayReport playDay(Pilot& pilot);

/// A line of JSON for each order, and one for the day.
[[nodiscard]] std::string asJsonLines(const DayReport& report);

}  // namespace playtest
