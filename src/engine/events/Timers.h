#pragma once

#include <optional>

#include "engine/events/Signal.h"
#include "engine/system/Clock.h"

namespace engine {

/// Timers on the platform's clock. They fire between frames, whatever the frame rate.
class Timers {
public:
    explicit Timers(const Clock& clock) : clock(clock) {}

    Connection after(Milliseconds delay, std::function<void()> handler);

    /// Ticks that were missed while the program was held up are dropped, not caught up.
    Connection every(Milliseconds period, std::function<void()> handler);

    void fireDue();

    /// When the loop must next wake, if any timer runs.
    [[nodiscard]] std::optional<Milliseconds> nextDue() const;

private:
    struct Timer {
        std::optional<Milliseconds> due;
        std::optional<Milliseconds> period;
        std::function<void()> handler;
    };

    Connection add(Timer timer);

    const Clock& clock;
    std::vector<std::weak_ptr<Timer>> timers;
};

}  // namespace engine
