#pragma once

#include <optional>
#include <string>

#include "game/data/Profile.h"

namespace engine {
class Storage;
}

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
    /// Whether the last read of the slot gave nothing because it could not be read: the slot is not empty, and is
    /// neither played nor written over until it can be read.
    [[nodiscard]] bool isUnreadable(int slot) const;

    [[nodiscard]] bool write(int slot, const Profile& profile, Occasion occasion);
    void erase(int slot);

private:
    engine::Storage& storage;
};

}  // namespace game
