#pragma once

#include "game/data/KeptFigures.h"
#include "game/screens/common/MutePair.h"
#include "game/screens/common/PanelSlide.h"
#include "game/screens/common/Screen.h"
#include "game/screens/daycycle/WorkerPicture.h"

namespace game {

/// The recap of a finished day. It books the day as it opens, so nothing is lost if the game is closed while it plays,
/// and tells when the day could not be saved.
class EndOfDayScreen : public Screen {
public:
    explicit EndOfDayScreen(GameModule& gameObj);

private:
    void showAverages();
    void showServiceQuality(int quality);
    void updateScreen();
    void followTimeline();

    engine::Clip& inside;
    PanelSlide slide;
    MutePair mutePair;
    WorkerPicture worker;

    // Both are taken before the booking clears the day's tallies.
    const KeptFigures yesterdayData;
    const WorkerPicture::Mood mood;
};

}  // namespace game
