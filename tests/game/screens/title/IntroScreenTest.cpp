#include "engine/display/Clip.h"
#include "game/screens/title/IntroScreen.h"
#include "support/TestGame.h"

namespace {

/// The art that the border frames. A screen wider than 2:1 shows all of it between its bars, and a portrait one its
/// whole height, so what a scene lays at its edges is seen beside the border and above and below it.
constexpr engine::Rect art{-80, 0, 640, 320};
constexpr std::uint32_t opaque = 0xff000000;
constexpr std::uint32_t opaqueInk = opaque | 0x3b1f3a;

/// The first of the art's outermost pixels that fails `holds`, or "" when they all pass.
std::string edgeThatFails(const engine::Image& image, const std::function<bool(std::uint32_t)>& holds) {
    const engine::Pixels& pixels = image.pixels();
    const int density = image.density();
    const auto pixel = [&](int column, int row) { return pixels.row(row)[column]; };
    for (int row = 0; row < pixels.height; ++row) {
        if (!holds(pixel(0, row))) return "the left edge at y " + std::to_string(row / density);
        if (!holds(pixel(pixels.width - 1, row))) return "the right edge at y " + std::to_string(row / density);
    }
    for (int column = 0; column < pixels.width; ++column) {
        const std::string x = std::to_string(static_cast<int>(art.x) + column / density);
        if (!holds(pixel(column, 0))) return "the top edge at x " + x;
        if (!holds(pixel(column, pixels.height - 1))) return "the bottom edge at x " + x;
    }
    return "";
}

void startIntro(TestGame& g) {
    for (const auto* button : {"play_btn", "slot1MC.new_btn", "greta"}) g.pressWhenReady(button);
    g.waitUntil("the intro", [&] { return g.game.introScreen != nullptr; });
}

void playTo(TestGame& g, int frame) {
    g.step(frame - g.game.introScreen->clip->currentFrame());
}

TEST(IntroScreen, TheMusicTurnsWithTheStoryAndTheFirstDayFollows) {
    constexpr int fadeFrames = 40;
    const struct {
        int frame;
        const char *before, *after;
    } cues[] = {{493, "buildscreen_music", "other_music"}, {770, "other_music", "grillscreen_music"}};

    TestGame g;
    const auto& audio = g.platform.audio;
    startIntro(g);
    for (const auto& [frame, before, after] : cues) {
        playTo(g, frame - 1);
        EXPECT_GT(audio.loopVolume(before), 0) << frame;
        EXPECT_EQ(audio.loopVolume(after), 0) << frame;
        g.step(fadeFrames);
        EXPECT_EQ(audio.loopVolume(before), 0) << frame;
        EXPECT_GT(audio.loopVolume(after), 0) << frame;
    }
    playTo(g, 1053);
    EXPECT_EQ(audio.timesPlayed("endofday.wav"), 0);
    g.step();
    EXPECT_EQ(audio.timesPlayed("endofday.wav"), 1);
    g.step(fadeFrames);
    EXPECT_EQ(audio.loopVolume("grillscreen_music"), 0);

    playTo(g, g.game.introScreen->clip->totalFrames());
    EXPECT_EQ(g.game.introScreen, nullptr);
    EXPECT_NE(g.game.startDayScreen, nullptr);
    EXPECT_TRUE(g.game.training);
}

TEST(IntroScreen, SkipStartsTheDayOnTheNextFrameWithoutTheCues) {
    TestGame g({.touch = true});
    startIntro(g);
    g.press("skip_btn");
    EXPECT_EQ(g.findShown("skip_btn"), nullptr);
    EXPECT_EQ(g.game.startDayScreen, nullptr);

    g.step();
    EXPECT_EQ(g.game.introScreen, nullptr);
    EXPECT_NE(g.game.startDayScreen, nullptr);
    EXPECT_EQ(g.platform.audio.timesPlayed("endofday.wav"), 0);
}

TEST(IntroScreen, EveryFrameFillsTheArtToItsEdgesAndTheIrisOpensAndClosesOnInk) {
    platform::HeadlessPlatform headless({.assetFolder = playtest::Driver::assetFolder(),
                                         .width = static_cast<int>(art.width),
                                         .height = static_cast<int>(art.height)});
    engine::Runtime& runtime = headless.runtime;
    const auto isOpaque = [](std::uint32_t pixel) { return (pixel & opaque) == opaque; };
    const auto isInk = [](std::uint32_t pixel) { return pixel == opaqueInk; };

    for (const char* film : {"intro_elroy_MC", "intro_greta_MC"}) {
        const engine::ClipPtr clip = runtime.library.makeClip(film);
        // The last frame is never drawn: the day begins on it.
        const int lastShown = clip->totalFrames() - 1;
        std::vector<std::string> gaps;
        for (int frame = 1; frame <= lastShown; ++frame) {
            if (frame > 1) {
                clip->play();
                runtime.runFrame();
            }
            const auto image = runtime.makeImage(static_cast<int>(art.width), static_cast<int>(art.height));
            clip->drawInto(*image, {-art.x, -art.y});
            // The iris is all but shut on the first frame and on the last shown, and nothing of a scene peeps past it.
            const bool isDark = frame == 1 || frame == lastShown;
            const std::string edge = edgeThatFails(*image, isDark ? isInk : isOpaque);
            if (!edge.empty()) gaps.push_back("frame " + std::to_string(frame) + ": " + edge);
        }
        EXPECT_THAT(gaps, testing::IsEmpty()) << film;
    }
}

}  // namespace
