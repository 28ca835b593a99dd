#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

// The one-off help frames of the days after the first, each named by its label in `trainingMC`: the one list makes
// both the enum and the labels, so there is no frame without a label. A save keeps a learned flag for each in this
// order, so a new frame goes at the end: moving one would hand an old save's lessons to the wrong frames.
// - trashbuild is shown at the topping station, where its trash is;
// - grilltimer is about the blend alarms of the mix station, whatever the name says.
#define VELLORA_HELP_FRAMES(FRAME) \
    FRAME(ticketbuttons)           \
    FRAME(tickettray)              \
    FRAME(tickettrayclose)         \
    FRAME(cups)                    \
    FRAME(trashbuild)              \
    FRAME(closer)                  \
    FRAME(critic)                  \
    FRAME(boostbutton)             \
    FRAME(grilltimer)              \
    FRAME(ribbon)                  \
    FRAME(chunky)                  \
    FRAME(smooth)

enum class HelpFrame {
#define VELLORA_ENUMERATOR(name) name,
    VELLORA_HELP_FRAMES(VELLORA_ENUMERATOR)
#undef VELLORA_ENUMERATOR
};

/// The frames' labels, in the order of their flags.
inline constexpr std::array helpFrameLabels{
#define VELLORA_LABEL(name) std::string_view{#name},
    VELLORA_HELP_FRAMES(VELLORA_LABEL)
#undef VELLORA_LABEL
};

#undef VELLORA_HELP_FRAMES

inline constexpr int helpFrameCount = static_cast<int>(helpFrameLabels.size());

/// Where the frame's flag stands in a save.
[[nodiscard]] constexpr int flagOf(HelpFrame frame) {
    return static_cast<int>(frame);
}

/// The frame's label in `trainingMC`.
[[nodiscard]] constexpr std::string_view labelOf(HelpFrame frame) {
    return helpFrameLabels.at(static_cast<std::size_t>(flagOf(frame)));
}

/// All of them, in the order of their flags.
inline constexpr auto helpFrames = [] {
    std::array<HelpFrame, helpFrameCount> all{};
    for (int flag = 0; flag < helpFrameCount; ++flag) all.at(flag) = static_cast<HelpFrame>(flag);
    return all;
}();

}  // namespace game
