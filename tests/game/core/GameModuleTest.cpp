/*
 * Runs the game on a test driver one step at a time and checks how it moves between its states:
 * loading, title, day, menu, background and back to the title. Tests that need no day use the
 * driver as it starts; those that do go through TestGame, which starts one and can then be
 * stepped. What they compare is mostly what a player would notice, such as shown clips, the day's
 * timer, the volume and the frame rate.
 */
#include "game/core/LoadingClip.h"
#include "game/events/GameControls.h"
#include "game/managers/BitmapManager.h"
#include "game/managers/SoundManager.h"
#include "support/TestGame.h"

namespace game {

TEST(GameModule, ShowsTheLoadingClipBeforeTheFirstLoadAndThenTheTitle) {
    playtest::Driver driver;
    // The first step puts up the loading clip and creates no title yet. The second takes the clip
    // down and opens the title, here without an iris.
    driver.step();
    EXPECT_TRUE(driver.findShown("initializeMC"));
    EXPECT_FALSE(driver.game.splashScreen);

    driver.step();
    EXPECT_FALSE(driver.findShown("initializeMC"));
    EXPECT_TRUE(driver.findShown("splashScreenMC"));
    EXPECT_FALSE(driver.findShown("splashScreenMC.iris"));
}

TEST(GameModule, AResizeScalesTheLayoutAndMovesItsBounds) {
    playtest::Driver driver;
    // 768 / 320 gives a scale of 2.4, at which the 480 wide layout takes 1152 pixels, so it starts
    // at (1024 - 1152) / 2 = -64. The 26.67 units cut off on each side make the bounds 26 and 454,
    // rounded outwards.
    driver.game.runtime.stage.resize(1024, 768);

    EXPECT_EQ(std::pair(driver.game.OFFSCREEN_LEFT, driver.game.OFFSCREEN_RIGHT), std::pair(26, 454));
    EXPECT_EQ(driver.game.resizerClip->x, -64);
    EXPECT_EQ(driver.game.resizerClip->scaleY, 2.4);
}

TEST(LoadingClip, MovesOnToTheNextMessageOnlyAfterItsTimeAndComesRound) {
    playtest::Driver driver;
    LoadingClip loading(driver.game.runtime, "setupDayMC", *driver.game.gameOverlay);
    // A reference, because the field is read again after each cycle; its first text is copied to
    // compare with.
    const auto& field = driver.game.gameOverlay->text("setupDayMC.messages.message_txt");
    const std::string first = field.text();
    EXPECT_THAT(first, testing::EndsWith("..."));

    for (int load = 1; load <= 36; ++load) {
        driver.platform.clock.advance(500);
        loading.cycleMessage();
        // The first text must stand for two advances of 500 and give way at the third. It comes
        // back at the 36th, 18000 in, and at no load between.
        EXPECT_EQ(field.text() == first, load < 3 || load == 36) << "load " << load;
    }
}

TEST(GameModule, TheDayStandsStillWhileTheMenuIsOpenOrTheProgramIsInTheBackground) {
    // m and M open and close the menu; b and B leave and return.
    for (const std::string script : {"bB", "mM", "mbBM", "mbMB", "mmM", "bmMB"}) {
        TestGame test;
        test.startDay();
        const int before = test.game.controls->gameplayTimer;
        for (const char action : script) {
            // Looked at before each action, so it covers the three steps after the action before.
            // In "mbBM" the timer must still stand after B, as the menu is open, and in "mmM" one
            // close is enough for two openings.
            EXPECT_EQ(test.game.controls->gameplayTimer, before) << script;
            if (action == 'm') test.game.showMenuScreen();
            if (action == 'M') test.game.removeMenuScreen();
            if (action == 'b' || action == 'B') test.game.runtime.setForeground(action == 'B');
            test.step(3);
        }
        EXPECT_EQ(test.game.controls->gameplayTimer, before + 3) << script;
        EXPECT_EQ(test.game.runtime.frameRate, 30) << script;
    }
}

TEST(GameModule, TheBackgroundIsSilentAndAMutedGameStaysSoOnReturn) {
    for (const bool muted : {false, true}) {
        playtest::Driver driver;
        if (muted) driver.game.soundManager->muteSound();
        driver.game.runtime.setForeground(false);
        EXPECT_EQ(driver.platform.audio.globalVolume(), 0);
        EXPECT_EQ(driver.game.runtime.frameRate, 1);

        driver.game.runtime.setForeground(true);
        EXPECT_EQ(driver.platform.audio.globalVolume(), muted ? 0 : 1);
    }
}

TEST(GameModule, KeypadZeroSwitchesTheFrameRateDuringADayOnly) {
    TestGame test;
    engine::Runtime& runtime = test.game.runtime;
    runtime.keyUp(engine::Key::keypad0);
    EXPECT_EQ(runtime.frameRate, 30);

    test.startDay();
    for (const double rate : {1, 30}) {
        // Were this key to switch the rate too, the two presses would cancel out and the check
        // would fail.
        runtime.keyUp(engine::Key::other);
        runtime.keyUp(engine::Key::keypad0);
        EXPECT_EQ(runtime.frameRate, rate);
    }
}

TEST(GameModule, QuittingLeavesNothingOfTheDayBehind) {
    TestGame test;
    test.startDay();
    test.step(200);
    const SheetInfo kiwi{.sheetName = "mixables/kiwi"};
    // Kept to compare with: a different sheet after quitting shows that the day's temporary sheets
    // were dropped.
    const SheetPtr temporary = test.game.bitmapManager->getTemporarySheet(kiwi);
    // Puts the career in play one ahead of the saved total, so that a save made on quitting would
    // show.
    test.game.userData->addToTotalTips(1);
    test.game.showMenuScreen();
    test.game.quitToTitle();
    test.step();

    EXPECT_FALSE(test.game.isPaused);
    EXPECT_TRUE(test.game.gameOverlay->children().empty());
    EXPECT_EQ(test.game.gameStage->children().size(), 1U);
    EXPECT_EQ(test.platform.audio.loopsRunning("blender_running.wav"), 0);
    EXPECT_NE(test.game.bitmapManager->getTemporarySheet(kiwi), temporary);
    EXPECT_EQ(test.game.userData->loadLabelsForSlot(1).value().tips, test.game.userData->getTipsTotal() - 1)
        << "nothing is saved";
}

TEST(GameModule, QuittingBeforeTheDayHasStartedOpensTheTitleThroughAnIris) {
    TestGame test;
    test.startCareer();
    test.game.setupGame();
    test.game.showShopScreen();
    test.game.quitToTitle();

    // No step is run first: the overlay must be empty and the title's iris there as soon as
    // quitToTitle returns.
    EXPECT_TRUE(test.game.gameOverlay->children().empty());
    EXPECT_TRUE(test.findShown("splashScreenMC.iris"));
    test.press("play_btn");
    EXPECT_TRUE(test.game.slotSelectScreen) << "the iris holds no press back";
}

}  // namespace game
