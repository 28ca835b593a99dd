#pragma once

#include "engine/display/Bitmap.h"
#include "engine/display/Container.h"

namespace game {

class Bin;
class BitmapManager;

/// The spout that drops out of whichever bin is open, and jiggles while it pours.
class Nozzle {
public:
    /// Becomes the bottom child of `strip`.
    Nozzle(const BitmapManager& sheets, engine::Container& strip);

    void step(const Bin& openBin, bool isPouring);
    void setVisible(bool visible) { picture->visible = visible; }

private:
    void moveInto(const Bin& openBin);
    void jiggle();

    const BitmapManager& sheets;
    engine::BitmapPtr picture;
    const Bin* bin = nullptr;
    std::string topping;
    int offsetY = 0;
    int directionY = 1;
};

}  // namespace game
