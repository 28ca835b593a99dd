// How long the player waits: for the title, and for a day.

#include "bench/Floors.h"
#include "bench/Meters.h"
#include "bench/Probes.h"
#include "bench/Table.h"
#include "game/events/GameControls.h"
#include "game/managers/CustomerManager.h"
#include "game/screens/daycycle/StartDayScreen.h"

namespace bench {
namespace {

constexpr double longestLaunch = 1000;
// The tighter of the two launch limits holds: a floor of 300 ms allows 600 ms, while a floor of
// 700 ms allows 1000 ms rather than 1400.
constexpr double mostFloorsInALaunch = 2;
constexpr double longestDayLoad = 700;
constexpr int launches = 7;
constexpr std::size_t fullLineup = 6;

// Plays a launch in this process just to learn which files it reads, so that the bare launch can
// be made to decode the same ones.
Files filesOfLaunch(const Display& display) {
    WindowedGame run(display.choose());
    run.waitForTitle();
    return run.filesRead;
}

Figure launch(const Display& display) {
    // The clock is read before the probe's process starts, and the probe answers with its own
    // reading of that clock. The difference thus includes starting the process.
    const auto timeOf = [&](Probe probe, const Files& files) {
        return medianOf(launches, [&] {
            const double start = nowInMilliseconds();
            return ask(probe, display, files).at(0) - start;
        });
    };
    const double floor = timeOf(Probe::bareLaunch, filesOfLaunch(display));
    return {timeOf(Probe::title, {}), floor, std::min(longestLaunch, mostFloorsInALaunch * floor)};
}

/// From the last frame of the shop's opening until the day's first frame has been drawn, at the game's own pace.
Figure dayLoad(const Display& display) {
    WindowedGame run(display.choose());
    run.startLateCareer();
    // The limit is meant for a full lineup, so a smaller one fails the row instead of flattering
    // it.
    if (run.game.customerManager->customerLineup().size() != fullLineup) throw std::runtime_error("Too few customers");

    const auto isAboutToLoad = [&] {
        const auto& opening = run.game.startDayScreen;
        return opening && opening->clip->currentFrame() == opening->clip->totalFrames() - 1;
    };
    run.player.playUntil("the shop to open", isAboutToLoad);
    // Playing up to here ran frames without a pause. The normal rate must be back before the clock
    // starts, or the waits between frames would be missing.
    run.system.runtime.frameRate = engine::Runtime::normalFrameRate;
    // Files read earlier are forgotten, so that the floor decodes only what was read during the
    // measured stretch.
    run.filesRead.clear();
    const double measured = millisecondsOf([&] {
        while (run.game.controls->gameplayTimer == 0) run.system.turn();
    });
    run.check();
    return {measured, millisecondsOf([&] { decodeAll(run.filesRead); }), longestDayLoad};
}

}  // namespace

void addLoadingRows() {
    addRow("launch to the title, " + desktop.name(), "ms", [] { return launch(desktop); });
    // Each measurement runs after this loop has ended, so it holds its own copy of the display.
    for (const Display& display : {desktop, phone})
        addRow("loading a day of six customers, " + display.name(), "ms", [=] { return dayLoad(display); });
}

}  // namespace bench
