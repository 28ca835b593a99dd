// What a screen costs while it waits for the player.

#include <thread>

#include "bench/Meters.h"
#include "bench/Rows.h"
#include "bench/Table.h"
#include "game/events/GameControls.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr auto watchTime = 4s;
constexpr int settlingFrames = 300;
constexpr int framesIntoDay = 1500;
// Over the 4 s of watching, this allows 0.08 s of processor time.
constexpr double mostPercent = 2;

struct StillScreen {
    const char* name;
    void (*reach)(WindowedGame& run);  ///< from the day's panel
};

// All start from the day's panel, where `settleOn` has brought the game. The first entry is that
// panel itself, so it has nothing to do.
constexpr StillScreen stillScreens[] = {
    {"day's panel", [](WindowedGame&) {}},
    {"shop", [](WindowedGame& run) { run.pilot.pressWhenReady("shop_btn"); }},
    {"pause menu", [](WindowedGame& run) {
         run.player.playUntil("a busy shop", [&] { return run.game.controls->gameplayTimer >= framesIntoDay; });
         run.player.hand.lift();
         run.pilot.pressWhenReady("pause_btn");
     }}};

// Reaches the screen and gives its animations time to end before anything is measured. Few frames
// are drawn on the way, and the last second passes at the game's own pace, as the measurement
// will.
void settleOn(const StillScreen& screen, WindowedGame& run) {
    run.drawsEvery = settlingFrames;
    run.startLateCareer();
    screen.reach(run);
    run.pilot.step(settlingFrames);
    run.runFor(1s);
    run.check();
}

// With a limit of 0, a single redraw within the 4 s misses it.
Figure redraws(const StillScreen& screen) {
    WindowedGame run(phone.choose());
    settleOn(screen, run);
    // The window has been drawn to on the way here, so only the difference counts.
    const auto before = run.system.window.timesDrawn();
    run.runFor(watchTime);
    return {static_cast<double>(run.system.window.timesDrawn() - before), 0, 0};
}

/// The floor is the same process asleep, which leaves the mixer.
Figure processorShare(const StillScreen& screen) {
    WindowedGame run(phone.choose());
    settleOn(screen, run);
    // The braces evaluate from left to right, so the game is watched first and the sleep follows.
    // `run` is still open during the sleep, which keeps its background threads in the floor.
    return {percentOfACore([&] { run.runFor(watchTime); }),
            percentOfACore([] { std::this_thread::sleep_for(watchTime); }), mostPercent};
}

}  // namespace

void addStillRows() {
    for (const StillScreen& screen : stillScreens) {
        const std::string name = std::string("still ") + screen.name;
        // The screen and the name are copied into the measurement, which runs after this function
        // has returned.
        addRow(name + ": redrawn, " + phone.name(), "times", [=] { return redraws(screen); });
        addRow(name + ": share of a core, " + phone.name(), "%", [=] { return processorShare(screen); });
    }
}

}  // namespace bench
