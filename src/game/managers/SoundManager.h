#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/events/Signal.h"
#include "engine/system/Audio.h"

namespace game {

class GameModule;

/// The six loops: one for each of four stations, the title's, and one for the other screens. `none` is silence.
enum class Music {
    title,
    order,
    build,
    grill,  ///< The mix station's loop, whatever the name says.
    topping,
    other,
    none,
};

/// Plays the music and the effects. All six loops start together and never stop: changing the music only changes
/// their volumes, so a tune that comes back goes on from wherever it has got to.
class SoundManager {
public:
    explicit SoundManager(GameModule& gameObj);

    /// Cross-fades over about a second; while muted, switches at once.
    void switchMusic(Music music);

    void muteSound();
    void unmuteSound();
    [[nodiscard]] bool isMute() const { return muted; }

    /// Plays an effect once, and keeps it at hand until the day ends.
    void playCachedSound(std::string_view name);
    void clearCachedSounds() { cachedSounds.clear(); }

    /// Gives the channel, or none for an unknown name and for a one-shot while muted. A loop runs for as long as its
    /// channel is held; one started while muted has volume 0.
    engine::SoundChannelPtr playSound(std::string_view name, engine::Playback playback = {});

private:
    void setVolume(Music music, double volume);
    void stepFade();
    void finishFade();

    GameModule& gameObj;
    std::map<Music, engine::SoundChannelPtr> tracks;
    Music playingWhichTrack = Music::none;
    std::optional<Music> fadingWhichTrack;
    int fadeTicks = 0;
    engine::Connection fadeTimer;
    bool muted = false;
    std::map<std::string, std::shared_ptr<engine::Sound>, std::less<>> cachedSounds;
};

}  // namespace game
