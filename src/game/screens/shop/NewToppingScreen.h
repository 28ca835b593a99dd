#pragma once

#include "game/screens/common/Screen.h"

namespace game {

class GameModule;

class NewToppingScreen : public Screen {
public:
    explicit NewToppingScreen(GameModule& gameObj) : Screen(gameObj, "placeholderMC") {}
};

}  // namespace game
