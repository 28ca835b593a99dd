/*
 * Steps the held cup and its meter on every update() and keeps the beater's state apart from the
 * cup's. Hovering and turnOff() send the beater up, turnOn() lets it down to work, and
 * animateBeater() moves it towards the height that its state asks for. putCup() must come before
 * turnOn(), which reads the held cup's picture.
 */
#include "game/screens/mix/Blender.h"

#include "engine/Math.h"
#include "game/api/utils/Motion.h"
#include "game/core/GameModule.h"
#include "game/events/GameControls.h"
#include "game/managers/BitmapManager.h"
#include "game/managers/SoundManager.h"
#include "game/screens/mix/MixLayout.h"

namespace game {
namespace {

constexpr double beaterHalfWidth = 15;
constexpr double beaterDownY = 87;
constexpr double beaterUpY = -9;

constexpr double meterHalfWidth = 30;
constexpr double meterY = 71;
constexpr int meterFramesPerQuarter = 3;
constexpr int meterCoverFrame = 13;

}  // namespace

Blender::Blender(GameModule& gameObj, engine::Container& stationClip, int index)
    : gameObj(gameObj),
      place(MixLayout::blenderPlace(index)),
      beaterSheet(gameObj.bitmapManager->getCachedSheet("mix_blender_beater")),
      beaterFrame(index),
      meterSheet(gameObj.bitmapManager->getCachedSheet("mix_meter")) {
    engine::Container& blendholder = stationClip.clip("blendholder");
    cupBack = blendholder.add<engine::Bitmap>();
    cupBack->setScale(Cup::mixScale);
    beater = blendholder.add<engine::Bitmap>(beaterSheet->getBitmapData(beaterFrame));
    beater->name = "beater" + std::to_string(index);
    beater->moveTo({place.x - beaterHalfWidth, beaterDownY});

    engine::Container& meterholder = stationClip.clip("meterholder");
    const auto cover = meterholder.add<engine::Bitmap>(meterSheet->getBitmapData(meterCoverFrame));
    meter = meterholder.add<engine::Bitmap>(meterSheet->getBitmapData(0));
    meter->name = "meter" + std::to_string(index);
    meter->scaleX = 0;
    for (const engine::BitmapPtr& picture : {cover, meter}) picture->moveTo({place.x - meterHalfWidth, meterY});
}

void Blender::update(int rate) {
    if (isBlending()) held->updateCupBlending(rate);
    if (held) held->updateCup();
    updateMeter();
}

int Blender::quarterFrame() const {
    // Rounds down to finished divisions: 2.4 of them give 3 * 2 = 6.
    return meterFramesPerQuarter * engine::floorToInt(progress() * CupContents::TIME_DIVISIONS);
}

void Blender::updateMeter() {
    const bool mayClimb = gameObj.controls->gameplayTimer % 2 == 0;
    // The meter climbs at most one picture on every second tick but falls at once, as the minimum
    // caps it: without a cup, quarterFrame() is 0.
    meterFrame = std::min(mayClimb ? meterFrame + 1 : meterFrame, quarterFrame());
    meter->image = meterSheet->getBitmapData(meterFrame);
    meter->scaleX = progress();
}

void Blender::animateBeater() {
    const bool isRaised = beaterState == Beater::rollover || beaterState == Beater::grab;
    const bool hasArrived = Motion::easeTo(beater->y, isRaised ? beaterUpY : beaterDownY);
    // At the top a grabbed beater goes back to none, so the next call starts to lower it.
    if (hasArrived && beaterState == Beater::grab) beaterState = Beater::none;
    if (!isBlending()) return;

    beaterFrame = (beaterFrame + 1) % beaterSheet->totalFrames();
    beater->image = beaterSheet->getBitmapData(beaterFrame);
}

void Blender::putCup(CupPtr newCup) {
    held = std::move(newCup);
    // A cup that is partly blended shows its level at once instead of climbing from 0.
    meterFrame = quarterFrame();
}

void Blender::rollout() {
    // A beater that has since begun to blend or been grabbed keeps that state.
    if (beaterState == Beater::rollover) beaterState = Beater::none;
}

void Blender::turnOn() {
    beaterState = Beater::blending;
    cupBack->image = held->backPicture();
    // The picture is set first, because its size is needed to put its bottom centre on the
    // blender's place.
    cupBack->moveTo({place.x - cupBack->width() / 2, place.y - cupBack->height()});
    gameObj.soundManager->playCachedSound("blender_beater_move.wav");
}

void Blender::turnOff() {
    beaterState = Beater::grab;
    cupBack->image = nullptr;
    gameObj.soundManager->playCachedSound("blender_beater_move.wav");
}

}  // namespace game
