#pragma once

#include "playtest/Camera.h"
#include "playtest/StagedStorage.h"

namespace playtest {

/// Plays from start-up, with slot 1 empty, until the camera has seen every screen, station, lesson and help page, and
/// what the player sees when a slot or its saves are in trouble, which the stage makes them.
void takeTour(Driver& driver, StagedStorage& stage, Camera& camera);

}  // namespace playtest
