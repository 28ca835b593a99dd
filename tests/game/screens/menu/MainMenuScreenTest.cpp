/*
 * Checks the pause menu as a whole: that the day stands still beneath it, how its sections turn,
 * what takes presses, and what is left after it closes. PausedGame brings each test to the first
 * section at rest, except where the way into the pause is itself tested. State is compared before
 * and after, through the game's timer, its saved slot, the sound loops and the loader. Some checks
 * come right after a press and others after a fade or slide, so the steps between them matter.
 */
#include "PausedGame.h"
#include "game/events/GameControls.h"
#include "game/managers/SoundManager.h"
#include "game/screens/hud/GameHUD.h"

namespace game {
namespace {

constexpr const char* sections[] = {"info", "customers", "badges", "help", "credits"};
constexpr int fadeFrames = 45;

TEST(PauseMenu, FreezesTheDayAndGivesItBackByMouseOrTouch) {
    for (const bool touch : {false, true}) {
        PausedGame g({}, {.touch = touch});
        // Read with the menu already open, so the frames of the fade below must leave it
        // unchanged.
        const int pausedAt = g.game.controls->gameplayTimer;
        g.press("mainMenuMC.mute_btn");
        g.step(fadeFrames);
        EXPECT_EQ(g.game.controls->gameplayTimer, pausedAt);
        EXPECT_EQ(g.text("info.name_txt"), g.game.userData->myName());
        EXPECT_GT(g.platform.audio.loopVolume("other_music"), 0);

        g.press("backtogame_btn");
        // Checked before a frame runs: the choice hides the buttons at once, so that no second
        // choice can follow while the menu is still there.
        EXPECT_FALSE(g.findShown("quit_btn")) << "the way out has been chosen";
        g.step(2);
        EXPECT_FALSE(g.game.mainMenuScreen);
        EXPECT_GT(g.game.controls->gameplayTimer, pausedAt);
        EXPECT_TRUE(g.game.gameStage->isShown());
        EXPECT_TRUE(g.findShown("unmute_btn")) << "the HUD knows of the mute";
    }
}

TEST(PauseMenu, SectionsFormARingAndEnterFromTheSideOfTheArrow) {
    PausedGame g;
    // The turns follow on from each other, so their order counts. The menu opens at info: left
    // wraps round to credits, right wraps back to info, and three more to the right reach help.
    const struct {
        std::string arrow, section;
        double from;
    } turns[] = {{"left", "credits", -640}, {"right", "info", 640}, {"right", "customers", 640},
                 {"right", "badges", 640},  {"right", "help", 640}, {"left", "badges", -640}};
    for (const auto& [arrow, section, from] : turns) {
        const std::string button = "mainMenuMC." + arrow + "_btn";
        const std::string signpost = ".to_" + section;
        EXPECT_TRUE(g.findShown(button + signpost)) << "the " << arrow << " arrow names " << section;
        g.press(button);
        const engine::DisplayObject& clip = g.menu().child(section);
        EXPECT_EQ(clip.x, from);
        // The press puts the new section 640 to one side, and it has to arrive after exactly 11
        // frames, since PausedGame steps that many to let it rest.
        EXPECT_EQ(g.waitUntil(section, [&] { return clip.x == 0; }), PausedGame::slideFrames);
        for (const std::string name : sections) {
            // The section that slid out must be hidden by now, or two would be visible.
            EXPECT_EQ(g.menu().child(name).visible, name == section);
            EXPECT_EQ(g.menu().clip("label_" + name).currentFrame(), name == section ? 2 : 1);
        }
    }
}

TEST(PauseMenu, TakesEveryPressAndStandsStillOnEveryScreen) {
    for (const int width : {427, 568, 693}) {
        PausedGame g({}, {.width = width});
        engine::Stage& stage = g.platform.runtime.stage;
        for (const std::string section : sections) {
            g.turnTo(section);
            // A grid 16 units apart covers the whole width that the device shows, margins
            // included. A point whose target lay outside the menu would let a press through to the
            // paused game.
            for (double x = g.game.OFFSCREEN_LEFT + 1; x < g.game.OFFSCREEN_RIGHT; x += 16)
                for (double y = 1; y < GameModule::screenHeight; y += 16)
                    ASSERT_TRUE(stage.targetAt(g.menu().localToGlobal({x, y})).isWithin(g.menu())) << x << ", " << y;
            for (const auto* button : {"left_btn", "right_btn", "quit_btn", "mute_btn", "backtogame_btn"})
                EXPECT_TRUE(g.pressPoint(g.menu().child(button))) << button << " over " << section;
            EXPECT_TRUE(g.standsStill()) << section;
        }
    }
}

TEST(PauseMenu, QuitAsksFirstAndThenDropsTheDayUnsaved) {
    PausedGame g;
    EXPECT_FALSE(g.findShown("confirmMC"));
    g.press("quit_btn");
    g.press("no_btn");
    g.step();
    EXPECT_FALSE(g.findShown("confirmMC"));
    ASSERT_TRUE(g.game.mainMenuScreen);

    // The tips are added to the running game alone. If quitting saved the day, the slot would hold
    // 500 more.
    const auto savedTips = g.game.userData->loadLabelsForSlot(1)->tips;
    g.game.userData->addToTotalTips(500);
    g.press("quit_btn");
    g.press("yes_btn");
    g.step();
    EXPECT_FALSE(g.game.mainMenuScreen);
    EXPECT_FALSE(g.game.hud);
    EXPECT_FALSE(g.game.isPaused);
    EXPECT_TRUE(g.findShown("splashScreenMC"));
    EXPECT_EQ(g.game.userData->loadLabelsForSlot(1)->tips, savedTips);
}

TEST(PauseMenu, TheQuestionHoldsOffTheSectionButNotTheRoofOrTheCounter) {
    PausedGame g;
    g.turnTo("customers");
    g.press("quit_btn");
    // An empty result means that no point of the button can be reached; here the question lies
    // over it.
    EXPECT_FALSE(g.pressPoint(*g.findShown("customers.thumb_btn")));
    for (const auto* button : {"left_btn", "right_btn", "mute_btn", "backtogame_btn"})
        EXPECT_TRUE(g.pressPoint(g.menu().child(button))) << button;

    // The arrow turns the section behind the question, which must stay open and unanswered.
    g.press("mainMenuMC.right_btn");
    EXPECT_TRUE(g.menu().child("badges").visible);
    EXPECT_TRUE(g.findShown("confirmMC"));
}

TEST(PauseMenu, BringsBackTheMusicOfTheStation) {
    const std::pair<StationName, std::string> cases[] = {{StationName::build, "buildscreen_music"},
                                                         {StationName::mix, "grillscreen_music"},
                                                         {StationName::topping, "toppingscreen_music"},
                                                         {StationName::order, "orderscreen_music"}};
    TestGame g;
    g.startDay();
    for (const auto& [station, tune] : cases) {
        g.game.hud->startTransition(station, Direction::toRight);
        g.step(fadeFrames);
        g.press("pause_btn");
        g.step(fadeFrames);
        // The fade has to be complete for the volume to be exactly 0, which is why each change is
        // followed by fadeFrames.
        EXPECT_EQ(g.platform.audio.loopVolume(tune), 0);

        g.press("backtogame_btn");
        g.step(fadeFrames);
        EXPECT_GT(g.platform.audio.loopVolume(tune), 0) << tune;
    }
}

TEST(PauseMenu, ClosingDropsItsLoadsAndDrags) {
    PausedGame g({}, {.touch = true});
    g.turnTo("badges");
    // Finger 1 still holds the list when the menu goes. Its later move and release have nothing
    // left to act on and must not sound or throw the list.
    g.down({240, 160}, 1);
    g.press("quit_btn");
    g.press("yes_btn");
    g.step();
    g.move({240, 60}, 1);
    g.up(1);
    EXPECT_EQ(g.timesPlayed("trayslide.wav"), 0);

    g.startDay();
    g.press("pause_btn");
    g.platform.runtime.completeOneLoad();
    // One picture is in and the next has been asked for, so the menu closes with a load under way.
    // Completing that load must not start another, which would leave the loader busy.
    ASSERT_TRUE(g.platform.runtime.loader.isBusy());
    g.press("backtogame_btn");
    g.platform.runtime.runFrame();
    g.platform.runtime.completeOneLoad();
    EXPECT_FALSE(g.platform.runtime.loader.isBusy());
}

}  // namespace
}  // namespace game
