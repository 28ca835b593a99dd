/*
 * Turns a rank into the total points it takes and into the title shown for it. Both functions
 * compute from the constants and the title table alone and keep no state, so they can be called in
 * any order. The points keep growing for ranks past the last title, while the title stops at the
 * end of the table.
 */
#include "game/data/Ranks.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr std::int64_t rankMultiplier = 150;
// The last rank whose step costs more than the one before: 12 * 150 = 1800 points, which each
// later rank costs too.
constexpr int rankPlateauLimit = 12;

/// By rank; entry 0 belongs to none.
constexpr std::array rankTitles{"!",
                                "Newbie",
                                "Trainee",
                                "Tray Cleaner",
                                "Cashier",
                                "Birthday Cake Baker",
                                "Super Sizer",
                                "Blackberry Buddy",
                                "Mint Master",
                                "Marshmallow Pro",
                                "Derp Server",
                                "Cotton Candy Fan",
                                "Butterscotch Buddy",
                                "Waffle Wedger",
                                "Cookie Dough Pro",
                                "Lemonade Lover",
                                "Worm Catcher",
                                "Portion Controller",
                                "Cinnamon Roller",
                                "Pretzel Dipper",
                                "Red Velvet Fan",
                                "Cherry Champ",
                                "Chocolatier",
                                "Swizzle Master",
                                "Brownie Buddy",
                                "Sugarplumber",
                                "Mint Shaver",
                                "Pistachio Pro",
                                "Pineapple Fan",
                                "Strawberry Buddy",
                                "Cloudberry Champ",
                                "Lollipop Pro",
                                "Blueberry Buddy",
                                "Truffle Topper",
                                "Neapolitician",
                                "Lemon Buddy",
                                "Apple Dipper",
                                "Coconut Shaver",
                                "Mint Topper",
                                "Dreamcatcher",
                                "Huckleberry Hero",
                                "Tropical Charmer",
                                "Kiwi Champ",
                                "Blue Moon Master",
                                "Wafer Wrangler",
                                "Maui Master",
                                "Barista",
                                "Pomegranadier",
                                "Pumpkin Picker",
                                "Gummy Guru",
                                "Key Lime Lover",
                                "Powsicle Pro",
                                "Peach Slicer",
                                "Cookie Fan",
                                "Chai Champ",
                                "Peppermint Crusher",
                                "Blondie Buddy",
                                "Candy Champ",
                                "Tutti Frutti Fan",
                                "Mango Master",
                                "Peanut Buddy",
                                "S'more Server",
                                "Creameo Pro",
                                "Mixable Master",
                                "Calypso Champ",
                                "Blender Boss",
                                "Vellora Master",
                                "Better Than Tolko!"};

}  // namespace

// Adds up the steps in 64 bits and scales them once at the end. Rank 3 takes 2 + 3 = 5 steps, so
// 750 points; rank 12 takes 77 steps, so 11550.
std::int64_t rankLimit(int rank) {
    // Rank k costs k steps until the plateau, where the cost stops growing.
    std::int64_t steps = 0;
    // Starting at 2 makes rank 1 cost nothing: the loop does not run for it, nor for 0 or less.
    for (int k = 2; k <= std::min(rank, rankPlateauLimit); ++k) steps += k;
    // Up to the plateau, max gives 0 and this adds nothing. Rank 13 adds one step of 12 to the 77,
    // which makes 89 * 150 = 13350.
    steps += std::int64_t{rankPlateauLimit} * std::max(0, rank - rankPlateauLimit);
    return rankMultiplier * steps;
}

// The clamp keeps the index inside the table: a negative rank gets entry 0, and rank 500 gets
// entry 67, the last one. A title inserted in the middle shifts the titles of the ranks after it.
std::string rankTitle(int rank) {
    return rankTitles[std::clamp(rank, 0, static_cast<int>(rankTitles.size()) - 1)];
}

}  // namespace game
