#pragma once

#include "game/screens/common/Screen.h"

namespace game {

class GameModule;

class ShopScreen : public Screen {
public:
    explicit ShopScreen(GameModule& gameObj) : Screen(gameObj, "placeholderMC") {}
};

}  // namespace game
