/*
 * Sets up a headless platform from the options, builds the game on it, and hands the pilot a way
 * to step it.
 */
#include "playtest/Driver.h"

#include "platform/services/DemoVideoAds.h"

namespace playtest {
namespace {

// Called while `entry` is being initialized, so touch and ads are settled before the game's
// constructor runs.
engine::Runtime& equipped(platform::HeadlessPlatform& platform, const DriverOptions& options) {
    platform.application.hasTouch = options.touch;
    if (options.demoAds) platform.services.videoAds = std::make_unique<platform::DemoVideoAds>(platform.runtime);
    return platform.runtime;
}

}  // namespace

// `log` is declared first, so it already collects problems while the game is being built.
HeadlessGame::HeadlessGame(const DriverOptions& options)
    : platform({.assetFolder = Driver::assetFolder(),
                .width = options.width,
                .height = options.height,
                .seed = options.seed},
               options.storage),
      entry(equipped(platform, options), platform.services) {}

Driver::Driver(const DriverOptions& options)
    : HeadlessGame(options), Pilot(entry.gameModule, log, [this] { platform.step(); }) {}

std::filesystem::path Driver::assetFolder() {
    return VELLORA_ASSET_DIR;
}

}  // namespace playtest
