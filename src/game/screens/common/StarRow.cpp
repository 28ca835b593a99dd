#include "game/screens/common/StarRow.h"

#include "game/core/GameModule.h"
#include "game/managers/BitmapManager.h"

namespace game {
namespace {

constexpr double starSpacing = 22;

// Frames of the sheet. It opens with the resting star of each metal.
constexpr int metals = 3;
constexpr std::array<std::array<int, 11>, metals> revealFrames{
    {{9, 9, 9, 9, 9, 9, 6, 6, 3, 3, 0}, {9, 9, 9, 9, 9, 9, 7, 7, 4, 4, 1}, {9, 9, 9, 9, 9, 9, 8, 8, 5, 5, 2}}};
constexpr std::array lossFrames{7, 9, 9, 9, 10, 10, 11, 11};

}  // namespace

StarRow::StarRow(GameModule& gameObj, engine::Container& parent, engine::Point origin)
    : sheet(gameObj.bitmapManager->getCachedSheet("order_star_sheet")) {
    for (engine::BitmapPtr& star : stars) {
        star = parent.add<engine::Bitmap>();
        star->moveTo(origin);
        origin.x += starSpacing;
    }
    show(0, 0);
}

void StarRow::show(int count, int seal) {
    metal = std::clamp(seal, 0, metals - 1);
    animation = Animation::none;
    for (const engine::BitmapPtr& star : stars) {
        star->image = sheet->getBitmapData(metal);
        star->visible = count-- > 0;
    }
}

void StarRow::reveal(int star) {
    animation = Animation::revealing;
    timer = 0;
    revealedStar = static_cast<std::size_t>(star - 1);
}

void StarRow::loseAll() {
    animation = Animation::losing;
    timer = 0;
}

void StarRow::step() {
    if (animation == Animation::revealing)
        stepReveal();
    else if (animation == Animation::losing)
        stepLoss();
}

void StarRow::stepReveal() {
    const auto& frames = revealFrames.at(static_cast<std::size_t>(metal));
    engine::Bitmap& star = *stars.at(revealedStar);
    star.image = sheet->getBitmapData(frames[timer]);
    star.visible = true;
    if (++timer == frames.size()) animation = Animation::none;
}

void StarRow::stepLoss() {
    for (const engine::BitmapPtr& star : stars) star->image = sheet->getBitmapData(lossFrames[timer]);
    if (++timer == lossFrames.size()) show(0, metal);
}

}  // namespace game
