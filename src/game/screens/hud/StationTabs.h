#pragma once

#include "engine/display/Clip.h"
#include "game/screens/common/StationName.h"

namespace game {

class GameModule;

/// The foot of the HUD: a tab at each edge that leads to the neighbouring station, and a point for each of the four.
class StationTabs {
public:
    StationTabs(GameModule& gameObj, const engine::Container& hudClip);
    StationTabs(const StationTabs&) = delete;
    StationTabs& operator=(const StationTabs&) = delete;

    /// Marks the station's point and offers its neighbours. The close-ups have neither.
    void showFor(StationName station);
    void hide();
    void destroy() { listeners.clear(); }

    [[nodiscard]] double pointX(StationName station) const;

private:
    void clickTab(Direction direction);

    GameModule& gameObj;
    engine::Clip& leftTab;
    engine::Clip& rightTab;
    engine::DisplayObject& hilite;
    std::map<StationName, engine::Clip*> points;
    engine::Connections listeners;
};

}  // namespace game
