#include <csignal>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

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

const engine::Storage::Judge anyObject = [](const json&) { return engine::Storage::Verdict::sound; };

json day(int number) {
    return {{"day", number}};
}

struct Killed {};
enum class Mishap { failure, kill };
/// Which step went wrong, if one did. A sync that fails after a rename leaves the new file in place.
enum class Struck { no, step, sync };

/// A disk on which one step goes wrong. A write that does so gets half of its text out first.
class FaultyDisk : public Disk {
public:
    FaultyDisk(Mishap mishap, int goodSteps, Struck& struck) : mishap(mishap), goodSteps(goodSteps), struck(struck) {}

    std::error_code write(const Path& file, std::string_view text) override {
        if (!isDue()) return Disk::write(file, text);
        std::ignore = Disk::write(file, text.substr(0, text.size() / 2));
        return strike();
    }
    std::error_code rename(const Path& from, const Path& to) override {
        return isDue() ? strike() : Disk::rename(from, to);
    }
    std::error_code remove(const Path& file) override { return isDue() ? strike() : Disk::remove(file); }
    std::error_code syncFolder(const Path& folder) override {
        return isDue() ? strike(Struck::sync) : Disk::syncFolder(folder);
    }

private:
    bool isDue() { return goodSteps-- == 0; }

    std::error_code strike(Struck step = Struck::step) {
        struck = step;
        if (mishap == Mishap::kill) throw Killed{};
        return std::make_error_code(std::errc::no_space_on_device);
    }

    Mishap mishap;
    int goodSteps;
    Struck& struck;
};

class FileStorageTest : public testing::Test {
protected:
    FileStorageTest() : folder(root.path() / "saves") {}

    /// As the next run of the game finds it.
    [[nodiscard]] FileStorage storage() const { return FileStorage(folder); }

    void startWithDays1And2() const {
        fs::remove_all(folder);
        ASSERT_TRUE(storage().write("slot", day(1), anyObject));
        ASSERT_TRUE(storage().write("slot", day(2), anyObject));
    }

    void overwrite(const std::string& name, const std::string& text) const { std::ofstream(folder / name) << text; }

    [[nodiscard]] std::string textOf(const std::string& name) const {
        std::ostringstream text;
        text << std::ifstream(folder / name).rdbuf();
        return text.str();
    }

    /// What the file holds, without its check.
    [[nodiscard]] json contentOf(const std::string& name) const {
        json content = json::parse(textOf(name), nullptr, false);
        if (content.is_object()) content.erase(FileStorage::checkKey);
        return content;
    }

    [[nodiscard]] std::set<std::string> files() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
        return names;
    }

    /// Runs `change` with the mishap at its first step, then at its second, and so on; and `check` after each, with
    /// whether the change succeeded, unless it was killed.
    void atEveryStep(Mishap mishap, auto change, auto check) {
        int step = 0;
        for (Struck struck = Struck::step; struck != Struck::no; ++step) {
            SCOPED_TRACE("at step " + std::to_string(step));
            startWithDays1And2();
            struck = Struck::no;
            FileStorage faulty(folder, std::make_unique<FaultyDisk>(mishap, step, struck));
            std::optional<bool> succeeded;
            try {
                succeeded = change(faulty);
            } catch (const Killed&) {
            }
            check(struck, succeeded);
        }
        EXPECT_GT(step, 2);
    }

    TemporaryFolder root{"vellora-storage"};
    fs::path folder;
};

TEST_F(FileStorageTest, KeepsTheLastWriteAndTheOneBeforeIt) {
    EXPECT_EQ(storage().read("slot", anyObject), std::nullopt);
    startWithDays1And2();

    EXPECT_EQ(storage().read("slot", anyObject), day(2));
    EXPECT_EQ(files(), (std::set<std::string>{"slot.json", "slot.json.previous"}));
    EXPECT_EQ(contentOf("slot.json.previous"), day(1));
}

TEST_F(FileStorageTest, AWriteThatFailsOrIsKilledAtAnyStepLeavesTheOldObjectOrTheNew) {
    for (const Mishap mishap : {Mishap::failure, Mishap::kill}) {
        atEveryStep(
            mishap, [](FileStorage& faulty) { return faulty.write("slot", day(3), anyObject); },
            [&](Struck struck, std::optional<bool> succeeded) {
                const json found = contentOf("slot.json");
                if (succeeded) {
                    EXPECT_EQ(*succeeded, struck != Struck::step) << "a sync that fails leaves the new file in place";
                }
                EXPECT_TRUE(found == day(3) || (!succeeded.value_or(false) && found == day(2))) << found;
                EXPECT_TRUE(json::accept(textOf("slot.json.previous")));

                EXPECT_TRUE(storage().write("slot", day(4), anyObject));
                EXPECT_EQ(storage().read("slot", anyObject), day(4));
                EXPECT_EQ(files().size(), 2U);
            });
    }
}

TEST_F(FileStorageTest, AnEraseNeverLetsAnOlderVersionComeBack) {
    ASSERT_TRUE(storage().erase("never written", anyObject));
    for (const Mishap mishap : {Mishap::failure, Mishap::kill}) {
        atEveryStep(
            mishap, [](FileStorage& faulty) { return faulty.erase("slot", anyObject); },
            [&](Struck struck, std::optional<bool> succeeded) {
                const auto found = storage().read("slot", anyObject);
                if (succeeded) {
                    EXPECT_EQ(*succeeded, struck == Struck::no);
                }
                EXPECT_TRUE(!found || (struck != Struck::no && found == day(2)));
            });
    }
    EXPECT_TRUE(files().empty());
}

TEST_F(FileStorageTest, AFullDiskIsToldInOneLineAndHarmsNothing) {
    startWithDays1And2();
    const auto writeTooMuch = [this] {
        const rlimit limit{1000, 1000};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
        std::_Exit(storage().write("slot", {{"name", std::string(2000, 'x')}}, anyObject) ? 1 : 0);
    };
    EXPECT_EXIT(writeTooMuch(), testing::ExitedWithCode(0), "^Could not save [^\n]*slot.json: [^\n]*\n$");

    EXPECT_EQ(storage().read("slot", anyObject), day(2));
    EXPECT_EQ(files().size(), 2U);
}

TEST_F(FileStorageTest, AFolderThatCannotBeMadeFailsTheWrite) {
    std::ofstream(folder) << "a file is in the way";

    EXPECT_FALSE(storage().write("slot", day(1), anyObject));
    EXPECT_EQ(storage().read("slot", anyObject), std::nullopt);
}

TEST_F(FileStorageTest, ADamagedFileIsSetAsideAndThePreviousVersionStandsIn) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::string damages[] = {
        "", R"({"day": 2)", "[1, 2]", "\xFF\xFE", std::string(100'000, '['), R"({"check": "0", "day": )" + deep + "}"};
    for (const std::string& damage : damages) {
        startWithDays1And2();
        overwrite("slot.json", damage);

        EXPECT_EQ(storage().read("slot", anyObject), day(1));
        EXPECT_EQ(storage().read("slot", anyObject), day(1)) << "listing a slot and loading it are two reads";
        EXPECT_TRUE(files().contains("slot.json.damaged-1"));
        EXPECT_EQ(textOf("slot.json.damaged-1"), damage);
    }
}

TEST_F(FileStorageTest, NeitherWritingNorErasingDestroysADamagedFile) {
    startWithDays1And2();
    overwrite("slot.json", "first");
    ASSERT_TRUE(storage().write("slot", day(3), anyObject));
    EXPECT_EQ(contentOf("slot.json.previous"), day(1)) << "the last good version stays";

    overwrite("slot.json.previous", "second");
    ASSERT_TRUE(storage().write("slot", day(4), anyObject));
    overwrite("slot.json", "third");
    ASSERT_TRUE(storage().erase("slot", anyObject));

    EXPECT_EQ(storage().read("slot", anyObject), std::nullopt);
    EXPECT_EQ(textOf("slot.json.damaged-1"), "first");
    EXPECT_EQ(textOf("slot.json.previous.damaged-1"), "second");
    EXPECT_EQ(textOf("slot.json.damaged-2"), "third");
}

TEST_F(FileStorageTest, AFolderThatCannotBeSyncedKeepsTheSaveAndSaysItMayNotSurviveAPowerCut) {
    struct UnsyncedDisk : Disk {
        std::error_code syncFolder(const Path&) override { return std::make_error_code(std::errc::io_error); }
    };
    startWithDays1And2();
    FileStorage unsynced(folder, std::make_unique<UnsyncedDisk>());

    testing::internal::CaptureStderr();
    EXPECT_TRUE(unsynced.write("slot", day(3), anyObject));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("Saved [^\n]*slot.json.previous, but it may not survive a power cut: [^\n]*\n"
                                      "Saved [^\n]*slot.json, but it may not survive a power cut: [^\n]*\n"));
    EXPECT_EQ(storage().read("slot", anyObject), day(3));
}

TEST_F(FileStorageTest, ALinkPlantedAtATemporaryFileIsNotWrittenThrough) {
    startWithDays1And2();
    const fs::path outside = root.path() / "outside";
    std::ofstream(outside) << "not a save";
    for (const std::string suffix : {".new-", ".previous.new-"})
        fs::create_symlink(outside, folder / ("slot.json" + suffix + std::to_string(::getpid())));

    EXPECT_TRUE(storage().write("slot", day(3), anyObject));
    EXPECT_EQ(textOf("../outside"), "not a save");
    EXPECT_EQ(files(), (std::set<std::string>{"slot.json", "slot.json.previous"}));
    EXPECT_FALSE(fs::is_symlink(folder / "slot.json"));
    EXPECT_EQ(storage().read("slot", anyObject), day(3));
    EXPECT_EQ(contentOf("slot.json.previous"), day(2));

    // Nor one planted between the removal of what was in the way and the making of the file.
    struct RacedDisk : Disk {
        explicit RacedDisk(fs::path outside) : outside(std::move(outside)) {}
        std::error_code remove(const Path& file) override {
            const std::error_code error = Disk::remove(file);
            if (file.string().find(".new-") != std::string::npos) fs::create_symlink(outside, file);
            return error;
        }
        fs::path outside;
    };
    EXPECT_FALSE(FileStorage(folder, std::make_unique<RacedDisk>(outside)).write("slot", day(4), anyObject));
    EXPECT_EQ(textOf("../outside"), "not a save");
    EXPECT_EQ(storage().read("slot", anyObject), day(3));
}

TEST_F(FileStorageTest, TwoProgramsWritingToOneFolderNeverSpoilEachOthersFiles) {
    startWithDays1And2();
    constexpr int writes = 300;
    std::set<pid_t> writers;
    for (const int writer : {1, 2}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each reads and then writes, as a game does. A write is refused when the other wrote in between.
            FileStorage own(folder);
            int written = 0;
            for (int n = 1; n <= writes; ++n) {
                own.read("slot", anyObject);
                written += own.write("slot", {{"writer", writer}, {"n", n}}, anyObject) ? 1 : 0;
            }
            std::_Exit(written > 0 ? 0 : 1);
        }
        writers.insert(child);
    }

    // A third reads all along, and always finds a whole object.
    FileStorage reader(folder);
    int reads = 0;
    while (!writers.empty()) {
        const auto found = reader.read("slot", anyObject);
        EXPECT_TRUE(found && (found->contains("writer") || *found == day(2))) << (found ? found->dump() : "none");
        ++reads;
        int status = 0;
        if (const pid_t done = ::waitpid(-1, &status, WNOHANG); done > 0) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer wrote nothing";
            writers.erase(done);
        }
    }
    EXPECT_GT(reads, 1);

    EXPECT_EQ(files(), (std::set<std::string>{"slot.json", "slot.json.previous"}));
    EXPECT_TRUE(storage().read("slot", anyObject).value().contains("writer"));
    EXPECT_TRUE(contentOf("slot.json.previous").contains("writer"));
}

TEST_F(FileStorageTest, AWriteReplacesOnlyWhatItsReadFound) {
    startWithDays1And2();
    FileStorage game(folder);
    ASSERT_EQ(game.read("slot", anyObject), day(2));

    // Another game saves in between: its save stays, and so does the one before it.
    ASSERT_TRUE(storage().write("slot", day(7), anyObject));
    testing::internal::CaptureStderr();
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

    // A slot that was read as empty is not written over a file that appears.
    FileStorage other(folder);
    ASSERT_EQ(other.read("fresh", anyObject), std::nullopt);
    ASSERT_TRUE(storage().write("fresh", day(1), anyObject));
    EXPECT_FALSE(other.write("fresh", day(5), anyObject));
    EXPECT_EQ(contentOf("fresh.json"), day(1));
}

TEST_F(FileStorageTest, OnlyTheFileThatWasJudgedIsSetAside) {
    // Another game saves a sound file in the place of a damaged one, after it was judged and before it is set aside.
    struct RacedDisk : Disk {
        explicit RacedDisk(fs::path spare) : spare(std::move(spare)) {}
        std::error_code renameToNew(const Path& from, const Path& to) override {
            if (to.string().ends_with(".damaged-1") && fs::exists(spare)) fs::rename(spare, from);
            return Disk::renameToNew(from, to);
        }
        fs::path spare;
    };
    const fs::path elsewhere = root.path() / "elsewhere";
    ASSERT_TRUE(FileStorage(elsewhere).write("slot", day(7), anyObject));
    startWithDays1And2();
    const std::string saved = textOf("../elsewhere/slot.json");
    overwrite("slot.json", "damaged");
    FileStorage game(folder, std::make_unique<RacedDisk>(elsewhere / "slot.json"));

    testing::internal::CaptureStderr();
    EXPECT_EQ(game.read("slot", anyObject), day(1)) << "the version before stands in";
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(game.troubleWith("slot"), engine::Storage::Trouble::newestUnreadable);
    EXPECT_EQ(textOf("slot.json"), saved);
    EXPECT_FALSE(files().contains("slot.json.damaged-1"));
    EXPECT_FALSE(game.write("slot", day(2), anyObject)) << "what stands there now was never read";
    EXPECT_EQ(storage().read("slot", anyObject), day(7));
}

TEST_F(FileStorageTest, WhatAWriterThatIsGoneLeftHalfWrittenIsCleared) {
    const pid_t gone = ::fork();
    if (gone == 0) std::_Exit(0);
    ::waitpid(gone, nullptr, 0);
    startWithDays1And2();
    const std::string left[] = {"slot.json.new-" + std::to_string(gone),
                                "slot.json.previous.new-" + std::to_string(gone)};
    const std::string running = "slot.json.new-" + std::to_string(::getppid());
    for (const std::string& name : {left[0], left[1], running}) overwrite(name, R"({"day": )");

    ASSERT_TRUE(storage().write("slot", day(3), anyObject));
    EXPECT_EQ(files(), (std::set<std::string>{"slot.json", "slot.json.previous", running}));
}

}  // namespace
}  // namespace platform
