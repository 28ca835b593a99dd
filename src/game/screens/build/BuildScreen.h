#pragma once

#include "game/screens/common/Station.h"

namespace game {

class GameModule;

class BuildScreen : public Station {
public:
    explicit BuildScreen(GameModule& gameObj) : Station(gameObj, "placeholderMC") {}
};

}  // namespace game
