#pragma once

#include <memory>
#include <string_view>

#include "engine/system/Clock.h"

namespace engine {

struct Playback {
    bool loop = false;
    double volume = 1;
    double pan = 0;  ///< -1 left to 1 right
    Milliseconds start = 0;
};

/// One playing of a sound. When its last handle is dropped a loop stops, and a one-shot plays to its end.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    virtual void setVolume(double volume) = 0;
    [[nodiscard]] virtual double volume() const = 0;
    virtual void stop() = 0;
};

using SoundChannelPtr = std::shared_ptr<SoundChannel>;

/// A sound of the library, which can play any number of times at once.
class Sound {
public:
    virtual ~Sound() = default;

    /// Always gives a channel, even where nothing can be heard.
    virtual SoundChannelPtr play(const Playback& playback) = 0;
};

/// The library's sounds and the volume that governs them all.
class Audio {
public:
    virtual ~Audio() = default;

    /// The packaged sound of that name, an ending such as ".wav" aside. An unknown name is a fault and gives none.
    virtual std::shared_ptr<Sound> sound(std::string_view name) = 0;

    virtual void setGlobalVolume(double volume) = 0;
    [[nodiscard]] virtual double globalVolume() const = 0;
};

}  // namespace engine
