/*
 * Plays the stretch between two working days: the recap of the day just ended, the panel that
 * reveals its figures, and the chain of screens that leads into the next day. Tests set up a
 * career, book customers and scores straight into the user data, then count frames until a part of
 * the screen shows. Money is held in cents and formatted only for display. Several tests compare
 * the career in memory with what slot 1 holds, because the two differ on purpose at certain
 * moments.
 */
#include "game/data/Ranks.h"
#include "game/events/GameControls.h"
#include "game/managers/ChallengeManager.h"
#include "game/screens/daycycle/EndOfDayScreen.h"
#include "game/screens/daycycle/StartDayPanel.h"
#include "support/BetweenDays.h"
#include "support/FailingStorage.h"

namespace game {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

// Books a customer and the score without playing the order; the recap averages over customers, so
// both calls are needed.
void serve(TestGame& g, int customer, const PartScores& scores, int points, int tip = 0) {
    g.game.userData->addToCustomersToday(customer);
    g.game.userData->addToDailyScore(scores, points, tip);
}

/// Opens the panel at rank 3, `now` of the way to rank 4, after a day that began as `before` says.
void openReveal(BetweenDays& g, const KeptFigures& before, double now) {
    g.startCareer(3, [now](Profile& career) {
        // The score is placed between the limits of ranks 3 and 4: 0.5 lands halfway, and 1.5 lies
        // half a span beyond the limit of rank 4.
        career.totalScore = rankLimit(3) + std::llround(now * static_cast<double>(rankLimit(4) - rankLimit(3)));
        career.totalTips = 123456;
    });
    // The kept figures are where the reveal starts from, while the career already holds the new
    // totals.
    g.game.setupGame(before);
}

double barX(const BetweenDays& g) {
    return g.game.startDayPanel->clip->child("inside.xpbar.bar").x;
}

/// One letter for each day of the week: x crossed out, o today, $ the payday mark.
std::string week(const BetweenDays& g) {
    std::string marks;
    for (int slot = 0; slot < 7; ++slot) {
        const std::string day = "day" + std::to_string(slot);
        if (g.shows(day + ".calx")) marks += 'x';
        if (g.shows(day + ".circle")) marks += 'o';
        if (g.shows(day + ".payday")) marks += '$';
        // Before a slot is read the string holds as many marks as the slot's number, so an
        // unchanged length means that nothing was shown and a dot keeps the later days in place.
        if (std::ssize(marks) == slot) marks += '.';
    }
    return marks;
}

TEST(Recap, ShowsTheAveragesAndWritesTheDayBeforeItPlays) {
    BetweenDays g;
    g.startCareer(2, [](Profile& career) { career.totalTips = 0; });
    serve(g, 8, {79, 100, 60, 91}, 83, 150);
    serve(g, 9, {80, 100, 65, 90}, 84, 175);
    g.game.startEndOfDay();

    // Read before a single frame has passed, which shows that the save does not wait for the recap
    // to play.
    const auto written = g.game.userData->loadLabelsForSlot(1).value();
    EXPECT_EQ(written.day, 3);
    EXPECT_EQ(written.tips, g.game.userData->getTipsTotal());
    // A lower bound only, since badge rewards may come on top of the 150 and 175 in tips.
    EXPECT_GE(written.tips, 325);

    g.step(125);
    EXPECT_EQ(g.textOf("customers_txt"), "Customers: 2");
    // Averages are cut and not rounded: 79 and 80 give 79.5 and show as 79, 60 and 65 give 62.5
    // and show as 62.
    EXPECT_EQ(g.textOf("waiting_txt"), "Waiting: 79%");
    EXPECT_EQ(g.textOf("building_txt"), "Building: 100%");
    EXPECT_EQ(g.textOf("mixing_txt"), "Mixing: 62%");
    EXPECT_EQ(g.textOf("topping_txt"), "Topping: 90%");
    EXPECT_EQ(g.timesPlayed("droptopping.wav"), 5);
    EXPECT_EQ(g.timesPlayed("boing.wav"), 1);
}

TEST(Recap, KeepsBadgeRewardsOutOfTheDaysTipsAndAsksForOneVideo) {
    BetweenDays g({.demoAds = true});
    g.startCareer(2, [](Profile& career) { career.totalTips = 0; });
    // Four good days are on record, so the day served below is the fifth and earns the badge's
    // 500. The slot then holds 750, while the panel still shows $2.50 for the day.
    for (int day = 0; day < 4; ++day) g.game.challengeManager->recordServiceQuality(90);
    serve(g, 8, {100, 100, 100, 100}, 100, 250);
    g.game.startEndOfDay();
    EXPECT_EQ(g.game.userData->loadLabelsForSlot(1)->tips, 250 + 500) << "with the reward for a fifth good day";

    g.waitUntil("the recap to leave", [&] { return g.game.endOfDayScreen->clip->child("inside").x < 0; });
    ASSERT_TRUE(g.isVideoShowing());
    g.closeVideo();
    g.waitUntil("the panel's buttons", [&] { return g.shows("start_btn"); });
    // The video has been closed once and must not come back by the time the panel is ready.
    EXPECT_FALSE(g.isVideoShowing());
    EXPECT_EQ(g.textOf("tipstoday_txt"), "$2.50");
    EXPECT_EQ(g.textOf("pointstoday_txt"), "100");
}

TEST(Recap, SaysWhenTheDayCouldNotBeSaved) {
    using enum FailingStorage::Writes;
    for (const auto writes : {land, refused, thrown}) {
        SCOPED_TRACE(static_cast<int>(writes));
        const auto storage = std::make_shared<FailingStorage>();
        BetweenDays g({.storage = storage});
        g.startCareer();
        serve(g, 8, {100, 100, 100, 100}, 100, 250);
        // Set only after the career has started, so the slot already holds day 2. A refused or
        // throwing write has to leave that save as it was, where a good one moves it to day 3.
        storage->writes = writes;
        g.game.startEndOfDay();
        g.step(125);

        EXPECT_EQ(g.shows("unsaved_mc"), writes != land);
        EXPECT_EQ(g.game.userData->loadLabelsForSlot(1)->day, writes == land ? 3 : 2);
        // Takes out the problems that a failed save is expected to log, so that only surprises
        // stay in the log.
        std::erase_if(g.log.problems, [](const std::string& problem) {
            return problem == "3:Error Saving Data." || problem.starts_with("3:The save failed");
        });
    }
}

TEST(Recap, TheWorkerIsHappyAbove80PointsACustomerAndSadAt60) {
    constexpr int happy = 3, ok = 8, sad = 12;
    // Two customers share the points: 161 is 80.5 each and happy, 160 is exactly 80 and only ok,
    // 121 is 60.5 and still ok, 120 is 60 and sad.
    const struct { int points, lastFrame; } cases[] = {{161, happy}, {160, ok}, {121, ok}, {120, sad}};

    BetweenDays g;
    g.startCareer();
    // The game is reused, so each pass depends on the tallies of the one before being gone. If
    // they added up, the second pass would average 321 points over four customers, or 80.25, and
    // the worker would still be happy.
    for (const auto [points, lastFrame] : cases) {
        serve(g, 8, {}, 60);
        serve(g, 9, {}, points - 60);
        g.game.showEndOfDayScreen();
        g.step(160);
        EXPECT_TRUE(g.pictureOf("dorvin_stand_sheet", lastFrame)) << points << " points from two customers";
        g.game.removeEndOfDayScreen();
    }
}

TEST(Panel, RevealsTheFiguresInTurnAndOnlyThenOffersItsButtons) {
    BetweenDays g;
    openReveal(g, {.tips = 0, .points = 1234, .lastxp = 0.25, .rank = 3}, 0.5);
    // The bar's position is 384 times the fraction, so the old quarter stands at 96 and the new
    // half ends at 192.
    EXPECT_EQ(barX(g), 96);

    const struct {
        int frame;
        const char* part;
    } reveals[] = {{30, "tipstoday_txt"},
                   {60, "tipstotal_txt"},
                   {90, "pointstoday_txt"},
                   {122, "pointstotal_txt"},
                   {150, "start_btn"}};
    int frame = 0;
    for (const auto& reveal : reveals) {
        // The wait returns the frames it took, and adding them up turns each gap into a frame
        // number counted from the opening.
        frame += g.waitUntil(reveal.part, [&] { return g.shows(reveal.part); });
        EXPECT_EQ(frame, reveal.frame) << reveal.part;
    }

    EXPECT_EQ(g.textOf("tipstoday_txt"), "$0.00");
    EXPECT_EQ(g.textOf("tipstotal_txt"), "$1,234.56");
    EXPECT_EQ(g.textOf("pointstoday_txt"), "1,234");
    EXPECT_THAT(g.textOf("morepoints_txt"), testing::EndsWith(" more points to Rank 4</b>"));
    EXPECT_NEAR(barX(g), 192, 1);

    g.step(60);
    EXPECT_EQ(g.timesPlayed("talkbubble.wav"), 5);
    // The rank is the same before and after, so there is nothing to cheer.
    EXPECT_EQ(g.timesPlayed("customer_overjoyed.wav"), 0);
}

TEST(Panel, TheBarNeverRunsBackAfterARankUp) {
    // Going from 0.75 to 0.25 across a rank would mean running back from 288 to 96, so the bar
    // runs out to 408 instead. From 0.25 to 0.5 it can simply move forward to 192, although the
    // rank changed there too. At 1.5 the end is again 408, not 576.
    const struct { double before, now, endX; } cases[] = {{0.75, 0.25, 408}, {0.25, 0.5, 192}, {0.25, 1.5, 408}};
    for (const auto [before, now, endX] : cases) {
        BetweenDays g;
        openReveal(g, {.lastxp = before, .rank = 2}, now);
        for (int frame = 0; frame < 121; ++frame) {
            const double x = barX(g);
            g.step();
            ASSERT_GE(barX(g), x);
        }
        EXPECT_NEAR(barX(g), endX, 1) << before << " to " << now;
    }
}

TEST(Panel, ARankUpChangesTheTitleAndSetsOffTheFireworksAndTheWorker) {
    BetweenDays g;
    openReveal(g, {.lastxp = 0.75, .rank = 2}, 0.25);
    const engine::Bitmap* worker = g.pictureOf("dorvin_levelup_sheet", 0);
    ASSERT_TRUE(worker);

    g.step(120);
    // Up to here the old title stands and the worker waits at y 320; the change comes within the
    // next 14 frames, one fireworks picture to a frame.
    EXPECT_EQ(g.textOf("rank_title"), "Trainee");
    EXPECT_EQ(worker->y, 320);

    for (int frame = 0; frame < 14; ++frame) {
        g.step();
        EXPECT_TRUE(g.pictureOf("fireworks_sheet", frame)) << frame;
    }
    EXPECT_EQ(g.textOf("rank_title"), "Tray Cleaner");
    EXPECT_EQ(g.timesPlayed("customer_overjoyed.wav"), 1);
    EXPECT_EQ(worker->y, 142);

    // The show clears up after itself: the worker is back where he started and the last fireworks
    // picture is gone.
    g.step(30);
    EXPECT_EQ(worker->y, 320);
    EXPECT_FALSE(g.pictureOf("fireworks_sheet", 13));
}

// A loaded career has no day just played, so its daily figures are dashes and nothing has to be
// revealed before the buttons. Paydays fall on every seventh day, and day 8 opens a new week with
// no days crossed out. On payday itself the circle takes the place of the payday mark.
TEST(Panel, ALoadedCareerShowsItsWeekAndItsButtonsAtOnce) {
    const struct {
        int day;
        const char *week, *payday;
    } cases[] = {
        {6, "xxxxxo$", "Payday in 1 Day!"}, {7, "xxxxxxo", "Payday Today!"}, {8, "o.....$", "Payday in 6 Days!"}};
    for (const auto& expected : cases) {
        BetweenDays g;
        g.openPanel([&](Profile& career) { career.currentDay = expected.day; });
        EXPECT_EQ(week(g), expected.week);
        EXPECT_EQ(g.textOf("day_txt"), std::to_string(expected.day));
        EXPECT_EQ(g.textOf("payday_txt"), expected.payday);
        EXPECT_EQ(g.textOf("tipstoday_txt"), "--");
        EXPECT_EQ(g.textOf("pointstoday_txt"), "--");
        EXPECT_TRUE(g.shows("start_btn") && g.shows("shop_btn") && g.shows("quit_btn"));
    }
}

TEST(Panel, OffersNoShopOnceEverythingIsOwned) {
    BetweenDays g;
    g.startCareer(2, [](Profile& career) { BetweenDays::leaveOnOffer(career, 0); });
    g.game.setupGame(KeptFigures{.rank = 2});
    g.waitUntil("the panel's buttons", [&] { return g.shows("start_btn"); });
    EXPECT_FALSE(g.shows("shop_btn"));
}

TEST(Panel, QuitWaitsForTheSlideButShopTurnsItAround) {
    BetweenDays g;
    g.openPanel();
    g.step(2);
    // The panel is still sliding in, so this press is dropped, while the shop press right after it
    // takes effect.
    g.press("quit_btn");
    g.press("shop_btn");
    g.waitUntil(
        "the shop", [&] { return g.game.shopScreen != nullptr; }, 12);
    EXPECT_FALSE(g.game.startDayPanel);

    g.press("backtogame_btn");
    g.step(30);
    g.press("quit_btn");
    g.waitUntil(
        "the title", [&] { return g.game.splashScreen != nullptr; }, 12);
    EXPECT_FALSE(g.game.startDayPanel);
    EXPECT_FALSE(g.game.customerManager);
}

TEST(DayChain, StopsOnlyWhereThereIsSomethingToShowAndThenBeginsTheDay) {
    const struct {
        int day;
        bool newCustomer, newTopping;
        std::vector<std::string> screens;
    } cases[] = {
        {5, false, false, {"startDayMC"}},
        {7, false, false, {"paydayMC", "startDayMC"}},
        {5, true, false, {"newCustomerMC", "startDayMC"}},
        {5, false, true, {"newToppingMC", "startDayMC"}},
        {14, true, true, {"paydayMC", "newCustomerMC", "newToppingMC", "startDayMC"}},
    };
    bool touch = false;
    for (const auto& expected : cases) {
        // Flips the input for every case, so touch and mouse take turns through the list.
        BetweenDays g({.touch = touch = !touch});
        g.openPanel([&](Profile& career) {
            career.currentDay = expected.day;
            if (expected.newCustomer) BetweenDays::addNewCustomer(career);
            if (expected.newTopping) g.addNewTopping(career, "small");
        });
        g.press("start_btn");

        std::vector<std::string> screens;
        // The condition doubles as a recorder: whenever it is checked it notes the screen in view,
        // skipping repeats of the last name, until the gameplay timer starts. The list therefore
        // shows both which screens came and in what order.
        g.waitUntil("the day to begin", [&] {
            for (const auto* name : {"paydayMC", "newCustomerMC", "newToppingMC", "startDayMC"})
                if (g.shows(name) && (screens.empty() || screens.back() != name)) screens.emplace_back(name);
            return g.game.controls->gameplayTimer > 0;
        });
        EXPECT_THAT(screens, ElementsAreArray(expected.screens));
        EXPECT_THAT(g.game.userData->getAllToppingsToReveal(), IsEmpty());
    }
}

TEST(Payday, PaysTheWageOnceAndLeavesTheSlotAlone) {
    BetweenDays g;
    g.openPanel([](Profile& career) {
        career.currentDay = 7;
        career.totalTips = 100;
    });
    g.game.userData->saveData();
    g.press("start_btn");
    g.waitUntil("payday", [&] { return g.game.paydayScreen != nullptr; });
    EXPECT_EQ(g.textOf("amount_txt"), "$77.50");

    // The payday screen gives way to the sunrise by itself after 121 frames.
    EXPECT_EQ(g.waitUntil("the sunrise", [&] { return g.game.startDayScreen != nullptr; }), 11 + 99 + 11);
    EXPECT_EQ(g.textOf("day_text"), "7");
    EXPECT_EQ(g.game.userData->getTipsTotal(), 100 + 7750 + 500) << "with the reward for a first paycheck";
    // The wage and the reward raise the total in memory to 8350, but the slot keeps the 100 saved
    // before the panel was left.
    EXPECT_EQ(g.game.userData->loadLabelsForSlot(1)->tips, 100);
}

}  // namespace
}  // namespace game
