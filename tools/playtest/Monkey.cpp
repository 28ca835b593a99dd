#include "playtest/Monkey.h"

#include <algorithm>

#include "engine/Math.h"
#include "game/data/UserData.h"

namespace playtest {
namespace {

using engine::DisplayObject;
using engine::Point;

// Frames.
constexpr int longestWildSpell = 300;
constexpr int briefWildSpell = 20;
constexpr int longestCalmSpell = 400;
constexpr int longestAftermath = 10;  ///< of a press: a slide, or a cup on its way
constexpr int longestDawdle = 3000;   ///< lets the customers pile up
constexpr int slowestPace = 8;        ///< between two bursts of input, on average

constexpr int spellsFreeToQuit = 10;
constexpr int mostCalmPresses = 6;
constexpr int beyondTheEdge = 20;  ///< a drag may end outside the window
/// Of the presses at random, one in this many may land anywhere in the window. On a very wide or tall one most of
/// the window lies beyond the layout's art, and a drag started there reaches far.
constexpr int wholeWindowOdds = 3;

/// These undo or hold up a day's play, and would keep it from getting anywhere if pressed as often as the rest.
constexpr std::array<std::string_view, 3> setbacks{"delete_btn", "pause_btn", "trash_btn"};
constexpr int setbackOdds = 8;

/// Buttons, and what is grabbed as a whole: cups, tickets and alarms.
bool isHandle(const DisplayObject& object) {
    const auto* group = dynamic_cast<const engine::Container*>(&object);
    return object.takesPresses && (object.isButton || (group && !group->childrenTakePresses));
}

}  // namespace

Monkey::Monkey(Driver& driver, std::uint64_t seed) : driver(driver), player(driver), generator(seed) {}

void Monkey::play(int frames) {
    constexpr int longSpellOdds = 6;
    constexpr int checkOdds = 60;
    constexpr int dawdleOdds = 150;
    constexpr int changeOfHabitOdds = 100;
    int played = 0;
    const engine::Connection counting = driver.afterFrame([&] { ++played; });
    while (played < frames && driver.log.problems.empty()) {
        const int length = 1 + below(oneIn(longSpellOdds) ? longestWildSpell : briefWildSpell);
        ++spellsSinceProgress;
        switch (below(3)) {
            case 0: runWild(length); break;
            case 1: meddle(length); break;
            default: drum(length);
        }

        if (oneIn(changeOfHabitOdds)) player.takesOneOrderAtATime = oneIn(2);
        if (oneIn(checkOdds))
            serveAnOrder();
        else if (oneIn(dawdleOdds))
            driver.step(below(longestDawdle));
        else
            playWell(1 + below(mostCalmPresses));
    }
    player.hand.lift();
}

void Monkey::runWild(int frames) {
    player.hand.lift();
    const int pace = 1 + below(slowestPace);
    for (int frame = 0; frame < frames; ++frame) {
        if (oneIn(pace)) misbehave(0);
        driver.step();
    }
    wildCount += frames;
    calmDown();
}

/// The player goes on with the first finger while the others get in its way.
void Monkey::meddle(int frames) {
    const int pace = 1 + below(slowestPace);
    for (int frame = 0; frame < frames; ++frame) {
        if (oneIn(pace)) misbehave(1);
        player.step();
    }
    wildCount += frames;
    calmDown();
}

/// Taps one spot in every frame while the player goes on, which hits the openings that last only a frame or two.
void Monkey::drum(int frames) {
    const Point spot = somewhereThatMatters();
    for (int frame = 0; frame < frames; ++frame) {
        putDown(spot, 1);
        driver.up(1);
        player.step();
    }
    wildCount += frames;
}

/// It ends on the heels of a press, since that is when the game is between two states.
void Monkey::playWell(int presses) {
    const int lastPress = player.hand.pressCount() + presses;
    for (int frame = 0; frame < longestCalmSpell && player.hand.pressCount() < lastPress; ++frame) player.step();
    for (int frame = below(longestAftermath); frame > 0; --frame) player.step();
}

void Monkey::serveAnOrder() {
    const game::UserData& user = *driver.game.userData;
    player.playUntil("an order to be served",
                     [&, served = user.todayCustomers()] { return user.todayCustomers() != served; });
    spellsSinceProgress = 0;
}

void Monkey::calmDown() {
    for (int finger = 0; finger < fingerCount; ++finger) liftFinger(finger);
    driver.game.runtime.setForeground(true);
}

/// Several things may happen between two frames.
void Monkey::misbehave(int firstFinger) {
    constexpr int focusOdds = 60;
    constexpr int keyOdds = 200;
    engine::Runtime& runtime = driver.game.runtime;
    do {
        if (oneIn(focusOdds))
            runtime.setForeground(oneIn(2));
        else if (oneIn(keyOdds))
            runtime.keyUp(engine::Key::keypad0);
        else
            moveFinger(oneIn(2) ? firstFinger : firstFinger + below(fingerCount - firstFinger));
    } while (oneIn(2));
}

void Monkey::moveFinger(int finger) {
    std::optional<Stroke>& stroke = strokes.at(finger);
    if (!stroke) {
        stroke = Stroke{somewhereThatMatters(), anywhere()};
        putDown(stroke->at, finger);
        if (oneIn(2)) liftFinger(finger);
    } else if (oneIn(3)) {
        liftFinger(finger);
    } else {
        stroke->at = oneIn(2) ? stroke->target : (stroke->at + stroke->target) * 0.5;
        driver.move(stroke->at, finger);
    }
}

void Monkey::putDown(Point at, int finger) {
    // Quitting would also get it out of a day that is stuck, before anybody has noticed.
    const DisplayObject* quitButton = spellsSinceProgress > spellsFreeToQuit ? driver.findShown("quit_btn") : nullptr;
    const game::GameModule& game = driver.game;
    if (quitButton && game.runtime.stage.targetAt(game.resizerClip->localToGlobal(at)).isWithin(*quitButton)) return;

    driver.down(at, finger);
}

void Monkey::liftFinger(int finger) {
    if (std::exchange(strokes.at(finger), std::nullopt)) driver.up(finger);
}

Point Monkey::anywhere() {
    const game::GameModule& game = driver.game;
    engine::Rect area{1.0 * game.OFFSCREEN_LEFT, 0, 1.0 * game.OFFSCREEN_RIGHT - game.OFFSCREEN_LEFT,
                      game::GameModule::screenHeight};
    if (oneIn(wholeWindowOdds)) {
        const engine::Stage& stage = game.runtime.stage;
        const Point topLeft = game.resizerClip->globalToLocal({});
        const Point bottomRight =
            game.resizerClip->globalToLocal({1.0 * stage.stageWidth(), 1.0 * stage.stageHeight()});
        area = {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }
    area = area.grown(beyondTheEdge, beyondTheEdge);
    return {area.x + below(engine::ceilToInt(area.width)), area.y + below(engine::ceilToInt(area.height))};
}

Point Monkey::somewhereThatMatters() {
    if (oneIn(3)) return anywhere();

    std::vector<const DisplayObject*> handles;
    driver.forEachShown([&](const DisplayObject& object) {
        if (isHandle(object) && (std::ranges::count(setbacks, object.name) == 0 || oneIn(setbackOdds)))
            handles.push_back(&object);
    });
    while (!handles.empty()) {
        const auto handle = handles.begin() + below(static_cast<int>(handles.size()));
        if (const std::optional<Point> point = driver.pressPoint(**handle)) return *point;
        handles.erase(handle);
    }
    return anywhere();
}

}  // namespace playtest
