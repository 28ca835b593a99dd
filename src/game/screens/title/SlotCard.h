#pragma once

#include "engine/display/Bitmap.h"
#include "engine/display/Clip.h"
#include "engine/system/Storage.h"

namespace game {

class GameModule;

/// Shows what one save slot holds, with the buttons that apply to it.
class SlotCard {
public:
    SlotCard(GameModule& gameObj, engine::Clip& card, int slot);

    /// Reads the slot afresh.
    void refresh();

    void showConfirmation(bool shown) { card.child("confirmMC").visible = shown; }

    /// What of the slot could not be read when the card was last shown, and the card told of.
    [[nodiscard]] engine::Storage::Trouble shownTrouble() const { return trouble; }

private:
    GameModule& gameObj;
    engine::Clip& card;
    engine::Clip& figures;
    int slot;
    engine::BitmapPtr rankText;
    engine::Storage::Trouble trouble = engine::Storage::Trouble::none;
};

}  // namespace game
