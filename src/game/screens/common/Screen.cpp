/*
 * Makes a screen's clip from the library and gathers its press, mouse and frame handlers in one
 * list, so that destroy can drop them together before it takes the clip off its parent.
 */
#include "game/screens/common/Screen.h"

#include "game/core/GameModule.h"
#include "game/managers/SoundManager.h"

namespace game {

Screen::Screen(GameModule& gameObj, std::string_view clipName)
    : clip(gameObj.runtime.library.makeClip(clipName)), gameObj(gameObj) {}

void Screen::destroy() {
    listeners.clear();
    clip->removeFromParent();
}

void Screen::onPress(std::string_view path, std::function<void()> handler) {
    // The handler is moved into the listener, which leaves out the event.
    listeners += clip->child(path).onPress([handler = std::move(handler)](const auto&) { handler(); });
}

void Screen::onMouseDown(std::string_view path, std::function<void()> handler) {
    listeners += clip->child(path).onMouseDown([handler = std::move(handler)](const auto&) { handler(); });
}

void Screen::onFrame(std::function<void()> handler) {
    listeners += gameObj.runtime.onFrame(std::move(handler));
}

void Screen::playClick() {
    gameObj.soundManager->playCachedSound("buttonclick.wav");
}

}  // namespace game
