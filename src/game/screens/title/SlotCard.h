#pragma once

#include "engine/display/Bitmap.h"
#include "engine/display/Clip.h"

namespace game {

class GameModule;

/// Shows what one save slot holds, with the buttons that apply to it.
class SlotCard {
public:
    SlotCard(GameModule& gameObj, engine::Clip& card, int slot);

    /// Reads the slot afresh.
    void refresh();

    void showConfirmation(bool shown) { card.child("confirmMC").visible = shown; }

private:
    GameModule& gameObj;
    engine::Clip& card;
    engine::Clip& figures;
    int slot;
    engine::BitmapPtr rankText;
};

}  // namespace game
