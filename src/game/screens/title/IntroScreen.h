#pragma once

#include "game/screens/common/Screen.h"

namespace game {

class GameModule;

class IntroScreen : public Screen {
public:
    explicit IntroScreen(GameModule& gameObj) : Screen(gameObj, "placeholderMC") {}
};

}  // namespace game
