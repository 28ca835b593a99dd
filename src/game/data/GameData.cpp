/*
 * Answers lookups in the shop and unlock tables, which are built once in the constructor, and
 * draws numbers out of digit sheets. The pointers that the lookups return lead into those tables,
 * so they last no longer than this object. Whether anything is left to buy is asked of the
 * player's data at the time of the call.
 */
#include "game/data/GameData.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <numeric>

#include "engine/Runtime.h"
#include "engine/display/Bitmap.h"
#include "game/core/GameModule.h"
#include "game/data/UserData.h"

namespace game {
namespace {

/// A library bitmap with the digits side by side from its left edge, and a suffix at its right edge.
struct DigitFont {
    const char* bitmap;
    std::array<int, 10> widths;
    int suffixWidth;
};

constexpr DigitFont rankSmallFont{"ranktext_small", {51, 28, 45, 41, 48, 42, 46, 42, 42, 46}, 0};
constexpr DigitFont qualityFont{"qualitytext", {41, 21, 38, 33, 38, 33, 37, 34, 34, 37}, 43};

struct Glyph {
    int left;
    int width;
};

// A digit's left edge is the sum of the widths before it, so changing one width shifts the later
// digits. In rankSmallFont, 3 starts at 51 + 28 + 45 = 124 and is 41 wide. The sign of a negative
// number is dropped.
std::vector<Glyph> digitsOf(int number, const DigitFont& font) {
    std::vector<Glyph> glyphs;
    for (const char character : std::to_string(std::llabs(number))) {
        const int digit = character - '0';
        glyphs.push_back({std::accumulate(font.widths.begin(), font.widths.begin() + digit, 0), font.widths.at(digit)});
    }
    return glyphs;
}

}  // namespace

GameData::GameData(GameModule& gameObj) : gameObj(gameObj), shop(makeShopTable()), unlocks(makeUnlockTable()) {}

std::vector<UnlockData> GameData::getUnlocksAtRank(int rank, FillersOnly fillersOnly) const {
    std::vector<UnlockData> rows;
    std::ranges::copy_if(unlocks, std::back_inserter(rows), [=](const UnlockData& row) {
        const bool isFiller = row.type == UnlockData::Type::filler;
        // Only fillers add up over the ranks: asked for rank 5, a filler of rank 3 is returned
        // with FillersOnly::yes, but any other row of rank 3 in neither case.
        return fillersOnly == FillersOnly::yes ? isFiller && row.rank <= rank : !isFiller && row.rank == rank;
    });
    return rows;
}

const UnlockData* GameData::getUnlockByTag(std::string_view tag) const {
    const auto row = std::ranges::find(unlocks, tag, &UnlockData::tag);
    return row == unlocks.end() ? nullptr : &*row;
}

const Upgrade* GameData::getUpgradeFromBonusIndex(int bonusIndex) const {
    // Index 1 is shop[0]. The -1 that getUpgradeIndexFromTag gives for an unknown tag yields null
    // here.
    return bonusIndex >= 1 && bonusIndex <= std::ssize(shop) ? &shop[bonusIndex - 1] : nullptr;
}

int GameData::getUpgradeIndexFromTag(std::string_view tag) const {
    const auto item = std::ranges::find(shop, tag, &Upgrade::tag);
    return item == shop.end() ? -1 : static_cast<int>(item - shop.begin()) + 1;
}

bool GameData::anyUpgradesRemaining() const {
    return !gameObj.userData->getAvailableBonuses().empty();
}

std::shared_ptr<engine::Bitmap> GameData::getTextSheet(TextSheet kind, int number, WithSuffix withSuffix) const {
    const DigitFont& font = kind == TextSheet::small ? rankSmallFont : qualityFont;
    const engine::ImagePtr sheet = gameObj.runtime.library.bitmap(font.bitmap);
    // Without its sheet the caller still gets a Bitmap, not null.
    if (!sheet) return std::make_shared<engine::Bitmap>();

    std::vector<Glyph> glyphs = digitsOf(number, font);
    if (withSuffix == WithSuffix::yes && font.suffixWidth > 0) {
        glyphs.push_back({sheet->width() - font.suffixWidth, font.suffixWidth});
    }

    // 100 with its suffix in qualityFont comes to 21 + 41 + 41 + 43 = 146.
    int width = 0;
    for (const Glyph& glyph : glyphs) width += glyph.width;
    const auto image = std::make_shared<engine::Image>(width, sheet->height(), sheet->density());

    engine::Point pen;
    for (const Glyph& glyph : glyphs) {
        engine::Rect cell = sheet->bounds();
        cell.x = glyph.left;
        cell.width = glyph.width;
        image->draw(*sheet, cell, pen);
        pen.x += glyph.width;
    }
    return std::make_shared<engine::Bitmap>(image);
}

}  // namespace game
