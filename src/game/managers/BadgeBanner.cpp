/*
 * Shows queued announcements one at a time. Each new entry and each finished banner leads to the
 * same check, which builds a clip for the front of the queue if none is up. From then on a frame
 * handler drives it through drop, hold and rise, with dropdownOnScreenTimer as the state, until
 * finish removes it and checks the queue again.
 */
#include "game/managers/BadgeBanner.h"

#include <utility>

#include "engine/Runtime.h"
#include "engine/display/Bitmap.h"
#include "game/api/utils/Motion.h"
#include "game/api/utils/StringUtility.h"
#include "game/api/utils/Tracer.h"
#include "game/core/GameModule.h"
#include "game/managers/SoundManager.h"
#include "game/models/CachedBitmapSheet.h"

namespace game {
namespace {

constexpr double dropdownX = 240;
constexpr double dropdownHeight = 48;
constexpr double dropdownStartY = -dropdownHeight;
constexpr double dropdownSpeed = 4;  ///< Each frame covers this part of the way that is left.
constexpr int dropdownOnScreenWait = 120;
constexpr engine::Point iconPlace{5, 5};

}  // namespace

BadgeBanner::BadgeBanner(GameModule& gameObj) : gameObj(gameObj) {}

void BadgeBanner::showEarningBadge(Announcement announcement) {
    Tracer::log("EARN BADGE #" + std::to_string(announcement.badge) + ". ADD TO QUEUE!");
    badgeQueue.push_back(std::move(announcement));
    checkForDisplayingBadges();
}

void BadgeBanner::checkForDisplayingBadges() {
    // An announcement that arrives while a banner is up just waits in the queue. The front entry
    // stays there while it is shown and is popped by finish.
    if (badgeDropdown || badgeQueue.empty()) return;

    const Announcement& next = badgeQueue.front();
    badgeDropdown = gameObj.runtime.library.makeClip("badgeDropdownMC");
    badgeDropdown->childrenTakePresses = false;
    badgeDropdown->isButton = true;
    badgeDropdown->moveTo({dropdownX, dropdownStartY});
    badgeDropdown->text("panel.title_txt").setText(next.title);
    badgeDropdown->text("panel.description_txt").setText(next.description);
    badgeDropdown->text("panel.reward_txt").setText(StringUtility::rewardText(next.reward));

    loadBadgeIcon(next.badge);
    gameObj.soundManager->playCachedSound("getstar.wav");

    dropdownOnScreenTimer = 0;
    gameObj.badgeOverlay->addChild(badgeDropdown);
    handlers += gameObj.runtime.onFrame([this] { animateBadgeDropdown(); });
    handlers += badgeDropdown->onPress([this](const engine::PointerEvent&) { clickBadgeDropdown(); });
}

void BadgeBanner::loadBadgeIcon(int badge) {
    const std::string path = packagedPictureFolder + "badges/badge" + std::to_string(badge) + ".png";
    // Keeps the banner above the edge until the loader has answered, since drop waits for this
    // flag.
    thumbIsLoaded = false;
    handlers += gameObj.runtime.loader.load(
        path,
        [this](engine::ImagePtr icon) {
            // Set even when the icon is null, so that a missing picture does not hold up the
            // banner and all those queued behind it.
            thumbIsLoaded = true;
            if (icon) thumbLoaded(std::move(icon));
        },
        [](const std::string& why) { Tracer::error("Error loading a thumb!: " + why); });
}

void BadgeBanner::thumbLoaded(engine::ImagePtr icon) {
    Tracer::info("Thumb loaded.");
    badgeDropdown->clip("panel").add<engine::Bitmap>(std::move(icon))->moveTo(iconPlace);
}

void BadgeBanner::animateBadgeDropdown() {
    if (dropdownOnScreenTimer == 0) {
        drop();
    } else if (dropdownOnScreenTimer < dropdownOnScreenWait) {
        ++dropdownOnScreenTimer;
    } else {
        rise();
    }
}

void BadgeBanner::drop() {
    if (!thumbIsLoaded) return;
    if (Motion::easeTo(badgeDropdown->y, 0, dropdownSpeed)) dropdownOnScreenTimer = 1;
}

void BadgeBanner::rise() {
    if (Motion::approach(badgeDropdown->y, dropdownStartY, dropdownSpeed)) finish();
}

void BadgeBanner::clickBadgeDropdown() {
    // One frame short of the end: the next frame counts 119 up to 120, and the one after that
    // starts the rise. A press during the drop skips the hold and sends the banner back from where
    // it is.
    dropdownOnScreenTimer = dropdownOnScreenWait - 1;
}

void BadgeBanner::finish() {
    // Dropping the connections first keeps frames, presses and a late picture from reaching a
    // banner that is gone. The clip must be null and the entry popped before the check, or it
    // would show nothing more or repeat this badge.
    handlers.clear();
    std::exchange(badgeDropdown, nullptr)->removeFromParent();
    badgeQueue.pop_front();
    checkForDisplayingBadges();
}

}  // namespace game
