#pragma once

#include "engine/library/Library.h"

namespace game::ClipUtility {

/// A new library clip with presses on itself and on its children switched on or off.
[[nodiscard]] inline engine::ClipPtr makeClip(engine::Library& library, std::string_view name, bool takesPresses = true,
                                              bool childrenTakePresses = true) {
    engine::ClipPtr clip = library.makeClip(name);
    clip->takesPresses = takesPresses;
    clip->childrenTakePresses = childrenTakePresses;
    return clip;
}

}  // namespace game::ClipUtility
