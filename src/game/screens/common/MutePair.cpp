/*
 * Shows one of two buttons according to the sound manager's mute state, which is read afresh at
 * each update and not kept here. A press changes that state first and then updates the pair.
 */
#include "game/screens/common/MutePair.h"

#include "game/core/GameModule.h"
#include "game/managers/SoundManager.h"
#include "game/screens/common/ScreenEdge.h"

namespace game {

MutePair::MutePair(GameModule& gameObj, const engine::Container& holder)
    : gameObj(gameObj), muteButton(holder.child("mute_btn")), unmuteButton(holder.child("unmute_btn")) {
    listeners += muteButton.onPress([this](const auto&) { clickMute(); });
    listeners += unmuteButton.onPress([this](const auto&) { clickUnmute(); });
    updateMuteButton();
}

void MutePair::pinToRightEdge() {
    placeAt(ScreenEdge::right(gameObj, muteButton));
}

void MutePair::placeAt(double x) {
    // Both share one x, so the button that appears stands where the other was.
    muteButton.x = unmuteButton.x = x;
}

void MutePair::updateMuteButton() {
    unmuteButton.visible = gameObj.soundManager->isMute();
    muteButton.visible = !unmuteButton.visible;
}

void MutePair::clickMute() {
    gameObj.soundManager->muteSound();
    updateMuteButton();
}

void MutePair::clickUnmute() {
    gameObj.soundManager->unmuteSound();
    updateMuteButton();
    // The click comes after the sound is back on; muting plays none.
    gameObj.soundManager->playCachedSound("buttonclick.wav");
}

}  // namespace game
