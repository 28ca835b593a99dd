/*
 * Works out orders under an ingredient filter. fitOrder starts from a favourite, swaps a locked
 * mix-in or syrup through the substitute tables and thins out the toppings. foodCriticOrder draws
 * from the filtered lists with a generator seeded by the day, so the same day and menu give the
 * same order. An extra draw, or one moved, changes what the later ones pick.
 */
#include "game/data/OrderRules.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <span>

#include "game/data/FoodData.h"

namespace game {
namespace {

using namespace FoodData;

/// What stands in for a locked favourite: the first choice if there is one and it is unlocked, else the last resort.
struct Substitute {
    std::string_view favourite;
    std::string_view lastResort;
    std::string_view firstChoice{};
};

constexpr Substitute mixableSubstitutes[] = {
    {MIXABLE_PEACH, MIXABLE_STRAWBERRIES, MIXABLE_PINEAPPLE},
    {MIXABLE_KIWI, MIXABLE_BLUEBERRIES},
    {MIXABLE_COOKIEDOUGH, MIXABLE_SMORES},
    {MIXABLE_CANDYAPPLE, MIXABLE_OREOBITS, MIXABLE_BIRTHDAYCAKE},
    {MIXABLE_BIRTHDAYCAKE, MIXABLE_OREOBITS},
};

constexpr Substitute syrupSubstitutes[] = {
    {SYRUP_HUCKLEBERRY, SYRUP_STRAWBERRY, SYRUP_PURPLEBURPLE},
    {SYRUP_TUTTIFRUTTI, SYRUP_BANANA},
    {SYRUP_ESPRESSO, SYRUP_CHOCOLATE},
    {SYRUP_POWSICLE, SYRUP_STRAWBERRY},
    {SYRUP_PINKLEMONADE, SYRUP_STRAWBERRY},
    {SYRUP_PURPLEBURPLE, SYRUP_STRAWBERRY},
    {SYRUP_NEAPOLITAN, SYRUP_CHOCOLATE},
};

std::string_view fit(std::string_view favourite, std::span<const Substitute> substitutes, std::string_view plain,
                     const IngredientFilter& isUnlocked) {
    if (isUnlocked(favourite)) return favourite;

    // The table is searched once, and neither the last resort nor `plain` is checked against the
    // filter. A locked peach becomes pineapple if that is unlocked, else strawberries; a locked
    // brownie has no row and becomes `plain`.
    const auto substitute = std::ranges::find(substitutes, favourite, &Substitute::favourite);
    if (substitute == substitutes.end()) return plain;
    const bool hasFirstChoice = !substitute->firstChoice.empty() && isUnlocked(substitute->firstChoice);
    return hasFirstChoice ? substitute->firstChoice : substitute->lastResort;
}

/// The food critic's whims: a Park-Miller generator seeded with the day.
class CriticDice {
public:
    explicit CriticDice(int day) : generator(static_cast<std::minstd_rand0::result_type>(day)) {}

    /// Above 0 and below 1.
    double randomize() { return static_cast<double>(generator()) / std::minstd_rand0::modulus + offset; }

    // The draw is cut down to an index: 0.7 of five candidates is 3.5, so index 3. An empty list
    // makes at() throw std::out_of_range, so filtering has to leave at least one candidate.
    std::string pick(const Ids& candidates) {
        return candidates.at(static_cast<std::size_t>(randomize() * static_cast<double>(candidates.size())));
    }

private:
    // The generator's largest output gives about 1 - 4.66e-10, so the sum stays below 1. With a
    // larger offset it could reach 1, and pick would index past the end.
    static constexpr double offset = 2.33e-10;

    std::minstd_rand0 generator;
};

// With the cream and one row this makes at most five, which is all a ticket has room for.
constexpr int mostCriticPours = 3;
constexpr double fullRowChance = 0.5;

/// One to three sauces and shaker toppings, never the same twice running.
Ids drawPours(CriticDice& dice, const Ids& candidates) {
    // Rounding up gives 1 to 3, as the draw is above 0: 0.4 makes 1.2, so two.
    const auto count = static_cast<std::size_t>(std::ceil(mostCriticPours * dice.randomize()));
    Ids pours{dice.pick(candidates)};
    // A repeat is thrown away and drawn again, which would never end with a single candidate;
    // hence the size check. Only neighbours are compared, so sprinkles, nuts, sprinkles can
    // happen.
    while (pours.size() < count && candidates.size() > 1) {
        if (std::string next = dice.pick(candidates); next != pours.back()) pours.push_back(std::move(next));
    }
    return pours;
}

/// A full row, or one piece in the centre. Braces make their draws from left to right, as a call would not.
PlaceableRow drawRow(CriticDice& dice, const Ids& candidates) {
    if (dice.randomize() > fullRowChance) return {dice.pick(candidates), dice.pick(candidates), dice.pick(candidates)};
    return {"", dice.pick(candidates), ""};
}

}  // namespace

const Ids& criticCreams() {
    static const Ids ids{TOPPING_WHIPPEDCREAM, TOPPING_CHOCOLATECREAM, TOPPING_STRAWBERRYCREAM, TOPPING_LEMONCREAM,
                         TOPPING_MAUICREAM};
    return ids;
}

// Holds the same ids as getSauces and getShakers, in an order of its own. pick goes by position,
// so moving an entry changes what the critic asks for.
const Ids& criticPours() {
    static const Ids ids{TOPPING_CHOCOLATE_SAUCE,
                         TOPPING_BUTTERSCOTCH_SAUCE,
                         TOPPING_BLUEBERRY_SAUCE,
                         TOPPING_STRAWBERRY_SAUCE,
                         TOPPING_SUGARPLUM_SAUCE,
                         TOPPING_CREAMSICLE_SAUCE,
                         TOPPING_KEYLIME_SAUCE,
                         TOPPING_MANGO_SAUCE,
                         TOPPING_WHITECHOCOLATE_SAUCE,
                         TOPPING_LOLLIPOP,
                         TOPPING_NUTS,
                         TOPPING_SPRINKLES,
                         TOPPING_MINTS,
                         TOPPING_CHIPS,
                         TOPPING_CHARMS,
                         TOPPING_COCONUT,
                         TOPPING_DERPS,
                         TOPPING_POMEGRANATE};
    return ids;
}

CustomerOrder fitOrder(const CustomerOrder& favourite, const IngredientFilter& isUnlocked) {
    CustomerOrder order;
    order.size = isUnlocked(favourite.size) ? favourite.size : SIZE_MEDIUM;
    order.blend = favourite.blend;
    order.mixable = fit(favourite.mixable, mixableSubstitutes, MIXABLE_STRAWBERRIES, isUnlocked);
    order.syrup = fit(favourite.syrup, syrupSubstitutes, SYRUP_VANILLA, isUnlocked);

    for (const std::string& topping : favourite.toppings) {
        if (isUnlocked(topping)) {
            order.addTopping(topping);
        } else if (isWhippedCream(topping)) {
            // A locked cream keeps its place as whipped cream, while a locked sauce or shaker
            // topping is left out.
            order.addTopping(TOPPING_WHIPPEDCREAM);
        }
    }
    for (PlaceableRow row : favourite.placeables) {
        // Locked pieces are blanked where they stand so that the others keep their slots. A row
        // with nothing left is dropped, and the rows above it move down.
        std::ranges::replace_if(row, std::not_fn(isUnlocked), "");
        if (row != PlaceableRow{}) order.placeables.push_back(std::move(row));
    }
    return order;
}

CustomerOrder foodCriticOrder(int day, const IngredientFilter& isOnTheMenu) {
    const auto available = [&](Ids ids) {
        std::erase_if(ids, std::not_fn(isOnTheMenu));
        return ids;
    };

    CriticDice dice(day);
    CustomerOrder order;
    order.size = dice.pick(available(getSheetSizes()));
    order.mixable = dice.pick(available(getMixables()));
    order.syrup = dice.pick(available(getSyrups()));
    order.blend = dice.pick({MIX_REGULAR});  // No choice, but it uses up a draw.
    order.addTopping(dice.pick(available(criticCreams())));
    order.addToppings(drawPours(dice, available(criticPours())));
    order.placeables.push_back(drawRow(dice, available(getSheetPlaceables())));
    return order;
}

}  // namespace game
