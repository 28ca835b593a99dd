/*
 * Answers questions about customers by their index in the roster: names, orders and their place in
 * the menu. Entry 0 is no customer but what a bad index falls back to, so real ones run from 1 to
 * getCustomerTotal(). Orders are worked out anew on each call from what the player has now, and
 * the food critic's comes from the day instead of the roster. Player and unlock data are reached
 * through gameObj, which must hold both before these queries run.
 */
#include "game/data/CustomerData.h"

#include <algorithm>
#include <numeric>

#include "game/api/utils/Tracer.h"
#include "game/core/GameModule.h"
#include "game/data/GameData.h"
#include "game/data/OrderRules.h"
#include "game/data/UserData.h"

namespace game {
namespace {

/// The entry that stands for whichever worker the player did not choose.
constexpr std::string_view otherWorker = "DorvinOrLisbet";

/// Every mixing syrup's title ends so.
constexpr std::string_view syrupSuffix = " Syrup";

std::string joined(const OrderArray& order) {
    std::string text;
    for (const auto& element : order) {
        for (const std::string& id : element) text += (text.empty() ? "" : ",") + id;
    }
    return text;
}

}  // namespace

CustomerData::CustomerData(GameModule& gameObj) : gameObj(gameObj), customerDataFiles(makeRoster()) {}

int CustomerData::getCustomerTotal() const {
    return static_cast<int>(customerDataFiles.size()) - 1;
}

// Compares with the names as stored, before any worker swap; the first entry to match on either
// name wins.
int CustomerData::getCustomerIndex(std::string_view name) const {
    for (int index = 1; index <= getCustomerTotal(); ++index) {
        if (entry(index).customerName == name || entry(index).customerClipName == name) return index;
    }
    return notFound;
}

std::string CustomerData::getCustomerName(int index) const {
    return withWorkerSwapped(entry(index).customerName);
}

std::string CustomerData::getCustomerClipName(int index) const {
    return withWorkerSwapped(entry(index).customerClipName);
}

bool CustomerData::isCloser(int index) const {
    return entry(index).isCloser;
}

std::string CustomerData::getCustomerToppingString(int index) const {
    if (index == foodCritic) return "Changes every visit!";

    const CustomerOrder order = getAvailableOrder(index);
    // Keeps front() below from being called on an empty list.
    if (order.toppings.empty()) return "";

    const UserData& user = *gameObj.userData;
    std::string flavour = user.getToppingName(order.syrup);
    // Drops the last six characters without comparing them, so "Mint Syrup" leaves "Mint"; this
    // rests on each syrup's title ending in syrupSuffix.
    flavour.resize(flavour.size() - syrupSuffix.size());
    return order.size + " " + order.blend + " Sundae with " + flavour + ", " + user.getToppingName(order.mixable) +
           ", and " + user.getToppingName(order.toppings.front());
}

// Customers already met come first, highest rank leading, then the strangers from the lowest rank
// up. With ranks 1, 3, 2, 4 for customers 1 to 4, and only 1 and 2 met, the sort gives 1 3 2 4,
// the partition 1 2 3 4 and the reversal 2 1 3 4.
std::vector<int> CustomerData::getCustomerLineupForMenu() const {
    std::vector<int> lineup(getCustomerTotal());
    std::iota(lineup.begin(), lineup.end(), 1);
    std::ranges::stable_sort(lineup, {}, [this](int index) {
        const UnlockData* row = gameObj.gameData->getUnlockByTag(entry(index).customerName);
        // Without an unlock row, the customer's own index counts as the rank.
        return row ? row->rank : index;
    });

    const auto isMet = [this](int index) { return gameObj.userData->hasMetCustomer(index); };
    // Has to be stable, or the two groups would lose their order by rank.
    const auto firstStranger = std::stable_partition(lineup.begin(), lineup.end(), isMet);
    std::reverse(lineup.begin(), firstStranger);
    return lineup;
}

int CustomerData::getNumCustomersUnlocked() const {
    int met = 0;
    for (int index = 1; index <= getCustomerTotal(); ++index) {
        if (gameObj.userData->hasMetCustomer(index)) ++met;
    }
    return met;
}

CustomerOrder CustomerData::getCustomerOrderData(int index) const {
    return index == foodCritic ? getFoodCriticOrder() : getAvailableOrder(index);
}

OrderArray CustomerData::getCustomerOrder(int index) const {
    return getCustomerOrderData(index).getOrderAsArray();
}

CustomerOrder CustomerData::getAvailableOrder(int index) const {
    return fitOrder(entry(index).customerOrder,
                    [this](std::string_view id) { return gameObj.userData->hasTopping(id); });
}

CustomerOrder CustomerData::getFoodCriticOrder() const {
    const UserData& user = *gameObj.userData;
    CustomerOrder order = foodCriticOrder(
        user.getDay(), [&user](std::string_view id) { return user.hasTopping(id, Revealed::required); });
    // Runs on each query, customersHaveTopping included, so one visit may log the same order many
    // times.
    Tracer::log("Got Food Critic Order: " + joined(order.getOrderAsArray()));
    return order;
}

bool CustomerData::customersHaveTopping(int index, std::string_view id) const {
    return getCustomerOrderData(index).contains(id);
}

bool CustomerData::customersHaveTopping(const std::vector<int>& indexes, std::string_view id) const {
    return getCustomerWithTopping(id, indexes) != notFound;
}

// The first match in the order of indexes wins; an empty list gives notFound.
int CustomerData::getCustomerWithTopping(std::string_view id, const std::vector<int>& indexes) const {
    const auto found = std::ranges::find_if(indexes, [&](int index) { return customersHaveTopping(index, id); });
    return found == indexes.end() ? notFound : *found;
}

void CustomerData::outputTallies() {
    Tracer::log(" ---- ---- VERIFY ORDERS ---- ----");
    Tracer::log(" ---- ---- ---- DONE ---- ---- ----");
}

// Callers need no range check of their own, but the roster must hold at least entry 0.
const CustomerDataFile& CustomerData::entry(int index) const {
    return customerDataFiles[index >= 1 && index <= getCustomerTotal() ? index : 0];
}

std::string CustomerData::withWorkerSwapped(const std::string& name) const {
    if (name != otherWorker) return name;
    return Worker::nameOf(gameObj.userData->whichCharacter() == Worker::dorvin ? Worker::lisbet : Worker::dorvin);
}

}  // namespace game
