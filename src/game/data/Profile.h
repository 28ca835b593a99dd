#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The ids of the two workers, with which the names of their sheets begin.
namespace Worker {

inline constexpr auto dorvin = "dorvin";
inline constexpr auto lisbet = "lisbet";

[[nodiscard]] constexpr const char* nameOf(std::string_view id) {
    return id == lisbet ? "Lisbet" : "Dorvin";
}

}  // namespace Worker

/// Small numbers or 0/1 flags by index, as a save holds them. The list reads as 0 beyond its end and grows when it is
/// written there, so a save from before a table grew still fits.
class SavedList {
public:
    SavedList() = default;
    explicit SavedList(std::vector<int> entries);

    [[nodiscard]] int get(int index) const;
    [[nodiscard]] bool has(int index) const { return get(index) != 0; }
    void set(int index, int value);

    /// Lengthens the list with zeros; a longer one stays whole.
    void padTo(int length);

    [[nodiscard]] int size() const { return static_cast<int>(entries.size()); }
    [[nodiscard]] const std::vector<int>& values() const { return entries; }

    bool operator==(const SavedList&) const = default;

private:
    std::vector<int> entries;
};

/// One career: everything that a save slot holds.
struct Profile {
    // Far beyond any career, and small enough that no sum or product of them overflows.
    static constexpr int maxRank = 1'000'000;
    static constexpr int maxCount = 1'000'000'000;
    static constexpr std::int64_t maxTotal = 1'000'000'000'000'000;

    std::string myName = Worker::nameOf(Worker::dorvin);
    std::string whichCharacter = Worker::dorvin;
    int myRank = 1;
    int currentDay = 1;  ///< The day to be played next.
    std::int64_t totalScore = 0;
    std::int64_t totalTips = 0;  ///< In cents.
    int lastRibbon = 0;          ///< The day of the last blue ribbon; 0 for none.

    // By roster index
    SavedList customersUnlocked;
    SavedList customerStars;
    SavedList customerSeals;
    SavedList customerVisits;
    SavedList customerFirstVisit;  ///< A day; 0 for none.

    // By topping index
    SavedList toppingsUnlocked;
    SavedList toppingsRevealed;

    SavedList bonusUpgrades;  ///< By bonus index.

    // By badge index
    SavedList medalsEarned;
    SavedList medalProgress;  ///< The tallies as last loaded or written; the badge manager has the running ones.

    SavedList trainingFlags;

    bool operator==(const Profile&) const = default;
};

}  // namespace game
