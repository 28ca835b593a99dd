#pragma once

#include <array>

#include "engine/display/Bitmap.h"
#include "engine/display/Container.h"
#include "game/models/CachedBitmapSheet.h"

namespace game {

class GameModule;

/// A customer's five stars, in the metal that goes with their seal. A star can pop in, and all can crumble away.
class StarRow {
public:
    static constexpr int maxStars = 5;

    /// Adds the stars to `parent`, hidden, the first with its top-left corner at `origin`.
    StarRow(GameModule& gameObj, engine::Container& parent, engine::Point origin);

    /// Shows the first `count` stars, and ends any animation.
    void show(int count, int seal);

    /// These start an animation, which `step` plays. Stars count from 1.
    void reveal(int star);
    void loseAll();
    void step();

private:
    enum class Animation { none, revealing, losing };

    void stepReveal();
    void stepLoss();

    SheetPtr sheet;
    std::array<engine::BitmapPtr, maxStars> stars;
    int metal = 0;
    Animation animation = Animation::none;
    std::size_t timer = 0;
    std::size_t revealedStar = 0;
};

}  // namespace game
