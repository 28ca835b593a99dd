#pragma once

#include "engine/Faults.h"
#include "game/api/utils/Tracer.h"
#include "game/core/GameModule.h"

namespace playtest {

/// The game did not do what the pilot waited for, or a control could not be reached.
class Stuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Collects, for as long as it lives, the engine's faults and the game's logged errors.
class ProblemLog {
public:
    ProblemLog();
    ProblemLog(const ProblemLog&) = delete;
    ProblemLog& operator=(const ProblemLog&) = delete;
    ~ProblemLog();

    std::vector<std::string> problems;

private:
    engine::FaultSink formerFaultSink;
    game::Tracer::Sink formerLogSink;
};

/// Works a running game as a player's hands do, on any platform. Points are in layout units.
class Pilot {
public:
    static constexpr int defaultPatience = 3000;  ///< frames

    /// `runFrame` has the platform let one frame pass.
    Pilot(game::GameModule& game, const ProblemLog& log, std::function<void()> runFrame)
        : game(game), problems(log.problems), runFrame(std::move(runFrame)) {}

    game::GameModule& game;

    void step(int frames = 1);

    /// Steps until the condition holds and gives the frames that took. Throws Stuck, naming `what`, if it never does.
    int waitUntil(std::string_view what, const std::function<bool()>& condition, int patience = defaultPatience);
    /// The same, for a caller with a frame's work of its own, which includes the step.
    int repeatUntil(std::string_view what, const std::function<void()>& frame, const std::function<bool()>& condition,
                    int patience = defaultPatience);
    /// Called between frames, when the game has finished one and no input has come yet.
    engine::Connection afterFrame(std::function<void()> listener) { return stepped.connect(std::move(listener)); }

    /// The topmost shown object whose path of names ends in `path`, such as "slot1MC.new_btn"; none if none shows.
    [[nodiscard]] engine::DisplayObject* findShown(std::string_view path) const;

    void forEachShown(const std::function<void(engine::DisplayObject&)>& visit) const;
    /// A point on the screen at which a press lands on the object, as near its middle as can be.
    [[nodiscard]] std::optional<engine::Point> pressPoint(const engine::DisplayObject& object) const;

    /// From an object's own coordinates to the layout's.
    [[nodiscard]] engine::Point inLayout(const engine::DisplayObject& object, engine::Point local = {}) const;

    /// A press and a release with no frame between them. Throws Stuck if the control is hidden or covered.
    void press(std::string_view path);
    void press(const engine::DisplayObject& object);
    void press(engine::Point at);

    /// Waits until the control can be pressed, then presses it.
    void pressWhenReady(std::string_view path);

    /// Presses, moves in a straight line over some frames, and releases.
    void drag(engine::Point from, engine::Point to, int frames = 4);

    /// The parts of a gesture. By mouse, finger 0 is the mouse.
    void down(engine::Point at, int finger = 0);
    void move(engine::Point to, int finger = 0);
    void up(int finger = 0);

private:
    [[nodiscard]] engine::PointerId pointerOf(int finger) const;

    const std::vector<std::string>& problems;
    std::function<void()> runFrame;
    engine::Signal<> stepped;
};

}  // namespace playtest
