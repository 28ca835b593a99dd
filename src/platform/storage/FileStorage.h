#pragma once

#include <filesystem>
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
///   its own, made anew for each write, so that two programs writing to one folder never spoil each other's files:
///   the last to write wins.
/// - The version before is kept as NAME.json.previous, and is read when the file itself is damaged, unsound, gone or
///   cannot be read. Only a version that the write itself has just read whole and found sound is copied there.
/// - A damaged or unsound file is never deleted or overwritten: it is renamed to end in .damaged-N.
/// - A read that fails is tried again. A file that still cannot be read is no damaged one: it is left as it is, and
///   neither written over nor erased while it cannot be read, nor while the version before stands in for it.
/// - When no version is sound, the newest that can be read is given out as it stands and stays in place.
/// - Each failure is told in one line on stderr.
class FileStorage final : public engine::Storage {
public:
    static constexpr auto checkKey = "check";

    explicit FileStorage(std::filesystem::path folder, std::unique_ptr<Disk> disk = std::make_unique<Disk>());

    std::optional<nlohmann::json> read(const std::string& name, const Judge& judge) override;
    [[nodiscard]] bool wasUnreadable(const std::string& name) const override { return unread.contains(name); }
    bool write(const std::string& name, const nlohmann::json& object, const Judge& judge) override;
    bool erase(const std::string& name, const Judge& judge) override;

private:
    using Path = std::filesystem::path;
    struct Version;

    [[nodiscard]] Path fileOf(const std::string& name) const;
    [[nodiscard]] Version inspect(const Path& file, const Judge& judge);
    /// The file and the version before it, the file judged against the version before.
    [[nodiscard]] std::pair<Version, Version> inspectBoth(const Path& file, const Judge& judge);
    [[nodiscard]] std::error_code store(const std::string& name, const std::string& text, const Judge& judge);
    [[nodiscard]] std::error_code replace(const Path& file, const std::string& text);
    [[nodiscard]] std::error_code discard(const Path& file, const Judge& judge);
    /// Tells of it in one line, which ends with `then`.
    [[nodiscard]] std::error_code setAside(const Path& file, std::string_view then = {});
    void removeLeftovers(const Path& file);
    /// Tells of the trouble with an object, unless one line has told of it since it was last written.
    void tellOnce(const std::string& name, const std::string& line);

    Path folder;
    std::unique_ptr<Disk> disk;
    std::set<std::string> unread;    ///< Names of which the last read found nothing that could be given out.
    std::set<std::string> standIns;  ///< Names for which the last read gave out the version before a file that
                                     ///< could not be read.
    std::set<std::string> told;      ///< Names whose trouble has been told since they were last written.
};

}  // namespace platform
