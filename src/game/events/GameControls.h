#pragma once

#include "engine/events/Signal.h"
#include "engine/system/Application.h"

namespace game {

class GameModule;

/// The game cycle of one working day: it steps the HUD, the managers and every station, shown or not.
class GameControls {
public:
    explicit GameControls(GameModule& gameObj) : gameObj(gameObj) {}

    void setupGameCycle();
    void removeGameCycle() { listeners.clear(); }
    void destroy() { removeGameCycle(); }

    /// The unpaused frames since the cycle started. All game timing counts these.
    int gameplayTimer = 0;

private:
    void gameCycle();
    void keyListener(engine::Key key);

    GameModule& gameObj;
    engine::Connections listeners;
};

}  // namespace game
