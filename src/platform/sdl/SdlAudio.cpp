/*
 * Plays wave files through SDL2_mixer. A sound is loaded on first request and kept by path;
 * playing it makes a voice, which holds the samples for the mixer, and a channel, which the game
 * uses to control it. The audio object owns the voice until its mixer channel is used again, and
 * the game's channel only watches it, so an old handle cannot disturb a newer sound. Without a
 * device no voice is made, and the mixer is left alone.
 */
#include "platform/sdl/SdlAudio.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Faults.h"
#include "engine/Math.h"
#include "platform/sdl/WaveFile.h"

namespace platform {
namespace {

constexpr int samplesPerBuffer = 1024;

// The mixer's count of repeats, where -1 means without end.
constexpr int forever = -1;

// A failure undoes the first step, so false leaves nothing to close. The last argument, 0, allows
// no change of format: SDL converts for the device, and the samples can be mixed as they are.
bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(WaveFile::sampleRate, AUDIO_S16LSB, WaveFile::speakers, samplesPerBuffer, nullptr, 0) == 0)
        return true;

    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// The clamp matters for panning: at pan 0.2 the left side gets 0.8 of 255, which is 204, and the
// right side 1.2, held to 255.
int share(double part, int whole) {
    return engine::roundToInt(std::clamp(part, 0.0, 1.0) * whole);
}

}  // namespace

/// The samples that one mixer channel reads.
struct SdlAudio::Voice {
    Voice(const WaveFile& file, const engine::Playback& playback) : file(file) {
        std::span samples = file.samples();
        // From milliseconds to bytes. A start beyond the end skips the whole sound: a one-shot is
        // left empty, and a loop begins at its beginning.
        const auto skipped = std::min<std::int64_t>(
            playback.start * WaveFile::sampleRate / 1000 * WaveFile::bytesPerSample, std::ssize(samples));
        if (skipped > 0) {
            // The mixer cannot start within a chunk, so what is skipped goes to the end, where a one-shot drops it.
            rotated.resize(samples.size());
            std::ranges::rotate_copy(samples, samples.begin() + skipped, rotated.begin());
            // With 300 of 1000 bytes skipped, the copy holds bytes 300 to 999 and then 0 to 299. A
            // loop plays all 1000, a one-shot the first 700.
            samples = std::span(rotated).first(samples.size() - (playback.loop ? 0 : skipped));
        }
        // The mixer only reads a chunk.
        chunk = {.abuf = const_cast<Uint8*>(samples.data()),
                 .alen = static_cast<Uint32>(samples.size()),
                 .volume = MIX_MAX_VOLUME};
    }

    // Owned by the Sample, which stays in the audio object's map and so outlives the voice.
    const WaveFile& file;
    // Points into the file's samples or into the rotated copy, so the voice must live as long as
    // the mixer may read it.
    Mix_Chunk chunk;
    std::vector<Uint8> rotated;
};

class SdlAudio::Channel : public engine::SoundChannel {
public:
    explicit Channel(const engine::Playback& playback) : loops(playback.loop), level(playback.volume) {}
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    // A loop ends when the game drops its handle, for nothing else would end it; a one-shot plays
    // out.
    ~Channel() override {
        if (loops) Channel::stop();
    }

    void setVolume(double volume) override {
        level = volume;
        // Once the voice is gone, the index may belong to another sound, so the new level is only
        // remembered.
        const auto playing = voice.lock();
        if (!playing) return;

        Mix_Volume(index, share(volume, MIX_MAX_VOLUME));
        // The mixer keeps a silent sound's place without reading it.
        if (volume == 0) playing->file.rest();
    }

    [[nodiscard]] double volume() const override { return level; }

    void stop() override {
        if (!voice.expired()) Mix_HaltChannel(index);
    }

    std::weak_ptr<Voice> voice;  ///< gone once the mixer channel has passed to another sound
    int index = 0;

private:
    bool loops;
    double level;
};

class SdlAudio::Sample : public engine::Sound {
public:
    Sample(SdlAudio& audio, const std::filesystem::path& path) : audio(audio), file(path) {}

    engine::SoundChannelPtr play(const engine::Playback& playback) override {
        auto channel = std::make_shared<Channel>(playback);
        if (!audio.hasDevice) return channel;

        auto voice = std::make_shared<Voice>(file, playback);
        // Set before the voice is moved away; afterwards the audio object holds the one lasting
        // reference.
        channel->voice = voice;
        channel->index = audio.start(std::move(voice), playback);
        return channel;
    }

private:
    SdlAudio& audio;
    WaveFile file;
};

SdlAudio::SdlAudio(const std::filesystem::path& assetFolder)
    : folder(assetFolder / "sounds"), hasDevice(openDevice()) {}

SdlAudio::~SdlAudio() {
    if (!hasDevice) return;

    // The mixer reads the voices' memory from its own thread, so it is halted and closed before
    // the members are destroyed.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<engine::Sound> SdlAudio::sound(std::string_view name) {
    // The extension asked for does not matter: "steps.mp3" loads "steps.wav".
    const auto file = (folder / name).replace_extension(".wav");
    if (const auto known = samples.find(file); known != samples.end()) return known->second;

    try {
        return samples[file] = std::make_shared<Sample>(*this, file);
    } catch (const std::runtime_error& error) {
        engine::reportFault("Cannot load " + file.string() + ": " + error.what());
        // The failure is remembered too, so a missing file is tried and reported once.
        return samples[file] = nullptr;
    }
}

void SdlAudio::setGlobalVolume(double volume) {
    masterVolume = volume;
    if (hasDevice) Mix_MasterVolume(share(volume, MIX_MAX_VOLUME));
}

int SdlAudio::start(std::shared_ptr<Voice> voice, const engine::Playback& playback) {
    int index = 0;
    while (index < std::ssize(voices) && Mix_Playing(index)) ++index;
    // All channels are busy. The mixer is told the new total, not how many to add, and so keeps in
    // step with the list of voices.
    if (index == std::ssize(voices)) {
        voices.emplace_back();
        Mix_AllocateChannels(index + 1);
    }

    constexpr int fullSide = 255;
    // A mixer channel keeps its last volume, so volume and panning are set before the sound
    // starts.
    Mix_Volume(index, share(playback.volume, MIX_MAX_VOLUME));
    Mix_SetPanning(index, share(1 - playback.pan, fullSide), share(1 + playback.pan, fullSide));
    Mix_PlayChannel(index, &voice->chunk, playback.loop ? forever : 0);
    // Only now may the channel's former voice go, as the mixer has turned to the new chunk. Its
    // release also cuts off the former sound's handle.
    voices[index] = std::move(voice);
    return index;
}

}  // namespace platform
