#include <map>

#include <nlohmann/json.hpp>

#include "game/data/UserData.h"
#include "game/screens/title/IntroScreen.h"
#include "game/screens/title/SlotSelectScreen.h"
#include "platform/headless/MemoryStorage.h"
#include "support/TestGame.h"

namespace {

constexpr int panelFrames = 30;

void pressAndSettle(TestGame& g, std::string_view path) {
    g.press(path);
    g.step(panelFrames);
}

std::string textOf(const TestGame& g, const std::string& path) {
    return g.game.slotSelectScreen->clip->text("slots." + path).text();
}

/// Which of a card's parts show.
std::vector<std::string> partsOf(const TestGame& g, const std::string& card) {
    std::vector<std::string> shown;
    for (const auto* part : {"new_btn", "select_btn", "delete_btn", "textclip", "confirmMC"})
        if (g.findShown(card + "." + part)) shown.emplace_back(part);
    return shown;
}

void saveCareer(TestGame& g, int slot) {
    game::UserData& user = *g.game.userData;
    user.createNewSlot(slot, "Lisbet", game::Worker::lisbet);
    game::Profile career = user.getProfile();
    career.myRank = 12;
    career.currentDay = 16;
    career.totalScore = 1'000'000;
    career.totalTips = 500'000;
    user.setProfile(career);
    user.saveData();
}

TEST(SlotSelectScreen, CardsShowWhatTheirSlotsHold) {
    TestGame g;
    saveCareer(g, 2);
    pressAndSettle(g, "play_btn");

    EXPECT_EQ(textOf(g, "slot1MC.name_txt"), "Empty Slot");
    EXPECT_THAT(partsOf(g, "slot1MC"), testing::ElementsAre("new_btn"));
    EXPECT_THAT(partsOf(g, "slot2MC"), testing::ElementsAre("select_btn", "delete_btn", "textclip"));
    EXPECT_EQ(textOf(g, "slot2MC.name_txt"), "Lisbet");
    EXPECT_EQ(textOf(g, "slot2MC.textclip.points_txt"), "1,000,000");
    EXPECT_EQ(textOf(g, "slot2MC.textclip.tips_txt"), "$5000.00");
    EXPECT_EQ(textOf(g, "slot2MC.textclip.title_txt"), game::UserData::getRankTitle(12));
}

/// Storage of which some objects cannot be read, in whole or in part.
struct TroubledStorage : platform::MemoryStorage {
    std::optional<nlohmann::json> read(const std::string& name, const Judge& judge) override {
        if (troubleWith(name) == Trouble::unreadable) return std::nullopt;
        return MemoryStorage::read(name, judge);
    }
    [[nodiscard]] Trouble troubleWith(const std::string& name) const override {
        const auto found = troubles.find(name);
        return found == troubles.end() ? Trouble::none : found->second;
    }
    bool erase(const std::string& name, const Judge& judge) override {
        troubles.erase(name);
        return MemoryStorage::erase(name, judge);
    }
    std::map<std::string, Trouble> troubles;
};

TEST(SlotSelectScreen, CardsTellWhatCannotBeReadAndWillNotBeKept) {
    using Trouble = engine::Storage::Trouble;
    const auto storage = std::make_shared<TroubledStorage>();
    TestGame g({.storage = storage});
    for (int slot = 1; slot <= 3; ++slot) saveCareer(g, slot);
    storage->troubles = {{"vellorazumo_1", Trouble::newestUnreadable},
                         {"vellorazumo_2", Trouble::backupUnreadable},
                         {"vellorazumo_3", Trouble::unreadable}};
    pressAndSettle(g, "play_btn");

    const engine::Clip& slots = g.game.slotSelectScreen->clip->clip("slots");
    for (const auto& [card, frame] : {std::pair{"slot1MC", 1}, std::pair{"slot2MC", 2}}) {
        SCOPED_TRACE(card);
        EXPECT_THAT(partsOf(g, card), testing::ElementsAre("select_btn", "delete_btn", "textclip"));
        ASSERT_NE(g.findShown(std::string(card) + ".unsaved_mc"), nullptr);
        EXPECT_EQ(slots.clip(std::string(card) + ".unsaved_mc").currentFrame(), frame);
    }
    EXPECT_EQ(textOf(g, "slot3MC.name_txt"), "Unreadable");
    EXPECT_THAT(partsOf(g, "slot3MC"), testing::ElementsAre("delete_btn")) << "it is never locked for good";
    EXPECT_NE(g.findShown("slot3MC.unreadable_mc"), nullptr);
    EXPECT_EQ(g.findShown("slot3MC.unsaved_mc"), nullptr);

    g.press("slot3MC.delete_btn");
    g.press("slot3MC.confirmMC.yes_btn");
    EXPECT_THAT(partsOf(g, "slot3MC"), testing::ElementsAre("new_btn"));

    // A slot that turns out, as it is loaded, to be readable only in part is shown as it is before it is played.
    storage->troubles = {};
    g.step(panelFrames);
    pressAndSettle(g, "back_btn");
    pressAndSettle(g, "play_btn");
    EXPECT_EQ(g.findShown("slot1MC.unsaved_mc"), nullptr);
    storage->troubles = {{"vellorazumo_1", Trouble::newestUnreadable}};
    pressAndSettle(g, "slot1MC.select_btn");
    EXPECT_NE(g.findShown("slot1MC.unsaved_mc"), nullptr);
    g.press("slot1MC.select_btn");
    g.waitUntil("the slots to leave", [&] { return !g.game.slotSelectScreen; });
}

TEST(SlotSelectScreen, OnlyAConfirmedDeleteErasesAndOnlyItsOwnSlot) {
    TestGame g;
    saveCareer(g, 1);
    saveCareer(g, 3);
    pressAndSettle(g, "play_btn");
    const engine::Clip& keptFigures = g.game.slotSelectScreen->clip->clip("slots.slot1MC.textclip");
    const std::size_t keptChildren = keptFigures.children().size();

    const engine::Point bin = g.inLayout(*g.findShown("slot3MC.delete_btn"), {16, 16});
    g.press(bin);
    EXPECT_THROW(g.press("slot3MC.select_btn"), playtest::Stuck);
    g.press(bin);
    EXPECT_TRUE(g.game.userData->loadLabelsForSlot(3)) << "after a double tap";

    g.press("slot1MC.delete_btn");
    g.press("slot1MC.confirmMC.no_btn");
    EXPECT_EQ(g.findShown("confirmMC"), nullptr);

    g.press("slot3MC.delete_btn");
    g.press("slot3MC.confirmMC.yes_btn");
    EXPECT_FALSE(g.game.userData->loadLabelsForSlot(3));
    EXPECT_TRUE(g.game.userData->loadLabelsForSlot(1));
    EXPECT_THAT(partsOf(g, "slot3MC"), testing::ElementsAre("new_btn"));
    EXPECT_EQ(g.platform.audio.timesPlayed("trayslide.wav"), 2);
    EXPECT_EQ(keptFigures.children().size(), keptChildren) << "rank numbers must not pile up";
}

TEST(SlotSelectScreen, AUsedSlotGoesStraightToItsDayEvenOnDayOne) {
    TestGame g({.touch = true});
    g.game.userData->createNewSlot(1, "Dorvin");
    saveCareer(g, 2);
    pressAndSettle(g, "play_btn");

    g.press("slot1MC.select_btn");
    EXPECT_THROW(g.press("slot2MC.select_btn"), playtest::Stuck);
    EXPECT_EQ(g.findShown("back_btn"), nullptr);
    g.waitUntil("the slots to leave", [&] { return !g.game.slotSelectScreen; });
    EXPECT_EQ(g.game.userData->myName(), "Dorvin");
    EXPECT_EQ(g.game.introScreen, nullptr);
    EXPECT_NE(g.game.startDayScreen, nullptr);
}

TEST(SlotSelectScreen, TheLeavingListTakesNoPresses) {
    TestGame g;
    saveCareer(g, 2);
    pressAndSettle(g, "play_btn");

    g.press("slot1MC.new_btn");
    for (const auto* button : {"slot2MC.select_btn", "slot2MC.delete_btn", "slot3MC.new_btn"})
        EXPECT_THROW(g.press(button), playtest::Stuck) << button;

    g.step(panelFrames);
    EXPECT_EQ(g.findShown("cheatpanel"), nullptr);
    g.press("back_btn");
    EXPECT_NE(g.game.splashScreen, nullptr);
    EXPECT_FALSE(g.game.userData->loadLabelsForSlot(1)) << "no worker was chosen";
}

TEST(SlotSelectScreen, ANewSlotIsNamedForItsWorkerOrItsDeveloperCode) {
    const struct {
        bool isCheatMode;
        std::vector<std::string> codes;
        std::string button, worker, name;
        int day;
    } cases[] = {
        {false, {}, "elroy", "dorvin", "Dorvin", 1},
        {true, {}, "greta", "lisbet", "Lisbet", 1},
        {true, {"dbgsetlvl"}, "elroy", "dorvin", "dbgsetlvl1", 1},
        {true, {"dbgsetlvl", "dbgsetlvl", "ruby41", "dbgsetlvl", "dbgsetlvl"}, "greta", "lisbet", "dbgsetlvl3", 3},
        {true, {"ruby41", "copper29", "copper29"}, "elroy", "dorvin", "copper29", 67},
    };
    for (const auto& [isCheatMode, codes, button, worker, name, day] : cases) {
        SCOPED_TRACE(name);
        TestGame g;
        g.game.isCheatMode = isCheatMode;
        pressAndSettle(g, "play_btn");
        pressAndSettle(g, "slot3MC.new_btn");
        for (const std::string& code : codes) g.press("cheat_" + code);
        g.press(button);
        g.waitUntil("the workers to leave", [&] { return !g.game.slotSelectScreen; });

        const auto saved = g.game.userData->loadLabelsForSlot(3);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->name, name);
        EXPECT_EQ(saved->day, day);
        EXPECT_EQ(g.game.userData->whichCharacter(), worker);
        EXPECT_EQ(g.game.startDayPanel != nullptr, day > 1);
        ASSERT_EQ(g.game.introScreen != nullptr, day == 1);
        if (day > 1) continue;
        EXPECT_EQ(g.game.introScreen->clip->name, "intro_" + button + "_MC");
    }
}

}  // namespace
