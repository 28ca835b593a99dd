/*
 * Fills one shop panel, either as an offer or as a purchase, with show() setting what both have in
 * common.
 */
#include "game/screens/shop/ShopPanel.h"

#include "game/api/utils/StringUtility.h"
#include "game/data/Upgrade.h"

namespace game {

void ShopPanel::offer(const Upgrade& upgrade, std::int64_t tips) {
    show(upgrade, upgrade.tag);
    clip.text("description_txt").setText(upgrade.description);
    clip.text("effect_txt").setText(upgrade.effect);
    clip.text("price_txt").setText(StringUtility::convertCentsToDollars(upgrade.price));

    // Tips equal to the price are enough.
    const bool isAffordable = upgrade.price <= tips;
    clip.child("cost").visible = true;
    clip.child("purchase_btn").visible = isAffordable;
    clip.child("moretips").visible = !isAffordable;
}

void ShopPanel::showPurchased(const Upgrade& upgrade, bool isSaved) {
    // Has to come before the lines below: show() hides the unsaved mark, which is then set by
    // `isSaved`.
    show(upgrade, isSaved ? "purchased" : "unsaved");
    for (const auto* field : {"description_txt", "effect_txt", "price_txt"}) clip.text(field).setText("");
    for (const auto* part : {"cost", "purchase_btn", "moretips"}) clip.child(part).visible = false;
    clip.child("unsaved_mc").visible = !isSaved;
}

// `picture` is a frame label of the thumbnail: the upgrade's tag, "purchased" or "unsaved".
void ShopPanel::show(const Upgrade& upgrade, std::string_view picture) {
    clip.visible = true;
    clip.child("unsaved_mc").visible = false;
    clip.text("title_txt").setText(upgrade.title);
    clip.clip("thumb").gotoAndStop(picture);
}

}  // namespace game
