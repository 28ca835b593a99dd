/*
 * Turns meter readings into heights for a cup size, and keeps count of how long the contents were
 * blended and how far that raised them.
 */
#include "game/models/CupContents.h"

#include <algorithm>

namespace game {
namespace {

constexpr double mixableLayerOffRange = 12;
constexpr double risePerFrame = 0.5;

/// `ideal` at the middle of the meter, and half of `range` less or more at its ends.
double spread(double ideal, double range, double fraction) {
    // For a small cup's ice cream, ideal 40 and range 20, the fractions 0, 0.5 and 1 give 30, 40
    // and 50.
    return ideal - range / 2 + range * fraction;
}

}  // namespace

CupMeasures CupMeasures::of(std::string_view size) {
    if (size == "small") return {.targetFillAmount = 40, .maxMixRiseAmount = 60, .cupHeight = 75, .mixableLayer = 12};
    if (size == "medium") return {.targetFillAmount = 65, .maxMixRiseAmount = 90, .cupHeight = 105, .mixableLayer = 24};
    if (size == "large")
        return {.targetFillAmount = 100, .maxMixRiseAmount = 125, .cupHeight = 140, .mixableLayer = 36};
    return {};
}

double CupContents::iceCreamHeightFor(double fraction) const {
    return spread(measures.targetFillAmount, OFFSET_FILL_RANGE, fraction);
}

double CupContents::mixableLayerFor(double fraction) const {
    return spread(measures.mixableLayer, mixableLayerOffRange, fraction);
}

void CupContents::blend(int time) {
    // A higher `time` hastens the blend but not the rise, which is 0.5 a call. A small cup filled
    // to 50 may rise by 60 - 50 = 10, reached after 20 calls.
    totalTimeBlended += time;
    currentRiseAmount =
        std::min({currentRiseAmount + risePerFrame, RISE_FOR_MIXING, measures.maxMixRiseAmount - iceCreamAmount});
}

double CupContents::getPercentBlended() const {
    // Without the cast, integer division would give 0 until the blend is full.
    return std::min(1.0, static_cast<double>(totalTimeBlended) / CupContents::TOTAL_TIME_BLENDING);
}

}  // namespace game
