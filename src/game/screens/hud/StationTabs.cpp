/*
 * Leads the player along the row of stations by a fixed table of routes. The same table decides
 * which tabs are offered, what they display and where a press goes, so a tab without a route is
 * hidden and its press does nothing. Each route also carries the tutorial steps that permit the
 * press and are finished by it.
 */
#include "game/screens/hud/StationTabs.h"

#include <array>

#include "game/api/utils/Tracer.h"
#include "game/core/GameModule.h"
#include "game/core/TrainingGates.h"
#include "game/managers/SoundManager.h"
#include "game/screens/hud/GameHUD.h"

namespace game {
namespace {

using enum StationName;

constexpr std::array tabOrder{order, build, mix, topping};
constexpr double tabWidth = 110;
constexpr int pointShownFrame = 1;
constexpr int pointAwayFrame = 2;

/// Where a tab leads from a station, and the tutorial steps at which that is what the player is asked to do.
struct Route {
    StationName from;
    Direction direction;
    StationName to;
    TrainingStep::Steps trainingSteps;
};

// Order has no way left and topping none right, as they are the ends of the row. A station missing
// here altogether gets no tabs.
constexpr Route routes[] = {
    {order, Direction::toRight, build, TrainingGate::tabOrderToBuild},
    {build, Direction::toRight, mix, TrainingGate::tabBuildToMix},
    {mix, Direction::toRight, topping, TrainingGate::tabMixToTopping},
    {topping, Direction::toLeft, mix, TrainingGate::tabToppingToMix},
    {mix, Direction::toLeft, build, TrainingGate::tabMixToBuild},
    {build, Direction::toLeft, order, TrainingGate::tabBuildToOrder},
};

const Route* findRoute(StationName from, Direction direction) {
    for (const Route& route : routes)
        if (route.from == from && route.direction == direction) return &route;
    return nullptr;
}

void showTab(engine::Clip& tab, const Route* route) {
    tab.visible = route != nullptr;
    if (route) tab.gotoAndStop(nameOf(route->to));
}

}  // namespace

StationTabs::StationTabs(GameModule& gameObj, const engine::Container& hudClip)
    : gameObj(gameObj),
      leftTab(hudClip.clip("station_left_btn")),
      rightTab(hudClip.clip("station_right_btn")),
      hilite(hudClip.child("hilite")) {
    // Both edges must be set before the spacing below is worked out from them.
    leftTab.x = gameObj.OFFSCREEN_LEFT;
    rightTab.x = gameObj.OFFSCREEN_RIGHT;
    listeners += leftTab.onPress([this](const auto&) { clickTab(Direction::toLeft); });
    listeners += rightTab.onPress([this](const auto&) { clickTab(Direction::toRight); });

    // The points share the room between the tabs.
    const double spacing = (rightTab.x - leftTab.x - 2 * tabWidth) / tabOrder.size();
    // With the tabs 640 apart, the spacing is (640 - 220) / 4 = 105, and the four points run from
    // 157.5 left of the centre to 157.5 right of it.
    double x = GameModule::screenWidth / 2.0 - spacing * (tabOrder.size() - 1) / 2;
    for (const StationName station : tabOrder) {
        points[station] = &hudClip.clip("point_" + std::string(nameOf(station)));
        // The exchange hands this point the current x and moves x on for the next.
        points[station]->x = std::exchange(x, x + spacing);
    }
    // No point or route belongs to none, so the marker and both tabs start hidden.
    showFor(none);
}

void StationTabs::showFor(StationName station) {
    for (const auto& [name, point] : points) point->gotoAndStop(name == station ? pointShownFrame : pointAwayFrame);
    hilite.visible = points.contains(station);
    // Looked up only after the check above, since pointX throws for a station without a point.
    if (hilite.visible) hilite.x = pointX(station);
    showTab(leftTab, findRoute(station, Direction::toLeft));
    showTab(rightTab, findRoute(station, Direction::toRight));
}

void StationTabs::hide() {
    // The points and the marker stay, so during a slide they still show the station being left.
    leftTab.visible = rightTab.visible = false;
}

double StationTabs::pointX(StationName station) const {
    return points.at(station)->x;
}

void StationTabs::clickTab(Direction direction) {
    Tracer::info(direction == Direction::toLeft ? "Click Station Left" : "Click Station Right");
    GameHUD& hud = *gameObj.hud;
    if (hud.duringTransition() || hud.ticketTray.isZoomMode() || gameObj.ticketManager->isDraggingTicket()) return;

    const Route* route = findRoute(hud.currentStation(), direction);
    // Outside the table, as in a close-up, there is no route and the press is ignored.
    if (!route || !gameObj.allows(route->trainingSteps)) return;

    hud.startTransition(route->to, direction);
    gameObj.finishTrainingStep(route->trainingSteps);
    gameObj.soundManager->playCachedSound("buttonclick.wav");
}

}  // namespace game
