#pragma once

#include <array>

#include "engine/display/Bitmap.h"
#include "engine/display/Clip.h"
#include "game/screens/common/CoastingScroller.h"
#include "game/screens/menu/PictureChain.h"

namespace game {

/// The pause menu's list of every badge, which the player drags and flings. A few panels draw it all: one that leaves
/// the view is refilled and comes in at the other end.
class BadgeBoard {
public:
    BadgeBoard(GameModule& gameObj, engine::Container& section);

    /// Loads the icons one after another; each shows as soon as it arrives. Once all are in, the list shows and the
    /// spinner goes.
    void loadNextBadgeThumb();

    /// One frame, while the section is shown.
    void updateBadgeScroller();

    [[nodiscard]] bool isScrollingBadges() const { return scroller.isHeld(); }

private:
    static constexpr int numBadgePanels = 9;

    struct Panel {
        engine::ClipPtr clip;
        engine::BitmapPtr icon;
        int badge = 0;
    };

    [[nodiscard]] double endY() const;
    [[nodiscard]] Panel& panelFor(int badge) { return badgePanels[badge % numBadgePanels]; }
    void keepWithinEnds();
    void recyclePanels();
    void populateBadgePanel(int badge);

    GameModule& gameObj;
    engine::Container& holder;
    engine::DisplayObject& spinner;
    const int totalBadges;
    std::array<Panel, numBadgePanels> badgePanels;
    PictureChain badgeThumbs;
    CoastingScroller scroller;
    engine::Connection press;
};

}  // namespace game
