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
        double bottom, tolerance;
    } cases[] = {{"cherries", -15, 0, rimY + 10, 0}, {"cookies", -14, 1, rimY + 14, 0},
                 {"waffle", 15, 2, rimY + 18, 0},    {"gummyworm", 200, 2, rimY + 16, 0},
                 {"cherries", 0, 1, -125, 5},  // within a frame's fall of the dome's top
                 {"cherries", 0.5, 1, rimY + 10, 0}};
    TestGame g;
    for (const auto& [type, x, frame, bottom, tolerance] : cases) {
        engine::Container holder;
        PlaceableTopping topping(g.game, holder, type, {x, -260});
        for (int fall = 0; fall < 40; ++fall) topping.updateTopping(pile, rimY);

        const auto& picture = dynamic_cast<const engine::Bitmap&>(*holder.children().at(0));
        EXPECT_EQ(picture.image, g.game.bitmapManager->getSheetBitmapData(std::string("toppings/drop_") + type, frame));
        EXPECT_NEAR(picture.y + picture.height(), bottom, tolerance) << type << " at " << x;
    }
}

}  // namespace
}  // namespace game
