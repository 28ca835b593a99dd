#pragma once

#include <optional>

#include "engine/display/Pointer.h"
#include "engine/events/Signal.h"

namespace game {

class Cup;
class GameModule;

/// Lets the player carry one cup about the mix station, and decides where it goes when it is let go. Each cup keeps to
/// the pointer that grabbed it, so several can be carried at once.
class CupDrag {
public:
    CupDrag(GameModule& gameObj, Cup& cup);

    /// Each frame of a drag: raises the beater of the free blender under the cup, or lights the trash.
    void hover();

    [[nodiscard]] bool isDragging() const { return static_cast<bool>(following); }

private:
    [[nodiscard]] bool canBeGrabbed() const;
    void clickCup(engine::PointerId pointer);
    void releaseCup();
    void drop();
    void leaveBlender();
    void hoverOver(std::optional<int> blender);
    [[nodiscard]] std::optional<int> freeBlenderUnderCup() const;

    GameModule& gameObj;
    Cup& cup;
    std::optional<int> hoveredBlender;
    engine::Connection press;
    engine::Connection following;
    engine::Connection release;
};

}  // namespace game
