#pragma once

#include "game/screens/common/Screen.h"

namespace game {

class GameModule;

class NewCustomerScreen : public Screen {
public:
    explicit NewCustomerScreen(GameModule& gameObj) : Screen(gameObj, "placeholderMC") {}
};

}  // namespace game
