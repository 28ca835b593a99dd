/*
 * Draws a draggable list of badges with a few reused panels: badge n goes to panel n %
 * numBadgePanels, so neighbouring rows in view have panels of their own. Each frame moves the
 * holder, then limits it, then refills the panels whose rows changed, in that order, so that the
 * rows fit the place where the list is drawn. Icons come through the picture chain, and an arrival
 * refills its panel if that still shows the badge.
 */
#include "game/screens/menu/BadgeBoard.h"

#include <algorithm>

#include "game/api/utils/StringUtility.h"
#include "game/api/utils/Tracer.h"
#include "game/core/GameModule.h"
#include "game/data/UserData.h"
#include "game/managers/BitmapManager.h"
#include "game/managers/ChallengeManager.h"
#include "game/screens/common/Spinner.h"

namespace game {
namespace {

constexpr double badgePanelSpacing = 48;
constexpr double badgePanelStartY = 24;
constexpr double listMargins = 72;  ///< above the first row and below the last, together
constexpr double bounceSpeed = 1.3;
constexpr engine::Point iconPlace{5, 5};

/// What a panel says of a badge.
struct Caption {
    std::string title;
    std::string description;
    std::string reward;
    engine::Color color;
};

Caption captionOf(const ChallengeManager& badges, int badge) {
    constexpr engine::Color grey = 0x999999;
    constexpr engine::Color black = 0x000000;
    if (badges.shouldLockBadge(badge)) return {"Hidden Badge", "You haven't unlocked this topping yet!", "", grey};

    return {badges.getChallengeTitle(badge),
            badges.getChallengeDescription(badge) + " " + badges.getBadgeTallyString(badge),
            StringUtility::rewardText(badges.getChallengeRewardAmount(badge)), black};
}

}  // namespace

BadgeBoard::BadgeBoard(GameModule& gameObj, engine::Container& section)
    : gameObj(gameObj),
      holder(section.child<engine::Container>("badgeholder")),
      spinner(section.child("spinner")),
      totalBadges(gameObj.challengeManager->getNumberOfBadges()),
      badgeThumbs(gameObj.runtime.loader),
      scroller(gameObj, holder, CoastingScroller::Axis::y) {
    section.text("total_txt")
        .setText(std::to_string(gameObj.userData->getTotalBadgesEarned()) + "/" + std::to_string(totalBadges));

    // There must be at least numBadgePanels badges: each panel is filled here, and recyclePanels
    // needs totalBadges - numBadgePanels to be no less than 0.
    for (int badge = 0; badge < numBadgePanels; ++badge) {
        Panel& panel = panelFor(badge);
        panel.clip = gameObj.runtime.library.makeClip("badge_panel");
        panel.icon = panel.clip->add<engine::Bitmap>();
        panel.icon->moveTo(iconPlace);
        holder.addChild(panel.clip);
        populateBadgePanel(badge);
    }
    spinner.visible = false;
    press = holder.onPress([this](const engine::PointerEvent& event) { scroller.hold(event.pointer, endY(), 0); });
}

void BadgeBoard::loadNextBadgeThumb() {
    Tracer::log("Start loading the Badge Thumbs now.");
    std::vector<std::string> files;
    // The chain's index must equal the badge number, as picture() is later asked by it. The folder
    // is chosen once, here, while the earned mark is read at each fill.
    for (int badge = 0; badge < totalBadges; ++badge) {
        const std::string folder = gameObj.userData->hasBadge(badge) ? "badges" : "badgesgray";
        files.push_back(folder + "/badge" + std::to_string(badge) + ".png");
    }

    const auto loaded = [this](int badge) {
        // A panel that has moved on is left alone; this badge gets its icon when recyclePanels
        // next fills a panel with it.
        if (panelFor(badge).badge == badge) populateBadgePanel(badge);
    };
    const auto finished = [this] {
        Tracer::log("All badge thumbs loaded.");
        holder.visible = true;
        spinner.visible = false;
    };
    badgeThumbs.start(std::move(files), {.loaded = loaded, .finished = finished});
}

void BadgeBoard::updateBadgeScroller() {
    turnSpinner(spinner);
    scroller.step();
    if (!scroller.isHeld()) keepWithinEnds();
    recyclePanels();
}

// The holder's y with the list scrolled right down. Rows start 24 below the holder's top, so 72 -
// 24 = 48 units stay free beneath the last one.
double BadgeBoard::endY() const {
    return GameModule::screenHeight - badgePanelSpacing * totalBadges - listMargins;
}

void BadgeBoard::keepWithinEnds() {
    if (holder.y < endY()) scroller.speed = bounceSpeed;
    holder.y = std::clamp(holder.y, endY(), 0.0);
}

// The rows follow from where the list stands, not from its speed: a drag that ends between two frames has none.
void BadgeBoard::recyclePanels() {
    // With the holder at -130, (130 - 24) / 48 is 2.2, so rows 2 to 10 are wanted, and panels 0
    // and 1 take badges 9 and 10. At the top the quotient is -0.5, which the cast makes 0.
    const int rowsAbove = static_cast<int>((-holder.y - badgePanelStartY) / badgePanelSpacing);
    const int first = std::clamp(rowsAbove, 0, totalBadges - numBadgePanels);
    for (int badge = first; badge < first + numBadgePanels; ++badge)
        if (panelFor(badge).badge != badge) populateBadgePanel(badge);
}

// Writes all that differs between badges, the empty reward of a locked one included, since a
// reused panel still carries its last badge. The new y moves it to the other end: badge 10 goes to
// panel 1, at 24 + 10 * 48 = 504.
void BadgeBoard::populateBadgePanel(int badge) {
    Panel& panel = panelFor(badge);
    panel.badge = badge;
    panel.clip->y = badgePanelStartY + badge * badgePanelSpacing;
    panel.clip->child("earned").visible = gameObj.userData->hasBadge(badge);
    panel.icon->image = gameObj.challengeManager->shouldLockBadge(badge)
                            ? gameObj.bitmapManager->getSheetBitmapData("badge_locked")
                            : badgeThumbs.picture(badge);

    const Caption caption = captionOf(*gameObj.challengeManager, badge);
    engine::TextField& title = panel.clip->text("title_txt");
    engine::TextField& description = panel.clip->text("description_txt");
    title.setText(caption.title);
    title.setColor(caption.color);
    description.setText(caption.description);
    description.setColor(caption.color);
    panel.clip->text("reward_txt").setText(caption.reward);
}

}  // namespace game
