#include "playtest/Driver.h"

#include "platform/services/DemoVideoAds.h"

namespace playtest {
namespace {

using engine::DisplayObject;
using engine::Point;

engine::Runtime& equipped(platform::HeadlessPlatform& platform, const DriverOptions& options) {
    platform.application.hasTouch = options.touch;
    if (options.demoAds) platform.services.videoAds = std::make_unique<platform::DemoVideoAds>(platform.runtime);
    return platform.runtime;
}

DisplayObject* searchShown(const engine::Container& container, std::string_view path) {
    const auto& children = container.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const auto* inner = dynamic_cast<const engine::Container*>(child->get());
        if (DisplayObject* found = inner && inner->isShown() ? searchShown(*inner, path) : nullptr) return found;
    }
    DisplayObject* found = container.find(path);
    return found && found->isShown() ? found : nullptr;
}

void visitShown(const engine::Container& container, const std::function<void(DisplayObject&)>& visit) {
    for (const auto& child : container.children()) {
        if (!child->visible || !child->existsOnFrame()) continue;
        visit(*child);
        if (const auto* inner = dynamic_cast<const engine::Container*>(child.get())) visitShown(*inner, visit);
    }
}

}  // namespace

ProblemLog::ProblemLog()
    : formerFaultSink(engine::setFaultSink([this](const std::string& fault) { problems.push_back(fault); })),
      formerLogSink(game::Tracer::setSink([this](int level, const std::string& text) {
          if (level == game::Tracer::ERROR_LEVEL) problems.push_back(text);
      })) {}

ProblemLog::~ProblemLog() {
    engine::setFaultSink(formerFaultSink);
    game::Tracer::setSink(formerLogSink);
}

Driver::Driver(const DriverOptions& options)
    : platform({.assetFolder = assetFolder(), .width = options.width, .height = options.height, .seed = options.seed},
               options.storage),
      entry(equipped(platform, options), platform.services),
      game(entry.gameModule) {}

std::filesystem::path Driver::assetFolder() {
    return VELLORA_ASSET_DIR;
}

void Driver::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        platform.step();
        stepped.emit();
    }
}

int Driver::waitUntil(std::string_view what, const std::function<bool()>& condition, int patience) {
    return repeatUntil(
        what, [this] { step(); }, condition, patience);
}

int Driver::repeatUntil(std::string_view what, const std::function<void()>& frame,
                        const std::function<bool()>& condition, int patience) {
    for (int frames = 0; frames <= patience; ++frames) {
        if (condition()) return frames;
        frame();
    }
    throw Stuck("Waited in vain for " + std::string(what) + (log.problems.empty() ? "" : "; " + log.problems.front()));
}

DisplayObject* Driver::findShown(std::string_view path) const {
    return searchShown(platform.runtime.stage, path);
}

void Driver::forEachShown(const std::function<void(DisplayObject&)>& visit) const {
    visitShown(platform.runtime.stage, visit);
}

std::optional<Point> Driver::pressPoint(const DisplayObject& object) const {
    engine::Stage& stage = game.runtime.stage;
    const engine::Rect screen{0, 0, 1.0 * stage.stageWidth(), 1.0 * stage.stageHeight()};
    const engine::Rect area = object.hitArea.value_or(object.localBounds());
    constexpr double shares[] = {0.5, 0.3, 0.7, 0.1, 0.9};
    for (const double down : shares) {
        for (const double across : shares) {
            const Point local{area.x + area.width * across, area.y + area.height * down};
            const Point global = object.localToGlobal(local);
            if (screen.contains(global) && stage.targetAt(global).isWithin(object)) return inLayout(object, local);
        }
    }
    return std::nullopt;
}

Point Driver::inLayout(const DisplayObject& object, Point local) const {
    return game.resizerClip->globalToLocal(object.localToGlobal(local));
}

void Driver::press(std::string_view path) {
    const DisplayObject* control = findShown(path);
    if (!control) throw Stuck("\"" + std::string(path) + "\" is not shown");
    press(*control);
}

void Driver::press(const DisplayObject& object) {
    const auto point = pressPoint(object);
    if (!point) throw Stuck("\"" + object.name + "\" is covered, off the screen, or takes no presses");
    press(*point);
}

void Driver::press(Point at) {
    down(at);
    up();
}

void Driver::pressWhenReady(std::string_view path) {
    waitUntil(path, [&] {
        const DisplayObject* control = findShown(path);
        return control && pressPoint(*control);
    });
    press(path);
}

void Driver::drag(Point from, Point to, int frames) {
    down(from);
    for (int frame = 1; frame <= frames; ++frame) {
        move(from + (to - from) * (1.0 * frame / frames));
        step();
    }
    up();
}

void Driver::down(Point at, int finger) {
    game.runtime.pointerDown(pointerOf(finger), game.resizerClip->localToGlobal(at));
}

void Driver::move(Point to, int finger) {
    game.runtime.pointerMove(pointerOf(finger), game.resizerClip->localToGlobal(to));
}

void Driver::up(int finger) {
    game.runtime.pointerUp(pointerOf(finger), game.runtime.stage.pointerPosition(pointerOf(finger)));
}

engine::PointerId Driver::pointerOf(int finger) const {
    return engine::mousePointer + finger + (game.isMultiTouch ? 1 : 0);
}

}  // namespace playtest
