#pragma once

#include <chrono>

#include "engine/Runtime.h"
#include "platform/images/ImageFiles.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SpareMemory.h"
#include "platform/sdl/Window.h"

namespace platform {

/// Runs a game in a real window, in real time.
///
/// Screens are laid out once, so the stage keeps the size that it starts with; a resized window shows it scaled and
/// letterboxed. A press in the bars beside it touches nothing, and a drag that goes into them stays at the stage's
/// edge.
class SdlPlatform : private engine::Application, private engine::Clock {
public:
    SdlPlatform(const WindowOptions& options, const std::filesystem::path& assetFolder, engine::Storage& storage,
                std::uint64_t seed = std::random_device()());

    /// Until the window is closed, the program is told to end, or the game asks to exit.
    void run();

    /// One turn of the loop: waits for input no longer than until the next thing is due, and does what is due.
    void turn();

    /// The folder "assets" beside the program, or the one that was installed with it.
    [[nodiscard]] static std::filesystem::path defaultAssetFolder();

    /// The user's folder for a program's data, which need not exist yet.
    [[nodiscard]] static std::filesystem::path userDataFolder(const char* program);

private:
    using Time = std::chrono::steady_clock::time_point;

    void exit() override { isRunning = false; }
    [[nodiscard]] bool supportsTouch() const override;
    [[nodiscard]] std::string operatingSystem() const override;
    [[nodiscard]] engine::Milliseconds now() const override;

    [[nodiscard]] Time nextFrameTime() const;
    [[nodiscard]] int millisecondsToWait() const;
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    [[nodiscard]] engine::Matrix stageToWindow() const;
    [[nodiscard]] engine::Point onStage(int x, int y) const;
    [[nodiscard]] engine::Rect stageArea() const;
    [[nodiscard]] bool isOnStage(engine::Point position) const;
    void draw();

    const Time startTime = std::chrono::steady_clock::now();
    Time lastFrameTime;
    Time lastFrameEnd;
    bool isRunning = true;
    bool isMouseOnStage = true;
    std::map<SDL_FingerID, engine::PointerId> fingers;
    engine::PointerId lastFinger = engine::mousePointer;
    SpareMemory spareMemory;
    FileImageDecoder decoder;

public:
    Window window;
    SdlAudio audio;
    engine::Runtime runtime;
};

}  // namespace platform
