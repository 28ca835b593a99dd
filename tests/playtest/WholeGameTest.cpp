// The game from end to end, through presses, drags and frames alone.

#include <gmock/gmock.h>

#include "engine/display/TextField.h"
#include "game/data/UserData.h"
#include "game/managers/CustomerManager.h"
#include "game/screens/mix/MixScreen.h"
#include "game/screens/title/SplashScreen.h"
#include "platform/headless/MemoryStorage.h"
#include "playtest/Camera.h"
#include "playtest/Career.h"
#include "playtest/Monkey.h"
#include "support/TestGame.h"

namespace game {
namespace {

using playtest::DayReport;
using playtest::Monkey;
using playtest::playDay;
using playtest::Player;

/// Notes each screen and each step of the tutorial as it comes up.
class Itinerary {
public:
    // The connection is the last member, so `game` and `stops` exist before a frame can call back.
    // The callback holds `this`, so the object has to stay in place while connected.
    explicit Itinerary(playtest::Driver& driver)
        : game(driver.game), noting(driver.afterFrame([this] { note(whereabouts()); })) {}

    std::vector<std::string> stops;

private:
    [[nodiscard]] std::string whereabouts() const {
        // The first match wins, so if two of these are open at once the earlier line names the
        // stop. The tutorial step counts only when none of these screens is there.
        if (game.slotSelectScreen) return "slots";
        if (game.introScreen) return "intro";
        if (game.startDayScreen) return "day " + std::to_string(game.userData->getDay());
        if (game.endOfDayScreen) return "recap";
        if (game.startDayPanel) return "panel";
        if (game.shopScreen) return "shop";
        if (game.newCustomerScreen) return "new customer";
        if (game.newToppingScreen) return "new topping";
        return game.training ? "step " + std::to_string(game.trainingStep) : "work";
    }

    void note(const std::string& stop) {
        // A stay of many frames collapses to one entry, while a later return is noted again:
        // panel, panel, shop, panel becomes panel, shop, panel.
        if (stops.empty() || stops.back() != stop) stops.push_back(stop);
    }

    const GameModule& game;
    engine::Connection noting;
};

void expectServedWell(const DayReport& day, std::size_t customers) {
    EXPECT_EQ(day.orders.size(), customers) << "day " << day.day;
    for (const playtest::ServedOrder& order : day.orders) EXPECT_GE(order.verdict.score, 95) << "day " << day.day;
}

class ByMouseAndByTouch : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(WholeGame, ByMouseAndByTouch, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Mouse"; });

TEST_P(ByMouseAndByTouch, ANewCareerGoesThroughTwoDaysAndIsFoundAsLastWrittenAfterARestart) {
    // Both games below share this storage through the pointer, so what the first one writes
    // outlives it and the second can load it.
    const playtest::DriverOptions options{.touch = GetParam(), .storage = std::make_shared<platform::MemoryStorage>()};
    Profile written;
    {
        TestGame g(options);
        const Itinerary itinerary(g);
        expectServedWell(playDay(g), 2);
        expectServedWell(playDay(g), 4);
        written = g.game.userData->getProfile();

        std::vector<std::string> expected{"slots", "intro", "day 1"};
        for (int step = 1; step <= GameModule::totalTrainingSteps; ++step)
            expected.push_back("step " + std::to_string(step));
        expected.insert(expected.end(), {"work", "recap", "panel", "shop", "panel", "new customer", "new topping",
                                         "day 2", "work", "recap"});
        // Compared before the third day starts, since the itinerary goes on adding stops while it
        // lives.
        EXPECT_EQ(itinerary.stops, expected);

        // What the third day earns before it is quit is not kept.
        Player(g).playUntil("a tip", [&] { return g.game.userData->todayCustomers() > 0; });
        for (const auto* control : {"pause_btn", "quit_btn", "confirmMC.yes_btn"}) g.pressWhenReady(control);
        g.waitUntil("the title", [&] { return g.game.splashScreen != nullptr; });
    }

    TestGame restarted(options);
    // Stops at the panel, before a third day begins, so that the profile compared below is as
    // loaded.
    Player(restarted).playUntil("the slot", [&] { return restarted.game.startDayPanel != nullptr; });
    const UserData& user = *restarted.game.userData;
    EXPECT_EQ(user.getDay(), 3);
    EXPECT_TRUE(user.hasBonus("doorbell"));
    EXPECT_TRUE(user.getProfile() == written);
}

TEST_P(ByMouseAndByTouch, NoWrongOrEarlyPressStallsTheTutorial) {
    constexpr int careers = 12;
    constexpr int wildFrames = 25;
    for (int seed = 1; seed <= careers; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TestGame g({.touch = GetParam()});
        g.startDay(1);
        Monkey monkey(g, seed);
        Player player(g);
        while (g.game.training) {
            monkey.runWild(wildFrames);
            // Read after the wild frames, because the monkey may itself move the tutorial on; an
            // older number would then satisfy the condition below at once, without the player
            // doing anything.
            const int step = g.game.trainingStep;
            player.playUntil("step " + std::to_string(step),
                             [&] { return !g.game.training || g.game.trainingStep != step; });
            // Ends the player's press, so that it is not still held when the monkey's next turn
            // begins.
            player.hand.lift();
        }
        player.finishDay();
        EXPECT_EQ(g.game.userData->getDay(), 2);
    }
}

TEST(WholeGame, TheSameSeedAndInputGiveTheSameGame) {
    const auto play = [](std::uint64_t seed) {
        TestGame g({.seed = seed});
        g.startDay(30);
        Monkey(g, 1).play(2000);
        const std::string scores = asJsonLines(playDay(g));
        // The next random number goes with the scores, so that runs which score alike but have
        // drawn a different amount of numbers can be told apart.
        return std::pair{scores, g.game.runtime.random()};
    };
    const auto first = play(5);
    EXPECT_EQ(play(5), first);
    // Only the scores are compared here: the pairs could differ by their random number even if the
    // seed had no effect on the day.
    EXPECT_NE(play(6).first, first.first);
}

TEST(WholeGame, TheKitchenCatchesUpWithAFullLobbyAndServesEveryoneTheirOwnSundae) {
    TestGame g;
    g.startDay(67);
    const std::vector<int> lineup = g.game.customerManager->customerLineup();
    // Nobody plays during this wait, so the orders pile up until there are as many as customers in
    // the lineup.
    g.waitUntil(
        "everybody", [&] { return g.game.customerManager->orderline().size() == lineup.size(); },
        GameModule::timePerDay);

    int mostAtOnce = 0;
    const engine::Connection counting = g.afterFrame([&] {
        if (g.game.mixScreen) mostAtOnce = std::max(mostAtOnce, g.game.mixScreen->getTotalBlending());
    });
    std::vector<int> served;
    for (const playtest::ServedOrder& order : playDay(g).orders) {
        served.push_back(order.customer);
        const PartScores& parts = order.verdict.parts;
        // The lowest part stands for all three: 98, 95 and 97 give 95 and pass, while a single 94
        // fails.
        EXPECT_GE(std::min({parts.building, parts.mixing, parts.topping}), 95);
    }
    // The order of serving is free, but each customer has to turn up exactly as often as in the
    // lineup.
    EXPECT_THAT(served, testing::UnorderedElementsAreArray(lineup));
    EXPECT_GE(mostAtOnce, 3);
}

TEST(Camera, NotesTextThatHadToShrinkTooFar) {
    TestGame g;
    playtest::Camera camera(g, testing::TempDir());
    g.press("settings_btn");
    g.step(30);
    camera.shoot("vellora-camera");
    EXPECT_THAT(camera.smallPrint(), testing::IsEmpty());

    engine::TextField& version = g.game.splashScreen->clip->text("settings.inside.version_txt");
    version.setText(std::string(60, 'W'));
    camera.shoot("vellora-camera");
    EXPECT_THAT(camera.smallPrint(), testing::ElementsAre(testing::StartsWith("vellora-camera: \"WWW")));

    // Set at 12, but drawn at half its size.
    version.setText("Scaled");
    version.setScale(0.5);
    camera.shoot("vellora-camera");
    // The size reported is the set size times the scale, 12 x 0.5 = 6. Other entries may stand
    // beside this one.
    EXPECT_THAT(camera.smallPrint(), testing::Contains("vellora-camera: \"Scaled\" is set at 6 units"));
    std::filesystem::remove(testing::TempDir() + "vellora-camera.png");
}

}  // namespace
}  // namespace game
