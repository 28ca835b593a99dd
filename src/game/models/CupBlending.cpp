/*
 * Draws the blend as two layered strips in one container that scrolls left and rises with the ice
 * cream. `update` reads the progress from the shared contents and picks a frame for each strip,
 * the mix-in lying above the syrup.
 */
#include "game/models/CupBlending.h"

#include "engine/Math.h"
#include "game/models/CupContents.h"

namespace game {
namespace {

constexpr double stripWidth = CupFilling::blendBitmapWidth;
constexpr double scrollSpeed = 5;
constexpr double wrapX = -1.5 * stripWidth;
constexpr int syrupStepsInFullBlend = 15;  ///< more than it has frames: the syrup is blended in before half time

}  // namespace

CupBlending::Strip::Strip(SheetPtr sheet, engine::Container& parent)
    : sheet(std::move(sheet)), left(parent.add<engine::Bitmap>()), right(parent.add<engine::Bitmap>()) {
    right->x = stripWidth;
    show(0);
}

void CupBlending::Strip::show(int frame) {
    left->image = right->image = sheet->getBitmapData(frame);
}

CupBlending::CupBlending(const CupFilling& filling, const CupContents& contents, engine::Container& inside)
    : contents(contents),
      clip(inside.add<engine::Container>()),
      syrup(filling.syrupBlendSheet(), *clip),
      mixable(filling.mixableBlendSheet(), *clip) {
    clip->moveTo({CupMeasures::MOUTH_WIDTH / 2, -contents.surface()});
}

void CupBlending::update(int rate) {
    clip->moveTo({clip->x - scrollSpeed * rate, -contents.surface()});
    // Moving right by one copy's width shows the same picture, so the jump cannot be seen. One
    // step back is enough as long as a frame scrolls less than that width.
    if (clip->x <= wrapX) clip->x += stripWidth;

    mixable.show(mixableFrameAt(contents.getPercentBlended()));
    syrup.show(syrupFrameAt(contents.getPercentBlended()));
}

int CupBlending::mixableFrameAt(double progress) {
    // The last frame appears only at a progress of exactly 1.
    return engine::floorToInt((CupFilling::totalMixableFrames - 1) * progress);
}

int CupBlending::syrupFrameAt(double progress) {
    // At a progress of 0.5, 7.5 becomes frame 7, or the last frame if the sheet ends sooner.
    return std::min(engine::floorToInt(syrupStepsInFullBlend * progress), CupFilling::totalSyrupFrames - 1);
}

}  // namespace game
