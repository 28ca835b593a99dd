/*
 * Paints one stage twice, through a Window on an SDL renderer and through the headless screenshot,
 * and compares the two pictures pixel by pixel. The fixture picks the offscreen video driver, and
 * openOn picks the renderer just before the window is made. Accelerated pictures may differ in a
 * small share of pixels, software ones in none. One test counts how often the window really draws,
 * and the last covers the reading of a screen size.
 */
#include <string>
#include <vector>

#include <dlfcn.h>
#include <link.h>

#include "engine/display/Bitmap.h"
#include "platform/ScreenSize.h"
#include "platform/sdl/Window.h"
#include "support/TestRuntime.h"

namespace platform {
namespace {

/// The share of pixels in which any channel differs plainly.
double shareThatDiffers(const engine::Pixels& a, const engine::Pixels& b) {
    // A difference of 24 in a channel still passes, 25 does not. Alpha, the top byte, is not
    // compared.
    constexpr int plainly = 24;
    int differing = 0;
    // The length of `a` bounds the loop for both, so the pictures must be of one size, and not
    // empty, or the share would be 0 / 0.
    for (std::size_t i = 0; i < a.data.size(); ++i) {
        const auto differs = [&](int shift) {
            return std::abs(static_cast<int>(a.data[i] >> shift & 0xff) - static_cast<int>(b.data[i] >> shift & 0xff)) >
                   plainly;
        };
        // A pixel counts once, however many of its channels differ. In a picture of 200 by 100, a
        // share of 0.005 is 100 pixels of 20,000.
        differing += differs(0) || differs(8) || differs(16);
    }
    return 1.0 * differing / static_cast<double>(a.data.size());
}

/// OpenGL's drivers keep some memory until the program ends. Unloaded with the window, they would leave the leak
/// checker with allocations that it can trace to no library, and so can neither blame nor excuse.
void keepLibrariesLoaded() {
    std::vector<std::string> loaded;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* names) {
            if (*library->dlpi_name) static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            // Anything but 0 would end the walk at this library.
            return 0;
        },
        &loaded);
    // RTLD_NOLOAD loads nothing new; together with RTLD_NODELETE it only marks a library that is
    // already present as one to keep. So this has to be called after the window has opened and
    // brought the driver in.
    for (const std::string& name : loaded) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

class WindowTest : public RuntimeTest {
protected:
    // The fixture is constructed before the test's body runs, so the hint is in place for
    // whichever window the body opens.
    WindowTest() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE); }

    std::shared_ptr<engine::Bitmap> addIcon(engine::Container& parent, engine::Point place, double scale) {
        auto icon = parent.add<engine::Bitmap>(runtime.library.bitmap("icon"));
        icon->moveTo(place);
        icon->setScale(scale);
        return icon;
    }

    static Window openOn(const char* renderer) {
        // SDL reads this hint when a renderer is created, so it must come before the Window.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, renderer, SDL_HINT_OVERRIDE);
        return Window({.width = width, .height = height});
    }

    static constexpr int width = 200;
    static constexpr int height = 100;
};

}  // namespace

TEST_F(WindowTest, TheGpuAndCairoPaintNearlyTheSamePicture) {
    const auto scene = addClip(R"({"children": [
        {"type": "box", "width": 200, "height": 60, "fill": 12578781},
        {"name": "list", "mask": "window", "children": [
            {"name": "stripes", "children": [
                {"type": "box", "width": 200, "height": 50, "fill": 16013194},
                {"type": "box", "y": 50, "width": 200, "height": 50, "fill": 2275527}]}]},
        {"name": "window", "type": "box", "x": 20, "y": 5, "width": 70, "height": 70},
        {"type": "text", "text": "Sundae 新", "x": 95, "y": 65, "width": 100, "height": 30, "size": 20,
         "color": 16777215, "outline": 9134809}]})");
    // Two masks nest here: the icon cuts the stripes, and the box named "window" cuts the list
    // that holds them both.
    scene->child("list.stripes").setMask(addIcon(scene->clip("list"), {5, 10}, 0.35));
    const auto turned = addIcon(*scene, {140, -5}, 0.25);
    turned->rotation = 30;
    turned->alpha = 0.6;

    Window window = openOn("opengl");
    keepLibrariesLoaded();
    // On a software renderer the comparison below would say nothing about the GPU.
    ASSERT_TRUE(window.isAccelerated());
    EXPECT_LT(shareThatDiffers(window.capture(stage.drawList()), headless.screenshot()), 0.005);

    // A mask that both painters ignored would pass the comparison above. Taking it away must
    // therefore change more of the picture than the tolerance allows.
    const engine::Pixels masked = headless.screenshot();
    scene->child("list.stripes").setMask(nullptr);
    EXPECT_GT(shareThatDiffers(masked, headless.screenshot()), 0.005) << "the mask cut nothing away";
}

TEST_F(WindowTest, DrawsOnlyWhenWhatCanBeSeenHasChanged) {
    // Added first, this box lies beneath the next one, which spans x from 100 to 200. Moved by 30,
    // it goes from 110–130 to 140–160 and stays covered, so the second show must not draw.
    const auto hidden = addBox(stage, {110, 10, 20, 20});
    addBox(stage, {100, 0, 100, 100});
    const auto canvas = runtime.makeImage(40, 40);
    stage.add<engine::Bitmap>(canvas);
    Window window = openOn("opengl");
    keepLibrariesLoaded();
    window.show(stage.drawList());
    hidden->x += 30;
    window.show(stage.drawList());
    EXPECT_EQ(window.timesDrawn(), 1);

    engine::Shape blot;
    blot.fillRect({0, 0, 40, 40}, 0x00ff00);
    // This changes the pixels inside the image while no display object on the stage is touched,
    // and the window has to notice that too.
    blot.drawInto(*canvas);
    window.show(stage.drawList());
    EXPECT_EQ(window.timesDrawn(), 2);
    EXPECT_EQ(window.capture(stage.drawList()).row(20)[20] & 0xffffff, 0x00ff00U);
}

TEST_F(WindowTest, RepaintingOnlyTheChangesGivesThePictureThatPaintingEverythingDoes) {
    // Solid and see-through pieces, some behind a box or a shape, which move, turn, fade, hide and change places.
    std::vector<std::shared_ptr<engine::DisplayObject>> pieces;
    for (int i = 0; i < 3; ++i) {
        const auto box = stage.add<engine::Shape>();
        // Blue, green and red in turn, as the shift is 0, 8 and 16.
        box->fillRect({0, 0, 90, 60}, 0xff << 8 * i);
        const auto icon = addIcon(stage, {40.0 * i, 10}, 0.9);
        // Each round adds three pieces: the box at 3i, the large icon at 3i + 1 and the small one
        // at 3i + 2.
        pieces.insert(pieces.end(), {box, icon, addIcon(stage, {50.0 * i, 30}, 0.2)});
    }
    // The second box is cut by the first small icon, and the third large icon by its own round's
    // box. The masks stay among the pieces, so the random changes reach them as well.
    pieces[3]->setMask(pieces[2]);
    pieces[7]->setMask(pieces[6]);

    Window window = openOn("software");
    ASSERT_FALSE(window.isAccelerated());
    for (int change = 0; change < 400; ++change) {
        const auto& piece = pieces[runtime.randomBelow(static_cast<int>(pieces.size()))];
        switch (runtime.randomBelow(7)) {
            case 0: piece->rotation = piece->rotation == 0 ? 20 : 0; break;
            case 1: piece->alpha = piece->alpha == 1 ? 0.5 : 1; break;
            case 2: piece->visible = !piece->visible; break;
            // The piece is on the stage already; adding it again changes its place in the order.
            case 3: stage.addChild(piece); break;
            // The values 4 to 6 all come here. Taking off 50 lets a piece start beyond the left or
            // top edge.
            default: piece->moveTo({runtime.random() * width - 50, runtime.random() * height - 50});
        }
        // Changes pile up on the same window, so the test stops at the first mismatch and prints
        // its number.
        ASSERT_EQ(shareThatDiffers(window.capture(stage.drawList()), headless.screenshot()), 0) << change;
    }
}

TEST_F(WindowTest, TheGpuDrawsOnlyWhatShowsAndStillPaintsWhatCairoDoes) {
    // Cards with a solid middle, large enough to be copied rather than blended, in a see-through rim. Piled up, they
    // hide parts of one another, and are drawn in pieces.
    engine::Pixels card(300, 160);
    for (int y = 0; y < card.height; ++y) {
        for (int x = 0; x < card.width; ++x) {
            const bool isRim = x < 12 || y < 12 || x >= card.width - 12 || y >= card.height - 12;
            const auto shade = static_cast<std::uint32_t>(x * 255 / card.width);
            // The rim is premultiplied: alpha 0x80 with red 0x40. In the middle, red rises and
            // green falls from left to right while blue follows y, so a part copied from the wrong
            // place shows up as a wrong colour.
            card.row(y)[x] = isRim ? 0x80400000 : 0xff000000 | shade << 16 | (255 - shade) << 8 | (y & 0xff);
        }
    }
    const auto cardImage = std::make_shared<engine::Image>(std::move(card), 1);
    std::vector<std::shared_ptr<engine::DisplayObject>> pieces;
    for (int i = 0; i < 3; ++i) {
        const auto piece = stage.add<engine::Bitmap>(cardImage);
        piece->moveTo({30.0 * i, 10.0 * i});
        // The scales are 0.45, 0.55 and 0.65; the smallest card covers 135 by 72 of the window's
        // 200 by 100, so the cards overlap from the start.
        piece->setScale(0.45 + 0.1 * i);
        pieces.insert(pieces.end(), {piece, addIcon(stage, {60.0 * i, 40}, 0.3)});
    }

    Window window = openOn("opengl");
    keepLibrariesLoaded();
    ASSERT_TRUE(window.isAccelerated());
    for (int change = 0; change < 60; ++change) {
        const auto& piece = pieces[runtime.randomBelow(static_cast<int>(pieces.size()))];
        switch (runtime.randomBelow(5)) {
            case 0: piece->alpha = piece->alpha == 1 ? 0.5 : 1; break;
            case 1: stage.addChild(piece); break;
            default: piece->moveTo({runtime.random() * width - 50, runtime.random() * height - 50});
        }
        ASSERT_LT(shareThatDiffers(window.capture(stage.drawList()), headless.screenshot()), 0.005) << change;
    }
}

TEST(ScreenSize, IsTwoSensibleNumbersAndNothingElse) {
    EXPECT_EQ(parseScreenSize("2340x1080"), std::pair(2340, 1080));
    // Signs and spaces, which many number readers let through, are refused here. The last text is
    // too large for a 32-bit int, and must also end in invalid_argument rather than in the
    // out_of_range that std::stoi throws.
    for (const char* text : {"", "1280", "1280x", "1280*720", "1280x720p", "0x720", "-1280x720", "99999x720",
                             " 160 x 160", "+1280x+720", "1280x 720", "1280x720x720", "x720", "99999999999x720"})
        EXPECT_THROW(parseScreenSize(text), std::invalid_argument) << text;
}

}  // namespace platform
