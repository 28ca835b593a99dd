#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Awards.h"
#include "game/data/HelpFrame.h"
#include "game/data/Profile.h"
#include "game/data/SaveSlots.h"

namespace game {

class GameModule;
struct UnlockData;

/// Whether a total counts what the running day has earned so far.
enum class Today { excluded, included };

/// Whether an unlocked ingredient must also have been announced.
enum class Revealed { optional, required };

/// Whether the payday message names the wage.
enum class Amount { omitted, added };

/// Asks for an amount of money as the screens show it ("$1,234.56"), rather than in cents.
struct MoneyText {};

/// What the slot list shows of a slot.
struct SlotLabels {
    std::string name;
    std::int64_t score = 0;
    std::int64_t tips = 0;
    int rank = 1;
    std::string title;
    int day = 1;

    bool operator==(const SlotLabels&) const = default;
};

/// The career in play, and the rules by which it moves on. Money is in cents; a `customer` is a roster index.
///
/// It reaches its slot at three moments only: when it is created, when a day is booked and after a purchase.
class UserData {
public:
    static constexpr int closerCustomers = 7;   ///< Roster indexes 1 to 7.
    static constexpr int initialCustomers = 6;  ///< Those after the closers that a new career starts with.
    static constexpr auto noTopping = "none";
    static constexpr int noSlot = 0;

    explicit UserData(GameModule& gameObj);

    // Save slots, numbered from 1 to SaveSlots::count. The slot of the career in play is held, so that no other
    // running game plays it at the same time.
    /// Starts a new career in the slot, holds the slot and writes the career. A developer's reserved name starts it
    /// further along. False, holding nothing, when another running game holds the slot or the career could not be
    /// written there: it is not to be played then, as nothing of it would be kept.
    bool createNewSlot(int slot, const std::string& playerName, const std::string& character = Worker::dorvin);
    /// Holds the slot and makes its career the one in play. False, holding nothing and leaving the career in play as
    /// it is, for a slot that another running game holds, that cannot be read, or that held a career a moment ago and
    /// now seems empty: a slot in use is never played afresh because one read missed it.
    bool loadData(int slot);
    /// Keeps the slot for this game, and lets go of any other that it held. False when another running game holds it.
    bool holdSlot(int slot);
    /// Lets go of the slot that this game holds, as it leaves its career.
    void releaseSlot();
    [[nodiscard]] bool isSlotHeldElsewhere(int slot) const { return slots.isHeldElsewhere(slot); }
    /// Nothing for an empty slot, or for one that cannot be read.
    [[nodiscard]] std::optional<SlotLabels> loadLabelsForSlot(int slot) const;
    /// What a slot's card shows of the career in play.
    [[nodiscard]] SlotLabels labelsOfCareer() const { return labelsOf(profile); }
    /// What of the slot the last look at it could not read, so that play in it is not kept.
    [[nodiscard]] engine::Storage::Trouble slotTrouble(int slot) const { return slots.troubleWith(slot); }
    void eraseSlot(int slot);
    /// Empties a slot that could not be read whole, keeping every version of it aside, as it may be all there is of a
    /// career.
    void setAsideSlot(int slot);
    void saveData();
    /// Whether the slot holds the career in play as it was last written: false from a write that failed until one
    /// lands, since each write holds the whole career.
    [[nodiscard]] bool isLastSaveKept() const { return lastSaveKept; }

    [[nodiscard]] const Profile& getProfile() const { return profile; }
    /// Plays on in the same slot with this career and its badge tallies. Today's are cleared; nothing is written.
    void setProfile(Profile career);

    [[nodiscard]] const std::string& myName() const { return profile.myName; }
    [[nodiscard]] const std::string& whichCharacter() const { return profile.whichCharacter; }

    // Rank and points
    [[nodiscard]] int getRank() const { return profile.myRank; }
    [[nodiscard]] std::string getRankTitle() const;
    [[nodiscard]] static std::string getRankTitle(int rank);
    [[nodiscard]] std::int64_t getTotalPoints(Today when = Today::excluded) const;
    /// Negative once the limit has been passed and the day is not yet booked.
    [[nodiscard]] std::int64_t getPointsUntilNextRank(Today when = Today::excluded) const;
    /// The way from this rank to the next, from 0 to 1.
    [[nodiscard]] double getCurrentPointPercentage(Today when = Today::included) const;

    // Days and money; StringUtility::moneyText turns an amount into what the screens show
    [[nodiscard]] int getDay() const { return profile.currentDay; }
    [[nodiscard]] bool isPayday() const;
    /// "Payday Today!", or with the amount "Payday! $75.00"; on other days, how many days are left.
    [[nodiscard]] std::string getPaydayMessage(Amount amount = Amount::omitted) const;
    [[nodiscard]] std::int64_t getWeeklyWage() const;
    [[nodiscard]] std::int64_t getTipsToday() const { return today.tips; }
    [[nodiscard]] std::int64_t getTipsTotal(Today when = Today::excluded) const;
    /// Money that is no part of a day's takings: the wage, or a reward.
    void addToTotalTips(std::int64_t cents);

    // Today's tallies
    void addToCustomersToday(int customer);
    void addToDailyScore(const PartScores& scores, std::int64_t points, std::int64_t tip);
    [[nodiscard]] static std::int64_t getMeterAward(MeterGrade grade);
    [[nodiscard]] static std::string getMeterAward(MeterGrade grade, MoneyText);
    /// Adds the grade's award to today's tips and counts it for the machine. The badges are the caller's to tell.
    void addMeterAward(Machine machine, MeterGrade grade);
    [[nodiscard]] int todayMeterAwards(Machine machine) const;
    [[nodiscard]] int todayCustomers() const { return today.customers; }
    [[nodiscard]] std::int64_t getTodayTotalScore() const { return today.score; }
    [[nodiscard]] int getTodayWaitingAverage() const { return averageOf(today.parts.waiting); }
    [[nodiscard]] int getTodayBuildAverage() const { return averageOf(today.parts.building); }
    [[nodiscard]] int getTodayMixingAverage() const { return averageOf(today.parts.mixing); }
    [[nodiscard]] int getTodayToppingAverage() const { return averageOf(today.parts.topping); }
    /// The day's service quality, in percent.
    [[nodiscard]] int getTodayTotalAverage() const;
    void clearScoresForToday();

    /// Books the day: adds its takings, raises the rank by one at most, unlocks what is due, moves on to the next day
    /// and writes the slot. Returns the rank.
    int saveScores();

    // Customers
    [[nodiscard]] int getCustomerStars(int customer) const { return profile.customerStars.get(customer); }
    [[nodiscard]] int getCustomerSeal(int customer) const { return profile.customerSeals.get(customer); }
    [[nodiscard]] int getCustomerFirstDay(int customer) const { return profile.customerFirstVisit.get(customer); }
    [[nodiscard]] int getCustomerTotalOrders(int customer) const { return profile.customerVisits.get(customer); }
    [[nodiscard]] bool isCustomerUnlocked(int customer) const { return profile.customersUnlocked.has(customer); }
    /// Unlocked, and has come in before.
    [[nodiscard]] bool alreadyEarnedCustomer(int customer) const;
    /// Unlocked, and has been served.
    [[nodiscard]] bool hasMetCustomer(int customer) const;
    void earnCustomerStar(int customer, int stars);
    void earnCustomerSeal(int customer, int level);
    void recordCustomerVisit(int customer);
    /// Every unlocked customer above the closers who has no gold seal, in ascending order. While they are fewer than
    /// `count`, gold ones are drawn at random to join them.
    [[nodiscard]] std::vector<int> getCustomerPool(int count) const;
    /// The first above the closers who has never come in, or else the latest to have first come in; 0 for none.
    [[nodiscard]] int getNewestCustomer() const;
    [[nodiscard]] int getCloserCustomer() const;
    void earnBlueRibbon();
    [[nodiscard]] bool hasRibbon() const;

    // Ingredients
    /// False for the blends, which are never locked and have no state.
    [[nodiscard]] bool hasTopping(std::string_view id, Revealed revealed = Revealed::optional) const;
    /// The ingredient's title; "" for an id that has none.
    [[nodiscard]] std::string getToppingName(std::string_view id) const;
    /// The first ingredient that is unlocked and not yet announced, or `noTopping`.
    [[nodiscard]] std::string getToppingToReveal() const;
    [[nodiscard]] std::vector<std::string> getAllToppingsToReveal() const;
    void rememberRevealedTopping(std::string_view id);

    // Shop upgrades, by tag or by bonus index from 1 to totalBonuses()
    [[nodiscard]] int totalBonuses() const;
    [[nodiscard]] bool hasBonus(int bonusIndex) const { return profile.bonusUpgrades.has(bonusIndex); }
    [[nodiscard]] bool hasBonus(std::string_view tag) const;
    [[nodiscard]] std::vector<int> getAvailableBonuses() const;
    /// The seconds of patience that the lobby's furniture adds.
    [[nodiscard]] int getBonusWaitOffset() const;
    /// Buys the upgrade and writes the slot; false, with nothing changed, when the tips do not cover it.
    bool purchaseBonus(int bonusIndex);

    // Badges
    [[nodiscard]] bool hasBadge(int badge) const { return profile.medalsEarned.has(badge); }
    void earnBadge(int badge, std::int64_t reward);
    [[nodiscard]] int getTotalBadgesEarned() const;

    // Context training: whether a help frame was learned, kept at the frame's flag in the save
    [[nodiscard]] bool hasTrained(HelpFrame frame) const;
    void setTrained(HelpFrame frame);

private:
    struct DayTallies {
        std::int64_t score = 0;
        std::int64_t tips = 0;
        PartScores parts;
        int customers = 0;
        std::array<int, 3> meterAwards{};  ///< By machine.
    };

    enum class RankUp { no, yes };
    /// Whether what is unlocked also counts as seen, so that nothing announces it.
    enum class Reveal { no, yes };

    [[nodiscard]] Profile newProfile() const;
    [[nodiscard]] bool writeSlot(SaveSlots::Occasion occasion);
    void checkForCheats(const std::string& playerName);
    void cheatLevelUp(int rank, int seal);

    void unlockCustomerAndTopping(RankUp rankUp, Reveal reveal);
    void unlockRow(const UnlockData& row, Reveal reveal);
    void unlockNextFiller(Reveal reveal);
    void unlockCustomer(int customer, Reveal reveal);

    [[nodiscard]] int averageOf(int sum) const;

    GameModule& gameObj;
    [[nodiscard]] static SlotLabels labelsOf(const Profile& career);

    SaveSlots slots;
    std::vector<std::string> toppingIndexes;  ///< An id's position is its topping index.
    int whichSlot = 1;
    int heldSlot = noSlot;
    bool lastSaveKept = true;
    Profile profile;
    DayTallies today;
};

}  // namespace game
