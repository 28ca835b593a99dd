#pragma once

#include <random>

#include "engine/display/Stage.h"
#include "engine/events/Timers.h"
#include "engine/library/Library.h"
#include "engine/system/Application.h"
#include "engine/system/Audio.h"
#include "engine/system/Storage.h"

namespace engine {

/// What a platform lends the runtime. All of it outlives the runtime.
struct Platform {
    Application& application;
    Audio& audio;
    const Clock& clock;
    ImageDecoder& decoder;
    Storage& storage;
};

struct RuntimeOptions {
    std::filesystem::path assetFolder;
    int width = 0;  ///< of the stage, in pixels
    int height = 0;
    double layoutHeight = 320;  ///< the units across the shorter side, from which the pictures' density follows
    std::uint64_t seed = 0;
};

/// All that a game needs of the engine, and the one door through which a platform drives it.
///
/// Handlers run one after another on one thread. An exception that escapes one is reported as a fault and ends only
/// that dispatch; but MissingArt goes on out of the runtime, to end the program.
class Runtime {
public:
    static constexpr double normalFrameRate = 30;

    Runtime(const Platform& platform, const RuntimeOptions& options);

    Application& application;
    Audio& audio;
    const Clock& clock;
    Storage& storage;
    ImageLoader loader;
    Library library;
    Timers timers;
    Stage stage;

    /// Frames a second; any rate above 0.
    double frameRate = normalFrameRate;

    /// Called every frame, after the timelines have advanced and before the stage is drawn.
    Connection onFrame(std::function<void()> listener) { return frame.connect(std::move(listener)); }

    /// The two come strictly in turn, starting with deactivate.
    Connection onDeactivate(std::function<void()> listener) { return deactivated.connect(std::move(listener)); }
    Connection onActivate(std::function<void()> listener) { return activated.connect(std::move(listener)); }

    Connection onExiting(std::function<void(ExitRequest&)> listener) { return exiting.connect(std::move(listener)); }

    Connection onKeyDown(std::function<void(Key)> listener) { return keyPressed.connect(std::move(listener)); }
    Connection onKeyUp(std::function<void(Key)> listener) { return keyReleased.connect(std::move(listener)); }

    /// Uniform, from 0 to below 1.
    [[nodiscard]] double random();

    /// Uniform, from 0 to below `count`.
    [[nodiscard]] int randomBelow(int count) { return static_cast<int>(random() * count); }

    /// A transparent image of the density that the packaged pictures have.
    [[nodiscard]] std::shared_ptr<Image> makeImage(int width, int height) const;

    /// Keeps an object until the running dispatch has returned, for one that is removed inside its own handler.
    void releaseLater(std::shared_ptr<void> object) { departed.push_back(std::move(object)); }

    // The platform's side.
    void runFrame();

    /// The stage, drawn. The pictures that it shows for the first time are decoded together, on several threads.
    [[nodiscard]] DrawList drawList(const Matrix& view = {});
    void fireTimers();
    void completeOneLoad();
    void pointerDown(PointerId pointer, Point position);
    void pointerMove(PointerId pointer, Point position);
    void pointerUp(PointerId pointer, Point position);
    void keyDown(Key key);
    void keyUp(Key key);

    /// Repeats are passed over. Leaving the foreground releases every pointer, and a press brings it back.
    void setForeground(bool foreground);

    /// The system wants the program to end. It does, unless a listener prevents it.
    void requestExit();

    /// Runs any other call into the game as a dispatch.
    void dispatch(const std::function<void()>& handlers);

private:
    Signal<> frame;
    Signal<> deactivated;
    Signal<> activated;
    Signal<ExitRequest&> exiting;
    Signal<Key> keyPressed;
    Signal<Key> keyReleased;
    std::mt19937_64 generator;
    bool isForeground = true;
    int dispatchDepth = 0;
    std::vector<std::shared_ptr<void>> departed;
};

}  // namespace engine
