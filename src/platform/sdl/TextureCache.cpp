#include "platform/sdl/TextureCache.h"

namespace platform {
namespace {

/// Two seconds of motion. A texture doubles its image's memory, and uploading again is cheap.
constexpr int longestIdle = 60;

}  // namespace

SDL_Texture& TextureCache::textureOf(const engine::ImagePtr& image) {
    // A new image can have the address of one that has gone.
    Entry& entry = entries[image.get()];
    if (entry.image.expired() || entry.revision != image->revision())
        entry = {upload(image->pixels()), image, image->revision()};
    entry.idleSweeps = 0;
    return *entry.texture;
}

void TextureCache::sweep() {
    for (auto& [image, entry] : entries) ++entry.idleSweeps;
    std::erase_if(entries,
                  [](const auto& each) { return each.second.image.expired() || each.second.idleSweeps > longestIdle; });
}

SdlPtr<SDL_Texture> TextureCache::upload(const engine::Pixels& pixels) const {
    auto handle = made(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height),
        "Cannot make a texture");
    SDL_UpdateTexture(handle.get(), nullptr, pixels.data.data(), pixels.stride());
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
    return handle;
}

}  // namespace platform
