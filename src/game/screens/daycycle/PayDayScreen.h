#pragma once

#include "game/screens/common/Screen.h"

namespace game {

class GameModule;

class PayDayScreen : public Screen {
public:
    explicit PayDayScreen(GameModule& gameObj) : Screen(gameObj, "placeholderMC") {}
};

}  // namespace game
