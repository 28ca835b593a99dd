#pragma once

#include <optional>

#include "engine/graphics/Geometry.h"

/// Where things stand at the mix station, and which area a dropped cup is in. A cup's place is its bottom centre.
namespace game::MixLayout {

inline constexpr int numBlenders = 4;
inline constexpr double blenderStartX = 114;
inline constexpr double blenderSpacing = 79;
inline constexpr double blenderY = 214;
inline constexpr double blenderBoundsY = 248;
inline constexpr double timerBlenderStartX = 75;  ///< the left edge of the alarm on the first blender

inline constexpr engine::Point cupWaitTarget{33, 290};
inline constexpr engine::Point cupDoneTarget{317, 290};
inline constexpr engine::Point cupTrashTarget{155, 450};
inline constexpr double cupTrashBoundsY = 290;

[[nodiscard]] constexpr engine::Point blenderPlace(int blender) {
    return {blenderStartX + blenderSpacing * blender, blenderY};
}

[[nodiscard]] std::optional<int> blenderAt(engine::Point cup);
[[nodiscard]] bool isInDoneArea(engine::Point cup);
[[nodiscard]] bool isInTrash(engine::Point cup);

}  // namespace game::MixLayout
