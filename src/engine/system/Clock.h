#pragma once

#include <cstdint>

namespace engine {

using Milliseconds = std::int64_t;

constexpr Milliseconds millisecondsOf(double seconds) {
    return static_cast<Milliseconds>(seconds * 1000);
}

/// The time since the program started. It never runs backward.
class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual Milliseconds now() const = 0;
};

}  // namespace engine
