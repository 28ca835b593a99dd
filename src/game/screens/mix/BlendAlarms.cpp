/*
 * Keeps two sets of alarms: one loose alarm per kind, which is dragged from its tray, and one
 * fixed figure per blender, which takes on the kind dropped there. grabTimer() ties a loose alarm
 * to the pointer that pressed it; releaseTimer() either hands its kind to a blender through
 * setBlenderTimer() or leaves returnToTrays() to ease it home. check() starts the ringing, and
 * animate() draws the bells and moves the figures. The ringing alarms share one looping sound, so
 * a change to a ringing flag has to be followed by updateAlarmSound().
 */
#include "game/screens/mix/BlendAlarms.h"

#include "game/api/utils/Motion.h"
#include "game/core/GameModule.h"
#include "game/data/FoodData.h"
#include "game/data/UserData.h"
#include "game/managers/BitmapManager.h"
#include "game/managers/SoundManager.h"
#include "game/models/Cup.h"
#include "game/screens/hud/GameHUD.h"

namespace game {
namespace {

// The trays and the alarms in them, from the left edge of the screen.
constexpr engine::Point firstTray{-36, 47};
constexpr engine::Point firstHome{-13, 54};
constexpr double traySpacing = 40;
constexpr double returnDivisor = 2;
constexpr double returnReach = 2;  ///< before the step, which ends within 1 unit

constexpr double alarmWidth = 78;
constexpr engine::Point bellOffset{17, -12};
constexpr double dropBoundsY = 258;

constexpr double timerBlenderY = 52;
constexpr double placedLift = 6;
constexpr double settleSpeed = 2;
constexpr double flyOffSpeed = 16;
constexpr double flownOffY = -22;
constexpr int ringingFrames = 9;

std::string blendOf(BlendAlarms::Kind kind) {
    // Kinds count from 1 and the array from 0, so chunky (1) reads entry 0.
    constexpr std::array blends{FoodData::MIX_CHUNKY, FoodData::MIX_REGULAR, FoodData::MIX_SMOOTH};
    return blends.at(static_cast<int>(kind) - 1);
}

/// The shop's name for it.
std::string tagOf(BlendAlarms::Kind kind) {
    return blendOf(kind) + "timer";
}

/// The blender over whose middle an alarm with its top-left corner at `corner` lies.
std::optional<int> blenderUnder(engine::Point corner) {
    if (corner.y >= dropBoundsY) return std::nullopt;

    // The alarm has to cover the blender's centre, so its left edge may lie at most its own width
    // to the left of it. Blender 0, with its centre at 114, takes x from 36 to 114, and blender 1
    // from 115 to 193; the ranges can't overlap while alarmWidth stays below blenderSpacing.
    for (int blender = 0; blender < MixLayout::numBlenders; ++blender) {
        const double centre = MixLayout::blenderPlace(blender).x;
        if (corner.x >= centre - alarmWidth && corner.x <= centre) return blender;
    }
    return std::nullopt;
}

}  // namespace

BlendAlarms::BlendAlarms(GameModule& gameObj, engine::Container& holder)
    : gameObj(gameObj), bellSheet(gameObj.bitmapManager->getCachedSheet("alarm_sheet")) {
    for (int blender = 0; blender < MixLayout::numBlenders; ++blender) {
        stuck[blender].figure = makeFigure(holder);
        engine::Container& clip = *stuck[blender].figure.clip;
        clip.moveTo({MixLayout::timerBlenderStartX + MixLayout::blenderSpacing * blender, timerBlenderY});
        clip.visible = false;
        clip.ignorePresses();
    }

    for (int row = 0; row < std::ssize(loose); ++row) {
        Loose& alarm = loose[row];
        alarm.kind = static_cast<Kind>(row + 1);
        alarm.homeY = firstHome.y + traySpacing * row;
        alarm.tray = gameObj.bitmapManager->getNewBitmap("mix_timertray");
        alarm.tray->moveTo({gameObj.OFFSCREEN_LEFT + firstTray.x, firstTray.y + traySpacing * row});
        holder.addChildAt(alarm.tray, 0);

        alarm.figure = makeFigure(holder);
        alarm.figure.body->image = pictureOf(alarm.kind);
        engine::Container& clip = *alarm.figure.clip;
        clip.name = tagOf(alarm.kind);
        clip.isButton = true;
        clip.childrenTakePresses = false;
        clip.moveTo(homeOf(alarm));
        listeners +=
            clip.onPress([this, &alarm](const engine::PointerEvent& press) { grabTimer(alarm, press.pointer); });
    }
}

BlendAlarms::Figure BlendAlarms::makeFigure(engine::Container& holder) const {
    Figure figure;
    figure.clip = holder.add<engine::Container>();
    figure.body = figure.clip->add<engine::Bitmap>();
    figure.bell = figure.clip->add<engine::Bitmap>(bellSheet->getBitmapData(0));
    figure.bell->moveTo(bellOffset);
    return figure;
}

engine::ImagePtr BlendAlarms::pictureOf(Kind kind) const {
    return gameObj.bitmapManager->getSheetBitmapData("alarm_" + blendOf(kind));
}

engine::Point BlendAlarms::homeOf(const Loose& alarm) const {
    return {gameObj.OFFSCREEN_LEFT + firstHome.x, alarm.homeY};
}

void BlendAlarms::showOwned() {
    for (Loose& alarm : loose) alarm.tray->visible = alarm.figure.clip->visible = isOwned(alarm.kind);
}

bool BlendAlarms::isOwned(Kind kind) const {
    return gameObj.userData->hasBonus(tagOf(kind));
}

bool BlendAlarms::isAnyOwned() const {
    return std::ranges::any_of(loose, [this](const Loose& alarm) { return isOwned(alarm.kind); });
}

void BlendAlarms::grabTimer(Loose& alarm, engine::PointerId pointer) {
    // A second pointer can't take over an alarm that is already being dragged.
    if (alarm.drag) return;

    alarm.drag = gameObj.runtime.stage.startDrag(*alarm.figure.clip, pointer);
    alarm.release = gameObj.onRelease([this, &alarm, pointer](const engine::PointerEvent& release) {
        if (release.pointer == pointer) releaseTimer(alarm);
    });
}

void BlendAlarms::releaseTimer(Loose& alarm) {
    alarm.drag.cancel();
    alarm.release.cancel();
    const std::optional<int> blender = blenderUnder(alarm.figure.clip->position());
    // A miss needs no more work here: with the drag cancelled, returnToTrays() moves the alarm
    // home from where it was let go.
    if (!blender) return;

    setBlenderTimer(*blender, alarm.kind);
    // Starting again beyond the left edge, the loose alarm slides back in as a fresh one instead
    // of flying home from the blender.
    alarm.figure.clip->moveTo({gameObj.OFFSCREEN_LEFT - alarmWidth, alarm.homeY});
}

void BlendAlarms::returnToTrays() {
    for (Loose& alarm : loose) {
        alarm.tray->x = gameObj.OFFSCREEN_LEFT + firstTray.x;
        if (!alarm.drag) Motion::easeTo(*alarm.figure.clip, homeOf(alarm), returnDivisor, returnReach);
    }
}

void BlendAlarms::setBlenderTimer(int blender, Kind kind) {
    Stuck& alarm = stuck[blender];
    alarm.kind = kind;
    // A new alarm replaces the old one, so a ring in progress ends here. check() may start it
    // again if the cup is already past the new mark.
    alarm.isRinging = false;
    updateAlarmSound();

    alarm.figure.body->image = pictureOf(kind);
    alarm.figure.clip->visible = true;
    alarm.figure.clip->y = timerBlenderY - placedLift;
    gameObj.soundManager->playCachedSound("buttonclick.wav");
    gameObj.userData->setTrained(HelpFrame::grilltimer);
    gameObj.hud->removeContextTraining(HelpFrame::grilltimer);
}

void BlendAlarms::removeBlenderTimer(int blender) {
    silence(blender);
    // The figure stays visible for now; having no kind is what makes animate() fly it off and then
    // hide it.
    stuck.at(blender).kind.reset();
}

void BlendAlarms::check(int blender, double progress) {
    Stuck& alarm = stuck.at(blender);
    // The ringing flag keeps the alert and the sound from starting again on each frame past the
    // mark. A regular alarm has the value 2, so it waits until two divisions of the blend are
    // complete.
    if (alarm.isRinging || !alarm.kind || progress * CupContents::TIME_DIVISIONS < static_cast<int>(*alarm.kind))
        return;

    alarm.isRinging = true;
    gameObj.hud->showTimerAlert();
    updateAlarmSound();
}

void BlendAlarms::silence(int blender) {
    // The sound is touched only if this alarm was ringing, since an update would restart the loop
    // for the others.
    if (std::exchange(stuck.at(blender).isRinging, false)) updateAlarmSound();
}

void BlendAlarms::updateAlarmSound() {
    ringing.reset();
    if (std::ranges::any_of(stuck, &Stuck::isRinging))
        ringing = gameObj.soundManager->playSound("timeralarm.wav", {.loop = true});
}

void BlendAlarms::animate() {
    for (Stuck& alarm : stuck) {
        // Frame 0 is the bell at rest. While ringing, the frame runs from 1 to 9, and then 9 % 9 +
        // 1 gives 1 again.
        alarm.bellFrame = alarm.isRinging ? alarm.bellFrame % ringingFrames + 1 : 0;
        alarm.figure.bell->image = bellSheet->getBitmapData(alarm.bellFrame);

        engine::Container& clip = *alarm.figure.clip;
        // A figure without a kind climbs 16 a frame from 52 through 36, 20, 4 and -12 to -28,
        // which is past -22, and the next frame hides it.
        if (alarm.isRinging)
            clip.y = timerBlenderY;
        else if (alarm.kind)
            Motion::slideTo(clip.y, timerBlenderY, settleSpeed);
        else if (clip.y > flownOffY)
            clip.y -= flyOffSpeed;
        else
            clip.visible = false;
    }
}

void BlendAlarms::destroy() {
    listeners.clear();
    ringing.reset();
    for (Loose& alarm : loose) {
        alarm.drag.cancel();
        alarm.release.cancel();
    }
}

}  // namespace game
