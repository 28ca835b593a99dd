#include "platform/sdl/SdlAudio.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Faults.h"
#include "engine/Math.h"

namespace platform {
namespace {

// The format in which the sounds are baked, so that loading one is only reading it.
constexpr int sampleRate = 44100;
constexpr int speakers = 2;
constexpr int bytesPerSample = speakers * sizeof(Sint16);
constexpr int samplesPerBuffer = 1024;

constexpr int forever = -1;

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, speakers, samplesPerBuffer, nullptr, 0) == 0) return true;

    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

int share(double part, int whole) {
    return engine::roundToInt(std::clamp(part, 0.0, 1.0) * whole);
}

}  // namespace

/// The samples that one mixer channel reads.
struct SdlAudio::Voice {
    Voice(const Mix_Chunk& whole, const engine::Playback& playback) : chunk(whole) {
        const auto skipped = std::min<std::int64_t>(playback.start * sampleRate / 1000 * bytesPerSample, whole.alen);
        if (skipped <= 0) return;

        // The mixer cannot start within a chunk, so what is skipped goes to the end, where a one-shot drops it.
        rotated.resize(whole.alen);
        std::rotate_copy(whole.abuf, whole.abuf + skipped, whole.abuf + whole.alen, rotated.begin());
        chunk.abuf = rotated.data();
        if (!playback.loop) chunk.alen -= skipped;
    }

    Mix_Chunk chunk;
    std::vector<Uint8> rotated;
};

class SdlAudio::Channel : public engine::SoundChannel {
public:
    explicit Channel(const engine::Playback& playback) : loops(playback.loop), level(playback.volume) {}
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    ~Channel() override {
        if (loops) Channel::stop();
    }

    void setVolume(double volume) override {
        level = volume;
        if (!voice.expired()) Mix_Volume(index, share(volume, MIX_MAX_VOLUME));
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
    /// Without a chunk it is silent.
    Sample(SdlAudio& audio, Mix_Chunk* chunk) : audio(audio), chunk(chunk, Mix_FreeChunk) {}

    engine::SoundChannelPtr play(const engine::Playback& playback) override {
        auto channel = std::make_shared<Channel>(playback);
        if (!chunk) return channel;

        auto voice = std::make_shared<Voice>(*chunk, playback);
        channel->voice = voice;
        channel->index = audio.start(std::move(voice), playback);
        return channel;
    }

private:
    SdlAudio& audio;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk;
};

SdlAudio::SdlAudio(const std::filesystem::path& assetFolder)
    : folder(assetFolder / "sounds"), hasDevice(openDevice()) {}

SdlAudio::~SdlAudio() {
    if (!hasDevice) return;

    Mix_HaltChannel(-1);
    samples.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<engine::Sound> SdlAudio::sound(std::string_view name) {
    const auto file = (folder / name).replace_extension(".wav");
    if (const auto known = samples.find(file); known != samples.end()) return known->second;

    Mix_Chunk* chunk = hasDevice ? Mix_LoadWAV(file.c_str()) : nullptr;
    if (hasDevice ? chunk != nullptr : std::filesystem::exists(file))
        return samples[file] = std::make_shared<Sample>(*this, chunk);

    engine::reportFault("Cannot load " + file.string());
    return samples[file] = nullptr;
}

void SdlAudio::setGlobalVolume(double volume) {
    masterVolume = volume;
    if (hasDevice) Mix_MasterVolume(share(volume, MIX_MAX_VOLUME));
}

int SdlAudio::start(std::shared_ptr<Voice> voice, const engine::Playback& playback) {
    int index = 0;
    while (index < std::ssize(voices) && Mix_Playing(index)) ++index;
    if (index == std::ssize(voices)) {
        voices.emplace_back();
        Mix_AllocateChannels(index + 1);
    }

    constexpr int fullSide = 255;
    Mix_Volume(index, share(playback.volume, MIX_MAX_VOLUME));
    Mix_SetPanning(index, share(1 - playback.pan, fullSide), share(1 + playback.pan, fullSide));
    Mix_PlayChannel(index, &voice->chunk, playback.loop ? forever : 0);
    voices[index] = std::move(voice);
    return index;
}

}  // namespace platform
