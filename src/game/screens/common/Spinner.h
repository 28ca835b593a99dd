#pragma once

#include "engine/display/DisplayObject.h"

namespace game {

/// A section's sign that its pictures are still on their way: it turns a little each frame while it shows.
inline void turnSpinner(engine::DisplayObject& spinner) {
    constexpr double turn = -10;  ///< degrees a frame
    if (spinner.visible) spinner.rotation += turn;
}

}  // namespace game
