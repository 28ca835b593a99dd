#pragma once

#include "engine/graphics/DrawList.h"

namespace engine {

/// Runs a draw list over what `target` already shows, without a GPU.
void paintWithCairo(const DrawList& list, Pixels& target);

}  // namespace engine
