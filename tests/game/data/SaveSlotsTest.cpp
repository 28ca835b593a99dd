/*
 * Checks what becomes of a career between play and storage: the slot format, loading, the filling
 * out of incomplete slots, and what happens when files are damaged or cannot be read. The first
 * tests change one stored JSON object and load it again. The later ones keep files in a temporary
 * folder, the newest version and the one before, damage them or make the disk fail, then start a
 * game that lists, loads and saves. They hold the storage to two rules: the newest usable version
 * that can be read is played, and a save destroys nothing but the version it properly replaces.
 */
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "game/data/Ranks.h"
#include "game/data/SaveSlots.h"
#include "platform/storage/FileStorage.h"
#include "support/CareerTest.h"
#include "support/Tables.h"
#include "support/TemporaryFolder.h"

namespace game {
namespace {

using nlohmann::json;

// Accepts whatever it is shown, so the tests can read and write slots that would not pass as a
// career.
const engine::Storage::Judge anyObject = [](const json&) { return engine::Storage::Verdict::sound; };

// Works on slot 1 both as the game sees it, through user, and as it is stored, through stored and
// store. Changes go the way of a restart: alter the JSON, store it, load it. Storing alone leaves
// the career in play as it was until loadData runs.
class Slots : public CareerTest {
protected:
    json stored() { return hub.runtime.storage.read("vellorazumo_1", anyObject).value(); }
    // On failure the assertion leaves this function alone; the test that called it goes on.
    void store(const json& slot) { ASSERT_TRUE(hub.runtime.storage.write("vellorazumo_1", slot, anyObject)); }

    /// Loads the slot with some of its values replaced; a null takes the key out.
    void loadWith(const json& changes) {
        json slot = stored();
        // Lists are replaced whole, not merged item by item, so a shorter list really makes the
        // stored one shorter.
        slot.merge_patch(changes);
        store(slot);
        user.loadData(1);
    }

    /// Asks for all that a day needs, which a damaged career could make crash or hang.
    void expectPlayable() {
        // The bounds are such as a stored value could break if it were taken as it is: a seal past
        // gold, a total below zero, a customer number past the end of the table.
        EXPECT_GE(user.getCustomerPool(5).size(), 5U);
        EXPECT_LE(user.getCustomerPool(999).back(), tables::customers());
        EXPECT_TRUE(customers.isCloser(user.getCloserCustomer()));
        EXPECT_GE(customers.getFoodCriticOrder().toppings.size(), 2U);
        EXPECT_LE(user.getCustomerSeal(8), Seal::gold);
        EXPECT_LE(user.getCustomerStars(8), maxCustomerStars);
        EXPECT_LE(user.getTotalBadgesEarned(), tables::badges());
        EXPECT_GE(user.getTipsTotal(), 0);
        EXPECT_GE(user.getCurrentPointPercentage(), 0);
        // Comes last, since it writes the slot and moves the career on by a day.
        EXPECT_GE(user.saveScores(), 1);
    }
};

TEST_F(Slots, KeepTheirFormat) {
    user.eraseSlot(1);
    user.createNewSlot(1, " ", Worker::lisbet);  // A blank name gives way to the worker's.
    json slot = stored();
    // Customers count from 1, so the lists by customer have one entry more and a customer's number
    // is its index.
    const int byCustomer = tables::customers() + 1;
    const std::pair<const char*, int> lists[] = {{"unlocked", byCustomer},
                                                 {"stars", byCustomer},
                                                 {"seals", byCustomer},
                                                 {"visits", byCustomer},
                                                 {"first", byCustomer},
                                                 {"toppings", tables::ingredients()},
                                                 {"toppingsrevealed", tables::ingredients()},
                                                 {"bonuses", 22},
                                                 {"medalsEarned", 0},
                                                 {"medalProgress", tables::badges()},
                                                 {"trainingflags", 12}};
    for (const auto& [key, length] : lists) {
        EXPECT_EQ(std::ssize(slot.at(key)), length) << key;
        // Each list is taken out once its length is checked, so that what remains can be compared
        // as a whole and an unexpected key would show.
        slot.erase(key);
    }
    EXPECT_EQ(slot, json::parse(R"({"playername": "Lisbet", "character": "lisbet", "rank": 1, "day": 1, "score": 0,
                                    "tips": 0, "ribbon": 0})"));
    EXPECT_EQ(stored()["medalProgress"][37], 4) << "the starting mix-ins";

    user.saveScores();
    // The eleven lists, the seven plain values and the version, which saving adds.
    EXPECT_EQ(stored().size(), 19U);
    EXPECT_EQ(stored()["version"], "1.0");
    EXPECT_EQ(stored()["playername"], "Lisbet");
}

TEST_F(Slots, LoadingRestoresTheLastWriteAndDropsWhatCameAfter) {
    user.addToCustomersToday(9);
    user.recordCustomerVisit(9);
    user.earnCustomerStar(9, 3);
    user.earnCustomerSeal(10, Seal::silver);
    user.earnBlueRibbon();
    user.setTrained(HelpFrame::cups);
    // The tips are past what 32 bits hold, so a narrower type on the way to storage and back would
    // show when the profiles are compared.
    user.addToDailyScore({}, 400, 5'000'000'000);
    user.saveScores();
    const Profile written = user.getProfile();

    // From here on nothing is saved to slot 1. The extra seal, the other slot's career and the
    // points added to it must all be out of play after the load.
    user.earnCustomerSeal(11, Seal::silver);
    user.createNewSlot(2, "Lisbet", Worker::lisbet);
    // The badge tallies follow the career in play: none in the new one, and one again when slot 1
    // is back.
    EXPECT_EQ(badges.getBadgeTallyString(13), "(0/10)");
    user.addToDailyScore({}, 1, 1);
    user.loadData(1);

    EXPECT_EQ(user.getProfile(), written);
    EXPECT_EQ(badges.getBadgeTallyString(13), "(1/10)");
    EXPECT_EQ(user.getTipsToday(), 0);
    user.saveScores();
    // Day 1 became 2 with the first save and becomes 3 with this one. Had the save gone to slot 2,
    // slot 1 would still say 2.
    EXPECT_EQ(stored()["day"], 3) << "writes go to the loaded slot";
}

TEST_F(Slots, ListAndEraseWithoutTouchingTheCareerInPlay) {
    user.createNewSlot(2, "Lisbet", Worker::lisbet);
    // Slot 2 is in play now, so slot 1 can be overwritten with a bare minimum. It has no name,
    // which is why the label below reads Anonymous.
    store({{"rank", 4}, {"score", 1400}, {"tips", 250}, {"day", 6}});

    const SlotLabels labels = user.loadLabelsForSlot(1).value();
    EXPECT_EQ(std::tie(labels.name, labels.title), std::tuple("Anonymous", "Cashier"));
    EXPECT_EQ(std::tie(labels.rank, labels.score, labels.tips, labels.day), std::tuple(4, 1400, 250, 6));

    user.eraseSlot(2);
    EXPECT_FALSE(user.loadLabelsForSlot(2));
    EXPECT_TRUE(user.loadLabelsForSlot(1));
    // The career goes on in memory although its slot has just been erased.
    EXPECT_EQ(user.myName(), "Lisbet");

    // A rank that is too low, is text or is null keeps the slot from being listed, though its day
    // is good.
    for (const json& rank : {json(0), json("4"), json(nullptr)}) {
        store({{"rank", rank}, {"day", 6}});
        EXPECT_FALSE(user.loadLabelsForSlot(1)) << rank;
    }
}

TEST_F(Slots, AnOlderSlotIsFilledOut) {
    user.saveScores();
    loadWith({{"character", nullptr},
              {"toppingsrevealed", nullptr},
              {"bonuses", {0, 1}},
              {"unlocked", std::vector(60, 1)},
              {"trainingflags", nullptr},
              {"visits", nullptr},
              {"first", nullptr}});

    EXPECT_EQ(user.whichCharacter(), "dorvin");
    // With no revealed list stored, an unlocked ingredient counts as announced already.
    EXPECT_TRUE(user.hasTopping("smores", Revealed::required));
    EXPECT_EQ(user.getAvailableBonuses().size(), 20U);
    EXPECT_EQ(user.getProfile().bonusUpgrades.size(), 22);
    EXPECT_EQ(user.getProfile().customersUnlocked.size(), tables::customers() + 1);
    // The stored list has 60 entries, for 0 to 59, so 59 ends the pool. The entries added to bring
    // the list to full length count as locked.
    EXPECT_EQ(user.getCustomerPool(999).back(), 59);
    EXPECT_EQ(user.getCustomerFirstDay(13), 1) << "a missing list is as a new slot has it";
    // Customer 13 already has a first day, so 14 is the one who can still be new.
    EXPECT_EQ(user.getNewestCustomer(), 14);
    user.setTrained(HelpFrame::smooth);
    EXPECT_TRUE(user.hasTrained(HelpFrame::smooth));

    loadWith({{"toppings", nullptr}, {"medalProgress", nullptr}});
    EXPECT_FALSE(user.hasTopping("smores"));
    EXPECT_EQ(badges.getBadgeTallyString(37), tables::newCareerTally(FoodData::getMixables()));
}

TEST_F(Slots, KeepTheHelpFramesLearnedInTheirPlaces) {
    user.saveScores();
    // The flags are stored by position alone, without names, so a frame has to keep its place.
    // Here positions 0, 2, 3, 8 and 11 are set, one for each of the five frames below.
    loadWith({{"trainingflags", {1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1}}});

    using enum HelpFrame;
    const std::set learned{ticketbuttons, tickettrayclose, cups, grilltimer, smooth};
    for (const HelpFrame frame : helpFrames)
        EXPECT_EQ(user.hasTrained(frame), learned.contains(frame)) << labelOf(frame);

    user.setTrained(critic);
    user.saveScores();
    // Position 6 is the critic's and the one that changes; the five learned before are written
    // back where they were.
    EXPECT_EQ(stored()["trainingflags"], json({1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 1}));
}

TEST_F(Slots, AnIngredientPastAShortRevealedListIsAnnouncedOnlyOnce) {
    // The revealed list is one entry short, and the entry it lacks is that of the last ingredient.
    // Remembering that ingredient has to lengthen the list, or it would be announced again and
    // again.
    loadWith({{"toppings", std::vector(tables::ingredients(), 1)},
              {"toppingsrevealed", std::vector(tables::ingredients() - 1, 1)}});
    ASSERT_EQ(user.getToppingToReveal(), tables::lastIngredient());

    user.rememberRevealedTopping(tables::lastIngredient());
    EXPECT_EQ(user.getToppingToReveal(), "none");
}

TEST_F(Slots, AnyNonsenseUnderAnyKeyStillLoadsAPlayableCareer) {
    const json nonsense[] = {nullptr,
                             true,
                             "../text",
                             -7,
                             0.5,
                             1e18,
                             1e300,
                             2147483647,
                             json::object(),
                             json::array(),
                             std::vector(500, 9),
                             std::vector(500, 1),
                             std::vector(500, 0),
                             std::vector(500, -1e30),
                             std::vector(20, json{"a", "b"})};
    const json sound = stored();
    for (const auto& entry : sound.items()) {
        // Each value goes under one key in a fresh copy of the good slot, so a failure points to a
        // single key and value. The slot has to be stored anew every time because expectPlayable
        // saves the career it has just checked.
        for (const json& value : nonsense) {
            SCOPED_TRACE(entry.key() + ": " + value.dump().substr(0, 30));
            json slot = sound;
            slot[entry.key()] = value;
            store(slot);

            user.loadData(1);
            // The career is Dorvin's, and nonsense under the character key falls back to him as
            // well, so this holds for all the keys.
            EXPECT_EQ(user.whichCharacter(), "dorvin");
            expectPlayable();
        }
    }
}

TEST_F(Slots, TheRankNameStartsAtThatRankWithItsRowsStillToBeAnnounced) {
    user.eraseSlot(1);
    user.createNewSlot(1, "DbgSetLvl12");
    // Loads what createNewSlot wrote, so the checks are on the stored career rather than on the
    // one left in memory.
    user.loadData(1);

    EXPECT_EQ(user.getRank(), 12);
    EXPECT_EQ(user.getDay(), 12);
    // One point above rankLimit(12) still counts as rank 12.
    EXPECT_EQ(user.getTotalPoints(), rankLimit(12) + 1);
    EXPECT_EQ(user.getTipsTotal(), 500'000);
    EXPECT_EQ(user.getAllToppingsToReveal(), std::vector<std::string>{"waffle"});
    EXPECT_EQ(user.getNewestCustomer(), 31);
    EXPECT_EQ(customers.getNumCustomersUnlocked(), 11 + 6);
    EXPECT_EQ(user.getTotalBadgesEarned(), 0);
}

TEST_F(Slots, TheLateGameNamesUnlockEverything) {
    for (const auto& [name, seal] : {std::pair{"copper29", Seal::bronze}, std::pair{"ruby41", Seal::gold}}) {
        user.createNewSlot(1, name);

        EXPECT_EQ(user.getRank(), 67);
        // The ingredients all count as announced too, so none is left to introduce.
        EXPECT_EQ(user.getProfile().toppingsRevealed.values(), std::vector(tables::ingredients(), 1));
        for (int customer = 1; customer <= tables::customers(); ++customer) {
            EXPECT_EQ(user.getCustomerSeal(customer), seal) << customer;
            EXPECT_EQ(user.getCustomerStars(customer), 4) << customer;
        }
    }
}

TEST(FailedWrites, AreLoggedAndPlayGoesOn) {
    struct FullStorage : platform::MemoryStorage {
        // The game learns of the failure from the return value alone; nothing is thrown and
        // nothing is kept.
        bool write(const std::string&, const json&, const Judge&) override { return false; }
    };
    playtest::Driver driver({.storage = std::make_shared<FullStorage>()});
    // Forgets what starting the game may have logged, so that the list below holds just what the
    // two writes add.
    driver.log.problems.clear();
    UserData& user = *driver.game.userData;

    user.createNewSlot(1, "Dorvin");
    user.saveScores();

    // The day moves on in memory although neither write was stored.
    EXPECT_EQ(user.getDay(), 2);
    EXPECT_EQ(driver.log.problems, (std::vector<std::string>{"3:Error saving new slot.", "3:Error Saving Data."}));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

namespace fs = std::filesystem;

/// How a disk fails.
enum class Fault {
    readError,
    noSuchFile,  ///< as a folder that is synced over a network says of a file it is making anew
    endsEarly,   ///< a read that gives nothing before the end of the file
    listing,     ///< the folder cannot be listed past its first name
};

/// Fails the reads of some files, or the listings of their folder, for as long as it is told to, after letting some
/// through.
struct FlakyDisk : platform::Disk {
    FlakyDisk(std::set<fs::path> files, Fault fault, int goodReads, int failures)
        : files(std::move(files)), fault(fault), goodReads(goodReads), failures(failures) {}

    std::error_code read(const Path& path, std::string& text) override {
        // Set anew at each read, so that readSome cuts this read short and not a later one of
        // another file.
        endsEarly = files.contains(path) && fault == Fault::endsEarly && isDue(path);
        // The order of these tests keeps isDue to one call per read, which matters because the
        // call itself counts. For endsEarly it was made just above, so the second test here
        // returns before it could be made again.
        if (!files.contains(path) || fault == Fault::endsEarly || fault == Fault::listing || !isDue(path))
            return Disk::read(path, text);
        return std::make_error_code(fault == Fault::noSuchFile ? std::errc::no_such_file_or_directory
                                                               : std::errc::io_error);
    }

    std::error_code list(const Path& folder, std::vector<std::string>& names) override {
        if (fault != Fault::listing || !isDue(folder)) return Disk::list(folder, names);
        std::vector<std::string> all;
        std::ignore = Disk::list(folder, all);
        // Hands over a partial list along with the error, so a caller that took no notice of the
        // error would act on a single name. The min covers an empty folder.
        names.assign(all.begin(), all.begin() + std::min<std::ptrdiff_t>(1, std::ssize(all)));
        return std::make_error_code(std::errc::io_error);
    }

protected:
    ssize_t readSome(int descriptor, char* block, std::size_t size) override {
        // Zero is what a read gives at the end of a file, so the caller sees an early end and no
        // error code.
        return endsEarly ? 0 : Disk::readSome(descriptor, block, size);
    }

private:
    /// Each file, or the folder, counts its own calls.
    bool isDue(const Path& path) {
        // The two counters are set when a path is first asked about and go on counting from there;
        // later calls find the same pair.
        auto& [good, bad] = calls.try_emplace(path, goodReads, failures).first->second;
        // With one good read and two failures, the first call takes good from 1 to 0 and passes.
        // The next two find it used up and fail while bad goes from 2 to 0, and from the fourth on
        // calls pass again. Zero failures therefore means a disk that works.
        return good-- <= 0 && bad-- > 0;
    }

    std::set<fs::path> files;
    Fault fault;
    int goodReads;
    int failures;
    std::map<fs::path, std::pair<int, int>> calls;
    bool endsEarly = false;
};

/// What the game that meets a disk's errors has in play.
enum class InPlay {
    newest,
    older,
    unreadable,
    unplayable,  ///< listed, but not there when it is loaded, and not played as a new career
    empty,       ///< listed as empty, and a new career started on it
};

/// Careers kept in files, as a player's are, and started again after each change to them.
class DamagedSlots : public testing::Test {
public:
    DamagedSlots() : file(folder / "vellorazumo_1.json"), previous(folder / "vellorazumo_1.json.previous") {}

    /// A game started on the folder; its stderr is kept.
    std::unique_ptr<playtest::Driver> start(std::unique_ptr<platform::Disk> disk = std::make_unique<platform::Disk>()) {
        // The folder outlives the driver, so starting again on it is what restarting the game is
        // to a player.
        auto driver = std::make_unique<playtest::Driver>(
            playtest::DriverOptions{.storage = std::make_shared<platform::FileStorage>(folder, std::move(disk))});
        return driver;
    }

    /// The day before and the last day of a career of three days that rose to rank 3.
    void playThreeDays() {
        const auto driver = start();
        UserData& user = *driver->game.userData;
        user.createNewSlot(1, "Dorvin");
        for (int day = 1; day <= 3; ++day) {
            user.addToCustomersToday(8 + day);
            user.earnCustomerSeal(8 + day, Seal::silver);
            user.addToDailyScore({}, 400, 1234 * day);
            user.saveScores();
            // The third save moves the version of this day to the previous file, so this profile
            // and olderText are the same career: on day 3 with 1234 + 2468 = 3702 tips. The newest
            // is on day 4 with 7404 tips and a score of 1200. The tables below rely on these
            // numbers.
            if (day == 2) older = user.getProfile();
        }
        newest = user.getProfile();
        newestText = textOf(file);
        olderText = textOf(previous);
    }

    [[nodiscard]] std::string textOf(const fs::path& path) const {
        std::ostringstream text;
        text << std::ifstream(path).rdbuf();
        return text.str();
    }

    void overwrite(const fs::path& path, const std::string& text) const { std::ofstream(path) << text; }

    /// The files of the three days, and nothing set aside.
    void restore() const {
        // Needs playThreeDays to have run, as that is what fills in both texts.
        overwrite(file, newestText);
        overwrite(previous, olderText);
        for (const auto& entry : fs::directory_iterator(folder)) {
            // A file left here by one case would be counted by contents() in the next.
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) fs::remove_all(entry);
        }
    }

    /// Plays the loaded day, or starts a career on a slot that lists as empty, and expects every text that was
    /// `kept` still to be in the folder, and the write to be read back.
    void expectKeptByTheNextWrite(std::unique_ptr<playtest::Driver> driver, bool isLoaded,
                                  const std::multiset<std::string>& kept) {
        UserData& user = *driver->game.userData;
        // Captured to keep the test's output quiet; what is told here is not looked at.
        testing::internal::CaptureStderr();
        if (isLoaded) {
            user.saveScores();
        } else {
            user.createNewSlot(1, "Lisbet", Worker::lisbet);
        }
        testing::internal::GetCapturedStderr();

        // Compared by text and not by name, because a save may move a version to another file.
        const std::multiset<std::string> after = contents();
        for (const std::string& text : kept) EXPECT_TRUE(after.contains(text)) << text.substr(0, 40);
        // Read before the driver goes, since user belongs to it. The driver in turn goes before
        // the next start, because a game holds on to the slot it plays.
        const int day = user.getDay();
        driver.reset();
        EXPECT_EQ(start()->game.userData->loadLabelsForSlot(1)->day, day) << "the write is read back";
    }

    /// Expects the career that a game met by read errors has in play, after it has listed and loaded slot 1.
    void expectInPlay(InPlay career, UserData& user, const std::optional<SlotLabels>& labels, bool isLoaded,
                      const Profile& untouched) const {
        switch (career) {
            case InPlay::newest: EXPECT_EQ(user.getProfile(), newest); break;
            case InPlay::older: EXPECT_EQ(user.getProfile(), older); break;
            case InPlay::unreadable:
                EXPECT_FALSE(labels) << "it lists as no career";
                EXPECT_EQ(user.slotTrouble(1), engine::Storage::Trouble::unreadable) << "and not as empty";
                // Loading is tried here because the caller loads only a slot that has labels. It
                // must fail and leave the profile in memory as it was.
                EXPECT_FALSE(user.loadData(1));
                EXPECT_EQ(user.getProfile(), untouched) << "nor is it played as a new career";
                break;
            case InPlay::unplayable:
                EXPECT_TRUE(labels);
                EXPECT_FALSE(isLoaded);
                EXPECT_EQ(user.getProfile(), untouched) << "it is not played as a new career";
                break;
            case InPlay::empty:
                EXPECT_FALSE(labels);
                // For this value the expectation is also an action: the new career is started
                // here, and the caller then checks that it has replaced nothing.
                user.createNewSlot(1, "Lisbet", Worker::lisbet);
                break;
        }
    }

    /// All that is in the folder, each file as its text, but the slots' locks, which hold nothing.
    [[nodiscard]] std::multiset<std::string> contents() const {
        std::multiset<std::string> texts;
        for (const auto& entry : fs::directory_iterator(folder)) {
            // The kind is asked first, as pipes and folders have no file size to ask for. They are
            // left out, and so is a file too large to be a slot, which would otherwise be read
            // whole into memory.
            if (entry.is_regular_file() && entry.file_size() < platform::Disk::largestFile &&
                entry.path().extension() != ".lock")
                texts.insert(textOf(entry.path()));
        }
        return texts;
    }

    // The order of these members matters, as they are initialised in the order they are declared:
    // folder is taken from scratch, and file and previous are made from folder.
    TemporaryFolder scratch{"vellora-slots"};
    fs::path folder = scratch.path();
    fs::path file;
    fs::path previous;
    Profile older;
    Profile newest;
    std::string newestText;
    std::string olderText;
};

/// The text with its first `from` changed to `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    // A fragment that is not there fails the test, or a mistyped case would pass on undamaged
    // text.
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

/// What a slot holds, without its check.
json contentOf(const std::string& text) {
    json slot = json::parse(text);
    slot.erase(platform::FileStorage::checkKey);
    return slot;
}

/// The text of a slot as one written before slots carried a check, with a change made by hand.
std::string withoutCheck(const std::string& text, const std::string& key = "", const json& value = nullptr) {
    json slot = json::parse(text);
    slot.erase(platform::FileStorage::checkKey);
    // A null is stored as a null under the key, not taken as a wish to remove it. With no key
    // given, the check is all that goes.
    if (!key.empty()) slot[key] = value;
    return slot.dump();
}

// Each case damages the files, lets a game list and load the slot, and then looks at which career
// is in play, how many lines were told, and whether the next write keeps what was there. A sound
// newest version is preferred, then a sound previous one. Failing both, the newest is played as it
// stands if it can be, and after it the previous.
TEST_F(DamagedSlots, GiveWayToTheNewestGoodVersionAndAreKept) {
    enum class Career {
        newest,
        older,
        asItStands,  ///< the newest as the damage left it, no version being sound
        newestAsItStands,
        olderAsItStands,
        madeByHand,  ///< the newest, changed and without a check
        none,
    };
    struct Damage {
        const char* kind;
        std::function<void(DamagedSlots&)> damage;
        Career career;
        int linesTold = 1;  ///< on stderr
    };
    using Change = std::function<std::string(const std::string&)>;
    const auto ofMain = [](const Change& change) {
        // Starts from the text of the three days and not from what is on disk, so a case does not
        // depend on the one before.
        return [change](DamagedSlots& slots) { slots.overwrite(slots.file, change(slots.newestText)); };
    };
    const auto ofBoth = [](const Change& change) {
        return [change](DamagedSlots& slots) {
            slots.overwrite(slots.file, change(slots.newestText));
            slots.overwrite(slots.previous, change(slots.olderText));
        };
    };
    const auto textually = [](const std::string& from, const std::string& to) {
        return [from, to](const std::string& text) { return replaced(text, from, to); };
    };
    const auto allSeals = [](int seal) {
        return [seal](const std::string& text) {
            // The old check stays in the text. Gold is a valid seal for each customer, so it is
            // the check that gives the change away.
            json slot = json::parse(text);
            slot["seals"] = std::vector(tables::customers() + 1, seal);
            return slot.dump();
        };
    };

    // Tips of 7405 for 7404 would be a plausible career, but they no longer match the check, so
    // the previous version with 3702 is played. A newest without a check passes as sound when the
    // previous has none either, as in slots from before there were checks. When the previous does
    // carry one, the lack of it counts as damage.
    const Damage damages[] = {
        {"none", [](DamagedSlots&) {}, Career::newest, 0},
        {"a misspelt rank", ofMain(textually(R"("rank":)", R"("ranx":)")), Career::older},
        {"rank 0", ofMain(textually(R"("rank":3)", R"("rank":0)")), Career::older},
        {"rank as text", ofMain(textually(R"("rank":3)", R"("rank":"3")")), Career::older},
        {"a huge rank", ofMain(textually(R"("rank":3)", R"("rank":99999999999)")), Career::older},
        {"a misspelt tips", ofMain(textually(R"("tips":)", R"("tipz":)")), Career::older},
        {"a changed digit", ofMain(textually(R"("tips":7404)", R"("tips":7405)")), Career::older},
        {"every seal gold", ofMain(allSeals(3)), Career::older},
        {"a wrong check", ofMain(textually(R"("check":")", R"("check":"0)")), Career::older},
        {"cut short", ofMain([](const std::string& text) { return text.substr(0, text.size() / 2); }), Career::older},
        {"emptied", ofMain([](const std::string&) { return ""; }), Career::older},
        {"a pipe",
         [](DamagedSlots& slots) {
             fs::remove(slots.file);
             // Opening a pipe that nobody writes to can wait for ever, so this case also shows
             // that the game does not hang on one.
             mkfifo(slots.file.c_str(), 0600);
         },
         Career::older},
        {"a huge sparse file", [](DamagedSlots& slots) { fs::resize_file(slots.file, 8ULL << 30U); }, Career::older},
        {"a folder",
         [](DamagedSlots& slots) {
             fs::remove(slots.file);
             fs::create_directory(slots.file);
         },
         Career::older},
        {"gone", [](DamagedSlots& slots) { fs::remove(slots.file); }, Career::older},
        {"a damaged previous", [](DamagedSlots& slots) { slots.overwrite(slots.previous, "{\"day\": 2"); },
         Career::newest, 0},
        {"a previous with a changed digit",
         [](DamagedSlots& slots) { slots.overwrite(slots.previous, replaced(slots.olderText, "3702", "3703")); },
         Career::newest, 0},
        {"both with a changed digit", ofBoth(textually(R"("tips":)", R"("tips":1)")), Career::asItStands},
        {"no rank, and a previous with a changed digit",
         [](DamagedSlots& slots) {
             // The newest cannot be played without its rank, so the previous is, although its tips
             // of 3703 no longer match its check.
             slots.overwrite(slots.file, replaced(slots.newestText, R"("rank":)", R"("ranx":)"));
             slots.overwrite(slots.previous, replaced(slots.olderText, "3702", "3703"));
         },
         Career::olderAsItStands},
        {"no rank, and nothing before",
         [](DamagedSlots& slots) {
             slots.overwrite(slots.file, replaced(slots.newestText, R"("rank":)", R"("ranx":)"));
             fs::remove(slots.previous);
         },
         Career::none},
        {"both cut short", ofBoth([](const std::string& text) { return text.substr(0, 99); }), Career::none, 2},
        {"an older slot without a check", ofBoth([](const std::string& text) { return withoutCheck(text); }),
         Career::newest, 0},
        {"an older slot changed by hand",
         ofBoth([](const std::string& text) { return withoutCheck(text, "tips", 99); }), Career::madeByHand, 0},
        {"the check taken out", ofMain([](const std::string& text) { return withoutCheck(text); }), Career::older},
        {"the check taken out and a changed digit",
         ofMain([](const std::string& text) { return withoutCheck(text, "tips", 7405); }), Career::older},
        {"a misspelt check", ofMain(textually(R"("check":)", R"("checj":)")), Career::older},
        {"a misspelt check and a changed digit", ofMain([](const std::string& text) {
             return replaced(replaced(text, R"("check":)", R"("checj":)"), R"("score":1200)", R"("score":9200)");
         }),
         Career::older},
        {"a misspelt check and a changed digit, with an older slot before it",
         [](DamagedSlots& slots) {
             // Unlike the older slots changed by hand, which are played as they are, the newest
             // has a misspelt check among its keys. That is enough for the previous to be
             // preferred, though it has no check itself.
             slots.overwrite(slots.file, replaced(replaced(slots.newestText, R"("check":)", R"("checj":)"),
                                                  R"("score":1200)", R"("score":9200)"));
             slots.overwrite(slots.previous, withoutCheck(slots.olderText));
         },
         Career::older},
        {"an older slot without its rank",
         ofMain([](const std::string& text) { return withoutCheck(text, "rank", nullptr); }), Career::older},
        {"an older slot with its seals as text",
         ofMain([](const std::string& text) { return withoutCheck(text, "seals", "3"); }), Career::older},
        {"older slots on day 0", ofBoth([](const std::string& text) { return withoutCheck(text, "day", 0); }),
         Career::newestAsItStands},
        {"older slots with the ribbon as text",
         ofBoth([](const std::string& text) { return withoutCheck(text, "ribbon", "0"); }), Career::newestAsItStands},
    };

    playThreeDays();
    // The tips of days 1 to 3 are 1234 times 1 + 2 + 3, and those of the first two days 1234 times
    // 1 + 2. That makes 7404 and 3702, the numbers that the replacements in the table look for.
    ASSERT_EQ(newest.totalTips, 1234 * 6);
    ASSERT_EQ(older.totalTips, 1234 * 3);
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.kind);
        restore();
        damage.damage(*this);
        const std::multiset<std::string> before = contents();
        const std::string previousBefore = fs::is_regular_file(previous) ? textOf(previous) : "";

        testing::internal::CaptureStderr();
        auto driver = start();
        UserData& user = *driver->game.userData;
        const auto labels = user.loadLabelsForSlot(1);
        if (labels) user.loadData(1);
        const std::string told = testing::internal::GetCapturedStderr();
        // Counts the lines of starting, listing and loading together, so damage that both the list
        // and the load come across has to be told once and not twice.
        EXPECT_EQ(std::ranges::count(told, '\n'), damage.linesTold) << told;

        switch (damage.career) {
            case Career::newest: EXPECT_EQ(user.getProfile(), newest); break;
            case Career::older: EXPECT_EQ(user.getProfile(), older); break;
            // A 1 was put before the digits, so 7404 reads 17404. Neither version matches its
            // check, and the newest is taken as it is.
            case Career::asItStands: EXPECT_EQ(user.getTipsTotal(), 17404); break;
            case Career::newestAsItStands: EXPECT_EQ(user.getTipsTotal(), 7404); break;
            case Career::olderAsItStands: EXPECT_EQ(user.getTipsTotal(), 3703); break;
            case Career::madeByHand: EXPECT_EQ(user.getTipsTotal(), 99); break;
            case Career::none: EXPECT_FALSE(labels); break;
        }
        if (labels) {
            EXPECT_EQ(labels->day, user.getDay());
        }

        // A day played, or a new career started on a slot that lists as empty, destroys nothing that was there.
        std::multiset<std::string> kept = before;
        const bool wasSound = damage.career == Career::newest || damage.career == Career::madeByHand;
        // When the newest is sound, a save makes it the previous version, and the text that was
        // there may go. Erasing through an iterator drops one copy; erasing by value would drop
        // all equal ones and hide a loss.
        if (wasSound && kept.contains(previousBefore)) kept.erase(kept.find(previousBefore));  // Pushed out.
        expectKeptByTheNextWrite(std::move(driver), labels.has_value(), kept);
        if (damage.career == Career::older || damage.career == Career::newest) {
            const std::string& base = damage.career == Career::older ? olderText : newestText;
            // Compared without the check, which some of the starting slots do not have.
            EXPECT_EQ(contentOf(textOf(previous)), contentOf(base)) << "the career played on is the version before";
        }
    }
}

// A file that cannot be read is not a damaged one: it may be whole and come back. So each case
// makes some reads fail, lets a game list, load and save, and then starts a second game on a sound
// disk to see what a player would find there. Nothing may be set aside or replaced on the strength
// of a failed read.
TEST_F(DamagedSlots, AReadErrorNeitherLosesNorReplacesACareer) {
    using Career = InPlay;
    using Trouble = engine::Storage::Trouble;
    enum class Files { newest, previous, both };
    struct ReadError {
        const char* kind;
        std::function<void(DamagedSlots&)> damage;
        Files failing;
        Fault fault;
        int goodReads;  ///< Reads of each failing file (or listings of the folder) that pass before the failures.
        // Repeated tries count too, and a list or a load makes up to three of them for a file.
        // With one good read and two failures, the list passes and the load succeeds at its third
        // try, so the newest is played. With three failures the load gives up on it and plays the
        // older one. Six failures from the start use up the tries of both.
        int failures;
        Career career;    ///< as loaded in the game that meets the errors
        Trouble trouble;  ///< that the slot shows then
        // False in the cases that show a trouble by then, since a save would go over a version
        // that the game could not read.
        bool isSaved;     ///< whether the day played there, or the career started, is saved
        // The save here adds a day and no tips. A saved newest therefore gives day 5 with 7404,
        // and a saved older one day 4 with 3702. When nothing is saved, the next game finds the
        // files as they were, such as day 4 with 7404.
        int nextDay;      ///< of the career that the next game loads, on a sound disk
        int nextTips;
        const char* told;                                   ///< in the lines on stderr; nothing when none is told
        // The cases that use it ask for no failures, so it is the change to the files and not the
        // disk that the save has to deal with.
        std::function<void(DamagedSlots&)> meanwhile = {};  ///< between the load and the save
    };
    const auto noPrevious = [](DamagedSlots& slots) { fs::remove(slots.previous); };
    const auto noNewest = [](DamagedSlots& slots) { fs::remove(slots.file); };
    const auto cutShort = [](DamagedSlots& slots) {
        slots.overwrite(slots.file, slots.newestText.substr(0, slots.newestText.size() / 2));
    };
    const auto asWritten = [](DamagedSlots&) {};
    // More failures than the reads of a case, so such a disk does not recover while the game runs.
    constexpr int always = 1000;
    constexpr auto ioError = "Input/output error";
    constexpr auto notFound = "No such file or directory";
    // Told when a file turns up in a place that was read as empty. The save then leaves it alone:
    // the newest that was not found for good is still there for the next game, which plays day 4.
    constexpr auto takenPlace = "another file has taken its place since it was read";
    // Told when a slot listed as empty but a career is found on it as a new one is created. The
    // new one is not written, and the next game loads the old.
    constexpr auto notReplaced = "which a new one does not replace";
    using enum Fault;
    using enum engine::Storage::Trouble;
    // A list and a load each read both files; then a save does, and lists the folder. A creation looks at both again.
    const ReadError errors[] = {
        {"the only copy, once", noPrevious, Files::newest, readError, 0, 1, Career::newest, none, true, 5, 7404,
         ioError},
        {"the only copy, for good", noPrevious, Files::newest, readError, 0, always, Career::unreadable, unreadable,
         false, 4, 7404, ioError},
        {"the newest, for good", asWritten, Files::newest, readError, 0, always, Career::older, newestUnreadable, false,
         4, 7404, ioError},
        {"the newest, twice", asWritten, Files::newest, readError, 0, 2, Career::newest, none, true, 5, 7404, ioError},
        {"the previous of a newest cut short, once", cutShort, Files::previous, readError, 0, 1, Career::older, none,
         true, 4, 3702, ioError},
        {"the previous of a newest cut short, for good", cutShort, Files::previous, readError, 0, always,
         Career::unreadable, unreadable, false, 3, 3702, ioError},
        {"the newest, once at the save", asWritten, Files::newest, readError, 2, 1, Career::newest, none, true, 5, 7404,
         ioError},
        {"the newest, for good from the save on", asWritten, Files::newest, readError, 2, always, Career::newest, none,
         false, 4, 7404, ioError},
        {"the previous, for good from the save on", asWritten, Files::previous, readError, 2, always, Career::newest,
         none, false, 4, 7404, ioError},
        {"the previous, for good", asWritten, Files::previous, readError, 0, always, Career::newest, backupUnreadable,
         false, 4, 7404, ioError},
        {"the newest, once at the load", asWritten, Files::newest, readError, 1, 1, Career::newest, none, true, 5, 7404,
         ioError},
        {"the newest, for good from the load on", asWritten, Files::newest, readError, 1, always, Career::older,
         newestUnreadable, false, 4, 7404, ioError},
        {"the newest, at every try of the list and the load", asWritten, Files::newest, readError, 0, 6, Career::older,
         newestUnreadable, false, 4, 7404, ioError},

        {"no such newest, once", asWritten, Files::newest, noSuchFile, 0, 1, Career::newest, none, true, 5, 7404,
         notFound},
        {"no such newest, for good", asWritten, Files::newest, noSuchFile, 0, always, Career::older, none, false, 4,
         7404, takenPlace},
        {"no such newest, once at the load", asWritten, Files::newest, noSuchFile, 1, 1, Career::newest, none, true, 5,
         7404, notFound},
        {"no such newest, twice at the load", asWritten, Files::newest, noSuchFile, 1, 2, Career::newest, none, true, 5,
         7404, notFound},
        {"no such newest, three times at the load", asWritten, Files::newest, noSuchFile, 1, 3, Career::older,
         newestUnreadable, false, 4, 7404, notFound},
        {"no such newest, for good from the save on", asWritten, Files::newest, noSuchFile, 2, always, Career::newest,
         none, false, 4, 7404, takenPlace},
        {"no such previous, once", asWritten, Files::previous, noSuchFile, 0, 1, Career::newest, none, true, 5, 7404,
         notFound},
        {"no such previous, three times at the list", asWritten, Files::previous, noSuchFile, 0, 3, Career::newest,
         none, true, 5, 7404, nullptr},
        {"no such previous, once at the load", asWritten, Files::previous, noSuchFile, 1, 1, Career::newest, none, true,
         5, 7404, notFound},
        {"no such previous, three times at the load", asWritten, Files::previous, noSuchFile, 1, 3, Career::newest,
         backupUnreadable, false, 4, 7404, notFound},
        {"no such previous, for good", asWritten, Files::previous, noSuchFile, 0, always, Career::newest, none, false,
         4, 7404, takenPlace},
        {"no such previous of a newest cut short, twice at the list", cutShort, Files::previous, noSuchFile, 0, 2,
         Career::older, none, true, 4, 3702, notFound},
        {"a previous alone, not found twice at the list", noNewest, Files::previous, noSuchFile, 0, 2, Career::empty,
         none, false, 3, 3702, notReplaced},
        {"no such file, both at once", asWritten, Files::both, noSuchFile, 0, 1, Career::empty, none, false, 4, 7404,
         notReplaced},
        {"no such file, both for good", asWritten, Files::both, noSuchFile, 0, always, Career::empty, none, false, 4,
         7404, takenPlace},
        {"no such file, both at once at the load", asWritten, Files::both, noSuchFile, 1, 1, Career::newest, none, true,
         5, 7404, notFound},
        {"no such file, both for good from the load on", asWritten, Files::both, noSuchFile, 1, always,
         Career::unplayable, unreadable, false, 4, 7404, notFound},

        {"the newest ends early, once", asWritten, Files::newest, endsEarly, 0, 1, Career::newest, none, true, 5, 7404,
         ioError},
        {"the newest ends early, for good", asWritten, Files::newest, endsEarly, 0, always, Career::older,
         newestUnreadable, false, 4, 7404, ioError},
        {"both end early, for good", asWritten, Files::both, endsEarly, 0, always, Career::unreadable, unreadable,
         false, 4, 7404, ioError},

        {"the folder, at the save's listing", asWritten, Files::newest, listing, 0, 1, Career::newest, none, true, 5,
         7404, "Could not list"},
        {"the folder, at every listing", asWritten, Files::newest, listing, 0, always, Career::newest, none, true, 5,
         7404, "Could not list"},

        {"the newest, changed by hand between the load and the save", asWritten, Files::newest, readError, 0, 0,
         Career::newest, none, false, 3, 3702, "vellorazumo_1.json has changed since it was read",
         [](DamagedSlots& slots) { slots.overwrite(slots.file, withoutCheck(slots.newestText, "tips", 99)); }},
        {"the newest, put back to the day before between the load and the save, which this game read", asWritten,
         Files::newest, readError, 0, 0, Career::newest, none, true, 5, 7404, nullptr,
         [](DamagedSlots& slots) { slots.overwrite(slots.file, slots.olderText); }},
    };

    playThreeDays();
    for (const ReadError& error : errors) {
        SCOPED_TRACE(error.kind);
        restore();
        error.damage(*this);
        std::multiset<std::string> before = contents();

        testing::internal::CaptureStderr();
        std::set<fs::path> failing{file, previous};
        // Starts from both files and takes out the one that is to stay readable. A fault in
        // listing takes no notice of this set and goes by the folder.
        if (error.failing != Files::both) failing.erase(error.failing == Files::newest ? previous : file);
        auto driver = start(std::make_unique<FlakyDisk>(failing, error.fault, error.goodReads, error.failures));
        UserData& user = *driver->game.userData;
        // Taken before the slot is touched, to show later that a failed load changed nothing in
        // memory.
        const Profile untouched = user.getProfile();
        const auto labels = user.loadLabelsForSlot(1);
        const bool isLoaded = labels && user.loadData(1);
        // Left out when there is trouble, for the load may then have fallen back to an older
        // version than the one listed.
        if (isLoaded && user.slotTrouble(1) == engine::Storage::Trouble::none) {
            EXPECT_EQ(labels->day, user.getDay()) << "what the list shows is what is played";
        }
        EXPECT_EQ(user.slotTrouble(1), error.trouble);
        expectInPlay(error.career, user, labels, isLoaded, untouched);
        if (error.meanwhile) {
            error.meanwhile(*this);
            // Taken again, as the change has replaced one of the texts. The one changed by hand is
            // not saved over, and the next game passes it by too, because it has no check while
            // the previous does; hence day 3 with 3702 tips.
            before = contents();
        }
        if (isLoaded) user.saveScores();
        const std::string told = testing::internal::GetCapturedStderr();
        // A case without a text expects silence, and a null must not reach HasSubstr.
        if (error.told) {
            EXPECT_THAT(told, testing::HasSubstr(error.told)) << "the trouble is named";
        } else {
            EXPECT_EQ(told, "");
        }
        // Setting aside is for damage; a file whose reads failed has to keep its name and place.
        for (const fs::path& path : failing)
            EXPECT_THAT(told, testing::Not(testing::HasSubstr(path.filename().string() + ": kept as")));

        // Nothing is lost: a save pushes out no more than the version before, for the newest it has just read.
        std::multiset<std::string> kept = before;
        // A save of the newest makes it the previous version, which pushes out one copy of the
        // older text. Where the older text was put back over the newest there are two copies, and
        // the second must survive.
        if (error.isSaved && error.career == Career::newest && kept.contains(olderText))
            kept.erase(kept.find(olderText));
        const std::multiset<std::string> after = contents();
        for (const std::string& text : kept) EXPECT_TRUE(after.contains(text)) << text.substr(0, 40);
        // The count is exact, so a half-written file left behind would show as well. For a saved
        // newest it is two: the version just played on and the new one.
        EXPECT_EQ(after.size(), kept.size() + (error.isSaved ? 1 : 0));
        driver.reset();

        const auto next = start()->game.userData->loadLabelsForSlot(1);
        ASSERT_TRUE(next);
        EXPECT_EQ(std::tie(next->day, next->tips), std::tie(error.nextDay, error.nextTips));
    }
}

// The limits are tried at the last good value and one past it. The slot is written through the
// storage, so its check matches and the range alone decides whether it is sound.
TEST_F(DamagedSlots, TheTotalsAndListsAreSoundWithinTheirRangesAndNoFurther) {
    const struct {
        const char* key;
        json value;
        bool isSound;
    } edges[] = {
        {"rank", 1, true},
        {"rank", 0, false},
        {"rank", Profile::maxRank, true},
        {"rank", Profile::maxRank + 1, false},
        {"day", 1, true},
        {"day", 0, false},
        {"day", Profile::maxCount, true},
        {"day", Profile::maxCount + 1, false},
        {"score", 0, true},
        {"score", -1, false},
        {"score", Profile::maxTotal, true},
        {"score", Profile::maxTotal + 1, false},
        {"tips", 0, true},
        {"tips", -1, false},
        {"tips", Profile::maxTotal, true},
        {"tips", Profile::maxTotal + 1, false},
        {"ribbon", 0, true},
        {"ribbon", -1, false},
        {"ribbon", Profile::maxCount, true},
        {"ribbon", Profile::maxCount + 1, false},
        {"visits", std::vector<std::int64_t>(tables::customers() + 1, Profile::maxCount), true},
        {"visits", std::vector<std::int64_t>(tables::customers() + 1, Profile::maxCount + 1LL), false},
        {"visits", std::vector<std::int64_t>(tables::customers() + 1, -1), false},
    };
    playThreeDays();
    for (const auto& [key, value, isSound] : edges) {
        SCOPED_TRACE(std::string(key) + " " + value.dump().substr(0, 20));
        // Also clears away the file set aside in an earlier turn, whose presence is what the check
        // below goes by.
        restore();
        // Saved whole, check and all, as another build might have.
        platform::FileStorage editor(folder);
        json slot = editor.read("vellorazumo_1", anyObject).value();
        slot[key] = value;
        // Writing moves the version of the last day to the previous file, so a refused edit falls
        // back to that one: tips of -1 show as 7404, and a rank of 0 as 3.
        ASSERT_TRUE(editor.write("vellorazumo_1", slot, anyObject));

        testing::internal::CaptureStderr();
        const auto labels = start()->game.userData->loadLabelsForSlot(1).value();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(fs::exists(folder / "vellorazumo_1.json.damaged-1"), !isSound) << "set aside";
        const std::map<std::string, std::int64_t> shown{
            {"rank", labels.rank}, {"day", labels.day}, {"score", labels.score}, {"tips", labels.tips}};
        // The ribbon and the visits are not among the labels, so for them the test ends with
        // whether the file was set aside.
        if (!shown.contains(key)) continue;
        EXPECT_EQ(shown.at(key),
                  isSound ? value.get<std::int64_t>() : json::parse(newestText).at(key).get<std::int64_t>());
    }
}

TEST_F(DamagedSlots, ASlotThatAnEarlierBuildWroteLoadsAsSound) {
    const std::string stored = textOf(fs::path(TEST_FIXTURES) / "vellorazumo_1.json");
    // There is no previous version beside it, so the slot has to stand on its own check.
    overwrite(file, stored);

    testing::internal::CaptureStderr();
    const auto driver = start();
    UserData& user = *driver->game.userData;
    const auto labels = user.loadLabelsForSlot(1).value();
    ASSERT_TRUE(user.loadData(1));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "it passes its check";
    EXPECT_EQ(std::tie(labels.rank, labels.day, labels.score, labels.tips), std::tuple(3, 4, 1100, 4715));
    EXPECT_EQ(user.getCustomerStars(9), 2);

    // Written again, it comes out byte for byte, check and all. The game that plays it lets go of it first.
    user.releaseSlot();
    // With the file gone, the storage writes the slot from nothing and has no earlier text to
    // carry over.
    fs::remove(file);
    ASSERT_TRUE(platform::FileStorage(folder).write("vellorazumo_1", contentOf(stored), anyObject));
    // The check was left out of what was written and has been worked out again. Equality here
    // therefore pins the order of the keys, the form of the numbers and the way the check is made;
    // a change to one of them would turn slots already on players' disks into damaged ones.
    EXPECT_EQ(textOf(file), stored);
}

}  // namespace
}  // namespace game
