#pragma once

#include <unordered_map>

#include "engine/graphics/Image.h"
#include "platform/sdl/Sdl.h"

namespace platform {

/// The renderer's copies of images: uploaded when first drawn, dropped with the image or when too many lie idle.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& renderer) : renderer(renderer) {}

    SDL_Texture& textureOf(const engine::ImagePtr& image);

    /// Once for each picture drawn.
    void sweep();

private:
    struct Entry {
        SdlPtr<SDL_Texture> texture;
        std::weak_ptr<const engine::Image> image;
        int revision = 0;
        bool isInUse = false;  ///< since the last sweep
    };

    [[nodiscard]] SdlPtr<SDL_Texture> upload(const engine::Pixels& pixels) const;

    SDL_Renderer& renderer;
    std::unordered_map<const engine::Image*, Entry> entries;
};

}  // namespace platform
