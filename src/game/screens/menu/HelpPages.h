#pragma once

#include "engine/display/Clip.h"

namespace game {

class GameModule;

/// The pause menu's help: a row of pages that the player drags sideways and that settles on one of them. Two clips
/// draw them all, by leapfrogging each other.
class HelpPages {
public:
    HelpPages(GameModule& gameObj, engine::Container& section);
    HelpPages(const HelpPages&) = delete;
    HelpPages& operator=(const HelpPages&) = delete;

    /// One frame, while the section is shown.
    void updateHelpScroller();

private:
    struct Grip {
        double startX;
        engine::Connection drag;
        engine::Connection release;
    };

    engine::Clip& addLeaf(std::string name, int page);
    void clickHelpScroller(engine::PointerId pointer);
    void releaseHelpScroller();
    void leapfrog(engine::Clip& leaf) const;

    GameModule& gameObj;
    engine::Container& scroller;

    /// Each stands at the frame of its page: the one at the odd pages, the other at the even ones.
    engine::Clip& oddLeaf;
    engine::Clip& evenLeaf;

    double helpTargetX = 0;
    std::optional<Grip> grip;
    engine::Connection press;
};

}  // namespace game
