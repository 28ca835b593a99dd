/*
 * Moves a playhead along the timeline and poses the children for the frame it reaches. Each beat
 * of the metronome runs step, while calls from the game go through steer, which also marks the
 * clip as steered. Both end in show, which poses every actor, but only when the frame changes.
 */
#include "engine/display/Clip.h"

namespace engine {

Clip::Clip(Timeline timeline, Signal<>& metronome) : timeline(std::move(timeline)) {
    playing = !isAtStopFrame();
    if (totalFrames() > 1) beat = metronome.connect([this] { step(); });
}

void Clip::cast(std::shared_ptr<DisplayObject> child, Role role) {
    addChild(child);
    if (role.spans.empty() && role.tracks.empty()) return;

    actors.push_back({std::move(child), std::move(role)});
    pose(actors.back());
}

// Looks at every label, so their order does not matter: with labels at 1, 10 and 20, frame 15
// gives the one at 10.
std::string_view Clip::currentLabel() const {
    std::string_view latest;
    int latestFrame = 0;
    for (const auto& [label, start] : timeline.labels) {
        if (start > frame || start <= latestFrame) continue;
        latest = label;
        latestFrame = start;
    }
    return latest;
}

int Clip::frameOf(std::string_view label) const {
    const auto found = timeline.labels.find(label);
    if (found == timeline.labels.end())
        throw MissingArt("\"" + name + "\" has no label \"" + std::string(label) + "\"");
    return found->second;
}

void Clip::gotoAndPlay(int target) {
    const int before = frame;
    steer(target, true);
    // Arriving at a stop frame halts the clip, but playing from the one already shown goes on, or
    // play could never leave it.
    if (frame != before && isAtStopFrame()) playing = false;
}

void Clip::steer(int target, bool plays) {
    isSteered = true;
    playing = plays;
    show(std::clamp(target, 1, totalFrames()));
}

void Clip::step() {
    if (!playing) return;

    // Frames count from 1: of 10 frames, 9 leads to 10 and 10 back to 1.
    show(frame % totalFrames() + 1);
    playing = !isAtStopFrame();
}

void Clip::reenter() {
    if (!isSteered) {
        show(1);
        playing = !isAtStopFrame();
    }
    Container::reenter();
}

void Clip::show(int target) {
    if (target == frame) return;

    frame = target;
    for (const Actor& actor : actors) pose(actor);
}

void Clip::pose(const Actor& actor) const {
    DisplayObject& object = *actor.object;
    // Only a child that was absent and now returns starts afresh; one that stays from frame to
    // frame plays on.
    const bool existed = std::exchange(object.isOnFrame, actor.role.existsOn(frame));
    if (!object.isOnFrame) return;

    if (!existed) object.reenter();
    for (const Track& track : actor.role.tracks) object.*track.property = track.valueAt(frame);
}

bool Clip::isAtStopFrame() const {
    return std::find(timeline.stops.begin(), timeline.stops.end(), frame) != timeline.stops.end();
}

}  // namespace engine
