#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

/// The one-off help frames of the days after the first. A save keeps a learned flag for each in this order, so a new
/// frame goes at the end: moving one would hand an old save's lessons to the wrong frames.
enum class HelpFrame {
    ticketbuttons,
    tickettray,
    tickettrayclose,
    cups,
    trashbuild,  ///< Shown at the topping station, where its trash is.
    closer,
    critic,
    boostbutton,
    grilltimer,  ///< The blend alarms of the mix station, whatever the name says.
    ribbon,
    chunky,
    smooth,
};

inline constexpr int helpFrameCount = static_cast<int>(HelpFrame::smooth) + 1;

/// Where the frame's flag stands in a save.
[[nodiscard]] constexpr int flagOf(HelpFrame frame) {
    return static_cast<int>(frame);
}

/// The frame's label in `trainingMC`.
[[nodiscard]] constexpr std::string_view labelOf(HelpFrame frame) {
    constexpr std::array<std::string_view, helpFrameCount> labels{
        "ticketbuttons", "tickettray",  "tickettrayclose", "cups",   "trashbuild", "closer",
        "critic",        "boostbutton", "grilltimer",      "ribbon", "chunky",     "smooth"};
    return labels.at(static_cast<std::size_t>(flagOf(frame)));
}

/// All of them, in the order of their flags.
inline constexpr auto helpFrames = [] {
    std::array<HelpFrame, helpFrameCount> all{};
    for (int flag = 0; flag < helpFrameCount; ++flag) all.at(flag) = static_cast<HelpFrame>(flag);
    return all;
}();

}  // namespace game
