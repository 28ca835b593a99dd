#include "game/Main.h"

#include "game/mobile/BuildSettings.h"
#include "game/mobile/WexoAne.h"

namespace game {

Main::Main(engine::Runtime& runtime, engine::Services& services)
    : bus(std::make_unique<EventBroadcaster>()),
      lifecycle(std::make_unique<NE>(runtime, *bus)),
      facade(std::make_unique<WexoAne>(runtime, services, *bus, *lifecycle, BuildSettings::configured())),
      gameModule(runtime) {
    // Before the hub listens, so that its lifecycle handlers have the last word.
    facade->initUnityAds(BuildSettings::configured().videoGameId, "");
    runtime.stage.isMultiTouch = true;
    gameModule.initGame();
}

Main::~Main() = default;

}  // namespace game
