#pragma once

#include "game/screens/common/Screen.h"

namespace game {

class GameModule;

class SlotSelectScreen : public Screen {
public:
    explicit SlotSelectScreen(GameModule& gameObj) : Screen(gameObj, "placeholderMC") {}
};

}  // namespace game
