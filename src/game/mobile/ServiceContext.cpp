/*
 * Gives the ad and device helpers their shared log, platform tests and display set-up. Messages go
 * to the tracer and, once createLogUI has run, to a text on screen as well. Failures caught by
 * attempt take the same way, so calls wrapped in it report there instead of throwing.
 */
#include "game/mobile/ServiceContext.h"

#include "game/api/utils/StringUtility.h"
#include "game/api/utils/Tracer.h"

namespace game {
namespace {

constexpr engine::Color overlayGreen = 0x00ff00;
constexpr double overlayLineHeight = 1.5;  // times the letters' size
constexpr engine::Milliseconds overlayRaisePeriod = 1000;

}  // namespace

ServiceContext::ServiceContext(engine::Runtime& runtime, engine::Services& services, EventBroadcaster& bus,
                               NE& lifecycle, BuildSettings settings)
    : runtime(runtime), services(services), bus(bus), settings(std::move(settings)), lifecycle(lifecycle) {}

void ServiceContext::log(const std::string& message) {
    Tracer::debug(message);
    if (txtStatus) txtStatus->setText(message);
}

// Only exceptions derived from std::exception are caught; anything else thrown passes through to
// the caller.
bool ServiceContext::attempt(const std::string& prefix, const std::function<void()>& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        log(prefix + error.what());
        return false;
    }
}

void ServiceContext::createLogUI(double fontSize, double yPos, engine::Container& parent) {
    // A second call replaces the earlier text, so there is one overlay at a time.
    if (txtStatus) txtStatus->removeFromParent();

    // As wide as the stage and one line high: letters of size 30 get a height of 45.
    txtStatus = runtime.library.makeText({.size = fontSize, .color = overlayGreen, .align = 0},
                                         runtime.stage.stageWidth(), fontSize * overlayLineHeight);
    txtStatus->name = "txtStatus";
    txtStatus->y = yPos;
    txtStatus->takesPresses = false;
    txtStatus->setText("Ready");
    parent.addChild(txtStatus);
    // Adding the text to the stage again each second brings it back above whatever has been added
    // since.
    overlayTimer = runtime.timers.every(overlayRaisePeriod, [this] { runtime.stage.addChild(txtStatus); });
}

void ServiceContext::setFullScreen() {
    if (isWindows()) return;

    services.display->fitExactly();
    services.display->orientAutomatically();
}

void ServiceContext::setDisplayQuality(std::string_view displayQuality) {
    using enum engine::Display::Quality;
    constexpr std::pair<std::string_view, engine::Display::Quality> qualities[] = {
        {"best", best}, {"high", high}, {"medium", medium}, {"low", low}};
    // The match is exact, so "Best" finds nothing and leaves the quality as it is.
    for (const auto& [name, quality] : qualities)
        if (name == displayQuality) services.display->setQuality(quality);
}

// Only the system's name is put into lower case, so `mark` must already be.
bool ServiceContext::isSystem(std::string_view mark) const {
    return StringUtility::lowerCase(runtime.application.operatingSystem()).find(mark) != std::string::npos;
}

}  // namespace game
