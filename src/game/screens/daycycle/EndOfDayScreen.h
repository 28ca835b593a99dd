#pragma once

#include "game/screens/common/Screen.h"

namespace game {

class GameModule;

class EndOfDayScreen : public Screen {
public:
    explicit EndOfDayScreen(GameModule& gameObj) : Screen(gameObj, "placeholderMC") {}
};

}  // namespace game
