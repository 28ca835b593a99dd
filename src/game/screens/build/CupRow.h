#pragma once

#include <array>

#include "engine/display/Container.h"

namespace game {

class GameModule;

/// The row of empty cups from which the player picks a size. It always comes in from the left.
class CupRow {
public:
    using Listener = std::function<void(const std::string& size)>;

    /// Each cup is named by its size.
    CupRow(GameModule& gameObj, engine::Container& bins, const Listener& onChoice);

    // One of these three every frame.
    /// Lines the cups up. True once they have all but arrived.
    bool offer();
    /// Clears the way for the chosen cup: each of the others leaves by its own side.
    void makeWayFor(std::string_view size);
    /// Takes the row out to the left. True once it has all but arrived.
    bool withdraw();

    /// Takes that cup out of the row, and tells where it stood.
    [[nodiscard]] double take(std::string_view size);

    /// Puts the whole row back, out of sight at the left.
    void reset();
    void takeAll();
    void destroy() { listeners.clear(); }

    /// False while the medium cup is the only one.
    [[nodiscard]] bool hasChoice() const;

private:
    struct Holder {
        std::shared_ptr<engine::Container> clip;
        bool isOwned = false;
        bool isTaken = false;
    };

    /// An x for each cup, like the row from large to small.
    using Places = std::array<double, 3>;

    [[nodiscard]] Places hiddenPlaces() const;
    bool approach(const Places& places);

    GameModule& gameObj;
    std::array<Holder, 3> holders;
    engine::Connections listeners;
};

}  // namespace game
