#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/system/Storage.h"
#include "platform/storage/Disk.h"

namespace platform {

/// Keeps each stored object as NAME.json in one folder, so that nothing short of erasing it loses it.
///
/// - Each file carries, under `checkKey`, a check of the rest of it. A file without one, from before there were
///   checks or made by hand, is judged by what it holds alone, unless the version before it has a check: then it is
///   one whose check was lost.
/// - A write that fails or is cut off leaves the old object or the new one, whole. Each writer has temporary files of
///   its own, made anew for each write, so that two programs writing to one folder never spoil each other's files.
/// - A write replaces only its own versions: those that hold exactly what this program has read whole, or written or
///   tried to write, since it started. It puts a file where nothing stands by a rename that replaces nothing. Any
///   other version (another program's save, a change by hand) refuses it, and every file stays. So each write goes
///   by what stands when it is made, and a step that failed, or may have happened anyway, costs that write only.
/// - An object is changed under its lock, NAME.json.lock, taken across the comparison and the renames; a program that
///   holds an object keeps its lock until it lets go or ends. A write, an erase or a set-aside of an object that
///   another program holds is refused. Where the file system has no locks, this goes on without them.
/// - The version before is kept as NAME.json.previous, and is read when the file itself is damaged, unsound, gone or
///   cannot be read. Only a version that the write itself has just read whole and found sound is copied there.
/// - A damaged or unsound file is never deleted or overwritten: it is renamed to end in .damaged-N, and only the very
///   file that was judged is.
/// - A read that fails is tried again, and so is either file not found where this program saw one at its last look,
///   or, at its first look, beside the other file. A file that still cannot be read, or that was seen and is still
///   not found, is no damaged one: it is left as it is, and neither written over while it cannot be read, nor while
///   the version before stands in for it.
/// - When no version is sound, the newest that can be read is given out as it stands and stays in place.
/// - Each failure is told in one line on stderr. No error of the disk leaves it as an exception.
class FileStorage final : public engine::Storage {
public:
    static constexpr auto checkKey = "check";

    explicit FileStorage(std::filesystem::path folder, std::unique_ptr<Disk> disk = std::make_unique<Disk>());

    std::optional<nlohmann::json> read(const std::string& name, const Judge& judge) override;
    [[nodiscard]] Trouble troubleWith(const std::string& name) const override;
    bool write(const std::string& name, const nlohmann::json& object, const Judge& judge) override;
    bool create(const std::string& name, const nlohmann::json& object, const Judge& judge) override;
    bool erase(const std::string& name, const Judge& judge) override;
    bool setAside(const std::string& name) override;
    bool hold(const std::string& name) override;
    void release(const std::string& name) override;
    [[nodiscard]] bool isHeldElsewhere(const std::string& name) override;

private:
    using Path = std::filesystem::path;
    struct Version;
    /// What tells one version from another: what reading it gave, an error or its text.
    using Identity = std::pair<std::error_code, std::string>;

    /// What a look at one file expects to find there. A file that is expected and not found is looked for again.
    enum class Expect {
        nothing,
        maybe,  ///< Not found again, it is gone.
        file,   ///< Not found again, it is a file that cannot be read now.
    };
    struct Expected {
        Expect newest = Expect::nothing;
        Expect before = Expect::nothing;
    };
    /// What this program knows of one object.
    struct Known {
        std::set<Identity> own;           ///< Every version that it has read whole, or written or tried to write.
        std::optional<Expected> looks{};  ///< What its last look, or its last change, left at each file.
        Trouble trouble = Trouble::none;  ///< What its last read could not read.
        bool isTold = false;              ///< Whether its trouble has been told since it was last written.
    };
    enum class SetAside { done, changed, failed };
    enum class Locking { taken, free, elsewhere, unavailable };

    [[nodiscard]] Path fileOf(const std::string& name) const;
    /// The version before, given out in the place of a newest that is not sound.
    [[nodiscard]] std::optional<nlohmann::json> standIn(const std::string& name, const Version& newest, Version before);
    /// Where no version is sound: the newest that is of some use.
    [[nodiscard]] std::optional<nlohmann::json> bestOf(const std::string& name, Version newest, Version before);
    /// `missed` is what a try that was made already gave.
    [[nodiscard]] Version inspect(const Path& file, const Judge& judge, Expect expect,
                                  const std::error_code& missed = {});
    /// The file and the version before it, the file judged against the version before.
    [[nodiscard]] std::pair<Version, Version> inspectBoth(const Path& file, const Judge& judge,
                                                          const std::optional<Expected>& expected);

    /// A write, or a creation, of the text of an object, which tells of a refusal itself.
    using Saving = std::error_code (FileStorage::*)(const std::string& name, const std::string& text,
                                                    const Judge& judge);
    bool save(const std::string& name, const nlohmann::json& object, const Judge& judge, Saving saving);
    [[nodiscard]] std::error_code store(const std::string& name, const std::string& text, const Judge& judge);
    [[nodiscard]] std::error_code make(const std::string& name, const std::string& text, const Judge& judge);
    /// Why a save may not replace what stands, told in one line; nothing when it may. `expected` is what the save
    /// expected, none when this program has not looked at the object.
    [[nodiscard]] std::error_code refusalOf(const std::string& name, const Version& current, const Version& before,
                                            const std::optional<Expected>& expected) const;
    /// Puts the text at the file, one of the object's. With `mayReplace` false, fails rather than replace a file that
    /// has appeared. Tells of a refusal itself.
    [[nodiscard]] std::error_code replace(const Path& object, const Path& file, const std::string& text,
                                          bool mayReplace);
    [[nodiscard]] std::error_code discard(const Path& file, const Judge& judge);
    /// Renames the judged file to end in .damaged-N, or nothing when another has taken its place by then. Tells of it
    /// in one line, which ends with `then`.
    [[nodiscard]] SetAside moveAside(const Path& file, const Version& judged, std::string_view then = {});
    /// As `moveAside`, unless another program holds the object, which may be saving it.
    [[nodiscard]] SetAside setAsideUnlessHeld(const std::string& name, const Path& file, const Version& judged,
                                              std::string_view then);
    void removeLeftovers(const Path& file);
    /// Tells of the trouble with an object, unless one line has told of it since it was last written.
    void tellOnce(const std::string& name, const std::string& line);

    /// Runs the change with the object's lock, which is taken for it unless this program holds the object; refuses it,
    /// in a line that says what could not be done, while another program holds it.
    bool underLock(const std::string& name, std::string_view action, const std::function<bool()>& change);
    /// The object's lock for one change, empty when none is needed or none can be had; nothing while another has it.
    [[nodiscard]] std::optional<Disk::Lock> lockForChange(const std::string& name);
    [[nodiscard]] Locking lock(const std::string& name, bool make, Disk::Lock& kept);

    Path folder;
    std::unique_ptr<Disk> disk;
    std::map<std::string, Known> known;
    std::map<std::string, Disk::Lock> held;  ///< The objects held for this program, by their locks.
    bool hasToldOfNoLocks = false;
};

}  // namespace platform
