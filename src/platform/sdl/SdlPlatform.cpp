/*
 * Ties a window, an audio output and a clock to a game runtime and drives that runtime in a loop.
 * A turn sleeps until there is input or something is due, passes SDL's events on, fires timers,
 * completes a load and, if the time has come, runs and draws a frame. Input and drawing share one
 * mapping between stage and window, worked out anew from the window's current size, so that a
 * press lands on what is seen under it.
 */
#include "platform/sdl/SdlPlatform.h"

#include "engine/Math.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

/// SDL learns of a signal only when it next looks for events.
constexpr auto longestSleep = 100ms;

/// Between two frames. Where drawing is slow, a chain of loads would otherwise advance by one load a frame.
constexpr auto leastLoadingTime = 30ms;

engine::RuntimeOptions stageOptions(const std::filesystem::path& assetFolder, Window::Size size, std::uint64_t seed) {
    return {.assetFolder = assetFolder, .width = size.width, .height = size.height, .seed = seed};
}

engine::Key keyOf(const SDL_Keysym& key) {
    if (key.scancode == SDL_SCANCODE_KP_0) return engine::Key::keypad0;

    // A phone's Home and Back buttons come as the application-control keys, a keyboard's Home key as another code
    // that must not send the game to the background. A desktop has no such buttons, only keyboards whose web keys
    // give the same codes, so there neither counts.
    if (std::string_view(SDL_GetPlatform()) != "Android") return engine::Key::other;
    if (key.scancode == SDL_SCANCODE_AC_HOME) return engine::Key::home;
    return key.scancode == SDL_SCANCODE_AC_BACK ? engine::Key::back : engine::Key::other;
}

}  // namespace

// The runtime is declared last, so the window that gives it its size, the audio and the decoder
// exist before it and outlive it.
SdlPlatform::SdlPlatform(const WindowOptions& options, const std::filesystem::path& assetFolder,
                         engine::Storage& storage, std::uint64_t seed)
    : window(options),
      audio(assetFolder),
      runtime({*this, audio, *this, decoder, storage}, stageOptions(assetFolder, window.size(), seed)) {
    window.setIcon(decoder.decode(assetFolder / "bitmaps/icon.png"));
}

std::filesystem::path SdlPlatform::defaultAssetFolder() {
    const std::filesystem::path base = made(SDL_GetBasePath(), "Cannot find the program's folder").get();
    const auto beside = base / "assets";
    return std::filesystem::exists(beside) ? beside : (base / VELLORA_INSTALLED_ASSETS).lexically_normal();
}

std::filesystem::path SdlPlatform::userDataFolder(const char* program) {
    const char* data = SDL_getenv("XDG_DATA_HOME");
    const char* home = SDL_getenv("HOME");
    // An unset, empty or relative XDG_DATA_HOME is passed over.
    if (data && *data == '/') return std::filesystem::path(data) / program;
    if (home && std::string_view(SDL_GetPlatform()) == "Linux")
        return std::filesystem::path(home) / ".local/share" / program;
    return made(SDL_GetPrefPath(nullptr, program), "Cannot find a folder for saved games").get();
}

bool SdlPlatform::supportsTouch() const {
    return SDL_GetNumTouchDevices() > 0;
}

std::string SdlPlatform::operatingSystem() const {
    // The game tells the systems apart by "linux", "ip" and "win".
    const std::string name = SDL_GetPlatform();
    if (name == "Android") return "Linux (Android)";
    return name == "iOS" ? "iPhone OS" : name;
}

engine::Milliseconds SdlPlatform::now() const {
    // Cut to whole milliseconds: 1.9 ms after the start still gives 1.
    return (steady_clock::now() - startTime) / 1ms;
}

void SdlPlatform::run() {
    while (isRunning) turn();
}

void SdlPlatform::turn() {
    if (const int wait = millisecondsToWait()) Window::waitForInput(wait);
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    runtime.fireTimers();
    runtime.completeOneLoad();

    // With a period of 20 ms and the last frame at 100, this frame is due at 120. Run at 130, it
    // counts as 120 and the next is due at 140; run at 145, it is late by more than a period, and
    // the beat starts again from 145.
    const Time due = nextFrameTime();
    const Time present = steady_clock::now();
    // An event or a timer of this very turn may have ended the run.
    if (!isRunning || present < due) return;
    if (runtime.loader.isBusy() && present < lastFrameEnd + leastLoadingTime) return;

    // Keeps to the beat, but does not rush to make up for frames that were missed.
    lastFrameTime = present - due < due - lastFrameTime ? due : present;
    runtime.runFrame();
    draw();
    if (!runtime.loader.isBusy()) spareMemory.giveBackNowAndThen();
    // Taken after drawing, so that a slow frame does not use up the time left for loads.
    lastFrameEnd = steady_clock::now();
}

SdlPlatform::Time SdlPlatform::nextFrameTime() const {
    const std::chrono::duration<double> period(1 / runtime.frameRate);
    return lastFrameTime + std::chrono::duration_cast<steady_clock::duration>(period);
}

int SdlPlatform::millisecondsToWait() const {
    // No sleep while loading, since each turn completes only one load.
    if (runtime.loader.isBusy()) return 0;

    // Rounded up, since 0.4 ms cut to 0 would have the loop spin until the frame is due.
    auto wait =
        std::min(longestSleep, std::chrono::ceil<std::chrono::milliseconds>(nextFrameTime() - steady_clock::now()));
    if (const auto timer = runtime.timers.nextDue()) wait = std::min(wait, (*timer - now()) * 1ms);
    // An overdue timer gives a negative wait: due at 500 and now 512 makes -12, which becomes 0.
    // SDL would take -1 as a wait without end.
    return static_cast<int>(std::max(wait, 0ms).count());
}

void SdlPlatform::handle(const SDL_Event& event) {
    using engine::mousePointer;
    // Means something only for the two mouse button events; the other cases do not look at it.
    const bool isLeftButton = event.button.button == SDL_BUTTON_LEFT;
    switch (event.type) {
        case SDL_QUIT: return runtime.requestExit();
        case SDL_APP_TERMINATING: return exit();
        case SDL_APP_WILLENTERBACKGROUND: return runtime.setForeground(false);
        case SDL_APP_DIDENTERFOREGROUND: return runtime.setForeground(true);
        case SDL_WINDOWEVENT: return handleWindow(event.window);
        // The textures are lost with the device, so the window makes a new painter with an empty
        // cache.
        case SDL_RENDER_DEVICE_RESET: return window.resetRenderer();
        case SDL_KEYUP: return runtime.keyUp(keyOf(event.key.keysym));
        case SDL_KEYDOWN: return runtime.keyDown(keyOf(event.key.keysym));
        case SDL_MOUSEMOTION: {
            const engine::Point position = onStage(event.motion.x, event.motion.y);
            // Judged before clamping, which would move a mouse in the bars onto the stage's edge.
            isMouseOnStage = isOnStage(position);
            return runtime.pointerMove(mousePointer, stageArea().clamp(position));
        }
        case SDL_MOUSEBUTTONDOWN: {
            const engine::Point position = onStage(event.button.x, event.button.y);
            isMouseOnStage = isOnStage(position);
            if (isLeftButton && isMouseOnStage) runtime.pointerDown(mousePointer, position);
            return;
        }
        case SDL_MOUSEBUTTONUP:
            // Passed on from the bars too, or a drag that ends there would leave the button down
            // for the game.
            if (isLeftButton)
                runtime.pointerUp(mousePointer, stageArea().clamp(onStage(event.button.x, event.button.y)));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleFinger(event.tfinger);
        default: return;
    }
}

void SdlPlatform::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return runtime.setForeground(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return runtime.setForeground(true);
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // At once, since in the background the next frame may be far off.
            window.invalidate();
            return draw();
        default: return;
    }
}

void SdlPlatform::handleFinger(const SDL_TouchFingerEvent& event) {
    // A laptop's touchpad has fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    // SDL gives a finger's place as a fraction of the window, so 0.5 in a window 1920 pixels wide
    // is 960.
    const Window::Size size = window.size();
    const auto position =
        stageToWindow().inverted().apply(engine::Point{1.0 * event.x * size.width, 1.0 * event.y * size.height});
    if (event.type == SDL_FINGERDOWN) {
        // A finger that lands in the bars beside the stage touches nothing, and is not followed.
        if (!isOnStage(position)) return;
        // Counting starts above the mouse's own number, and each landing gets a new one, even if
        // SDL uses its fingerId again.
        fingers[event.fingerId] = ++lastFinger;
        return runtime.pointerDown(lastFinger, position);
    }

    const auto finger = fingers.find(event.fingerId);
    if (finger == fingers.end()) return;
    if (event.type == SDL_FINGERMOTION) return runtime.pointerMove(finger->second, stageArea().clamp(position));
    runtime.pointerUp(finger->second, stageArea().clamp(position));
    fingers.erase(finger);
}

// The smaller ratio fits the whole stage in, and the rest is halved into bars. A stage of 800x600
// in a window of 1920x1080 is scaled by min(2.4, 1.8) = 1.8 to 1440 pixels wide, with bars of 240
// at the left and right. The offset is rounded so that the stage starts on a whole pixel.
engine::Matrix SdlPlatform::stageToWindow() const {
    const Window::Size size = window.size();
    const double width = runtime.stage.stageWidth();
    const double height = runtime.stage.stageHeight();
    const double scale = std::min(size.width / width, size.height / height);
    return engine::Matrix::translation(engine::roundHalfUp((size.width - width * scale) / 2),
                                       engine::roundHalfUp((size.height - height * scale) / 2)) *
           engine::Matrix::scaling(scale);
}

// Takes SDL's window coordinates, which on a dense display are coarser than pixels, hence the step
// through toPixels.
engine::Point SdlPlatform::onStage(int x, int y) const {
    return stageToWindow().inverted().apply(window.toPixels(x, y));
}

engine::Rect SdlPlatform::stageArea() const {
    return {0, 0, 1.0 * runtime.stage.stageWidth(), 1.0 * runtime.stage.stageHeight()};
}

bool SdlPlatform::isOnStage(engine::Point position) const {
    return stageArea().contains(position);
}

void SdlPlatform::draw() {
    engine::Stage& stage = runtime.stage;
    const engine::Matrix view = stageToWindow();
    engine::DrawList list = runtime.drawList(view);

    const Window::Size size = window.size();
    // Marks that reach beyond the stage would show in the bars, so the whole list is wrapped in a
    // mask of the stage's area, in window pixels. At equal sizes there are no bars to protect.
    if (size.width != stage.stageWidth() || size.height != stage.stageHeight()) {
        list.insert(list.begin(), engine::BeginBoxMask{view.apply(stageArea())});
        list.emplace_back(engine::EndMask{});
    }
    window.show(list);
    // The runtime's pointer stays at the stage's edge while the mouse is in the bars, so its
    // position alone could show a hand there.
    window.showHand(isMouseOnStage && stage.showsHandAt(stage.pointerPosition(engine::mousePointer)));
}

}  // namespace platform
