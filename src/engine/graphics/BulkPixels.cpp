/*
 * Reserves the pixels, asks the kernel to back them with memory, and only then fills them with
 * zeros.
 */
#include "engine/graphics/BulkPixels.h"

#include <memory>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

/// Only advice: where it is not taken, the memory comes as it otherwise would.
void prepare([[maybe_unused]] void* start, [[maybe_unused]] std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<std::size_t>(::getpagesize());
    if (!std::align(page, page, start, bytes)) return;

    // The advice works on whole pages, so the loose ends are left out: with pages of 4096 bytes,
    // 9904 bytes from the first boundary become 8192.
    bytes -= bytes % page;
    ::madvise(start, bytes, MADV_HUGEPAGE);
    ::madvise(start, bytes, MADV_POPULATE_WRITE);
#endif
}

}  // namespace

Pixels bulkPixels(int width, int height) {
    const std::size_t count = static_cast<std::size_t>(width) * height;
    Pixels pixels;
    pixels.width = width;
    pixels.height = height;
    // Fixes the block first, so that resize fills the very memory that was prepared.
    pixels.data.reserve(count);
    prepare(pixels.data.data(), count * sizeof(std::uint32_t));
    pixels.data.resize(count);
    return pixels;
}

}  // namespace engine
