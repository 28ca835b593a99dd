#include "game/screens/title/SlotCard.h"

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
    if (rankText) std::exchange(rankText, nullptr)->removeFromParent();

    const auto labels = gameObj.userData->loadLabelsForSlot(slot);
    // A slot that cannot be read is kept for when it can be, and offers nothing until then.
    const bool isUnreadable = !labels && gameObj.userData->isSlotUnreadable(slot);
    card.text("name_txt").setText(labels ? labels->name : (isUnreadable ? "Unreadable" : "Empty Slot"));
    card.child("new_btn").visible = !labels && !isUnreadable;
    card.child("unreadable_mc").visible = isUnreadable;
    figures.visible = card.child("select_btn").visible = card.child("delete_btn").visible = labels.has_value();
    if (!labels) return;

    figures.text("points_txt").setText(StringUtility::addCommasToNumber(labels->score));
    figures.text("title_txt").setText(labels->title);
    figures.text("tips_txt").setText(StringUtility::convertCentsToDollars(labels->tips));
    rankText = gameObj.gameData->getTextSheet(TextSheet::small, labels->rank);
    rankText->moveTo({rankCentreX - rankText->width() / 2, rankY});
    figures.addChild(rankText);
}

}  // namespace game
