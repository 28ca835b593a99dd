/*
 * Checks that a veil drawn over the game's art is carried on into the bars around it, equally
 * strong and without gaps or overlaps. The first tests build a small stage and inspect the fills
 * in its draw list. The later ones run the real game, take screenshots before and after a veil
 * opens, and compare pixels that lie in the bars. Both rely on the same rule: the colour and the
 * effective alpha of the veil decide the dim.
 */
#include <cmath>

#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "game/core/BorderDim.h"
#include "game/core/Viewport.h"
#include "game/screens/menu/PausedGame.h"

namespace game {
namespace {

using engine::FillRect;
using engine::Point;

constexpr engine::Color veilColour = 0x224466;

/// The fills that a stage with one box in a half-faded group draws after the box itself.
std::vector<FillRect> drawnAboveTheBox(const std::function<void(engine::Container&, engine::Shape&)>& change) {
    engine::Stage stage(640, 320);
    auto layer = stage.add<engine::Container>();
    auto group = layer->add<engine::Container>();
    group->alpha = 0.5;
    auto box = group->add<engine::Shape>();
    box->fillRect(BorderDim::art, veilColour, 0.8);
    // This entry marks the box as a veil: without it, as one of the changes below shows, the bars
    // stay as they are.
    box->values["veil"] = "";
    stage.add<engine::Container>()->add<engine::Shape>()->fillRect({0, 0, 10, 10}, 0xffffff);  // the border
    stage.add<BorderDim>();
    // Made after BorderDim joined the stage and with no step in between, so the dims must be
    // worked out while the stage is drawn.
    change(*group, *box);

    std::vector<FillRect> fills;
    for (const engine::DrawCommand& command : stage.drawList())
        if (const auto* fill = std::get_if<FillRect>(&command)) fills.push_back(*fill);
    // Skips the box's own fill and the border's. A hidden box leaves fewer fills, so the skip is
    // capped at the number there are.
    return {fills.begin() + std::min<std::ptrdiff_t>(2, std::ssize(fills)), fills.end()};
}

TEST(BorderDim, LaysEachShownVeilOverEveryBarOnceAtTheStrengthThatItIsDrawn) {
    const std::vector<FillRect> dims = drawnAboveTheBox([](auto&, auto&) {});
    ASSERT_EQ(dims.size(), 4U);
    for (const FillRect& dim : dims) {
        EXPECT_EQ(dim.color, veilColour);
        // The group's alpha counts too: 0.8 * 0.5 = 0.4.
        EXPECT_DOUBLE_EQ(dim.alpha, 0.4);
        EXPECT_FALSE(dim.rect.contains({240, 160})) << "the art is dimmed by the veil itself";
        // The art runs from -80 up to but not including 560, and from 0 to 320. Its first corner
        // therefore belongs to no bar, while x = 560 does.
        EXPECT_FALSE(dim.rect.contains({-80, 0}));
        EXPECT_FALSE(dim.rect.contains({559.9, 319.9}));
    }
    for (const Point inBar :
         {Point{-81, 160}, Point{560, 160}, Point{240, -1}, Point{240, 320}, Point{-3000, -3000}, Point{4000, 3000}}) {
        // Exactly one: a corner covered by two fills would be darkened twice, and one covered by
        // none would stay bright. The far points check that the bars reach well beyond the window.
        EXPECT_EQ(std::ranges::count_if(dims, [&](const FillRect& dim) { return dim.rect.contains(inBar); }), 1)
            << inBar.x << ", " << inBar.y;
    }
}

TEST(BorderDim, LeavesTheBarsAloneWhenNoVeilShows) {
    const std::function<void(engine::Container&, engine::Shape&)> changes[] = {
        [](auto& group, auto&) { group.visible = false; },
        [](auto& group, auto&) { group.alpha = 0; },
        [](auto&, auto& box) { box.values.clear(); },
    };
    for (const auto& change : changes) EXPECT_TRUE(drawnAboveTheBox(change).empty());
}

/// The red, green and blue of a pixel.
std::array<double, 3> channels(std::uint32_t pixel) {
    // As doubles, so that the differences taken later may be negative. The top byte is ignored.
    return {1.0 * (pixel >> 16 & 0xff), 1.0 * (pixel >> 8 & 0xff), 1.0 * (pixel & 0xff)};
}

/// Every pixel of the bars around the art, in a sparse grid: they lie beyond the art by a pixel or more.
std::vector<std::pair<int, int>> barPixels(int width, int height) {
    // The art's edges in screen pixels: its own coordinates times the scale, plus the view's
    // offset.
    const Viewport view = Viewport::forScreen(width, height);
    const double left = view.appLeftOffset + BorderDim::art.x * view.upscaleAmount;
    const double right = view.appLeftOffset + BorderDim::art.right() * view.upscaleAmount;
    const double top = view.appTopOffset;
    const double bottom = view.appTopOffset + BorderDim::art.bottom() * view.upscaleAmount;
    std::vector<std::pair<int, int>> pixels;
    for (int y = 0; y < height; y += 5)
        for (int x = 0; x < width; x += 5)
            if (x < left - 1 || x > right + 1 || y < top - 1 || y > bottom + 1) pixels.emplace_back(x, y);
    return pixels;
}

/// That each pixel of the bars is the one before under a veil of ink at 0.55, the strength of the game's veils.
void expectBarsDimmed(const engine::Pixels& before, const engine::Pixels& after, const std::string& what) {
    constexpr std::uint32_t ink = 0x3b1f3a;
    constexpr double veil = 0.55;
    const auto pixels = barPixels(before.width, before.height);
    ASSERT_FALSE(pixels.empty()) << what;
    int lightened = 0;
    for (const auto& [x, y] : pixels) {
        const auto [was, is, over] = std::tuple(channels(before.row(y)[x]), channels(after.row(y)[x]), channels(ink));
        for (int channel = 0; channel < 3; ++channel) {
            // A plain blend towards the ink. A red of 200 under the ink's 59 becomes 200 + 0.55 *
            // (59 - 200) = 122.45; the tolerance of 2.5 leaves room for rounding.
            const double expected = was[channel] + veil * (over[channel] - was[channel]);
            ASSERT_NEAR(is[channel], expected, 2.5) << what << " at " << x << ", " << y;
            // Counts channels clearly lighter than the ink. From 20 above it a veil takes off at
            // least 11, far more than the tolerance, so the comparison can tell a dimmed bar from
            // an untouched one.
            lightened += was[channel] > over[channel] + 20 ? 1 : 0;
        }
    }
    EXPECT_GT(lightened, 0) << what << ": the bars show some of their light pattern, so that a dim can be seen";
}

// The art is twice as wide as it is high. The first window is wider than that, at about 2.17 to 1,
// and the other two are narrower.
const std::pair<int, int> windows[] = {{2340, 1080}, {800, 800}, {720, 1280}};

TEST(BorderDim, TheQuitQuestionDimsTheBarsOfWideSquareAndPortraitWindows) {
    for (const auto& [width, height] : windows) {
        PausedGame g({}, {.width = width, .height = height});
        const std::string window = std::to_string(width) + "x" + std::to_string(height);
        const engine::Pixels open = g.platform.screenshot();
        g.press("quit_btn");
        g.step();
        expectBarsDimmed(open, g.platform.screenshot(), "the quit question at " + window);

        g.press("no_btn");
        g.step();
        const engine::Pixels closed = g.platform.screenshot();
        // Compared exactly, without a tolerance: one step after the answer no trace of the dim may
        // be left.
        for (const auto& [x, y] : barPixels(width, height))
            ASSERT_EQ(closed.row(y)[x], open.row(y)[x]) << "the dim goes with the question at " << window;
    }
}

TEST(BorderDim, TheTitlesSettingsDimTheBarsToo) {
    constexpr int settled = 15;
    TestGame g({.width = 2340, .height = 1080});
    g.waitUntil("the title", [&] { return g.findShown("settings_btn") != nullptr; });
    const engine::Pixels title = g.platform.screenshot();
    g.pressWhenReady("settings_btn");
    // The veil must have reached its full strength by the second screenshot, as the comparison
    // expects 0.55 and not a value on the way there.
    g.step(settled);
    expectBarsDimmed(title, g.platform.screenshot(), "the title's settings");
}

}  // namespace
}  // namespace game
