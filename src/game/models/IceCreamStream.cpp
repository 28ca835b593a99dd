/*
 * Shows a running rope of ice cream by moving a few pictures downward. step lets the bottom cap
 * run to the cup's bottom while the pieces loop; after cut they no longer loop, and the top cap
 * follows them down. Heights above the bottom are negative.
 */
#include "game/models/IceCreamStream.h"

#include "game/managers/BitmapManager.h"

namespace game {
namespace {

constexpr double streamX = -13;
constexpr double streamSpeed = 7;
constexpr double landingY = -5;

}  // namespace

IceCreamStream::IceCreamStream(const BitmapManager& bitmaps, engine::Container& inside, double nozzleY)
    : clip(inside.add<engine::Container>()),
      bottomCap(bitmaps.getNewBitmap("icecream_stream_bottom")),
      topCap(bitmaps.getNewBitmap("icecream_stream_top")) {
    clip->x = streamX;
    bottomCap->y = topCap->y = nozzleY;
    clip->addChild(bottomCap);

    double y = nozzleY;
    for (engine::BitmapPtr& piece : pieces) {
        piece = bitmaps.getNewBitmap("icecream_stream_middle");
        y -= piece->height();
        piece->y = y;
        clip->addChildAt(piece, 1);
    }
    clip->addChild(topCap);
}

void IceCreamStream::step() {
    if (bottomCap->y < 0) bottomCap->y += streamSpeed;
    if (isCut && topCap->y < 0) topCap->y += streamSpeed;

    for (const engine::BitmapPtr& piece : pieces) {
        piece->y += streamSpeed;
        // A piece that passes the bottom goes up by three heights, onto the top of the stack,
        // which relies on pieces of equal height.
        if (!isCut && piece->y >= 0) piece->y -= static_cast<double>(pieces.size()) * piece->height();
    }
}

void IceCreamStream::cut(double y) {
    if (std::exchange(isCut, true)) return;

    // The last piece to be seen is the lowest one that still starts above the cut.
    const engine::Bitmap* last = nullptr;
    for (const engine::BitmapPtr& piece : pieces)
        if (piece->y < y && (!last || piece->y > last->y)) last = piece.get();
    if (!last) return;

    // Smaller y is higher, so this hides the pieces above the last one; the cap then closes the
    // rope just over it.
    for (const engine::BitmapPtr& piece : pieces) piece->visible = piece->y >= last->y;
    topCap->y = last->y - topCap->height();
}

bool IceCreamStream::hasReachedBottom() const {
    return bottomCap->y >= landingY;
}

}  // namespace game
