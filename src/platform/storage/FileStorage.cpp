#include "platform/storage/FileStorage.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <functional>
#include <iostream>
#include <numeric>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

namespace platform {
namespace {

using Path = std::filesystem::path;
using nlohmann::json;

constexpr auto temporarySuffix = ".new-";
constexpr int deepestNesting = 64;
/// A read that fails is tried again this often in all, with a short pause before each try: a disk that fails once
/// may well read the next time.
constexpr int readAttempts = 3;
constexpr std::chrono::milliseconds pauseBeforeRetry{20};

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

enum class Check {
    none,  ///< The object has no check, as a file from before there were checks.
    passed,
    failed,  ///< Also when the check's own key was damaged.
};

/// Whether the object holds its check under a key that one changed byte made of the check's own.
bool hasLostItsCheckKey(const json& object) {
    const std::string_view checkKey = FileStorage::checkKey;
    return std::ranges::any_of(object.items(), [checkKey](const auto& entry) {
        const std::string& key = entry.key();
        if (key.size() != checkKey.size() || !entry.value().is_string()) return false;
        // The number of letters in which the two differ.
        return std::transform_reduce(key.begin(), key.end(), checkKey.begin(), 0, std::plus<>{},
                                     std::not_equal_to<>{}) == 1;
    });
}

/// Checks the object; the check is taken out.
Check checkedObject(json& object) {
    const auto found = object.find(FileStorage::checkKey);
    if (found == object.end()) return hasLostItsCheckKey(object) ? Check::failed : Check::none;

    const json check = *found;
    object.erase(found);
    return check.is_string() && check.get<std::string>() == checkOf(textOf(object)) ? Check::passed : Check::failed;
}

bool isMissing(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

/// Whether the error is one of reading a file that is there and may be read, which may pass. What is no file that
/// may be read, a folder or a pipe or a huge file, is not.
bool isReadError(const std::error_code& error) {
    return error && !isMissing(error) && error != std::errc::not_supported && error != std::errc::file_too_large;
}

/// A write that was refused, which is told where it is refused: what stands is not what was read, or cannot be read.
class Refusals final : public std::error_category {
public:
    [[nodiscard]] const char* name() const noexcept override { return "storage"; }
    [[nodiscard]] std::string message(int /*value*/) const override { return "every file is kept as it is"; }
};

std::error_code refused() {
    static const Refusals refusals;
    return {1, refusals};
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
    bool isChecked = false;  ///< Whether it passed a check of its own.
    std::string text{};
    std::optional<json> object{};  ///< What the text holds, without its check.
    std::error_code error{};

    /// Whether the file holds something that could not be trusted, and that may be all a player has left.
    [[nodiscard]] bool mustBeKept() const { return state != State::missing && state != State::sound; }

    [[nodiscard]] std::string readError(const Path& file) const {
        return "Could not read " + file.string() + ": " + error.message();
    }

    [[nodiscard]] Sighting sighting() const {
        using enum Sighting::Kind;
        if (state == State::missing) return {};
        if (state == State::unreadable) return {.kind = unknown};
        return {.kind = file, .text = text, .error = error};
    }

    /// Why what stands at the file now is not what was seen there; nothing when it is.
    [[nodiscard]] std::optional<std::string> changeSince(const Sighting& then, const Path& path) const {
        using enum Sighting::Kind;
        const std::string name = path.filename().string();
        if (state == State::unreadable) return "could not read " + name + " (" + error.message() + ")";
        switch (then.kind) {
            case nothing:
                if (state == State::missing) return std::nullopt;
                return name + " has appeared since it was read";
            case unknown: return name + " could not be read when it was last read";
            case file:
                if (state == State::missing) return name + " has gone since it was read";
                if (text != then.text || error != then.error) return name + " has changed since it was read";
                return std::nullopt;
        }
        return std::nullopt;
    }
};

FileStorage::FileStorage(std::filesystem::path folder, std::unique_ptr<Disk> disk)
    : folder(std::move(folder)), disk(std::move(disk)) {}

std::optional<json> FileStorage::read(const std::string& name, const Judge& judge) {
    using enum Version::State;

    const Path file = fileOf(name);
    const auto last = seen.find(name);
    auto [newest, before] = inspectBoth(file, judge, last == seen.end() ? nullptr : &last->second);
    Sightings& found = seen[name] = {newest.sighting(), before.sighting()};
    troubles.erase(name);
    if (newest.state == sound) {
        if (before.state == unreadable) {
            troubles[name] = Trouble::backupUnreadable;
            tellOnce(name, before.readError(previousOf(file)) + "; it is kept as it is, and nothing is saved over " +
                               file.string() + " until the version before can be read");
        }
        return std::move(newest.object);
    }

    const bool standsIn = before.state == sound;
    const std::string then = standsIn ? "; the version before stands in" : "";
    switch (newest.state) {
        case unreadable:
            if (standsIn) {
                troubles[name] = Trouble::newestUnreadable;
                tellOnce(name, newest.readError(file) + then + ", and it is kept as it is until it can be read");
                return std::move(before.object);
            }
            troubles[name] = Trouble::unreadable;
            tellOnce(name, newest.readError(file) +
                               "; no sound version stands in, so it is kept as it is, and "
                               "cannot be used until it can be read");
            return std::nullopt;
        case missing:
            if (standsIn) tellOnce(name, "Could not find " + file.string() + then);
            break;
        case damaged:
        case unsound:
        case unusable:
            if (!standsIn) break;
            switch (setAside(file, newest, then)) {
                case SetAside::done:
                    told.insert(name);
                    found.newest = {};
                    break;
                case SetAside::changed:
                    // Another program has saved in its place since: what it holds is not known, so nothing replaces
                    // it until it is read again.
                    troubles[name] = Trouble::newestUnreadable;
                    found.newest = {.kind = Sighting::Kind::unknown};
                    break;
                case SetAside::failed: break;
            }
            break;
        case sound: break;
    }
    if (standsIn) return std::move(before.object);

    // The version before may be the sound one: nothing is used, or set aside, until it can be read.
    if (before.state == unreadable) {
        troubles[name] = Trouble::unreadable;
        tellOnce(name, before.readError(previousOf(file)) + "; it is kept as it is, and " + file.string() +
                           ", which is not sound, cannot be used until the version before can be read");
        return std::nullopt;
    }

    // No version is sound: the newest that is of some use. An unusable one stays until a write needs its place.
    for (const auto& [version, path, sighting] :
         {std::tuple{&newest, file, &found.newest}, std::tuple{&before, previousOf(file), &found.before}}) {
        if (version->state == unsound) {
            tellOnce(name,
                     "Could not use " + path.string() + ", and no version of it is sound: it is read as it stands");
            return std::move(version->object);
        }
        if (version->state == damaged && setAside(path, *version) == SetAside::done) *sighting = {};
    }
    if (newest.state == unusable || before.state == unusable)
        tellOnce(name, "Could not use " + file.string() + ", and no version of it can be used");
    return std::nullopt;
}

engine::Storage::Trouble FileStorage::troubleWith(const std::string& name) const {
    const auto found = troubles.find(name);
    return found == troubles.end() ? Trouble::none : found->second;
}

bool FileStorage::write(const std::string& name, const json& object, const Judge& judge) {
    const Path file = fileOf(name);
    json checked = object;
    checked.erase(checkKey);
    checked[checkKey] = checkOf(textOf(checked));
    const std::error_code error = store(name, textOf(checked) + '\n', judge);
    if (error == std::errc::file_exists) {
        std::cerr << "Could not save " << file.string() << ": another file has taken its place since it was read, "
                  << "and every file is kept as it is\n";
        return false;
    }
    return error == refused() ? false : succeeded(error, "save", file);
}

bool FileStorage::erase(const std::string& name, const Judge& judge) {
    const Path file = fileOf(name);
    // The previous version goes first: left alone by a kill, it would be read in the file's place.
    std::error_code error = discard(previousOf(file), judge);
    if (!error) error = discard(file, judge);
    if (!error) {
        seen[name] = {};
        troubles.erase(name);
        told.erase(name);
    }
    return succeeded(error, "erase", file);
}

bool FileStorage::create(const std::string& name, const json& object, const Judge& judge) {
    const auto [newest, before] = inspectBoth(fileOf(name), judge, nullptr);
    if (newest.state != Version::State::missing || before.state != Version::State::missing) return false;
    seen[name] = {};
    return write(name, object, judge);
}

bool FileStorage::setAside(const std::string& name) {
    const Judge unknown = [](const json&) { return Verdict::unusable; };
    return erase(name, unknown);
}

bool FileStorage::hold(const std::string& /*name*/) {
    return true;
}

void FileStorage::release(const std::string& /*name*/) {}

bool FileStorage::isHeldElsewhere(const std::string& /*name*/) {
    return false;
}

FileStorage::Path FileStorage::fileOf(const std::string& name) const {
    return folder / (name + ".json");
}

FileStorage::Version FileStorage::inspect(const Path& file, const Judge& judge, bool expected) {
    using enum Version::State;

    // A file that was there a moment ago and is not found may be back in a moment, as on a folder that is synced
    // over a network, which deletes and makes files anew.
    const auto mayPass = [expected](const std::error_code& error) {
        return isReadError(error) || (expected && isMissing(error));
    };
    Version version;
    version.error = disk->read(file, version.text);
    for (int attempt = 2; attempt <= readAttempts && mayPass(version.error); ++attempt) {
        const std::error_code first = version.error;
        std::this_thread::sleep_for(pauseBeforeRetry * (attempt - 1));
        version.error = disk->read(file, version.text);
        if (!version.error)
            std::cerr << "Read " << file.string() << " at try " << attempt << ", after: " << first.message() << '\n';
    }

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
            const Check check = checkedObject(object);
            version.isChecked = check == Check::passed;
            switch (judge(object)) {
                case Verdict::sound: version.state = check == Check::failed ? unsound : sound; break;
                case Verdict::usable: version.state = unsound; break;
                case Verdict::unusable: version.state = unusable; break;
            }
            version.object = std::move(object);
        }
    } else if (isReadError(version.error)) {
        version.state = unreadable;
    } else if (!isMissing(version.error)) {
        version.state = damaged;
    }
    return version;
}

std::pair<FileStorage::Version, FileStorage::Version> FileStorage::inspectBoth(const Path& file, const Judge& judge,
                                                                               const Sightings* last) {
    using enum Version::State;

    const auto wasThere = [last](const Sighting Sightings::*which) {
        return last && (last->*which).kind != Sighting::Kind::nothing;
    };
    Version newest = inspect(file, judge, wasThere(&Sightings::newest));
    Version before = inspect(previousOf(file), judge, wasThere(&Sightings::before));
    // No write leaves the version before without the file itself for longer than a rename takes.
    if (newest.state == missing && before.state != missing && !wasThere(&Sightings::newest))
        newest = inspect(file, judge, /*expected=*/true);
    // Every version that a checking writer makes has its check, so one without a check that came after one with a
    // check lost it.
    if (newest.state == sound && !newest.isChecked && before.state == sound && before.isChecked) newest.state = unsound;
    return {std::move(newest), std::move(before)};
}

std::error_code FileStorage::store(const std::string& name, const std::string& text, const Judge& judge) {
    using enum Version::State;

    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return error;

    const Path file = fileOf(name);
    removeLeftovers(file);
    const auto last = seen.find(name);
    const Sightings* lastSeen = last == seen.end() ? nullptr : &last->second;
    const auto [current, before] = inspectBoth(file, judge, lastSeen);

    // Only what the last read found is replaced: anything else may be what another game has just saved, or what
    // could not be read. A write with no read before it takes what stands now.
    const Sightings now{current.sighting(), before.sighting()};
    const Sightings& then = lastSeen ? *lastSeen : now;
    for (const auto& [version, sighting, path] :
         {std::tuple{&current, &then.newest, file}, std::tuple{&before, &then.before, previousOf(file)}}) {
        if (const auto why = version->changeSince(*sighting, path)) {
            std::cerr << "Could not save " << file.string() << ": " << *why << ", and every file is kept as it is\n";
            return refused();
        }
    }

    // From here on, what is known to stand at each name is kept step by step, for the next write to go by.
    Sightings& left = seen[name] = now;
    if (current.mustBeKept()) {
        if (setAside(file, current) != SetAside::done) return refused();
        left.newest = {};
    } else if (current.state == sound) {
        // The version this write has just read whole and found sound, and no other, becomes the version before.
        if (before.mustBeKept()) {
            if (setAside(previousOf(file), before) != SetAside::done) return refused();
            left.before = {};
        }
        error = replace(previousOf(file), current.text, left.before.kind != Sighting::Kind::nothing);
        if (error) return error;
        left.before = {.kind = Sighting::Kind::file, .text = current.text};
    }
    error = replace(file, text, left.newest.kind != Sighting::Kind::nothing);
    if (error) return error;
    left.newest = {.kind = Sighting::Kind::file, .text = text};
    told.erase(name);
    return {};
}

std::error_code FileStorage::replace(const Path& file, const std::string& text, bool mayReplace) {
    // The temporary file is made anew: what is in its place is a leftover of a process that had this one's number,
    // or a link that someone put there, and is not written through.
    const Path temporary = temporaryOf(file);
    std::error_code error = disk->remove(temporary);
    if (!error) error = disk->write(temporary, text);
    if (!error) error = mayReplace ? disk->rename(temporary, file) : disk->renameToNew(temporary, file);
    if (error) {
        std::ignore = disk->remove(temporary);
        return error;
    }

    if (const std::error_code unsynced = disk->syncFolder(folder)) {
        std::cerr << "Saved " << file.string() << ", but it may not survive a power cut: could not sync "
                  << folder.string() << ": " << unsynced.message() << '\n';
    }
    return {};
}

std::error_code FileStorage::discard(const Path& file, const Judge& judge) {
    const Version version = inspect(file, judge, /*expected=*/false);
    if (version.state == Version::State::missing) return {};

    if (!version.mustBeKept()) {
        const std::error_code error = disk->remove(file);
        return error ? error : disk->syncFolder(folder);
    }
    switch (setAside(file, version)) {
        case SetAside::done: return disk->syncFolder(folder);
        case SetAside::changed: return std::make_error_code(std::errc::device_or_resource_busy);
        case SetAside::failed: return std::make_error_code(std::errc::io_error);
    }
    return {};
}

FileStorage::SetAside FileStorage::setAside(const Path& file, const Version& judged, std::string_view then) {
    std::error_code error;
    Path aside;
    int number = 0;
    do {
        aside = withSuffix(file, ".damaged-" + std::to_string(++number));
        error = disk->renameToNew(file, aside);
    } while (error == std::errc::file_exists);

    // Another program set it aside first.
    if (error == std::errc::no_such_file_or_directory) return SetAside::done;
    if (!succeeded(error, "set aside", file)) return SetAside::failed;

    // Another program may have saved a file in its place after it was judged: that one goes back. What could not be
    // read is not known, and is what erasing sets aside whatever it holds.
    std::string text;
    const std::error_code readError = disk->read(aside, text);
    if (judged.state == Version::State::unreadable || (readError == judged.error && text == judged.text)) {
        std::cerr << "Could not use " << file.string() << ": kept as " << aside.filename().string() << then << '\n';
        return SetAside::done;
    }
    if (const std::error_code back = disk->renameToNew(aside, file)) {
        std::cerr << "Could not put back " << aside.filename().string() << ", which took the place of "
                  << file.filename().string() << " after it was judged: " << back.message() << '\n';
        return SetAside::failed;
    }
    std::cerr << "Kept " << file.string() << ", which has changed since it was read, as it is\n";
    return SetAside::changed;
}

/// Removes the temporary files that writers which are gone left behind. A folder that cannot be listed whole keeps
/// those that were not listed, which harms nothing.
void FileStorage::removeLeftovers(const Path& file) {
    std::vector<std::string> names;
    if (const std::error_code error = disk->list(folder, names))
        std::cerr << "Could not list all of " << folder.string() << ": " << error.message() << '\n';
    for (const std::string& name : names) {
        const auto writer = writerOf(name, file.filename().string());
        if (writer && *writer != ::getpid() && ::kill(*writer, 0) != 0 && errno == ESRCH)
            std::ignore = disk->remove(folder / name);
    }
}

void FileStorage::tellOnce(const std::string& name, const std::string& line) {
    if (told.insert(name).second) std::cerr << line << '\n';
}

}  // namespace platform
