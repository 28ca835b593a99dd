/*
 * Builds the table of badges, one Challenge value to a row. Small helpers write the rows that
 * follow a pattern, and the rest are spelled out in full; both kinds start with a tally of 0 and
 * carry a goal that says what is to be counted. The rank and ingredient helpers put the target
 * into the description themselves, while a full row carries the number by hand in its text, so
 * there the target and the wording must be changed together.
 */
#include "game/data/BadgeList.h"

#include <utility>

#include "game/data/FoodData.h"

namespace game {
namespace {

using namespace FoodData;
using namespace goal;

// Target of the ingredient and cup badges that name none of their own. It also goes into their
// descriptions, so a change here alters both the count and the wording.
constexpr int useTarget = 30;
// In cents, so each of those badges pays 5.00.
constexpr std::int64_t useReward = 500;

// The target is the rank itself, so a target of 10 reads "Reach Rank 10" and is met by a tally of
// 10 or more. Here and in once showTally is off; the other rows leave it on.
Challenge rank(const std::string& title, int target, std::int64_t reward) {
    return {title, "Reach Rank " + std::to_string(target), target, reward, Rank{}, /*showTally=*/false};
}

// For goals met by a single event: with a target of 1, the first addToTally takes the tally from 0
// to 1 and returns true. The description is used as given, since there is no number to put into
// it.
Challenge once(const std::string& title, const std::string& description, std::int64_t reward, Challenge::Goal goal) {
    // The goal came by value, so moving it hands over any strings or lists it holds instead of
    // copying them again.
    return {title, description, 1, reward, std::move(goal), /*showTally=*/false};
}

// Common base of cups, placed and served, which differ in the words they pass as what. The id goes
// into the goal and the words go only into the text; nothing here compares the two, so the caller
// must see that they name the same ingredient.
Challenge use(const std::string& title, const std::string& id, const std::string& what, int target = useTarget,
              std::int64_t reward = useReward) {
    // With the default target and "Sundaes with Nuts" this reads "Serve 30 Sundaes with Nuts". The
    // last two fields are left out, so they keep their defaults.
    return {title, "Serve " + std::to_string(target) + " " + what, target, reward, UseTopping{id}};
}

// A cup size is an id like any ingredient, so it shares the UseTopping goal. Target and reward can
// be set because SIZE_MEDIUM has two badges: "Learning the Basics" asks for 4 at 300 cents,
// "Medium Master" for the usual 30 at 500. An id therefore does not identify a badge.
Challenge cups(const std::string& title, const std::string& id, const std::string& name, int target = useTarget,
               std::int64_t reward = useReward) {
    return use(title, id, "Sundaes in " + name + " cups", target, reward);
}

// Differs from served in the text alone, "orders with" instead of "Sundaes with"; the goal is of
// the same kind.
Challenge placed(const std::string& title, const std::string& id, const std::string& name) {
    return use(title, id, "orders with " + name);
}

// Serves shakers, sauces, creams, mix-ins and syrups alike. The name goes into the sentence as it
// stands, so it must bring its own plural and capitals, as in "Serve 30 Sundaes with sliced
// Strawberries".
Challenge served(const std::string& title, const std::string& id, const std::string& name) {
    return use(title, id, "Sundaes with " + name);
}

/// A badge for unlocking every ingredient of a family, however many it holds.
Challenge family(const std::string& title, const std::string& description, std::int64_t reward, Ids ids) {
    // Taken before ids is moved away below. As the count comes from the list, six ids give a
    // target of 6 and a new ingredient raises it with no change here. An empty family would get 0,
    // which setTally(0) already reports as reached.
    const int target = static_cast<int>(ids.size());
    // The description holds no count, so it stays true when the family grows.
    return {title, description, target, reward, UnlockToppings{std::move(ids)}};
}

// Joins two families for the one badge "Pourable Pro", whose target is then the sum of both: nine
// sauces and nine shakers would make 18. Creams are not among them, as they have a family badge of
// their own.
Ids saucesAndShakers() {
    // A list of its own, so that appending to it leaves the sauces as they were.
    Ids ids = getSauces();
    // The two ends come from separate calls, so getShakers has to give back the same lasting list
    // each time; iterators into two different copies would not form a range.
    ids.insert(ids.end(), getShakers().begin(), getShakers().end());
    return ids;
}

}  // namespace

// Order is part of the data. The rows run from 0 to 119, and the number in a section's comment is
// the index of its first row. One row added before 42 would shift all that follow, leaving "Top
// Topper" at 42 in place of "Learning the Basics", so new badges belong at the end. Each call
// builds a fresh list with no progress in it. Where a customer goal lists names, the target is
// their number, written by hand: seven names, target 7.
std::vector<Challenge> makeBadgeList() {
    // A full row: title, description, target, reward in cents, goal.
    return {
        // From 0: ranks
        rank("Work up the Ranks", 5, 500),
        rank("Regular Worker", 10, 500),
        rank("Employee of the Month", 15, 1000),
        rank("Freezer Career", 20, 1000),
        rank("Full-Time Employee", 25, 1500),
        rank("Long Haul", 30, 1500),
        rank("Management Material", 35, 2000),
        rank("Employee of the Year", 40, 2000),
        rank("Franchise Owner", 50, 2500),
        rank("Vellora Master", 60, 2500),
        rank("Better Than Tolko!", 67, 3000),

        // From 11: award seals
        {"Bronze Beginning", "Earn 5 Bronze Customer Awards", 5, 500, Seals{Seal::bronze}},
        {"Repeat Customers", "Earn 15 Bronze Customer Awards", 15, 1000, Seals{Seal::bronze}},
        {"Silver Medal", "Earn 10 Silver Customer Awards", 10, 1500, Seals{Seal::silver}},
        {"Restaurant Regulars", "Earn 15 Gold Customer Awards", 15, 2000, Seals{Seal::gold}},
        {"Go For the Gold", "Earn Gold Customer Awards on 85 customers!", 85, 5000, Seals{Seal::gold}},

        // From 16: meter bonuses
        {"Watch the Meter", "Get 20 Meter Bonus rewards in the Build Station", 20, 500, Meter{}},
        {"Ice Cream Rewards", "Get 30 GREAT or AWESOME Bonuses on the Ice Cream Machine", 30, 500,
         Meter{Machine::iceCream, MeterGrade::great}},
        {"Mixable Meter", "Get 40 GREAT or AWESOME Bonuses on the Mixable Machine", 40, 500,
         Meter{Machine::mixable, MeterGrade::great}},
        {"Super Syrup Bonus", "Get 50 GREAT or AWESOME Bonuses on the Syrup Machine", 50, 500,
         Meter{Machine::syrup, MeterGrade::great}},
        {"Jackpot!", "Get 250 Meter Bonus rewards in the Build Station", 250, 2000, Meter{}},

        // From 21: perfect scores
        {"Order Expert", "Get a 100% Waiting Score on 20 orders", 20, 500, Score{ScoreType::waiting, 100}},
        {"Build Expert", "Get a 100% Building Score on 20 orders", 20, 500, Score{ScoreType::building, 100}},
        {"Mixing Expert", "Get a 100% Mixing Score on 20 orders", 20, 500, Score{ScoreType::mixing, 100}},
        {"Topping Expert", "Get a 100% Topping Score on 20 orders", 20, 500, Score{ScoreType::topping, 100}},
        {"Perfect!", "Get a Perfect Score on 30 orders", 30, 2000, Score{ScoreType::overall, 100}},

        // From 26: ribbons, service quality and paydays
        once("Critically Acclaimed", "Get a Blue Ribbon from Mimsy the Food Critic", 500, Ribbon{}),
        {"Award Winning Sundaes", "Get 5 Blue Ribbons from Mimsy the Food Critic", 5, 1000, Ribbon{}},
        {"Quality Assurance", "Get 90% Service Quality or higher on five different days", 5, 500, ServiceQuality{90}},
        {"High Quality", "Get 95% Service Quality or higher on 20 different days", 20, 1000, ServiceQuality{95}},
        once("First Paycheck", "Get your first paycheck on Pay Day", 500, PayDay{}),
        {"Month's Pay", "Receive your wages on four Pay Days", 4, 1000, PayDay{}},

        // From 32: groups of customers
        {"Varetti Family", "Serve everyone in the Varetti Family Quartet", 4, 1000,
         ServeCustomers{{"Ilse Varetti", "Dario Varetti", "Enzo Varetti", "Teeny Fausto"}}},
        {"Closer Crowd", "Serve all of the Closers", 7, 1000,
         ServeCustomers{{"Garrick", "Skipper Halla", "Quimsy", "Harlow", "Celestine", "Tavita", "Mimsy"}}},
        {"Imogen and the Shakers", "Serve all the members of Imogen and the Shakers", 4, 1000,
         ServeCustomers{{"Imogen", "Elroy", "Petra", "Lennart"}}},
        {"The Gang's All Here", "Serve 85 customers!", 85, 5000, ServeCustomers{}},

        // From 36: whole families of ingredients
        family("Cup Selection", "Unlock all of the Cup Sizes", 500, getSheetSizes()),
        family("Mixable Master", "Unlock all of the Mixables", 2000, getMixables()),
        family("Syrup Sampler", "Unlock all of the Mixing Syrups", 2000, getSyrups()),
        family("Cream of the Crop", "Unlock all of the Whipped Creams", 1500, getCreams()),
        family("Pourable Pro", "Unlock all of the Pourable Toppings", 2000, saucesAndShakers()),
        family("Top Topper", "Unlock all of the Placeable Toppings", 2000, getSheetPlaceables()),

        // From 42: cup sizes
        cups("Learning the Basics", SIZE_MEDIUM, "Medium", 4, 300),
        cups("Medium Master", SIZE_MEDIUM, "Medium"),
        cups("Super Size", SIZE_LARGE, "Large"),
        cups("Light Dessert", SIZE_SMALL, "Small"),

        // From 46: placeables
        placed("Very Cherry", PLACE_CHERRY, "Cherries"),
        placed("Banana Split", PLACE_BANANA, "Bananas"),
        placed("Cookies Ahoy", PLACE_COOKIE, "Cookies"),
        placed("Sandwich Cookie", PLACE_OREO, "Creameo Cookies"),
        placed("Waffle Cone", PLACE_WAFFLE, "Waffle Wedges"),
        placed("Wiggly", PLACE_GUMMYWORM, "Gummy Worms"),
        placed("Sweet and Salty", PLACE_PRETZEL, "Dipped Pretzels"),
        placed("Hazelnutty", PLACE_SWIZZLE, "Hazelnut Swizzles"),
        placed("Head in the Clouds", PLACE_CLOUDBERRY, "Cloudberries"),
        placed("Trufflicious", PLACE_TRUFFLE, "White Chocolate Truffles"),
        placed("Minty Fresh", PLACE_MINT, "Mint Squares"),
        placed("Cream Filled", PLACE_STRAWBERRYWAFER, "Strawberry Wafers"),
        placed("Gummies Galore", PLACE_GUMMIES, "Gummy Onions"),
        placed("Cookie Scout", PLACE_RAINBOWCOOKIE, "Cotton Candy Creameos"),
        placed("Sweet Treat", PLACE_BLONDIE, "Blondies"),

        // From 61: shaker toppings
        served("Nuts for Sundaes", TOPPING_NUTS, "Nuts"),
        served("Rainbow Sprinkles", TOPPING_SPRINKLES, "Sprinkles"),
        served("Semi-Sweet", TOPPING_CHIPS, "Chocolate Chips"),
        served("Candy Coating", TOPPING_DERPS, "Wildberry Derps"),
        served("After Dinner", TOPPING_MINTS, "Shaved Mints"),
        served("Lollipopper", TOPPING_LOLLIPOP, "Lollipop Bits"),
        served("Coconutty", TOPPING_COCONUT, "Shaved Coconut"),
        served("Breakfast for Dessert", TOPPING_CHARMS, "Tropical Charms"),
        served("Pom Topper", TOPPING_POMEGRANATE, "Pomegranate"),

        // From 70: sauces
        served("Choc on Top", TOPPING_CHOCOLATE_SAUCE, "Chocolate Topping"),
        served("Sweet Syrup", TOPPING_STRAWBERRY_SAUCE, "Strawberry Topping"),
        served("Buttery", TOPPING_BUTTERSCOTCH_SAUCE, "Butterscotch Topping"),
        served("Drizzly", TOPPING_WHITECHOCOLATE_SAUCE, "White Chocolate Topping"),
        served("Visions of Sugarplum", TOPPING_SUGARPLUM_SAUCE, "Sugarplum Topping"),
        served("Do the Blue", TOPPING_BLUEBERRY_SAUCE, "Blueberry Topping"),
        served("Sweet Dreams", TOPPING_CREAMSICLE_SAUCE, "Dreamsicle Topping"),
        served("Time for Lime", TOPPING_KEYLIME_SAUCE, "Key Lime Topping"),
        served("Tango with Mango", TOPPING_MANGO_SAUCE, "Mango Topping"),

        // From 79: creams
        served("Light and Fluffy", TOPPING_WHIPPEDCREAM, "Whipped Cream"),
        served("Rich and Creamy", TOPPING_CHOCOLATECREAM, "Chocolate Mousse"),
        served("Flavored Fluff", TOPPING_STRAWBERRYCREAM, "Strawberry Fluff"),
        served("Light Lemon", TOPPING_LEMONCREAM, "Lemon Chiffon"),
        served("Tropical Topper", TOPPING_MAUICREAM, "Maui Meringue"),

        // From 84: mix-ins
        served("Peanut Buttery", MIXABLE_PBCUPS, "Nutty Butter Cups"),
        served("Fruity Sundae", MIXABLE_STRAWBERRIES, "sliced Strawberries"),
        served("Berry Blast", MIXABLE_BLUEBERRIES, "Blueberries"),
        served("Cookies n' Cream", MIXABLE_OREOBITS, "Crushed Creameo Bits"),
        served("More S'mores", MIXABLE_SMORES, "S'mores"),
        served("Cake Batter", MIXABLE_BIRTHDAYCAKE, "Birthday Cake"),
        served("Berrylicious", MIXABLE_BLACKBERRIES, "Blackberries"),
        served("Mallow Mixer", MIXABLE_MARSHMALLOWS, "Marshmallows"),
        served("Do the Dough", MIXABLE_COOKIEDOUGH, "Cookie Dough"),
        served("Cinnamon Sundae", MIXABLE_CINNAMONROLL, "Cinnamon Rolls"),
        served("Chocolate Covered", MIXABLE_CHERRYCORDIAL, "Cherry Cordials"),
        served("Fudge Fan", MIXABLE_BROWNIE, "Fudge Brownies"),
        served("Tropical Treat", MIXABLE_PINEAPPLE, "Pineapple"),
        served("Apple Picker", MIXABLE_CANDYAPPLE, "Caramel Apple"),
        served("Go Green", MIXABLE_KIWI, "Kiwi"),
        served("Sweet Sundae", MIXABLE_PEACH, "Peaches"),
        served("Peppermint Party", MIXABLE_PEPPERMINT, "Peppermints"),
        served("Candy Shop", MIXABLE_MNMS, "Yum n' Ms Candies"),

        // From 102: mixing syrups
        served("Chocolatey", SYRUP_CHOCOLATE, "Chocolate Syrup"),
        served("Plain Vanilla", SYRUP_VANILLA, "Vanilla Syrup"),
        served("Berry Mixer", SYRUP_STRAWBERRY, "Strawberry Syrup"),
        served("Bananarama", SYRUP_BANANA, "Banana Syrup"),
        served("Get the Grape", SYRUP_PURPLEBURPLE, "Purple Burple Syrup"),
        served("Cool Mint", SYRUP_MINT, "Mint Syrup"),
        served("Festival Flavor", SYRUP_COTTONCANDY, "Cotton Candy Syrup"),
        served("Think Pink", SYRUP_PINKLEMONADE, "Pink Lemonade Syrup"),
        served("Velvety", SYRUP_REDVELVET, "Red Velvet Syrup"),
        served("Nutty Sundae", SYRUP_PISTACHIO, "Pistachio Syrup"),
        served("Multiple Flavors", SYRUP_NEAPOLITAN, "Neapolitan Syrup"),
        served("Very Berry", SYRUP_HUCKLEBERRY, "Huckleberry Syrup"),
        served("True Blue", SYRUP_BLUEMOON, "Blue Moon Syrup"),
        served("Coffee Lover", SYRUP_ESPRESSO, "Espresso Syrup"),
        served("Pumpkin Patch", SYRUP_PUMPKINPIE, "Pumpkin Pie Syrup"),
        served("Summertime Treat", SYRUP_POWSICLE, "Powsicle Syrup"),
        served("Tea Time", SYRUP_CHAITEA, "Chai Tea Syrup"),
        served("Fruit Flavors", SYRUP_TUTTIFRUTTI, "Tutti Frutti Syrup"),
    };
}

}  // namespace game
