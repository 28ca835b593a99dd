#pragma once

#include "game/screens/common/StarRow.h"
#include "game/screens/giveorder/Verdict.h"

namespace game {

/// The stars and the seal of the customer who is being served, and the large seal that rises when a new one is won.
class AwardDisplay {
public:
    AwardDisplay(GameModule& gameObj, engine::Container& holder);

    /// As they stand before the order counts.
    void show(const Standing& standing);

    /// Starts to play what the order changes.
    void announce(const Verdict& verdict);
    void step();

private:
    void raiseLargeSeal();

    GameModule& gameObj;
    engine::Container& holder;
    StarRow stars;
    engine::BitmapPtr seal;
    engine::BitmapPtr largeSeal;
    int sealLevel = Seal::none;
};

}  // namespace game
