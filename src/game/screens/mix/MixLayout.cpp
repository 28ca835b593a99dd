/*
 * Tests a cup's bottom centre against the station's areas, with y growing downwards.
 */
#include "game/screens/mix/MixLayout.h"

#include "game/models/Cup.h"

namespace game::MixLayout {
namespace {

constexpr double blenderReach = blenderSpacing / 2;
constexpr double cupReach = Cup::cupWidth / 2;

}  // namespace

std::optional<int> blenderAt(engine::Point cup) {
    if (cup.y > blenderBoundsY) return std::nullopt;

    for (int blender = 0; blender < numBlenders; ++blender) {
        const double centre = blenderPlace(blender).x;
        // Each blender owns half the spacing on both sides, open on the left: blender 0 takes x
        // above 74.5 up to 153.5, where blender 1 begins, so no column belongs to two.
        if (cup.x > centre - blenderReach && cup.x <= centre + blenderReach) return blender;
    }
    return std::nullopt;
}

bool isInDoneArea(engine::Point cup) {
    const bool isPastBlenders = cup.x > blenderPlace(numBlenders - 1).x + blenderReach;
    return isPastBlenders || (cup.x > cupDoneTarget.x - cupReach && cup.y > blenderBoundsY);
}

bool isInTrash(engine::Point cup) {
    return cup.y > cupTrashBoundsY && std::abs(cup.x - cupTrashTarget.x) < cupReach;
}

}  // namespace game::MixLayout
