#pragma once

#include "engine/display/Container.h"
#include "game/models/PlaceableTopping.h"
#include "game/models/pour/PourSimulation.h"

namespace game {

class Cup;
class GameModule;
class PourPieces;
class SauceLine;

/// Everything on top of one cup: it runs the pours and shows them, and holds the placeables.
///
/// A pour borrows its pictures from a pool and is baked into one picture when it ends, so neither the number of
/// pictures nor the work of a frame grows with the layers.
class CupTopper {
public:
    /// Draws in `container`, whose coordinates are the cup's.
    CupTopper(GameModule& gameObj, Cup& cup, engine::Container& container);
    CupTopper(const CupTopper&) = delete;
    CupTopper& operator=(const CupTopper&) = delete;
    ~CupTopper();

    /// Nothing happens for an id that is not poured.
    void startPouring(std::string_view id);

    /// Drops a placeable whose top centre is at a point of the station.
    void addPlaceable(const std::string& type, engine::Point from);

    void updateTopper();

    [[nodiscard]] bool isPouring() const { return simulation.currentTopping() != nullptr; }

    /// Bottom first. A running pour has its layer, but is counted into it only when it ends.
    [[nodiscard]] const std::vector<ToppingLayer>& layers() const { return simulation.layers(); }

    /// In the order in which they were dropped.
    [[nodiscard]] std::vector<PlacedTopping> placeables() const;

private:
    void stepPour();
    void finishLayer();

    GameModule& gameObj;
    Cup& cup;
    PourSimulation simulation;
    std::vector<PlaceableTopping> dropped;

    std::shared_ptr<engine::Container> clip;
    std::shared_ptr<engine::Container> placeableClip;
    std::shared_ptr<engine::Image> baked;
    std::shared_ptr<engine::Container> fallingClip;
    std::shared_ptr<PourPieces> pieces;
    std::shared_ptr<SauceLine> sauceLine;
};

}  // namespace game
