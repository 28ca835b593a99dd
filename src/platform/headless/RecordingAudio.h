#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/system/Audio.h"

namespace platform {

/// Makes no sound, and remembers what it was asked to play. Sounds go by the names that the game uses.
class RecordingAudio : public engine::Audio {
public:
    explicit RecordingAudio(const std::filesystem::path& assetFolder);

    std::shared_ptr<engine::Sound> sound(std::string_view name) override;
    void setGlobalVolume(double volume) override { masterVolume = volume; }
    [[nodiscard]] double globalVolume() const override { return masterVolume; }

    [[nodiscard]] int timesPlayed(const std::string& name) const;
    void forgetPlays() { plays.clear(); }

    /// The loops of that name that run now, and their volumes added up.
    [[nodiscard]] int loopsRunning(std::string_view name) const;
    [[nodiscard]] double loopVolume(std::string_view name) const;

private:
    class Channel;
    class Recorded;

    std::set<std::string> packaged;
    std::map<std::string, int> plays;
    std::vector<std::weak_ptr<Channel>> loops;
    double masterVolume = 1;
};

}  // namespace platform
