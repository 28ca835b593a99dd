#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Keeps a listener, a timer, a load or a drag going. Dropping it cancels, also from inside the handler itself.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<void> held) : held(std::move(held)) {}
    Connection(Connection&&) = default;
    Connection& operator=(Connection&&) = default;

    void cancel() { held.reset(); }
    explicit operator bool() const { return held != nullptr; }

private:
    std::shared_ptr<void> held;
};

/// The connections that an object keeps for as long as it lives.
class Connections {
public:
    void operator+=(Connection connection) { all.push_back(std::move(connection)); }
    void clear() { all.clear(); }

private:
    std::vector<Connection> all;
};

/// Calls its listeners in the order they were added. One added during a call waits for the next; one cancelled
/// during a call is not reached.
template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Connection connect(Listener listener) {
        std::erase_if(listeners, [](const auto& entry) { return entry.expired(); });
        auto held = std::make_shared<Listener>(std::move(listener));
        listeners.push_back(held);
        return Connection(std::move(held));
    }

    void emit(Args... args) const {
        // A copy, since a listener may add others or destroy the signal.
        const auto called = listeners;
        for (const auto& entry : called)
            if (const auto listener = entry.lock()) (*listener)(args...);
    }

    [[nodiscard]] bool hasListeners() const {
        for (const auto& entry : listeners)
            if (!entry.expired()) return true;
        return false;
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners;
};

}  // namespace engine
