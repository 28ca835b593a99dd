#pragma once

#include "game/core/GameModule.h"

/// Where a control, whose origin is at its left, stands when it keeps to a side of whatever the screen shows.
namespace game::ScreenEdge {

inline constexpr double margin = 10;

[[nodiscard]] inline double left(const GameModule& gameObj) {
    return gameObj.OFFSCREEN_LEFT + margin;
}

[[nodiscard]] inline double right(const GameModule& gameObj, const engine::DisplayObject& control) {
    return gameObj.OFFSCREEN_RIGHT - control.width() - margin;
}

}  // namespace game::ScreenEdge
