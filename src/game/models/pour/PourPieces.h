#pragma once

#include <span>

#include "engine/display/Bitmap.h"
#include "engine/display/Container.h"
#include "game/models/pour/CreamBackings.h"
#include "game/models/pour/PileShaping.h"
#include "game/models/pour/PourSimulation.h"

namespace game {

class GameModule;

/// Shows the pieces of a cream or a shaker topping, with a pool of pictures that is made once.
///
/// A cream is drawn in three coats, each for all its pieces before the next: outline, shade and lit side. That is what
/// melts them into one pile. Below the rim the outline lies behind the glass, which pales it as it pales a sauce: there
/// its pieces are drawn from paled copies, cut to the glass.
class PourPieces : public engine::Container {
public:
    /// `rimY`: the height of the rim, in the coordinates of the cup.
    PourPieces(GameModule& gameObj, double rimY);

    /// Looks up a topping's pictures before its pour.
    PourSimulation::Pieces prepare(const ToppingItem& topping, const CreamBackings::Coats& backing);

    void show(std::span<const PourNode> nodes, const PileShaping& shaping);
    void clear();

private:
    struct Coat {
        std::vector<engine::ImagePtr> frames;  ///< none for a coat that the topping does not have
        std::vector<engine::BitmapPtr> pool;
    };

    /// A piece of the outline wholly behind the glass shows only paled, and one that reaches over its edge shows
    /// paled where the glass lies over it.
    void paleBehindGlass(std::size_t shown);

    GameModule& gameObj;
    engine::Rect behindGlass;
    std::array<Coat, std::tuple_size_v<CreamBackings::Coats> + 1> coats;  ///< the backing's, then the topping's own
};

}  // namespace game
