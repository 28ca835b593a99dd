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
    /// What of an object could not be read, so that nothing is written over it.
    enum class Trouble {
        none,
        newestUnreadable,  ///< The version before was given out in its place.
        backupUnreadable,  ///< The newest was given out, but the version before it could not be read.
        unreadable,        ///< Nothing was given out, though the object may be there still.
    };

    /// What the last read of that name could not read. Until a read finds no trouble, writes of it are refused.
    [[nodiscard]] virtual Trouble troubleWith(const std::string& name) const = 0;

    /// Replaces the object whole, or else leaves the old one as it was and gives false. Only what this program has
    /// read or written of the object is replaced.
    virtual bool write(const std::string& name, const nlohmann::json& object, const Judge& judge) = 0;
    /// Writes a new object where no version of it stands, as looked for again just before; gives false and writes
    /// nothing where one does, even one that could not be read.
    virtual bool create(const std::string& name, const nlohmann::json& object, const Judge& judge) = 0;

    /// Deletes the versions that are sound and keeps the others aside.
    virtual bool erase(const std::string& name, const Judge& judge) = 0;
    /// Keeps every version aside, whatever it holds by now, and leaves no object under the name: for an object that
    /// could not be read whole, which may be all there is of it.
    virtual bool setAside(const std::string& name) = 0;

    /// Keeps the object for this program until `release`, or until the program ends however it ends: while it is
    /// held, no other program writes, erases or holds it. False when another program holds it.
    virtual bool hold(const std::string& name) = 0;
    virtual void release(const std::string& name) = 0;
    /// Whether another running program holds the object now.
    [[nodiscard]] virtual bool isHeldElsewhere(const std::string& name) = 0;
};

}  // namespace engine
