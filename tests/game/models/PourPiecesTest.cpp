#include <gtest/gtest.h>

#include "game/data/FoodData.h"
#include "game/models/pour/PourPieces.h"
#include "support/Kitchen.h"

namespace game {
namespace {

/// How light the darkest pixel of a region is, from 0 for black to 1 for white, among those that are nearly opaque.
class Darkest {
public:
    void see(std::uint32_t pixel) {
        constexpr std::uint32_t full = 0xFF;
        const std::uint32_t alpha = pixel >> 24;
        if (alpha < 0xF0) return;
        const double light = (0.3 * (pixel >> 16 & full) + 0.59 * (pixel >> 8 & full) + 0.11 * (pixel & full)) / alpha;
        lightness = std::min(lightness, light);
    }

    double lightness = 1;
};

TEST(PourPieces, TheGlassPalesTheCreamsOutlineBelowTheRimAndNothingAbove) {
    Kitchen k;
    constexpr double rimY = -105;
    const auto pieces = std::make_shared<PourPieces>(k.game, rimY);
    const ToppingItem& cream = *k.game.toppingData->getToppingItemData(FoodData::TOPPING_WHIPPEDCREAM);
    pieces->prepare(cream, k.game.toppingScreen->creamBackings.of(cream.type));

    // One piece over the rim, and one across it, its lower part behind the glass.
    std::vector<PourNode> nodes(2);
    nodes[0].x = -20;
    nodes[0].y = rimY - 30;
    nodes[1].x = 20;
    nodes[1].y = rimY + 3;
    pieces->show(nodes, PileShaping(HeightMap(0)));

    constexpr engine::Point origin{60, 320};
    const auto image = k.game.runtime.makeImage(120, 320);
    pieces->drawInto(*image, origin);

    Darkest overRim;
    Darkest lowerPieceOverRim;
    Darkest overLip;
    Darkest behindGlass;
    int paneElsewhere = 0;
    const engine::Pixels& pixels = image->pixels();
    const engine::Matrix toCup = engine::Matrix::translation(-origin.x, -origin.y) * image->pixelsToUnits();
    for (int row = 0; row < pixels.height; ++row) {
        for (int column = 0; column < pixels.width; ++column) {
            const engine::Point at = toCup.apply(engine::Point{column + 0.5, row + 0.5});
            if (at.y < rimY) (at.x < 0 ? overRim : lowerPieceOverRim).see(pixels.row(row)[column]);
            if (at.y >= rimY && at.y < rimY + 2) overLip.see(pixels.row(row)[column]);
            if (at.y > rimY + 3) behindGlass.see(pixels.row(row)[column]);
            if (at.y > rimY + 40) paneElsewhere += pixels.row(row)[column] != 0 ? 1 : 0;
        }
    }
    EXPECT_LT(overRim.lightness, 0.3) << "the outline in the open is ink";
    EXPECT_LT(lowerPieceOverRim.lightness, 0.3) << "a piece half behind the glass is ink above it";
    // The pane lifts whatever it covers to above half white, so an outline this dark lies in the open.
    EXPECT_LT(overLip.lightness, 0.45) << "the pane begins below the lip, which hides its edge";
    EXPECT_GT(behindGlass.lightness, 0.4) << "the outline behind the glass is paled";
    EXPECT_EQ(paneElsewhere, 0) << "the glass pales only what lies behind it";

    pieces->clear();
    const auto after = k.game.runtime.makeImage(120, 320);
    pieces->drawInto(*after, origin);
    EXPECT_TRUE(std::ranges::all_of(after->pixels().data, [](std::uint32_t pixel) { return pixel == 0; }))
        << "no pane is left over an empty cup";
}

}  // namespace
}  // namespace game
