#pragma once

#include "engine/graphics/DrawList.h"

namespace engine {

/// Runs a draw list over what `target` already shows, without a GPU.
void paintWithCairo(const DrawList& list, Pixels& target);

/// Runs a draw list on a new, opaque picture.
[[nodiscard]] Pixels paintWithCairo(const DrawList& list, int width, int height, Color background);

}  // namespace engine
