#pragma once

#include <gmock/gmock.h>

#include "playtest/Driver.h"

/// The real game at its title screen. The test fails if any fault or logged error is left when it ends.
class TestGame : public playtest::Driver {
public:
    explicit TestGame(const playtest::DriverOptions& options = {}) : Driver(options) {
        waitUntil("the title screen", [this] { return game.splashScreen != nullptr; });
    }

    ~TestGame() { EXPECT_THAT(log.problems, testing::IsEmpty()); }
};
