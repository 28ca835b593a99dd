/*
 * Makes up one cup a frame at a time from what the station shows: no stage is remembered here, so
 * a tap that did nothing is simply tried again at the next call.
 */
#include "playtest/player/BuildWork.h"

#include <cmath>

#include "game/screens/build/BuildScreen.h"

namespace playtest {
namespace {

using game::BuildScreen;

constexpr double meterMark = 0.5;
constexpr double meterReach = 0.025;  ///< just over half of the dot's longest stride, so that no pass is missed

}  // namespace

void BuildWork::fill(const game::CustomerOrder& order) {
    const BuildScreen& station = *game.buildScreen;
    if (station.canPour()) return pourOnTheMark();
    if (station.machineIsRunning()) return;

    if (!station.currentCup())
        hand.tap(*station.clip, "bins." + order.size);
    else if (station.mode() == BuildScreen::Mode::mixable)
        hand.tap(*station.clip, "mixable_panel." + order.mixable);
    else if (station.mode() == BuildScreen::Mode::syrup)
        hand.tap(*station.clip, "syrup_panel." + order.syrup);
}

void BuildWork::trash() {
    hand.tap(*game.buildScreen->clip, "widget.trash_btn");
}

// Taps only from about 0.475 to 0.525: a reading of 0.49 pours, while 0.53 waits for a later
// frame.
void BuildWork::pourOnTheMark() {
    const BuildScreen& station = *game.buildScreen;
    if (std::abs(station.meter().fraction() - meterMark) <= meterReach) hand.tap(*station.clip, "widget.pour_btn");
}

}  // namespace playtest
