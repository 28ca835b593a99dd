/*
 * Drives the title screen and its settings panel by presses, and reads the results from the game's
 * sound manager, its cheat flag and the sounds played. The developer gesture is taken from the
 * game and never spelled out, so the tests follow whatever sequence it holds. Each test opens the
 * panel first where it needs one, since the corner buttons are pressed there.
 */
#include "game/managers/SoundManager.h"
#include "game/screens/title/SplashScreen.h"
#include "support/TestGame.h"

namespace {

constexpr int panelFrames = 20;
const std::string gesture(game::SplashScreen::developerGesture);

void openSettings(TestGame& g) {
    g.pressWhenReady("settings_btn");
    g.step(panelFrames);
}

// Each digit becomes the name of one button, so "2" presses "cheat2". Nothing is stepped between
// them here.
void pressCorners(TestGame& g, std::string_view digits) {
    for (const char digit : digits) g.press(std::string("cheat") + digit);
}

TEST(SplashScreen, SettingsCoverPlayAndSwitchTheSound) {
    TestGame g;
    openSettings(g);
    EXPECT_EQ(g.platform.audio.timesPlayed("buttonclick.wav"), 2);
    EXPECT_THAT(g.game.splashScreen->clip->text("settings.inside.version_txt").text(),
                testing::MatchesRegex("Version [0-9]+\\.[0-9]+\\.[0-9]+"));
    EXPECT_THROW(g.press("play_btn"), playtest::Stuck);

    g.press("mute_btn");
    EXPECT_TRUE(g.game.soundManager->isMute());
    g.press("back_btn");
    EXPECT_EQ(g.findShown("back_btn"), nullptr);

    // The next screen knows of the mute, and the title knows of the unmute when it comes back.
    g.pressWhenReady("play_btn");
    EXPECT_EQ(g.game.splashScreen, nullptr);
    // The sound is switched back on from the slot list, not from the title, so both screens have
    // to read the one state in the sound manager.
    g.press("unmute_btn");
    g.press("back_btn");
    EXPECT_EQ(g.game.slotSelectScreen, nullptr);
    openSettings(g);
    EXPECT_EQ(g.findShown("unmute_btn"), nullptr);
    EXPECT_FALSE(g.game.soundManager->isMute());
}

TEST(SplashScreen, PlayOpensTheSlotsAtOnceAndAVideoTwoSecondsLater) {
    TestGame g({.demoAds = true});
    g.press("play_btn");
    EXPECT_NE(g.game.slotSelectScreen, nullptr);
    // The wait is counted in frames: 60 of them are two seconds, give or take one frame.
    EXPECT_NEAR(g.waitUntil("the video", [&] { return g.findShown("demoClose_btn") != nullptr; }), 60, 1);
}

TEST(SplashScreen, TheGestureSwitchesDeveloperModeAndClosesThePanel) {
    TestGame g({.touch = true});
    // The same gesture is made twice in one game, so the second time must switch the mode off
    // again, with the other sound.
    for (const auto& [isOn, sound] : {std::pair{true, "customer_overjoyed.wav"}, {false, "customer_pissed.wav"}}) {
        openSettings(g);
        pressCorners(g, gesture);
        EXPECT_EQ(g.game.isCheatMode, isOn);
        EXPECT_EQ(g.platform.audio.timesPlayed(sound), 1);
        g.step(panelFrames);
        // The panel has closed by itself, without back_btn. The second round relies on it, since
        // it starts by opening the settings again.
        EXPECT_EQ(g.findShown("settings.inside"), nullptr);
    }
}

TEST(SplashScreen, AnInterruptedGestureStartsAgainFromNothing) {
    TestGame g;
    const std::string firstFour = gesture.substr(0, 4);
    // Any digit that differs from the right last one will do. The right one is pressed straight
    // after it, so in a gesture of five presses a wrong press that was merely skipped over would
    // still let it complete.
    const std::string wrongLast = gesture.back() == '1' ? "2" : "1";
    openSettings(g);
    pressCorners(g, firstFour + wrongLast + gesture.back());
    EXPECT_FALSE(g.game.isCheatMode) << "after a wrong press";

    g.press("back_btn");
    openSettings(g);
    pressCorners(g, firstFour);
    g.press("back_btn");
    openSettings(g);
    pressCorners(g, gesture.substr(4));
    EXPECT_FALSE(g.game.isCheatMode) << "after the panel was closed";
}

TEST(SplashScreen, AWrongPressIsNotTheFirstOfANewAttempt) {
    // Finds where the gesture first leaves its opening button; one more press on that button there
    // is the wrong press needed. Were the gesture 1123, this gives 2 and the presses 11, 1, 123.
    // If the wrong 1 counted as the start of a new attempt, the 123 after it would complete the
    // gesture.
    const std::size_t firstChange = gesture.find_first_not_of(gesture.front());
    if (firstChange == std::string::npos) GTEST_SKIP() << "this build's gesture stays on one button";

    TestGame g;
    openSettings(g);
    pressCorners(g, gesture.substr(0, firstChange) + gesture.front() + gesture.substr(1));
    EXPECT_FALSE(g.game.isCheatMode);
}

}  // namespace
