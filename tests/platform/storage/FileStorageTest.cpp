#include <csignal>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "platform/storage/FileStorage.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json day(int number) {
    return {{"day", number}};
}

struct Killed {};
enum class Mishap { failure, kill };

/// A disk on which one step goes wrong. A write that does so gets half of its text out first.
class FaultyDisk : public Disk {
public:
    FaultyDisk(Mishap mishap, int goodSteps, bool& struck) : mishap(mishap), goodSteps(goodSteps), struck(struck) {}

    std::error_code write(const Path& file, std::string_view text) override {
        if (!isDue()) return Disk::write(file, text);
        std::ignore = Disk::write(file, text.substr(0, text.size() / 2));
        return strike();
    }
    std::error_code rename(const Path& from, const Path& to) override {
        return isDue() ? strike() : Disk::rename(from, to);
    }
    std::error_code remove(const Path& file) override { return isDue() ? strike() : Disk::remove(file); }
    std::error_code syncFolder(const Path& folder) override { return isDue() ? strike() : Disk::syncFolder(folder); }

private:
    bool isDue() { return goodSteps-- == 0; }

    std::error_code strike() {
        struck = true;
        if (mishap == Mishap::kill) throw Killed{};
        return std::make_error_code(std::errc::no_space_on_device);
    }

    Mishap mishap;
    int goodSteps;
    bool& struck;
};

class FileStorageTest : public testing::Test {
protected:
    FileStorageTest() {
        std::string pattern = fs::temp_directory_path() / "vellora-storage-XXXXXX";
        root = mkdtemp(pattern.data());
        folder = root / "saves";
    }
    ~FileStorageTest() override { fs::remove_all(root); }

    /// As the next run of the game finds it.
    [[nodiscard]] FileStorage storage() const { return FileStorage(folder); }

    void startWithDays1And2() const {
        fs::remove_all(folder);
        ASSERT_TRUE(storage().write("slot", day(1)));
        ASSERT_TRUE(storage().write("slot", day(2)));
    }

    void overwrite(const std::string& name, const std::string& text) const { std::ofstream(folder / name) << text; }

    [[nodiscard]] std::string textOf(const std::string& name) const {
        std::ostringstream text;
        text << std::ifstream(folder / name).rdbuf();
        return text.str();
    }

    [[nodiscard]] std::set<std::string> files() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
        return names;
    }

    /// Runs `change` with the mishap at its first step, then at its second, and so on; and `check` after each.
    void atEveryStep(Mishap mishap, auto change, auto check) {
        int step = 0;
        for (bool struck = true; struck; ++step) {
            SCOPED_TRACE("at step " + std::to_string(step));
            startWithDays1And2();
            struck = false;
            FileStorage faulty(folder, std::make_unique<FaultyDisk>(mishap, step, struck));
            try {
                const bool succeeded = change(faulty);
                EXPECT_NE(succeeded, struck);
            } catch (const Killed&) {
            }
            check(struck);
        }
        EXPECT_GT(step, 2);
    }

    fs::path root;
    fs::path folder;
};

TEST_F(FileStorageTest, KeepsTheLastWriteAndTheOneBeforeIt) {
    EXPECT_EQ(storage().read("slot"), std::nullopt);
    startWithDays1And2();

    EXPECT_EQ(storage().read("slot"), day(2));
    EXPECT_EQ(files(), (std::set<std::string>{"slot.json", "slot.json.previous"}));
    EXPECT_EQ(json::parse(textOf("slot.json.previous")), day(1));
}

TEST_F(FileStorageTest, AWriteThatFailsOrIsKilledAtAnyStepLeavesTheOldObjectOrTheNew) {
    for (const Mishap mishap : {Mishap::failure, Mishap::kill}) {
        atEveryStep(
            mishap, [](FileStorage& faulty) { return faulty.write("slot", day(3)); },
            [&](bool struck) {
                const json found = json::parse(textOf("slot.json"), nullptr, false);
                EXPECT_TRUE(found == day(3) || (struck && found == day(2))) << found;
                EXPECT_TRUE(json::accept(textOf("slot.json.previous")));

                EXPECT_TRUE(storage().write("slot", day(4)));
                EXPECT_EQ(storage().read("slot"), day(4));
                EXPECT_EQ(files().size(), 2U);
            });
    }
}

TEST_F(FileStorageTest, AnEraseNeverLetsAnOlderVersionComeBack) {
    ASSERT_TRUE(storage().erase("never written"));
    for (const Mishap mishap : {Mishap::failure, Mishap::kill}) {
        atEveryStep(
            mishap, [](FileStorage& faulty) { return faulty.erase("slot"); },
            [&](bool struck) {
                const auto found = storage().read("slot");
                EXPECT_TRUE(!found || (struck && found == day(2)));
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
        std::_Exit(storage().write("slot", {{"name", std::string(2000, 'x')}}) ? 1 : 0);
    };
    EXPECT_EXIT(writeTooMuch(), testing::ExitedWithCode(0), "^Could not save [^\n]*slot.json: [^\n]*\n$");

    EXPECT_EQ(storage().read("slot"), day(2));
    EXPECT_EQ(files().size(), 2U);
}

TEST_F(FileStorageTest, AFolderThatCannotBeMadeFailsTheWrite) {
    std::ofstream(folder) << "a file is in the way";

    EXPECT_FALSE(storage().write("slot", day(1)));
    EXPECT_EQ(storage().read("slot"), std::nullopt);
}

TEST_F(FileStorageTest, ADamagedFileIsSetAsideAndThePreviousVersionStandsIn) {
    const std::string damages[] = {"", R"({"day": 2)", "[1, 2]", "\xFF\xFE", std::string(100'000, '[')};
    for (const std::string& damage : damages) {
        startWithDays1And2();
        overwrite("slot.json", damage);

        EXPECT_EQ(storage().read("slot"), day(1));
        EXPECT_EQ(storage().read("slot"), day(1)) << "listing a slot and loading it are two reads";
        EXPECT_TRUE(files().contains("slot.json.damaged-1"));
        EXPECT_EQ(textOf("slot.json.damaged-1"), damage);
    }
}

TEST_F(FileStorageTest, NeitherWritingNorErasingDestroysADamagedFile) {
    startWithDays1And2();
    overwrite("slot.json", "first");
    ASSERT_TRUE(storage().write("slot", day(3)));
    EXPECT_EQ(json::parse(textOf("slot.json.previous")), day(1)) << "the last good version stays";

    overwrite("slot.json.previous", "second");
    ASSERT_TRUE(storage().write("slot", day(4)));
    overwrite("slot.json", "third");
    ASSERT_TRUE(storage().erase("slot"));

    EXPECT_EQ(storage().read("slot"), std::nullopt);
    EXPECT_EQ(textOf("slot.json.damaged-1"), "first");
    EXPECT_EQ(textOf("slot.json.previous.damaged-1"), "second");
    EXPECT_EQ(textOf("slot.json.damaged-2"), "third");
}

TEST_F(FileStorageTest, AFileThatCannotBeReadForNowIsNotLost) {
    struct BusyDisk : Disk {
        std::error_code read(const Path&, std::string&) override { return std::make_error_code(std::errc::io_error); }
    };
    startWithDays1And2();
    FileStorage busy(folder, std::make_unique<BusyDisk>());

    EXPECT_EQ(busy.read("slot"), std::nullopt);
    EXPECT_EQ(storage().read("slot"), day(2));

    EXPECT_TRUE(busy.write("slot", day(9)));
    EXPECT_EQ(json::parse(textOf("slot.json.damaged-1")), day(2));
}

}  // namespace
}  // namespace platform
