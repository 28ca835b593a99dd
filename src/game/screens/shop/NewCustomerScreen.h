#pragma once

#include "engine/display/Bitmap.h"
#include "game/models/CachedBitmapSheet.h"
#include "game/screens/common/Screen.h"
#include "game/screens/daycycle/TimedSlide.h"

namespace game {

/// Presents the customer who first comes in on the coming day. If their picture fails, it goes on without it.
class NewCustomerScreen : public Screen {
public:
    explicit NewCustomerScreen(GameModule& gameObj);

private:
    void screenReady();
    void updateScreen();
    void finishScreen();

    TimedSlide slide;
    const int customer;  ///< a roster index
    CachedBitmapSheet customerSheet;
    engine::BitmapPtr customerBitmap;
    std::size_t customerFrame = 0;
};

}  // namespace game
