/*
 * Mutes the game and slows its frames in the background, undoes both in the foreground, and turns
 * a QUIT event into an exit call. init connects all this to the runtime and the bus. gamePaused
 * changes before the matching event goes out, so listeners that read it see the new state.
 */
#include "game/mobile/android/NE.h"

#include "game/api/utils/Tracer.h"

namespace game {
namespace {

constexpr double minimumFrameRate = 0.0000001;
constexpr engine::Milliseconds exitRetryPeriod = 100;

}  // namespace

void NE::init() {
    // A second run would add the listeners again and, in the background, take the lowered frame
    // rate for the target.
    if (std::exchange(isStarted, true)) return;

    targetFrameRate = runtime.frameRate;
    listeners += runtime.onDeactivate([this] { enterBackground(); });
    listeners += runtime.onActivate([this] { enterForeground(); });
    listeners += runtime.onKeyDown([this](engine::Key key) { handleKey(key); });
    listeners += bus.addEventListener(GlobalEvent::QUIT, [this](const GlobalEvent&) { quitGame(); });
}

void NE::quitGame() {
    exitListener = runtime.onExiting([this](engine::ExitRequest& request) { handleExiting(request); });
    runtime.application.exit();
}

void NE::enterBackground() {
    runtime.audio.setGlobalVolume(0);
    gamePaused = true;
    bus.dispatchEvent(GlobalEvent(GlobalEvent::GAME_PAUSED));
    runtime.frameRate = minimumFrameRate;
}

void NE::enterForeground() {
    runtime.audio.setGlobalVolume(1);
    gamePaused = false;
    // This is the rate read in init; one set elsewhere since then is not kept.
    runtime.frameRate = targetFrameRate;
    bus.dispatchEvent(GlobalEvent(GlobalEvent::GAME_RESUME));
}

void NE::handleKey(engine::Key key) {
    if (key == engine::Key::home) enterBackground();
    if (key == engine::Key::back) Tracer::debug("BACKSPACE or BACK is pressed");
}

void NE::handleExiting(engine::ExitRequest& request) {
    request.isPrevented = true;
    if (!exitTimer) exitTimer = runtime.timers.every(exitRetryPeriod, [this] { runtime.application.exit(); });
}

}  // namespace game
