#include "game/screens/giveorder/Grading.h"

#include <algorithm>

#include "engine/Math.h"
#include "game/api/utils/ListUtility.h"
#include "game/data/FoodData.h"
#include "game/data/ToppingData.h"
#include "game/models/CupContents.h"

namespace game::Grading {
namespace {

using engine::roundToInt;
using Ids = std::vector<std::string>;

// Shares of a point are counted in whole numbers: added up as doubles, they would now and then round a point away.
constexpr int framesPerSecond = 30;
constexpr int idealWaitBeforeOrder = 750;
constexpr int idealWaitAfterOrder = 2850;  ///< for all but the blending itself
constexpr int lateFramesPerPoint = 100;

// In tenths of a point.
constexpr int wrongSizeCost = 340;
constexpr int wrongIngredientCost = 330;
constexpr int costPerMeterPercent = 3;

constexpr int freeMeterError = 7;  ///< percent

constexpr int blendDivision = CupContents::TOTAL_TIME_BLENDING / CupContents::TIME_DIVISIONS;
constexpr int freeBlendError = 150;

constexpr int freeShareError = 15;  ///< percent of a layer

/// Where a placeable belongs, and how far off it may be for nothing.
struct Slot {
    double x;
    double freeDistance;
};
constexpr std::array<Slot, 3> slots{{{-CupMeasures::MOUTH_WIDTH / 4, 10}, {0, 4}, {CupMeasures::MOUTH_WIDTH / 4, 10}}};
constexpr std::size_t leftSlot = 0;
constexpr std::size_t centreSlot = 1;
constexpr std::size_t rightSlot = 2;

/// How far `value` is from `ideal`, beyond what is forgiven.
double excess(double value, double ideal, double forgiven) {
    return std::max(0.0, std::abs(value - ideal) - forgiven);
}

int idealBlendTime(const CustomerOrder& order) {
    if (order.blend == FoodData::MIX_CHUNKY) return blendDivision;
    return (order.blend == FoodData::MIX_REGULAR ? 2 : 3) * blendDivision;
}

int meterCost(double share, int idealPercent) {
    return costPerMeterPercent * std::max(0, std::abs(roundToInt(share * 100) - idealPercent) - freeMeterError);
}

/// For toppings that are missing or were not asked for.
int choiceCost(const Ids& ordered, const Ids& poured) {
    Ids wanted = ordered;
    for (const std::string& id : poured)
        if (const auto match = std::ranges::find(wanted, id); match != wanted.end()) wanted.erase(match);

    const std::size_t count = std::max(ordered.size(), poured.size());
    const std::size_t right = ordered.size() - wanted.size();
    return static_cast<int>((count - right) * 100 / count);
}

/// A layer out of its place still earns half for each neighbour that is the right one.
int placeInStack(const Ids& ordered, const Ids& poured, std::size_t i) {
    if (i < ordered.size() && ordered[i] == poured[i]) return 100;

    const auto wanted = std::ranges::find(ordered, poured[i]);
    if (wanted == ordered.end()) return 0;

    const bool liesRight = i == 0 || (wanted != ordered.begin() && wanted[-1] == poured[i - 1]);
    const bool isCoveredRight = i + 1 == poured.size() || (wanted + 1 != ordered.end() && wanted[1] == poured[i + 1]);
    return (liesRight ? 50 : 0) + (isCoveredRight ? 50 : 0);
}

int stackingCost(const Ids& ordered, const Ids& poured) {
    double sum = 0;
    for (std::size_t i = 0; i < poured.size(); ++i) sum += placeInStack(ordered, poured, i);
    return (100 - roundToInt(sum / static_cast<double>(std::max(ordered.size(), poured.size())))) / 2;
}

/// Half of it for the four quarters, half for left against right.
double spreadOf(const ToppingLayer& layer) {
    const auto share = [&](int pieces) { return layer.tally() == 0 ? 0 : roundToInt(100.0 * pieces / layer.tally()); };

    double distribution = 100;
    for (const int pieces : layer.quarters) distribution -= excess(share(pieces), 25, freeShareError);
    const double balance = 100 - excess(share(layer.quarters[0] + layer.quarters[1]), 50, freeShareError);
    return std::max(0.0, (balance + distribution) / 2);
}

/// How well the layers that were asked for were poured.
struct Pouring {
    int amount = 0;
    int spread = 0;
    int spilled = 0;
};

Pouring judgePouring(const Ids& ordered, std::span<const ToppingLayer> layers, const ToppingData& toppingData) {
    double amounts = 0;
    double spreads = 0;
    int spilled = 0;
    int counted = 0;
    for (const ToppingLayer& layer : layers) {
        if (!ListUtility::contains(ordered, layer.type)) continue;

        amounts += std::max(0, 100 - std::abs(toppingData.getToppingItemData(layer.type)->capacity - layer.tally()));
        spreads += spreadOf(layer);
        spilled += layer.spilled();
        ++counted;
    }
    if (counted == 0) return {};
    return {roundToInt(amounts / counted), roundToInt(spreads / counted), spilled};
}

double distanceTo(std::size_t slot, double x) {
    return std::abs(slots.at(slot).x - x);
}

std::size_t nearestSlot(double x) {
    constexpr std::array inOrderOfTies{leftSlot, rightSlot, centreSlot};
    return std::ranges::min(inOrderOfTies, {}, [x](auto slot) { return distanceTo(slot, x); });
}

/// The lower, the better a topping at `x` suits the slot: the leftmost, the most central, the rightmost.
int rankFor(std::size_t slot, double x) {
    const int place = roundToInt(x);
    if (slot == centreSlot) return std::abs(place);
    return slot == leftSlot ? place : -place;
}

/// Takes the topping that best fills a slot out of `unassigned`, and gives what it earns there.
double fillSlot(std::size_t slot, const std::string& type, std::vector<PlacedTopping>& unassigned) {
    const auto pick = std::ranges::min_element(unassigned, {}, [&](const PlacedTopping& topping) {
        return std::pair{topping.type != type, rankFor(slot, topping.x)};
    });
    if (pick == unassigned.end() || pick->type != type) return 0;

    // It is left for a slot that is still to come and that it was plainly meant for.
    const double x = pick->x;
    const std::size_t nearest = nearestSlot(x);
    if (nearest > slot && distanceTo(nearest, x) < distanceTo(slot, x)) return 0;

    unassigned.erase(pick);
    return 100 - excess(x, slots.at(slot).x, slots.at(slot).freeDistance);
}

}  // namespace

int gradeWaiting(const CustomerOrder& order, Waits waits, int bonusSeconds) {
    const int bonus = bonusSeconds * framesPerSecond;
    const int lateFrames = std::max(0, waits.beforeOrder - idealWaitBeforeOrder - bonus) +
                           std::max(0, waits.afterOrder - idealBlendTime(order) - idealWaitAfterOrder - bonus);
    return std::max(0, 100 - engine::ceilToInt(1.0 * lateFrames / lateFramesPerPoint));
}

int gradeBuilding(const CustomerOrder& order, const Filling& filling) {
    const int tenths = (filling.size == order.size ? meterCost(filling.fillShare, 100) : wrongSizeCost) +
                       (filling.mixable == order.mixable ? meterCost(filling.mixableMeter, 50) : wrongIngredientCost) +
                       (filling.syrup == order.syrup ? meterCost(filling.syrupMeter, 50) : wrongIngredientCost);
    return std::max(0, roundToInt(100 - tenths / 10.0));
}

int gradeMixing(const CustomerOrder& order, double timeBlended) {
    const double off = std::min<double>(std::abs(idealBlendTime(order) - timeBlended), blendDivision);
    return roundToInt(100 - excess(off, 0, freeBlendError) / blendDivision * 100);
}

int gradeTopping(const CustomerOrder& order, std::span<const ToppingLayer> layers,
                 std::span<const PlacedTopping> placed, const ToppingData& toppingData) {
    Ids poured;
    std::ranges::transform(layers, std::back_inserter(poured), &ToppingLayer::type);
    const Pouring pouring = judgePouring(order.toppings, layers, toppingData);
    const int costs = choiceCost(order.toppings, poured) + stackingCost(order.toppings, poured) +
                      (100 - pouring.amount) + (100 - pouring.spread) + pouring.spilled;

    int score = std::max(0, 100 - costs);
    if (const auto placeables = gradePlaceables(order.placeables, placed))
        score = roundToInt((std::max(0, *placeables) + score) / 2.0);

    // Rounding must not let a spill pass as perfect.
    return pouring.spilled > 0 ? std::min(score, 99) : score;
}

std::optional<int> gradePlaceables(std::span<const PlaceableRow> rows, std::span<const PlacedTopping> placed) {
    std::vector unassigned(placed.begin(), placed.end());
    std::size_t filledSlots = 0;
    double sum = 0;
    for (const PlaceableRow& row : rows) {
        for (std::size_t slot = 0; slot < row.size(); ++slot) {
            if (row[slot].empty()) continue;

            ++filledSlots;
            sum += fillSlot(slot, row[slot], unassigned);
        }
    }

    const std::size_t count = std::max(filledSlots, placed.size());
    if (count == 0) return std::nullopt;
    return roundToInt(sum / static_cast<double>(count));
}

}  // namespace game::Grading
