/*
 * Turns what the platform reports into dispatches, guarded runs of the game's handlers. A guard
 * reports an ordinary exception and lets MissingArt out, and when the outermost dispatch ends it
 * frees what releaseLater has kept. Drawing stands apart: drawList runs outside any dispatch of
 * its own and may walk the stage twice.
 */
#include "engine/Runtime.h"

#include <exception>

namespace engine {

Runtime::Runtime(const Platform& platform, const RuntimeOptions& options)
    : application(platform.application),
      audio(platform.audio),
      clock(platform.clock),
      storage(platform.storage),
      loader(platform.decoder, options.assetFolder,
             ImageLoader::nearestDensity(std::min(options.width, options.height) / options.layoutHeight)),
      library(loader, options.assetFolder),
      timers(clock),
      stage(options.width, options.height),
      generator(options.seed) {}

// Dropping 11 of the 64 bits leaves at most 2^53 - 1, which a double holds exactly, so the result
// never rounds up to 1.
double Runtime::random() {
    // The top 53 bits, by hand: the standard's distributions differ between libraries, and a seed must not.
    return static_cast<double>(generator() >> 11) * 0x1p-53;
}

std::shared_ptr<Image> Runtime::makeImage(int width, int height) const {
    return std::make_shared<Image>(width, height, loader.density());
}

void Runtime::runFrame() {
    dispatch([this] {
        library.advanceTimelines();
        frame.emit();
        stage.followDrags();
    });
}

DrawList Runtime::drawList(const Matrix& view) {
    // Ends the gathering on every way out, also when drawing throws.
    struct Gathering {
        explicit Gathering(Library& library) : library(library) { library.gatherPictures(); }
        Gathering(const Gathering&) = delete;
        Gathering& operator=(const Gathering&) = delete;
        ~Gathering() { library.endGathering(); }
        Library& library;
    } gathering(library);

    // The first pass tells the library which pictures the stage wants; if that led to any
    // decoding, the list is built again to include them.
    DrawList list = stage.drawList(view);
    if (library.decodeGathered()) list = stage.drawList(view);
    return list;
}

void Runtime::fireTimers() {
    dispatch([this] { timers.fireDue(); });
}

void Runtime::completeOneLoad() {
    dispatch([this] { loader.completeOne(); });
}

void Runtime::pointerDown(PointerId pointer, Point position) {
    // A press proves that the game is in front, so the activated listeners run before the press
    // arrives.
    setForeground(true);
    dispatch([&] { stage.press(pointer, position); });
}

void Runtime::pointerMove(PointerId pointer, Point position) {
    stage.move(pointer, position);
}

void Runtime::pointerUp(PointerId pointer, Point position) {
    dispatch([&] { stage.release(pointer, position); });
}

void Runtime::keyDown(Key key) {
    dispatch([&] { keyPressed.emit(key); });
}

void Runtime::keyUp(Key key) {
    dispatch([&] { keyReleased.emit(key); });
}

void Runtime::setForeground(bool foreground) {
    // The new state is stored before any handler runs, so a handler that sets the same state again
    // returns here.
    if (std::exchange(isForeground, foreground) == foreground) return;

    // A dispatch of its own: an ordinary exception from a release handler does not keep the
    // deactivated listeners from running.
    if (!foreground) dispatch([this] { stage.releaseAll(); });
    dispatch([&] { (foreground ? activated : deactivated).emit(); });
}

void Runtime::requestExit() {
    ExitRequest request;
    dispatch([&] { exiting.emit(request); });
    if (!request.isPrevented) application.exit();
}

// Dispatches may nest, and only the outermost frees the departed objects, since outer handlers may
// still be running inside one. Each round moves the list out before clearing it, so a destructor
// can add to the emptied member.
void Runtime::dispatch(const std::function<void()>& handlers) {
    ++dispatchDepth;
    std::exception_ptr fatal;
    try {
        handlers();
    } catch (const MissingArt& error) {
        // A screen without its clip would stay blank for ever, so the program ends, unless it is ending already.
        if (std::uncaught_exceptions() > 0)
            reportFault(error.what());
        else
            fatal = std::current_exception();
    } catch (const std::exception& error) {
        reportFault(error.what());
    }

    // One that goes may send others after it.
    if (--dispatchDepth == 0)
        while (!departed.empty()) std::exchange(departed, {}).clear();
    // Rethrown only now, so that the depth is restored and the departed objects are gone first.
    // Out of a nested dispatch, it is caught and passed on again by the outer one if the handler
    // lets it through.
    if (fatal) std::rethrow_exception(fatal);
}

}  // namespace engine
