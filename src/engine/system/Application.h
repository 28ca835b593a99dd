#pragma once

#include <string>

namespace engine {

/// The keys that mean something here. `home` and `back` are a device's buttons, never a keyboard's keys.
enum class Key { keypad0, home, back, other };

/// The system's notice that it is about to end the program.
struct ExitRequest {
    bool isPrevented = false;
};

/// What the program can ask of the system that it runs on.
class Application {
public:
    virtual ~Application() = default;

    /// Ends the program once the running handler has returned.
    virtual void exit() = 0;

    [[nodiscard]] virtual bool supportsTouch() const = 0;

    /// Such as "Linux" or "iPhone OS".
    [[nodiscard]] virtual std::string operatingSystem() const = 0;
};

}  // namespace engine
