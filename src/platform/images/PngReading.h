#pragma once

#include <optional>
#include <span>

#include "engine/graphics/Pixels.h"

namespace platform {

/// Decodes the kind of PNG file that the game ships, 8 bits of red, green, blue and alpha without interlacing, in one
/// pass and about twice as fast as libpng. Gives none for any other kind and for a damaged file: libpng reads those,
/// and tells what is wrong.
std::optional<engine::Pixels> readPlainPng(std::span<const unsigned char> file);

}  // namespace platform
