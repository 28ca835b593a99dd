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

}  // namespace

SlotCard::SlotCard(GameModule& gameObj, engine::Clip& card, int slot)
    : gameObj(gameObj), card(card), figures(card.clip("textclip")), slot(slot) {
    figures.ignorePresses();
    card.child("name_txt").takesPresses = false;
}

void SlotCard::refresh() {
    using Trouble = engine::Storage::Trouble;
    if (rankText) std::exchange(rankText, nullptr)->removeFromParent();

    const auto labels = gameObj.userData->loadLabelsForSlot(slot);
    trouble = gameObj.userData->slotTrouble(slot);
    // A slot that cannot be read is kept for when it can be. Until then it can be set aside, so that it never locks
    // its place.
    const bool isUnreadable = !labels && trouble == Trouble::unreadable;
    card.text("name_txt").setText(labels ? labels->name : (isUnreadable ? "Unreadable" : "Empty Slot"));
    card.child("new_btn").visible = !labels && !isUnreadable;
    card.child("unreadable_mc").visible = isUnreadable;
    figures.visible = card.child("select_btn").visible = labels.has_value();
    card.child("delete_btn").visible = labels || isUnreadable;

    // A game played while part of it cannot be read is not kept, and the player is told before playing.
    engine::Clip& unsaved = card.clip("unsaved_mc");
    unsaved.visible = labels && trouble != Trouble::none;
    unsaved.gotoAndStop(trouble == Trouble::backupUnreadable ? 2 : 1);
    if (!labels) return;

    figures.text("points_txt").setText(StringUtility::addCommasToNumber(labels->score));
    figures.text("title_txt").setText(labels->title);
    figures.text("tips_txt").setText(StringUtility::convertCentsToDollars(labels->tips));
    rankText = gameObj.gameData->getTextSheet(TextSheet::small, labels->rank);
    rankText->moveTo({rankCentreX - rankText->width() / 2, rankY});
    figures.addChild(rankText);
}

}  // namespace game
