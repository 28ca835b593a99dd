/*
 * Plays the slot list as a player would, by pressing named buttons and stepping frames, and
 * compares what the cards show with what the storage holds. Careers are written through the game's
 * own user data before the list opens, so that the cards have something to read. Several scenes
 * swap in a storage that can fail on demand and that the test and the game share; it records what
 * was erased, set aside or held. Trouble is set up after the careers are saved and before the
 * press that must notice it. The cards report it as a numbered frame of a note, which the tests
 * read back.
 */
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/display/TextField.h"
#include "game/data/UserData.h"
#include "game/screens/title/IntroScreen.h"
#include "game/screens/title/SlotSelectScreen.h"
#include "platform/headless/MemoryStorage.h"
#include "support/TestGame.h"

namespace {

constexpr int panelFrames = 30;

// Steps a fixed number of frames instead of waiting for a sign, so it also suits a press that must
// lead nowhere, where there would be no sign to wait for.
void pressAndSettle(TestGame& g, std::string_view path) {
    g.press(path);
    g.step(panelFrames);
}

// Goes through the open screen's own clip, so the slot list must be up. The path starts at the
// card, as in "slot2MC.name_txt"; the "slots." in front of it is added here, while findShown is
// given the card's name without it.
std::string textOf(const TestGame& g, const std::string& path) {
    return g.game.slotSelectScreen->clip->text("slots." + path).text();
}

/// Which of a card's parts show.
std::vector<std::string> partsOf(const TestGame& g, const std::string& card) {
    // The names are tried in this fixed order and ElementsAre compares order as well, so an
    // expected list has to name the parts in the same order, for instance select_btn, then
    // delete_btn, then textclip.
    std::vector<std::string> shown;
    for (const auto* part : {"new_btn", "select_btn", "delete_btn", "textclip", "confirmMC"})
        if (g.findShown(card + "." + part)) shown.emplace_back(part);
    return shown;
}

// The slot has to be created first, because the profile that is read next is the one that creation
// made. The changes go into a local copy and count only once setProfile hands it back and saveData
// writes it. Afterwards the user data still stands on this slot, so after several calls it stands
// on the last one.
void saveCareer(TestGame& g, int slot) {
    game::UserData& user = *g.game.userData;
    user.createNewSlot(slot, "Lisbet", game::Worker::lisbet);
    game::Profile career = user.getProfile();
    career.myRank = 12;
    career.currentDay = 16;
    // The card writes the score with separators, as "1,000,000". Tips are counted in hundredths,
    // so 500'000 appears as "$5000.00".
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
    // The expected title comes from the game's own function, so the test holds whatever the
    // twelfth rank is called.
    EXPECT_EQ(textOf(g, "slot2MC.textclip.title_txt"), game::UserData::getRankTitle(12));
}

using Trouble = engine::Storage::Trouble;

// The name under which a slot is stored; slot 2 gives "vellorazumo_2". Troubles, refusals and
// holds are all keyed by it, so a name that differs from the game's would make them go unnoticed.
std::string slotName(int slot) {
    return "vellorazumo_" + std::to_string(slot);
}

/// Storage of which some objects cannot be read, in whole or in part, some are held by another running game, and
/// some cannot be written. It tells what this game holds, and what it erased or set aside.
struct TroubledStorage : platform::MemoryStorage {
    // Only a wholly unreadable object reads as nothing. With the newest save or the backup
    // unreadable, the object in memory is still returned, which is why such a card can show its
    // figures beside its note.
    std::optional<nlohmann::json> read(const std::string& name, const Judge& judge) override {
        if (troubleWith(name) == Trouble::unreadable) return std::nullopt;
        return MemoryStorage::read(name, judge);
    }
    [[nodiscard]] Trouble troubleWith(const std::string& name) const override {
        const auto found = troubles.find(name);
        return found == troubles.end() ? Trouble::none : found->second;
    }
    // A refused name fails before the memory is touched, so whatever the slot held before stays as
    // it was.
    bool write(const std::string& name, const nlohmann::json& object, const Judge& judge) override {
        return !refusesWrites.contains(name) && MemoryStorage::write(name, object, judge);
    }
    bool create(const std::string& name, const nlohmann::json& object, const Judge& judge) override {
        return !refusesWrites.contains(name) && MemoryStorage::create(name, object, judge);
    }
    // The name is recorded before anything else, so an attempt counts even if the erasing fails.
    // Its trouble is lifted too, since a slot that has been cleared must read as empty and no
    // longer as damaged.
    bool erase(const std::string& name, const Judge& judge) override {
        erased.push_back(name);
        troubles.erase(name);
        return MemoryStorage::erase(name, judge);
    }
    bool setAside(const std::string& name) override {
        setAsides.push_back(name);
        troubles.erase(name);
        return MemoryStorage::setAside(name);
    }
    // Refuses only what another game holds. Holds are kept in a set and not counted, so holding a
    // name twice leaves one entry, and a single release ends it.
    bool hold(const std::string& name) override {
        if (heldElsewhere.contains(name)) return false;
        held.insert(name);
        return true;
    }
    void release(const std::string& name) override { held.erase(name); }
    [[nodiscard]] bool isHeldElsewhere(const std::string& name) override { return heldElsewhere.contains(name); }

    // A name that is absent here has no trouble. Tests replace the whole map at once, so assigning
    // {} heals every slot.
    std::map<std::string, Trouble> troubles;
    std::set<std::string> heldElsewhere, refusesWrites;
    std::set<std::string> held;  ///< by this game
    std::vector<std::string> erased, setAsides;
};

/// Which frame of its note a card shows; 0 for none.
int noteOn(const TestGame& g, const std::string& card) {
    // A hidden note must count as none, whatever frame its clip stands on, so this check comes
    // before the frame is read.
    if (!g.findShown(card + ".note_mc")) return 0;
    return g.game.slotSelectScreen->clip->clip("slots." + card + ".note_mc").currentFrame();
}

// These are the frames of note_mc, counted from 1, which leaves 0 free for a card without a note.
constexpr int dayBeforeNote = 1, backupNote = 2, heldElsewhereNote = 3, notStartedNote = 4, lastSaveDamagedNote = 5;
constexpr int slotsInFront = 20;  ///< the frame at which the list stands still

TEST(SlotSelectScreen, CardsTellWhatCannotBeReadAndWillNotBeKept) {
    // The test keeps its own pointer to the storage that the game uses, so it can change the
    // troubles while the list is showing.
    const auto storage = std::make_shared<TroubledStorage>();
    TestGame g({.storage = storage});
    // The careers are saved while the storage still works; the troubles are laid over them
    // afterwards.
    for (int slot = 1; slot <= 3; ++slot) saveCareer(g, slot);
    storage->troubles = {{slotName(1), Trouble::newestUnreadable},
                         {slotName(2), Trouble::backupUnreadable},
                         {slotName(3), Trouble::unreadable}};
    pressAndSettle(g, "play_btn");

    for (const auto& [card, note] : {std::pair{"slot1MC", dayBeforeNote}, std::pair{"slot2MC", backupNote}}) {
        SCOPED_TRACE(card);
        EXPECT_THAT(partsOf(g, card), testing::ElementsAre("select_btn", "delete_btn", "textclip"));
        EXPECT_EQ(noteOn(g, card), note);
    }
    EXPECT_EQ(textOf(g, "slot3MC.name_txt"), "Unreadable");
    EXPECT_THAT(partsOf(g, "slot3MC"), testing::ElementsAre("delete_btn")) << "it is never locked for good";
    EXPECT_NE(g.findShown("slot3MC.unreadable_mc"), nullptr);
    // A wholly unreadable slot has its own unreadable_mc in place of a note, and offers neither
    // play nor a new career, only delete.
    EXPECT_EQ(noteOn(g, "slot3MC"), 0);

    // A slot that turns out, as it is loaded, to be readable only in part is shown as it is before it is played.
    storage->troubles = {};
    // Leaving for the title and coming back makes the cards read their slots afresh, now without
    // trouble.
    pressAndSettle(g, "back_btn");
    pressAndSettle(g, "play_btn");
    EXPECT_EQ(noteOn(g, "slot1MC"), 0);
    // The trouble arises while the card is already showing without a note, so only the loading at
    // the press can find it.
    storage->troubles = {{slotName(1), Trouble::newestUnreadable}};
    pressAndSettle(g, "slot1MC.select_btn");
    EXPECT_EQ(noteOn(g, "slot1MC"), dayBeforeNote);
    // The first press was spent on showing the note. The second finds the card already telling the
    // truth, and plays.
    g.press("slot1MC.select_btn");
    g.waitUntil("the slots to leave", [&] { return !g.game.slotSelectScreen; });
}

// The last save can be found damaged as it is loaded, after the card showed it: it is set aside, and the day before
// stands in. The card shows that career, and says why, before it is played.
TEST(SlotSelectScreen, PlayPlaysTheCareerThatTheCardShows) {
    TestGame g;
    saveCareer(g, 1);
    pressAndSettle(g, "play_btn");
    ASSERT_EQ(textOf(g, "slot1MC.textclip.points_txt"), "1,000,000");

    // Rewrites slot 1 behind the list's back: the user data still stands on it from saveCareer.
    // The card goes on showing 1,000,000 points while the storage now holds day 15 with 990,000,
    // just as if the day before had taken the place of the last save.
    game::UserData& user = *g.game.userData;
    game::Profile dayBefore = user.getProfile();
    dayBefore.currentDay = 15;
    dayBefore.totalScore = 990'000;
    user.setProfile(dayBefore);
    user.saveData();
    pressAndSettle(g, "slot1MC.select_btn");
    ASSERT_NE(g.game.slotSelectScreen, nullptr) << "the list shows again";
    EXPECT_EQ(textOf(g, "slot1MC.textclip.points_txt"), "990,000");
    EXPECT_EQ(noteOn(g, "slot1MC"), lastSaveDamagedNote);
    g.step(2 * 30);
    EXPECT_EQ(noteOn(g, "slot1MC"), lastSaveDamagedNote) << "the note stays while the list shows";

    g.press("slot1MC.select_btn");
    g.waitUntil("the slots to leave", [&] { return !g.game.slotSelectScreen; });
    // Day 15 and not 16 proves that the career played is the one the card showed last, not the one
    // it showed when the list opened.
    EXPECT_EQ(user.getDay(), 15);
}

TEST(SlotSelectScreen, DeleteOnACardThatToldOfTroubleSetsTheSlotAsideWhateverItReadsAsByNow) {
    const struct {
        Trouble trouble;
        bool isSetAside;
        const char* question;
    } cases[] = {
        {Trouble::newestUnreadable, true, "Its files are kept aside."},
        {Trouble::backupUnreadable, true, "Its files are kept aside."},
        {Trouble::unreadable, true, "Its files are kept aside."},
        {Trouble::none, false, "It will be gone for good."},
    };
    for (const auto& [trouble, isSetAside, question] : cases) {
        SCOPED_TRACE(question);
        const auto storage = std::make_shared<TroubledStorage>();
        TestGame g({.storage = storage});
        saveCareer(g, 2);
        storage->troubles = {{slotName(2), trouble}};
        pressAndSettle(g, "play_btn");
        g.press("slot2MC.delete_btn");

        // The question is looked for among all the text fields of the confirmation that exist on
        // its current frame. Without the existsOnFrame check, a wording that belongs to another
        // frame could satisfy the test.
        std::vector<std::string> words;
        for (const auto& part : g.game.slotSelectScreen->clip->clip("slots.slot2MC.confirmMC").children()) {
            const auto* text = dynamic_cast<const engine::TextField*>(part.get());
            if (text && part->existsOnFrame()) words.push_back(text->text());
        }
        EXPECT_THAT(words, testing::Contains(question));
        EXPECT_EQ(textOf(g, "slot2MC.confirmMC.yes_btn.label_txt"), isSetAside ? "Clear" : "Erase");

        // The slot has become readable since the card was shown.
        storage->troubles = {};
        // The storage has just been healed, so a choice made from its present state would erase.
        // The press has to do what the question promised when it was asked.
        g.press("slot2MC.confirmMC.yes_btn");
        // A vector built from a count and a value, with the bool as the count: true gives one
        // "vellorazumo_2", false an empty list. The two lines together demand exactly one of the
        // two actions, done once and on slot 2 only.
        EXPECT_EQ(storage->setAsides, std::vector<std::string>(isSetAside, slotName(2)));
        EXPECT_EQ(storage->erased, std::vector<std::string>(!isSetAside, slotName(2)));
        EXPECT_THAT(partsOf(g, "slot2MC"), testing::ElementsAre("new_btn"));
    }
}

TEST(SlotSelectScreen, ASlotThatAnotherGamePlaysShowsWhatItHoldsAndOffersNothing) {
    const auto storage = std::make_shared<TroubledStorage>();
    TestGame g({.storage = storage});
    saveCareer(g, 1);
    // Slot 1 is held with a career in it and slot 3 is held while empty; slot 2 is empty and free,
    // to show that the note stays on the cards it concerns.
    storage->heldElsewhere = {slotName(1), slotName(3)};
    pressAndSettle(g, "play_btn");

    EXPECT_THAT(partsOf(g, "slot1MC"), testing::ElementsAre("textclip"));
    EXPECT_EQ(textOf(g, "slot1MC.name_txt"), "Lisbet");
    EXPECT_EQ(textOf(g, "slot1MC.textclip.points_txt"), "1,000,000");
    EXPECT_THAT(partsOf(g, "slot3MC"), testing::IsEmpty());
    for (const auto* card : {"slot1MC", "slot3MC"}) EXPECT_EQ(noteOn(g, card), heldElsewhereNote) << card;
    EXPECT_EQ(noteOn(g, "slot2MC"), 0);

    // Once the other game lets go, the cards offer their buttons by themselves.
    storage->heldElsewhere = {};
    // No press comes before these frames: the open list has to look again by itself.
    g.step(panelFrames);
    EXPECT_THAT(partsOf(g, "slot1MC"), testing::ElementsAre("select_btn", "delete_btn", "textclip"));
    EXPECT_THAT(partsOf(g, "slot3MC"), testing::ElementsAre("new_btn"));
    EXPECT_EQ(noteOn(g, "slot1MC"), 0);
}

TEST(SlotSelectScreen, NeitherPlayNorNewGoesOnWhenTheSlotCannotBeHeldOrStarted) {
    // In the first two cases the slot is taken between the showing of the card and the press. In
    // the third the press on New succeeds, and the failure comes only once a worker is chosen and
    // the career is to be written.
    const struct {
        const char* what;
        std::vector<std::string> presses;
        bool refusesWrites;
        int slot, note;
    } cases[] = {
        {"Play in a slot that another game has taken since", {"slot1MC.select_btn"}, false, 1, heldElsewhereNote},
        {"New in a slot that another game has taken since", {"slot3MC.new_btn"}, false, 3, heldElsewhereNote},
        {"a new career that its slot refuses", {"slot3MC.new_btn", "characters.elroy"}, true, 3, notStartedNote},
    };
    for (const auto& [what, presses, refusesWrites, slot, note] : cases) {
        SCOPED_TRACE(what);
        const auto storage = std::make_shared<TroubledStorage>();
        TestGame g({.storage = storage});
        saveCareer(g, 1);
        pressAndSettle(g, "play_btn");
        // Set only after the list has settled, so the cards were drawn while everything still
        // worked.
        if (refusesWrites)
            storage->refusesWrites = {slotName(slot)};
        else
            storage->heldElsewhere = {slotName(slot)};

        for (const std::string& press : presses) pressAndSettle(g, press);
        ASSERT_NE(g.game.slotSelectScreen, nullptr);
        EXPECT_NE(g.findShown("back_btn"), nullptr) << "the screen is not closing";
        // Being back on frame 20 shows that the list stands in front again and was not left
        // halfway through sliding out.
        EXPECT_EQ(g.game.slotSelectScreen->clip->clip("slots").currentFrame(), slotsInFront);
        EXPECT_EQ(noteOn(g, "slot" + std::to_string(slot) + "MC"), note);
        // A failed start must not keep its slot. In the third case New had already taken hold of
        // slot 3, so the refusal has to give it back.
        EXPECT_THAT(storage->held, testing::IsEmpty());
        // Further frames, so that a start which was merely delayed would show up in the checks
        // that follow.
        g.step(panelFrames);
        EXPECT_EQ(g.game.introScreen, nullptr);
        EXPECT_EQ(g.game.startDayPanel, nullptr);
        EXPECT_EQ(g.game.startDayScreen, nullptr);
        // Only the refused write is logged as a problem. The line is taken out of the log once it
        // has been checked.
        if (refusesWrites) {
            EXPECT_THAT(g.log.problems, testing::ElementsAre("3:Error saving new slot."));
            g.log.problems.clear();
        }
    }
}

TEST(SlotSelectScreen, TheSlotOfTheCareerInPlayIsHeldUntilTheGameLeavesIt) {
    const auto storage = std::make_shared<TroubledStorage>();
    TestGame g({.storage = storage});
    saveCareer(g, 1);
    saveCareer(g, 2);
    pressAndSettle(g, "play_btn");
    EXPECT_THAT(storage->held, testing::IsEmpty()) << "while the slots are listed";

    // New takes its slot before any worker is chosen, and going back from the workers lets it go
    // again.
    pressAndSettle(g, "slot3MC.new_btn");
    EXPECT_THAT(storage->held, testing::ElementsAre(slotName(3)));
    pressAndSettle(g, "back_btn");
    EXPECT_THAT(storage->held, testing::IsEmpty());

    pressAndSettle(g, "play_btn");
    g.press("slot2MC.select_btn");
    g.waitUntil("the panel", [&] { return g.game.startDayPanel != nullptr; });
    // Exactly one name: playing slot 2 holds that slot and leaves the listed others free.
    EXPECT_THAT(storage->held, testing::ElementsAre(slotName(2)));
    g.step(panelFrames);
    g.press("quit_btn");
    g.waitUntil("the title", [&] { return g.game.splashScreen != nullptr; });
    EXPECT_THAT(storage->held, testing::IsEmpty());
}

/// Where an object of a card lies on it.
engine::Rect onCard(const engine::DisplayObject& card, const engine::DisplayObject& object) {
    // Takes two opposite corners of the object's own bounds through global coordinates into the
    // card's. Moves and scalings in between are accounted for; an object turned against the card
    // would not be bounded by these two corners.
    const engine::Rect local = object.localBounds();
    const engine::Point from = card.globalToLocal(object.localToGlobal({local.x, local.y}));
    const engine::Point to = card.globalToLocal(object.localToGlobal({local.right(), local.bottom()}));
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

TEST(SlotSelectScreen, ANoteLeavesTheCareerAndTheButtonsUncoveredAndReadable) {
    const struct {
        const char* what;
        Trouble trouble;
        bool isHeldElsewhere;
    } cases[] = {
        {"the day before", Trouble::newestUnreadable, false},
        {"the backup", Trouble::backupUnreadable, false},
        {"another game", Trouble::none, true},
    };
    for (const auto& [what, trouble, isHeldElsewhere] : cases) {
        SCOPED_TRACE(what);
        const auto storage = std::make_shared<TroubledStorage>();
        TestGame g({.storage = storage});
        saveCareer(g, 1);
        saveCareer(g, 2);
        storage->troubles = {{slotName(1), trouble}};
        if (isHeldElsewhere) storage->heldElsewhere = {slotName(1)};
        pressAndSettle(g, "play_btn");

        // Slot 2 holds the same career without any trouble, so its card serves as the measure for
        // the one with the note.
        const engine::Clip& slots = g.game.slotSelectScreen->clip->clip("slots");
        const engine::Clip& card = slots.clip("slot1MC");
        const engine::Clip& plain = slots.clip("slot2MC");
        ASSERT_NE(noteOn(g, "slot1MC"), 0);
        const engine::Rect note = onCard(card, card.child("note_mc"));

        const engine::Clip& medal = card.clip("textclip.medal");
        ASSERT_EQ(medal.children().size(), plain.clip("textclip.medal").children().size());
        // The rank is found by its place as the last child of the medal, having no name to ask
        // for. The equal number of children, asserted just before, keeps that place meaningful.
        const engine::DisplayObject& rank = *medal.children().back();
        std::vector<std::pair<std::string, engine::Rect>> parts{{"rank", onCard(card, rank)}};
        for (const auto* part : {"name_txt", "textclip.title_txt", "textclip.points_txt", "textclip.tips_txt",
                                 "select_btn", "delete_btn"}) {
            // Buttons are hidden while another game holds the slot, and what is hidden cannot be
            // covered, so only the parts that show are measured.
            if (g.findShown("slot1MC." + std::string(part))) parts.emplace_back(part, onCard(card, card.child(part)));
        }
        for (const auto& [part, place] : parts) EXPECT_TRUE(note.intersected(place).isEmpty()) << part << " is covered";

        // Guards the loop above, which would pass over hidden figures without a word.
        EXPECT_NE(g.findShown("slot1MC.textclip.tips_txt"), nullptr) << "the figures show";
        EXPECT_GE(onCard(card, rank).height, 9) << "the rank stays readable";
        for (const auto* text : {"textclip.title_txt", "textclip.points_txt", "textclip.tips_txt"}) {
            const engine::Rect noted = onCard(card, card.child(text));
            const engine::Rect usual = onCard(plain, plain.child(text));
            // Compares height on the card, width and height of the text. The x position is left
            // out, so a note may push the figures sideways but not down or smaller.
            for (const auto& [at, was] :
                 {std::pair{noted.y, usual.y}, {noted.width, usual.width}, {noted.height, usual.height}})
                EXPECT_NEAR(at, was, 0.01) << text << " keeps its place and size";
        }
    }
}

TEST(SlotSelectScreen, OnlyAConfirmedDeleteErasesAndOnlyItsOwnSlot) {
    TestGame g;
    saveCareer(g, 1);
    saveCareer(g, 3);
    pressAndSettle(g, "play_btn");
    const engine::Clip& keptFigures = g.game.slotSelectScreen->clip->clip("slots.slot1MC.textclip.medal");
    const std::size_t keptChildren = keptFigures.children().size();

    // The point is worked out once, while the button is free. The second tap then lands on the
    // same spot whatever has opened over it, as a finger's would; a press by name would look for
    // the button again.
    const engine::Point bin = g.inLayout(*g.findShown("slot3MC.delete_btn"), {16, 16});
    g.press(bin);
    EXPECT_THROW(g.press("slot3MC.select_btn"), playtest::Stuck);
    g.press(bin);
    // The second tap must not count as the answer yes.
    EXPECT_TRUE(g.game.userData->loadLabelsForSlot(3)) << "after a double tap";

    g.press("slot1MC.delete_btn");
    g.press("slot1MC.confirmMC.no_btn");
    // Asked without a card's name, so no card may still show its question, slot 3 included.
    EXPECT_EQ(g.findShown("confirmMC"), nullptr);

    g.press("slot3MC.delete_btn");
    g.press("slot3MC.confirmMC.yes_btn");
    EXPECT_FALSE(g.game.userData->loadLabelsForSlot(3));
    EXPECT_TRUE(g.game.userData->loadLabelsForSlot(1));
    EXPECT_THAT(partsOf(g, "slot3MC"), testing::ElementsAre("new_btn"));
    EXPECT_EQ(g.platform.audio.timesPlayed("trayslide.wav"), 2);
    // The medal belongs to slot 1, which was never erased: redrawing the cards after the questions
    // must replace its numbers, not add to them.
    EXPECT_EQ(keptFigures.children().size(), keptChildren) << "rank numbers must not pile up";
}

TEST(SlotSelectScreen, AUsedSlotGoesStraightToItsDayEvenOnDayOne) {
    TestGame g({.touch = true});
    // Created but given no progress, so it is a used slot on its first day. Slot 2 is saved after
    // it and leaves the user data on Lisbet, so finding Dorvin at the end proves that the press
    // loaded slot 1.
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

    // Pressed without settling, so the list is still on its way out when the other buttons are
    // tried.
    g.press("slot1MC.new_btn");
    for (const auto* button : {"slot2MC.select_btn", "slot2MC.delete_btn", "slot3MC.new_btn"})
        EXPECT_THROW(g.press(button), playtest::Stuck) << button;

    g.step(panelFrames);
    EXPECT_EQ(g.findShown("cheatpanel"), nullptr);
    g.press("back_btn");
    EXPECT_NE(g.game.splashScreen, nullptr);
    // New alone writes nothing: slot 1 still has no career after the player turns back from the
    // workers.
    EXPECT_FALSE(g.game.userData->loadLabelsForSlot(1)) << "no worker was chosen";
}

TEST(SlotSelectScreen, ANewSlotIsNamedForItsWorkerOrItsDeveloperCode) {
    // The button names the character of the intro, and the worker is the one the career is saved
    // with: elroy goes with dorvin, greta with lisbet. Without a code the career takes the
    // worker's name and day 1, even in cheat mode. With codes the name and day come from them, as
    // in the last case, where copper29 pressed after ruby41 gives day 67.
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
        // The codes are pressed after New and before the worker, because choosing the worker
        // creates the career and ends the choice.
        for (const std::string& code : codes) g.press("cheat_" + code);
        g.press(button);
        g.waitUntil("the workers to leave", [&] { return !g.game.slotSelectScreen; });

        const auto saved = g.game.userData->loadLabelsForSlot(3);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->name, name);
        EXPECT_EQ(saved->day, day);
        EXPECT_EQ(g.game.userData->whichCharacter(), worker);
        // Day 1 opens with the intro and a later day with the panel, so exactly one of the two
        // exists. The loop then leaves off for later days, as there is no intro whose name could
        // be read.
        EXPECT_EQ(g.game.startDayPanel != nullptr, day > 1);
        ASSERT_EQ(g.game.introScreen != nullptr, day == 1);
        if (day > 1) continue;
        EXPECT_EQ(g.game.introScreen->clip->name, "intro_" + button + "_MC");
    }
}

}  // namespace
