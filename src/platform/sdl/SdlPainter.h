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

    /// Draws only the parts of the picture that are `shown`, in the window's pixels.
    void run(const engine::DrawImage& command, const std::vector<engine::Rect>& shown);
    void run(const engine::FillRect& command);
    void run(const engine::BeginBoxMask& command);
    void run(const engine::BeginImageMask& command);
    void run(const engine::EndMask& command);

    /// Quads that share a texture and a blending go to the renderer together.
    struct Batch {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blending = SDL_BLENDMODE_NONE;
        std::vector<SDL_Vertex> corners;
        std::vector<int> triangles;
    };

    void enter(const Layer& layer);
    /// Draws a part of the picture, in its own pixels: a large solid middle is copied, the rest blended.
    void drawPicturePart(SDL_Texture& texture, const engine::DrawImage& command, const engine::Rect& part);
    /// Draws the `part` of a texture that covers `whole`, or of a plain colour if there is none.
    void drawQuad(SDL_Texture* texture, SDL_BlendMode blending, const engine::Rect& part, const engine::Rect& whole,
                  const engine::Matrix& matrix, SDL_Color tint);
    void flush();
    SDL_Texture& scratchFor(const engine::Rect& area);

    SDL_Renderer& renderer;
    TextureCache textures;
    std::vector<Layer> layers;
    Batch batch;
    std::vector<SdlPtr<SDL_Texture>> scratches;  ///< one for each depth of masks
};

}  // namespace platform
