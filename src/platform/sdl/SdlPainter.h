#pragma once

#include "engine/graphics/Marks.h"
#include "platform/sdl/TextureCache.h"

namespace platform {

/// Runs draw lists on an accelerated renderer. A shaped mask must not be turned.
class SdlPainter {
public:
    explicit SdlPainter(SDL_Renderer& renderer) : renderer(renderer), textures(renderer) {}

    /// Whether the renderer has the blending and the render targets that this painter needs.
    [[nodiscard]] static bool suits(SDL_Renderer& renderer);

    /// Draws the whole picture from the list's visible marks, on the stage's background. The caller presents it.
    void paint(const engine::DrawList& list, const std::vector<engine::Mark>& marks);

private:
    /// Where drawing goes: the window, or a scratch texture while a shaped mask is open.
    struct Layer {
        SDL_Texture* target = nullptr;
        engine::Point corner;  ///< of the target, in the window
        engine::Rect clip;     ///< in the window
        const engine::DrawImage* shape = nullptr;
    };

    void run(const engine::DrawImage& command);
    void run(const engine::FillRect& command);
    void run(const engine::BeginBoxMask& command);
    void run(const engine::BeginImageMask& command);
    void run(const engine::EndMask& command);

    void enter(const Layer& layer);
    void drawImage(const engine::DrawImage& command, SDL_BlendMode blending);
    void drawQuad(SDL_Texture* texture, const engine::Rect& rect, const engine::Matrix& matrix, SDL_Color tint);
    SDL_Texture& scratchFor(const engine::Rect& area);

    SDL_Renderer& renderer;
    TextureCache textures;
    std::vector<Layer> layers;
    std::vector<SdlPtr<SDL_Texture>> scratches;  ///< one for each depth of masks
};

}  // namespace platform
