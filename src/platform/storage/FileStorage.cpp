#include "platform/storage/FileStorage.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <iostream>
#include <tuple>
#include <utility>

#include <nlohmann/json.hpp>
#include <unistd.h>

namespace platform {
namespace {

using Path = std::filesystem::path;
using nlohmann::json;

constexpr auto temporarySuffix = ".new-";
constexpr int deepestNesting = 64;

Path withSuffix(Path file, const std::string& suffix) {
    return file += suffix;
}

Path previousOf(const Path& file) {
    return withSuffix(file, ".previous");
}

/// Each writer has a temporary file of its own, named after its process.
Path temporaryOf(const Path& file) {
    return withSuffix(file, temporarySuffix + std::to_string(::getpid()));
}

/// Tells of the error, if there is one.
bool succeeded(const std::error_code& error, const char* action, const Path& file) {
    if (error) std::cerr << "Could not " << action << ' ' << file.string() << ": " << error.message() << '\n';
    return !error;
}

std::string textOf(const json& object) {
    return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

/// A 64-bit FNV-1a hash of the text, as 16 hexadecimal digits.
std::string checkOf(const std::string& text) {
    std::uint64_t hash = 14'695'981'039'346'656'037U;
    for (const char letter : text) {
        hash ^= static_cast<unsigned char>(letter);
        hash *= 1'099'511'628'211U;
    }
    std::array<char, 16> digits{};
    const std::string hex(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), hash, 16).ptr);
    return std::string(digits.size() - hex.size(), '0') + hex;
}

/// Whether the object's check, if it has one, matches the rest of it. The check is taken out.
bool passesItsCheck(json& object) {
    const auto found = object.find(FileStorage::checkKey);
    if (found == object.end()) return true;

    const json check = *found;
    object.erase(found);
    return check.is_string() && check.get<std::string>() == checkOf(textOf(object));
}

/// The process that has a temporary file of that name, if it has one.
std::optional<pid_t> writerOf(const std::string& name, const std::string& file) {
    for (const std::string& prefix : {file, file + ".previous"}) {
        const std::string start = prefix + temporarySuffix;
        if (!name.starts_with(start)) continue;

        pid_t writer = 0;
        const char* end = name.data() + name.size();
        const auto [last, error] = std::from_chars(name.data() + start.size(), end, writer);
        if (error == std::errc{} && last == end) return writer;
    }
    return std::nullopt;
}

}  // namespace

/// What was found in one file.
struct FileStorage::Version {
    enum class State {
        missing,
        sound,
        unsound,     ///< Read, but failing its check or not what its writer could have written; still usable.
        unusable,    ///< Read, but of no use.
        damaged,     ///< No object, or no file that may be read.
        unreadable,  ///< The file is there, but reading it failed, maybe for a while only.
    };

    State state = State::missing;
    std::string text{};
    std::optional<json> object{};  ///< What the text holds, without its check.
    std::error_code error{};

    /// Whether the file holds something that could not be trusted, and that may be all a player has left.
    [[nodiscard]] bool mustBeKept() const { return state != State::missing && state != State::sound; }
};

FileStorage::FileStorage(std::filesystem::path folder, std::unique_ptr<Disk> disk)
    : folder(std::move(folder)), disk(std::move(disk)) {}

std::optional<json> FileStorage::read(const std::string& name, const Judge& judge) {
    using enum Version::State;

    const Path file = fileOf(name);
    Version newest = inspect(file, judge);
    if (newest.state == unreadable) {
        unread.insert(name);
    } else {
        unread.erase(name);
    }
    if (newest.state == sound) return std::move(newest.object);

    Version before = inspect(previousOf(file), judge);
    const bool standsIn = before.state == sound;
    const std::string then = standsIn ? "; the version before stands in" : "";
    switch (newest.state) {
        case unreadable:
            tellOnce(name, "Could not read " + file.string() + ": " + newest.error.message() + then);
            break;
        case missing:
            if (standsIn) tellOnce(name, "Could not find " + file.string() + then);
            break;
        case damaged:
        case unsound:
        case unusable:
            if (standsIn && succeeded(setAside(file, then), "set aside", file)) told.insert(name);
            break;
        case sound: break;
    }
    if (standsIn) return std::move(before.object);

    // No version is sound: the newest that is of some use. An unusable one stays until a write needs its place.
    for (const auto& [version, path] : {std::pair{&newest, file}, std::pair{&before, previousOf(file)}}) {
        if (version->state == unsound) {
            tellOnce(name,
                     "Could not use " + path.string() + ", and no version of it is sound: it is read as it stands");
            return std::move(version->object);
        }
        if (version->state == damaged) succeeded(setAside(path), "set aside", path);
    }
    if (newest.state == unusable || before.state == unusable)
        tellOnce(name, "Could not use " + file.string() + ", and no version of it can be used");
    return std::nullopt;
}

bool FileStorage::write(const std::string& name, const json& object, const Judge& judge) {
    const Path file = fileOf(name);
    json checked = object;
    checked.erase(checkKey);
    checked[checkKey] = checkOf(textOf(checked));
    return succeeded(store(name, textOf(checked) + '\n', judge), "save", file);
}

bool FileStorage::erase(const std::string& name, const Judge& judge) {
    const Path file = fileOf(name);
    // The previous version goes first: left alone by a kill, it would be read in the file's place.
    std::error_code error = discard(previousOf(file), judge);
    if (!error) error = discard(file, judge);
    if (!error) {
        unread.erase(name);
        told.erase(name);
    }
    return succeeded(error, "erase", file);
}

FileStorage::Path FileStorage::fileOf(const std::string& name) const {
    return folder / (name + ".json");
}

FileStorage::Version FileStorage::inspect(const Path& file, const Judge& judge) {
    using enum Version::State;

    Version version;
    version.error = disk->read(file, version.text);
    if (!version.error) {
        // Nothing stored nests deeply, and what does could not be checked without running out of stack.
        bool isTooDeep = false;
        const json::parser_callback_t watch = [&isTooDeep](int depth, json::parse_event_t /*event*/, json& /*value*/) {
            isTooDeep = isTooDeep || depth > deepestNesting;
            return !isTooDeep;
        };
        json object = json::parse(version.text, watch, /*allow_exceptions=*/false);
        if (isTooDeep || !object.is_object()) {
            version.state = damaged;
        } else {
            const bool passes = passesItsCheck(object);
            switch (judge(object)) {
                case Verdict::sound: version.state = passes ? sound : unsound; break;
                case Verdict::usable: version.state = unsound; break;
                case Verdict::unusable: version.state = unusable; break;
            }
            version.object = std::move(object);
        }
    } else if (version.error == std::errc::not_supported || version.error == std::errc::file_too_large) {
        version.state = damaged;
    } else if (version.error != std::errc::no_such_file_or_directory && version.error != std::errc::not_a_directory) {
        version.state = unreadable;
    }
    return version;
}

std::error_code FileStorage::store(const std::string& name, const std::string& text, const Judge& judge) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return error;

    const Path file = fileOf(name);
    removeLeftovers(file);
    const Version current = inspect(file, judge);
    // A file that could not be read when the object was last read is kept too: what was read then, and is written
    // now, did not come from it.
    if (current.mustBeKept() || (unread.contains(name) && current.state == Version::State::sound)) {
        error = setAside(file);
    } else if (current.state == Version::State::sound) {
        if (inspect(previousOf(file), judge).mustBeKept()) error = setAside(previousOf(file));
        if (!error) error = replace(previousOf(file), current.text);
    }
    if (!error) error = replace(file, text);
    if (!error) {
        unread.erase(name);
        told.erase(name);
    }
    return error;
}

std::error_code FileStorage::replace(const Path& file, const std::string& text) {
    const Path temporary = temporaryOf(file);
    std::error_code error = disk->write(temporary, text);
    if (!error) error = disk->rename(temporary, file);
    if (!error) return disk->syncFolder(folder);

    std::ignore = disk->remove(temporary);
    return error;
}

std::error_code FileStorage::discard(const Path& file, const Judge& judge) {
    const Version version = inspect(file, judge);
    if (version.state == Version::State::missing) return {};

    const std::error_code error = version.mustBeKept() ? setAside(file) : disk->remove(file);
    return error ? error : disk->syncFolder(folder);
}

std::error_code FileStorage::setAside(const Path& file, std::string_view then) {
    std::error_code error;
    Path aside;
    int number = 0;
    do {
        aside = withSuffix(file, ".damaged-" + std::to_string(++number));
        error = disk->renameToNew(file, aside);
    } while (error == std::errc::file_exists);

    // Another program set it aside first.
    if (error == std::errc::no_such_file_or_directory) return {};
    if (!error)
        std::cerr << "Could not use " << file.string() << ": kept as " << aside.filename().string() << then << '\n';
    return error;
}

/// Removes the temporary files that writers which are gone left behind.
void FileStorage::removeLeftovers(const Path& file) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const auto writer = writerOf(entry.path().filename().string(), file.filename().string());
        if (writer && *writer != ::getpid() && ::kill(*writer, 0) != 0 && errno == ESRCH)
            std::ignore = disk->remove(entry.path());
    }
}

void FileStorage::tellOnce(const std::string& name, const std::string& line) {
    if (told.insert(name).second) std::cerr << line << '\n';
}

}  // namespace platform
