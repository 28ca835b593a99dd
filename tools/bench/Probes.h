#pragma once

#include <span>

#include "bench/Rows.h"

namespace bench {

/// A measurement that needs a process of its own, since it is about the start of one or about its memory.
enum class Probe {
    title,        ///< the time at which the title has been drawn
    bareLaunch,   ///< the time at which a window is open and the files are decoded
    dayMemory,    ///< the peak of a late day
    bareMemory,   ///< the peak of a window that shows one picture
    careerMemory  ///< after day 10 and after day 100
};

inline constexpr std::string_view probeOption = "--probe";

/// Starts this program afresh for a probe, and gives its numbers.
std::vector<double> ask(Probe probe, const Display& display, const Files& files = {});

/// The other end: runs the probe that the arguments after `probeOption` describe, and prints its numbers.
void answer(std::span<char* const> arguments);

}  // namespace bench
