#pragma once

#include <set>

#include "engine/services/Services.h"
#include "game/Main.h"
#include "platform/headless/MemoryStorage.h"
#include "platform/sdl/SdlPlatform.h"
#include "playtest/player/Player.h"

namespace bench {

using Files = std::set<std::filesystem::path>;

/// OpenGL takes frames on trust, and without a display to show them on it would pile them up undrawn.
void finishDrawing(const platform::Window& window);

/// The real game on the real platform, with a good player at it. Its frames follow each other without a pause.
class WindowedGame {
public:
    /// Far enough into a career for days of six customers, with long orders.
    static constexpr int lateRank = 60;

    /// The game stands at its loading clip.
    explicit WindowedGame(const platform::WindowOptions& options);

    /// Until the title has been drawn.
    void waitForTitle();

    /// From the title to the panel before a day of six customers.
    void startLateCareer();

    /// Lets the game run at its own pace.
    void runFor(std::chrono::milliseconds time);

    /// Throws if the game has reported a fault, since its figures would mean nothing.
    void check() const;

    /// Frames in between are not drawn, to get through days quickly.
    int drawsEvery = 1;

    Files filesRead;
    playtest::ProblemLog log;
    platform::MemoryStorage storage;
    platform::SdlPlatform system;

private:
    void runFrame();

    std::int64_t frames = 0;
    engine::Connections listeners;
    engine::Services services;
    game::Main entry;

public:
    game::GameModule& game = entry.gameModule;
    playtest::Pilot pilot{game, log, [this] { runFrame(); }};
    playtest::Player player{pilot};
};

}  // namespace bench
