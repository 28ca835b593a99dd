#pragma once

#include "engine/display/Clip.h"
#include "game/screens/build/PourMeter.h"

namespace game {

class GameModule;

/// The pour meter's housing at the left edge of the screen. Its pour button shows while there is a pour to time.
class MeterWidget {
public:
    MeterWidget(GameModule& gameObj, engine::Clip& clip);

    void start();
    void stop();

    /// A running meter begins again from its left end.
    void rewind();

    /// Puts the dot on the middle at full speed, for the auto-pour.
    void aimPerfectly();

    /// Swings the dot, and slides the housing in or out. True while it stands all the way in.
    bool update(bool isWanted);

    [[nodiscard]] const PourMeter& meter() const { return dial; }

private:
    void placeDot();

    GameModule& gameObj;
    engine::Clip& clip;
    engine::DisplayObject& dot;
    engine::DisplayObject& pourButton;
    PourMeter dial;
};

}  // namespace game
