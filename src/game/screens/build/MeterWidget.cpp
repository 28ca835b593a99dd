/*
 * Joins the dial, which holds the angle and speed, to the clip that shows them. Each update steps
 * the dial, places the dot from its angle and eases the housing in or out.
 */
#include "game/screens/build/MeterWidget.h"

#include "game/api/utils/Motion.h"
#include "game/api/utils/NumberUtility.h"
#include "game/core/GameModule.h"

namespace game {
namespace {

constexpr engine::Point meterCenter{44, 40.5};
constexpr double meterRadius = 66;
constexpr double widgetWidth = 126;

}  // namespace

MeterWidget::MeterWidget(GameModule& gameObj, engine::Clip& clip)
    : gameObj(gameObj), clip(clip), dot(clip.child("dot")), pourButton(clip.child("pour_btn")) {
    clip.x = gameObj.OFFSCREEN_LEFT - widgetWidth;
}

void MeterWidget::start() {
    dial.start();
    pourButton.visible = true;
}

void MeterWidget::stop() {
    dial.stop();
    pourButton.visible = false;
}

void MeterWidget::rewind() {
    // Starting a dial also sets it running, so a stopped one must be left alone.
    if (dial.isRunning()) dial.start();
}

void MeterWidget::aimPerfectly() {
    dial.start();
    // This has to follow the start, which puts the dot back at the left end.
    dial.centre();
    placeDot();
}

bool MeterWidget::update(bool isWanted) {
    dial.step();
    placeDot();

    const bool hasArrived = Motion::easeTo(clip.x, gameObj.OFFSCREEN_LEFT - (isWanted ? 0 : widgetWidth));
    // It stays visible on the way out until it has arrived.
    clip.visible = isWanted || !hasArrived;
    return isWanted && hasArrived;
}

void MeterWidget::placeDot() {
    const double radians = NumberUtility::degreesToRads(dial.angle());
    dot.moveTo(meterCenter + engine::Point{std::sin(radians), -std::cos(radians)} * meterRadius);
    dot.rotation = dial.angle();
}

}  // namespace game
