#pragma once

#include <cstdint>

namespace engine {

using Milliseconds = std::int64_t;

/// The time since the program started. It never runs backward.
class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual Milliseconds now() const = 0;
};

}  // namespace engine
