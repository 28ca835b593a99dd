#pragma once

#include "game/models/Cup.h"
#include "game/screens/common/Station.h"

namespace game {

class BuildScreen : public Station {
public:
    explicit BuildScreen(GameModule& gameObj) : Station(gameObj, "placeholderMC") {}

    [[nodiscard]] const Cup* currentCup() const { return nullptr; }
    [[nodiscard]] engine::Point getMachineButtonCoords(std::string_view) const { return {}; }
};

}  // namespace game
