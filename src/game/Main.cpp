#include "game/Main.h"

namespace game {

Main::Main(engine::Runtime& runtime) : gameModule(runtime) {
    runtime.stage.isMultiTouch = true;
    gameModule.initGame();
}

}  // namespace game
