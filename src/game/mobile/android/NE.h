#pragma once

#include "engine/Runtime.h"
#include "game/event/EventBroadcaster.h"

namespace game {

/// The Android lifecycle and key handler: it silences the game and all but stops its frames while it is in the
/// background, and carries out the request to quit. `NE` is its name in the services package, kept for its callers.
class NE : public Singleton<NE> {
public:
    NE(engine::Runtime& runtime, EventBroadcaster& bus) : Singleton("NE"), runtime(runtime), bus(bus) {}

    /// Starts listening; a second call does nothing.
    void init();
    void quitGame();

    bool gamePaused = false;

private:
    void enterBackground();
    void enterForeground();
    void handleKey(engine::Key key);
    void handleExiting(engine::ExitRequest& request);

    engine::Runtime& runtime;
    EventBroadcaster& bus;
    bool isStarted = false;
    double targetFrameRate = engine::Runtime::normalFrameRate;
    engine::Connections listeners;
    engine::Connection exitListener;
    engine::Connection exitTimer;
};

}  // namespace game
