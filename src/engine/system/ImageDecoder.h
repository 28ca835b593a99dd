#pragma once

#include <filesystem>

#include "engine/graphics/Pixels.h"

namespace engine {

/// Reads PNG and JPEG files, several at a time on as many threads.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;

    /// Throws std::runtime_error with the reason when the file is missing or cannot be decoded.
    virtual Pixels decode(const std::filesystem::path& file) = 0;
};

}  // namespace engine
