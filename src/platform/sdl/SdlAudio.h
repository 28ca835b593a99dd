#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/system/Audio.h"

namespace platform {

/// Mixes the packaged sounds with SDL2_mixer. Without a sound device everything works, in silence.
///
/// A new sound takes a free mixer channel or adds one; it never takes one from a sound that plays.
class SdlAudio : public engine::Audio {
public:
    explicit SdlAudio(const std::filesystem::path& assetFolder);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    std::shared_ptr<engine::Sound> sound(std::string_view name) override;
    void setGlobalVolume(double volume) override;
    [[nodiscard]] double globalVolume() const override { return masterVolume; }

private:
    class Channel;
    class Sample;
    struct Voice;

    /// Gives the mixer channel on which the voice now plays.
    int start(std::shared_ptr<Voice> voice, const engine::Playback& playback);

    std::filesystem::path folder;
    bool hasDevice;
    double masterVolume = 1;
    std::map<std::string, std::shared_ptr<Sample>> samples;
    std::vector<std::shared_ptr<Voice>> voices;  ///< what each mixer channel played last
};

}  // namespace platform
