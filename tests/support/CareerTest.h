#pragma once

#include <gtest/gtest.h>

#include "game/data/CustomerData.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "game/managers/ChallengeManager.h"
#include "playtest/Driver.h"

/// A game with a new career in slot 1 and no screen open: for tests of the rules, which need no pictures loaded.
class CareerTest : public testing::Test {
protected:
    CareerTest() { user.createNewSlot(1, "Dorvin"); }

    /// Plays on from a changed copy of the career.
    void edit(const std::function<void(game::Profile&)>& change) {
        game::Profile career = user.getProfile();
        change(career);
        user.setProfile(career);
    }

    playtest::Driver driver;
    game::GameModule& hub = driver.game;
    game::UserData& user = *hub.userData;
    game::CustomerData& customers = *hub.customerData;
    game::ChallengeManager& badges = *hub.challengeManager;
};
