#pragma once

#include "engine/display/Clip.h"

namespace game {

/// One of the three machines that spring down from the ceiling over the cup, and back up.
class PourMachine {
public:
    /// It starts out of sight above the screen.
    PourMachine(engine::Clip& clip, double raisedY);

    /// Allows one more move, down or up. Without it a machine that has finished a move stays where it is.
    void rearm() { timer = 0; }

    void animate(bool isWanted);

    /// A frame of the tremble of a running motor.
    void shake();

    /// The shake may end only here, at the middle of its swing.
    [[nodiscard]] bool isMidShake() const { return clip.y == 0; }

    void holdAt(double y) { clip.y = y; }
    void raiseAtOnce() { clip.y = raisedY; }

private:
    engine::Clip& clip;
    double raisedY;
    int timer;  ///< frames into its move
    int shakeDirection = 1;
};

}  // namespace game
