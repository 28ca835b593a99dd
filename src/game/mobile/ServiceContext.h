#pragma once

#include "engine/services/Services.h"
#include "game/mobile/BuildSettings.h"
#include "game/mobile/android/NE.h"

namespace game {

/// What the members of the services facade share: the device, the tests of its platform, the stage's set-up and the
/// log.
class ServiceContext {
public:
    ServiceContext(engine::Runtime& runtime, engine::Services& services, EventBroadcaster& bus, NE& lifecycle,
                   BuildSettings settings);

    engine::Runtime& runtime;
    engine::Services& services;
    EventBroadcaster& bus;
    const BuildSettings settings;

    void log(const std::string& message);

    /// Gives whether the call went through. What it throws is logged after `prefix`.
    bool attempt(const std::string& prefix, const std::function<void()>& call);

    /// Shows each logged message on screen, inside `parent`.
    void createLogUI(double fontSize, double yPos, engine::Container& parent);

    [[nodiscard]] bool isIOS() const { return isSystem("ip"); }
    [[nodiscard]] bool isAndroid() const { return isSystem("linux"); }
    [[nodiscard]] bool isWindows() const { return isSystem("win"); }

    void setFullScreen();

    /// "best", "high", "medium" or "low"; any other text changes nothing.
    void setDisplayQuality(std::string_view displayQuality);
    void initAndroid() { lifecycle.init(); }

private:
    [[nodiscard]] bool isSystem(std::string_view mark) const;

    NE& lifecycle;
    std::shared_ptr<engine::TextField> txtStatus;
    engine::Connection overlayTimer;
};

}  // namespace game
