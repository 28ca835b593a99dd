#pragma once

#include <array>

#include "engine/display/Bitmap.h"
#include "engine/display/Container.h"

namespace game {

class BitmapManager;

/// The rope of ice cream between the nozzle and the cup: two caps, and three pieces that loop so that it seems to run.
class IceCreamStream {
public:
    /// It starts inside the nozzle at `nozzleY`. The origin of `inside` is the cup's bottom.
    IceCreamStream(const BitmapManager& bitmaps, engine::Container& inside, double nozzleY);
    IceCreamStream(const IceCreamStream&) = delete;
    IceCreamStream& operator=(const IceCreamStream&) = delete;
    ~IceCreamStream() { clip->removeFromParent(); }

    void step();

    /// Ends the rope above `y`, and lets its tail fall. It is cut only once.
    void cut(double y);

    [[nodiscard]] bool hasReachedBottom() const;
    [[nodiscard]] double tailY() const { return topCap->y; }

private:
    std::shared_ptr<engine::Container> clip;
    engine::BitmapPtr bottomCap;
    std::array<engine::BitmapPtr, 3> pieces;
    engine::BitmapPtr topCap;
    bool isCut = false;
};

}  // namespace game
