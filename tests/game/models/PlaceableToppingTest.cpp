/*
 * Drops single toppings onto a pile of cream and reads back the picture that each adds to its
 * holder. The first test checks the landing height and the frame that gives the lean, the second
 * how a squashed knob of cream moves the picture. Both update the topping forty times, enough for
 * it to come to rest, before they measure.
 */
#include "game/managers/BitmapManager.h"
#include "game/models/PlaceableTopping.h"
#include "support/TestGame.h"

namespace game {
namespace {

TEST(PlaceableTopping, LeansOutwardAndSticksInTheCreamOrElseAtTheHeightOfTheRim) {
    constexpr double rimY = -105;
    HeightMap pile(-90);
    pile.addToHeightMap(0, -130, 10);

    const struct {
        const char* type;
        double x;
        int frame;
        // The bottom edge is the landing height plus the depth a type sinks in: a cherry at the
        // rim ends at -105 + 10 = -95. At -15 a topping leans left, at -14 it is upright, at 15 it
        // leans right.
        double bottom, tolerance;
    } cases[] = {{"cherries", -15, 0, rimY + 10, 0}, {"cookies", -14, 1, rimY + 14, 0},
                 {"waffle", 15, 2, rimY + 18, 0},    {"gummyworm", 200, 2, rimY + 16, 0},
                 {"cherries", 0, 1, -125, 5},  // within a frame's fall of the dome's top
                 {"cherries", 0.5, 1, rimY + 10, 0}};
    TestGame g;
    for (const auto& [type, x, frame, bottom, tolerance] : cases) {
        engine::Container holder;
        PlaceableTopping topping(g.game, holder, type, {x, -260});
        // Shaping made from a flat pile squashes nothing, so the picture is drawn where the
        // topping really lands.
        for (int fall = 0; fall < 40; ++fall) topping.updateTopping(pile, PileShaping(HeightMap(-90)), rimY);

        const auto& picture = dynamic_cast<const engine::Bitmap&>(*holder.children().at(0));
        EXPECT_EQ(picture.image, g.game.bitmapManager->getSheetBitmapData(std::string("toppings/drop_") + type, frame));
        EXPECT_NEAR(picture.y + picture.height(), bottom, tolerance) << type << " at " << x;
    }
}

TEST(PlaceableTopping, IsDrawnOnAKnobOfCreamWhereTheKnobIsDrawn) {
    HeightMap pile(-90);
    pile.addToHeightMap(0, -130, 10);
    const PileShaping shaping(pile);

    TestGame g;
    engine::Container holder;
    PlaceableTopping cherry(g.game, holder, "cherries", {0, -260});
    for (int fall = 0; fall < 40; ++fall) cherry.updateTopping(pile, shaping, -105);

    const auto& picture = *holder.children().at(0);
    constexpr double depth = 10;  // how far a cherry sticks in
    // In the knob's squashed upper half, so neither over its top nor sunk into the pile around it.
    const double drawnTip = picture.y + picture.height() - depth;
    EXPECT_GE(drawnTip, -90 - PileShaping::knobCap);
    EXPECT_LT(drawnTip, -90 - PileShaping::knobCap / 2);
}

}  // namespace
}  // namespace game
