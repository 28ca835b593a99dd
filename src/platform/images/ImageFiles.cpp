/*
 * Turns picture files into premultiplied 0xAARRGGBB pixels, and such pixels into PNG files. A PNG
 * goes first to the fast reader and then, if that gives nothing, to libpng; other files go through
 * SDL2_image. Failures of the libraries surface as std::runtime_error with the library's own
 * message.
 */
#include "platform/images/ImageFiles.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <png.h>

#include "engine/graphics/BulkPixels.h"
#include "platform/images/PngReading.h"

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership. A null throws at once, while SDL still has the reason, so the result can be
// used without a test.
Surface checked(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

// Adding 127 before the division rounds to the nearest value: 201 at alpha 128 is 25728 / 255,
// about 100.9, and gives 101 where plain division gives 100. The two early returns give what the
// formula would, without the arithmetic.
std::uint32_t premultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0xff) return argb;
    if (alpha == 0) return 0;

    const auto channel = [&](int shift) { return (((argb >> shift) & 0xff) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

std::vector<unsigned char> contentsOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("Cannot open " + file.string());
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Straight into the pixels that are kept: a sheet is tens of megabytes, and fresh memory costs as much as decoding.
engine::Pixels decodePng(const std::filesystem::path& file) {
    const std::vector<unsigned char> contents = contentsOf(file);
    // These pixels are premultiplied already; a second pass would darken them.
    if (std::optional<engine::Pixels> plain = readPlainPng(contents)) return *std::move(plain);

    png_image png{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&png, png_image_free);
    if (!png_image_begin_read_from_memory(&png, contents.data(), contents.size()))
        throw std::runtime_error(png.message);

    // libpng names the order of bytes in memory, while a pixel is one 32-bit number with alpha on
    // top. On a little-endian machine its lowest byte, blue, comes first.
    png.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    engine::Pixels pixels = engine::bulkPixels(static_cast<int>(png.width), static_cast<int>(png.height));
    // A row stride of 0 tells libpng that the rows lie end to end.
    if (!png_image_finish_read(&png, nullptr, pixels.data.data(), 0, nullptr)) throw std::runtime_error(png.message);

    std::ranges::transform(pixels.data, pixels.data.begin(), premultiplied);
    return pixels;
}

// JPEG has no alpha, so the conversion makes each pixel opaque and nothing needs premultiplying.
engine::Pixels decodeJpeg(const std::filesystem::path& file) {
    const Surface decoded = checked(IMG_Load(file.c_str()));
    engine::Pixels pixels = engine::bulkPixels(decoded->w, decoded->h);
    if (SDL_ConvertPixels(pixels.width, pixels.height, decoded->format->format, decoded->pixels, decoded->pitch,
                          SDL_PIXELFORMAT_ARGB8888, pixels.data.data(), pixels.stride()) != 0)
        throw std::runtime_error(SDL_GetError());
    return pixels;
}

}  // namespace

FileImageDecoder::FileImageDecoder() {
    // Left to the first JPEG file, this would happen on whichever thread decodes it, perhaps on two at once.
    IMG_Init(IMG_INIT_JPG);
}

engine::Pixels FileImageDecoder::decode(const std::filesystem::path& file) {
    return file.extension() == ".png" ? decodePng(file) : decodeJpeg(file);
}

void savePng(const engine::Pixels& pixels, const std::filesystem::path& file) {
    // A bare file name has no folder to make.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());

    // SDL has one kind of surface for reading and writing; this one is only read.
    auto* data = const_cast<std::uint32_t*>(pixels.data.data());
    // The surface borrows the pixels and does not free them. RGB888 takes 32 bits a pixel here and
    // ignores the top byte, so alpha does not reach the file.
    const Surface surface = checked(SDL_CreateRGBSurfaceWithFormatFrom(data, pixels.width, pixels.height, 32,
                                                                       pixels.stride(), SDL_PIXELFORMAT_RGB888));
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
}

}  // namespace platform
