/*
 * Gives SDL's objects C++ ownership and converts the engine's rectangles to SDL's whole pixels.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "engine/Math.h"
#include "engine/graphics/Geometry.h"

namespace platform {

// The pointer's type picks the function that frees it, so one deleter serves all of these. Another
// SDL type needs an overload here before SdlPtr can hold it.
struct SdlDeleter {
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(char* text) const { SDL_free(text); }
};

template <typename T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Takes what SDL has made, or throws `failure` with SDL's reason.
template <typename T>
SdlPtr<T> made(T* object, const char* failure) {
    if (!object) throw std::runtime_error(std::string(failure) + ": " + SDL_GetError());
    return SdlPtr<T>(object);
}

// Position and size are rounded apart, so the far edge can shift: x 10.4 and width 5.4 become 10
// and 5, ending at 15, though 15.8 is nearer 16. Areas that must meet exactly should be whole
// already.
inline SDL_Rect toSdl(const engine::Rect& area) {
    using engine::roundToInt;
    return {roundToInt(area.x), roundToInt(area.y), roundToInt(area.width), roundToInt(area.height)};
}

}  // namespace platform
