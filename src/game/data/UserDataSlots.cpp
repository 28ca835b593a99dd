// The half of UserData that starts, loads and writes careers; the rules of play are in UserData.cpp.

#include <algorithm>
#include <charconv>
#include <exception>
#include <utility>

#include "game/api/utils/StringUtility.h"
#include "game/api/utils/Tracer.h"
#include "game/core/GameModule.h"
#include "game/data/CustomerData.h"
#include "game/data/DeveloperCodes.h"
#include "game/data/GameData.h"
#include "game/data/Ranks.h"
#include "game/data/UserData.h"
#include "game/managers/ChallengeManager.h"

namespace game {
namespace {

constexpr int lateGameRank = 67;
constexpr std::int64_t cheatTips = 500'000;

/// The number that follows the rank name in a player name; nothing when the name is not of that kind.
std::optional<int> rankAskedBy(const std::string& playerName) {
    const std::string name = StringUtility::lowerCase(playerName);
    const std::size_t start = name.find(DeveloperCode::rank);
    if (start == std::string::npos) return std::nullopt;

    // from_chars leaves rank at 1 when no digit directly follows the code, or when the number
    // overflows an int. Digits end at the first other character, so "12abc" reads as 12. The clamp
    // then lifts 0 and negative numbers to 1.
    int rank = 1;
    std::from_chars(name.data() + start + DeveloperCode::rank.size(), name.data() + name.size(), rank);
    return std::clamp(rank, 1, Profile::maxRank);
}

bool isBlank(const std::string& name) {
    return name.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

bool UserData::createNewSlot(int slot, const std::string& playerName, const std::string& character) {
    // Holding comes first, so a refused slot leaves whichSlot and the career in memory as they
    // were.
    if (!holdSlot(slot)) return false;

    whichSlot = slot;
    setProfile(newProfile());
    profile.myName = isBlank(playerName) ? Worker::nameOf(character) : playerName;
    profile.whichCharacter = character;
    // This has to follow setProfile, which fills in the starting toppings and would wipe any tally
    // counted earlier.
    gameObj.challengeManager->recordUnlockTopping();
    // Tests the name as typed, not the fallback put in for a blank one, and runs before the write
    // so that the first save already holds the raised career.
    checkForCheats(playerName);

    if (writeSlot(SaveSlots::Occasion::creation)) return true;
    Tracer::error("Error saving new slot.");
    releaseSlot();
    return false;
}

bool UserData::loadData(int slot) {
    if (!holdSlot(slot)) return false;

    const Profile fresh = newProfile();
    const auto stored = slots.read(slot, fresh);
    // No contents can mean two things. A slot that was never written goes on with the fresh
    // career, while one that was found or is unreadable is refused, so that a later save cannot
    // overwrite it with a new career.
    if (!stored && (slots.troubleWith(slot) == engine::Storage::Trouble::unreadable || slots.wasFound(slot))) {
        releaseSlot();
        return false;
    }

    const auto contents = stored.value_or(SaveSlots::Contents{fresh, /*hadIngredients=*/false});
    whichSlot = slot;
    // Clears what a failed write of the career played before may have left here.
    lastSaveKept = true;
    setProfile(contents.profile);
    if (contents.hadIngredients) return true;

    // The starting ingredients count toward their badges, as in a new slot, unless the slot has tallies of its own.
    gameObj.challengeManager->recordUnlockTopping();
    gameObj.challengeManager->populateMedalProgress(profile.medalProgress.values());
    return true;
}

std::optional<SlotLabels> UserData::loadLabelsForSlot(int slot) const {
    // Reads without holding the slot and without touching the career in play.
    const auto contents = slots.read(slot, newProfile());
    if (!contents) return std::nullopt;

    return labelsOf(contents->profile);
}

SlotLabels UserData::labelsOf(const Profile& career) {
    return SlotLabels{.name = career.myName.empty() ? "Anonymous" : career.myName,
                      .score = career.totalScore,
                      .tips = career.totalTips,
                      .rank = career.myRank,
                      .title = rankTitle(career.myRank),
                      .day = career.currentDay};
}

bool UserData::holdSlot(int slot) {
    if (slot == heldSlot) return true;
    // The new slot is taken before the old one is given up. While slot 1 is held, a refusal of
    // slot 2 leaves slot 1 held.
    if (!slots.hold(slot)) return false;

    releaseSlot();
    heldSlot = slot;
    return true;
}

void UserData::releaseSlot() {
    // heldSlot is already noSlot by the time the storage is called, so a second release does
    // nothing.
    if (heldSlot != noSlot) slots.release(std::exchange(heldSlot, noSlot));
}

void UserData::eraseSlot(int slot) {
    slots.erase(slot);
}

void UserData::setAsideSlot(int slot) {
    slots.setAside(slot);
}

void UserData::saveData() {
    if (!writeSlot(SaveSlots::Occasion::save)) Tracer::error("Error Saving Data.");
}

void UserData::setProfile(Profile career) {
    profile = std::move(career);
    // populateMedalProgress writes no further than the list it gets. Without the reset, a list of
    // 50 tallies for 60 badges would leave the last 10 with those of the career before.
    gameObj.challengeManager->resetAllTallies();
    gameObj.challengeManager->populateMedalProgress(profile.medalProgress.values());
    clearScoresForToday();
}

Profile UserData::newProfile() const {
    Profile fresh;
    for (SavedList* list : {&fresh.customersUnlocked, &fresh.customerStars, &fresh.customerSeals, &fresh.customerVisits,
                            &fresh.customerFirstVisit}) {
        // Customers count from 1, so the lists need one entry more than there are customers.
        list->padTo(gameObj.customerData->getCustomerTotal() + 1);
    }
    for (int customer = 1; customer <= closerCustomers + initialCustomers; ++customer) {
        fresh.customersUnlocked.set(customer, 1);
        fresh.customerFirstVisit.set(customer, 1);
    }

    for (int index = 0; index < std::ssize(toppingIndexes); ++index) {
        // Toppings whose unlock has rank 0 are owned from the start. The result is used unchecked,
        // so each tag in toppingIndexes needs an unlock of its own.
        fresh.toppingsUnlocked.set(index, gameObj.gameData->getUnlockByTag(toppingIndexes[index])->rank == 0 ? 1 : 0);
    }
    fresh.toppingsRevealed = fresh.toppingsUnlocked;

    fresh.bonusUpgrades.padTo(totalBonuses() + 1);
    fresh.medalProgress.padTo(gameObj.challengeManager->getNumberOfBadges());
    fresh.trainingFlags.padTo(helpFrameCount);
    return fresh;
}

bool UserData::writeSlot(SaveSlots::Occasion occasion) {
    // During play the tallies live in the ChallengeManager. Unless they are fetched here, the save
    // would keep the ones the profile last received.
    profile.medalProgress = SavedList(gameObj.challengeManager->getMedalProgressArray());
    // A failed write is a failed write, whatever the storage does: the day ends, and a purchase is charged once.
    try {
        lastSaveKept = slots.write(whichSlot, profile, occasion);
    } catch (const std::exception& error) {
        Tracer::error(std::string("The save failed: ") + error.what());
        lastSaveKept = false;
    }
    return lastSaveKept;
}

void UserData::checkForCheats(const std::string& playerName) {
    if (const auto rank = rankAskedBy(playerName)) {
        Tracer::log("Cheat Leveling up to Rank " + std::to_string(*rank));
        cheatLevelUp(*rank, Seal::none);
    } else if (playerName == DeveloperCode::bronze) {
        cheatLevelUp(lateGameRank, Seal::bronze);
    } else if (playerName == DeveloperCode::gold) {
        cheatLevelUp(lateGameRank, Seal::gold);
    }
}

// Replays the climb instead of just setting the rank, so that the unlocks of each rank on the way
// are granted too. With rank 3 the loop runs for 2 and 3, and only the last call for 3 uses
// Reveal::no; with rank 1 it does not run at all.
void UserData::cheatLevelUp(int rank, int seal) {
    profile.totalTips = cheatTips;
    unlockCustomerAndTopping(RankUp::no, Reveal::yes);

    // A day for each rank. What the last one brings is left to be announced.
    for (int reached = 2; reached <= rank; ++reached) {
        profile.myRank = reached;
        profile.currentDay = reached;
        profile.totalScore = rankLimit(reached) + 1;
        unlockCustomerAndTopping(RankUp::no, Reveal::yes);
        unlockCustomerAndTopping(RankUp::yes, reached < rank ? Reveal::yes : Reveal::no);
    }
    if (seal == Seal::none) return;

    // Comes after the climb, because the seals go to whichever customers it has unlocked. Entry 0
    // stands for no customer and is skipped.
    for (int customer = 1; customer < profile.customersUnlocked.size(); ++customer) {
        if (!isCustomerUnlocked(customer)) continue;
        profile.customerSeals.set(customer, seal);
        profile.customerStars.set(customer, maxCustomerStars);
    }
}

}  // namespace game
