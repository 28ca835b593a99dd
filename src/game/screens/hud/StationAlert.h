#pragma once

#include "engine/display/Bitmap.h"
#include "engine/display/Container.h"
#include "game/models/CachedBitmapSheet.h"

namespace game {

/// A picture that blinks over a station's point, to call the player there.
class StationAlert {
public:
    StationAlert(engine::Container& hudClip, SheetPtr sheet, double pointX);

    void start();
    void stop();
    void update();

private:
    SheetPtr sheet;
    engine::BitmapPtr bitmap;
    bool isShowing = false;
    int frame = 0;
};

}  // namespace game
