#pragma once

#include "engine/events/Timers.h"
#include "engine/services/Services.h"

namespace platform {

/// The services that a desktop has: its language, calendar and browser, message boxes and, in a build that names a host
/// for the ad-id list, the web. The rest stay unsupported.
[[nodiscard]] engine::Services desktopServices(engine::Timers& timers);

}  // namespace platform
