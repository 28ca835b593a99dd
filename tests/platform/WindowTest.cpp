#include "engine/display/Bitmap.h"
#include "platform/ScreenSize.h"
#include "platform/sdl/Window.h"
#include "support/TestRuntime.h"

namespace platform {
namespace {

/// The share of pixels in which any channel differs plainly.
double shareThatDiffers(const engine::Pixels& a, const engine::Pixels& b) {
    constexpr int plainly = 24;
    int differing = 0;
    for (std::size_t i = 0; i < a.data.size(); ++i) {
        const auto differs = [&](int shift) {
            return std::abs(static_cast<int>(a.data[i] >> shift & 0xff) - static_cast<int>(b.data[i] >> shift & 0xff)) >
                   plainly;
        };
        differing += differs(0) || differs(8) || differs(16);
    }
    return 1.0 * differing / static_cast<double>(a.data.size());
}

class WindowTest : public RuntimeTest {
protected:
    WindowTest() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE); }

    std::shared_ptr<engine::Bitmap> addIcon(engine::Container& parent, engine::Point place, double scale) {
        auto icon = parent.add<engine::Bitmap>(runtime.library.bitmap("icon"));
        icon->moveTo(place);
        icon->setScale(scale);
        return icon;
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
    scene->child("list.stripes").setMask(addIcon(scene->clip("list"), {5, 10}, 0.35));
    const auto turned = addIcon(*scene, {140, -5}, 0.25);
    turned->rotation = 30;
    turned->alpha = 0.6;

    Window window({.width = width, .height = height});
    ASSERT_TRUE(window.isAccelerated());
    EXPECT_LT(shareThatDiffers(window.capture(stage.drawList()), headless.screenshot()), 0.005);

    const engine::Pixels masked = headless.screenshot();
    scene->child("list.stripes").setMask(nullptr);
    EXPECT_GT(shareThatDiffers(masked, headless.screenshot()), 0.005) << "the mask cut nothing away";
}

TEST_F(WindowTest, DrawsOnlyWhenThePictureHasChanged) {
    const auto canvas = runtime.makeImage(40, 40);
    stage.add<engine::Bitmap>(canvas);
    Window window({.width = width, .height = height});
    EXPECT_TRUE(window.show(stage.drawList()));
    EXPECT_FALSE(window.show(stage.drawList()));

    engine::Shape blot;
    blot.fillRect({0, 0, 40, 40}, 0x00ff00);
    blot.drawInto(*canvas);
    EXPECT_TRUE(window.show(stage.drawList()));
    EXPECT_EQ(window.capture(stage.drawList()).row(20)[20] & 0xffffff, 0x00ff00U);
}

TEST(ScreenSize, IsTwoSensibleNumbersAndNothingElse) {
    EXPECT_EQ(parseScreenSize("2340x1080"), std::pair(2340, 1080));
    for (const char* text : {"", "1280", "1280x", "1280*720", "1280x720p", "0x720", "-1280x720", "99999x720"})
        EXPECT_THROW(parseScreenSize(text), std::invalid_argument) << text;
}

}  // namespace platform
