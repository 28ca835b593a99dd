#pragma once

#include "engine/display/Container.h"

namespace game {

class GameModule;

/// The career at a glance: name, rank and rank bar, tips and points, the week and the wage. It fills a clip that was
/// made from the template `progress_card`.
class ProgressCard {
public:
    /// Shows the career as it stands, today's takings included.
    ProgressCard(GameModule& gameObj, engine::Container& card);

    void showRank(int rank);

    /// The way to the next rank, from 0 to 1.
    void showProgress(double fraction);

private:
    void showTakings();
    void showWeek();

    GameModule& gameObj;
    engine::Container& card;
    engine::DisplayObject& bar;
};

}  // namespace game
