#pragma once

#include "game/data/KeptFigures.h"
#include "game/screens/common/Screen.h"

namespace game {

class GameModule;

class StartDayPanel : public Screen {
public:
    explicit StartDayPanel(GameModule& gameObj, const std::optional<KeptFigures>&) : Screen(gameObj, "placeholderMC") {}
};

}  // namespace game
