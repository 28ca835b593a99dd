#pragma once

#include "engine/display/Container.h"

namespace game {

class GameModule;

/// The buttons `mute_btn` and `unmute_btn` of a clip, of which the one that applies shows.
class MutePair {
public:
    MutePair(GameModule& gameObj, const engine::Container& holder);
    MutePair(const MutePair&) = delete;
    MutePair& operator=(const MutePair&) = delete;

    /// Puts the pair near the right edge of the screen.
    void pinToRightEdge();
    void placeAt(double x);

    /// Catches up with a mute that was switched elsewhere.
    void updateMuteButton();

private:
    void clickMute();
    void clickUnmute();

    GameModule& gameObj;
    engine::DisplayObject& muteButton;
    engine::DisplayObject& unmuteButton;
    engine::Connections listeners;
};

}  // namespace game
