/*
 * Shows a row of pages with two clips, each of which keeps its page number as its current frame
 * and stands at that page's place. A press starts a drag and suspends the easing; the release
 * picks a target page from the two leaves. Each frame eases towards it and moves a leaf that is
 * out of view two pages on or back.
 */
#include "game/screens/menu/HelpPages.h"

#include <algorithm>

#include "game/api/utils/Motion.h"
#include "game/core/GameModule.h"
#include "game/managers/SoundManager.h"

namespace game {
namespace {

constexpr int helpPageMax = 15;
constexpr double helpPageWidth = 640;
constexpr double overdrag = 10;                     ///< how far the first and the last page give
constexpr double leapDistance = helpPageWidth + 5;  ///< a leaf further from the view than this leaps
constexpr double settleDivisor = 3;

/// Where a page lies in the scroller. Pages count from 1.
constexpr double pageX(int page) {
    return (page - 1) * helpPageWidth;
}

void showPage(engine::Clip& leaf, int page) {
    leaf.gotoAndStop(page);
    leaf.x = pageX(page);
}

}  // namespace

HelpPages::HelpPages(GameModule& gameObj, engine::Container& section)
    : gameObj(gameObj),
      scroller(section.clip("scroller")),
      oddLeaf(addLeaf("inside1", 1)),
      evenLeaf(addLeaf("inside2", 2)) {
    press = scroller.onPress([this](const engine::PointerEvent& event) { clickHelpScroller(event.pointer); });
}

void HelpPages::updateHelpScroller() {
    if (!grip) Motion::easeTo(scroller.x, helpTargetX, settleDivisor);
    leapfrog(oddLeaf);
    leapfrog(evenLeaf);
}

engine::Clip& HelpPages::addLeaf(std::string name, int page) {
    const engine::ClipPtr leaf = gameObj.runtime.library.makeClip("helpPagesMC");
    leaf->name = std::move(name);
    showPage(*leaf, page);
    scroller.addChild(leaf);
    return *leaf;
}

void HelpPages::clickHelpScroller(engine::PointerId pointer) {
    if (grip) return;

    // The scroller stands at minus the x of the page in view, so the track runs from -8960 - 10 to
    // 10; having no height, it allows sideways movement only.
    const engine::Rect track{-pageX(helpPageMax) - overdrag, 0, pageX(helpPageMax) + 2 * overdrag, 0};
    grip = Grip{scroller.x, gameObj.runtime.stage.startDrag(scroller, pointer, {.bounds = track}),
                gameObj.onRelease([this, pointer](const engine::PointerEvent& event) {
                    if (event.pointer == pointer) releaseHelpScroller();
                })};
    gameObj.soundManager->playCachedSound("buttonclick.wav");
}

void HelpPages::releaseHelpScroller() {
    const double moved = scroller.x - grip->startX;
    grip.reset();
    if (moved == 0) return;

    // With page 2 in view and the leaves at 1 and 2, a pull left of 3 returns to page 2; one of
    // 100 has sent the odd leaf to 3, and the row goes on there. The braces matter: this
    // std::minmax returns values, the two-argument form references to temporaries.
    const auto [lower, higher] = std::minmax({oddLeaf.currentFrame(), evenLeaf.currentFrame()});
    helpTargetX = -pageX(moved < 0 ? higher : lower);
    gameObj.soundManager->playCachedSound("trayslide.wav");
}

// With the scroller at -646, the odd leaf on page 1 is past 645 and jumps to page 3, now at 634.
// The 5 spare units keep a leaf in place while its neighbour is at rest.
void HelpPages::leapfrog(engine::Clip& leaf) const {
    const int page = leaf.currentFrame();
    const double fromView = leaf.x + scroller.x;
    if (fromView < -leapDistance && page + 2 <= helpPageMax)
        showPage(leaf, page + 2);
    else if (fromView > leapDistance && page - 2 >= 1)
        showPage(leaf, page - 2);
}

}  // namespace game
