#pragma once

#include "engine/display/Bitmap.h"
#include "engine/display/Container.h"

namespace game {

class GameModule;

/// The view across the counter that both close-ups share. Its light follows the day from morning to dusk.
class CounterBackdrop {
public:
    /// Goes behind everything in `parent`.
    CounterBackdrop(const GameModule& gameObj, engine::Container& parent);

    void showTimeOfDay();

private:
    const GameModule& gameObj;
    engine::BitmapPtr bitmap;
};

}  // namespace game
