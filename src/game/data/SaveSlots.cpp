/*
 * Converts careers to and from the JSON that engine::Storage keeps under one name per slot. On
 * reading, judgeSlot grades what is stored, and the read helpers then build a Profile field by
 * field, holding numbers to their ranges and filling gaps from a fresh career. Writing puts the
 * same keys back, and the customer lists go through one shared table in both directions. The found
 * flags remember which slots have held a career in this run, and change only when the storage
 * reports success.
 */
#include "game/data/SaveSlots.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/system/Storage.h"
#include "game/api/utils/Tracer.h"
#include "game/data/Awards.h"

namespace game {
namespace {

using nlohmann::json;

// The slot number is appended to this, so slot 2 is "vellorazumo_2". A change here leaves existing
// saves under names that are no longer looked up.
constexpr auto saveSlotPrefix = "vellorazumo_";
constexpr auto saveSlotVersion = "1.0";

/// A list of the profile, its key in a slot and the highest entry that makes sense in it.
struct ListKey {
    const char* key;
    SavedList Profile::*list;
    int highest;
};

// Judging, reading and writing all loop over this table, so a row added here takes part in all
// three. It also becomes required: a slot that lacks its key is no longer sound, merely usable.
constexpr ListKey customerLists[] = {
    {"unlocked", &Profile::customersUnlocked, 1},
    {"stars", &Profile::customerStars, maxCustomerStars},
    {"seals", &Profile::customerSeals, Seal::gold},
    {"visits", &Profile::customerVisits, Profile::maxCount},
    {"first", &Profile::customerFirstVisit, Profile::maxCount},
};

std::string storageName(int slot) {
    return saveSlotPrefix + std::to_string(slot);
}

/// The value under a key; null when there is none.
const json& valueOf(const json& slot, const char* key) {
    // Static, so that the returned reference outlives the call. Being null, it fails the type
    // checks of the converters, which then take their fallback.
    static const json missing;
    const auto found = slot.find(key);
    return found == slot.end() ? missing : *found;
}

/// The number held to its range. Anything else gives the lowest.
template <typename Number>
Number numberIn(const json& value, Number lowest, Number highest) {
    if (!value.is_number()) return lowest;
    // Clamped as a double before the cast, because casting a double that the target type cannot
    // hold is undefined. A fraction is cut off: 3.7 becomes 3.
    return static_cast<Number>(std::clamp<double>(value.get<double>(), lowest, highest));
}

std::string textOf(const json& value) {
    return value.is_string() ? value.get<std::string>() : "";
}

/// The first `length` entries at most, each converted; nothing when the value is no list.
template <typename Convert>
std::optional<SavedList> listOf(const json& value, std::size_t length, Convert convert) {
    // No value, unlike an empty list, lets the caller choose the fallback with value_or.
    if (!value.is_array()) return std::nullopt;

    std::vector<int> entries(std::min(value.size(), length));
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = convert(value[i]);
    return SavedList(std::move(entries));
}

std::optional<SavedList> numbersOf(const json& value, std::size_t length, int highest) {
    return listOf(value, length, [highest](const json& entry) { return numberIn(entry, 0, highest); });
}

std::optional<SavedList> flagsOf(const json& value, std::size_t length) {
    // Only the number 1 sets a flag; 2, true or "1" reads as 0.
    return listOf(value, length, [](const json& entry) { return entry == 1 ? 1 : 0; });
}

/// Orders and lineups cannot be made without what a career starts with.
void keepStartingFlags(SavedList& flags, const SavedList& starting) {
    // Adds flags and clears none, so whatever the player has unlocked beyond these stays.
    for (int i = 0; i < starting.size(); ++i) {
        if (starting.has(i)) flags.set(i, 1);
    }
}

bool hasRank(const json& slot) {
    const json& rank = valueOf(slot, "rank");
    // A negative rank passes here too, and readTotals then raises it to 1.
    return rank.is_number() && rank != 0;
}

/// Whether the value is a whole number in the range.
bool isWholeIn(const json& value, double lowest, double highest) {
    if (!value.is_number()) return false;
    const auto number = value.get<double>();
    return std::floor(number) == number && lowest <= number && number <= highest;
}

/// Whether a slot holds what every slot that was ever written holds, and nothing of the wrong kind.
bool isSound(const json& slot) {
    // Entries are checked against the general maximum, not the row's own: a star count above its
    // highest is still sound and gets clamped on reading. An empty list passes.
    const auto isList = [](const json& value) {
        return value.is_array() &&
               std::ranges::all_of(value, [](const json& entry) { return isWholeIn(entry, 0, Profile::maxCount); });
    };
    // A missing key comes back as null, which is no number, so each of these four must be present.
    const bool hasTotals = isWholeIn(valueOf(slot, "rank"), 1, Profile::maxRank) &&
                           isWholeIn(valueOf(slot, "day"), 1, Profile::maxCount) &&
                           isWholeIn(valueOf(slot, "score"), 0, Profile::maxTotal) &&
                           isWholeIn(valueOf(slot, "tips"), 0, Profile::maxTotal);
    if (!hasTotals) return false;
    if (!std::ranges::all_of(customerLists, [&](const ListKey& list) { return isList(valueOf(slot, list.key)); }))
        return false;

    // Keys that older slots may lack.
    for (const char* key : {"playername", "character"}) {
        // The contains check has to come first, since operator[] on a const json requires the key
        // to exist.
        if (slot.contains(key) && !slot[key].is_string()) return false;
    }
    if (slot.contains("ribbon") && !isWholeIn(slot["ribbon"], 0, Profile::maxCount)) return false;
    for (const char* key :
         {"toppings", "toppingsrevealed", "bonuses", "medalsEarned", "medalProgress", "trainingflags"}) {
        if (slot.contains(key) && !isList(slot[key])) return false;
    }
    return true;
}

/// A slot that is not sound is still read, as well as it can be, when nothing better is left; one without a rank
/// lists as empty.
engine::Storage::Verdict judgeSlot(const json& slot) {
    using enum engine::Storage::Verdict;
    if (isSound(slot)) return sound;
    return hasRank(slot) ? usable : unusable;
}

void readTotals(const json& slot, Profile& profile) {
    profile.myName = textOf(valueOf(slot, "playername"));
    // Any other text falls back to a known id, since sheet names begin with it.
    profile.whichCharacter = textOf(valueOf(slot, "character")) == Worker::lisbet ? Worker::lisbet : Worker::dorvin;
    profile.myRank = numberIn(valueOf(slot, "rank"), 1, Profile::maxRank);
    profile.currentDay = numberIn(valueOf(slot, "day"), 1, Profile::maxCount);
    profile.totalScore = numberIn<std::int64_t>(valueOf(slot, "score"), 0, Profile::maxTotal);
    profile.totalTips = numberIn<std::int64_t>(valueOf(slot, "tips"), 0, Profile::maxTotal);
    profile.lastRibbon = numberIn(valueOf(slot, "ribbon"), 0, Profile::maxCount);
}

// Only reports; readCustomers does the padding. With 100 stored entries and a length of 103 it
// logs three additions; with more entries than the length, none, as ssize is signed and the loop
// ends at once.
void logRosterGrowth(const json& unlocked, int length) {
    if (!unlocked.is_array()) return;

    Tracer::log("Total Customer Data Entries: " + std::to_string(unlocked.size()));
    for (auto entries = std::ssize(unlocked); entries < length; ++entries) Tracer::log("Adding a new customer entry");
    Tracer::log("FINAL Customer Data Entries: " + std::to_string(length));
}

void readCustomers(const json& slot, const Profile& fresh, Profile& profile) {
    logRosterGrowth(valueOf(slot, "unlocked"), fresh.customersUnlocked.size());
    for (const auto& [key, list, highest] : customerLists) {
        const int length = (fresh.*list).size();
        // A missing list is replaced by the whole fresh one, while a short one keeps its entries
        // and gains zeros. Entry 0 is cleared in either case.
        profile.*list = numbersOf(valueOf(slot, key), length, highest).value_or(fresh.*list);
        (profile.*list).padTo(length);
        (profile.*list).set(0, 0);
    }
    // Has to follow the loop, which replaces the list that these flags are set in.
    keepStartingFlags(profile.customersUnlocked, fresh.customersUnlocked);
}

void readIngredients(const json& slot, const Profile& fresh, Profile& profile) {
    const int length = fresh.toppingsUnlocked.size();
    profile.toppingsUnlocked = flagsOf(valueOf(slot, "toppings"), length).value_or(fresh.toppingsUnlocked);
    // Falls back to the toppings just read, so a slot without this key counts its unlocked
    // toppings as revealed. The line above must therefore run first.
    profile.toppingsRevealed = flagsOf(valueOf(slot, "toppingsrevealed"), length).value_or(profile.toppingsUnlocked);
    keepStartingFlags(profile.toppingsUnlocked, fresh.toppingsUnlocked);
    keepStartingFlags(profile.toppingsRevealed, fresh.toppingsRevealed);
}

void readAchievements(const json& slot, const Profile& fresh, Profile& profile) {
    const json& bonuses = valueOf(slot, "bonuses");
    // Passing the list's own size means nothing is cut: a stored list longer than the fresh one
    // stays whole, and padTo only lengthens.
    profile.bonusUpgrades = flagsOf(bonuses, bonuses.size()).value_or(SavedList{});
    profile.bonusUpgrades.padTo(fresh.bonusUpgrades.size());
    profile.bonusUpgrades.set(0, 0);

    const int badges = fresh.medalProgress.size();
    // This list and the two below are not padded, as entries past the end read as 0 anyway.
    profile.medalsEarned = flagsOf(valueOf(slot, "medalsEarned"), badges).value_or(SavedList{});
    profile.medalProgress = numbersOf(valueOf(slot, "medalProgress"), badges, Profile::maxCount).value_or(SavedList{});
    profile.trainingFlags = flagsOf(valueOf(slot, "trainingflags"), fresh.trainingFlags.size()).value_or(SavedList{});
}

}  // namespace

SaveSlots::SaveSlots(engine::Storage& storage) : storage(storage) {}

std::optional<SaveSlots::Contents> SaveSlots::read(int slot, const Profile& fresh) const {
    const std::optional<json> stored = storage.read(storageName(slot), judgeSlot);
    // A slot without a rank counts as empty even when the storage returned something for it.
    if (!stored || !hasRank(*stored)) return std::nullopt;
    // Never reset by a read that finds nothing, so wasFound still tells of the earlier career.
    // at() throws for a slot number above count.
    found.at(slot) = true;

    Profile profile;
    readTotals(*stored, profile);
    readCustomers(*stored, fresh, profile);
    readIngredients(*stored, fresh, profile);
    readAchievements(*stored, fresh, profile);
    // Looks at the stored JSON, because in the profile the fallback to the fresh toppings hides
    // that the key was missing.
    return Contents{std::move(profile), valueOf(*stored, "toppings").is_array()};
}

engine::Storage::Trouble SaveSlots::troubleWith(int slot) const {
    return storage.troubleWith(storageName(slot));
}

bool SaveSlots::write(int slot, const Profile& profile, Occasion occasion) {
    json stored = {
        {"playername", profile.myName},
        {"character", profile.whichCharacter},
        {"rank", profile.myRank},
        {"day", profile.currentDay},
        {"score", profile.totalScore},
        {"tips", profile.totalTips},
        {"ribbon", profile.lastRibbon},
        {"toppings", profile.toppingsUnlocked.values()},
        {"toppingsrevealed", profile.toppingsRevealed.values()},
        {"bonuses", profile.bonusUpgrades.values()},
        {"medalsEarned", profile.medalsEarned.values()},
        {"medalProgress", profile.medalProgress.values()},
        {"trainingflags", profile.trainingFlags.values()},
    };
    for (const ListKey& entry : customerLists) stored[entry.key] = (profile.*entry.list).values();
    if (occasion == Occasion::save) stored["version"] = saveSlotVersion;
    const std::string name = storageName(slot);
    const bool isWritten = occasion == Occasion::creation ? storage.create(name, stored, judgeSlot)
                                                          : storage.write(name, stored, judgeSlot);
    // A failed write leaves the flag as it was, so a career found earlier still counts as found.
    if (isWritten) found.at(slot) = true;
    return isWritten;
}

void SaveSlots::erase(int slot) {
    if (storage.erase(storageName(slot), judgeSlot)) found.at(slot) = false;
}

bool SaveSlots::setAside(int slot) {
    const bool isDone = storage.setAside(storageName(slot));
    if (isDone) found.at(slot) = false;
    return isDone;
}

bool SaveSlots::hold(int slot) {
    return storage.hold(storageName(slot));
}

void SaveSlots::release(int slot) {
    storage.release(storageName(slot));
}

bool SaveSlots::isHeldElsewhere(int slot) const {
    return storage.isHeldElsewhere(storageName(slot));
}

}  // namespace game
