#pragma once

#include "engine/display/Bitmap.h"
#include "game/models/CachedBitmapSheet.h"
#include "game/screens/common/Screen.h"
#include "game/screens/daycycle/TimedSlide.h"

namespace game {

/// Presents, one after another, the ingredients that are unlocked but not yet revealed, and marks each as revealed.
/// If a picture fails, it goes on without it.
class NewToppingScreen : public Screen {
public:
    explicit NewToppingScreen(GameModule& gameObj);

private:
    void setupTopping();
    void screenReady();
    void updateScreen();
    void finishScreen();

    engine::Clip& inside;
    std::optional<TimedSlide> slide;  ///< afresh for each ingredient
    const std::vector<std::string> toppingsToUnlock;
    std::size_t whichTopping = 0;
    CachedBitmapSheet toppingSheet;
    engine::BitmapPtr toppingBitmap;
    bool isWaitingForPicture = false;
};

}  // namespace game
