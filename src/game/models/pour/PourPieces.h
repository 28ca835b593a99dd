#pragma once

#include <span>

#include "engine/display/Bitmap.h"
#include "engine/display/Collage.h"
#include "engine/display/Container.h"
#include "engine/display/Shape.h"
#include "game/models/pour/CreamBackings.h"
#include "game/models/pour/PileShaping.h"
#include "game/models/pour/PourSimulation.h"

namespace game {

class GameModule;

/// Shows the pieces of a cream or a shaker topping, with a pool of pictures that is made once.
///
/// A cream is drawn in three coats, each for all its pieces before the next: outline, shade and lit side. That is what
/// melts them into one pile. Below the rim the outline lies behind the glass, which pales it as it pales a sauce.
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
    /// Shows the outline's pieces that the glass lies over, for the glass to be cut to.
    void traceOutlineBehindGlass();

    GameModule& gameObj;
    std::array<Coat, 3> coats;  ///< from the back; the last is the topping's own sheet
    std::shared_ptr<engine::Collage> outlineBehindGlass;
    std::shared_ptr<engine::Shape> glass;
};

}  // namespace game
