#pragma once

namespace game {

/// Counts the calls toward the next ad of those that show only every so often. Videos and interstitials share one.
class AdCounter {
public:
    /// Gives the new count.
    unsigned countCall() { return ++interAd_show_count; }

    /// Whether an ad is due, in which case the count starts again. Calls of another frequency may have carried the
    /// count past this one, which must not lock its ads out for good. At a frequency of 0 none is ever due.
    [[nodiscard]] bool takeTurn(unsigned frequency) {
        if (frequency == 0 || interAd_show_count < frequency) return false;

        interAd_show_count = 0;
        return true;
    }

private:
    unsigned interAd_show_count = 0;
};

}  // namespace game
