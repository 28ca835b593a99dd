#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

/// A new folder of its own under the system's temporary folder, removed with all that is in it when this goes.
class TemporaryFolder {
public:
    /// `name` begins the folder's name; the rest is made unique.
    explicit TemporaryFolder(const std::string& name) {
        std::string pattern = std::filesystem::temp_directory_path() / (name + "-XXXXXX");
        if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
        folder = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    TemporaryFolder(TemporaryFolder&&) = delete;
    TemporaryFolder& operator=(TemporaryFolder&&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};
