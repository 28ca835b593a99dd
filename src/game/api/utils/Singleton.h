#pragma once

#include <stdexcept>
#include <string>

namespace game {

/// Lets any code reach the one living `T`. It owns nothing: the instance lasts as long as its owner keeps it.
template <typename T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// Short for "get instance", the name by which the services package's callers know it.
    [[nodiscard]] static T& getIns() {
        if (!instance) throw std::logic_error("No game is running");
        return static_cast<T&>(*instance);
    }

protected:
    /// Throws while another lives.
    explicit Singleton(const std::string& className) {
        if (instance) throw std::logic_error(className + " ins exists already");
        instance = this;
    }

    ~Singleton() { instance = nullptr; }

private:
    static inline Singleton* instance = nullptr;
};

}  // namespace game
