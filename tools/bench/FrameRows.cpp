// What a frame costs: the busiest one, and those of every screen.

#include "bench/Floors.h"
#include "bench/Meters.h"
#include "bench/Rows.h"
#include "bench/Table.h"
#include "game/events/GameControls.h"
#include "game/screens/hud/GameHUD.h"
#include "game/screens/mix/MixScreen.h"
#include "game/screens/topping/ToppingScreen.h"

namespace bench {
namespace {

using game::StationName;

constexpr double longestLogic = 0.1;
constexpr double mostPicturesInAFrame = 4;
constexpr double framePeriod = 1000 / engine::Runtime::normalFrameRate;
constexpr double steadyShare = 0.99;
constexpr double busyShare = 0.9;
// Drawing only once in so many frames keeps its cost out of the logic times.
constexpr int hardlyDrawn = 100'000;
constexpr int lookingFrames = 120;

/// Puts a cup on every blender and starts a cream pour, which a player who minds the orders seldom does at once.
void reachBusiestFrame(WindowedGame& run) {
    const game::GameModule& game = run.game;
    run.player.playUntil("a cup to top", [&] { return game.toppingScreen->currentCup() != nullptr; });
    // Copied, since this one order also serves as the recipe for the cups filled later on.
    const game::CustomerOrder order = playtest::Worksheet(game).jobOf(game.toppingScreen->currentCup())->order;

    playtest::Hand& hand = run.player.hand;
    playtest::CounterWork counter(game, hand);
    // Asking also acts: from another station it heads for this one, and the caller's work waits
    // until the hud is there.
    const auto isAt = [&](StationName station) {
        if (game.hud->currentStation() != station) counter.headFor(station);
        return game.hud->currentStation() == station;
    };
    // One decision at a time: with every blender taken, start the pour; with no cup waiting, fill
    // one; otherwise carry the waiting cup to the first free blender. With blenders 0 and 1 taken
    // and 2 free, blender ends at 2 and the cup goes there. The pour has to come last, because it
    // ends the play.
    const auto act = [&] {
        const game::MixScreen& mix = *game.mixScreen;
        int blender = 0;
        while (blender < game::MixLayout::numBlenders && mix.cupOnBlender(blender)) ++blender;

        if (blender == game::MixLayout::numBlenders) {
            if (isAt(StationName::topping)) playtest::ToppingWork(game, hand).top(order);
        } else if (!mix.newestWaitingCup() && mix.waitingCups().empty()) {
            if (isAt(StationName::build)) playtest::BuildWork(game, hand).fill(order);
        } else if (isAt(StationName::mix) && mix.newestWaitingCup()->move() == game::Cup::Move::none) {
            hand.carry(*mix.newestWaitingCup()->clip, game::MixLayout::blenderPlace(blender));
        }
    };
    const auto frame = [&] {
        hand.step([&] {
            // During a slide, or while the counter work is still clearing the view, no decision is
            // taken.
            if (!game.hud->duringTransition() && !counter.clearTheView()) act();
        });
    };
    run.pilot.repeatUntil(
        "four blenders and a pour", frame, [&] { return game.toppingScreen->isPouring(); },
        playtest::Player::defaultPatience);
    // A blender may have emptied by the time the pour starts, and the frames measured would then
    // not be the busiest.
    if (game.mixScreen->getTotalBlending() != game::MixLayout::numBlenders) throw std::runtime_error("A blender idles");
}

/// Swings the cup through the pour, and looks at each frame of it.
void pour(WindowedGame& run, const std::function<void()>& look) {
    playtest::Hand& hand = run.player.hand;
    // Each look comes before the step, so it sees the cup still pouring.
    while (run.game.toppingScreen->isPouring()) {
        look();
        hand.step([&] { playtest::ToppingWork(run.game, hand).swingCup(); });
    }
    run.check();
}

/// The frames of the pour, input included, but for the slowest tenth. The floor is a frame of the empty shop, at
/// opening time.
Figure busiestLogic() {
    WindowedGame run(phone.choose());
    run.drawsEvery = hardlyDrawn;
    run.startLateCareer();
    run.player.playUntil("opening time", [&] { return run.game.controls->gameplayTimer > 0; });
    // Taken before the cups are set up, while the shop is empty; later the floor would contain the
    // very work it is compared with.
    const double floor = medianOf(lookingFrames, [&] { return millisecondsOf([&] { run.pilot.step(); }); });

    reachBusiestFrame(run);
    std::vector<double> times;
    double lastFrame = nowInMilliseconds();
    pour(run, [&] {
        const double before = std::exchange(lastFrame, nowInMilliseconds());
        times.push_back(lastFrame - before);
    });
    return {quantile(times, busyShare), floor, longestLogic};
}

/// The frame of the pour with the longest draw list, all of it drawn afresh.
Figure busiestDrawing(const Display& display) {
    WindowedGame run(display.choose());
    run.drawsEvery = hardlyDrawn;
    run.startLateCareer();
    reachBusiestFrame(run);

    engine::DrawList busiest;
    pour(run, [&] {
        engine::DrawList list = run.system.runtime.stage.drawList();
        // A tie goes to the later frame: of lists with 300, 420 and 420 entries the last is kept.
        if (list.size() >= busiest.size()) busiest = std::move(list);
    });
    platform::Window& window = run.system.window;
    const double floor = millisecondsToDraw(window, onePicture(window));
    // The limit depends on the floor of the same window: if one picture takes 2 ms, the limit is 8
    // ms.
    return {millisecondsToDraw(window, busiest), floor, mostPicturesInAFrame * floor};
}

// These must match the names that screenOf gives, station names included, for they are the keys
// under which the times are found.
constexpr std::string_view screens[] = {"title", "intro",   "between days", "order", "takeOrder", "build",
                                        "mix",   "topping", "giveOrder",    "slide", "recap",     "pause menu"};

/// Which of the `screens` is shown; none while something loads behind a loading clip.
std::string_view screenOf(const game::GameModule& game) {
    // The first match wins, so the menu is asked about before the hud: it opens over a running
    // day.
    if (game.mainMenuScreen) return "pause menu";
    if (game.splashScreen || game.slotSelectScreen) return "title";
    if (game.introScreen) return "intro";
    if (game.endOfDayScreen) return "recap";
    if (game.hud && game.controls->gameplayTimer > 0)
        return game.hud->duringTransition() ? "slide" : nameOf(game.hud->currentStation());
    return game.runtime.loader.isBusy() ? "" : "between days";
}

void pressAndLook(WindowedGame& run, std::string_view control) {
    run.pilot.pressWhenReady(control);
    run.pilot.step(lookingFrames);
}

void visitTitleAndIntro(WindowedGame& run) {
    run.pilot.step(lookingFrames);
    for (const char* control : {"play_btn", "slot1MC.new_btn", "characters.elroy"}) pressAndLook(run, control);
    run.pilot.waitUntil("the intro to end", [&] { return !run.game.introScreen; });
}

void visitDayAndMenu(WindowedGame& run) {
    run.startLateCareer();
    run.player.finishDay();
    run.player.playUntil("the next day",
                         [&] { return run.game.controls && run.game.controls->gameplayTimer > lookingFrames; });
    // The player's hand has to let go before the pilot presses on its own.
    run.player.hand.lift();
    pressAndLook(run, "pause_btn");
    constexpr int otherPages = 4;
    // With the 120 frames after the pause button, the menu is watched for 5 times 120 frames.
    for (int page = 0; page < otherPages; ++page) pressAndLook(run, "mainMenuMC.right_btn");
}

/// The time of every whole frame, by screen: input, loads, logic and drawing.
struct FrameTimes {
    FrameTimes() {
        time(visitTitleAndIntro);
        time(visitDayAndMenu);
    }

    // Each visit has a game of its own, but both add to the same table. The picture is timed and
    // the title awaited before the callback is set, so neither counts as a frame. The second
    // visit's picture time replaces the first's.
    void time(void (*visit)(WindowedGame&)) {
        WindowedGame run(phone.choose());
        onePictureTime = millisecondsToDraw(run.system.window, onePicture(run.system.window));
        run.waitForTitle();

        double lastFrame = nowInMilliseconds();
        const auto timing = run.pilot.afterFrame([&] {
            const double before = std::exchange(lastFrame, nowInMilliseconds());
            // A frame is filed under the screen that is up when it ends, so one that changes
            // screens counts for the new screen.
            byScreen[screenOf(run.game)].push_back(lastFrame - before);
        });
        visit(run);
        run.check();
    }

    double onePictureTime = 0;
    std::map<std::string_view, std::vector<double>> byScreen;
};

Figure frameTime(std::string_view screen) {
    // Built on the first call, which therefore takes as long as both visits, and then shared by
    // the rows of all screens.
    static FrameTimes times;
    return {quantile(times.byScreen[screen], steadyShare), times.onePictureTime, framePeriod};
}

}  // namespace

void addFrameRows() {
    addRow("logic of the busiest frame", "ms", busiestLogic);
    // The lambdas capture by copy, so they do not depend on this loop's variables when they are
    // called.
    for (const Display& display : {phone, phoneOnOpenGl})
        addRow("drawing all of the busiest frame, " + display.name(), "ms", [=] { return busiestDrawing(display); });
    for (const std::string_view screen : screens) {
        addRow("99 in 100 frames, " + phone.name() + ": " + std::string(screen), "ms",
               [=] { return frameTime(screen); });
    }
}

}  // namespace bench
