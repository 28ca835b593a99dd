#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// What differs between the three cups. Heights are in units above the cup's bottom.
struct CupMeasures {
    static constexpr double MOUTH_WIDTH = 90;  ///< the same for every cup

    double targetFillAmount = 0;  ///< the ideal height of the ice cream
    double maxMixRiseAmount = 0;  ///< blending lifts it no higher
    double cupHeight = 0;         ///< the rim
    double mixableLayer = 0;      ///< how thick a perfect pour of mix-in lies

    /// All 0 for an id that is no size.
    [[nodiscard]] static CupMeasures of(std::string_view size);
};

/// All that the build and mix stations leave in a cup, as plain values. A pour's `fraction` is where the meter stood,
/// from 0 to 1; 0.5 is perfect.
struct CupContents {
    static constexpr int TOTAL_TIME_BLENDING = 3600;  ///< frames
    static constexpr int TIME_DIVISIONS = 4;          ///< chunky, regular and smooth are the first three quarters
    static constexpr double RISE_FOR_MIXING = 25;
    static constexpr double OFFSET_FILL_RANGE = 20;

    explicit CupContents(std::string_view size) : size(size), measures(CupMeasures::of(size)) {}

    std::string size;
    CupMeasures measures;
    double iceCreamAmount = 0;
    std::string mixable;  ///< "" until one is chosen
    std::string syrup;
    std::optional<double> mixableFillPercent;  ///< the fraction; none until it is poured
    std::optional<double> syrupFillPercent;
    int totalTimeBlended = 0;  ///< frames; it counts on beyond a full blend
    double currentRiseAmount = 0;

    /// How high a pour at `fraction` fills this cup.
    [[nodiscard]] double iceCreamHeightFor(double fraction) const;
    [[nodiscard]] double mixableLayerFor(double fraction) const;

    /// One frame on a blender, which counts for `time` frames.
    void blend(int time);

    /// From 0 to 1.
    [[nodiscard]] double getPercentBlended() const;

    /// The height of the ice cream as blending has raised it.
    [[nodiscard]] double surface() const { return iceCreamAmount + currentRiseAmount; }
};

}  // namespace game
