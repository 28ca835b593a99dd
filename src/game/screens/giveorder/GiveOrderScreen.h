#pragma once

#include "game/screens/common/Station.h"

namespace game {

class GameModule;

class GiveOrderScreen : public Station {
public:
    explicit GiveOrderScreen(GameModule& gameObj) : Station(gameObj, "placeholderMC") {}
};

}  // namespace game
