#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Named key-value objects that outlast the program.
class Storage {
public:
    /// Whether an object read back is one that its writer could have written. A storage that keeps more than one
    /// version never gives out, nor copies over another, one that fails while one that passes is left.
    using Soundness = std::function<bool(const nlohmann::json&)>;

    virtual ~Storage() = default;

    /// The newest sound object written under that name; when none is sound, the newest that can be read; none if
    /// none can be read.
    virtual std::optional<nlohmann::json> read(const std::string& name, const Soundness& isSound) = 0;

    /// Replaces the object whole, or else leaves the old one as it was and gives false.
    virtual bool write(const std::string& name, const nlohmann::json& object, const Soundness& isSound) = 0;

    virtual bool erase(const std::string& name, const Soundness& isSound) = 0;
};

}  // namespace engine
