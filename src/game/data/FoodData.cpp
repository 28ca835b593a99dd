/*
 * Keeps the ingredient ids in family lists and tells which family an id belongs to by looking it
 * up in them. Each list is a function-local static, built on the first call and then shared by
 * reference, so a caller that wants to filter or sort one needs a copy. The sheet lists of mix-ins
 * and pourables are put together from the family lists, so an id added to a family reaches its
 * sheet as well.
 */
#include "game/data/FoodData.h"

#include <algorithm>
#include <initializer_list>

#include "game/api/utils/ListUtility.h"

namespace game::FoodData {
namespace {

using ListUtility::contains;

/// The families one after another, each in alphabetical order.
Ids inSheetOrder(std::initializer_list<Ids> families) {
    Ids cells;
    // Each family is copied because the elements of an initializer_list are const and cannot be
    // sorted in place. The sort goes by the id's text, not the constant's name: SYRUP_STRAWBERRY
    // is "berrysyrup" and lands second among the syrups, after "bananasyrup".
    for (Ids family : families) {
        std::ranges::sort(family);
        cells.insert(cells.end(), family.begin(), family.end());
    }
    return cells;
}

}  // namespace

bool isMixable(std::string_view id) {
    return contains(getMixables(), id);
}

bool isMixingSyrup(std::string_view id) {
    return contains(getSyrups(), id);
}

bool isToppingSyrup(std::string_view id) {
    return contains(getSauces(), id);
}

bool isShaker(std::string_view id) {
    return contains(getShakers(), id);
}

// True for any of the creams, not just "whippedcream"; fitOrder relies on this to replace a locked
// cream.
bool isWhippedCream(std::string_view id) {
    return contains(getCreams(), id);
}

bool isPlaceable(std::string_view id) {
    return contains(getSheetPlaceables(), id);
}

const Ids& getMixables() {
    static const Ids ids{MIXABLE_PBCUPS,      MIXABLE_STRAWBERRIES, MIXABLE_OREOBITS,      MIXABLE_BLUEBERRIES,
                         MIXABLE_SMORES,      MIXABLE_BIRTHDAYCAKE, MIXABLE_BLACKBERRIES,  MIXABLE_MARSHMALLOWS,
                         MIXABLE_COOKIEDOUGH, MIXABLE_CINNAMONROLL, MIXABLE_CHERRYCORDIAL, MIXABLE_BROWNIE,
                         MIXABLE_PINEAPPLE,   MIXABLE_CANDYAPPLE,   MIXABLE_KIWI,          MIXABLE_PEACH,
                         MIXABLE_PEPPERMINT,  MIXABLE_MNMS};
    return ids;
}

const Ids& getSyrups() {
    static const Ids ids{SYRUP_VANILLA,    SYRUP_CHOCOLATE,   SYRUP_BANANA,       SYRUP_STRAWBERRY, SYRUP_PURPLEBURPLE,
                         SYRUP_MINT,       SYRUP_COTTONCANDY, SYRUP_PINKLEMONADE, SYRUP_REDVELVET,  SYRUP_PISTACHIO,
                         SYRUP_NEAPOLITAN, SYRUP_HUCKLEBERRY, SYRUP_BLUEMOON,     SYRUP_ESPRESSO,   SYRUP_PUMPKINPIE,
                         SYRUP_POWSICLE,   SYRUP_CHAITEA,     SYRUP_TUTTIFRUTTI};
    return ids;
}

const Ids& getSauces() {
    static const Ids ids{TOPPING_BLUEBERRY_SAUCE,  TOPPING_BUTTERSCOTCH_SAUCE, TOPPING_CHOCOLATE_SAUCE,
                         TOPPING_CREAMSICLE_SAUCE, TOPPING_KEYLIME_SAUCE,      TOPPING_MANGO_SAUCE,
                         TOPPING_STRAWBERRY_SAUCE, TOPPING_SUGARPLUM_SAUCE,    TOPPING_WHITECHOCOLATE_SAUCE};
    return ids;
}

const Ids& getCreams() {
    static const Ids ids{TOPPING_CHOCOLATECREAM, TOPPING_LEMONCREAM, TOPPING_MAUICREAM, TOPPING_STRAWBERRYCREAM,
                         TOPPING_WHIPPEDCREAM};
    return ids;
}

const Ids& getShakers() {
    static const Ids ids{TOPPING_CHARMS, TOPPING_CHIPS, TOPPING_COCONUT,     TOPPING_DERPS,    TOPPING_LOLLIPOP,
                         TOPPING_MINTS,  TOPPING_NUTS,  TOPPING_POMEGRANATE, TOPPING_SPRINKLES};
    return ids;
}

const Ids& getSheetMixables() {
    // The 18 mix-ins take positions 0 to 17 and the syrups follow from 18, so one more mix-in
    // moves each syrup along by a cell.
    static const Ids ids = inSheetOrder({getMixables(), getSyrups()});
    return ids;
}

const Ids& getSheetPourables() {
    static const Ids ids = inSheetOrder({getSauces(), getCreams(), getShakers()});
    return ids;
}

const Ids& getSheetPlaceables() {
    static const Ids ids =
        inSheetOrder({{PLACE_BANANA, PLACE_BLONDIE, PLACE_CHERRY, PLACE_CLOUDBERRY, PLACE_COOKIE, PLACE_GUMMIES,
                       PLACE_GUMMYWORM, PLACE_MINT, PLACE_OREO, PLACE_PRETZEL, PLACE_RAINBOWCOOKIE,
                       PLACE_STRAWBERRYWAFER, PLACE_SWIZZLE, PLACE_TRUFFLE, PLACE_WAFFLE}});
    return ids;
}

const Ids& getSheetBlends() {
    static const Ids ids{MIX_CHUNKY, MIX_REGULAR, MIX_SMOOTH};
    return ids;
}

const Ids& getSheetSizes() {
    // Kept as written, from small to large; sorting by id would put "large" first.
    static const Ids ids{SIZE_SMALL, SIZE_MEDIUM, SIZE_LARGE};
    return ids;
}

}  // namespace game::FoodData
