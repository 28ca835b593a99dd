#pragma once

#include "engine/display/Clip.h"
#include "game/models/CachedBitmapSheet.h"
#include "game/models/Cup.h"

namespace game {

class GameModule;

/// One of the four blenders: the cup on it, the beater that works in the cup, and the meter that shows the blend.
class Blender {
public:
    Blender(GameModule& gameObj, engine::Container& stationClip, int index);

    /// Blends and steps its cup; every frame, whether the station is shown or not.
    void update(int rate);

    /// Moves and turns the beater; only while the station is shown.
    void animateBeater();

    void putCup(CupPtr newCup);
    void removeCup() { held.reset(); }

    /// A dragged cup hovers over it, or does so no longer.
    void rollover() { beaterState = Beater::rollover; }
    void rollout();

    void turnOn();
    void turnOff();

    /// None while it is empty. A dragged cup keeps its blender until it is dropped.
    [[nodiscard]] Cup* cup() const { return held.get(); }
    [[nodiscard]] bool isBlending() const { return held && held->isReallyBlending(); }

    /// Its cup's, from 0 to 1; 0 without a cup.
    [[nodiscard]] double progress() const { return held ? held->contents().getPercentBlended() : 0; }

private:
    enum class Beater { none, rollover, blending, grab };

    [[nodiscard]] int quarterFrame() const;
    void updateMeter();

    GameModule& gameObj;
    engine::Point place;
    CupPtr held;

    /// Stands in for the back of a blending cup, so that the beater is seen inside it.
    engine::BitmapPtr cupBack;

    SheetPtr beaterSheet;
    engine::BitmapPtr beater;
    Beater beaterState = Beater::none;
    int beaterFrame;

    SheetPtr meterSheet;
    engine::BitmapPtr meter;
    int meterFrame = 0;
};

}  // namespace game
