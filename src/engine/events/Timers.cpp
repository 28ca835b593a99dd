/*
 * Runs the handlers whose time has come whenever fireDue is called, and tells through nextDue when
 * that is next needed. The list holds timers weakly; the Connection handed out owns each one.
 */
#include "engine/events/Timers.h"

namespace engine {

Connection Timers::after(Milliseconds delay, std::function<void()> handler) {
    return add({clock.now() + delay, std::nullopt, std::move(handler)});
}

Connection Timers::every(Milliseconds period, std::function<void()> handler) {
    return add({clock.now() + period, period, std::move(handler)});
}

Connection Timers::add(Timer timer) {
    auto held = std::make_shared<Timer>(std::move(timer));
    timers.push_back(held);
    return Connection(std::move(held));
}

void Timers::fireDue() {
    std::erase_if(timers, [](const auto& entry) { return entry.expired(); });
    const Milliseconds now = clock.now();
    // A copy, since a handler may add timers and so move the list; those wait for the next call.
    const auto running = timers;
    for (const auto& entry : running) {
        const auto timer = entry.lock();
        if (!timer || !timer->due || *timer->due > now) continue;

        if (timer->period) {
            const Milliseconds next = *timer->due + *timer->period;
            // With a period of 100 and due at 1000, a call at 1050 sets 1100, but one at 1350 sets
            // 1450.
            timer->due = next > now ? next : now + *timer->period;
        } else {
            timer->due.reset();
        }
        timer->handler();
    }
}

std::optional<Milliseconds> Timers::nextDue() const {
    std::optional<Milliseconds> first;
    for (const auto& entry : timers)
        if (const auto timer = entry.lock(); timer && timer->due && (!first || *timer->due < *first))
            first = timer->due;
    return first;
}

}  // namespace engine
