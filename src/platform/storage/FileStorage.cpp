#include "platform/storage/FileStorage.h"

#include <iostream>
#include <tuple>
#include <utility>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Path = std::filesystem::path;

Path withSuffix(Path file, const std::string& suffix) {
    return file += suffix;
}

Path previousOf(const Path& file) {
    return withSuffix(file, ".previous");
}

/// Tells of the error, if there is one.
bool succeeded(const std::error_code& error, const char* action, const Path& file) {
    if (error) std::cerr << "Could not " << action << ' ' << file.string() << ": " << error.message() << '\n';
    return !error;
}

}  // namespace

/// What was found in one file.
struct FileStorage::Version {
    enum class State { missing, good, damaged, unreadable };

    State state = State::missing;
    std::string text{};
    std::error_code error{};

    /// Whether the file holds something that could not be understood, and that may be all a player has left.
    [[nodiscard]] bool mustBeKept() const { return state == State::damaged || state == State::unreadable; }
};

FileStorage::FileStorage(std::filesystem::path folder, std::unique_ptr<Disk> disk)
    : folder(std::move(folder)), disk(std::move(disk)) {}

std::optional<nlohmann::json> FileStorage::read(const std::string& name) {
    const Path file = fileOf(name);
    if (auto object = load(file)) return object;
    return load(previousOf(file));
}

bool FileStorage::write(const std::string& name, const nlohmann::json& object) {
    const Path file = fileOf(name);
    const std::string text = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    return succeeded(store(file, text), "save", file);
}

bool FileStorage::erase(const std::string& name) {
    const Path file = fileOf(name);
    // The previous version goes first: left alone by a kill, it would be read in the file's place.
    std::error_code error = discard(previousOf(file));
    if (!error) error = discard(file);
    return succeeded(error, "erase", file);
}

FileStorage::Path FileStorage::fileOf(const std::string& name) const {
    return folder / (name + ".json");
}

FileStorage::Version FileStorage::inspect(const Path& file) {
    using enum Version::State;

    Version version;
    version.error = disk->read(file, version.text);
    if (!version.error) {
        version.state =
            nlohmann::json::parse(version.text, nullptr, /*allow_exceptions=*/false).is_object() ? good : damaged;
    } else if (version.error != std::errc::no_such_file_or_directory && version.error != std::errc::not_a_directory) {
        version.state = unreadable;
    }
    return version;
}

std::optional<nlohmann::json> FileStorage::load(const Path& file) {
    switch (const Version version = inspect(file); version.state) {
        case Version::State::good: return nlohmann::json::parse(version.text);
        case Version::State::damaged: succeeded(setAside(file), "set aside the damaged", file); break;
        // The trouble may pass, so the file stays where it is until a write needs its place.
        case Version::State::unreadable: succeeded(version.error, "read", file); break;
        case Version::State::missing: break;
    }
    return std::nullopt;
}

std::error_code FileStorage::store(const Path& file, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return error;

    const Version current = inspect(file);
    if (current.mustBeKept()) {
        error = setAside(file);
    } else if (current.state == Version::State::good) {
        if (inspect(previousOf(file)).mustBeKept()) error = setAside(previousOf(file));
        if (!error) error = replace(previousOf(file), current.text);
    }
    return error ? error : replace(file, text);
}

std::error_code FileStorage::replace(const Path& file, const std::string& text) {
    const Path temporary = withSuffix(file, ".new");
    std::error_code error = disk->write(temporary, text);
    if (!error) error = disk->rename(temporary, file);
    if (!error) return disk->syncFolder(folder);

    std::ignore = disk->remove(temporary);
    return error;
}

std::error_code FileStorage::discard(const Path& file) {
    const Version version = inspect(file);
    if (version.state == Version::State::missing) return {};

    const std::error_code error = version.mustBeKept() ? setAside(file) : disk->remove(file);
    return error ? error : disk->syncFolder(folder);
}

std::error_code FileStorage::setAside(const Path& file) {
    std::error_code error;
    Path aside;
    int number = 0;
    do {
        aside = withSuffix(file, ".damaged-" + std::to_string(++number));
    } while (std::filesystem::exists(aside, error));

    if (!error) error = disk->rename(file, aside);
    if (!error) std::cerr << "Could not use " << file.string() << ": kept as " << aside.filename().string() << '\n';
    return error;
}

}  // namespace platform
