#include "game/models/pour/CreamBackings.h"

#include "game/core/GameModule.h"
#include "game/data/FoodData.h"

namespace game {
namespace {

/// A backing has a row of square cells for each coat.
CreamBackings::Coats cut(const engine::Image& backing) {
    CreamBackings::Coats coats;
    const int cell = backing.height() / static_cast<int>(coats.size());
    for (double y = 0; CreamBackings::Coat & coat : coats) {
        for (int x = 0; x < backing.width(); x += cell)
            coat.push_back(backing.cut({1.0 * x, y, 1.0 * cell, 1.0 * cell}));
        y += cell;
    }
    return coats;
}

}  // namespace

CreamBackings::CreamBackings(const GameModule& gameObj) {
    for (const std::string& cream : FoodData::getCreams())
        if (const auto backing = gameObj.runtime.library.bitmap(cream + "_backing")) byCream[cream] = cut(*backing);
}

const CreamBackings::Coats& CreamBackings::of(const std::string& topping) const {
    static const Coats none;
    const auto found = byCream.find(topping);
    return found == byCream.end() ? none : found->second;
}

}  // namespace game
