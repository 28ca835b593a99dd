/*
 * Steps the music's timers by hand and reads back the volume of each tune's loop. A fade takes ten
 * ticks of 100 ms, each moving both tunes by a tenth, and switchMusic either starts one or, while
 * muted, changes over at once. The manager and the recording audio are those of the driver's game,
 * which each test gets anew.
 */
#include <gmock/gmock.h>

#include "game/managers/SoundManager.h"
#include "playtest/Driver.h"

namespace game {
namespace {

class SoundManagerTest : public testing::Test {
protected:
    /// Time passes without frames, as it does while the game is held up.
    void passTicks(int ticks) {
        for (int tick = 0; tick < ticks; ++tick) {
            driver.platform.clock.advance(100);
            driver.platform.runtime.fireTimers();
        }
    }

    /// Of the title's, the lobby's and the mix station's tunes.
    void expectVolumes(double title, double order, double grill) {
        EXPECT_NEAR(audio.loopVolume("title_music"), title, 1e-9);
        EXPECT_NEAR(audio.loopVolume("orderscreen_music"), order, 1e-9);
        EXPECT_NEAR(audio.loopVolume("grillscreen_music"), grill, 1e-9);
    }

    playtest::Driver driver;
    SoundManager& sound = *driver.game.soundManager;
    platform::RecordingAudio& audio = driver.platform.audio;
};

}  // namespace

TEST_F(SoundManagerTest, MusicCrossFadesInASecondAndNeverRestarts) {
    sound.switchMusic(Music::title);
    passTicks(10);
    sound.switchMusic(Music::order);
    passTicks(3);
    expectVolumes(0.7, 0.3, 0);

    // Asking again for the tune that is fading in leaves the fade alone: 0.3 after three ticks, 1
    // after seven more.
    sound.switchMusic(Music::order);
    passTicks(7);
    expectVolumes(0, 1, 0);

    sound.switchMusic(Music::none);
    passTicks(20);
    expectVolumes(0, 0, 0);
    EXPECT_EQ(audio.timesPlayed("orderscreen_music"), 1);
}

TEST_F(SoundManagerTest, AThirdTuneCompletesTheRunningFadeFirst) {
    sound.switchMusic(Music::title);
    passTicks(10);
    sound.switchMusic(Music::order);
    passTicks(2);
    // Two ticks in, the volumes stood at 0.8 and 0.2; the third tune takes them straight to 0 and
    // 1, then fades from there.
    sound.switchMusic(Music::grill);
    expectVolumes(0, 1, 0);
    passTicks(4);
    expectVolumes(0, 0.6, 0.4);
}

TEST_F(SoundManagerTest, WhileMutedMusicSwitchesAtOnceAndOnlyLoopsStart) {
    sound.switchMusic(Music::title);
    passTicks(2);
    sound.muteSound();
    for (const Music music : {Music::title, Music::grill, Music::order}) sound.switchMusic(music);
    // The loop itself stands at its full volume of 1; it is the global volume that silences it.
    expectVolumes(0, 1, 0);
    EXPECT_EQ(audio.globalVolume(), 0);

    EXPECT_EQ(sound.playSound("boing.wav"), nullptr);
    EXPECT_EQ(sound.playSound("timeralarm.wav", {.loop = true})->volume(), 0);
    sound.unmuteSound();
    EXPECT_EQ(audio.globalVolume(), 1);
}

TEST_F(SoundManagerTest, AnUnknownSoundPlaysNothing) {
    sound.playCachedSound("kazoo.wav");
    EXPECT_EQ(sound.playSound("kazoo.wav"), nullptr);
    EXPECT_EQ(audio.timesPlayed("kazoo.wav"), 0);
}

}  // namespace game
