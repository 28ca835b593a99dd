#pragma once

#include "game/screens/common/Screen.h"
#include "game/screens/daycycle/WorkerPicture.h"

namespace game {

/// The sunrise that gives the day's number. When it has played, the day's customers are loaded.
class StartDayScreen : public Screen {
public:
    explicit StartDayScreen(GameModule& gameObj);

private:
    void updateScreen();

    WorkerPicture worker;
    int workerFrame = 0;
};

}  // namespace game
