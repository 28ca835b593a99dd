/*
 * Runs the mix station: cups wait in a queue, one at a time moves to the waiting spot, and from
 * there they go onto blenders and on to the leaving cups. update() keeps the blenders working
 * while another station is shown; only animate() is limited to the active station. The blenders
 * and alarms don't call each other, so updateBlender() passes the booster's rate to the blender
 * and the blender's progress to the alarm.
 */
#include "game/screens/mix/MixScreen.h"

#include "game/api/utils/Motion.h"
#include "game/api/utils/Tracer.h"
#include "game/core/GameModule.h"
#include "game/core/TrainingStep.h"
#include "game/data/CustomerData.h"
#include "game/data/FoodData.h"
#include "game/data/UserData.h"
#include "game/managers/SoundManager.h"
#include "game/managers/TicketManager.h"
#include "game/screens/hud/GameHUD.h"

namespace game {
namespace {

constexpr int normalRate = 1;
constexpr int boostedRate = 2;

constexpr double humChange = 0.01;
constexpr double distantHum = 0.04;

constexpr double tutorialBlend = 0.5;

}  // namespace

MixScreen::MixScreen(GameModule& gameObj)
    : Station(gameObj, "mixScreenMC"),
      blendholder(clip->clip("blendholder")),
      trashholder(clip->clip("trashholder")),
      holder(clip->clip("holder")),
      boosters(gameObj, *clip),
      blendAlarms(gameObj, holder),
      trashRollover(clip->child("trash_rollover")),
      hum(gameObj.soundManager->playSound("blender_running.wav", {.loop = true, .volume = 0})) {
    for (int index = 0; index < MixLayout::numBlenders; ++index) blenders.emplace_back(gameObj, *clip, index);
}

void MixScreen::initStationUpgrades() {
    boosters.showOwned();
    blendAlarms.showOwned();
}

void MixScreen::onActivate() {
    checkForWaitingCup();
    gameObj.hud->hideTimerAlerts();
    gameObj.soundManager->switchMusic(Music::grill);
}

void MixScreen::update() {
    // Cleared before the cups are stepped, so the trash stays lit only while the flag is set anew
    // before animate() reads it.
    isRollingOverTrash = false;
    for (int index = 0; index < MixLayout::numBlenders; ++index) updateBlender(index);
    blendAlarms.returnToTrays();
    if (isActive()) animate();
    leavingCups.update();
    updateHum();
}

void MixScreen::updateBlender(int index) {
    Blender& blender = blenders[index];
    blender.update(boosters.isHeld(index) ? boostedRate : normalRate);
    if (blender.isBlending()) blendAlarms.check(index, blender.progress());
    if (blender.progress() >= tutorialBlend) gameObj.finishTrainingStep({TrainingStep::awaitBlend});
}

void MixScreen::animate() {
    movingCups.update();
    if (spotCup) spotCup->updateCup();
    trashRollover.visible = isRollingOverTrash;
    for (Blender& blender : blenders) blender.animateBeater();
    blendAlarms.animate();
}

void MixScreen::updateHum() {
    if (!hum) return;

    const int blending = getTotalBlending();
    if (isActive()) {
        // The volume heads for the share of blenders at work, 0.5 for two of four, in steps of
        // 0.01. Away from the station mixVolume keeps its value, and the hum resumes from it.
        Motion::slideTo(mixVolume, static_cast<double>(blending) / MixLayout::numBlenders, humChange);
        hum->setVolume(mixVolume);
    } else {
        hum->setVolume(blending > 0 ? distantHum : 0);
    }
}

void MixScreen::quietSoundWhenPaused() {
    if (hum) hum->setVolume(0);
    boosters.releaseAllBoosters();
}

void MixScreen::checkForWaitingCup() {
    if (spotCup || queue.empty()) return;

    spotCup = queue.front();
    queue.pop_front();
    spotCup->moveToMix();
}

void MixScreen::putCupOnWaitingSpot(Cup& cup) {
    // A different cup already on the spot goes to the front of the queue, so it is the next to
    // return; putting the same cup there again changes nothing.
    const CupPtr displaced = std::exchange(spotCup, cup.shared_from_this());
    if (!displaced || displaced == spotCup) return;

    displaced->leaveMixWaiting();
    queue.push_front(displaced);
}

void MixScreen::vacateWaitingSpot(const Cup& cup) {
    if (spotCup.get() == &cup) spotCup.reset();
    checkForWaitingCup();
}

bool MixScreen::isBlenderFree(int blender, const Cup& cup) const {
    return !cupOnBlender(blender) || cupOnBlender(blender) == &cup;
}

void MixScreen::putCupOnBlender(Cup& cup, int blender) {
    // This reference keeps the cup alive while its old blender lets go of it. The removal must
    // come before putCup(), or it would take the cup off its new blender too.
    const CupPtr moved = cup.shared_from_this();
    removeCupFromBlender(cup);
    blenders.at(blender).putCup(moved);
    vacateWaitingSpot(cup);
    gameObj.finishTrainingStep({TrainingStep::putOnBlender});
    offerHelp(blender);
}

void MixScreen::removeCupFromBlender(const Cup& cup) {
    for (Blender& blender : blenders)
        if (blender.cup() == &cup) blender.removeCup();
}

void MixScreen::offerHelp(int blender) {
    UserData& user = *gameObj.userData;
    const TicketPtr ticket = gameObj.ticketManager->hangerTicket();

    // These two only explain, so they count as learned once seen.
    const std::pair<const char*, HelpFrame> blends[] = {{FoodData::MIX_CHUNKY, HelpFrame::chunky},
                                                        {FoodData::MIX_SMOOTH, HelpFrame::smooth}};
    for (const auto& [blend, help] : blends) {
        if (!user.hasTrained(help) && ticket &&
            gameObj.customerData->customersHaveTopping(ticket->customerType, blend)) {
            // At most one help is offered per cup. If this one isn't shown, it stays unlearned and
            // is tried again with a later cup.
            if (gameObj.hud->showContextTraining(help)) user.setTrained(help);
            return;
        }
    }

    // These two count as learned only when the player presses a booster or places an alarm, so
    // they may be offered repeatedly.
    if (!user.hasTrained(HelpFrame::boostbutton) && boosters.isOwned(blender))
        gameObj.hud->showContextTraining(HelpFrame::boostbutton);
    else if (!user.hasTrained(HelpFrame::grilltimer) && blendAlarms.isAnyOwned())
        gameObj.hud->showContextTraining(HelpFrame::grilltimer);
}

void MixScreen::turnOffBlender(int blender) {
    blenders.at(blender).turnOff();
    blendAlarms.silence(blender);
}

int MixScreen::getTotalBlending(Dragged dragged) const {
    return static_cast<int>(std::ranges::count_if(blenders, [dragged](const Blender& blender) {
        // A lifted cup no longer blends but is still held by its blender, so it is counted only on
        // request.
        return blender.isBlending() || (dragged == Dragged::included && blender.cup() && blender.cup()->isDragging());
    }));
}

void MixScreen::destroy() {
    blendAlarms.destroy();
    boosters.destroy();
    // Without a channel, updateHum() and quietSoundWhenPaused() leave the hum alone.
    hum.reset();
    Tracer::info("Sounds destroyed.");

    leavingCups.destroy();
    movingCups.destroy();
    for (const CupPtr& cup : queue) cup->destroy();
    for (const Blender& blender : blenders)
        if (blender.cup()) blender.cup()->destroy();
    if (spotCup) spotCup->destroy();
    Station::destroy();
}

}  // namespace game
