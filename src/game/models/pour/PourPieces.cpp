#include "game/models/pour/PourPieces.h"

#include "engine/Math.h"
#include "game/core/GameModule.h"
#include "game/managers/BitmapManager.h"

namespace game {

PourPieces::PourPieces(GameModule& gameObj) : gameObj(gameObj) {
    for (Coat& coat : coats) {
        std::generate_n(std::back_inserter(coat.pool), gameObj.toppingData->getMaxParticlesNeeded(),
                        [this] { return add<engine::Bitmap>(); });
    }
}

PourSimulation::Pieces PourPieces::prepare(const ToppingItem& topping) {
    const SheetPtr sheet = gameObj.bitmapManager->getCachedSheet(topping.pieceName);
    for (Coat& coat : coats) coat.frames.clear();
    for (int frame = 0; frame < sheet->totalFrames(); ++frame)
        coats.back().frames.push_back(sheet->getBitmapData(frame));
    if (topping.isWhippedCream) cutBacking(topping.type, sheet->totalFrames());
    return {sheet->info().spriteWidth, sheet->totalFrames()};
}

void PourPieces::show(std::span<const PourNode> nodes) {
    for (const Coat& coat : coats) {
        if (coat.frames.empty()) continue;

        for (std::size_t i = 0; i < nodes.size(); ++i) {
            engine::Bitmap& piece = *coat.pool[i];
            piece.image = coat.frames.at(static_cast<std::size_t>(nodes[i].frame));
            const engine::Point middle = piece.localBounds().center();
            piece.moveTo(nodes[i].place() -
                         engine::Point{engine::roundHalfUp(middle.x), engine::roundHalfUp(middle.y)});
        }
    }
}

void PourPieces::clear() {
    for (const Coat& coat : coats)
        for (const engine::BitmapPtr& piece : coat.pool) piece->image = nullptr;
}

/// The backing has a row of square cells for each coat but the last.
void PourPieces::cutBacking(const std::string& cream, int frames) {
    const engine::ImagePtr backing = gameObj.runtime.library.bitmap(cream + "_backing");
    if (!backing) return;

    const double cell = backing->bounds().width / frames;
    double y = 0;
    for (Coat& coat : std::span(coats).first(coats.size() - 1)) {
        for (int frame = 0; frame < frames; ++frame) coat.frames.push_back(backing->cut({frame * cell, y, cell, cell}));
        y += cell;
    }
}

}  // namespace game
