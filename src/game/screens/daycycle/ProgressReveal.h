#pragma once

#include "game/data/KeptFigures.h"
#include "game/screens/common/ProgressCard.h"
#include "game/screens/daycycle/RankUpCheer.h"

namespace engine {
class Clip;
}

namespace game {

/// Winds the progress card back to before the finished day, then shows what the day brought, figure by figure.
class ProgressReveal {
public:
    /// `inside` is the clip that the card fills.
    ProgressReveal(GameModule& gameObj, ProgressCard& card, engine::Clip& inside, const KeptFigures& oldData);

    /// One frame. True in the frame in which the last figure shows; a cheer may play on after that.
    bool step();

private:
    void revealWhatIsDue();
    void reveal(std::string_view field);
    void finishBarRun();
    void playPop();

    GameModule& gameObj;
    ProgressCard& card;
    engine::Clip& inside;
    const KeptFigures oldData;
    double barTarget;
    RankUpCheer cheer;
    int revealTimer = 0;
};

}  // namespace game
