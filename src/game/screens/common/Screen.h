#pragma once

#include "engine/display/Clip.h"

namespace game {

class GameModule;

/// What stations and the screens outside the day have in common: one library clip, and listeners that end with it.
class Screen {
public:
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;

    /// Stops listening and takes the clip off its layer. The object stays valid until the running handler returns.
    virtual void destroy();

    const engine::ClipPtr clip;

protected:
    /// The clip is on no layer yet.
    Screen(GameModule& gameObj, std::string_view clipName);

    /// Listens for presses on the clip's descendant at `path`.
    void onPress(std::string_view path, std::function<void()> handler);

    /// The same, for the mouse and the first finger only.
    void onMouseDown(std::string_view path, std::function<void()> handler);

    /// Calls the handler every frame, paused or not.
    void onFrame(std::function<void()> handler);

    /// Plays the sound of a pressed button.
    void playClick();

    GameModule& gameObj;
    engine::Connections listeners;
};

}  // namespace game
