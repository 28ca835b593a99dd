#pragma once

#include "game/screens/common/Station.h"

namespace game {

class GameModule;

class OrderScreen : public Station {
public:
    explicit OrderScreen(GameModule& gameObj) : Station(gameObj, "placeholderMC") {}
};

}  // namespace game
