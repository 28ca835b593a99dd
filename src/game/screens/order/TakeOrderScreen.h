#pragma once

#include "game/screens/common/Station.h"

namespace game {

class GameModule;

class TakeOrderScreen : public Station {
public:
    explicit TakeOrderScreen(GameModule& gameObj) : Station(gameObj, "placeholderMC") {}
};

}  // namespace game
