#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Named key-value objects that outlast the program.
class Storage {
public:
    /// What an object read back is worth to its writer.
    enum class Verdict {
        sound,     ///< one that its writer could have written
        usable,    ///< not sound, but better than nothing when no version is sound
        unusable,  ///< no better than nothing
    };
    /// A storage that keeps more than one version never gives out, nor copies over another, one that is not sound
    /// while a sound one is left.
    using Judge = std::function<Verdict(const nlohmann::json&)>;

    virtual ~Storage() = default;

    /// The newest sound object written under that name; when none is sound, the newest usable one; none if there is
    /// none.
    virtual std::optional<nlohmann::json> read(const std::string& name, const Judge& judge) = 0;
    /// Whether the last read of that name gave none because what is stored could not be read, with nothing sound to
    /// stand in for it: the object may be there still, and is not to be written over.
    [[nodiscard]] virtual bool wasUnreadable(const std::string& name) const = 0;

    /// Replaces the object whole, or else leaves the old one as it was and gives false.
    virtual bool write(const std::string& name, const nlohmann::json& object, const Judge& judge) = 0;

    virtual bool erase(const std::string& name, const Judge& judge) = 0;
};

}  // namespace engine
