/*
 * Hooks a frame step and a key handler to the runtime and keeps both connections in one list, so
 * clearing it stops the cycle. Each unpaused frame advances the timer and the HUD, then the
 * managers and stations. Once the day is over, the managers and all stations but the order station
 * stand still.
 */
#include "game/events/GameControls.h"

#include "game/core/GameModule.h"
#include "game/managers/CustomerManager.h"
#include "game/managers/TicketManager.h"
#include "game/screens/common/Station.h"
#include "game/screens/hud/GameHUD.h"

namespace game {
namespace {

constexpr double slowMotionFrameRate = 1;

}  // namespace

void GameControls::setupGameCycle() {
    listeners += gameObj.runtime.onFrame([this] { gameCycle(); });
    listeners += gameObj.runtime.onKeyUp([this](engine::Key key) { keyListener(key); });
}

void GameControls::gameCycle() {
    // Leaves before the timer is raised, so everything timed by it waits as well.
    if (gameObj.isPaused) return;

    using enum StationName;
    ++gameplayTimer;
    gameObj.hud->updateHUD();
    if (!gameObj.dayIsOver) {
        gameObj.customerManager->updateManager();
        gameObj.ticketManager->updateManager();
        for (const StationName name : {takeOrder, giveOrder, topping, build, mix})
            gameObj.station(name)->updateScreen();
    }
    // Last, because the lobby's update is where the day is torn down.
    gameObj.station(order)->updateScreen();
}

void GameControls::keyListener(engine::Key key) {
    if (key != engine::Key::keypad0) return;

    double& frameRate = gameObj.runtime.frameRate;
    // Any rate other than the normal one switches back to normal.
    frameRate = frameRate == engine::Runtime::normalFrameRate ? slowMotionFrameRate : engine::Runtime::normalFrameRate;
}

}  // namespace game
