#pragma once

#include <functional>

#include "engine/graphics/Geometry.h"

namespace engine {

class DisplayObject;

/// The mouse, or one finger from its press to its release.
using PointerId = int;
constexpr PointerId mousePointer = 0;

/// A press or a release. It goes to the object under the pointer and bubbles up to the stage.
struct PointerEvent {
    PointerId pointer = mousePointer;
    bool isPrimary = true;            ///< the mouse, or the first finger down
    Point position;                   ///< on the stage, in pixels
    DisplayObject* target = nullptr;  ///< where it landed; the stage when nothing took it
    Point local;                      ///< in the target's coordinates
};

using PointerListener = std::function<void(const PointerEvent&)>;

}  // namespace engine
