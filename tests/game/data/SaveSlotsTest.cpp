#include <set>

#include <nlohmann/json.hpp>

#include "game/data/Ranks.h"
#include "game/data/SaveSlots.h"
#include "support/CareerTest.h"

namespace game {
namespace {

using nlohmann::json;

class Slots : public CareerTest {
protected:
    json stored() { return hub.runtime.storage.read("vellorazumo_1").value(); }
    void store(const json& slot) { ASSERT_TRUE(hub.runtime.storage.write("vellorazumo_1", slot)); }

    /// Loads the slot with some of its values replaced; a null takes the key out.
    void loadWith(const json& changes) {
        json slot = stored();
        slot.merge_patch(changes);
        store(slot);
        user.loadData(1);
    }

    /// Asks for all that a day needs, which a damaged career could make crash or hang.
    void expectPlayable() {
        EXPECT_GE(user.getCustomerPool(5).size(), 5U);
        EXPECT_LE(user.getCustomerPool(999).back(), 90);
        EXPECT_TRUE(customers.isCloser(user.getCloserCustomer()));
        EXPECT_GE(customers.getFoodCriticOrder().toppings.size(), 2U);
        EXPECT_LE(user.getCustomerSeal(8), Seal::gold);
        EXPECT_LE(user.getCustomerStars(8), maxCustomerStars);
        EXPECT_LE(user.getTotalBadgesEarned(), 120);
        EXPECT_GE(user.getTipsTotal(), 0);
        EXPECT_GE(user.getCurrentPointPercentage(), 0);
        EXPECT_GE(user.saveScores(), 1);
    }
};

TEST_F(Slots, KeepTheirFormat) {
    user.createNewSlot(1, " ", Worker::lisbet);  // A blank name gives way to the worker's.
    json slot = stored();
    const std::pair<const char*, std::size_t> lists[] = {
        {"unlocked", 91},         {"stars", 91},        {"seals", 91},
        {"visits", 91},           {"first", 91},        {"toppings", 77},
        {"toppingsrevealed", 77}, {"bonuses", 22},      {"medalsEarned", 0},
        {"medalProgress", 120},   {"trainingflags", 12}};
    for (const auto& [key, length] : lists) {
        EXPECT_EQ(slot.at(key).size(), length) << key;
        slot.erase(key);
    }
    EXPECT_EQ(slot, json::parse(R"({"playername": "Lisbet", "character": "lisbet", "rank": 1, "day": 1, "score": 0,
                                    "tips": 0, "ribbon": 0})"));
    EXPECT_EQ(stored()["medalProgress"][37], 4) << "the starting mix-ins";

    user.saveScores();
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
    user.addToDailyScore({}, 400, 5'000'000'000);
    user.saveScores();
    const Profile written = user.getProfile();

    user.earnCustomerSeal(11, Seal::silver);
    user.createNewSlot(2, "Lisbet", Worker::lisbet);
    EXPECT_EQ(badges.getBadgeTallyString(13), "(0/10)");
    user.addToDailyScore({}, 1, 1);
    user.loadData(1);

    EXPECT_EQ(user.getProfile(), written);
    EXPECT_EQ(badges.getBadgeTallyString(13), "(1/10)");
    EXPECT_EQ(user.getTipsToday(), 0);
    user.saveScores();
    EXPECT_EQ(stored()["day"], 3) << "writes go to the loaded slot";
}

TEST_F(Slots, ListAndEraseWithoutTouchingTheCareerInPlay) {
    user.createNewSlot(2, "Lisbet", Worker::lisbet);
    store({{"rank", 4}, {"score", 1400}, {"tips", 250}, {"day", 6}});

    const SlotLabels labels = user.loadLabelsForSlot(1).value();
    EXPECT_EQ(std::tie(labels.name, labels.title), std::tuple("Anonymous", "Cashier"));
    EXPECT_EQ(std::tie(labels.rank, labels.score, labels.tips, labels.day), std::tuple(4, 1400, 250, 6));

    user.eraseSlot(2);
    EXPECT_FALSE(user.loadLabelsForSlot(2));
    EXPECT_TRUE(user.loadLabelsForSlot(1));
    EXPECT_EQ(user.myName(), "Lisbet");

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
    EXPECT_TRUE(user.hasTopping("smores", Revealed::required));
    EXPECT_EQ(user.getAvailableBonuses().size(), 20U);
    EXPECT_EQ(user.getProfile().bonusUpgrades.size(), 22);
    EXPECT_EQ(user.getProfile().customersUnlocked.size(), 91);
    EXPECT_EQ(user.getCustomerPool(999).back(), 59);
    EXPECT_EQ(user.getCustomerFirstDay(13), 1) << "a missing list is as a new slot has it";
    EXPECT_EQ(user.getNewestCustomer(), 14);
    user.setTrained(HelpFrame::smooth);
    EXPECT_TRUE(user.hasTrained(HelpFrame::smooth));

    loadWith({{"toppings", nullptr}, {"medalProgress", nullptr}});
    EXPECT_FALSE(user.hasTopping("smores"));
    EXPECT_EQ(badges.getBadgeTallyString(37), "(4/18)");
}

TEST_F(Slots, KeepTheHelpFramesLearnedInTheirPlaces) {
    user.saveScores();
    loadWith({{"trainingflags", {1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1}}});

    using enum HelpFrame;
    const std::set learned{ticketbuttons, tickettrayclose, cups, grilltimer, smooth};
    for (const HelpFrame frame : helpFrames)
        EXPECT_EQ(user.hasTrained(frame), learned.contains(frame)) << labelOf(frame);

    user.setTrained(critic);
    user.saveScores();
    EXPECT_EQ(stored()["trainingflags"], json({1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 1}));
}

TEST_F(Slots, AnIngredientPastAShortRevealedListIsAnnouncedOnlyOnce) {
    loadWith({{"toppings", std::vector(77, 1)}, {"toppingsrevealed", std::vector(76, 1)}});
    ASSERT_EQ(user.getToppingToReveal(), "blondie");

    user.rememberRevealedTopping("blondie");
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
        for (const json& value : nonsense) {
            SCOPED_TRACE(entry.key() + ": " + value.dump().substr(0, 30));
            json slot = sound;
            slot[entry.key()] = value;
            store(slot);

            user.loadData(1);
            EXPECT_EQ(user.whichCharacter(), "dorvin");
            expectPlayable();
        }
    }
}

TEST_F(Slots, TheRankNameStartsAtThatRankWithItsRowsStillToBeAnnounced) {
    user.createNewSlot(1, "DbgSetLvl12");
    user.loadData(1);

    EXPECT_EQ(user.getRank(), 12);
    EXPECT_EQ(user.getDay(), 12);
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
        EXPECT_EQ(user.getProfile().toppingsRevealed.values(), std::vector(77, 1));
        for (int customer = 1; customer <= 90; ++customer) {
            EXPECT_EQ(user.getCustomerSeal(customer), seal) << customer;
            EXPECT_EQ(user.getCustomerStars(customer), 4) << customer;
        }
    }
}

TEST(FailedWrites, AreLoggedAndPlayGoesOn) {
    struct FullStorage : platform::MemoryStorage {
        bool write(const std::string&, const json&) override { return false; }
    };
    playtest::Driver driver({.storage = std::make_shared<FullStorage>()});
    driver.log.problems.clear();
    UserData& user = *driver.game.userData;

    user.createNewSlot(1, "Dorvin");
    user.saveScores();

    EXPECT_EQ(user.getDay(), 2);
    EXPECT_EQ(driver.log.problems, (std::vector<std::string>{"3:Error saving new slot.", "3:Error Saving Data."}));
}

}  // namespace
}  // namespace game
