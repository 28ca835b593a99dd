#pragma once

#include <optional>

#include "engine/display/Bitmap.h"
#include "engine/display/Clip.h"
#include "engine/system/Storage.h"
#include "game/data/UserData.h"

namespace game {

class GameModule;

/// Shows what one save slot holds, with the buttons that apply to it.
///
/// A slot that another running game plays offers nothing to press, and a note on the card tells what will not be
/// kept. The note never hides the career's figures.
class SlotCard {
public:
    SlotCard(GameModule& gameObj, engine::Clip& card, int slot);

    /// Reads the slot afresh. `startRefused`: a new career could not be started in it a moment ago.
    void refresh(bool startRefused = false);

    /// The question that the bin asks, which tells whether the slot's files will be erased or kept aside.
    void showConfirmation(bool shown);

    /// What of the slot could not be read when the card was last shown, and the card told of.
    [[nodiscard]] engine::Storage::Trouble shownTrouble() const { return trouble; }
    /// Whether the card told that the slot could not be read whole: its files may be all there is of a career, so its
    /// bin keeps them aside rather than erasing them.
    [[nodiscard]] bool showsTrouble() const { return showsContents && trouble != engine::Storage::Trouble::none; }
    /// Whether another running game played the slot when the card was last shown.
    [[nodiscard]] bool showsHeldElsewhere() const { return isHeldElsewhere; }
    /// The career that the card shows, which is the one that Play is to play.
    [[nodiscard]] const std::optional<SlotLabels>& shownCareer() const { return shown; }

private:
    /// The frames of the card's note.
    enum class Note { none, dayBefore, backupUnreadable, heldElsewhere, notStarted, lastSaveDamaged };

    [[nodiscard]] Note noteFor(bool hasCareer, bool startRefused) const;
    /// Remembers the career shown, and whether it has gone back to an earlier day than the card showed of it.
    void noteGoingBack(const std::optional<SlotLabels>& labels);

    GameModule& gameObj;
    engine::Clip& card;
    engine::Clip& figures;
    int slot;
    engine::BitmapPtr rankText;
    engine::Storage::Trouble trouble = engine::Storage::Trouble::none;
    bool showsContents = false;  ///< a career, or that the slot cannot be read
    bool isHeldElsewhere = false;
    std::optional<SlotLabels> shown;
    /// The later day that the card showed of the same career before it went back, which tells that the last save has
    /// been set aside since as damaged, and the day before stands in.
    std::optional<int> dayGoneBackFrom;
};

}  // namespace game
