#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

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
/// - A write replaces only what the last read of the object found: when a file has appeared, changed or gone since
///   (another program saved it, say), or cannot be read now, the write is refused and every file stays.
/// - The version before is kept as NAME.json.previous, and is read when the file itself is damaged, unsound, gone or
///   cannot be read. Only a version that the write itself has just read whole and found sound is copied there.
/// - A damaged or unsound file is never deleted or overwritten: it is renamed to end in .damaged-N, and only the very
///   file that was judged is.
/// - A read that fails is tried again, and so is a file not found where one was a moment before (at the last read,
///   or beside its version before). A file that still cannot be read is no damaged one: it is left as it is, and
///   neither written over while it cannot be read, nor while the version before stands in for it.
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

    /// What was found at one file: nothing, a file whose content is not known, or a file with that content.
    struct Sighting {
        enum class Kind { nothing, unknown, file };
        Kind kind = Kind::nothing;
        std::string text{};
        std::error_code error{};  ///< Why a file that is there gave no text, as a folder gives none.
    };
    /// What was found at an object's file and at its version before.
    struct Sightings {
        Sighting newest;
        Sighting before;
    };
    enum class SetAside { done, changed, failed };

    [[nodiscard]] Path fileOf(const std::string& name) const;
    /// A file that is `expected` there is looked for again when it is not found, as a read that fails is read again.
    [[nodiscard]] Version inspect(const Path& file, const Judge& judge, bool expected);
    /// The file and the version before it, the file judged against the version before.
    [[nodiscard]] std::pair<Version, Version> inspectBoth(const Path& file, const Judge& judge, const Sightings* last);
    [[nodiscard]] std::error_code store(const std::string& name, const std::string& text, const Judge& judge);
    /// With `mayReplace` false, fails with `file_exists` rather than replace a file that has appeared.
    [[nodiscard]] std::error_code replace(const Path& file, const std::string& text, bool mayReplace);
    [[nodiscard]] std::error_code discard(const Path& file, const Judge& judge);
    /// Renames the judged file to end in .damaged-N, or nothing when another has taken its place by then. Tells of it
    /// in one line, which ends with `then`.
    [[nodiscard]] SetAside setAside(const Path& file, const Version& judged, std::string_view then = {});
    void removeLeftovers(const Path& file);
    /// Tells of the trouble with an object, unless one line has told of it since it was last written.
    void tellOnce(const std::string& name, const std::string& line);

    Path folder;
    std::unique_ptr<Disk> disk;
    std::map<std::string, Sightings> seen;    ///< What the last read or write of each name found, or left.
    std::map<std::string, Trouble> troubles;  ///< What the last read of each name could not read.
    std::set<std::string> told;               ///< Names whose trouble has been told since they were last written.
};

}  // namespace platform
