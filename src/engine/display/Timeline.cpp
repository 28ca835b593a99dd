/*
 * Works out animated values for any frame from the keyframes alone, keeping nothing between calls,
 * so frames may be asked for in any order. valueAt finds the keyframes on both sides of a frame
 * and blends them by the earlier one's ease.
 */
#include "engine/display/Timeline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Runs backwards before it goes forward: at 0.5 it gives about -0.088.
double inBack(double time) {
    constexpr double overshoot = 1.70158;
    return time * time * ((overshoot + 1) * time - overshoot);
}

double outBounce(double time) {
    // Four parabolas, each a quarter as high as the one before.
    constexpr struct {
        double end, top, rest;
    } hops[] = {{1, 0, 0}, {2, 1.5, 0.75}, {2.5, 2.25, 0.9375}, {2.75, 2.625, 0.984375}};
    // Time 0.5 becomes 1.375, which falls in the second hop: (1.375 - 1.5)² + 0.75 is about 0.766.
    const double at = time * 2.75;
    for (const auto& hop : hops)
        if (at < hop.end) return (at - hop.top) * (at - hop.top) + hop.rest;
    return 1;
}

double outElastic(double time) {
    constexpr double period = 0.3;
    return 1 - std::exp2(-10 * time) * std::cos(time * 2 * std::numbers::pi / period);
}

}  // namespace

double eased(Ease ease, double time) {
    switch (ease) {
        case Ease::linear: return time;
        case Ease::hold: return 0;
        case Ease::in: return time * time;
        case Ease::out: return time * (2 - time);
        case Ease::inOut: return (1 - std::cos(time * std::numbers::pi)) / 2;
        case Ease::inBack: return inBack(time);
        case Ease::outBack: return 1 - inBack(1 - time);
        case Ease::outBounce: return outBounce(time);
        case Ease::outElastic: return outElastic(time);
    }
    return time;
}

double Track::valueAt(int frame) const {
    const auto next =
        std::find_if(keys.begin(), keys.end(), [frame](const Keyframe& key) { return key.frame > frame; });
    // Frames before the first keyframe take its value. This reads a keyframe, so there must be at
    // least one.
    if (next == keys.begin()) return next->value;

    const Keyframe& from = *(next - 1);
    if (next == keys.end() || frame == from.frame) return from.value;
    // The next keyframe lies after `frame` and this one does not, so the divisor is at least 1.
    // Linear keys of 0 at frame 1 and 100 at frame 11 give 50 at frame 6.
    const double time = 1.0 * (frame - from.frame) / (next->frame - from.frame);
    return from.value + (next->value - from.value) * eased(from.ease, time);
}

bool Role::existsOn(int frame) const {
    return spans.empty() || std::any_of(spans.begin(), spans.end(),
                                        [frame](Span span) { return frame >= span.first && frame <= span.last; });
}

}  // namespace engine
