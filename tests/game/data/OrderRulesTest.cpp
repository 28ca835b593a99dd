/*
 * Checks the rules of orders: how one is flattened for the ticket, how fitOrder swaps or drops
 * what is locked, and how the food critic's order follows from the day. unlockedAtRank builds the
 * filter that stands for a career, so no game is started. The critic's orders are also passed
 * through fitOrder, which must hand back unchanged an order that can already be made.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "game/data/OrderRules.h"
#include "game/data/UnlockData.h"
#include "support/Tables.h"

namespace game {
namespace {

using Ids = std::vector<std::string>;

IngredientFilter unlockedAtRank(int rank) {
    // The transparent comparator lets contains take a string_view without making a string of it.
    std::set<std::string, std::less<>> ids;
    for (const UnlockData& row : makeUnlockTable()) {
        if (row.type == UnlockData::Type::topping && row.rank <= rank) ids.insert(row.tag);
    }
    // The set is captured by copy, as the filter outlives this function.
    return [ids](std::string_view id) { return ids.contains(id); };
}

TEST(CustomerOrder, ListsItsItemsAsTheTicketDoes) {
    CustomerOrder order{"large", "smooth", "kiwi", "mintsyrup", {"chococream", "nuts"}};
    order.addPlaceables("oreos", "", "oreos");
    // The third slot is left out and counts as empty. The nested form keeps empty slots; the
    // shallow one skips them, so this group gives "waffle" alone.
    order.addPlaceables("", "waffle");

    const OrderArray elements{
        {"large"},         {"smooth"}, {"kiwi"}, {"mintsyrup"}, {"chococream"}, {"nuts"}, {"oreos", "", "oreos"},
        {"", "waffle", ""}};
    EXPECT_EQ(order.getOrderAsArray(), elements);
    EXPECT_EQ(order.getOrderShallowArray(),
              (Ids{"large", "smooth", "kiwi", "mintsyrup", "chococream", "nuts", "oreos", "oreos", "waffle"}));
}

TEST(Fitting, LockedLayersAreReplacedOrDropped) {
    const CustomerOrder favourite{"small",
                                  "chunky",
                                  "pbcups",
                                  "chocosyrup",
                                  {"mauicream", "chocotop", "mangotop", "nuts"},
                                  {{"", "waffle", ""}, {"cherries", "swizzle", "cherries"}}};
    const CustomerOrder fitted{"medium",
                               "chunky",
                               "pbcups",
                               "chocosyrup",
                               {"whippedcream", "chocotop", "nuts"},
                               {{"cherries", "", "cherries"}}};

    // At rank 0, small becomes medium and mauicream whippedcream, while mangotop is dropped. The
    // waffle's group goes altogether; the other loses its swizzle and keeps both cherries.
    EXPECT_EQ(fitOrder(favourite, unlockedAtRank(0)), fitted);
    EXPECT_EQ(fitOrder(favourite, unlockedAtRank(tables::rankOfEveryIngredient())), favourite);
}

// The replacement depends on what the rank has unlocked: peach becomes strawberries at rank 1 but
// pineapple at 27. It also depends on the flavour, as kiwi gives blueberries and cookiedough
// smores at the same rank.
TEST(Fitting, ALockedFlavourGivesWayToTheNearestOne) {
    const struct {
        int rank;
        std::string mixable, syrup, fittedMixable, fittedSyrup;
    } cases[] = {
        {1, "peach", "huckleberrysyrup", "strawberries", "berrysyrup"},
        {27, "peach", "huckleberrysyrup", "pineapple", "purpleburplesyrup"},
        {1, "candyapple", "tuttifruttisyrup", "oreobits", "bananasyrup"},
        {4, "candyapple", "espressosyrup", "birthdaycake", "chocosyrup"},
        {1, "birthdaycake", "powsiclesyrup", "oreobits", "berrysyrup"},
        {1, "kiwi", "pinklemonadesyrup", "blueberries", "berrysyrup"},
        {1, "cookiedough", "purpleburplesyrup", "smores", "berrysyrup"},
        {1, "pineapple", "neapolitansyrup", "strawberries", "chocosyrup"},
        {1, "brownie", "mintsyrup", "strawberries", "vanillasyrup"},
    };
    for (const auto& c : cases) {
        const CustomerOrder order = fitOrder({.mixable = c.mixable, .syrup = c.syrup}, unlockedAtRank(c.rank));
        EXPECT_EQ(order.mixable, c.fittedMixable) << c.mixable << " at rank " << c.rank;
        EXPECT_EQ(order.syrup, c.fittedSyrup) << c.syrup << " at rank " << c.rank;
    }
}

TEST(FoodCritic, OrdersOnDay8WhatHerDrawsSay) {
    const CustomerOrder expected{"medium",
                                 "regular",
                                 "pbcups",
                                 "vanillasyrup",
                                 {"whippedcream", "strawberrytop", "chocotop", "nuts"},
                                 {{"", "cherries", ""}}};
    // The day settles the critic's draws, so the order can be written out in full. A change to how
    // the draws are made would show here.
    EXPECT_EQ(foodCriticOrder(8, unlockedAtRank(0)), expected);
}

TEST(FoodCritic, AlwaysOrdersASundaeThatCanBeMadeAndFitsTheTicket) {
    for (const int rank : {0, 20, tables::rankOfEveryIngredient()}) {
        const IngredientFilter isUnlocked = unlockedAtRank(rank);
        std::set<Ids> different;
        // Goes by weeks: 8, 15 and so on to 694, which makes 99 orders, of which more than 90 must
        // differ.
        for (int day = 8; day < 700; day += 7) {
            const CustomerOrder order = foodCriticOrder(day, isUnlocked);
            // Fitting changes nothing when all the items are unlocked, so equality shows that the
            // order can be made.
            EXPECT_EQ(fitOrder(order, isUnlocked), order) << "day " << day;
            EXPECT_LE(order.toppings.size() + order.placeables.size(), 5U);
            // Looks at neighbours, so it says nothing of a topping that comes again further up.
            EXPECT_EQ(std::ranges::adjacent_find(order.toppings), order.toppings.end());
            different.insert(order.getOrderShallowArray());
        }
        EXPECT_GT(different.size(), 90U);
    }
}

}  // namespace
}  // namespace game
