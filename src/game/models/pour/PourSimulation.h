#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/Geometry.h"
#include "game/data/ToppingData.h"
#include "game/models/pour/HeightMap.h"
#include "game/models/pour/ToppingLayer.h"

namespace game {

/// One piece of a pour, or one point of a sauce's line.
struct PourNode {
    /// Decided once, as it passes the rim or lands.
    enum class Side { undecided, inside, outside };

    int x = 0;
    double y = 0;
    double defaultX = 0;  ///< where it would be if the cup stood at home
    double speed = 0;
    double percentdeep = 0;  ///< how far into the cream it sinks: 0 stays on top, 1 reaches the ice cream
    Side side = Side::undecided;
    int frame = 0;  ///< of its sheet
    bool done = false;
    bool end = false;  ///< the sauce's line breaks after it

    [[nodiscard]] engine::Point place() const { return {1.0 * x, y}; }
};

/// The physics of everything poured onto one cup, without a picture. Cream piles up; sauces and shaker toppings sink
/// into it; what misses the mouth is spilled.
///
/// It works in cup coordinates: the origin is the middle of the cup's bottom, and up is negative.
class PourSimulation {
public:
    /// Gives a uniform number from 0 to below 1.
    using Random = std::function<double()>;

    /// What the physics needs to know of a topping's sheet. A sauce has none.
    struct Pieces {
        int width = 0;
        int frames = 0;
    };

    /// How things stand in one frame.
    struct Moment {
        int frame = 0;
        engine::Point nozzle;   ///< over the cup as it stands at home
        double cupOffsetX = 0;  ///< how far left of its home the cup is
    };

    /// `surface` is the y of the ice cream's top.
    PourSimulation(double cupHeight, double surface, Random random);

    /// `item` must outlive the pour.
    void start(const ToppingItem& item, Pieces itsPieces);

    /// One frame of the running pour. True once everything has settled, when `finishLayer` is due.
    [[nodiscard]] bool step(const Moment& moment);

    /// Counts the pieces into their layer, drops them and ends the pour.
    void finishLayer();

    /// None between pours.
    [[nodiscard]] const ToppingItem* currentTopping() const { return topping; }
    [[nodiscard]] const std::vector<PourNode>& nodes() const { return coords; }
    [[nodiscard]] const std::vector<ToppingLayer>& layers() const { return poured; }
    [[nodiscard]] const HeightMap& pile() const { return heightMap; }

private:
    /// Where a cream piece touches the pile.
    struct Contact {
        bool below, left, right;
        bool leftIsOffMap, rightIsOffMap;
    };

    void spawn(engine::Point nozzle);
    void stepNode(PourNode& node, const Moment& moment);
    void stepSpilled(PourNode& node) const;
    void stepSinking(PourNode& node) const;
    void stepCream(PourNode& node, bool hasHitWall);
    [[nodiscard]] Contact contactOf(const PourNode& node) const;
    void slide(PourNode& node, const Contact& contact);
    void settleOnPile(PourNode& node);
    bool holdBetweenWalls(PourNode& node) const;
    void markBreak(PourNode& node, const PourNode& next) const;

    double cupHeight;
    double surface;
    Random random;
    HeightMap heightMap;
    std::vector<ToppingLayer> poured;

    const ToppingItem* topping = nullptr;
    Pieces pieces;
    std::vector<PourNode> coords;
    int toppingRemaining = 0;
    double squirtWaveAngle = 0;
};

}  // namespace game
