/*
 * Runs the shop between days: pages of three panels, purchases paid from tips, and tips earned by
 * watching videos. A page turn changes whichSet at once, while followPageTurn watches the panels'
 * timeline and refills them when the old ones have left. Purchases and rewards both refresh the
 * tips and the panels. Leaving only starts the slide; updateScreen closes the shop once it is
 * gone.
 */
#include "game/screens/shop/ShopScreen.h"

#include <algorithm>

#include "game/api/utils/StringUtility.h"
#include "game/api/utils/Tracer.h"
#include "game/core/GameModule.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "game/event/EventBroadcaster.h"
#include "game/managers/SoundManager.h"
#include "game/mobile/WexoAne.h"

namespace game {
namespace {

constexpr std::int64_t videoReward = 1000;  ///< cents

/// The panels' timeline holds two runs, in which they come in, stand still and leave.
struct Run {
    int first, still, last;
};
// Reaching frame 11 refills the panels and jumps to 1, from where they play on to 6 and stop; the
// second run does the same with 22, 12 and 17.
constexpr Run runs[] = {{1, 6, 11}, {12, 17, 22}};

}  // namespace

ShopScreen::ShopScreen(GameModule& gameObj)
    : Screen(gameObj, "shopMC"),
      slide(clip->child("inside")),
      mutePair(gameObj, *clip),
      panelsClip(clip->clip("inside.panels")),
      leftButton(clip->child("left_btn")),
      rightButton(clip->child("right_btn")),
      workingArray(gameObj.userData->getAvailableBonuses()) {
    gameObj.gameOverlay->addChild(clip);
    // Panels count from 0 here and from 1 in the clip. They must all be in place before
    // populatePanels reads them.
    for (int panel = 0; panel < panelsPerSet; ++panel) {
        const std::string path = "inside.panels.panel" + std::to_string(panel + 1);
        panels.emplace_back(clip->clip(path));
        onPress(path + ".purchase_btn", [this, panel] { clickPurchase(panel); });
    }

    setupButtons();
    listenForVideos();
    showTips();
    populatePanels();
    onFrame([this] { updateScreen(); });
    gameObj.soundManager->switchMusic(Music::other);
}

void ShopScreen::setupButtons() {
    onPress("left_btn", [this] { turnPage(-1, "prevset"); });
    onPress("right_btn", [this] { turnPage(1, "nextset"); });
    onPress("backtogame_btn", [this] { clickBackToGame(); });
    onMouseDown("rewardBtn", [] { WexoAne::getIns().showUnityRewardVideo(); });

    leftButton.x = gameObj.OFFSCREEN_LEFT;
    rightButton.x = gameObj.OFFSCREEN_RIGHT;
    // Hidden until the panels first stand still, when followPageTurn shows those that lead to a
    // page.
    leftButton.visible = rightButton.visible = false;
    mutePair.pinToRightEdge();
}

void ShopScreen::listenForVideos() {
    // Keeps each subscription in `listeners`, together with the screen's others.
    const auto on = [this](std::string_view type, EventBroadcaster::Listener listener) {
        listeners += EventBroadcaster::getIns().addEventListener(type, std::move(listener));
    };
    on(GlobalEvent::VIDEO_REWARDED, [this](const auto&) { handleReward(); });
    on(GlobalEvent::VIDEO_LOADFAILED, [this](const auto&) { showVideoInfo("无广告,请稍候—>"); });
    on(GlobalEvent::VIDEO_RECEIVED, [this](const auto&) { showVideoInfo("广告加载成功"); });
}

void ShopScreen::updateScreen() {
    followPageTurn();
    // The start panel is brought up before the shop is removed, and the removal is the last thing
    // done.
    if (slide.step() != PanelSlide::Phase::gone) return;

    gameObj.showStartDayPanel();
    gameObj.removeShopScreen();
}

void ShopScreen::followPageTurn() {
    const int frame = panelsClip.currentFrame();
    for (const Run& run : runs) {
        // Checked on every frame, as the timeline plays by itself and has to be stopped here.
        if (frame == run.still) {
            panelsClip.stop();
            leftButton.visible = whichSet > 1;
            rightButton.visible = whichSet < pageCount();
        } else if (frame == run.last) {
            populatePanels();
            panelsClip.gotoAndPlay(run.first);
        }
    }
}

void ShopScreen::populatePanels() {
    const UserData& user = *gameObj.userData;
    for (int panel = 0; panel < panelsPerSet; ++panel) {
        // The last page may be short: with 7 upgrades it shows one panel and hides two.
        if (positionOf(panel) >= std::ssize(workingArray)) {
            panels[panel].hide();
            continue;
        }

        const int bonusIndex = workingArray[positionOf(panel)];
        const Upgrade& upgrade = *gameObj.gameData->getUpgradeFromBonusIndex(bonusIndex);
        // What was bought during this visit keeps its place in the list and shows as purchased.
        if (user.hasBonus(bonusIndex))
            panels[panel].showPurchased(upgrade, std::ranges::count(unsavedPurchases, bonusIndex) == 0);
        else
            panels[panel].offer(upgrade, user.getTipsTotal());
    }
    clip->text("inside.page_txt").setText("PAGE " + std::to_string(whichSet) + " OF " + std::to_string(pageCount()));
}

void ShopScreen::showTips() {
    clip->text("inside.tips_txt").setText(StringUtility::moneyText(gameObj.userData->getTipsTotal()));
}

void ShopScreen::clickPurchase(int panel) {
    // While a page turns, the panels that show are not those of `whichSet`.
    if (!slide.isStanding() || !panelsStandStill()) return;

    const int bonusIndex = workingArray[positionOf(panel)];
    // A refused purchase leaves the sound, the tips and the panels as they were.
    if (!gameObj.userData->purchaseBonus(bonusIndex)) {
        Tracer::error("(Error Purchasing)");
        return;
    }
    // The purchase stands, saved or not, so that it is charged once; its panel tells when it is not saved yet.
    if (gameObj.userData->isLastSaveKept())
        unsavedPurchases.clear();
    else
        unsavedPurchases.push_back(bonusIndex);

    gameObj.soundManager->playCachedSound("multicoin.wav");
    showTips();
    // All panels are filled again, since the lower tips may put the other offers out of reach.
    populatePanels();
}

// Nothing checks the range of whichSet here; it holds because each button shows only when there is
// a page on its side. The hiding below keeps that true from the moment an end is reached.
void ShopScreen::turnPage(int pages, std::string_view label) {
    if (slide.isLeaving() || !panelsStandStill()) return;

    playClick();
    whichSet += pages;
    panelsClip.gotoAndPlay(label);
    if (whichSet == 1) leftButton.visible = false;
    if (whichSet == pageCount()) rightButton.visible = false;
}

void ShopScreen::clickBackToGame() {
    slide.leave();
    clip->child("backtogame_btn").visible = false;
}

void ShopScreen::handleReward() {
    showVideoInfo("奖励已发放");
    gameObj.userData->addToTotalTips(videoReward);
    showTips();
    // The added 1000 cents may bring an offer within reach, so its Buy button has to appear.
    populatePanels();
}

void ShopScreen::showVideoInfo(std::string_view text) {
    clip->text("videoinfoTxt").setText(text);
}

// True once followPageTurn has stopped the timeline at a still frame; purchases and page turns
// wait for it.
bool ShopScreen::panelsStandStill() const {
    return !panelsClip.isPlaying();
}

// Rounds up: 7 upgrades at three to a page give (7 + 2) / 3 = 3 pages. An empty shop still counts
// as one page.
int ShopScreen::pageCount() const {
    return std::max(1, (static_cast<int>(workingArray.size()) + panelsPerSet - 1) / panelsPerSet);
}

}  // namespace game
