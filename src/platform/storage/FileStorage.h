#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "engine/system/Storage.h"
#include "platform/storage/Disk.h"

namespace platform {

/// Keeps each stored object as NAME.json in one folder, so that nothing short of erasing it loses it.
///
/// - A write that fails or is cut off leaves the old object or the new one, whole.
/// - The version before is kept as NAME.json.previous, and is read when the file itself is damaged or gone.
/// - A damaged file is never deleted or overwritten: it is renamed to end in .damaged-N.
/// - Each failure is told in one line on stderr.
class FileStorage final : public engine::Storage {
public:
    explicit FileStorage(std::filesystem::path folder, std::unique_ptr<Disk> disk = std::make_unique<Disk>());

    std::optional<nlohmann::json> read(const std::string& name) override;
    bool write(const std::string& name, const nlohmann::json& object) override;
    bool erase(const std::string& name) override;

private:
    using Path = std::filesystem::path;
    struct Version;

    [[nodiscard]] Path fileOf(const std::string& name) const;
    [[nodiscard]] Version inspect(const Path& file);
    [[nodiscard]] std::optional<nlohmann::json> load(const Path& file);
    [[nodiscard]] std::error_code store(const Path& file, const std::string& text);
    [[nodiscard]] std::error_code replace(const Path& file, const std::string& text);
    [[nodiscard]] std::error_code discard(const Path& file);
    [[nodiscard]] std::error_code setAside(const Path& file);

    Path folder;
    std::unique_ptr<Disk> disk;
};

}  // namespace platform
