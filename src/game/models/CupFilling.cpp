/*
 * Runs the three pours of the build station and keeps their pictures inside the cup. Choosing a
 * mix-in or syrup loads its sheets and then tells the station; a `startPouring` method sets up the
 * pictures and `pour`, and `update` steps that pour until it tells the station to go on. Ice cream
 * must come first, because the mix-in is placed by its target height. On a blender, `stir` takes
 * over and lets the mix-in sink.
 */
#include "game/models/CupFilling.h"

#include "game/core/GameModule.h"
#include "game/screens/build/BuildScreen.h"

namespace game {
namespace {

// Heights are in the cup's coordinates, where up is negative.
constexpr double pourStartY = -200;
constexpr double nozzleLineOnScreen = 115;
constexpr double tailClearY = -115;  ///< the machine may stop once the tail has fallen past this

// The top edge is at 0, so setting the shape's y to minus the amount puts the surface at that
// height. With a depth of 166 it still reaches the bottom of the fullest cup.
constexpr engine::Rect iceCreamRect{-83, 0, 166, 166};
constexpr engine::Color iceCreamColor = 0xF2F1ED;
constexpr double fillSpeedStart = 1;
constexpr double fillSpeedMax = 3;
constexpr double fillSpeedAccel = 0.02;
constexpr double fillSpeedBrake = 0.08;
constexpr double brakingDistance = 15;

constexpr double pourMixableSpeed = 10;
constexpr double pourSyrupSpeed = 14;
constexpr double mixableClearDepth = -20;
constexpr double sunkDepth = 60;
constexpr double layerSinkSpeed = 1;

SheetInfo partSheet(const std::string& id, const char* part) {
    SheetInfo info;
    info.sheetName = "mixableparts/" + id + part;
    return info;
}

SheetInfo blendSheet(const std::string& id, int frames, bool isJPG) {
    SheetInfo info;
    info.sheetName = "mixables/" + id;
    info.spriteWidth = info.spriteHeight = CupFilling::blendBitmapWidth;
    info.totalFrames = frames;
    info.isJPG = isJPG;
    return info;
}

void discard(engine::BitmapPtr& picture) {
    // Does nothing for a picture that is already gone, so callers need not check.
    if (picture) std::exchange(picture, nullptr)->removeFromParent();
}

}  // namespace

CupFilling::CupFilling(GameModule& gameObj, CupContents& contents, engine::Container& inside)
    : gameObj(gameObj), contents(contents), inside(inside) {}

void CupFilling::setMixable(const std::string& id) {
    BitmapManager& bitmaps = *gameObj.bitmapManager;
    contents.mixable = id;
    mixableLayer.emplace(bitmaps, partSheet(id, "_layer"));
    mixableFalling.emplace(bitmaps, partSheet(id, "_falling"));
    mixableBlend.emplace(bitmaps, blendSheet(id, totalMixableFrames, /*isJPG=*/false));
    loadInTurn({mixableLayer->sheet(), mixableFalling->sheet(), mixableBlend->sheet()},
               [this] { gameObj.buildScreen->chooseMixableReady(); });
}

void CupFilling::setSyrup(const std::string& id) {
    BitmapManager& bitmaps = *gameObj.bitmapManager;
    contents.syrup = id;
    syrupFalling.emplace(bitmaps, partSheet(id, "_falling"));
    syrupBlend.emplace(bitmaps, blendSheet(id, totalSyrupFrames, /*isJPG=*/true));
    loadInTurn({syrupFalling->sheet(), syrupBlend->sheet()}, [this] { gameObj.buildScreen->chooseSyrupReady(); });
}

// Loads the first sheet that is not in yet and calls itself again when it is, until none is left.
// An unreadable picture counts as loaded and does not stall the chain. The cup has one chain at a
// time: a new choice cancels the one before, whose `whenLoaded` is then not called.
void CupFilling::loadInTurn(std::vector<SheetPtr> sheets, std::function<void()> whenLoaded) {
    loading.cancel();
    const auto next = std::ranges::find_if_not(sheets, &CachedBitmapSheet::isLoaded);
    if (next == sheets.end()) return whenLoaded();

    loading = (*next)->setupBitmaps([this, sheets, then = std::move(whenLoaded)] { loadInTurn(sheets, then); });
}

void CupFilling::startPouringIceCream(double fraction) {
    fillSpeed = fillSpeedStart;
    iceCreamAmountTarget = contents.iceCreamHeightFor(fraction);
    stream.emplace(*gameObj.bitmapManager, inside, pourStartY);
    iceCreamClip = inside.add<engine::Shape>();
    iceCreamClip->fillRect(iceCreamRect, iceCreamColor);
    pour = Pour::iceCream;
}

void CupFilling::startPouringMixable(double fraction) {
    contents.mixableFillPercent = fraction;
    mixableLayerTarget = contents.mixableLayerFor(fraction);
    layer = addUnderFill(*mixableLayer);
    // The top edge starts level with the finished ice cream, so the layer is hidden behind it
    // until it is raised.
    layer->y = -iceCreamAmountTarget;
    startFalling(*mixableFalling);
    pour = Pour::mixable;
}

void CupFilling::startPouringSyrup(double fraction) {
    contents.syrupFillPercent = fraction;
    startFalling(*syrupFalling);
    pour = Pour::syrup;
}

engine::BitmapPtr CupFilling::addUnderFill(const SheetLease& lease) {
    auto picture = std::make_shared<engine::Bitmap>(lease.sheet()->getBitmapData(0));
    picture->x = -picture->width() / 2;
    inside.addChildAt(picture, 0);
    return picture;
}

void CupFilling::startFalling(const SheetLease& lease) {
    falling = addUnderFill(lease);
    falling->y = pourStartY - falling->height();
}

void CupFilling::update() {
    switch (pour) {
        case Pour::iceCream: return stepIceCream();
        case Pour::mixable: return stepMixable();
        case Pour::syrup: return stepSyrup();
        case Pour::none: return;
    }
}

void CupFilling::stepIceCream() {
    stream->step();
    if (!stream->hasReachedBottom()) return;

    raiseIceCream();
    BuildScreen& station = *gameObj.buildScreen;
    // The machine stops on one frame and the pour can end on a later one at the earliest, so the
    // station never changes mode with the machine still running.
    if (stream->tailY() > tailClearY && station.machineIsRunning()) {
        station.stopMachine();
    } else if (stream->tailY() >= 0 && contents.iceCreamAmount == iceCreamAmountTarget) {
        pour = Pour::none;
        stream.reset();
        station.setMode(BuildScreen::Mode::mixable);
    }
}

void CupFilling::raiseIceCream() {
    // `min` lands on the target exactly, which the `==` in `stepIceCream` relies on.
    contents.iceCreamAmount = std::min(contents.iceCreamAmount + fillSpeed, iceCreamAmountTarget);
    iceCreamClip->y = -contents.iceCreamAmount;
    if (fillSpeed < fillSpeedMax) fillSpeed += fillSpeedAccel;
    if (iceCreamAmountTarget - contents.iceCreamAmount > brakingDistance) return;

    // Over the last 15 units the speed falls by 0.08 a frame, less the 0.02 just added if it was
    // below the maximum. It never drops under the starting speed, so the fill cannot stall short
    // of its target.
    fillSpeed = std::max(fillSpeed - fillSpeedBrake, fillSpeedStart);
    stream->cut(nozzleLineOnScreen - BuildScreen::cupCenter.y);
}

void CupFilling::stepMixable() {
    falling->y += pourMixableSpeed;
    const double height = falling->height();
    // At a depth of -40, a picture 100 high has sunk by 0.6, which lifts a layer of 12 by 7.2. A
    // picture without height counts as sunk, which avoids a division by zero.
    const double sunkShare = height > 0 ? std::clamp((fallenDepth() + height) / height, 0.0, 1.0) : 1;
    layer->y = -iceCreamAmountTarget - sunkShare * mixableLayerTarget;

    BuildScreen& station = *gameObj.buildScreen;
    if (fallenDepth() >= mixableClearDepth && station.machineIsRunning()) station.stopMachine();
    if (fallenDepth() < sunkDepth) return;

    // The pour is closed before the station hears of it, so one that starts during that call is
    // not overwritten.
    pour = Pour::none;
    discard(falling);
    station.setMode(BuildScreen::Mode::syrup);
}

void CupFilling::stepSyrup() {
    falling->y += pourSyrupSpeed;
    if (fallenDepth() < sunkDepth) return;

    pour = Pour::none;
    discard(falling);
    gameObj.buildScreen->cupReadyToMix();
}

void CupFilling::cleanupForTrash() {
    pour = Pour::none;
    // No late load may report a choice as ready for a cup that is on its way out. The ice cream
    // and the layer stay in view while it slides off.
    loading.cancel();
    stream.reset();
    discard(falling);
}

void CupFilling::stir() {
    iceCreamClip->y = -contents.surface();
    if (!layer) return;

    // In a small cup with perfect pours the layer sinks from -52 until it is past 40, which takes
    // 93 calls.
    layer->y += layerSinkSpeed;
    if (layer->y <= contents.iceCreamAmount) return;

    discard(layer);
    // The pour sheets are no longer needed, but the blend sheets are kept for the strips.
    mixableLayer.reset();
    mixableFalling.reset();
    syrupFalling.reset();
}

}  // namespace game
