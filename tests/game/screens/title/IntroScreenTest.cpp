#include "game/screens/title/IntroScreen.h"
#include "support/TestGame.h"

namespace {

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

}  // namespace
