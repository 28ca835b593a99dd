#include "platform/sdl/Window.h"

#include <string_view>

#include "engine/display/Stage.h"
#include "engine/graphics/CairoPainter.h"

namespace platform {
namespace {

SdlPtr<SDL_Window> openWindow(const WindowOptions& options) {
    SDL_Rect area{0, 0, options.width, options.height};
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        // Asked for at its final size, since the stage keeps the shape that it starts with.
        SDL_GetDisplayBounds(0, &area);
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    return made(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, area.w, area.h, flags),
        "Cannot open a window");
}

/// SDL has one kind of surface for reading and writing; these are only read.
SdlPtr<SDL_Surface> surfaceOn(const engine::Pixels& pixels, SDL_PixelFormatEnum format) {
    auto* data = const_cast<std::uint32_t*>(pixels.data.data());
    return made(SDL_CreateRGBSurfaceWithFormatFrom(data, pixels.width, pixels.height, 32, pixels.stride(), format),
                "Cannot make a surface");
}

}  // namespace

Window::Video::Video() {
    // The runtime itself lets a finger be a mouse and a mouse a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    // Left to itself SDL tries a Wayland that is not there, and then falls back on a window that nobody can see.
    if (std::string_view(SDL_GetPlatform()) == "Linux")
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("No display: ") + SDL_GetError());
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : window(openWindow(options)),
      renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED)),
      handCursor(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {
    if (renderer && SdlPainter::suits(*renderer))
        painter.emplace(*renderer);
    else
        renderer.reset();
}

Window::Size Window::size() const {
    Size pixels;
    SDL_GetWindowSizeInPixels(window.get(), &pixels.width, &pixels.height);
    return pixels;
}

engine::Point Window::toPixels(int x, int y) const {
    Size coordinates;
    SDL_GetWindowSize(window.get(), &coordinates.width, &coordinates.height);
    return engine::Point{x + 0.5, y + 0.5} * (1.0 * size().width / coordinates.width);
}

bool Window::show(engine::DrawList list) {
    if (list == shown) return false;

    if (painter) {
        painter->paint(list);
        SDL_RenderPresent(renderer.get());
    } else {
        showWithCairo(list);
    }
    shown = std::move(list);
    return true;
}

void Window::showWithCairo(const engine::DrawList& list) {
    SDL_Surface* target = SDL_GetWindowSurface(window.get());
    if (!target) return;

    const engine::Pixels picture = capture(list);
    SDL_BlitSurface(surfaceOn(picture, SDL_PIXELFORMAT_RGB888).get(), nullptr, target, nullptr);
    SDL_UpdateWindowSurface(window.get());
}

engine::Pixels Window::capture(const engine::DrawList& list) {
    const auto [width, height] = size();
    if (!painter) return engine::paintWithCairo(list, width, height, engine::Stage::background);

    engine::Pixels picture(width, height);
    painter->paint(list);
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, picture.data.data(), picture.stride());
    return picture;
}

void Window::resetRenderer() {
    if (painter) painter.emplace(*renderer);
    invalidate();
}

void Window::setIcon(const engine::Pixels& icon) {
    SDL_SetWindowIcon(window.get(), surfaceOn(icon, SDL_PIXELFORMAT_ARGB8888).get());
}

void Window::showHand(bool hand) {
    if (std::exchange(showsHand, hand) != hand && handCursor)
        SDL_SetCursor(hand ? handCursor.get() : SDL_GetDefaultCursor());
}

}  // namespace platform
