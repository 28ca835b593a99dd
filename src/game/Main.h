#pragma once

#include "game/core/GameModule.h"

namespace game {

/// The entry object: it starts the game on a runtime, and the game runs for as long as it lives.
class Main {
public:
    explicit Main(engine::Runtime& runtime);

    GameModule gameModule;
};

}  // namespace game
