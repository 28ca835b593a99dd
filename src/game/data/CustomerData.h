#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/CustomerOrder.h"
#include "game/data/customers/Roster.h"

namespace game {

class GameModule;

/// The cast of customers and what each of them orders today. Every `index` is a roster index, from 1.
///
/// Orders are worked out afresh each time. They agree all day because ingredients only unlock between days.
class CustomerData {
public:
    static constexpr int foodCritic = 1;  ///< Her roster index.
    static constexpr int notFound = -1;

    explicit CustomerData(GameModule& gameObj);

    [[nodiscard]] int getCustomerTotal() const;
    /// By display name or clip name, or `notFound`. The worker who was not chosen is only "DorvinOrLisbet" here.
    [[nodiscard]] int getCustomerIndex(std::string_view name) const;
    [[nodiscard]] std::string getCustomerName(int index) const;
    [[nodiscard]] std::string getCustomerClipName(int index) const;
    [[nodiscard]] bool isCloser(int index) const;

    /// The gallery's line about the customer's favourite.
    [[nodiscard]] std::string getCustomerToppingString(int index) const;
    /// The gallery's order: customers who were served, the latest to unlock first; then the rest, the soonest first.
    [[nodiscard]] std::vector<int> getCustomerLineupForMenu() const;
    /// How many customers have been served.
    [[nodiscard]] int getNumCustomersUnlocked() const;

    /// What the customer orders today.
    [[nodiscard]] CustomerOrder getCustomerOrderData(int index) const;
    [[nodiscard]] OrderArray getCustomerOrder(int index) const;
    /// The customer's favourite, fitted to the unlocked ingredients.
    [[nodiscard]] CustomerOrder getAvailableOrder(int index) const;
    [[nodiscard]] CustomerOrder getFoodCriticOrder() const;

    /// Whether the customer, or any of the customers, orders an item today. Sizes and blends are items too.
    [[nodiscard]] bool customersHaveTopping(int index, std::string_view id) const;
    [[nodiscard]] bool customersHaveTopping(const std::vector<int>& indexes, std::string_view id) const;
    /// The first of the customers who orders the item today, or `notFound`.
    [[nodiscard]] int getCustomerWithTopping(std::string_view id, const std::vector<int>& indexes) const;

    /// Marks the start of a run in the log.
    static void outputTallies();

private:
    [[nodiscard]] const CustomerDataFile& entry(int index) const;
    [[nodiscard]] std::string withWorkerSwapped(const std::string& name) const;

    GameModule& gameObj;
    std::vector<CustomerDataFile> customerDataFiles;
};

}  // namespace game
