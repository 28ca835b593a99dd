#pragma once

#include "game/screens/common/Screen.h"

namespace game {

class GameModule;

class SplashScreen : public Screen {
public:
    explicit SplashScreen(GameModule& gameObj) : Screen(gameObj, "placeholderMC") {}
};

}  // namespace game
