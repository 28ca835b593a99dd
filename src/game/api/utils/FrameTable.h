#pragma once

#include <initializer_list>
#include <vector>

/// Animations that the game drives itself step through a table of sheet frames or offsets, one entry a frame.
namespace game::FrameTable {

using Table = std::vector<int>;

/// A value and the number of frames for which it holds.
struct Run {
    int value;
    std::size_t frames;
};

[[nodiscard]] inline Table of(std::initializer_list<Run> runs) {
    Table table;
    for (const auto [value, frames] : runs) table.insert(table.end(), frames, value);
    return table;
}

/// The entry at a position that counts on for ever, as the table repeats.
[[nodiscard]] inline int looped(const Table& table, std::size_t position) {
    return table[position % table.size()];
}

}  // namespace game::FrameTable
