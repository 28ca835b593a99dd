#pragma once

#include "engine/display/Bitmap.h"
#include "engine/display/Clip.h"

namespace game {

class GameModule;

/// The jar on the counter, which fills with the day's tips: coins drop into it, it hops, and the amount bursts out.
class TipJar {
public:
    /// The jar and the coins go into `holder`.
    TipJar(GameModule& gameObj, engine::Container& holder, engine::Clip& starburst);

    /// Shows the jar with today's tips so far, at rest.
    void reset();

    /// Lines up the coins of a tip above the screen.
    void prepare(std::int64_t tip, int coinCount);
    void dropCoins();

    /// Shows the jar with today's tips again, now with a hop and the starburst.
    void showTotal();
    void hideTotal() { starburst.gotoAndStop(1); }

    void step();
    void removeCoins();

    /// The frame of the jar's sheet for that many cents: 0 only when it is empty.
    [[nodiscard]] static int fillFrame(std::int64_t tips);

private:
    void adjustJarCoins();
    void stepCoins();
    void stepBounce();

    GameModule& gameObj;
    engine::Container& holder;
    engine::Clip& starburst;
    engine::BitmapPtr jar;
    double coinStartX;
    std::vector<engine::BitmapPtr> coins;
    bool isDroppingCoins = false;
    std::optional<int> jarBounceTimer;
};

}  // namespace game
