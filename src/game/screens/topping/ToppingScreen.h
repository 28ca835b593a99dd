#pragma once

#include "game/screens/common/Station.h"

namespace game {

class GameModule;

class ToppingScreen : public Station {
public:
    explicit ToppingScreen(GameModule& gameObj) : Station(gameObj, "placeholderMC") {}
};

}  // namespace game
