#pragma once

#include "engine/display/Container.h"
#include "engine/display/TextField.h"
#include "engine/display/Timeline.h"

namespace engine {

/// A container with a timeline, which plays from frame 1 and loops until it meets a stop frame or is stopped. It plays
/// on or off the stage.
///
/// The timeline writes only the properties that it animates, so what the code set on a child stays. A child that a
/// frame leaves out is kept, unseen, so references to it stay good; when it comes back its own timelines start
/// afresh, except those that the code has steered.
class Clip : public Container {
public:
    /// The clip steps at every signal of `metronome`.
    Clip(Timeline timeline, Signal<>& metronome);

    /// Adds a child that the timeline governs.
    void cast(std::shared_ptr<DisplayObject> child, Role role);

    [[nodiscard]] int currentFrame() const { return frame; }
    [[nodiscard]] int totalFrames() const { return timeline.frames; }
    [[nodiscard]] bool isAtLastFrame() const { return frame == timeline.frames; }
    [[nodiscard]] bool isPlaying() const { return playing; }

    /// The last label at or before the frame shown; "" if there is none.
    [[nodiscard]] std::string_view currentLabel() const;

    /// Throws MissingArt for an unknown label.
    [[nodiscard]] int frameOf(std::string_view label) const;

    void play() { steer(frame, true); }
    void stop() { steer(frame, false); }

    /// Frames beyond either end give that end.
    void gotoAndPlay(int target);
    void gotoAndStop(int target) { steer(target, false); }
    void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
    void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }

protected:
    void reenter() override;

private:
    struct Actor {
        std::shared_ptr<DisplayObject> object;
        Role role;
    };

    void step();
    void steer(int target, bool plays);
    void show(int target);
    void pose(const Actor& actor) const;
    [[nodiscard]] bool isAtStopFrame() const;

    Timeline timeline;
    std::vector<Actor> actors;
    int frame = 1;
    bool playing = true;
    bool isSteered = false;
    Connection beat;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace engine
