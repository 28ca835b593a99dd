#pragma once

#include "game/core/GameModule.h"

namespace engine {
struct Services;
}

namespace game {

class EventBroadcaster;
class NE;
class WexoAne;

/// The entry object: it starts the game on a runtime, and the game runs for as long as it lives. It owns the mobile
/// services' singletons, so only one can live at a time.
class Main {
public:
    Main(engine::Runtime& runtime, engine::Services& services);
    ~Main();

private:
    std::unique_ptr<EventBroadcaster> bus;
    std::unique_ptr<NE> lifecycle;
    std::unique_ptr<WexoAne> facade;

public:
    GameModule gameModule;
};

}  // namespace game
