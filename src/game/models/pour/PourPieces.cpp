/*
 * Draws the nodes of a pour with bitmaps made in advance, where node i uses bitmap i of every
 * coat. A pour is readied by prepare, which swaps in the topping's frames; show then places the
 * bitmaps anew each time, and clear blanks them.
 */
#include "game/models/pour/PourPieces.h"

#include <algorithm>

#include "engine/Math.h"
#include "game/core/GameModule.h"
#include "game/managers/BitmapManager.h"
#include "game/models/pour/GlassFront.h"

namespace game {

PourPieces::PourPieces(GameModule& gameObj, double rimY) : gameObj(gameObj), behindGlass(GlassFront::area(rimY)) {
    for (Coat& coat : coats) {
        // The coats are filled from back to front, so that the paled outline is added after the
        // plain one and covers it where both show.
        engine::Container& holder =
            &coat == &coats[CreamBackings::outlineBehindGlass] ? *GlassFront::addBehind(*this, rimY) : *this;
        std::generate_n(std::back_inserter(coat.pool), gameObj.toppingData->getMaxParticlesNeeded(),
                        [&holder] { return holder.add<engine::Bitmap>(); });
    }
}

PourSimulation::Pieces PourPieces::prepare(const ToppingItem& topping, const CreamBackings::Coats& backing) {
    // A topping without a backing brings empty coats, which empties these frames as well and makes
    // show pass over them.
    for (std::size_t coat = 0; coat < backing.size(); ++coat) coats[coat].frames = backing[coat];

    const SheetPtr sheet = gameObj.bitmapManager->getCachedSheet(topping.pieceName);
    coats.back().frames.clear();
    for (int frame = 0; frame < sheet->totalFrames(); ++frame)
        coats.back().frames.push_back(sheet->getBitmapData(frame));
    return {sheet->info().spriteWidth, sheet->totalFrames()};
}

// There may be no more nodes than the pool has bitmaps. Bitmaps past the last node keep their
// picture until clear is called.
void PourPieces::show(std::span<const PourNode> nodes, const PileShaping& shaping) {
    for (const Coat& coat : coats) {
        if (coat.frames.empty()) continue;

        for (std::size_t i = 0; i < nodes.size(); ++i) {
            engine::Bitmap& piece = *coat.pool[i];
            piece.image = coat.frames.at(static_cast<std::size_t>(nodes[i].frame));
            const engine::Point middle = piece.localBounds().center();
            const engine::Point place{1.0 * nodes[i].x, shaping.drawnY(nodes[i].x, nodes[i].y)};
            piece.moveTo(place - engine::Point{engine::roundHalfUp(middle.x), engine::roundHalfUp(middle.y)});
        }
    }
    // Must follow the loop, which gives both outline coats their pictures and places again, and so
    // undoes what was blanked the last time.
    paleBehindGlass(nodes.size());
}

void PourPieces::paleBehindGlass(std::size_t shown) {
    const Coat& outline = coats[CreamBackings::outline];
    const Coat& paled = coats[CreamBackings::outlineBehindGlass];
    if (paled.frames.empty()) return;

    const auto isWithin = [](const engine::Rect& inner, const engine::Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
               inner.bottom() <= outer.bottom();
    };
    for (std::size_t i = 0; i < shown; ++i) {
        // Taken before either picture is removed, as the bounds depend on it. A piece across the
        // edge keeps both.
        const engine::Rect piece = outline.pool[i]->bounds();
        if (piece.intersected(behindGlass).isEmpty())
            paled.pool[i]->image = nullptr;
        else if (isWithin(piece, behindGlass))
            outline.pool[i]->image = nullptr;
    }
}

void PourPieces::clear() {
    for (const Coat& coat : coats)
        for (const engine::BitmapPtr& piece : coat.pool) piece->image = nullptr;
}

}  // namespace game
