#include "platform/sdl/TextureCache.h"

#include <algorithm>

namespace platform {
namespace {

/// Ten seconds of motion. Without a GPU a texture doubles its image's memory, and uploading again is cheap.
constexpr int longestIdle = 300;

}  // namespace

const TextureCache::Texture& TextureCache::textureOf(const engine::ImagePtr& image) {
    // A new image can have the address of one that has gone.
    Entry& entry = entries[image.get()];
    if (entry.image.expired() || entry.revision != image->revision())
        entry = {upload(image->pixels()), image, image->revision()};
    entry.idleSweeps = 0;
    return entry.texture;
}

void TextureCache::sweep() {
    for (auto& [image, entry] : entries) ++entry.idleSweeps;
    std::erase_if(entries,
                  [](const auto& each) { return each.second.image.expired() || each.second.idleSweeps > longestIdle; });
}

TextureCache::Texture TextureCache::upload(const engine::Pixels& pixels) const {
    auto handle = made(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height),
        "Cannot make a texture");
    SDL_UpdateTexture(handle.get(), nullptr, pixels.data.data(), pixels.stride());
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
    const bool isOpaque =
        std::all_of(pixels.data.begin(), pixels.data.end(), [](auto pixel) { return pixel >> 24 == 0xff; });
    return {std::move(handle), isOpaque};
}

}  // namespace platform
