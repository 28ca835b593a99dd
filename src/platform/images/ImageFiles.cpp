#include "platform/images/ImageFiles.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface checked(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

/// From SDL's 0xAABBGGRR, the layout in which PNG files arrive.
std::uint32_t premultiplied(std::uint32_t abgr) {
    const std::uint32_t alpha = abgr >> 24;
    if (alpha == 0) return 0;

    const auto channel = [&](int shift) {
        const std::uint32_t value = (abgr >> shift) & 0xff;
        return alpha == 0xff ? value : (value * alpha + 127) / 255;
    };
    return alpha << 24 | channel(0) << 16 | channel(8) << 8 | channel(16);
}

}  // namespace

engine::Pixels FileImageDecoder::decode(const std::filesystem::path& file) {
    Surface decoded = checked(IMG_Load(file.c_str()));
    if (decoded->format->format != SDL_PIXELFORMAT_ABGR8888)
        decoded = checked(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ABGR8888, 0));

    engine::Pixels pixels(decoded->w, decoded->h);
    const auto* source = static_cast<const std::uint32_t*>(decoded->pixels);
    for (int y = 0; y < pixels.height; ++y, source += decoded->pitch / sizeof(std::uint32_t))
        std::transform(source, source + pixels.width, pixels.row(y), premultiplied);
    return pixels;
}

void savePng(const engine::Pixels& pixels, const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());

    // SDL has one kind of surface for reading and writing; this one is only read.
    auto* data = const_cast<std::uint32_t*>(pixels.data.data());
    const Surface surface = checked(SDL_CreateRGBSurfaceWithFormatFrom(data, pixels.width, pixels.height, 32,
                                                                       pixels.stride(), SDL_PIXELFORMAT_RGB888));
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
}

}  // namespace platform
