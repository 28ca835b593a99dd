#include "platform/sdl/Window.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

#include <SDL_opengl.h>

#include "engine/display/Stage.h"
#include "engine/graphics/BulkPixels.h"
#include "engine/graphics/CairoPainter.h"

namespace platform {
namespace {

SdlPtr<SDL_Window> openWindow(const WindowOptions& options) {
    SDL_Rect area{0, 0, options.width, options.height};
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        // Asked for at its final size, since the stage keeps the shape that it starts with.
        SDL_GetDisplayBounds(0, &area);
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    return made(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, area.w, area.h, flags),
        "Cannot open a window");
}

/// Whether the OpenGL in use is only Mesa's imitation of a GPU, which takes ten times the work that cairo does.
bool isGpuImitated() {
    if (!SDL_GL_GetCurrentContext()) return false;

    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

/// Asking OpenGL takes a third of a launch and 50 MB, which a machine that plainly has no GPU is spared.
bool mayHaveGpu() {
    if (std::string_view(SDL_GetPlatform()) != "Linux") return true;

    std::error_code unreadable;
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, unreadable); });
}

bool isVideoDriver(std::string_view name) {
    return name == SDL_GetCurrentVideoDriver();
}

/// Other drivers can show pixels only by way of a renderer.
bool mayChooseCairo() {
    return (isVideoDriver("x11") || isVideoDriver("offscreen")) && !SDL_GetHint(SDL_HINT_RENDER_DRIVER);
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
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : window(openWindow(options)), handCursor(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {
    if (mayHaveGpu() || !mayChooseCairo())
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));

    if (renderer && SdlPainter::suits(*renderer) && !(mayChooseCairo() && isGpuImitated())) {
        painter.emplace(*renderer);
    } else if (renderer) {
        // The window was made over for that renderer, so cairo gets a plain one.
        renderer.reset();
        window = openWindow(options);
    }
    SDL_ShowWindow(window.get());
}

void Window::waitForInput(int milliseconds) {
    // With these drivers SDL waits by looking a thousand times a second.
    if (isVideoDriver("offscreen") || isVideoDriver("KMSDRM"))
        SDL_Delay(milliseconds);
    else
        SDL_WaitEventTimeout(nullptr, milliseconds);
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

void Window::show(const engine::DrawList& list) {
    const auto [width, height] = size();
    const engine::Rect whole{0, 0, 1.0 * width, 1.0 * height};
    if (whole != shownArea) invalidate();

    std::vector<engine::Mark> marks = engine::visibleMarks(list, whole);
    const auto changed = shown ? engine::changedAreas(*shown, marks, whole) : std::vector{whole};
    if (changed.empty()) return;

    shown = std::move(marks);
    shownArea = whole;
    ++drawings;
    if (!painter) return showWithCairo(list, changed);

    painter->paint(list, *shown);
    SDL_RenderPresent(renderer.get());
}

void Window::showWithCairo(const engine::DrawList& list, const std::vector<engine::Rect>& changed) {
    SDL_Surface* target = SDL_GetWindowSurface(window.get());
    if (!target) return invalidate();

    if (canvas.bounds() != shownArea) canvas = engine::bulkPixels(size().width, size().height);
    engine::repaintWithCairo(list, *shown, changed, engine::Stage::background, canvas);

    const auto picture = surfaceOn(canvas, SDL_PIXELFORMAT_RGB888);
    std::vector<SDL_Rect> parts;
    for (const engine::Rect& area : changed) {
        SDL_Rect& part = parts.emplace_back(toSdl(area));
        SDL_BlitSurface(picture.get(), &part, target, &part);
    }
    SDL_UpdateWindowSurfaceRects(window.get(), parts.data(), static_cast<int>(parts.size()));
}

engine::Pixels Window::capture(const engine::DrawList& list) {
    if (!painter) {
        show(list);
        return canvas;
    }

    engine::Pixels picture(size().width, size().height);
    painter->paint(list, engine::visibleMarks(list, picture.bounds()));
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
