#include <csetjmp>
#include <fstream>

#include <gmock/gmock.h>
#include <libdeflate.h>
#include <png.h>

#include "platform/images/ImageFiles.h"
#include "platform/images/PngReading.h"

namespace platform {
namespace {

using Bytes = std::vector<unsigned char>;

/// Red, green, blue and alpha that vary from pixel to pixel, with opaque and clear stretches among them.
Bytes pattern(int width, int height) {
    Bytes rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int alpha = x % 5 == 0 ? 0 : x % 3 == 0 ? 255 : (x * 37 + y * 11) % 256;
            for (const int channel : {x * 7 + y, y * 13, (x ^ y) * 29, alpha}) rgba.push_back(channel % 256);
        }
    }
    return rgba;
}

/// A PNG file of `rgba`, written by libpng with every row under `filter`.
Bytes encoded(const Bytes& rgba, int width, int height, int filter, int colourType = PNG_COLOR_TYPE_RGBA) {
    Bytes file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {  // libpng reports its errors so
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("Cannot write the test picture");
    }
    png_set_write_fn(
        png, &file,
        [](png_structp to, png_bytep data, png_size_t length) {
            auto& out = *static_cast<Bytes*>(png_get_io_ptr(to));
            out.insert(out.end(), data, data + length);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, 8, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filter);
    png_write_info(png, info);
    const int channels = colourType == PNG_COLOR_TYPE_RGBA ? 4 : 3;
    Bytes row(static_cast<std::size_t>(width) * channels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            std::copy_n(&rgba[(static_cast<std::size_t>(y) * width + x) * 4], channels, &row[x * channels]);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

/// What libpng itself makes of a file, premultiplied as the game keeps it.
engine::Pixels byLibpng(const Bytes& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    png_image_begin_read_from_memory(&png, file.data(), file.size());
    png.format = PNG_FORMAT_BGRA;
    engine::Pixels pixels(static_cast<int>(png.width), static_cast<int>(png.height));
    png_image_finish_read(&png, nullptr, pixels.data.data(), 0, nullptr);
    for (std::uint32_t& pixel : pixels.data) {
        const std::uint32_t alpha = pixel >> 24;
        const auto channel = [&](int shift) { return (((pixel >> shift) & 0xff) * alpha + 127) / 255 << shift; };
        pixel = alpha == 0 ? 0 : alpha << 24 | channel(16) | channel(8) | channel(0);
    }
    return pixels;
}

struct Shape {
    int width;
    int height;
};

TEST(PngReading, EveryFilterGivesWhatLibpngGivesAtEveryShape) {
    // A tall, narrow picture needs more than a row of room for the bytes that name the filters.
    for (const Shape shape : {Shape{1, 1}, Shape{3, 50}, Shape{64, 9}, Shape{17, 17}}) {
        for (const int filter :
             {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH, PNG_ALL_FILTERS}) {
            const Bytes file = encoded(pattern(shape.width, shape.height), shape.width, shape.height, filter);
            const std::optional<engine::Pixels> read = readPlainPng(file);
            ASSERT_TRUE(read) << shape.width << "x" << shape.height << ", filter " << filter;
            const engine::Pixels expected = byLibpng(file);
            EXPECT_EQ(read->width, expected.width);
            EXPECT_EQ(read->height, expected.height);
            EXPECT_EQ(read->data, expected.data) << shape.width << "x" << shape.height << ", filter " << filter;
        }
    }
}

TEST(PngReading, OtherKindsAndDamagedFilesAreLeftToLibpng) {
    const Bytes good = encoded(pattern(8, 8), 8, 8, PNG_ALL_FILTERS);
    Bytes badCheck = good;
    badCheck[good.size() / 2] ^= 0x40;
    Bytes badData = good;
    // The image data, with the check made to fit, so that only inflating finds the fault.
    const auto idat = std::search(badData.begin(), badData.end(), std::begin("IDAT"), std::end("IDAT") - 1);
    const std::size_t length = static_cast<std::size_t>(idat[-2]) << 8 | idat[-1];
    idat[6] ^= 0xff;
    const std::uint32_t check = libdeflate_crc32(0, &*idat, length + 4);
    for (int byte = 0; byte < 4; ++byte) idat[4 + length + byte] = static_cast<unsigned char>(check >> (24 - 8 * byte));

    const std::vector<std::pair<std::string, Bytes>> cases{
        {"colours without alpha", encoded(pattern(8, 8), 8, 8, PNG_ALL_FILTERS, PNG_COLOR_TYPE_RGB)},
        {"cut short", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size()) - 20)},
        {"a failed check", badCheck},
        {"data that does not inflate", badData},
        {"not a PNG file", Bytes{'G', 'I', 'F', '8', '9', 'a'}},
    };
    for (const auto& [what, file] : cases) EXPECT_FALSE(readPlainPng(file)) << what;

    // Through the decoder, libpng still reads the one that is only another kind, and tells of the others.
    const auto decoded = [](const Bytes& file) {
        const auto path = std::filesystem::path(testing::TempDir()) / "picture.png";
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), std::ssize(file));
        return FileImageDecoder().decode(path);
    };
    EXPECT_EQ(decoded(cases[0].second).width, 8);
    for (std::size_t each = 1; each < cases.size(); ++each)
        EXPECT_THROW(decoded(cases[each].second), std::runtime_error) << cases[each].first;
}

}  // namespace
}  // namespace platform
