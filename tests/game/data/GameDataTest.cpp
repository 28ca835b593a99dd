/*
 * Checks that number images are put together from the glyphs of a bitmap font, by their widths and
 * by comparing pixels with the font itself.
 */
#include "engine/display/Bitmap.h"
#include "game/data/GameData.h"
#include "support/CareerTest.h"

namespace game {
namespace {

using DigitFonts = CareerTest;

std::vector<std::uint32_t> inkOf(const engine::Image& image, int left, int width) {
    engine::Image cell(width, image.height(), image.density());
    // Copies a strip of full height from `left` on, so that strips of two images can be compared
    // as pixels.
    cell.draw(image, {1.0 * left, 0, 1.0 * width, 1.0 * image.height()}, {});
    return cell.pixels().data;
}

TEST_F(DigitFonts, SetTheirGlyphsSideBySide) {
    const GameData& data = *hub.gameData;
    EXPECT_EQ(data.getTextSheet(TextSheet::small, 65)->width(), 88);
    EXPECT_EQ(data.getTextSheet(TextSheet::quality, 100, GameData::WithSuffix::yes)->width(), 146);

    const auto font = hub.runtime.library.bitmap("qualitytext");
    const auto number = data.getTextSheet(TextSheet::quality, 85, GameData::WithSuffix::yes)->image;
    ASSERT_TRUE(font && number);
    // "85" with its suffix is 34 + 33 + 43 pixels wide, so its glyphs start at 0, 34 and 67. The
    // suffix is the font's last 43 columns.
    EXPECT_EQ(inkOf(*number, 0, 34), inkOf(*font, 275, 34));
    EXPECT_EQ(inkOf(*number, 34, 33), inkOf(*font, 171, 33));
    EXPECT_EQ(inkOf(*number, 67, 43), inkOf(*font, font->width() - 43, 43));
}

}  // namespace
}  // namespace game
