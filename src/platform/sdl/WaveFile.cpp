/*
 * Maps a sound file into memory, checks its header against the one accepted layout and hands out
 * the bytes behind it as samples. The mapping lives as long as the object, and so do the spans
 * taken from it.
 */
#include "platform/sdl/WaveFile.h"

#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {
namespace {

/// All that lies between the file's size and the samples' size in the header of a plain WAV file.
struct Format {
    char tags[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatSize = 16;
    std::uint16_t isLinear = 1;
    std::uint16_t channels = WaveFile::speakers;
    std::uint32_t sampleRate = WaveFile::sampleRate;
    std::uint32_t bytesPerSecond = WaveFile::sampleRate * WaveFile::bytesPerSample;
    std::uint16_t bytesPerSample = WaveFile::bytesPerSample;
    std::uint16_t bitsPerChannel = 16;
    char dataTag[4] = {'d', 'a', 't', 'a'};
};

std::uintmax_t sizeOf(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw std::runtime_error(error.message());
    return size;
}

// The 8 bytes before the format are not checked. With 32 for the format and 4 for the samples'
// size, the header takes 44.
constexpr std::size_t formatStart = 8;
constexpr std::size_t headerSize = formatStart + sizeof(Format) + sizeof(std::uint32_t);

}  // namespace

// The deleter knows the size before anything is mapped; while the pointer is null it is not
// called, so an early throw unmaps nothing.
WaveFile::WaveFile(const std::filesystem::path& file) : mapping(nullptr, {sizeOf(file)}) {
    const std::size_t size = mapping.get_deleter().size;
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw std::runtime_error("it cannot be opened");
    void* start = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    ::close(descriptor);
    if (start == MAP_FAILED) throw std::runtime_error("it cannot be mapped");
    mapping.reset(static_cast<std::uint8_t*>(start));

    constexpr Format expected;
    // The size is tested first, so that the comparison stays within the file.
    if (size < headerSize || std::memcmp(mapping.get() + formatStart, &expected, sizeof expected) != 0)
        throw std::runtime_error("it is not plain 16-bit stereo at 44.1 kHz");

    // So that the mixer does not have to wait for the disk.
    ::madvise(start, size, MADV_WILLNEED);
}

std::span<const std::uint8_t> WaveFile::samples() const {
    // Cannot wrap, as the constructor refuses shorter files. An incomplete last sample is cut off:
    // 1003 bytes give 1000.
    const std::size_t size = mapping.get_deleter().size - headerSize;
    return {mapping.get() + headerSize, size - size % bytesPerSample};
}

// The pages are unchanged copies of the file, so a later read fetches them again.
void WaveFile::rest() const {
    ::madvise(mapping.get(), mapping.get_deleter().size, MADV_DONTNEED);
}

void WaveFile::Unmapper::operator()(std::uint8_t* start) const {
    ::munmap(start, size);
}

}  // namespace platform
