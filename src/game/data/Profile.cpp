/*
 * Reads a negative index as 0 and ignores a write to one; set pads first, so its indexed write
 * lands inside the vector.
 */
#include "game/data/Profile.h"

#include <utility>

namespace game {

SavedList::SavedList(std::vector<int> entries) : entries(std::move(entries)) {}

int SavedList::get(int index) const {
    return index >= 0 && index < size() ? entries[index] : 0;
}

void SavedList::set(int index, int value) {
    if (index < 0) return;

    padTo(index + 1);
    entries[index] = value;
}

void SavedList::padTo(int length) {
    if (length > size()) entries.resize(length);
}

}  // namespace game
