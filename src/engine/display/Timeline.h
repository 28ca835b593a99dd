#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class DisplayObject;

enum class Ease { linear, hold, in, out, inOut, inBack, outBack, outBounce, outElastic };

/// The share of the way that an ease has covered at `time`, from 0 to 1.
[[nodiscard]] double eased(Ease ease, double time);

struct Keyframe {
    int frame = 1;
    double value = 0;
    Ease ease = Ease::linear;  ///< on to the next keyframe
};

/// One animated property of a child.
struct Track {
    double DisplayObject::*property = nullptr;
    std::vector<Keyframe> keys;  ///< by rising frame, at least one

    [[nodiscard]] double valueAt(int frame) const;
};

/// What a timeline does with one child.
struct Role {
    struct Span {
        int first = 1;
        int last = 1;
    };

    std::vector<Span> spans;  ///< the frames on which it exists; none means all
    std::vector<Track> tracks;

    [[nodiscard]] bool existsOn(int frame) const;
};

/// A clip's frames, counted from 1.
struct Timeline {
    int frames = 1;
    std::map<std::string, int, std::less<>> labels;
    std::vector<int> stops;
};

}  // namespace engine
