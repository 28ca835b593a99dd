#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/system/Storage.h"
#include "game/data/Profile.h"

namespace game {

/// The format of the save slots. Whatever a slot holds, what is read from it is safe to play with.
class SaveSlots {
public:
    static constexpr int count = 3;  ///< Slots are numbered from 1.

    /// A new slot is the one kind that carries no format version.
    enum class Occasion { creation, save };

    struct Contents {
        Profile profile;
        bool hadIngredients = true;  ///< False for an old slot, from before ingredients were saved.
    };

    explicit SaveSlots(engine::Storage& storage);

    /// Nothing for an empty slot. `fresh`, a new career, tells how long each list is, stands in for what is missing
    /// and says what is always unlocked.
    [[nodiscard]] std::optional<Contents> read(int slot, const Profile& fresh) const;
    /// What of the slot its last read could not read: none of it is written over until it can be read. An
    /// unreadable slot is not empty, and is not played.
    [[nodiscard]] engine::Storage::Trouble troubleWith(int slot) const;
    /// Whether a read in this run found a career in the slot: a later read that finds none may have missed it.
    [[nodiscard]] bool wasFound(int slot) const { return found.at(slot); }

    /// A creation writes only into a slot where no career stands, looked for again just before.
    [[nodiscard]] bool write(int slot, const Profile& profile, Occasion occasion);
    void erase(int slot);
    /// Keeps every version of the slot aside, whatever it holds by now, and leaves it empty.
    bool setAside(int slot);

    /// Keeps the slot for this game while it is played, so that no other game plays, saves or erases it meanwhile;
    /// false when another game has it. The system lets go of it when the game ends, however it ends.
    [[nodiscard]] bool hold(int slot);
    void release(int slot);
    [[nodiscard]] bool isHeldElsewhere(int slot) const;

private:
    engine::Storage& storage;
    mutable std::array<bool, count + 1> found{};
};

}  // namespace game
