#pragma once

#include <algorithm>
#include <string>

#include "game/data/BadgeList.h"
#include "game/data/FoodData.h"
#include "game/data/UnlockData.h"
#include "game/data/customers/Roster.h"

/// What the game's tables hold, counted from the tables themselves. The tables' own tests pin these figures; every
/// other test takes them from here, so that a new ingredient, badge or customer changes those tests and no others.
namespace tables {

/// The unlock rows of the ingredients, by topping index.
inline std::vector<game::UnlockData> ingredientRows() {
    std::vector<game::UnlockData> rows = game::makeUnlockTable();
    std::erase_if(rows, [](const game::UnlockData& row) { return row.type != game::UnlockData::Type::topping; });
    return rows;
}

/// Every ingredient that can be locked, which is all but the blends: the length of a save's lists by topping index.
inline int ingredients() {
    return static_cast<int>(ingredientRows().size());
}

/// The ingredient with the highest topping index.
inline std::string lastIngredient() {
    return ingredientRows().back().tag;
}

/// The rank that brings the last ingredient, from which every ingredient is unlocked.
inline int rankOfEveryIngredient() {
    return std::ranges::max(ingredientRows(), {}, &game::UnlockData::rank).rank;
}

/// How many of these ingredients a new career starts with.
inline int startingOf(const game::FoodData::Ids& family) {
    return static_cast<int>(std::ranges::count_if(ingredientRows(), [&](const game::UnlockData& row) {
        return row.rank == 0 && std::ranges::find(family, row.tag) != family.end();
    }));
}

/// The tally text of the badge for unlocking all of a family, as a new career reads it: "(4/18)".
inline std::string newCareerTally(const game::FoodData::Ids& family) {
    return "(" + std::to_string(startingOf(family)) + "/" + std::to_string(family.size()) + ")";
}

/// The sauces and the shaker toppings, which the topping bins offer together.
inline game::FoodData::Ids saucesAndShakers() {
    game::FoodData::Ids ids = game::FoodData::getSauces();
    ids.insert(ids.end(), game::FoodData::getShakers().begin(), game::FoodData::getShakers().end());
    return ids;
}

/// The badges, by badge index: the length of a save's list of tallies.
inline int badges() {
    return static_cast<int>(game::makeBadgeList().size());
}

/// The customers of the roster, by roster index from 1; the save's lists by customer have one entry more.
inline int customers() {
    return static_cast<int>(game::makeRoster().size()) - 1;
}

}  // namespace tables
