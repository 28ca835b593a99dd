#include "game/screens/title/SlotCard.h"

#include "engine/system/Storage.h"
#include "game/api/utils/StringUtility.h"
#include "game/core/GameModule.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"

namespace game {
namespace {

constexpr double rankCentreX = 70;
constexpr double rankY = 58;

// The figures' frames: a note above them leaves less room, which a smaller rank makes.
constexpr int wholeFigures = 1;
constexpr int figuresBelowANote = 2;

// The confirmation's frames.
constexpr int erasing = 1;
constexpr int settingAside = 2;

}  // namespace

SlotCard::SlotCard(GameModule& gameObj, engine::Clip& card, int slot)
    : gameObj(gameObj), card(card), figures(card.clip("textclip")), slot(slot) {
    figures.ignorePresses();
    card.child("name_txt").takesPresses = false;
}

void SlotCard::refresh(bool startRefused) {
    using Trouble = engine::Storage::Trouble;
    if (rankText) std::exchange(rankText, nullptr)->removeFromParent();

    const auto labels = gameObj.userData->loadLabelsForSlot(slot);
    trouble = gameObj.userData->slotTrouble(slot);
    noteGoingBack(labels);
    isHeldElsewhere = gameObj.userData->isSlotHeldElsewhere(slot);
    // A slot that cannot be read is kept for when it can be. Until then it can be set aside, so that it never locks
    // its place.
    const bool isUnreadable = !labels && trouble == Trouble::unreadable;
    showsContents = labels || isUnreadable;
    card.text("name_txt").setText(labels ? labels->name : (isUnreadable ? "Unreadable" : "Empty Slot"));
    card.child("unreadable_mc").visible = isUnreadable;
    figures.visible = labels.has_value();

    // What another running game plays is neither played here too nor erased from under it.
    card.child("new_btn").visible = !showsContents && !isHeldElsewhere;
    card.child("select_btn").visible = labels && !isHeldElsewhere;
    engine::DisplayObject& bin = card.child("delete_btn");
    bin.visible = showsContents && !isHeldElsewhere;
    showConfirmation(bin.visible && card.child("confirmMC").visible);

    const Note note = noteFor(labels.has_value(), startRefused);
    card.child("empty_art").visible = !showsContents && note != Note::notStarted;
    engine::Clip& noteClip = card.clip("note_mc");
    noteClip.visible = note != Note::none;
    if (note != Note::none) noteClip.gotoAndStop(static_cast<int>(note));
    const bool isNoteAbove = note == Note::dayBefore || note == Note::backupUnreadable || note == Note::lastSaveDamaged;
    figures.gotoAndStop(isNoteAbove ? figuresBelowANote : wholeFigures);
    if (!labels) return;

    figures.text("points_txt").setText(StringUtility::addCommasToNumber(labels->score));
    figures.text("title_txt").setText(labels->title);
    figures.text("tips_txt").setText(StringUtility::convertCentsToDollars(labels->tips));
    rankText = gameObj.gameData->getTextSheet(TextSheet::small, labels->rank);
    rankText->moveTo({rankCentreX - rankText->width() / 2, rankY});
    figures.clip("medal").addChild(rankText);
}

void SlotCard::noteGoingBack(const std::optional<SlotLabels>& labels) {
    const bool isSameCareer = labels && shown && labels->name == shown->name;
    if (isSameCareer && labels->day < shown->day) {
        dayGoneBackFrom = std::max(dayGoneBackFrom.value_or(0), shown->day);
    } else if (!isSameCareer || (dayGoneBackFrom && labels->day >= *dayGoneBackFrom)) {
        // Another career, or the same one back at or past the day that it showed.
        dayGoneBackFrom.reset();
    }
    shown = labels;
}

SlotCard::Note SlotCard::noteFor(bool hasCareer, bool startRefused) const {
    using Trouble = engine::Storage::Trouble;
    if (isHeldElsewhere) return Note::heldElsewhere;
    // A game played while part of it cannot be read is not kept, and the player is told before playing.
    if (hasCareer && trouble == Trouble::backupUnreadable) return Note::backupUnreadable;
    if (hasCareer && trouble != Trouble::none) return Note::dayBefore;
    if (hasCareer && dayGoneBackFrom) return Note::lastSaveDamaged;
    if (!showsContents && startRefused) return Note::notStarted;
    return Note::none;
}

void SlotCard::showConfirmation(bool shown) {
    engine::Clip& confirmation = card.clip("confirmMC");
    confirmation.visible = shown;
    confirmation.gotoAndStop(showsTrouble() ? settingAside : erasing);
    confirmation.text("yes_btn.label_txt").setText(showsTrouble() ? "Clear" : "Erase");
}

}  // namespace game
