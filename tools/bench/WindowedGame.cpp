/*
 * Opens the game in a window and steps it, either as fast as it can go or at its normal pace. The
 * pilot and the player advance it through `runFrame`, which draws only some frames, while waiting
 * for the title and `runFor` turn the platform's own loop. Listeners count the frames and collect
 * the files read, and the loops here watch that count to know when a frame has passed.
 */
#include "bench/WindowedGame.h"

#include "platform/services/DesktopServices.h"
#include "playtest/Driver.h"

namespace bench {
namespace {

constexpr std::uint64_t seed = 1;
constexpr double withoutPause = 1e9;  ///< frames a second

}  // namespace

void finishDrawing(const platform::Window& window) {
    if (window.isAccelerated()) reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
}

WindowedGame::WindowedGame(const platform::WindowOptions& options)
    : system(options, playtest::Driver::assetFolder(), storage, seed),
      services(platform::desktopServices(system.runtime.timers)),
      entry(system.runtime, services) {
    listeners += system.runtime.onFrame([this] { ++frames; });
    listeners += system.runtime.loader.onRead([this](const auto& file) { filesRead.insert(file); });
}

void WindowedGame::waitForTitle() {
    while (!game.splashScreen) system.turn();
    // The splash screen exists before it is drawn, so one more frame must pass.
    for (const auto before = frames; frames == before;) system.turn();
}

void WindowedGame::startLateCareer() {
    waitForTitle();
    playtest::startCareerAtRank(pilot, lateRank);
    player.playUntil("the day's panel", [this] { return game.startDayPanel != nullptr; });
}

void WindowedGame::runFor(std::chrono::milliseconds time) {
    // `runFrame` may have left the rate without a pause.
    system.runtime.frameRate = engine::Runtime::normalFrameRate;
    for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;)
        system.turn();
}

void WindowedGame::check() const {
    if (!log.problems.empty()) throw std::runtime_error(log.problems.front());
}

void WindowedGame::runFrame() {
    engine::Runtime& runtime = system.runtime;
    // `frames + 1` is the frame about to run: with `drawsEvery` at 10, frames 10, 20 and so on are
    // drawn, and with 1 each is.
    if ((frames + 1) % drawsEvery == 0) {
        runtime.frameRate = withoutPause;
        // A turn need not bring a frame, so it turns until the count moves.
        for (const auto before = frames; frames == before;) system.turn();
        return finishDrawing(system.window);
    }
    // Does by hand what a turn would, but without drawing. Pending loads are completed before the
    // frame, so that it does not run ahead of its files.
    runtime.fireTimers();
    while (runtime.loader.isBusy()) runtime.completeOneLoad();
    runtime.runFrame();
}

}  // namespace bench
