#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace platform {

/// A packaged sound, mapped rather than read: it is baked in the mixer's own format, so it opens at once, and only
/// what is heard of it takes memory.
class WaveFile {
public:
    static constexpr int sampleRate = 44100;
    static constexpr int speakers = 2;
    static constexpr int bytesPerSample = speakers * sizeof(std::int16_t);

    /// Throws std::runtime_error for a file that is missing or of another format.
    explicit WaveFile(const std::filesystem::path& file);

    [[nodiscard]] std::span<const std::uint8_t> samples() const;

    /// Gives back the memory of what has been heard. It can still be played.
    void rest() const;

private:
    struct Unmapper {
        std::size_t size;
        void operator()(std::uint8_t* start) const;
    };

    std::unique_ptr<std::uint8_t, Unmapper> mapping;
};

}  // namespace platform
