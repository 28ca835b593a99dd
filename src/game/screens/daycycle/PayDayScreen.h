#pragma once

#include "game/screens/common/Screen.h"
#include "game/screens/daycycle/TimedSlide.h"
#include "game/screens/daycycle/WorkerPicture.h"

namespace game {

/// Pays the weekly wage, which reaches the slot with its next write.
class PayDayScreen : public Screen {
public:
    explicit PayDayScreen(GameModule& gameObj);

private:
    void updateScreen();
    void moveWorker();
    void finishScreen();

    TimedSlide slide;
    WorkerPicture worker;
    bool workerDidBounce = false;
};

}  // namespace game
