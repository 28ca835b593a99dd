#include "platform/sdl/TextureCache.h"

namespace platform {
namespace {

/// In windowfuls of pixels. A texture doubles its image's memory, and uploading again is cheap.
constexpr std::size_t mostHeld = 1;

}  // namespace

SDL_Texture& TextureCache::textureOf(const engine::ImagePtr& image) {
    // A new image can have the address of one that has gone.
    Entry& entry = entries[image.get()];
    if (entry.image.expired() || entry.revision != image->revision())
        entry = {upload(image->pixels()), image, image->revision()};
    entry.isInUse = true;
    return *entry.texture;
}

void TextureCache::sweep() {
    std::erase_if(entries, [](const auto& each) { return each.second.image.expired(); });

    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer, &width, &height);
    std::size_t pixelsHeld = 0;
    for (const auto& [image, entry] : entries) pixelsHeld += image->pixels().data.size();
    if (pixelsHeld > mostHeld * width * height)
        std::erase_if(entries, [](const auto& each) { return !each.second.isInUse; });

    for (auto& [image, entry] : entries) entry.isInUse = false;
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
