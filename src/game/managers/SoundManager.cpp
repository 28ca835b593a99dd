/*
 * Keeps the music loops running side by side and changes tunes by moving volume from one to
 * another. A switch starts a timer whose steps raise the new track and lower the old one, until
 * the last step makes the new track the playing one. Muting works on the global volume, apart from
 * the tracks' own.
 */
#include "game/managers/SoundManager.h"

#include "game/core/GameModule.h"

namespace game {
namespace {

constexpr engine::Milliseconds fadeSpeed = 100;
constexpr int ticksPerFade = 10;
constexpr double maxVolume = 1;

constexpr std::pair<Music, const char*> tunes[] = {
    {Music::title, "title_music"},       {Music::order, "orderscreen_music"},     {Music::build, "buildscreen_music"},
    {Music::grill, "grillscreen_music"}, {Music::topping, "toppingscreen_music"}, {Music::other, "other_music"}};

}  // namespace

SoundManager::SoundManager(GameModule& gameObj) : gameObj(gameObj) {
    // A tune that gives no channel is left out of `tracks`, and setVolume then passes over it. So
    // it does for `none`, which makes fading to silence an ordinary fade.
    for (const auto& [music, name] : tunes)
        if (auto channel = playSound(name, {.loop = true, .volume = 0})) tracks[music] = std::move(channel);
}

void SoundManager::switchMusic(Music music) {
    // While muted, a repeated request goes on, so that a fade begun before muting is finished at
    // once.
    if (!muted && fadingWhichTrack == music) return;
    // Ending the earlier fade first leaves only one track to fade out.
    if (fadingWhichTrack) finishFade();
    if (music == playingWhichTrack) return;

    fadingWhichTrack = music;
    fadeTicks = 0;
    if (muted)
        finishFade();
    else
        fadeTimer = gameObj.runtime.timers.every(fadeSpeed, [this] { stepFade(); });
}

void SoundManager::stepFade() {
    if (++fadeTicks == ticksPerFade) return finishFade();

    // After 3 of 10 ticks the new track is at 0.3 and the old one at 0.7.
    const double volume = maxVolume * fadeTicks / ticksPerFade;
    setVolume(*fadingWhichTrack, volume);
    setVolume(playingWhichTrack, maxVolume - volume);
}

// Needs a fade under way: the target is read without a check, and cleared in the same step.
void SoundManager::finishFade() {
    fadeTimer.cancel();
    setVolume(playingWhichTrack, 0);
    playingWhichTrack = *std::exchange(fadingWhichTrack, std::nullopt);
    setVolume(playingWhichTrack, maxVolume);
}

void SoundManager::setVolume(Music music, double volume) {
    if (const auto track = tracks.find(music); track != tracks.end()) track->second->setVolume(volume);
}

void SoundManager::muteSound() {
    muted = true;
    gameObj.runtime.audio.setGlobalVolume(0);
}

void SoundManager::unmuteSound() {
    muted = false;
    gameObj.runtime.audio.setGlobalVolume(maxVolume);
}

void SoundManager::playCachedSound(std::string_view name) {
    auto cached = cachedSounds.find(name);
    if (cached == cachedSounds.end()) {
        auto sound = gameObj.runtime.audio.sound(name);
        // An unknown name is not cached, so it is looked up again next time.
        if (!sound) return;
        cached = cachedSounds.emplace(name, std::move(sound)).first;
    }
    cached->second->play({});
}

engine::SoundChannelPtr SoundManager::playSound(std::string_view name, engine::Playback playback) {
    if (muted && !playback.loop) return nullptr;
    if (muted) playback.volume = 0;

    const auto sound = gameObj.runtime.audio.sound(name);
    return sound ? sound->play(playback) : nullptr;
}

}  // namespace game
