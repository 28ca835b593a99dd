#pragma once

#include "game/screens/common/Screen.h"

namespace game {

class GameModule;

class StartDayScreen : public Screen {
public:
    explicit StartDayScreen(GameModule& gameObj) : Screen(gameObj, "placeholderMC") {}
};

}  // namespace game
