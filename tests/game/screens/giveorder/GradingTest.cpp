/*
 * Pins down the arithmetic of grading with tables of inputs and exact scores, first for the four
 * parts of an order and then for the verdict drawn from them. Waiting, building, mixing and
 * topping are each graded from 0 to 100 by functions that need no running game, and the verdict
 * averages the parts and turns the result into reaction, stars, points and tip. Many rows sit
 * right on a limit or a rounding edge, so a small change to a formula shows up here.
 */
#include <gtest/gtest.h>

#include "game/data/ToppingData.h"
#include "game/screens/giveorder/Grading.h"
#include "game/screens/giveorder/Verdict.h"

namespace game {
namespace {

using namespace Grading;
using Placed = std::vector<PlacedTopping>;

const CustomerOrder sundae{.size = "medium",
                           .blend = "regular",
                           .mixable = "pbcups",
                           .syrup = "chocosyrup",
                           .toppings = {"whippedcream", "chocotop", "sprinkles"}};

const ToppingLayer cream{"whippedcream", {16, 17, 17, 16}};
// An even layer has about the same amount in each of its four quarters; the uneven cases below
// vary this one.
const ToppingLayer sauce{"chocotop", {25, 25, 25, 25}};
const ToppingLayer sprinkles{"sprinkles", {7, 8, 8, 7}};

CustomerOrder blended(const std::string& blend) {
    return {.blend = blend};
}

Verdict verdictAt(int score, const Standing& standing = {}) {
    return Verdict::of({score, score, score, score}, standing);
}

// The first wait is allowed 750 frames; the second 3750, 4650 or 5550 for chunky, regular and
// smooth. Each 100 frames beyond cost a point and fractions are dropped, so a single frame too
// many gives 99. Smooth with 1050 and 5850 is 300 over on both and loses 6, but ten bonus seconds
// cover both excesses.
TEST(Grading, WaitingCostsThreePointsForTenSecondsBeyondEitherAllowance) {
    const struct {
        const char* blend;
        Waits waits;
        int bonusSeconds, score;
    } cases[] = {{"chunky", {750, 3750}, 0, 100}, {"chunky", {750, 3751}, 0, 99},  {"regular", {751, 0}, 0, 99},
                 {"regular", {0, 4950}, 0, 97},   {"smooth", {1050, 5850}, 0, 94}, {"smooth", {1050, 5850}, 10, 100},
                 {"smooth", {9000, 90000}, 0, 0}, {"smooth", {3727, 10673}, 0, 19}};
    for (const auto& [blend, waits, bonusSeconds, score] : cases)
        EXPECT_EQ(gradeWaiting(blended(blend), waits, bonusSeconds), score) << blend << ' ' << waits.afterOrder;
}

// The size is worth 34 points, the mixable and the syrup 33 each. A wrong choice loses its whole
// share and its meter no longer matters: the wrong mixable gives 67 even at a fill of 0, the wrong
// size 66. Right choices lose only a little for a poor meter, and an exact half such as 92.5 is
// rounded up.
TEST(Grading, BuildingChargesForAWrongChoiceOrElseForItsMeter) {
    const struct {
        Filling filling;
        int score;
    } cases[] = {{{"medium", 1.08, "pbcups", 0.57, "chocosyrup", 0.43}, 100},
                 {{"medium", 1.10, "pbcups", 0.5, "chocosyrup", 0.5}, 99},
                 {{"medium", 1, "pbcups", 0, "chocosyrup", 1}, 74},
                 {{"medium", 0.75, "pbcups", 0.39, "chocosyrup", 0.4}, 93},  // 92.5 exactly
                 {{"large", 0.5, "pbcups", 0.5, "chocosyrup", 0.5}, 66},
                 {{"medium", 1, "kiwi", 0, "chocosyrup", 0.5}, 67},
                 {{"medium", 1, "pbcups", 0.5, "mintsyrup", 1}, 67},
                 {{"small", 1, "kiwi", 0.5, "mintsyrup", 0.5}, 0}};
    for (const auto& [filling, score] : cases) EXPECT_EQ(gradeBuilding(sundae, filling), score);
}

// The figures fit ideal times of 900, 1800 and 2700 frames, with 150 forgiven either way and a
// point lost for every nine beyond. Smooth at 2100 is 600 short, so 450 count and cost 50. The
// loss stops growing at 83, which leaves 17.
TEST(Grading, MixingForgivesFiveSecondsAndNeverFallsBelow17) {
    const struct {
        const char* blend;
        int frames, score;
    } cases[] = {{"chunky", 750, 100}, {"regular", 1950, 100}, {"regular", 1955, 99},
                 {"smooth", 2100, 50}, {"chunky", 0, 17},      {"smooth", 9000, 17}};
    for (const auto& [blend, frames, score] : cases)
        EXPECT_EQ(gradeMixing(blended(blend), frames), score) << blend << ' ' << frames;
}

// All rows are judged against the same order of cream, sauce and sprinkles, and differ from it in
// one way at a time. Forgetting a topping costs more than misplacing one, and an extra costs more
// in the middle than on top.
TEST(Grading, EachMistakeInToppingHasItsPrice) {
    const struct {
        const char* what;
        std::vector<ToppingLayer> layers;
        int score;
    } cases[] = {{"perfect", {cream, sauce, sprinkles}, 100},
                 {"just even enough", {cream, {"chocotop", {40, 25, 25, 10}}, sprinkles}, 100},
                 {"nothing", {}, 0},
                 {"two swapped", {cream, sprinkles, sauce}, 75},
                 {"the first two swapped", {sauce, cream, sprinkles}, 75},
                 {"the cream on top", {sauce, sprinkles, cream}, 84},
                 {"the last forgotten", {cream, sauce}, 51},
                 {"the middle forgotten", {cream, sprinkles}, 42},
                 {"an extra in the middle", {cream, {"nuts", {5, 5, 5, 5}}, sauce, sprinkles}, 57},
                 {"one poured again further up", {cream, sauce, sprinkles, sauce}, 69},
                 {"one poured again in place of another", {cream, sauce, cream}, 59},
                 {"an extra, whose spills are free", {cream, sauce, sprinkles, {"nuts", {}, 20}}, 63},
                 {"one poured twice", {cream, sauce, {"sprinkles", {15, 15, 15, 15}}}, 90},
                 {"all in one quarter", {cream, {"chocotop", {0, 100, 0, 0}}, sprinkles}, 79},
                 {"five spilled", {cream, {"chocotop", {25, 25, 25, 20}, 2, 3}, sprinkles}, 95}};
    for (const auto& [what, layers, score] : cases)
        EXPECT_EQ(gradeTopping(sundae, layers, {}, ToppingData()), score) << what;
}

TEST(Grading, PlaceablesAreHalfOfToppingAndASpillIsNeverPerfect) {
    CustomerOrder withCherry = sundae;
    withCherry.addPlaceables("", "cherries", "");
    const std::array perfect{cream, sauce, sprinkles};
    const std::array spilled{cream, ToppingLayer{"chocotop", {25, 25, 25, 24}, 1}, sprinkles};
    const Placed cherry{{"cherries", 0}};

    EXPECT_EQ(gradeTopping(withCherry, perfect, cherry, ToppingData()), 100);
    // One spill brings the toppings to 99 and the cherry has 100, so the mean is 99.5. It must not
    // be rounded up to a perfect score.
    EXPECT_EQ(gradeTopping(withCherry, spilled, cherry, ToppingData()), 99);
    EXPECT_EQ(gradeTopping(withCherry, perfect, {}, ToppingData()), 50);
    // A cherry nobody ordered costs as much as one forgotten: the placeables' half is lost in both
    // cases.
    EXPECT_EQ(gradeTopping(sundae, perfect, cherry, ToppingData()), 50);
}

// The sides lie at 22.5 left and right of the centre, and each unit beyond what is forgiven costs
// a point: at -10 the centre topping is 6 too far and gets 94. The match is not symmetrical. A
// mint at -20 still serves the right slot, 32.5 beyond its margin, for 68, but one at 20 is not
// taken for the left slot and gives 0. With nothing ordered and nothing placed there is no score
// at all.
TEST(Grading, PlaceablesAreMatchedToTheirSlots) {
    const PlaceableRow left{"mint", "", ""}, centre{"", "mint", ""}, right{"", "", "mint"};
    const struct {
        const char* what;
        std::vector<PlaceableRow> rows;
        Placed placed;
        std::optional<int> score;
    } cases[] = {{"none at all", {}, {}, std::nullopt},
                 {"a side forgives 10", {left}, {{"mint", -32.5}}, 100},
                 {"the centre forgives 4", {centre}, {{"mint", -10}}, 94},
                 {"left for a later slot", {left}, {{"mint", 20}}, 0},
                 {"taken from an earlier slot", {right}, {{"mint", -20}}, 68},
                 {"in any order", {{"mint", "mint", "mint"}}, {{"mint", 22}, {"mint", -22}, {"mint", 1}}, 100},
                 {"in any row", {left, right}, {{"mint", 22}, {"mint", -22}}, 100},
                 {"one missing", {{"mint", "", "mint"}}, {{"mint", 22}}, 50},
                 {"one too many", {centre}, {{"mint", 9}, {"mint", 0}}, 50},
                 {"the wrong kind", {centre}, {{"cherries", 0}}, 0}};
    for (const auto& [what, rows, placed, score] : cases) EXPECT_EQ(gradePlaceables(rows, placed), score) << what;
}

TEST(Verdict, TheScoreDecidesReactionStarsTipAndCoins) {
    using enum Reaction;
    // With two stars held, a score of 80 or more earns star number 3, one below 60 loses star
    // number 2, and scores between leave them alone. Above 50 the tip is (2 * score - 100) * 3, so
    // 65 gives 90; up to 50 it is nothing.
    const struct {
        int score;
        Reaction reaction;
        int earned, lost;
        std::int64_t tip;
        int coins;
    } cases[] = {{49, pissed, 0, 2, 0, 0},      {50, upset, 0, 2, 0, 0},   {51, upset, 0, 2, 6, 2},
                 {59, upset, 0, 2, 54, 2},      {60, upset, 0, 0, 60, 3},  {65, worried, 0, 0, 90, 3},
                 {79, worried, 0, 0, 174, 4},   {80, happy, 3, 0, 180, 5}, {90, overjoyed, 3, 0, 240, 6},
                 {100, overjoyed, 3, 0, 300, 6}};
    for (const auto& [score, reaction, earned, lost, tip, coins] : cases) {
        const Verdict got = verdictAt(score, {.stars = 2});
        EXPECT_EQ(std::tie(got.reaction, got.earnStarNumber, got.loseStarNumber, got.tip, got.coins),
                  std::tie(reaction, earned, lost, tip, coins))
            << score;
    }
    // The mean of 99.75 is cut to 99, so one imperfect part is enough to miss 100.
    EXPECT_EQ(Verdict::of({100, 100, 100, 99}, {}).score, 99);
}

// The range from 60 to 100 is stretched over the full scale, 2.5 points for each one above 60, and
// cut to whole points: 61 gives 2, 84 gives 60.
TEST(Verdict, ACloserOnlyCountsWhatLiesAbove60) {
    for (const auto& [mean, score] : {std::pair{40, 0}, {60, 0}, {61, 2}, {84, 60}, {92, 80}, {100, 100}})
        EXPECT_EQ(verdictAt(mean, {.isCloser = true}).score, score) << mean;
}

TEST(Verdict, SealsTheRibbonAndAFifthStarPayMore) {
    // Each seal adds a third to the points, so 100 becomes 133, 167 and 200. A fifth star instead
    // triples them and pays a flat 900, with no seal or ribbon added on top. At 79 no star is
    // earned, so four stars held change nothing.
    const struct {
        int score;
        Standing standing;
        int points, tip;
    } cases[] = {{100, {.seal = 1}, 133, 400},
                 {100, {.seal = 2}, 167, 500},
                 {100, {.seal = 3, .hasRibbon = true}, 200, 800},
                 {80, {.stars = 4}, 240, 900},
                 {100, {.stars = 4, .seal = 3, .hasRibbon = true}, 300, 900},
                 {79, {.stars = 4}, 79, 174}};
    for (const auto& [score, standing, points, tip] : cases) {
        EXPECT_EQ(verdictAt(score, standing).points, points);
        EXPECT_EQ(verdictAt(score, standing).tip, tip);
    }
}

}  // namespace
}  // namespace game
