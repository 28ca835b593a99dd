#pragma once

#include "engine/graphics/Marks.h"

namespace engine {

/// Runs a draw list over what `target` already shows, without a GPU.
void paintWithCairo(const DrawList& list, Pixels& target);

/// Runs a draw list on a new, opaque picture.
[[nodiscard]] Pixels paintWithCairo(const DrawList& list, int width, int height, Color background);

/// Paints some areas of an opaque picture afresh, each of the list's marks only where no solid one hides it. Leaving
/// the rest alone is what lets a processor do a GPU's work. Large repaints are shared among a few threads.
void repaintWithCairo(const DrawList& list, const std::vector<Mark>& marks, const std::vector<Rect>& areas,
                      Color background, Pixels& target);

}  // namespace engine
