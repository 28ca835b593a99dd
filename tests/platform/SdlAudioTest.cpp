/*
 * Runs SdlAudio on SDL's dummy driver, or on none at all, and looks behind it at SDL_mixer's own
 * channels to see what is playing, how loudly and from which chunk. The driver hint is set before
 * each SdlAudio is built, since the device is opened under it. Failures are read from a ProblemLog
 * that exists before the audio does.
 */
#include <fstream>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/WaveFile.h"
#include "playtest/Driver.h"

namespace platform {

TEST(SdlAudio, EffectsNeverTakeALoopsChannelAndALoopEndsWithItsHandle) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SdlAudio audio(playtest::Driver::assetFolder());
    auto hum = audio.sound("blender_running.wav")->play({.loop = true, .volume = 0.5, .start = 100});
    const Mix_Chunk* humming = Mix_GetChunk(0);

    // The handles of these effects are dropped at once, yet all 40 go on beside the loop, which
    // makes 41. SDL_mixer starts with only 8 channels, so more must have been allocated.
    for (int i = 0; i < 40; ++i) audio.sound("title_music")->play({});
    EXPECT_EQ(Mix_Playing(-1), 41);
    EXPECT_EQ(Mix_GetChunk(0), humming);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);

    hum.reset();
    EXPECT_EQ(Mix_Playing(-1), 40);
}

TEST(SdlAudio, AnOldHandleCannotTouchTheSoundThatFollowedItOnItsChannel) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SdlAudio audio(playtest::Driver::assetFolder());
    const auto old = audio.sound("timeralarm.wav")->play({.loop = true});
    // Stopping frees channel 0 for the next sound, so both handles have now belonged to the same
    // channel.
    old->stop();
    const auto next = audio.sound("timeralarm.wav")->play({.loop = true});

    old->setVolume(0);
    old->stop();
    EXPECT_TRUE(Mix_Playing(0));
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
}

TEST(SdlAudio, RefusesAFileThatIsNotInTheMixersFormat) {
    EXPECT_THROW(WaveFile(playtest::Driver::assetFolder() / "bitmaps/icon.png"), std::runtime_error);
}

TEST(SdlAudio, WithoutADeviceSoundsPlaySilently) {
    // SDL knows no driver of this name, so no device opens. The log may still hold only the
    // missing sound.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no such driver", SDL_HINT_OVERRIDE);
    const playtest::ProblemLog log;
    SdlAudio audio(playtest::Driver::assetFolder());
    audio.sound("title_music")->play({.loop = true})->setVolume(0.3);
    EXPECT_EQ(audio.sound("no_such_sound.wav"), nullptr);
    EXPECT_THAT(log.problems, testing::ElementsAre(testing::HasSubstr("no_such_sound")));
}

TEST(SdlAudio, ASoundThatIsMissingOrSpoiltIsNamedOnceAndPlaysNothing) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const auto folder = std::filesystem::temp_directory_path() / ("vellora-sounds-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "sounds");
    std::ofstream(folder / "sounds/spoilt.wav") << "RIFF and then nothing of a sound";
    const playtest::ProblemLog log;
    SdlAudio audio(folder);
    // The second round must add nothing to the log: four failed lookups, two problems.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(audio.sound("spoilt.wav"), nullptr);
        EXPECT_EQ(audio.sound("missing"), nullptr);
    }
    std::filesystem::remove_all(folder);
    using testing::AllOf;
    using testing::HasSubstr;
    // "missing" was asked for without an ending, but is reported as missing.wav.
    EXPECT_THAT(log.problems, testing::ElementsAre(AllOf(HasSubstr("spoilt.wav"), HasSubstr("not plain")),
                                                   AllOf(HasSubstr("missing.wav"), HasSubstr("No such file"))));
}

}  // namespace platform
