/*
 * Moves cups from the queue to the blenders and on to the done place, and sets alarms and
 * boosters. Each decision reads the mix screen afresh and asks the worksheet whether a cup has a
 * job; one without goes to the trash. Taking a cup off comes before putting one on, which frees a
 * blender for the next.
 */
#include "playtest/player/MixWork.h"

#include "game/data/UserData.h"
#include "game/screens/hud/GameHUD.h"
#include "game/screens/mix/MixScreen.h"

namespace playtest {
namespace {

using namespace game;

constexpr int earlyEnough = 140;  ///< frames short of the ideal blend, at which it already has full marks
constexpr int stepWaitForBlend = 21;
constexpr engine::Point overTrash{MixLayout::cupTrashTarget.x, MixLayout::cupTrashBoundsY + 20};
constexpr double alarmDropY = 100;

std::string boosterOf(int blender) {
    return "boost" + std::to_string(blender);
}

}  // namespace

bool MixWork::isDue(const Worksheet& sheet, int withinFrames) const {
    const MixScreen& station = *game.mixScreen;
    // Cups still in the queue count as work too, although tend can carry only the newest waiting
    // cup: Player leaves the station and returns to bring them in.
    const bool isCupWaiting = station.newestWaitingCup() || !station.waitingCups().empty();
    return cupToTakeOff(sheet, withinFrames) || (isCupWaiting && freeBlender());
}

void MixWork::tend(const Worksheet& sheet) {
    if (const Cup* cup = cupToTakeOff(sheet, 0))
        return carry(*cup, sheet.jobOf(cup) ? MixLayout::cupDoneTarget : overTrash);

    const Cup* waiting = game.mixScreen->newestWaitingCup();
    if (waiting && freeBlender())
        carry(*waiting, sheet.jobOf(waiting) ? MixLayout::blenderPlace(*freeBlender()) : overTrash);
}

bool MixWork::setAlarm(const Worksheet& sheet) {
    // Like any newcomer, it leaves the alarms alone until it has been shown them.
    if (!game.userData->hasTrained(HelpFrame::grilltimer) && game.hud->whichContextTraining() != HelpFrame::grilltimer)
        return false;

    const MixScreen& station = *game.mixScreen;
    for (int blender = 0; blender < MixLayout::numBlenders; ++blender) {
        const Job* job = sheet.jobOf(station.cupOnBlender(blender));
        if (!job || station.alarms().kindOn(blender)) continue;

        const engine::Point place{MixLayout::timerBlenderStartX + MixLayout::blenderSpacing * blender, alarmDropY};
        // An alarm that cannot be reached does not end the search: the next blender is tried.
        if (hand.carry(station.holder.child(job->order.blend + "timer"), place)) return true;
    }
    return false;
}

std::optional<int> MixWork::boostableBlender() const {
    for (int blender = 0; blender < MixLayout::numBlenders; ++blender)
        if (game.mixScreen->cupOnBlender(blender) && game.userData->hasBonus(boosterOf(blender))) return blender;
    return std::nullopt;
}

bool MixWork::boost() {
    const std::optional<int> blender = boostableBlender();
    return blender && hand.hold(game.mixScreen->clip->child(boosterOf(*blender) + "_btn"));
}

std::optional<int> MixWork::freeBlender() const {
    for (int blender = 0; blender < MixLayout::numBlenders; ++blender)
        if (!game.mixScreen->cupOnBlender(blender)) return blender;
    return std::nullopt;
}

const Cup* MixWork::cupToTakeOff(const Worksheet& sheet, int withinFrames) const {
    // At this training step no cup comes off, not even one without a job.
    if (game.isTraining({stepWaitForBlend})) return nullptr;

    for (int blender = 0; blender < MixLayout::numBlenders; ++blender) {
        const Cup* cup = game.mixScreen->cupOnBlender(blender);
        const Job* job = sheet.jobOf(cup);
        // With 150 frames left a cup is not due now, as 150 is over 140, but it is when asked 180
        // frames ahead, as the limit is then 320. A cup without a job comes off however far it has
        // blended.
        if (cup && (!job || framesLeftToBlend(*cup, job->order) <= earlyEnough + withinFrames)) return cup;
    }
    return nullptr;
}

void MixWork::carry(const Cup& cup, engine::Point place) {
    // A cup that is still moving is left alone until a later frame.
    if (cup.move() == Cup::Move::none) hand.carry(*cup.clip, place);
}

}  // namespace playtest
