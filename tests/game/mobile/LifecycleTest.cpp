/*
 * Checks how the game falls silent and slows down in the background, comes back, and quits. The
 * tests act as the system does, through the runtime's foreground changes, keys and exit requests,
 * and read the results from the frame rate, the global volume and the events sent. The last test
 * does this in a whole game, where the hub reacts to the same changes.
 */
#include "game/managers/SoundManager.h"
#include "support/FacadeTest.h"
#include "support/TestGame.h"

namespace game {
namespace {

using testing::ThrowsMessage;
using Lifecycle = FacadeTest;

TEST_F(Lifecycle, SilencesAndStopsTheGameInTheBackgroundAndRestoresTheRateItFound) {
    // The first init keeps this rate as the one to restore; the second, at 60, neither replaces it
    // nor makes the events go out twice.
    runtime.frameRate = 24;
    lifecycle.init();
    runtime.frameRate = 60;
    lifecycle.init();

    runtime.setForeground(false);
    EXPECT_TRUE(lifecycle.gamePaused);
    EXPECT_EQ(headless.audio.globalVolume(), 0);
    EXPECT_EQ(runtime.frameRate, 0.0000001);

    runtime.setForeground(true);
    EXPECT_FALSE(lifecycle.gamePaused);
    EXPECT_EQ(headless.audio.globalVolume(), 1);
    EXPECT_EQ(runtime.frameRate, 24);
    EXPECT_EQ(calls(), (Lines{"game_paused", "game_resume"}));
}

TEST_F(Lifecycle, OfAllKeysOnlyHomeLeavesForTheBackground) {
    lifecycle.init();
    for (const auto key : {engine::Key::back, engine::Key::keypad0, engine::Key::other}) runtime.keyDown(key);
    EXPECT_FALSE(lifecycle.gamePaused);
    EXPECT_EQ(logged(), Lines{"BACKSPACE or BACK is pressed"});

    runtime.keyDown(engine::Key::home);
    EXPECT_TRUE(lifecycle.gamePaused);
}

TEST_F(Lifecycle, QuittingAsksAgainEveryTenthOfASecondOnceTheSystemHasGivenNotice) {
    bool& hasExited = headless.application.hasExited;
    lifecycle.init();
    runtime.requestExit();
    EXPECT_TRUE(std::exchange(hasExited, false)) << "closing the window is not held up";

    bus.dispatchEvent(GlobalEvent(GlobalEvent::QUIT));
    EXPECT_TRUE(std::exchange(hasExited, false));

    // After the notice, the exit comes 100 ms after the request and again 100 ms later; exchange
    // clears the flag, so each repeat has to set it anew.
    runtime.requestExit();
    for (int tick = 0; tick < 2; ++tick) {
        wait(99);
        EXPECT_FALSE(hasExited);
        wait(1);
        EXPECT_TRUE(std::exchange(hasExited, false));
    }
}

TEST_F(Lifecycle, ASecondSingletonIsRefusedAndLeavesTheFirstAlone) {
    EXPECT_THAT([] { EventBroadcaster(); }, ThrowsMessage<std::logic_error>("EventBroadcaster ins exists already"));
    EXPECT_THAT([&] { NE(runtime, bus); }, ThrowsMessage<std::logic_error>("NE ins exists already"));
    EXPECT_THAT([&] { WexoAne(runtime, services, bus, lifecycle, {}); },
                ThrowsMessage<std::logic_error>("WexoAne ins exists already"));
    // A refused constructor must not clear or replace the registered instance.
    EXPECT_EQ(&EventBroadcaster::getIns(), &bus);
    EXPECT_EQ(&NE::getIns(), &lifecycle);
    EXPECT_EQ(&WexoAne::getIns(), &facade);
}

TEST(LifecycleInTheGame, TheHubHasTheLastWordSoAMutedGameStaysSilent) {
    TestGame test;
    engine::Runtime& runtime = test.platform.runtime;
    test.game.soundManager->muteSound();

    std::vector<bool> hubWasPaused;
    const auto note = [&](const GlobalEvent&) { hubWasPaused.push_back(test.game.isPaused); };
    const auto onPause = EventBroadcaster::getIns().addEventListener(GlobalEvent::GAME_PAUSED, note);
    const auto onResume = EventBroadcaster::getIns().addEventListener(GlobalEvent::GAME_RESUME, note);

    runtime.setForeground(false);
    EXPECT_EQ(runtime.frameRate, 1);
    runtime.setForeground(true);
    EXPECT_EQ(runtime.frameRate, 30);
    EXPECT_EQ(runtime.audio.globalVolume(), 0);
    // The hub changes its state after each event: still running when the pause is announced, still
    // paused at the resume. Its rates of 1 and 30 and its mute therefore stand over what the
    // lifecycle set.
    EXPECT_THAT(hubWasPaused, testing::ElementsAre(false, true));
}

}  // namespace
}  // namespace game
