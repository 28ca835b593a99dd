/*
 * Checks the customer roster against the career in play: names and their lookup, the gallery's
 * order and descriptions, and the search for who orders an item. Tests change the career through
 * user or edit and then ask customers again, so they also show that the answers follow it.
 */
#include <numeric>

#include "game/data/CustomerData.h"
#include "support/CareerTest.h"
#include "support/Tables.h"

namespace game {
namespace {

using Roster = CareerTest;

// Both ends are included: span(1, 3) gives 1, 2, 3.
std::vector<int> span(int first, int last) {
    std::vector<int> indexes(last - first + 1);
    std::iota(indexes.begin(), indexes.end(), first);
    return indexes;
}

TEST_F(Roster, FindsCustomersByEitherFormOfTheirStoredName) {
    // Spaced and unspaced forms both match, but case counts. Customer 12 is found by the stored
    // name and not by the one shown for it.
    const std::pair<const char*, int> cases[] = {{"Mimsy", 1},        {"Tolko Brisco", 85},   {"TolkoBrisco", 85},
                                                 {"Kicky Brom", 90},  {"DorvinOrLisbet", 12}, {"Lisbet", -1},
                                                 {"Placeholder", -1}, {"mimsy", -1}};
    for (const auto& [name, index] : cases) EXPECT_EQ(customers.getCustomerIndex(name), index) << name;
    EXPECT_EQ(customers.getCustomerName(3), "Skipper Halla");
    EXPECT_EQ(customers.getCustomerClipName(3), "SkipperHalla");
}

TEST_F(Roster, TheWorkerWhoWasNotChosenComesAsACustomer) {
    EXPECT_EQ(customers.getCustomerName(12), "Lisbet");

    // Creating the slot also puts its career in play, so the name shown for 12 changes with it.
    user.createNewSlot(2, "Lisbet", Worker::lisbet);
    EXPECT_EQ(customers.getCustomerName(12), "Dorvin");
    EXPECT_EQ(customers.getCustomerClipName(12), "Dorvin");
}

TEST_F(Roster, TheGalleryDescribesTheFittedOrder) {
    EXPECT_EQ(customers.getCustomerToppingString(1), "Changes every visit!");
    // Customer 9's favourite size is large, which is still locked here, so the gallery names
    // medium.
    EXPECT_EQ(customers.getCustomerToppingString(9),
              "medium regular Sundae with Chocolate, Nutty Butter Cups, and Chocolate Mousse");
    EXPECT_EQ(customers.getCustomerToppingString(11),
              "medium regular Sundae with Strawberry, Blueberries, and Whipped Cream");
}

TEST_F(Roster, TheGalleryShowsTheServedFirstAndTheRestAsTheyWillUnlock) {
    std::vector<int> byRank;
    // Customers 86 to 90 come between 49 and 50 in the order of unlocking, so this is not the
    // order of their numbers.
    for (const auto& part : {span(1, 49), span(86, 90), span(50, 85)})
        byRank.insert(byRank.end(), part.begin(), part.end());
    EXPECT_EQ(customers.getCustomerLineupForMenu(), byRank);
    EXPECT_EQ(customers.getNumCustomersUnlocked(), 0);

    user.saveScores();
    for (const int served : {8, 9, 20, /*still locked*/ 21}) user.recordCustomerVisit(served);
    std::vector<int> lineup = customers.getCustomerLineupForMenu();
    // Just the front is compared: the three served, last one first, then the rest from 1 on.
    // Customer 21 was visited too but is locked, so neither the front nor the count includes it.
    lineup.resize(6);
    EXPECT_EQ(lineup, (std::vector{20, 9, 8, 1, 2, 3}));
    EXPECT_EQ(customers.getNumCustomersUnlocked(), 3);
}

TEST_F(Roster, FindsWhoOrdersAnItemToday) {
    EXPECT_EQ(customers.getCustomerWithTopping("oreos", {8, 13, 9}), 13);
    EXPECT_TRUE(customers.customersHaveTopping(11, "cherries")) << "in the centre slot only";
    EXPECT_TRUE(customers.customersHaveTopping(27, "chunky"));
    EXPECT_FALSE(customers.customersHaveTopping({9, 10}, "large")) << "their favourite, but still locked";
    EXPECT_EQ(customers.getCustomerWithTopping("cherries", {}), CustomerData::notFound);
}

TEST_F(Roster, OnlyTheCriticWaitsForAnIngredientToBeAnnounced) {
    edit([](Profile& career) {
        // All is unlocked, but the revealed list is left as it was. Customer 9 orders the large
        // size at once, while customer 1 still orders from the starting ingredients.
        career.toppingsUnlocked = SavedList(std::vector(tables::ingredients(), 1)), career.currentDay = 8;
    });

    EXPECT_EQ(customers.getCustomerOrderData(9).size, "large");
    EXPECT_EQ(customers.getCustomerOrderData(1).toppings,
              (std::vector<std::string>{"whippedcream", "strawberrytop", "chocotop", "nuts"}));
}

}  // namespace
}  // namespace game
