#pragma once

#include "game/screens/common/Station.h"

namespace game {

class GameModule;

class MixScreen : public Station {
public:
    explicit MixScreen(GameModule& gameObj) : Station(gameObj, "placeholderMC") {}
};

}  // namespace game
