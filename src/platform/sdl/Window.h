#pragma once

#include <optional>

#include "platform/sdl/SdlPainter.h"

namespace platform {

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

/// The program's window. It draws on the GPU where there is one, and otherwise with cairo. Naming a renderer in
/// SDL_RENDER_DRIVER overrules that choice.
class Window {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    /// Throws std::runtime_error where no window can be opened.
    explicit Window(const WindowOptions& options);

    /// Sleeps for that long at most. The input stays in SDL's queue.
    static void waitForInput(int milliseconds);

    /// In pixels, of which a high-DPI screen has more than it has window coordinates.
    [[nodiscard]] Size size() const;
    [[nodiscard]] engine::Point toPixels(int x, int y) const;

    /// Draws the list, unless all that can be seen of it is what the window shows already.
    void show(const engine::DrawList& list);
    [[nodiscard]] std::int64_t timesDrawn() const { return drawings; }

    /// What the window shows has been lost, so the next list is drawn whatever it is.
    void invalidate() { shown.reset(); }

    /// The renderer has lost its textures too.
    void resetRenderer();

    void setIcon(const engine::Pixels& icon);
    void showHand(bool hand);

    /// Draws the list and reads the picture back.
    [[nodiscard]] engine::Pixels capture(const engine::DrawList& list);
    [[nodiscard]] bool isAccelerated() const { return painter.has_value(); }

private:
    /// SDL's video and events, for as long as it lives.
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    void showWithCairo(const engine::DrawList& list, const std::vector<engine::Rect>& changed);

    Video video;
    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Renderer> renderer;
    std::optional<SdlPainter> painter;
    engine::Pixels canvas;  ///< what cairo paints on, where there is no painter
    SdlPtr<SDL_Cursor> handCursor;
    bool showsHand = false;
    std::optional<std::vector<engine::Mark>> shown;
    engine::Rect shownArea;
    std::int64_t drawings = 0;
};

}  // namespace platform
