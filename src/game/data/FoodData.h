#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The game's ingredient vocabulary. An id is at once an entry of an order, an unlock tag and a part of sheet names.
namespace game::FoodData {

using Ids = std::vector<std::string>;

// Cup sizes
inline constexpr auto SIZE_SMALL = "small";
inline constexpr auto SIZE_MEDIUM = "medium";
inline constexpr auto SIZE_LARGE = "large";

// Blends: the one family that is never locked
inline constexpr auto MIX_CHUNKY = "chunky";
inline constexpr auto MIX_REGULAR = "regular";
inline constexpr auto MIX_SMOOTH = "smooth";

// Mix-ins
inline constexpr auto MIXABLE_PBCUPS = "pbcups";
inline constexpr auto MIXABLE_MARSHMALLOWS = "marshmallows";
inline constexpr auto MIXABLE_STRAWBERRIES = "strawberries";
inline constexpr auto MIXABLE_MNMS = "mnms";
inline constexpr auto MIXABLE_PINEAPPLE = "pineapple";
inline constexpr auto MIXABLE_COOKIEDOUGH = "cookiedough";
inline constexpr auto MIXABLE_OREOBITS = "oreobits";
inline constexpr auto MIXABLE_BLUEBERRIES = "blueberries";
inline constexpr auto MIXABLE_KIWI = "kiwi";
inline constexpr auto MIXABLE_BROWNIE = "brownie";
inline constexpr auto MIXABLE_BIRTHDAYCAKE = "birthdaycake";
inline constexpr auto MIXABLE_CHERRYCORDIAL = "cherrycordial";
inline constexpr auto MIXABLE_BLACKBERRIES = "blackberries";
inline constexpr auto MIXABLE_PEACH = "peach";
inline constexpr auto MIXABLE_CINNAMONROLL = "cinnamonroll";
inline constexpr auto MIXABLE_SMORES = "smores";
inline constexpr auto MIXABLE_CANDYAPPLE = "candyapple";
inline constexpr auto MIXABLE_PEPPERMINT = "peppermint";

// Mixing syrups
inline constexpr auto SYRUP_CHOCOLATE = "chocosyrup";
inline constexpr auto SYRUP_STRAWBERRY = "berrysyrup";
inline constexpr auto SYRUP_MINT = "mintsyrup";
inline constexpr auto SYRUP_BANANA = "bananasyrup";
inline constexpr auto SYRUP_VANILLA = "vanillasyrup";
inline constexpr auto SYRUP_PUMPKINPIE = "pumpkinsyrup";
inline constexpr auto SYRUP_POWSICLE = "powsiclesyrup";
inline constexpr auto SYRUP_NEAPOLITAN = "neapolitansyrup";
inline constexpr auto SYRUP_PURPLEBURPLE = "purpleburplesyrup";
inline constexpr auto SYRUP_REDVELVET = "redvelvetsyrup";
inline constexpr auto SYRUP_BLUEMOON = "bluemoonsyrup";
inline constexpr auto SYRUP_PISTACHIO = "pistachiosyrup";
inline constexpr auto SYRUP_COTTONCANDY = "cottoncandysyrup";
inline constexpr auto SYRUP_CHAITEA = "chaiteasyrup";
inline constexpr auto SYRUP_TUTTIFRUTTI = "tuttifruttisyrup";
inline constexpr auto SYRUP_ESPRESSO = "espressosyrup";
inline constexpr auto SYRUP_PINKLEMONADE = "pinklemonadesyrup";
inline constexpr auto SYRUP_HUCKLEBERRY = "huckleberrysyrup";

// Sauces
inline constexpr auto TOPPING_CHOCOLATE_SAUCE = "chocotop";
inline constexpr auto TOPPING_BUTTERSCOTCH_SAUCE = "buttertop";
inline constexpr auto TOPPING_STRAWBERRY_SAUCE = "strawberrytop";
inline constexpr auto TOPPING_BLUEBERRY_SAUCE = "blueberrytop";
inline constexpr auto TOPPING_WHITECHOCOLATE_SAUCE = "whitechocolatetop";
inline constexpr auto TOPPING_KEYLIME_SAUCE = "keylimetop";
inline constexpr auto TOPPING_MANGO_SAUCE = "mangotop";
inline constexpr auto TOPPING_SUGARPLUM_SAUCE = "sugarplumtop";
inline constexpr auto TOPPING_CREAMSICLE_SAUCE = "creamsicletop";

// Creams
inline constexpr auto TOPPING_WHIPPEDCREAM = "whippedcream";
inline constexpr auto TOPPING_CHOCOLATECREAM = "chococream";
inline constexpr auto TOPPING_LEMONCREAM = "lemoncream";
inline constexpr auto TOPPING_STRAWBERRYCREAM = "strawberrycream";
inline constexpr auto TOPPING_MAUICREAM = "mauicream";

// Shaker toppings
inline constexpr auto TOPPING_CHIPS = "chips";
inline constexpr auto TOPPING_SPRINKLES = "sprinkles";
inline constexpr auto TOPPING_MINTS = "mints";
inline constexpr auto TOPPING_NUTS = "nuts";
inline constexpr auto TOPPING_CHARMS = "charms";
inline constexpr auto TOPPING_DERPS = "derps";
inline constexpr auto TOPPING_COCONUT = "coconut";
inline constexpr auto TOPPING_POMEGRANATE = "pomegranate";
inline constexpr auto TOPPING_LOLLIPOP = "lollipop";

// Placeable toppings
inline constexpr auto PLACE_CHERRY = "cherries";
inline constexpr auto PLACE_OREO = "oreos";
inline constexpr auto PLACE_COOKIE = "cookies";
inline constexpr auto PLACE_BANANA = "bananas";
inline constexpr auto PLACE_GUMMIES = "gummies";
inline constexpr auto PLACE_SWIZZLE = "swizzle";
inline constexpr auto PLACE_WAFFLE = "waffle";
inline constexpr auto PLACE_CLOUDBERRY = "cloudberry";
inline constexpr auto PLACE_PRETZEL = "pretzel";
inline constexpr auto PLACE_RAINBOWCOOKIE = "rainbowcookie";
inline constexpr auto PLACE_STRAWBERRYWAFER = "strawberrywafer";
inline constexpr auto PLACE_BLONDIE = "blondie";
inline constexpr auto PLACE_TRUFFLE = "truffle";
inline constexpr auto PLACE_GUMMYWORM = "gummyworm";
inline constexpr auto PLACE_MINT = "mint";

[[nodiscard]] bool isMixable(std::string_view id);
[[nodiscard]] bool isMixingSyrup(std::string_view id);
/// Whether the id is a sauce, poured on top; the syrups that are blended in are mixing syrups.
[[nodiscard]] bool isToppingSyrup(std::string_view id);
[[nodiscard]] bool isShaker(std::string_view id);
[[nodiscard]] bool isWhippedCream(std::string_view id);
[[nodiscard]] bool isPlaceable(std::string_view id);

// In the order in which they unlock, which is the order of the build station's buttons.
[[nodiscard]] const Ids& getMixables();
[[nodiscard]] const Ids& getSyrups();

// In no order that matters: the ticket's cells sort them.
[[nodiscard]] const Ids& getSauces();
[[nodiscard]] const Ids& getCreams();
[[nodiscard]] const Ids& getShakers();

// In the order of the cells of the ticket sheets.
/// The mix-ins, then the mixing syrups.
[[nodiscard]] const Ids& getSheetMixables();
/// The sauces, the creams, then the shaker toppings.
[[nodiscard]] const Ids& getSheetPourables();
[[nodiscard]] const Ids& getSheetPlaceables();
[[nodiscard]] const Ids& getSheetBlends();
[[nodiscard]] const Ids& getSheetSizes();

}  // namespace game::FoodData
