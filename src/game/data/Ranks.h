#pragma once

#include <cstdint>
#include <string>

namespace game {

/// The total points at which a rank is reached; 0 for rank 1.
[[nodiscard]] std::int64_t rankLimit(int rank);

/// Ranks have no end: those past the last title keep it.
[[nodiscard]] std::string rankTitle(int rank);

}  // namespace game
