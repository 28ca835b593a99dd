#pragma once

#include <optional>
#include <span>

#include "game/data/CustomerOrder.h"
#include "game/models/pour/ToppingLayer.h"

namespace game {

class ToppingData;

/// How a sundae is judged against its order. Every score is from 0 to 100; times are in frames.
namespace Grading {

/// What was poured at the build station.
struct Filling {
    std::string size;
    double fillShare = 1;  ///< of the ice cream that the size should hold
    std::string mixable;
    double mixableMeter = 0.5;  ///< where the pour meter stood, from 0 to 1
    std::string syrup;
    double syrupMeter = 0.5;
};

struct Waits {
    int beforeOrder = 0;
    int afterOrder = 0;
};

/// `bonusSeconds` of patience lengthen both allowances.
[[nodiscard]] int gradeWaiting(const CustomerOrder& order, Waits waits, int bonusSeconds);
[[nodiscard]] int gradeBuilding(const CustomerOrder& order, const Filling& filling);
[[nodiscard]] int gradeMixing(const CustomerOrder& order, double timeBlended);
[[nodiscard]] int gradeTopping(const CustomerOrder& order, std::span<const ToppingLayer> layers,
                               std::span<const PlacedTopping> placed, const ToppingData& toppingData);

/// Only the place from left to right counts, not the row. No score when none was ordered and none placed.
[[nodiscard]] std::optional<int> gradePlaceables(std::span<const PlaceableRow> rows,
                                                 std::span<const PlacedTopping> placed);

}  // namespace Grading
}  // namespace game
