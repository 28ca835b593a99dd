/*
 * Tests a storage that keeps each object as a newest file, the version before it and a lock file,
 * in a folder that other games may use too. Most tests lay out files, act through a FileStorage,
 * and then look both at the raw files and at what a fresh FileStorage reads, as the next run of a
 * game would. Disks derived from Disk are handed to the storage to break, delay or interrupt
 * single operations. A storage may write over only what it has read or written itself, so tests
 * read before they write over a standing file. Tests with several processes use fork and pipes.
 */
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/FileStorage.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;

// With this judge, only the state of the files decides whether a version counts.
const engine::Storage::Judge anyObject = [](const json&) { return engine::Storage::Verdict::sound; };

json day(int number) {
    return {{"day", number}};
}

// Thrown through the storage to stand for the death of the process: no later step is reached,
// though destructors still run on the way out, as they would not in a real kill.
struct Killed {};
// For a rename or a removal, failure and kill leave the step undone, while a lie leaves it done.
// So the storage cannot conclude from an error that nothing has changed on the disk.
enum class Mishap {
    failure,
    lie,  ///< The step is done, and then said to have failed.
    kill,
};
/// Which step went wrong, if one did. A sync that fails after a rename leaves the new file in place.
enum class Struck { no, step, sync };

/// A disk on which one step goes wrong. A write that fails gets half of its text out first.
class FaultyDisk : public Disk {
public:
    // The outcome goes to a variable of the caller, which has to outlive the disk.
    FaultyDisk(Mishap mishap, int goodSteps, Struck& struck) : mishap(mishap), goodSteps(goodSteps), struck(struck) {}

    std::error_code write(const Path& file, std::string_view text) override {
        if (!isDue()) return Disk::write(file, text);
        // For a failure or a kill, a text of 13 characters leaves its first 6 in the file, as when
        // a disk fills up half way.
        std::ignore = Disk::write(file, mishap == Mishap::lie ? text : text.substr(0, text.size() / 2));
        return strike();
    }
    std::error_code rename(const Path& from, const Path& to) override {
        return step([&] { return Disk::rename(from, to); });
    }
    std::error_code renameToNew(const Path& from, const Path& to) override {
        return step([&] { return Disk::renameToNew(from, to); });
    }
    std::error_code remove(const Path& file) override {
        return step([&] { return Disk::remove(file); });
    }
    std::error_code syncFolder(const Path& folder) override {
        // Told apart from the other steps because a write that fails only here still counts as a
        // success.
        return step([&] { return Disk::syncFolder(folder); }, Struck::sync);
    }

    /// From now on, no step goes wrong.
    void mend() { goodSteps = -1; }

private:
    // With 2 good steps the calls see 2, 1 and then 0, so the third one is struck, and the count
    // then stays below zero. Reads and locks do not count as steps, since they are not overridden.
    // mend() sets the count below zero because a change with fewer steps would leave some of it to
    // strike a later call.
    bool isDue() { return goodSteps-- == 0; }

    std::error_code step(const std::function<std::error_code()>& done, Struck which = Struck::step) {
        if (!isDue()) return done();
        // A lie carries the step out and drops its real result, then reports an error all the
        // same.
        if (mishap == Mishap::lie) std::ignore = done();
        return strike(which);
    }

    std::error_code strike(Struck which = Struck::step) {
        struck = which;
        if (mishap == Mishap::kill) throw Killed{};
        return std::make_error_code(mishap == Mishap::lie ? std::errc::io_error : std::errc::no_space_on_device);
    }

    Mishap mishap;
    int goodSteps;
    Struck& struck;
};

/// A disk that runs something in the middle of one step, once: as another game that acts just then.
struct InterruptedDisk : Disk {
    std::error_code rename(const Path& from, const Path& to) override {
        // The last rename of a write is the one that puts the newest file in place. The function
        // is emptied before it is called, so it cannot run a second time.
        if (to.filename() == "slot.json" && meanwhile) std::exchange(meanwhile, nullptr)();
        return Disk::rename(from, to);
    }
    std::function<void()> meanwhile;
};

class FileStorageTest : public testing::Test {
protected:
    // The folder is only named here, not made: the first write has to make it.
    FileStorageTest() : folder(root.path() / "saves") {}

    /// As the next run of the game finds it.
    [[nodiscard]] FileStorage storage() const { return FileStorage(folder); }

    /// Saves the object as the next run of a game does, which reads it first.
    [[nodiscard]] bool saved(const json& object, const std::string& name = "slot") const {
        // The read is needed: a storage that has not read a standing file is refused when it
        // writes over it.
        FileStorage next = storage();
        std::ignore = next.read(name, anyObject);
        return next.write(name, object, anyObject);
    }

    void startWithDays1And2() const {
        // Removes the lock file and anything set aside as well, so each use starts from the same
        // two versions: day 2 as the newest, and day 1 before it.
        fs::remove_all(folder);
        FileStorage game = storage();
        ASSERT_TRUE(game.write("slot", day(1), anyObject)) << "where nothing stands";
        ASSERT_TRUE(game.write("slot", day(2), anyObject));
    }

    // Goes past the storage, so the text gets no check and no lock is taken. The folder has to
    // exist already.
    void overwrite(const std::string& name, const std::string& text) const { std::ofstream(folder / name) << text; }

    [[nodiscard]] std::string textOf(const std::string& name) const {
        std::ostringstream text;
        // A missing file gives an empty text, just as an empty file does.
        text << std::ifstream(folder / name).rdbuf();
        return text.str();
    }

    /// What the file holds, without its check.
    [[nodiscard]] json contentOf(const std::string& name) const {
        // Parsing without exceptions turns damaged text into a discarded value, which equals no
        // object that a test expects. The check is taken out so that the rest can be compared with
        // day(n).
        json content = json::parse(textOf(name), nullptr, false);
        if (content.is_object()) content.erase(FileStorage::checkKey);
        return content;
    }

    [[nodiscard]] std::set<std::string> files() const {
        std::set<std::string> names;
        // Lists the whole folder, so that a temporary file left behind spoils a comparison. The
        // folder has to exist, or the iterator throws.
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
        return names;
    }

    /// Runs `change` with the mishap at its first step, then at its second, and so on, each time after `arrange`;
    /// and `check` after each, on a disk that goes wrong no more, with whether the change succeeded, unless it was
    /// killed.
    void atEveryStep(Mishap mishap, const std::function<void()>& arrange, auto change, auto check) {
        int step = 0;
        // Ends after the first run in which nothing was struck, since the change then had fewer
        // steps than the mishap waited for. A change of 5 steps is struck in runs 0 to 4, goes
        // through in run 5, and leaves the counter at 6. The starting value only lets the loop
        // begin.
        for (Struck struck = Struck::step; struck != Struck::no; ++step) {
            SCOPED_TRACE("at step " + std::to_string(step));
            arrange();
            struck = Struck::no;
            auto disk = std::make_unique<FaultyDisk>(mishap, step, struck);
            // Taken before the storage becomes the owner of the disk; the object itself does not
            // move, so the reference holds as long as the storage does.
            FaultyDisk& mended = *disk;
            FileStorage faulty(folder, std::move(disk));
            // Stays empty if the change was killed, which the checks tell apart from a change that
            // returned false.
            std::optional<bool> succeeded;
            try {
                succeeded = change(faulty);
            } catch (const Killed&) {
            }
            mended.mend();
            check(faulty, struck, succeeded);
        }
        // Guards against a test that proves nothing: a count above 2 means that at least two
        // different steps were struck.
        EXPECT_GT(step, 2);
    }

    // Declared before the folder, whose path is made from it in the constructor.
    TemporaryFolder root{"vellora-storage"};
    fs::path folder;
    const std::set<std::string> slotFiles{"slot.json", "slot.json.previous", "slot.json.lock"};
};

TEST_F(FileStorageTest, KeepsTheLastWriteAndTheOneBeforeIt) {
    EXPECT_EQ(storage().read("slot", anyObject), std::nullopt);
    startWithDays1And2();

    EXPECT_EQ(storage().read("slot", anyObject), day(2));
    EXPECT_EQ(files(), slotFiles) << "the lock file stays";
    EXPECT_EQ(contentOf("slot.json.previous"), day(1));
}

TEST_F(FileStorageTest, AStepThatFailsLiesOrIsKilledLeavesTheOldObjectOrTheNewAndCostsThatWriteOnly) {
    const auto nextWrite = [this](FileStorage& faulty, std::optional<bool> succeeded, const json& object) {
        // After a kill the game starts again; otherwise the same game saves again, and lands.
        return succeeded ? faulty.write("slot", object, anyObject) : saved(object);
    };
    for (const Mishap mishap : {Mishap::failure, Mishap::lie, Mishap::kill}) {
        SCOPED_TRACE("mishap " + std::to_string(static_cast<int>(mishap)));
        // The mishaps print messages that are not under test here; they are held back until both
        // rounds are over.
        testing::internal::CaptureStderr();
        atEveryStep(
            mishap, [this] { startWithDays1And2(); },
            [](FileStorage& faulty) {
                std::ignore = faulty.read("slot", anyObject);
                return faulty.write("slot", day(3), anyObject);
            },
            [&](FileStorage& faulty, Struck struck, std::optional<bool> succeeded) {
                const json found = contentOf("slot.json");
                if (succeeded) {
                    EXPECT_EQ(*succeeded, struck != Struck::step) << "a sync that fails leaves the new file in place";
                }
                // After a success only day 3 will do. After a failure or a kill, either day 2 or
                // day 3 may stand, because the last rename may or may not have been done, but
                // nothing else may be there.
                EXPECT_TRUE(found == day(3) || (!succeeded.value_or(false) && found == day(2))) << found;
                EXPECT_TRUE(json::accept(textOf("slot.json.previous")));

                // The same storage writes again without a new read, so it has to recognise what
                // its own failed write left, whichever of the two objects that is.
                EXPECT_TRUE(nextWrite(faulty, succeeded, day(4)));
                EXPECT_EQ(storage().read("slot", anyObject), day(4));
                EXPECT_EQ(contentOf("slot.json.previous"), found) << "what stood is the version before";
                EXPECT_EQ(files(), slotFiles);
            });

        // A new object, made where nothing stands.
        atEveryStep(
            mishap, [this] { fs::remove_all(folder); },
            [](FileStorage& faulty) { return faulty.create("slot", day(1), anyObject); },
            [&](FileStorage& faulty, Struck struck, std::optional<bool> succeeded) {
                // A create that reports failure may still have put the file in place, as after a
                // lie. The checks below follow what is on the disk, not what was returned.
                const bool isMade = fs::exists(folder / "slot.json");
                if (succeeded) {
                    EXPECT_EQ(*succeeded, struck != Struck::step);
                }
                if (isMade) {
                    EXPECT_EQ(contentOf("slot.json"), day(1));
                }

                EXPECT_TRUE(nextWrite(faulty, succeeded, day(2)));
                EXPECT_EQ(storage().read("slot", anyObject), day(2));
                // The next write keeps a version before it exactly when the struck create had left
                // one to keep.
                EXPECT_EQ(fs::exists(folder / "slot.json.previous"), isMade);
                if (isMade) {
                    EXPECT_EQ(contentOf("slot.json.previous"), day(1));
                }
            });
        testing::internal::GetCapturedStderr();
    }
}

TEST_F(FileStorageTest, AnEraseNeverLetsAnOlderVersionComeBack) {
    ASSERT_TRUE(storage().erase("never written", anyObject));
    for (const Mishap mishap : {Mishap::failure, Mishap::lie, Mishap::kill}) {
        atEveryStep(
            mishap, [this] { startWithDays1And2(); },
            [](FileStorage& faulty) { return faulty.erase("slot", anyObject); },
            [&](FileStorage& /*faulty*/, Struck struck, std::optional<bool> succeeded) {
                // Read by a fresh storage, so that nothing remembered by the struck one can hide a
                // version still on the disk.
                const auto found = storage().read("slot", anyObject);
                if (succeeded) {
                    // Stricter than for a write: here a failed sync also counts as a failure.
                    EXPECT_EQ(*succeeded, struck == Struck::no);
                }
                // Day 1 is not allowed after any mishap. Were the newest file removed first and
                // the erase then broken off, the version before would be left to stand in for it.
                EXPECT_TRUE(!found || (struck != Struck::no && found == day(2)));
            });
    }
    // Shows the folder after the last run, which went through unharmed; each run before it was
    // cleared away by the next arrangement.
    EXPECT_EQ(files(), std::set<std::string>{"slot.json.lock"});
}

TEST_F(FileStorageTest, AFullDiskIsToldInOneLineAndHarmsNothing) {
    startWithDays1And2();
    // Runs in the child process of the exit test, so neither the size limit nor the ignored signal
    // reaches the other tests.
    const auto writeTooMuch = [this] {
        const rlimit limit{1000, 1000};
        // By default this signal ends a process that writes past its limit. Ignored, it lets the
        // write return an error, which is what the storage has to handle.
        std::signal(SIGXFSZ, SIG_IGN);
        FileStorage game = storage();
        // Read before the limit is set. The status 2 tells a broken arrangement from a write that
        // wrongly succeeded, which gives 1.
        if (game.read("slot", anyObject) != day(2)) std::_Exit(2);
        setrlimit(RLIMIT_FSIZE, &limit);
        std::_Exit(game.write("slot", {{"name", std::string(2000, 'x')}}, anyObject) ? 1 : 0);
    };
    EXPECT_EXIT(writeTooMuch(), testing::ExitedWithCode(0), "^Could not save [^\n]*slot.json: File too large\n$");

    EXPECT_EQ(storage().read("slot", anyObject), day(2));
    EXPECT_EQ(files(), slotFiles);
}

TEST_F(FileStorageTest, AFolderThatCannotBeMadeFailsTheWrite) {
    // A plain file has the folder's name, so the folder cannot be made.
    std::ofstream(folder) << "a file is in the way";

    EXPECT_FALSE(storage().write("slot", day(1), anyObject));
    EXPECT_FALSE(storage().create("slot", day(1), anyObject));
    EXPECT_EQ(storage().read("slot", anyObject), std::nullopt);
}

TEST_F(FileStorageTest, ADamagedFileIsSetAsideAndThePreviousVersionStandsIn) {
    // Balanced and valid as JSON, so only its depth can be the reason for refusing it.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::string damages[] = {
        "", R"({"day": 2)", "[1, 2]", "\xFF\xFE", std::string(100'000, '['), R"({"check": "0", "day": )" + deep + "}"};
    for (const std::string& damage : damages) {
        startWithDays1And2();
        overwrite("slot.json", damage);

        EXPECT_EQ(storage().read("slot", anyObject), day(1));
        // By this second read the damaged file has been moved away, so the version before has to
        // stand in for a missing file too.
        EXPECT_EQ(storage().read("slot", anyObject), day(1)) << "listing a slot and loading it are two reads";
        EXPECT_TRUE(files().contains("slot.json.damaged-1"));
        EXPECT_EQ(textOf("slot.json.damaged-1"), damage);
    }
}

TEST_F(FileStorageTest, AFileNestsAndGrowsUpToTheLimitsAndNoFurther) {
    // nested(2) gives [[1]]. The object around it is a level of its own, so 63 arrays make 64
    // levels.
    const auto nested = [](int arrays) { return std::string(arrays, '[') + "1" + std::string(arrays, ']'); };
    // A whole object of the given size, to the byte.
    const auto ofSize = [](std::uintmax_t bytes) {
        const std::string start = R"({"day": 2, "pad": ")";
        // The 2 are the closing quote and brace. The start takes 19 bytes, so a size of 30 gets 9
        // spaces: 19 + 9 + 2 = 30.
        return start + std::string(bytes - start.size() - 2, ' ') + "\"}";
    };
    const struct {
        const char* kind;
        std::string text;
        bool isRead;
    } cases[] = {
        {"64 levels", R"({"day": 2, "deep": )" + nested(63) + "}", true},
        {"65 levels", R"({"day": 2, "deep": )" + nested(64) + "}", false},
        {"4 MiB", ofSize(Disk::largestFile), true},
        {"4 MiB and a byte", ofSize(Disk::largestFile + 1), false},
    };
    // Ties the limit in the code to the 4 MiB named in the cases; both would otherwise shift
    // together unseen.
    ASSERT_EQ(cases[2].text.size(), 4U << 20U);
    for (const auto& [kind, text, isRead] : cases) {
        SCOPED_TRACE(kind);
        fs::remove_all(folder);
        fs::create_directories(folder);
        overwrite("slot.json", text);  // With no check, and no version before whose check it could have lost.

        testing::internal::CaptureStderr();
        const auto found = storage().read("slot", anyObject);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(found.has_value(), isRead);
        if (found) {
            EXPECT_EQ(found->at("day"), 2);
        }
        EXPECT_EQ(fs::exists(folder / "slot.json.damaged-1"), !isRead) << "set aside";
    }
}

TEST_F(FileStorageTest, NeitherWritingNorErasingDestroysADamagedFile) {
    startWithDays1And2();
    overwrite("slot.json", "first");
    // The read inside saved() moves the damaged file away. The write then finds no newest file to
    // keep, so day 1 is not pushed out of its place.
    ASSERT_TRUE(saved(day(3)));
    EXPECT_EQ(contentOf("slot.json.previous"), day(1)) << "the last good version stays";

    // Now the version before is the damaged one, and the next write needs its place for day 3. It
    // has to be moved away, not replaced.
    overwrite("slot.json.previous", "second");
    ASSERT_TRUE(saved(day(4)));
    overwrite("slot.json", "third");
    // The first name was taken by the first damaged file, so this one gets number 2. Day 3, a
    // sound version, is erased, which is why nothing is read below.
    ASSERT_TRUE(storage().erase("slot", anyObject));

    EXPECT_EQ(storage().read("slot", anyObject), std::nullopt);
    EXPECT_EQ(textOf("slot.json.damaged-1"), "first");
    EXPECT_EQ(textOf("slot.json.previous.damaged-1"), "second");
    EXPECT_EQ(textOf("slot.json.damaged-2"), "third");
}

TEST_F(FileStorageTest, ASetAsideGivesUpAfterAHundredNamesInOneLine) {
    // With 99 names taken the hundredth is still free; with 100 there is none left, and the
    // damaged file has to stay where it is.
    for (const int taken : {99, 100}) {
        SCOPED_TRACE(std::to_string(taken) + " names taken");
        startWithDays1And2();
        for (int number = 1; number <= taken; ++number) overwrite("slot.json.damaged-" + std::to_string(number), "");
        overwrite("slot.json", "damaged");

        testing::internal::CaptureStderr();
        // The version before is read in both cases, so the answer does not depend on whether the
        // damaged file could be moved.
        EXPECT_EQ(storage().read("slot", anyObject), day(1));
        const std::string told = testing::internal::GetCapturedStderr();
        if (taken < 100) {
            EXPECT_EQ(textOf("slot.json.damaged-100"), "damaged");
            EXPECT_FALSE(fs::exists(folder / "slot.json"));
        } else {
            EXPECT_THAT(told, testing::MatchesRegex("Could not set aside [^\n]*slot.json: every name up to "
                                                    "slot.json.damaged-100 is taken, and it is kept as it is\n"));
            EXPECT_EQ(textOf("slot.json"), "damaged");
            EXPECT_FALSE(fs::exists(folder / "slot.json.damaged-101"));
        }
    }
}

TEST_F(FileStorageTest, SettingAsideKeepsEveryVersionWhateverItHoldsAndLeavesNoObject) {
    startWithDays1And2();
    const std::string newest = textOf("slot.json");
    const std::string before = textOf("slot.json.previous");
    overwrite("slot.json.damaged-1", "kept from before");

    FileStorage game = storage();
    EXPECT_EQ(game.read("slot", anyObject), day(2)) << "sound by now";
    // Moves sound versions too, unlike a read, which moves only what it finds damaged. The two
    // files count their names separately: the newest skips the taken number 1 and gets 2, while
    // the one before gets 1.
    EXPECT_TRUE(game.setAside("slot"));

    EXPECT_EQ(textOf("slot.json.damaged-1"), "kept from before");
    EXPECT_EQ(textOf("slot.json.damaged-2"), newest);
    EXPECT_EQ(textOf("slot.json.previous.damaged-1"), before);
    EXPECT_EQ(storage().read("slot", anyObject), std::nullopt);
    EXPECT_EQ(game.troubleWith("slot"), engine::Storage::Trouble::none);
    EXPECT_TRUE(game.create("slot", day(1), anyObject)) << "the slot is free";
}

TEST_F(FileStorageTest, ANewObjectIsMadeOnlyWhereNoVersionStands) {
    // Grades by keys, to reach all three verdicts: no rank is unusable, a rank alone is usable,
    // and a rank with a day is sound. A usable version keeps a new object out just as a sound one
    // does.
    const engine::Storage::Judge byRank = [](const json& object) {
        if (!object.contains("rank")) return engine::Storage::Verdict::unusable;
        return object.contains("day") ? engine::Storage::Verdict::sound : engine::Storage::Verdict::usable;
    };
    const json career = {{"rank", 3}, {"day", 4}};
    /// A disk on which the version before is not found at first.
    struct MissingDisk : Disk {
        std::error_code read(const Path& file, std::string& text) override {
            // The name is compared first, so reads of other files do not use up the misses. With 2
            // misses, the first two looks at this file report that it is missing and the third one
            // finds it.
            if (file.filename() == "slot.json.previous" && misses-- > 0)
                return std::make_error_code(std::errc::no_such_file_or_directory);
            return Disk::read(file, text);
        }
        int misses = 0;
    };
    const struct {
        const char* kind;
        std::optional<std::string> newest, before;
        int misses;  ///< of the version before, from the first look on
        bool isMade;
    } cases[] = {
        {"nothing", std::nullopt, std::nullopt, 0, true},
        {"a sound version before alone", std::nullopt, career.dump(), 0, false},
        {"a version before alone, not found at the list and then once", std::nullopt, career.dump(), 2, false},
        {"an unsound newest", R"({"rank": 3})", std::nullopt, 0, false},
        {"a damaged newest", "{", std::nullopt, 0, true},
        {"an unusable newest and a damaged one before", R"({"day": 4})", "[", 0, true},
        {"a damaged newest and a sound one before", "{", career.dump(), 0, false},
        {"a folder at the newest", std::nullopt, std::nullopt, 0, true},
    };
    // A new object is refused as soon as one version is sound or usable, wherever it stands. If
    // all that stands is damaged or unusable, the object is made and what stood there is set
    // aside.
    for (const auto& [kind, newest, before, misses, isMade] : cases) {
        SCOPED_TRACE(kind);
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (newest) overwrite("slot.json", *newest);
        if (before) overwrite("slot.json.previous", *before);
        if (std::string_view(kind).starts_with("a folder")) fs::create_directory(folder / "slot.json");
        // Noted before the storage acts, so that both branches can account for each file that
        // stood there.
        const std::set<std::string> standing = files();
        auto disk = std::make_unique<MissingDisk>();
        disk->misses = misses;
        FileStorage game(folder, std::move(disk));

        testing::internal::CaptureStderr();
        if (misses > 0) {
            EXPECT_EQ(game.read("slot", byRank), std::nullopt) << "listed as empty";
        }
        EXPECT_EQ(game.create("slot", {{"rank", 1}, {"day", 1}}, byRank), isMade);
        const std::string told = testing::internal::GetCapturedStderr();
        if (isMade) {
            EXPECT_EQ(storage().read("slot", byRank), json({{"rank", 1}, {"day", 1}}));
            EXPECT_FALSE(fs::exists(folder / "slot.json.previous"));
            // Setting aside works by name, so the folder in the last case is found again under its
            // new name like any file.
            for (const std::string& name : standing) EXPECT_TRUE(fs::exists(folder / (name + ".damaged-1"))) << name;
        } else {
            EXPECT_THAT(told, HasSubstr("which a new one does not replace, and every file is kept as it is"));
            std::set<std::string> kept = standing;
            // The lock file is the one thing that a refused create adds.
            kept.insert("slot.json.lock");
            EXPECT_EQ(files(), kept);
            if (before) {
                EXPECT_EQ(textOf("slot.json.previous"), *before);
            }
        }
    }
}

// Nor where one cannot be read; but an error where no file was ever seen says nothing of whether one is there.
TEST_F(FileStorageTest, ANewObjectIsNotMadeOverAFileThatCannotBeReadNorKeptOutByAnErrorThatPassed) {
    const json career = {{"rank", 3}, {"day", 4}};
    struct UnreadableDisk : Disk {
        std::error_code read(const Path&, std::string&) override { return std::make_error_code(std::errc::io_error); }
    };
    fs::remove_all(folder);
    fs::create_directories(folder);
    overwrite("slot.json", career.dump());
    testing::internal::CaptureStderr();
    // The file exists and is whole, but the storage cannot know that: an error other than a
    // missing file has to count as something that may stand there.
    EXPECT_FALSE(FileStorage(folder, std::make_unique<UnreadableDisk>()).create("slot", day(1), anyObject));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("could not read slot.json (Input/output error)"));
    EXPECT_EQ(textOf("slot.json"), career.dump());

    // Once the error has passed and no file is found, the slot is empty again, not one that cannot be read.
    struct BrieflyUnreadableDisk : Disk {
        std::error_code read(const Path& file, std::string& text) override {
            if (errors-- > 0) return std::make_error_code(std::errc::io_error);
            return Disk::read(file, text);
        }
        int errors = 3;  ///< every try of a look at the newest
    };
    fs::remove_all(folder);
    FileStorage game(folder, std::make_unique<BrieflyUnreadableDisk>());
    testing::internal::CaptureStderr();
    // Uses up the errors. The refusal must not be remembered: the next read finds that the file is
    // missing, and the create after it goes through.
    EXPECT_FALSE(game.create("slot", day(1), anyObject));
    EXPECT_EQ(game.read("slot", anyObject), std::nullopt);
    EXPECT_EQ(game.troubleWith("slot"), engine::Storage::Trouble::none) << "listed as empty";
    EXPECT_TRUE(game.create("slot", day(1), anyObject));
    std::ignore = testing::internal::GetCapturedStderr();
    EXPECT_EQ(storage().read("slot", anyObject), day(1));
}

TEST_F(FileStorageTest, AFolderThatCannotBeSyncedKeepsTheSaveAndSaysItMayNotSurviveAPowerCut) {
    struct UnsyncedDisk : Disk {
        std::error_code syncFolder(const Path&) override { return std::make_error_code(std::errc::io_error); }
    };
    startWithDays1And2();
    FileStorage unsynced(folder, std::make_unique<UnsyncedDisk>());
    ASSERT_EQ(unsynced.read("slot", anyObject), day(2));

    testing::internal::CaptureStderr();
    EXPECT_TRUE(unsynced.write("slot", day(3), anyObject));
    // One line for each file that was put in place; their order shows that the version before is
    // placed ahead of the newest.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("Saved [^\n]*slot.json.previous, but it may not survive a power cut: [^\n]*\n"
                                      "Saved [^\n]*slot.json, but it may not survive a power cut: [^\n]*\n"));
    EXPECT_EQ(storage().read("slot", anyObject), day(3));
}

TEST_F(FileStorageTest, ALinkPlantedAtATemporaryFileIsNotWrittenThrough) {
    startWithDays1And2();
    const fs::path outside = root.path() / "outside";
    std::ofstream(outside) << "not a save";
    // These are the names that a save from this process uses for its two temporary files, made of
    // the file's name and the process id.
    for (const std::string suffix : {".new-", ".previous.new-"})
        fs::create_symlink(outside, folder / ("slot.json" + suffix + std::to_string(::getpid())));

    EXPECT_TRUE(saved(day(3)));
    EXPECT_EQ(textOf("../outside"), "not a save");
    EXPECT_EQ(files(), slotFiles);
    // A rename moves a link as it is, so a link used as the temporary file would have ended up as
    // the slot itself.
    EXPECT_FALSE(fs::is_symlink(folder / "slot.json"));
    EXPECT_EQ(storage().read("slot", anyObject), day(3));
    EXPECT_EQ(contentOf("slot.json.previous"), day(2));

    // Nor one planted between the removal of what was in the way and the making of the file, which is told as such.
    struct RacedDisk : Disk {
        explicit RacedDisk(fs::path outside) : outside(std::move(outside)) {}
        std::error_code remove(const Path& file) override {
            const std::error_code error = Disk::remove(file);
            // Plants the link just after the removal that clears the way. The test for a link is
            // needed because create_symlink throws if the name is taken, as it is where the
            // removal failed.
            if (file.string().find(".new-") != std::string::npos && !fs::is_symlink(file))
                fs::create_symlink(outside, file);
            return error;
        }
        fs::path outside;
    };
    FileStorage raced(folder, std::make_unique<RacedDisk>(outside));
    ASSERT_EQ(raced.read("slot", anyObject), day(3));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(raced.write("slot", day(4), anyObject));
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        testing::MatchesRegex("Could not save [^\n]*slot.json: its temporary file slot.json.previous.new-[0-9]+ "
                              "was taken as it was made, and every file is kept as it is\n"));
    EXPECT_EQ(textOf("../outside"), "not a save");
    EXPECT_EQ(storage().read("slot", anyObject), day(3));
}

/// One save that a game was told is kept, and the save that it was played on from.
struct Kept {
    int save;
    int playedOn;
};
constexpr int savesEach = 30;
// Writer 2 gives its third try the number 20003. With at most 5000 tries each, the numbers of the
// two writers cannot meet.
constexpr int firstSaveOf = 10000;  ///< A save's number is its writer's times this, plus its own count.

int numberOf(const json& object) {
    // An object that holds a day has no such number and gives 0, which becomes the start of the
    // line of saves.
    return object.value("save", 0);
}

/// Plays as a game that saves again and again: it reads and then writes, and tells of each save that it was told is
/// kept, until it has kept `savesEach`. Gives the exit status of the process.
int saveAgainAndAgain(const fs::path& folder, int writer, int told) {
    constexpr int mostTries = 5000;                               ///< Far more than it takes, but a bound.
    constexpr std::chrono::microseconds pauseAfterARefusal{200};  ///< As a game plays on before it saves again.
    FileStorage own(folder);
    int saves = 0;
    for (int n = 1; n <= mostTries && saves < savesEach; ++n) {
        // Read afresh for each try, since a write is refused once the other writer has saved in
        // between.
        const int playedOn = numberOf(own.read("slot", anyObject).value_or(json::object()));
        const Kept kept{(writer * firstSaveOf) + n, playedOn};
        if (!own.write("slot", {{"save", kept.save}, {"playedOn", playedOn}}, anyObject)) {
            std::this_thread::sleep_for(pauseAfterARefusal);
            continue;
        }
        // Such a small record goes into a pipe in one piece, so the records of the two writers do
        // not mix. All of them together fit in the pipe, so neither writer waits although the test
        // reads them only after both have ended.
        if (::write(told, &kept, sizeof kept) != sizeof kept) return EXIT_FAILURE;
        ++saves;
    }
    return saves == savesEach ? EXIT_SUCCESS : EXIT_FAILURE;
}

TEST_F(FileStorageTest, TwoProgramsSavingToOneFolderNeverSpoilNorLoseEachOthersSaves) {
    startWithDays1And2();
    std::array<int, 2> kept{};
    std::array<int, 2> start{};
    ASSERT_EQ(::pipe(kept.data()), 0);
    ASSERT_EQ(::pipe(start.data()), 0);
    std::set<pid_t> writers;
    for (const int writer : {1, 2}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Both start together, and their refusals are not shown.
            ::close(kept[0]);
            ::close(start[1]);
            char go = 0;
            const int nowhere = ::open("/dev/null", O_WRONLY);
            // No byte is ever sent. The read returns 0 when the last copy of the writing end is
            // closed, which the parent does once both writers exist, and that lets both go at
            // once.
            if (::read(start[0], &go, 1) != 0 || ::dup2(nowhere, STDERR_FILENO) < 0) std::_Exit(EXIT_FAILURE);
            // Leaves without running destructors; the fixture's temporary folder belongs to the
            // parent, and the child must not clean it up.
            std::_Exit(saveAgainAndAgain(folder, writer, kept[1]));
        }
        writers.insert(child);
    }
    ::close(kept[1]);
    ::close(start[0]);
    ::close(start[1]);  // The writers start.

    // A third reads all along, and always finds a whole object.
    FileStorage reader(folder);
    int reads = 0;
    while (!writers.empty()) {
        const auto found = reader.read("slot", anyObject);
        // Day 2 may be read until the first save lands; after that it has to be one of the
        // writers' objects.
        EXPECT_TRUE(found && (found->contains("save") || *found == day(2))) << (found ? found->dump() : "none");
        ++reads;
        int status = 0;
        // Does not wait, so the reads go on between one look at the writers and the next.
        if (const pid_t done = ::waitpid(-1, &status, WNOHANG); done > 0) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "a writer kept too few saves";
            writers.erase(done);
        }
    }
    EXPECT_GT(reads, 1);

    // The kept saves make one line, each played on from the one before: none was played on from twice, so none
    // was written over by a save that never saw it.
    std::map<int, int> savePlayedOn;  ///< by the save played on from
    // The read ends at the end of the pipe, since the parent and both writers have closed their
    // writing ends by now. A second record with the same start fails to go in, and shows that one
    // save was written over another unseen.
    for (Kept told{}; ::read(kept[0], &told, sizeof told) == sizeof told;)
        EXPECT_TRUE(savePlayedOn.emplace(told.playedOn, told.save).second) << told.playedOn << " played on twice";
    ::close(kept[0]);
    EXPECT_EQ(savePlayedOn.size(), 2U * savesEach);
    int last = 0;
    std::size_t inLine = 0;
    // Follows the line from 0, for example 0 to 10001 and then 10001 to 20004. The bound on the
    // count stops the walk if the records form a ring, and a gap leaves the count short.
    for (; inLine < savePlayedOn.size() && savePlayedOn.contains(last); ++inLine) last = savePlayedOn.at(last);
    EXPECT_EQ(inLine, savePlayedOn.size()) << "each was played on from the one before";
    EXPECT_EQ(files(), slotFiles);
    EXPECT_EQ(numberOf(storage().read("slot", anyObject).value()), last) << "the last kept save is the newest";
    // The default of -1 cannot equal a save's number, so an object without this key fails the
    // comparison.
    EXPECT_EQ(numberOf(contentOf("slot.json.previous")), contentOf("slot.json").value("playedOn", -1));
}

TEST_F(FileStorageTest, AGameThatSavesWhileAnotherIsSavingIsRefused) {
    startWithDays1And2();
    FileStorage second = storage();
    ASSERT_EQ(second.read("slot", anyObject), day(2));
    auto disk = std::make_unique<InterruptedDisk>();
    InterruptedDisk& interrupted = *disk;
    FileStorage first(folder, std::move(disk));
    ASSERT_EQ(first.read("slot", anyObject), day(2));

    // The second saves after the first has compared and put its version before in place, before its last rename.
    std::optional<bool> secondSaved;
    // Set only now, so it takes effect in the write below. It is refused because the first storage
    // holds the lock through all of its write, not because of a changed file.
    interrupted.meanwhile = [&] { secondSaved = second.write("slot", day(30), anyObject); };
    testing::internal::CaptureStderr();
    EXPECT_TRUE(first.write("slot", day(3), anyObject));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("Could not save [^\n]*slot.json: another game is playing it, and every file is "
                                      "kept as it is\n"));
    // An optional that is still empty does not equal false, so this also proves that the second
    // write was tried.
    EXPECT_EQ(secondSaved, false);
    EXPECT_EQ(storage().read("slot", anyObject), day(3));
    EXPECT_EQ(contentOf("slot.json.previous"), day(2));
}

TEST_F(FileStorageTest, AHeldObjectIsChangedByNoOtherGameUntilItIsReleased) {
    startWithDays1And2();
    FileStorage playing = storage();
    FileStorage other = storage();
    ASSERT_EQ(playing.read("slot", anyObject), day(2));
    ASSERT_EQ(other.read("slot", anyObject), day(2));
    ASSERT_TRUE(playing.hold("slot"));
    EXPECT_TRUE(playing.hold("slot")) << "held already";
    // Both storages live in one process, so a hold has to belong to the storage that took it and
    // not to the process.
    EXPECT_FALSE(playing.isHeldElsewhere("slot"));
    EXPECT_TRUE(other.isHeldElsewhere("slot"));
    EXPECT_FALSE(other.hold("slot"));

    // All four ways to change an object have to respect a hold, though this storage has read the
    // newest version and could otherwise go ahead.
    const std::function<bool()> changes[] = {
        [&] { return other.write("slot", day(30), anyObject); },
        [&] { return other.create("slot", day(30), anyObject); },
        [&] { return other.erase("slot", anyObject); },
        [&] { return other.setAside("slot"); },
    };
    for (const auto& change : changes) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(change());
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("Could not [a-z ]+ [^\n]*slot.json: another game is playing it, and every "
                                          "file is kept as it is\n"));
    }
    EXPECT_EQ(files(), slotFiles);
    EXPECT_TRUE(playing.write("slot", day(3), anyObject)) << "the game that holds it saves";
    // Nor does another game's read set a damaged file of it aside.
    overwrite("slot.json", "{");
    testing::internal::CaptureStderr();
    // Day 2 is the version before by now, since the holder saved day 3. A read may still answer
    // from it, but may not move the damaged file.
    EXPECT_EQ(other.read("slot", anyObject), day(2));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("stays as it is while another game plays it"));
    EXPECT_EQ(textOf("slot.json"), "{");

    playing.release("slot");
    EXPECT_FALSE(other.isHeldElsewhere("slot"));
    // Once the hold is gone, a fresh storage may do both: set the damaged file aside and save in
    // its place.
    EXPECT_TRUE(saved(day(4)));
    EXPECT_TRUE(other.hold("slot"));
    EXPECT_TRUE(playing.isHeldElsewhere("slot"));
}

TEST_F(FileStorageTest, AHoldEndsWithTheGameThatHeldItHoweverItEnds) {
    startWithDays1And2();
    std::array<int, 2> ready{};
    ASSERT_EQ(::pipe(ready.data()), 0);
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        FileStorage own(folder);
        const char held = own.hold("slot") ? 'y' : 'n';
        std::ignore = ::write(ready[1], &held, 1);
        ::pause();
        std::_Exit(0);
    }
    char held = 0;
    // Waits until the child has tried to take its hold; asking earlier would only test which
    // process was faster.
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    EXPECT_TRUE(storage().isHeldElsewhere("slot"));
    EXPECT_FALSE(saved(day(3)));

    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);
    // The child was killed with no chance to release anything, and the wait above made sure that
    // it was gone. So the hold has to end with the process, and a lock file left in the folder
    // must not count as one.
    EXPECT_FALSE(storage().isHeldElsewhere("slot"));
    EXPECT_TRUE(saved(day(3)));
    ::close(ready[0]);
    ::close(ready[1]);
}

// A slot screen asks about the slots again and again: no answer may make the hold of the game that plays one fail.
TEST_F(FileStorageTest, AskingWhetherAnotherGameHoldsAnObjectNeverKeepsItFromHoldingIt) {
    startWithDays1And2();
    const pid_t asker = ::fork();
    ASSERT_GE(asker, 0);
    if (asker == 0) {
        FileStorage own(folder);
        // Asks without a pause until it is killed, to make a clash likely.
        for (;;) std::ignore = own.isHeldElsewhere("slot");
    }
    FileStorage playing = storage();
    int refused = 0;
    constexpr int holds = 3000;
    for (int hold = 0; hold < holds; ++hold) {
        // If the question took the lock even for a moment, some of these holds would meet it and
        // be refused. One clash may be missed by chance, hence the many rounds.
        if (!playing.hold("slot")) ++refused;
        playing.release("slot");
    }
    ::kill(asker, SIGKILL);
    ::waitpid(asker, nullptr, 0);
    EXPECT_EQ(refused, 0) << "of " << holds << " holds";
}

TEST_F(FileStorageTest, WithoutLocksTheGamesGoOnAndSaySoOnce) {
    struct LocklessDisk : Disk {
        explicit LocklessDisk(std::errc error) : error(error) {}
        // Stands for a file system that has no locks. That is not the same as a lock held by
        // another game, so holds and writes have to succeed.
        std::error_code lock(const Path&, bool, Lock&) override { return std::make_error_code(error); }
        std::errc error;
    };
    for (const std::errc error : {std::errc::no_lock_available, std::errc::operation_not_supported}) {
        startWithDays1And2();
        FileStorage game(folder, std::make_unique<LocklessDisk>(error));
        testing::internal::CaptureStderr();
        EXPECT_TRUE(game.hold("slot"));
        EXPECT_EQ(game.read("slot", anyObject), day(2));
        EXPECT_TRUE(game.write("slot", day(3), anyObject));
        game.release("slot");
        EXPECT_TRUE(game.write("slot", day(4), anyObject));
        EXPECT_FALSE(game.isHeldElsewhere("slot"));
        // The pattern covers all that was printed since the capture began, so a second warning
        // from any of the calls above would fail it.
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("Could not lock [^\n]*slot.json.lock: [^\n]*; the games on this folder go on "
                                          "without locks, so two of them could play one slot at once\n"));
        EXPECT_EQ(storage().read("slot", anyObject), day(4));
    }
}

TEST_F(FileStorageTest, AWriteReplacesOnlyItsOwnVersions) {
    startWithDays1And2();
    FileStorage game(folder);
    ASSERT_EQ(game.read("slot", anyObject), day(2));

    // Another game saves in between: its save stays, and so does the one before it.
    ASSERT_TRUE(saved(day(7)));
    testing::internal::CaptureStderr();
    // The storage compares what stands there with what it knows. It read day 2 and finds day 7, so
    // writing would lose a save that it never saw.
    EXPECT_FALSE(game.write("slot", day(3), anyObject));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("Could not save [^\n]*slot.json: slot.json has changed since it was read, and "
                                      "every file is kept as it is\n"));
    EXPECT_EQ(contentOf("slot.json"), day(7));
    EXPECT_EQ(contentOf("slot.json.previous"), day(2));

    // Read again, it may be written over; and again after its own write.
    ASSERT_EQ(game.read("slot", anyObject), day(7));
    EXPECT_TRUE(game.write("slot", day(8), anyObject));
    EXPECT_TRUE(game.write("slot", day(9), anyObject));
    EXPECT_EQ(contentOf("slot.json.previous"), day(8));

    // A version that this game read, put back by hand, is still its own; a change by hand is not.
    const std::string eighth = textOf("slot.json.previous");
    overwrite("slot.json", eighth);
    EXPECT_TRUE(game.write("slot", day(10), anyObject));
    // The added space leaves the same JSON but changes the text, which is enough to make it a
    // different version.
    overwrite("slot.json", textOf("slot.json") + " ");
    EXPECT_FALSE(game.write("slot", day(11), anyObject));

    // A slot that was read as empty is not written over a file that appears; nor one never read at all.
    FileStorage other(folder);
    ASSERT_EQ(other.read("fresh", anyObject), std::nullopt);
    ASSERT_TRUE(storage().write("fresh", day(1), anyObject)) << "where nothing stands";
    EXPECT_FALSE(other.write("fresh", day(5), anyObject));
    // This storage never asked about the slot. Not having read it counts as not knowing what is
    // there, so the write is refused as well.
    EXPECT_FALSE(storage().write("fresh", day(5), anyObject));
    EXPECT_EQ(contentOf("fresh.json"), day(1));
}

TEST_F(FileStorageTest, OnlyTheFileThatWasJudgedIsSetAside) {
    // Another game saves a sound file in the place of a damaged one, after it was judged and before it is set aside.
    struct RacedDisk : Disk {
        explicit RacedDisk(fs::path spare) : spare(std::move(spare)) {}
        std::error_code renameToNew(const Path& from, const Path& to) override {
            // Swaps the files at the last moment before the rename, when the verdict on the
            // damaged file has already been reached. The spare is gone after that, so it happens
            // once.
            if (to.string().ends_with(".damaged-1") && fs::exists(spare)) fs::rename(spare, from);
            return Disk::renameToNew(from, to);
        }
        fs::path spare;
    };
    const fs::path elsewhere = root.path() / "elsewhere";
    // Made by a storage in a folder of its own, so that the file that is swapped in is a real
    // save, down to its check.
    ASSERT_TRUE(FileStorage(elsewhere).write("slot", day(7), anyObject));
    startWithDays1And2();
    const std::string saved = textOf("../elsewhere/slot.json");
    overwrite("slot.json", "damaged");
    FileStorage game(folder, std::make_unique<RacedDisk>(elsewhere / "slot.json"));

    testing::internal::CaptureStderr();
    EXPECT_EQ(game.read("slot", anyObject), day(1)) << "the version before stands in";
    testing::internal::GetCapturedStderr();
    // The read answered with the version before, so the storage still has to report that the
    // newest was not read.
    EXPECT_EQ(game.troubleWith("slot"), engine::Storage::Trouble::newestUnreadable);
    EXPECT_EQ(textOf("slot.json"), saved);
    EXPECT_FALSE(files().contains("slot.json.damaged-1"));
    EXPECT_FALSE(game.write("slot", day(2), anyObject)) << "what stands there now was never read";
    EXPECT_EQ(storage().read("slot", anyObject), day(7));
}

TEST_F(FileStorageTest, WhatAWriterThatIsGoneLeftHalfWrittenIsCleared) {
    // A child that ends at once and is waited for gives the id of a process that no longer runs.
    const pid_t gone = ::fork();
    if (gone == 0) std::_Exit(0);
    ::waitpid(gone, nullptr, 0);
    startWithDays1And2();
    const std::string left[] = {"slot.json.new-" + std::to_string(gone),
                                "slot.json.previous.new-" + std::to_string(gone)};
    // The parent of the test program is still running, so a file with its id may be one that is
    // being written just now and has to stay.
    const std::string running = "slot.json.new-" + std::to_string(::getppid());
    for (const std::string& name : {left[0], left[1], running}) overwrite(name, R"({"day": )");

    // The clearing comes with an ordinary save; no separate call is needed for it.
    ASSERT_TRUE(saved(day(3)));
    std::set<std::string> expected = slotFiles;
    expected.insert(running);
    EXPECT_EQ(files(), expected);
}

}  // namespace
}  // namespace platform
