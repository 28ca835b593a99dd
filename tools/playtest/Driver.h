#pragma once

#include "game/Main.h"
#include "platform/headless/HeadlessPlatform.h"
#include "playtest/Pilot.h"

namespace playtest {

struct DriverOptions {
    int width = 568;  ///< the visible bounds of a 16:9 screen, with the pictures that load fastest
    int height = 320;
    bool touch = false;
    std::uint64_t seed = 1;
    std::shared_ptr<engine::Storage> storage;  ///< none: in memory
    bool demoAds = false;                      ///< a video is always ready: a card, with a "demoClose_btn"
};

/// The real game on the headless platform.
struct HeadlessGame {
    explicit HeadlessGame(const DriverOptions& options);

    ProblemLog log;
    platform::HeadlessPlatform platform;
    game::Main entry;
};

/// A pilot with a headless game of its own, which starts at its loading clip.
class Driver : public HeadlessGame, public Pilot {
public:
    explicit Driver(const DriverOptions& options = {});

    [[nodiscard]] static std::filesystem::path assetFolder();

    void screenshot(const std::filesystem::path& file) { platform.saveScreenshot(file); }
};

}  // namespace playtest
