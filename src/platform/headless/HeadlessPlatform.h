#pragma once

#include "engine/Runtime.h"
#include "engine/services/Services.h"
#include "platform/headless/MemoryStorage.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/images/ImageFiles.h"

namespace platform {

/// A clock that moves only when it is told to.
class SteppedClock : public engine::Clock {
public:
    [[nodiscard]] engine::Milliseconds now() const override { return static_cast<engine::Milliseconds>(elapsed); }
    void advance(double milliseconds) { elapsed += milliseconds; }

private:
    double elapsed = 0;
};

/// An application whose answers are plain fields.
class HeadlessApplication : public engine::Application {
public:
    void exit() override { hasExited = true; }
    [[nodiscard]] bool supportsTouch() const override { return hasTouch; }
    [[nodiscard]] std::string operatingSystem() const override { return system; }

    bool hasExited = false;
    bool hasTouch = false;
    std::string system = "Linux";
};

/// Decodes the packaged pictures, of which some can be made to fail.
class HeadlessDecoder : public FileImageDecoder {
public:
    engine::Pixels decode(const std::filesystem::path& file) override {
        if (file.parent_path().filename() == unreadableFolder) throw std::runtime_error("unreadable");
        return FileImageDecoder::decode(file);
    }

    std::string unreadableFolder;  ///< its name alone, such as "unlocks"
};

/// Runs a game without a window, a sound card or real time. The same seed and input give the same game.
class HeadlessPlatform {
public:
    /// Without a `storage`, what is saved lasts as long as the platform.
    explicit HeadlessPlatform(const engine::RuntimeOptions& options,
                              std::shared_ptr<engine::Storage> storage = nullptr);

    /// A thirtieth of a second passes, whatever the frame rate: timers fire, all loads complete, and a frame runs.
    void step();

    [[nodiscard]] engine::Pixels screenshot();
    void saveScreenshot(const std::filesystem::path& file) { savePng(screenshot(), file); }

    HeadlessApplication application;
    RecordingAudio audio;
    SteppedClock clock;
    HeadlessDecoder decoder;
    std::shared_ptr<engine::Storage> storage;
    engine::Runtime runtime;
    engine::Services services;
};

}  // namespace platform
