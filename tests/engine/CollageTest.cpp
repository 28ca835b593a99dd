/*
 * Draws a collage into a blank picture and probes single points, to show that pieces are clipped
 * to the collage's area and that a new list replaces the old one.
 */
#include "engine/display/Collage.h"
#include "support/TestRuntime.h"

namespace engine {
namespace {

constexpr std::uint32_t opaqueRed = 0xFFFF0000;

std::shared_ptr<Image> square(int side) {
    auto image = std::make_shared<Image>(side, side, 1);
    std::ranges::fill(image->editPixels().data, opaqueRed);
    return image;
}

/// Which of the points are covered when the collage is drawn.
std::vector<bool> covered(Collage& collage, const std::vector<Point>& points) {
    // A fresh picture for each call, so that a covered point can only come from this drawing.
    // Points must lie within 40 by 20, as they index its pixels directly.
    Image picture(40, 20, 1);
    collage.drawInto(picture);
    std::vector<bool> answers;
    answers.reserve(points.size());
    for (const Point& point : points)
        answers.push_back(picture.pixels().row(static_cast<int>(point.y))[static_cast<int>(point.x)] != 0);
    return answers;
}

TEST(Collage, ShowsItsPiecesWithinItsAreaAndFollowsWhenTheyChange) {
    Collage collage({0, 0, 30, 20});
    const ImagePtr piece = square(6);
    // The last probe lies inside the picture but just past the area, whose right edge is at 30.
    const std::vector<Point> probes{{3, 3}, {23, 13}, {30, 3}};

    collage.show({{piece, {0, 0}}, {piece, {30, 0}}});
    EXPECT_EQ(covered(collage, probes), (std::vector<bool>{true, false, false})) << "what lies outside is left out";

    collage.show({{piece, {20, 10}}});
    EXPECT_EQ(covered(collage, probes), (std::vector<bool>{false, true, false})) << "a piece that moves is drawn anew";

    collage.show({});
    EXPECT_EQ(covered(collage, probes), (std::vector<bool>{false, false, false}));
}

}  // namespace
}  // namespace engine
