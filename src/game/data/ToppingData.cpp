/*
 * Builds the table of poured toppings in the constructor and answers questions about it. Three
 * helpers fill in the numbers that shakers, sauces and creams each have in common, so a row names
 * just what sets it apart. A lookup hands out a pointer into the table rather than a copy, so the
 * pointer must not outlive the ToppingData it came from.
 */
#include "game/data/ToppingData.h"

#include <algorithm>

#include "game/data/FoodData.h"

namespace game {
namespace {

using namespace FoodData;

std::string piecesOf(const std::string& id) {
    return "toppings/" + id + "_pieces";
}

// Leaves both kind flags false, which is what marks a shaker. Capacity and drop rate together set
// the length of a pour: 30 pieces 3 frames apart take about 90 frames, 20 pieces 4 apart about 80.
ToppingItem shaker(const std::string& id, int capacity, int dropRate) {
    return {.type = id,
            .pieceName = piecesOf(id),
            .capacity = capacity,
            .collisionPaddingX = 2,
            .collisionPaddingY = 2,
            .nudgeAmount = 3,
            .dropRate = dropRate,
            .maxSpeed = 8};
}

// Sets no piece name, since a sauce has no piece sheet. Its capacity counts points of the line,
// one per frame.
ToppingItem sauce(const std::string& id, std::uint32_t color, std::uint32_t glowColor) {
    return {.type = id,
            .capacity = 100,
            .collisionPaddingX = 2,
            .collisionPaddingY = 2,
            .nudgeAmount = 1,
            .dropRate = 1,
            .maxSpeed = 9,
            .isSauce = true,
            .sauceColors = {color},
            .sauceGlowColor = glowColor};
}

ToppingItem cream(const std::string& id) {
    return {.type = id,
            .pieceName = piecesOf(id),
            .capacity = 66,
            .collisionPaddingX = 10,
            .collisionPaddingY = 10,
            .nudgeAmount = 3,
            .dropRate = 1,
            .maxSpeed = 7,
            .isWhippedCream = true};
}

std::vector<ToppingItem> makeToppingItems() {
    return {
        shaker(TOPPING_CHARMS, 30, 3),
        shaker(TOPPING_CHIPS, 30, 3),
        shaker(TOPPING_COCONUT, 30, 3),
        shaker(TOPPING_DERPS, 20, 4),
        shaker(TOPPING_LOLLIPOP, 30, 3),
        shaker(TOPPING_MINTS, 30, 3),
        shaker(TOPPING_NUTS, 20, 4),
        shaker(TOPPING_POMEGRANATE, 30, 3),
        shaker(TOPPING_SPRINKLES, 30, 3),
        sauce(TOPPING_CHOCOLATE_SAUCE, 0x4B2B15, 0x481D00),
        sauce(TOPPING_STRAWBERRY_SAUCE, 0xF03979, 0x8A0B37),
        sauce(TOPPING_BLUEBERRY_SAUCE, 0x076CE9, 0x03387B),
        sauce(TOPPING_BUTTERSCOTCH_SAUCE, 0xC48628, 0x4C1F0D),
        sauce(TOPPING_CREAMSICLE_SAUCE, 0xFF942A, 0x6E2200),
        sauce(TOPPING_KEYLIME_SAUCE, 0xA8D708, 0x455900),
        sauce(TOPPING_MANGO_SAUCE, 0xFCE128, 0xB68000),
        sauce(TOPPING_SUGARPLUM_SAUCE, 0x961C91, 0x26063F),
        sauce(TOPPING_WHITECHOCOLATE_SAUCE, 0xFAF8F4, 0xC7BCA8),
        cream(TOPPING_WHIPPEDCREAM),
        cream(TOPPING_CHOCOLATECREAM),
        cream(TOPPING_STRAWBERRYCREAM),
        cream(TOPPING_LEMONCREAM),
        cream(TOPPING_MAUICREAM),
    };
}

}  // namespace

ToppingData::ToppingData() : toppingItems(makeToppingItems()) {}

const ToppingItem* ToppingData::getToppingItemData(std::string_view id) const {
    const auto item = std::ranges::find(toppingItems, id, &ToppingItem::type);
    return item == toppingItems.end() ? nullptr : &*item;
}

// Sauces are skipped unless asked for: the creams then decide the answer, 66, while with sauces it
// is 100.
int ToppingData::getMaxParticlesNeeded(WithSauces withSauces) const {
    int most = 0;
    for (const ToppingItem& item : toppingItems) {
        if (!item.isSauce || withSauces == WithSauces::yes) most = std::max(most, item.capacity);
    }
    return most;
}

}  // namespace game
