#pragma once

#include "game/models/Cup.h"
#include "game/screens/common/Station.h"
#include "game/screens/mix/MixLayout.h"

namespace game {

class MixScreen : public Station {
public:
    enum class Dragged { excluded, included };

    explicit MixScreen(GameModule& gameObj) : Station(gameObj, "placeholderMC") {}

    void quietSoundWhenPaused() {}
    [[nodiscard]] int getTotalBlending(Dragged = Dragged::excluded) const { return 0; }
    /// None for an empty blender. A dragged cup keeps its blender until it is dropped.
    [[nodiscard]] const Cup* cupOnBlender(int) const { return nullptr; }
};

}  // namespace game
