#pragma once

#include "game/screens/common/Screen.h"

namespace game {

class GameModule;

class MainMenuScreen : public Screen {
public:
    explicit MainMenuScreen(GameModule& gameObj) : Screen(gameObj, "placeholderMC") {}
};

}  // namespace game
