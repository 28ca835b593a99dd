#pragma once

#include "playtest/Camera.h"

namespace playtest {

/// Plays from start-up, with slot 1 empty, until the camera has seen every screen, station, lesson and help page.
void takeTour(Driver& driver, Camera& camera);

}  // namespace playtest
