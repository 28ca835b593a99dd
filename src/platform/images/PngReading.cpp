#include "platform/images/PngReading.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include <libdeflate.h>

#include "engine/graphics/BulkPixels.h"

namespace platform {
namespace {

constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t headerLength = 13;
constexpr int bytesPerPixel = 4;
/// Deflate cannot shrink data by more than this, so a header that claims more is damaged.
constexpr std::size_t mostDeflated = 1032;

std::uint32_t bigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

struct Chunks {
    std::span<const unsigned char> header;
    std::vector<unsigned char> data;  ///< the image data of all chunks, joined
};

/// None for a file whose chunks are not all whole and sound, with the header first.
std::optional<Chunks> chunksOf(std::span<const unsigned char> file) {
    if (file.size() < signature.size() || !std::equal(signature.begin(), signature.end(), file.begin()))
        return std::nullopt;

    Chunks chunks;
    for (std::size_t at = signature.size();;) {
        constexpr std::size_t framing = 12;  // length, type, and check
        if (file.size() - at < framing) return std::nullopt;
        const std::size_t length = bigEndian(&file[at]);
        if (length > file.size() - at - framing) return std::nullopt;

        const auto typed = file.subspan(at + 4, 4 + length);
        if (libdeflate_crc32(0, typed.data(), typed.size()) != bigEndian(&file[at + 8 + length])) return std::nullopt;
        const auto data = typed.subspan(4);
        const std::string_view type(reinterpret_cast<const char*>(typed.data()), 4);
        at += framing + length;

        if (chunks.header.empty() == (type != "IHDR") || (type == "IHDR" && length != headerLength))
            return std::nullopt;
        if (type == "IHDR") chunks.header = data;
        if (type == "IDAT") chunks.data.insert(chunks.data.end(), data.begin(), data.end());
        if (type == "IEND") return chunks;
    }
}

std::uint8_t paeth(int left, int above, int aboveLeft) {
    const int guess = left + above - aboveLeft;
    const int toLeft = std::abs(guess - left);
    const int toAbove = std::abs(guess - above);
    const int toAboveLeft = std::abs(guess - aboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft) return static_cast<std::uint8_t>(left);
    return static_cast<std::uint8_t>(toAbove <= toAboveLeft ? above : aboveLeft);
}

/// Undoes the row's filter into `row`, given the row above it, already undone. False for an unknown filter.
bool unfilter(int filter, const unsigned char* filtered, const std::vector<unsigned char>& above,
              std::vector<unsigned char>& row) {
    const std::size_t length = row.size();
    const auto left = [&](std::size_t i) { return i < bytesPerPixel ? 0 : row[i - bytesPerPixel]; };
    const auto aboveLeft = [&](std::size_t i) { return i < bytesPerPixel ? 0 : above[i - bytesPerPixel]; };
    switch (filter) {
        case 0: std::memcpy(row.data(), filtered, length); return true;
        case 1:
            for (std::size_t i = 0; i < length; ++i) row[i] = static_cast<unsigned char>(filtered[i] + left(i));
            return true;
        case 2:
            for (std::size_t i = 0; i < length; ++i) row[i] = static_cast<unsigned char>(filtered[i] + above[i]);
            return true;
        case 3:
            for (std::size_t i = 0; i < length; ++i)
                row[i] = static_cast<unsigned char>(filtered[i] + (left(i) + above[i]) / 2);
            return true;
        case 4:
            for (std::size_t i = 0; i < length; ++i)
                row[i] = static_cast<unsigned char>(filtered[i] + paeth(left(i), above[i], aboveLeft(i)));
            return true;
        default: return false;
    }
}

/// Red, green, blue and alpha bytes into premultiplied 0xAARRGGBB.
void convert(const std::vector<unsigned char>& row, std::uint32_t* pixels) {
    for (std::size_t i = 0; i < row.size(); i += bytesPerPixel, ++pixels) {
        const std::uint32_t alpha = row[i + 3];
        const auto channel = [&](std::size_t at, int shift) {
            return (alpha == 0xff ? row[at] : (row[at] * alpha + 127) / 255) << shift;
        };
        *pixels = alpha == 0 ? 0 : alpha << 24 | channel(i, 16) | channel(i + 1, 8) | channel(i + 2, 0);
    }
}

}  // namespace

std::optional<engine::Pixels> readPlainPng(std::span<const unsigned char> file) {
    const std::optional<Chunks> chunks = chunksOf(file);
    if (!chunks) return std::nullopt;
    const auto& header = chunks->header;
    constexpr std::array<unsigned char, 5> plainKind{8, 6, 0, 0, 0};  // depth, colours, compression, filters, interlace
    if (!std::equal(plainKind.begin(), plainKind.end(), &header[8])) return std::nullopt;

    // Each row comes with a byte that names its filter. The rows are inflated into the pixels' own memory, with room
    // for those bytes, and then moved up into place one by one.
    const std::size_t width = bigEndian(header.data());
    const std::size_t height = bigEndian(&header[4]);
    const std::size_t rowLength = width * bytesPerPixel;
    const std::size_t inflatedLength = (rowLength + 1) * height;
    constexpr std::size_t mostPixels = std::size_t{1} << 30;
    if (width == 0 || height == 0 || width > mostPixels || height > mostPixels || width * height > mostPixels ||
        inflatedLength / mostDeflated > chunks->data.size())
        return std::nullopt;
    const std::size_t roomForFilters = (height + rowLength - 1) / rowLength;
    engine::Pixels pixels = engine::bulkPixels(static_cast<int>(width), static_cast<int>(height + roomForFilters));
    auto* const inflated = reinterpret_cast<unsigned char*>(pixels.data.data());

    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!inflater) throw std::bad_alloc();
    if (libdeflate_zlib_decompress(inflater.get(), chunks->data.data(), chunks->data.size(), inflated, inflatedLength,
                                   nullptr) != LIBDEFLATE_SUCCESS)
        return std::nullopt;

    // A row lies further on than the pixels that it becomes, so each is read before it is written over.
    std::vector<unsigned char> above(rowLength);
    std::vector<unsigned char> row(rowLength);
    for (std::size_t y = 0; y < height; ++y) {
        const unsigned char* filtered = inflated + y * (rowLength + 1);
        if (!unfilter(filtered[0], filtered + 1, above, row)) return std::nullopt;
        convert(row, pixels.row(static_cast<int>(y)));
        std::swap(above, row);
    }
    pixels.height = static_cast<int>(height);
    pixels.data.resize(width * height);
    return pixels;
}

}  // namespace platform
