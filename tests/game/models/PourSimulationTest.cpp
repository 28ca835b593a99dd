/*
 * Runs pours frame by frame without a kitchen and checks where the pieces end up. `Bench` starts a
 * topping, steps the simulation until it reports that everything has settled, and closes the
 * layer, so that later pours land on earlier ones. Tests then read the returned pieces, the
 * tallies of the layer or the height map of the pile. Heights are negative above the cup's base,
 * so a smaller y is higher.
 */
#include <random>

#include <gmock/gmock.h>

#include "game/data/FoodData.h"
#include "game/models/CupContents.h"
#include "game/models/pour/SauceLine.h"

namespace game {
namespace {

using testing::ElementsAre;

/// Where the cup is in each frame of a pour, as units left of its home.
using Swing = std::function<double(int frame)>;

double still(int) {
    return 0;
}

/// A cup under the nozzle, filled as after a good pour and a regular blend.
class Bench {
public:
    // The simulation's random source captures `this` and draws from `generator`, so a bench must
    // stay where it was built.
    explicit Bench(std::string_view size = "medium")
        : measures(CupMeasures::of(size)),
          surface(-measures.targetFillAmount - 20),
          simulation(measures.cupHeight, surface, [this] { return std::uniform_real_distribution()(generator); }) {}

    /// Pours until everything has settled, and gives the pieces as they lie.
    std::vector<PourNode> pour(const std::string& id, const Swing& swing = still) {
        constexpr int patience = 400;
        const ToppingItem& topping = *toppings.getToppingItemData(id);
        // A sauce gets no width and comes down in one column, cream spreads over 26 and loose
        // pieces over 12.
        simulation.start(topping, {.width = topping.isSauce ? 0 : topping.isWhippedCream ? 26 : 12, .frames = 12});
        int frame = 0;
        while (!simulation.step({frame, {0, -measures.cupHeight - 99}, swing(frame)})) {
            if (++frame == patience) throw std::runtime_error(id + " never settles");
        }
        // A copy, taken while the layer is still open, so callers can compare it with later
        // states.
        std::vector nodes = simulation.nodes();
        simulation.finishLayer();
        return nodes;
    }

    // Needs a finished pour, since `back()` on an empty list is undefined.
    [[nodiscard]] const ToppingLayer& lastLayer() const { return simulation.layers().back(); }

    // Members are initialised in this order: `surface` is worked out from `measures`, and
    // `simulation` takes both. The generator has its default seed, so every run draws the same
    // numbers.
    ToppingData toppings;
    std::mt19937 generator;
    CupMeasures measures;
    double surface;
    PourSimulation simulation;
};

TEST(PourSimulation, EveryPourEndsWithAllItsPiecesCountedHoweverTheCupIsMoved) {
    // From standing still to jumping 540 units between frames. Pieces that miss the cup count as
    // spilled, so the tally must equal the capacity all the same.
    const std::array<Swing, 4> swings{still, [](int frame) { return 40 * std::sin(frame / 5.0); },
                                      [](int frame) { return 270 * std::sin(frame / 7.0); },
                                      [](int frame) { return frame % 2 == 0 ? 270 : -270; }};
    for (const std::string& size : FoodData::getSheetSizes()) {
        for (const std::string& id : FoodData::getSheetPourables()) {
            for (const Swing& swing : swings) {
                Bench bench(size);
                if (!FoodData::isWhippedCream(id)) bench.pour("whippedcream");
                bench.pour(id, swing);
                EXPECT_EQ(bench.lastLayer().tally(), bench.toppings.getToppingItemData(id)->capacity) << id << size;
            }
        }
    }
}

TEST(PourSimulation, PouringTheSameAgainContinuesItsLayer) {
    Bench bench;
    for (const auto* id : {"sprinkles", "sprinkles", "chocotop", "sprinkles"}) bench.pour(id);

    std::vector<std::pair<std::string, int>> layers;
    for (const ToppingLayer& layer : bench.simulation.layers()) layers.emplace_back(layer.type, layer.tally());
    using testing::Pair;
    // The first two pours of 30 share one layer. The last gets its own, because the chocotop lies
    // between.
    EXPECT_THAT(layers, ElementsAre(Pair("sprinkles", 60), Pair("chocotop", 100), Pair("sprinkles", 30)));
}

TEST(PourSimulation, PiecesCountWhereTheyComeDown) {
    const struct {
        // A positive offset moves the cup left, so the pieces come down right of its middle. On
        // both sides the outer quarter begins between 20 and 25, and on the right the rim lies
        // between 43 and 48.
        double offset;
        int left;
        std::array<int, 4> quarters;
        int right;
    } cases[] = {
        {-48, 100, {}, 0},          {-25, 0, {100, 0, 0, 0}, 0}, {-20, 0, {0, 100, 0, 0}, 0}, {2, 0, {0, 0, 100, 0}, 0},
        {20, 0, {0, 0, 100, 0}, 0}, {25, 0, {0, 0, 0, 100}, 0},  {43, 0, {0, 0, 0, 100}, 0},  {48, 0, {}, 100}};
    for (const auto& [offset, left, quarters, right] : cases) {
        Bench bench;
        bench.pour("chocotop", [x = offset](int) { return x; });
        const ToppingLayer& layer = bench.lastLayer();
        EXPECT_EQ(std::tie(layer.spilledLeft, layer.quarters, layer.spilledRight), std::tie(left, quarters, right))
            << offset;
    }
}

TEST(PourSimulation, WhatHasMissedTheRimStaysSpilledAndTheSauceLineBreaksThere) {
    Bench bench;
    const std::vector nodes = bench.pour("chocotop", [](int frame) { return frame < 30 ? 60 : 0; });

    // The spilled pieces come first in the list, so the index of the first one inside is also
    // their number.
    const auto firstInside = std::ranges::find(nodes, PourNode::Side::inside, &PourNode::side);
    EXPECT_EQ(bench.lastLayer().spilled(), firstInside - nodes.begin());
    EXPECT_EQ(bench.lastLayer().spilled(), 15) << "those that needed their 16 frames to the rim before frame 30";
    // The piece just before it is the last one spilled, and it carries the line's only break.
    EXPECT_TRUE(firstInside[-1].end);
    EXPECT_EQ(std::ranges::count(nodes, true, &PourNode::end), 1);
}

TEST(PourSimulation, CreamFillsTheMouthAndPilesUpAboveTheRim) {
    Bench bench;
    bench.pour("whippedcream");

    const HeightMap& pile = bench.simulation.pile();
    EXPECT_EQ(bench.lastLayer().spilled(), 0);
    EXPECT_LT(pile.getHeightAtX(0), -bench.measures.cupHeight - 15);
    for (const int side : {-35, 35}) {
        EXPECT_LT(pile.getHeightAtX(side), bench.surface - 10);
        EXPECT_GT(pile.getHeightAtX(side), pile.getHeightAtX(0));
    }
}

TEST(PourSimulation, ShakenPiecesSinkLessAndLessAndLeaveThePileAsItWas) {
    Bench bench;
    bench.pour("whippedcream");
    const HeightMap pile = bench.simulation.pile();
    const std::vector nodes = bench.pour("sprinkles");

    // Gives 0 for a piece on top of the cream and 1 for one at the surface beneath it. The
    // sprinkles start at 0.9 and each sinks 1/30 less than the one before: 0.9 - 15/30 = 0.4, and
    // 0.9 - 27/30 = 0.
    const auto depthOf = [&](const PourNode& node) {
        const double top = pile.getHeightAtX(node.x);
        return (node.y - top) / (bench.surface - top);
    };
    EXPECT_NEAR(depthOf(nodes.front()), 0.9, 1e-9);
    EXPECT_NEAR(depthOf(nodes[15]), 0.4, 1e-9);
    EXPECT_NEAR(depthOf(nodes[27]), 0, 1e-9);
    EXPECT_EQ(bench.simulation.pile().getHeightAtX(0), pile.getHeightAtX(0));
}

TEST(SauceLine, WavesWhereItLiesAndHasGapsAtBreaksAndBelowTheCup) {
    const std::vector<PourNode> nodes{{.x = 0, .y = -50, .done = true},
                                      {.x = 10, .y = -52, .done = true},
                                      {.x = 20, .y = -54, .done = true},
                                      {.x = 23, .y = -54, .done = true, .end = true},
                                      {.x = 50, .y = -40},
                                      {.x = 60, .y = -60},
                                      {.x = 60, .y = 5}};
    const engine::Path path = SauceLine::pathThrough(nodes);

    using enum engine::Path::Step::Kind;
    std::vector<engine::Path::Step::Kind> kinds;
    for (const auto& step : path.steps()) kinds.push_back(step.kind);
    // The break at x 23 forces a new move, the unsettled pieces after it are joined by a straight
    // line, and the last one, below the cup at y 5, adds no step.
    ASSERT_THAT(kinds, ElementsAre(move, curve, curve, line, move, line));
    // The control points lie 2 units off the midpoint, by turns above and below: the first
    // midpoint is (5, -51) and gives -53, the second (15, -53) and gives -51.
    EXPECT_EQ(path.steps()[1].control, (engine::Point{5, -53}));
    EXPECT_EQ(path.steps()[2].control, (engine::Point{15, -51}));
}

}  // namespace
}  // namespace game
