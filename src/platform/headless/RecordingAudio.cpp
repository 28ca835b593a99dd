/*
 * Answers for a sound library without playing anything. The packaged sounds are listed once, at
 * construction; a name found among them gets a sound object whose plays are counted under the name
 * that was asked for. Looping channels are also remembered by weak pointer, so the queries see
 * just those that the game still holds and has not stopped. The sounds refer back to the audio
 * object, which must outlive them.
 */
#include "platform/headless/RecordingAudio.h"

#include "engine/Faults.h"

namespace platform {

class RecordingAudio::Channel : public engine::SoundChannel {
public:
    Channel(std::string name, double level) : name(std::move(name)), level(level) {}

    void setVolume(double volume) override { level = volume; }
    [[nodiscard]] double volume() const override { return level; }
    void stop() override { isStopped = true; }

    [[nodiscard]] bool plays(std::string_view sound) const { return !isStopped && name == sound; }

private:
    std::string name;
    double level;
    bool isStopped = false;
};

class RecordingAudio::Recorded : public engine::Sound {
public:
    Recorded(RecordingAudio& audio, std::string_view name) : audio(audio), name(name) {}

    engine::SoundChannelPtr play(const engine::Playback& playback) override {
        auto channel = std::make_shared<Channel>(name, playback.volume);
        ++audio.plays[name];
        // Loops that the game has let go are dropped here, so the list does not grow with each
        // play.
        std::erase_if(audio.loops, [](const auto& loop) { return loop.expired(); });
        if (playback.loop) audio.loops.push_back(channel);
        return channel;
    }

private:
    RecordingAudio& audio;
    std::string name;
};

RecordingAudio::RecordingAudio(const std::filesystem::path& assetFolder) {
    // A sound that cannot be listed is one that the library lacks.
    std::error_code error;
    for (std::filesystem::directory_iterator file(assetFolder / "sounds", error), end; !error && file != end;
         file.increment(error))
        packaged.insert(file->path().stem());
}

std::shared_ptr<engine::Sound> RecordingAudio::sound(std::string_view name) {
    // Extensions do not count: "steps.mp3" is found if the folder holds "steps.wav".
    if (packaged.contains(std::filesystem::path(name).stem())) return std::make_shared<Recorded>(*this, name);

    engine::reportFault("The library has no sound \"" + std::string(name) + "\"");
    return nullptr;
}

int RecordingAudio::timesPlayed(const std::string& name) const {
    const auto found = plays.find(name);
    return found == plays.end() ? 0 : found->second;
}

int RecordingAudio::loopsRunning(std::string_view name) const {
    int running = 0;
    for (const auto& loop : loops)
        if (const auto channel = loop.lock(); channel && channel->plays(name)) ++running;
    return running;
}

// Two loops at 0.5 and 0.25 give 0.75. The global volume is not part of it.
double RecordingAudio::loopVolume(std::string_view name) const {
    double sum = 0;
    for (const auto& loop : loops)
        if (const auto channel = loop.lock(); channel && channel->plays(name)) sum += channel->volume();
    return sum;
}

}  // namespace platform
