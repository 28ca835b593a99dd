#pragma once

#include <functional>
#include <string_view>

#include "game/data/CustomerOrder.h"
#include "game/data/FoodData.h"

namespace game {

/// Tells whether the shop can serve an ingredient.
using IngredientFilter = std::function<bool(std::string_view id)>;

/// What a customer orders when parts of the favourite are still locked: the nearest thing to it.
[[nodiscard]] CustomerOrder fitOrder(const CustomerOrder& favourite, const IngredientFilter& isUnlocked);

/// The food critic's order: random to the player, yet the same whenever it is asked for on one day.
/// The filter must pass at least what a new career starts with.
[[nodiscard]] CustomerOrder foodCriticOrder(int day, const IngredientFilter& isOnTheMenu);

// What the critic draws the cream, and then the sauces and shaker toppings, from. The order of these lists, as of every
// list that the critic draws from, decides what each day's draws mean.
[[nodiscard]] const FoodData::Ids& criticCreams();
[[nodiscard]] const FoodData::Ids& criticPours();

}  // namespace game
