/*
 * Cuts the backing sheet of each cream into its three coats at construction, and from then on
 * hands out references to them by topping name.
 */
#include "game/models/pour/CreamBackings.h"

#include "game/core/GameModule.h"
#include "game/data/FoodData.h"
#include "game/models/pour/GlassFront.h"

namespace game {
namespace {

/// A backing has a row of square cells for the outline, over one for the shade.
CreamBackings::Coats cut(const engine::Image& backing) {
    constexpr int rows = 2;
    // The height gives the cell's side, so the width must be a multiple of half the height: a
    // sheet of 400 by 100 gives eight frames of 50.
    const int cell = backing.height() / rows;
    const double side = cell;
    CreamBackings::Coats coats;
    for (int x = 0; x < backing.width(); x += cell) {
        const engine::ImagePtr outline = backing.cut({1.0 * x, 0, side, side});
        coats[CreamBackings::outline].push_back(outline);
        coats[CreamBackings::outlineBehindGlass].push_back(GlassFront::seenThrough(*outline));
        coats[CreamBackings::shade].push_back(backing.cut({1.0 * x, side, side, side}));
    }
    return coats;
}

}  // namespace

CreamBackings::CreamBackings(const GameModule& gameObj) {
    for (const std::string& cream : FoodData::getCreams())
        if (const auto backing = gameObj.runtime.library.bitmap(cream + "_backing")) byCream[cream] = cut(*backing);
}

const CreamBackings::Coats& CreamBackings::of(const std::string& topping) const {
    // Static, so that the reference stays valid. A cream whose picture is missing ends here too.
    static const Coats none;
    const auto found = byCream.find(topping);
    return found == byCream.end() ? none : found->second;
}

}  // namespace game
