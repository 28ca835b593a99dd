#pragma once

#include "engine/system/ImageDecoder.h"

namespace platform {

/// Decodes with SDL2_image, which needs no window.
class FileImageDecoder : public engine::ImageDecoder {
public:
    FileImageDecoder();

    engine::Pixels decode(const std::filesystem::path& file) override;
};

/// Writes opaque pixels as a PNG file, making its folder if need be. Throws std::runtime_error if it cannot.
void savePng(const engine::Pixels& pixels, const std::filesystem::path& file);

}  // namespace platform
