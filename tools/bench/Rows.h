#pragma once

#include "bench/WindowedGame.h"

namespace bench {

/// A window, and whether it must draw with OpenGL even where that has no GPU behind it.
struct Display {
    int width = 0;
    int height = 0;
    bool insistsOnOpenGl = false;

    [[nodiscard]] std::string name() const {
        return std::to_string(width) + "x" + std::to_string(height) + (insistsOnOpenGl ? ", OpenGL" : "");
    }

    /// Also tells SDL of the renderer, for the window that is opened next.
    [[nodiscard]] platform::WindowOptions choose() const {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, insistsOnOpenGl ? "opengl" : nullptr);
        return {.title = "Vellora bench", .width = width, .height = height};
    }
};

inline constexpr Display desktop{1280, 720};
inline constexpr Display phone{2340, 1080};
inline constexpr Display desktopOnOpenGl{1280, 720, true};
inline constexpr Display phoneOnOpenGl{2340, 1080, true};

void addLoadingRows();
void addFrameRows();
void addStillRows();
void addMemoryRows();

}  // namespace bench
