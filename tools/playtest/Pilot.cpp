/*
 * Finds controls in the display tree, turns them into points in the layout, and feeds the runtime
 * pointer events as fingers would. Named presses go through `findShown` and `pressPoint` down to
 * `down` and `up`, which convert layout points to global ones. Input by itself lets no time pass:
 * frames go by in `step`, which the waits and `drag` call, and which tells the listeners after
 * each one.
 */
#include "playtest/Pilot.h"

namespace playtest {
namespace {

using engine::DisplayObject;
using engine::Point;

// Goes through the children from last to first and into each shown container before trying the
// path on this one, so a match deeper in the tree or further in front wins.
DisplayObject* searchShown(const engine::Container& container, std::string_view path) {
    const auto& children = container.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const auto* inner = dynamic_cast<const engine::Container*>(child->get());
        if (DisplayObject* found = inner && inner->isShown() ? searchShown(*inner, path) : nullptr) return found;
    }
    // The path may lead to a hidden object, which counts as not found.
    DisplayObject* found = container.find(path);
    return found && found->isShown() ? found : nullptr;
}

// Parents come before their children, and a hidden container hides all that is in it from the
// visitor.
void visitShown(const engine::Container& container, const std::function<void(DisplayObject&)>& visit) {
    for (const auto& child : container.children()) {
        if (!child->visible || !child->existsOnFrame()) continue;
        visit(*child);
        if (const auto* inner = dynamic_cast<const engine::Container*>(child.get())) visitShown(*inner, visit);
    }
}

}  // namespace

// Setting a sink gives back the former one, which the destructor restores. Logs that overlap must
// therefore end in reverse order of their creation.
ProblemLog::ProblemLog()
    : formerFaultSink(engine::setFaultSink([this](const std::string& fault) { problems.push_back(fault); })),
      formerLogSink(game::Tracer::setSink([this](int level, const std::string& text) {
          if (level == game::Tracer::ERROR_LEVEL) problems.push_back(text);
      })) {}

ProblemLog::~ProblemLog() {
    engine::setFaultSink(formerFaultSink);
    game::Tracer::setSink(formerLogSink);
}

void Pilot::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        runFrame();
        stepped.emit();
    }
}

int Pilot::waitUntil(std::string_view what, const std::function<bool()>& condition, int patience) {
    return repeatUntil(
        what, [this] { step(); }, condition, patience);
}

int Pilot::repeatUntil(std::string_view what, const std::function<void()>& frame,
                       const std::function<bool()>& condition, int patience) {
    // The condition is tested before the first frame, so one that already holds returns 0 and lets
    // no time pass. With a patience of 2 it is tested after 0, 1 and 2 frames.
    for (int frames = 0; frames <= patience; ++frames) {
        if (condition()) return frames;
        frame();
    }
    throw Stuck("Waited in vain for " + std::string(what) + (problems.empty() ? "" : "; " + problems.front()));
}

DisplayObject* Pilot::findShown(std::string_view path) const {
    return searchShown(game.runtime.stage, path);
}

void Pilot::forEachShown(const std::function<void(DisplayObject&)>& visit) const {
    visitShown(game.runtime.stage, visit);
}

std::optional<Point> Pilot::pressPoint(const DisplayObject& object) const {
    engine::Stage& stage = game.runtime.stage;
    const engine::Rect screen{0, 0, 1.0 * stage.stageWidth(), 1.0 * stage.stageHeight()};
    const engine::Rect area = object.hitArea.value_or(object.localBounds());
    // Tries 25 points, beginning in the middle. On an area of 100 by 40 at the origin, the first
    // is (50, 20) and the second (30, 20).
    constexpr double shares[] = {0.5, 0.3, 0.7, 0.1, 0.9};
    for (const double down : shares) {
        for (const double across : shares) {
            const Point local{area.x + area.width * across, area.y + area.height * down};
            const Point global = object.localToGlobal(local);
            // What lies under the point must be the object or something inside it; otherwise
            // another object would get the press.
            if (screen.contains(global) && stage.targetAt(global).isWithin(object)) return inLayout(object, local);
        }
    }
    return std::nullopt;
}

Point Pilot::inLayout(const DisplayObject& object, Point local) const {
    return game.resizerClip->globalToLocal(object.localToGlobal(local));
}

void Pilot::press(std::string_view path) {
    const DisplayObject* control = findShown(path);
    if (!control) throw Stuck("\"" + std::string(path) + "\" is not shown");
    press(*control);
}

void Pilot::press(const DisplayObject& object) {
    const auto point = pressPoint(object);
    if (!point) throw Stuck("\"" + object.name + "\" is covered, off the screen, or takes no presses");
    press(*point);
}

void Pilot::press(Point at) {
    down(at);
    up();
}

void Pilot::pressWhenReady(std::string_view path) {
    waitUntil(path, [&] {
        const DisplayObject* control = findShown(path);
        return control && pressPoint(*control);
    });
    // No frame passes after the condition held, so the control is still where it was found.
    press(path);
}

void Pilot::drag(Point from, Point to, int frames) {
    down(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Over 4 frames the pointer stops at 1/4, 1/2, 3/4 and the end. The factor 1.0 keeps the
        // division from being rounded down to whole numbers.
        move(from + (to - from) * (1.0 * frame / frames));
        step();
    }
    up();
}

void Pilot::down(Point at, int finger) {
    game.runtime.pointerDown(pointerOf(finger), game.resizerClip->localToGlobal(at));
}

void Pilot::move(Point to, int finger) {
    game.runtime.pointerMove(pointerOf(finger), game.resizerClip->localToGlobal(to));
}

void Pilot::up(int finger) {
    // Releases where the pointer was last, so callers need not repeat the point.
    game.runtime.pointerUp(pointerOf(finger), game.runtime.stage.pointerPosition(pointerOf(finger)));
}

engine::PointerId Pilot::pointerOf(int finger) const {
    // With multi-touch the fingers start one past the mouse's id, so none of them passes for the
    // mouse.
    return engine::mousePointer + finger + (game.isMultiTouch ? 1 : 0);
}

}  // namespace playtest
