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
constexpr auto asideSuffix = ".damaged-";
constexpr int deepestNesting = 64;
/// A read that fails is tried again this often in all, with a short pause before each try: a disk that fails once
/// may well read the next time.
constexpr int readAttempts = 3;
constexpr std::chrono::milliseconds pauseBeforeRetry{20};
/// The names that a file is set aside under, from .damaged-1: far more than damage ever leaves, and few enough that
/// a folder full of them, or one that says that each is taken, is given up on at once.
constexpr int asideNames = 100;

Path withSuffix(Path file, const std::string& suffix) {
    return file += suffix;
}

Path previousOf(const Path& file) {
    return withSuffix(file, ".previous");
}

Path lockOf(const Path& file) {
    return withSuffix(file, ".lock");
}

/// Each writer has a temporary file of its own, named after its process.
Path temporaryOf(const Path& file) {
    return withSuffix(file, temporarySuffix + std::to_string(::getpid()));
}

/// Tells of the error, if there is one.
bool succeeded(const std::error_code& error, std::string_view action, const Path& file) {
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

/// The text of the object as it is stored, with its check.
std::string storedTextOf(const json& object) {
    json checked = object;
    checked.erase(FileStorage::checkKey);
    checked[FileStorage::checkKey] = checkOf(textOf(checked));
    return textOf(checked) + '\n';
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

/// A change that was refused, which is told where it is refused: what stands is not this program's, or cannot be
/// read, or another program holds it.
class Refusals final : public std::error_category {
public:
    [[nodiscard]] const char* name() const noexcept override { return "storage"; }
    [[nodiscard]] std::string message(int /*value*/) const override { return "every file is kept as it is"; }
};

std::error_code refused() {
    static const Refusals refusals;
    return {1, refusals};
}

/// Tells why the save was refused.
std::error_code refusal(const Path& file, const std::string& why) {
    std::cerr << "Could not save " << file.string() << ": " << why << ", and every file is kept as it is\n";
    return refused();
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
        unreadable,  ///< The file is there, or was, but reading it failed, maybe for a while only.
    };

    State state = State::missing;
    Expect expected = Expect::nothing;  ///< What the look that found it expected there.
    bool isChecked = false;             ///< Whether it passed a check of its own.
    std::string text{};
    std::optional<json> object{};  ///< What the text holds, without its check.
    std::error_code error{};

    [[nodiscard]] bool stands() const { return state != State::missing; }
    /// Whether what it holds is known: a text, or a file that gives none, as a folder.
    [[nodiscard]] bool isKnown() const { return stands() && state != State::unreadable; }
    [[nodiscard]] Identity identity() const { return {error, text}; }
    /// Whether the file holds something that could not be trusted, and that may be all a player has left.
    [[nodiscard]] bool mustBeKept() const { return stands() && state != State::sound; }
    /// Whether it is worth nothing as a career, so that a new object may take its place once it is set aside.
    [[nodiscard]] bool isWorthless() const { return state == State::damaged || state == State::unusable; }
    /// What a later look expects here. A file that gave an error where none was seen before may not be there at all,
    /// so that a later look that does not find it takes it as gone.
    [[nodiscard]] Expect left() const {
        if (!stands()) return Expect::nothing;
        return isKnown() ? Expect::file : std::max(expected, Expect::maybe);
    }

    [[nodiscard]] std::string readError(const Path& file) const {
        return "Could not read " + file.string() + ": " + error.message();
    }

    /// Judges the text that was read.
    void judgeBy(const Judge& judge) {
        using enum State;

        // Nothing stored nests deeply, and what does could not be checked without running out of stack.
        bool isTooDeep = false;
        const json::parser_callback_t watch = [&isTooDeep](int depth, json::parse_event_t /*event*/, json& /*value*/) {
            isTooDeep = isTooDeep || depth > deepestNesting;
            return !isTooDeep;
        };
        json read = json::parse(text, watch, /*allow_exceptions=*/false);
        if (isTooDeep || !read.is_object()) {
            state = damaged;
            return;
        }
        const Check check = checkedObject(read);
        isChecked = check == Check::passed;
        switch (judge(read)) {
            case Verdict::sound: state = check == Check::failed ? unsound : sound; break;
            case Verdict::usable: state = unsound; break;
            case Verdict::unusable: state = unusable; break;
        }
        object = std::move(read);
    }
};

FileStorage::FileStorage(std::filesystem::path folder, std::unique_ptr<Disk> disk)
    : folder(std::move(folder)), disk(std::move(disk)) {}

std::optional<json> FileStorage::read(const std::string& name, const Judge& judge) {
    using enum Version::State;

    const Path file = fileOf(name);
    Known& object = known[name];
    auto [newest, before] = inspectBoth(file, judge, object.looks);
    object.looks = Expected{newest.left(), before.left()};
    for (const Version* version : {&newest, &before}) {
        if (version->isKnown()) object.own.insert(version->identity());
    }
    object.trouble = Trouble::none;
    if (newest.state == sound) {
        if (before.state == unreadable) {
            object.trouble = Trouble::backupUnreadable;
            tellOnce(name, before.readError(previousOf(file)) + "; it is kept as it is, and nothing is saved over " +
                               file.string() + " until the version before can be read");
        }
        return std::move(newest.object);
    }
    if (before.state == sound) return standIn(name, newest, std::move(before));
    return bestOf(name, std::move(newest), std::move(before));
}

std::optional<json> FileStorage::standIn(const std::string& name, const Version& newest, Version before) {
    using enum Version::State;

    const Path file = fileOf(name);
    Known& object = known[name];
    const std::string then = "; the version before stands in";
    switch (newest.state) {
        case unreadable:
            object.trouble = Trouble::newestUnreadable;
            tellOnce(name, newest.readError(file) + then + ", and it is kept as it is until it can be read");
            break;
        case missing: tellOnce(name, "Could not find " + file.string() + then); break;
        case damaged:
        case unsound:
        case unusable:
            switch (setAsideUnlessHeld(name, file, newest, then)) {
                case SetAside::done:
                    object.isTold = true;
                    object.looks->newest = Expect::nothing;
                    break;
                case SetAside::changed:
                    // Another program has saved in its place since: what it holds is not known, so nothing replaces
                    // it until it is read again.
                    object.trouble = Trouble::newestUnreadable;
                    break;
                case SetAside::failed: break;
            }
            break;
        case sound: break;
    }
    return std::move(before.object);
}

std::optional<json> FileStorage::bestOf(const std::string& name, Version newest, Version before) {
    using enum Version::State;

    const Path file = fileOf(name);
    Known& object = known[name];
    if (newest.state == unreadable) {
        object.trouble = Trouble::unreadable;
        tellOnce(name, newest.readError(file) +
                           "; no sound version stands in, so it is kept as it is, and cannot be used until it can "
                           "be read");
        return std::nullopt;
    }
    // The version before may be the sound one: nothing is used, or set aside, until it can be read.
    if (before.state == unreadable) {
        object.trouble = Trouble::unreadable;
        tellOnce(name, before.readError(previousOf(file)) + "; it is kept as it is, and " + file.string() +
                           ", which is not sound, cannot be used until the version before can be read");
        return std::nullopt;
    }

    // An unusable one stays until a write needs its place.
    for (const auto& [version, path, expect] : {std::tuple{&newest, file, &object.looks->newest},
                                                std::tuple{&before, previousOf(file), &object.looks->before}}) {
        if (version->state == unsound) {
            tellOnce(name,
                     "Could not use " + path.string() + ", and no version of it is sound: it is read as it stands");
            return std::move(version->object);
        }
        if (version->state == damaged && setAsideUnlessHeld(name, path, *version, {}) == SetAside::done)
            *expect = Expect::nothing;
    }
    if (newest.state == unusable || before.state == unusable)
        tellOnce(name, "Could not use " + file.string() + ", and no version of it can be used");
    return std::nullopt;
}

engine::Storage::Trouble FileStorage::troubleWith(const std::string& name) const {
    const auto found = known.find(name);
    return found == known.end() ? Trouble::none : found->second.trouble;
}

bool FileStorage::write(const std::string& name, const json& object, const Judge& judge) {
    return save(name, object, judge, &FileStorage::store);
}

bool FileStorage::create(const std::string& name, const json& object, const Judge& judge) {
    return save(name, object, judge, &FileStorage::make);
}

bool FileStorage::save(const std::string& name, const json& object, const Judge& judge, Saving saving) {
    const Path file = fileOf(name);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!succeeded(error, "save", file)) return false;

    return underLock(name, "save", [&] {
        error = (this->*saving)(name, storedTextOf(object), judge);
        return error != refused() && succeeded(error, "save", file);
    });
}

bool FileStorage::erase(const std::string& name, const Judge& judge) {
    const Path file = fileOf(name);
    return underLock(name, "erase", [&] {
        // The previous version goes first: left alone by a kill, it would be read in the file's place.
        std::error_code error = discard(previousOf(file), judge);
        if (!error) error = discard(file, judge);
        Known& object = known[name];
        // What stands after a failed step is not known: it is looked at again.
        object = {.own = error ? object.own : std::set<Identity>{},
                  .looks = error ? Expected{Expect::maybe, Expect::maybe} : Expected{}};
        return succeeded(error, "erase", file);
    });
}

bool FileStorage::setAside(const std::string& name) {
    const Path file = fileOf(name);
    return underLock(name, "set aside", [&] {
        // Whatever they hold by now. The previous version goes first, as in an erase, and the file stays if it stays.
        const Version unknown{.state = Version::State::unreadable};
        const bool isDone =
            moveAside(previousOf(file), unknown) == SetAside::done && moveAside(file, unknown) == SetAside::done;
        known[name] = {.looks = isDone ? Expected{} : Expected{Expect::maybe, Expect::maybe}};
        return isDone;
    });
}

bool FileStorage::hold(const std::string& name) {
    if (held.contains(name)) return true;

    // A new object is held before it is first written.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    Disk::Lock kept;
    if (lock(name, /*make=*/true, kept) == Locking::elsewhere) return false;
    held.emplace(name, std::move(kept));
    return true;
}

void FileStorage::release(const std::string& name) {
    held.erase(name);
}

bool FileStorage::isHeldElsewhere(const std::string& name) {
    if (held.contains(name)) return false;

    // A look that neither makes a lock file nor takes the lock, so that a game that asks again and again never keeps
    // another from taking the object. Where there is no lock file, no one holds the object.
    bool locked = false;
    return !disk->isLocked(lockOf(fileOf(name)), locked) && locked;
}

FileStorage::Path FileStorage::fileOf(const std::string& name) const {
    return folder / (name + ".json");
}

FileStorage::Version FileStorage::inspect(const Path& file, const Judge& judge, Expect expect,
                                          const std::error_code& missed) {
    using enum Version::State;

    // A file that was there a moment ago and is not found may be back in a moment, as on a folder that is synced
    // over a network, which deletes and makes files anew.
    const auto mayPass = [expect](const std::error_code& error) {
        return isReadError(error) || (expect != Expect::nothing && isMissing(error));
    };
    Version version;
    version.expected = expect;
    int attempt = missed ? 1 : 0;
    version.error = missed;
    do {
        if (attempt > 0) std::this_thread::sleep_for(pauseBeforeRetry * attempt);
        const std::error_code first = version.error;
        version.error = disk->read(file, version.text);
        ++attempt;
        if (!version.error && first)
            std::cerr << "Read " << file.string() << " at try " << attempt << ", after: " << first.message() << '\n';
    } while (attempt < readAttempts && mayPass(version.error));

    if (!version.error) {
        version.judgeBy(judge);
    } else if (isReadError(version.error)) {
        version.state = unreadable;
    } else if (isMissing(version.error)) {
        // One that was seen is not known to be gone: it cannot be read now.
        if (expect == Expect::file) version.state = unreadable;
    } else {
        version.state = damaged;
    }
    return version;
}

std::pair<FileStorage::Version, FileStorage::Version> FileStorage::inspectBoth(
    const Path& file, const Judge& judge, const std::optional<Expected>& expected) {
    using enum Version::State;

    const Expected expect = expected.value_or(Expected{});
    Version newest = inspect(file, judge, expect.newest);
    Version before = inspect(previousOf(file), judge, expect.before);
    // At the first look, a file not found beside the other is looked for again: no write leaves the version before
    // alone for longer than a rename takes, and a version before that is not found may be being made anew.
    if (!expected) {
        if (newest.state == missing && before.stands()) newest = inspect(file, judge, Expect::maybe, newest.error);
        if (before.state == missing && newest.stands())
            before = inspect(previousOf(file), judge, Expect::maybe, before.error);
    }
    // Every version that a checking writer makes has its check, so one without a check that came after one with a
    // check lost it.
    if (newest.state == sound && !newest.isChecked && before.state == sound && before.isChecked) newest.state = unsound;
    return {std::move(newest), std::move(before)};
}

std::error_code FileStorage::store(const std::string& name, const std::string& text, const Judge& judge) {
    using enum Version::State;

    const Path file = fileOf(name);
    removeLeftovers(file);
    Known& object = known[name];
    if (object.trouble != Trouble::none) {
        const Path& unread = object.trouble == Trouble::backupUnreadable ? previousOf(file) : file;
        return refusal(file, unread.filename().string() + " could not be read when it was last read");
    }

    // A file that this game saw and does not find now is taken as gone: the renames below then replace nothing.
    std::optional<Expected> expect = object.looks;
    if (expect) {
        for (Expect* which : {&expect->newest, &expect->before}) *which = std::min(*which, Expect::maybe);
    }
    const auto [current, before] = inspectBoth(file, judge, expect);
    if (const std::error_code why = refusalOf(name, current, before, expect)) return why;

    // From here on, what may stand at each name is kept step by step, for the next look to go by. What this write
    // tries to put in place is its own, whether or not the disk says that it got there.
    Expected& left = object.looks.emplace(Expected{current.left(), before.left()});
    object.own.insert({{}, text});
    if (current.mustBeKept()) {
        if (moveAside(file, current) != SetAside::done) return refused();
        left.newest = Expect::nothing;
    } else if (current.state == sound) {
        // The version this write has just read whole and found sound, and no other, becomes the version before.
        if (before.mustBeKept()) {
            if (moveAside(previousOf(file), before) != SetAside::done) return refused();
            left.before = Expect::nothing;
        }
        const std::error_code error = replace(file, previousOf(file), current.text, left.before != Expect::nothing);
        left.before = std::max(left.before, Expect::maybe);
        if (error) return error;
        left.before = Expect::file;
    }
    const std::error_code error = replace(file, file, text, left.newest != Expect::nothing);
    left.newest = std::max(left.newest, Expect::maybe);
    if (error) return error;
    left.newest = Expect::file;
    object.isTold = false;
    return {};
}

std::error_code FileStorage::refusalOf(const std::string& name, const Version& current, const Version& before,
                                       const std::optional<Expected>& expected) const {
    const Path file = fileOf(name);
    const Expected seen = expected.value_or(Expected{});
    const std::set<Identity>& own = known.at(name).own;
    for (const auto& [version, path, wasSeen] :
         {std::tuple{&current, file, seen.newest != Expect::nothing},
          std::tuple{&before, previousOf(file), seen.before != Expect::nothing}}) {
        const std::string named = path.filename().string();
        if (version->state == Version::State::unreadable)
            return refusal(file, "could not read " + named + " (" + version->error.message() + ")");
        if (!version->stands() || own.contains(version->identity())) continue;
        if (!expected) return refusal(file, named + " has not been read by this game");
        return refusal(file, named + (wasSeen ? " has changed since it was read" : " has appeared since it was read"));
    }
    return {};
}

std::error_code FileStorage::make(const std::string& name, const std::string& text, const Judge& judge) {
    const Path file = fileOf(name);
    removeLeftovers(file);
    Known& object = known[name];

    // Looked at again as closely as a file that was seen, so that a career is not taken for nothing.
    const auto [newest, before] = inspectBoth(file, judge, Expected{Expect::maybe, Expect::maybe});
    object.looks = Expected{newest.left(), before.left()};
    for (const auto& [version, path] : {std::pair{&newest, file}, std::pair{&before, previousOf(file)}}) {
        const std::string named = path.filename().string();
        if (version->state == Version::State::unreadable)
            return refusal(file, "could not read " + named + " (" + version->error.message() + ")");
        if (version->stands() && !version->isWorthless())
            return refusal(file, named + " holds a version of it, which a new one does not replace");
    }

    // What is worth nothing is still kept aside, bytes and all.
    for (const auto& [version, path, expect] : {std::tuple{&newest, file, &object.looks->newest},
                                                std::tuple{&before, previousOf(file), &object.looks->before}}) {
        if (!version->stands()) continue;
        if (moveAside(path, *version) != SetAside::done) return refused();
        *expect = Expect::nothing;
    }
    object.own = {{{}, text}};
    object.trouble = Trouble::none;
    object.isTold = false;
    const std::error_code error = replace(file, file, text, /*mayReplace=*/false);
    object.looks->newest = error ? Expect::maybe : Expect::file;
    return error;
}

std::error_code FileStorage::replace(const Path& object, const Path& file, const std::string& text, bool mayReplace) {
    // The temporary file is made anew: what is in its place is a leftover of a process that had this one's number,
    // or a link that someone put there, and is not written through.
    const Path temporary = temporaryOf(file);
    std::error_code error = disk->remove(temporary);
    if (!error) error = disk->write(temporary, text);
    if (error == std::errc::file_exists) {
        // Made again between its removal and its making: by another program, or a link planted there.
        std::ignore = disk->remove(temporary);
        return refusal(object, "its temporary file " + temporary.filename().string() + " was taken as it was made");
    }
    if (!error) error = mayReplace ? disk->rename(temporary, file) : disk->renameToNew(temporary, file);
    if (error) {
        std::ignore = disk->remove(temporary);
        if (error == std::errc::file_exists)
            return refusal(object, "another file has taken its place since it was read");
        return error;
    }

    if (const std::error_code unsynced = disk->syncFolder(folder)) {
        std::cerr << "Saved " << file.string() << ", but it may not survive a power cut: could not sync "
                  << folder.string() << ": " << unsynced.message() << '\n';
    }
    return {};
}

std::error_code FileStorage::discard(const Path& file, const Judge& judge) {
    const Version version = inspect(file, judge, Expect::nothing);
    if (!version.stands()) return {};

    if (!version.mustBeKept()) {
        const std::error_code error = disk->remove(file);
        return error ? error : disk->syncFolder(folder);
    }
    switch (moveAside(file, version)) {
        case SetAside::done: return disk->syncFolder(folder);
        case SetAside::changed: return std::make_error_code(std::errc::device_or_resource_busy);
        case SetAside::failed: return std::make_error_code(std::errc::io_error);
    }
    return {};
}

FileStorage::SetAside FileStorage::moveAside(const Path& file, const Version& judged, std::string_view then) {
    std::error_code error = std::make_error_code(std::errc::file_exists);
    Path aside;
    for (int number = 1; number <= asideNames && error == std::errc::file_exists; ++number) {
        aside = withSuffix(file, asideSuffix + std::to_string(number));
        error = disk->renameToNew(file, aside);
    }
    if (error == std::errc::file_exists) {
        std::cerr << "Could not set aside " << file.string() << ": every name up to " << aside.filename().string()
                  << " is taken, and it is kept as it is\n";
        return SetAside::failed;
    }

    // Nothing there, or another program set it aside first.
    if (error == std::errc::no_such_file_or_directory) return SetAside::done;
    // A rename that says it failed may have happened all the same: the new name tells.
    std::string text;
    const std::error_code readError = disk->read(aside, text);
    if (error && isMissing(readError)) {
        std::ignore = succeeded(error, "set aside", file);
        return SetAside::failed;
    }

    // Another program may have saved a file in its place after it was judged: that one goes back. What could not be
    // read is not known, and is what erasing sets aside whatever it holds.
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

FileStorage::SetAside FileStorage::setAsideUnlessHeld(const std::string& name, const Path& file, const Version& judged,
                                                      std::string_view then) {
    if (const std::optional<Disk::Lock> lock = lockForChange(name)) return moveAside(file, judged, then);
    tellOnce(name, "Could not use " + file.string() + std::string(then) +
                       ", and it stays as it is while another game plays it");
    return SetAside::failed;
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
    if (!std::exchange(known[name].isTold, true)) std::cerr << line << '\n';
}

bool FileStorage::underLock(const std::string& name, std::string_view action, const std::function<bool()>& change) {
    const std::optional<Disk::Lock> lock = lockForChange(name);
    if (!lock) {
        std::cerr << "Could not " << action << ' ' << fileOf(name).string()
                  << ": another game is playing it, and every file is kept as it is\n";
        return false;
    }
    return change();
}

std::optional<Disk::Lock> FileStorage::lockForChange(const std::string& name) {
    Disk::Lock kept;
    if (held.contains(name)) return kept;
    if (lock(name, /*make=*/true, kept) == Locking::elsewhere) return std::nullopt;
    return kept;
}

FileStorage::Locking FileStorage::lock(const std::string& name, bool make, Disk::Lock& kept) {
    const Path file = lockOf(fileOf(name));
    const std::error_code error = disk->lock(file, make, kept);
    if (!error) return Locking::taken;
    if (error == std::errc::resource_unavailable_try_again) return Locking::elsewhere;
    // No lock file, or no folder yet: nothing is kept there for anyone.
    if (isMissing(error)) return Locking::free;

    if (!std::exchange(hasToldOfNoLocks, true)) {
        std::cerr << "Could not lock " << file.string() << ": " << error.message()
                  << "; the games on this folder go on without locks, so two of them could play one slot at once\n";
    }
    return Locking::unavailable;
}

}  // namespace platform
