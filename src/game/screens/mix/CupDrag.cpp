/*
 * Carries a cup from press to release and sorts out where it lands. While it is carried, its
 * blender still holds it, so that place isn't free for another cup. releaseCup() first ends the
 * drag and takes the cup off the blender, then drop() picks the destination from its position, and
 * last the hovered beater is settled by the move that was chosen.
 */
#include "game/screens/mix/CupDrag.h"

#include "game/core/GameModule.h"
#include "game/core/TrainingGates.h"
#include "game/managers/SoundManager.h"
#include "game/screens/hud/GameHUD.h"
#include "game/screens/mix/MixScreen.h"
#include "game/screens/topping/ToppingScreen.h"

namespace game {
namespace {

constexpr int tutorialBlender = 1;

}  // namespace

CupDrag::CupDrag(GameModule& gameObj, Cup& cup)
    : gameObj(gameObj),
      cup(cup),
      press(cup.clip->onPress([this](const engine::PointerEvent& event) { clickCup(event.pointer); })) {}

bool CupDrag::canBeGrabbed() const {
    if (!gameObj.allows(TrainingGate::pickUpCup)) return false;

    // A cup can be caught while at rest or on its way to the waiting spot, but not during other
    // moves.
    return !isDragging() && (cup.move() == Cup::Move::none || cup.move() == Cup::Move::toMixWaiting);
}

void CupDrag::clickCup(engine::PointerId pointer) {
    if (!canBeGrabbed()) return;

    cup.stopBlending();
    gameObj.mixScreen->holder.addChild(cup.clip);
    following = gameObj.runtime.stage.startDrag(*cup.clip, pointer);
    release = gameObj.onRelease([this, pointer](const engine::PointerEvent& event) {
        if (event.pointer == pointer) releaseCup();
    });
    gameObj.soundManager->playCachedSound("grabtopping.wav");
}

void CupDrag::hover() {
    if (gameObj.hud->currentStation() != StationName::mix) return;

    hoverOver(freeBlenderUnderCup());
    if (MixLayout::isInTrash(cup.clip->position())) gameObj.mixScreen->rolloverTrash();
}

void CupDrag::hoverOver(std::optional<int> blender) {
    // Going from blender 0 to 1 lowers beater 0 before raising 1; staying over the same one lowers
    // nothing.
    if (hoveredBlender && hoveredBlender != blender) gameObj.mixScreen->rolloutBlender(*hoveredBlender);
    if (blender) gameObj.mixScreen->rolloverBlender(*blender);
    hoveredBlender = blender;
}

std::optional<int> CupDrag::freeBlenderUnderCup() const {
    const std::optional<int> blender = MixLayout::blenderAt(cup.clip->position());
    return blender && gameObj.mixScreen->isBlenderFree(*blender, cup) ? blender : std::nullopt;
}

void CupDrag::releaseCup() {
    // Between leaving its blender and landing somewhere, nobody else holds the cup.
    const CupPtr carried = cup.shared_from_this();
    following.cancel();
    release.cancel();
    // This clears only the blender's hold; drop() still asks the cup itself which blender it came
    // from.
    gameObj.mixScreen->removeCupFromBlender(cup);
    drop();

    // Only the beater that the cup is bound for stays up, until it arrives.
    hoverOver(cup.move() == Cup::Move::toBlender ? cup.onWhichBlender() : std::nullopt);
    // Forgotten without a rollout, so the next drag doesn't lower the beater that this cup is
    // bound for.
    hoveredBlender.reset();
}

void CupDrag::drop() {
    MixScreen& station = *gameObj.mixScreen;
    const engine::Point place = cup.clip->position();

    if (const std::optional<int> blender = freeBlenderUnderCup()) {
        // Back on its own blender the cup keeps that blender's alarm; on another one the old alarm
        // is removed.
        if (blender != cup.onWhichBlender()) leaveBlender();
        cup.moveToBlender(gameObj.allows(TrainingGate::chooseBlender) ? *blender : tutorialBlender);
    } else if (MixLayout::isInDoneArea(place) && &cup != station.newestWaitingCup()) {
        leaveBlender();
        gameObj.toppingScreen->addToWaitingCups(cup.shared_from_this());
        cup.moveFromMix();
        station.addToLeavingCups(cup);
    } else if (MixLayout::isInTrash(place) && gameObj.allows(TrainingGate::mixTrash)) {
        leaveBlender();
        cup.moveToMixTrash();
        station.addToLeavingCups(cup);
    } else if (cup.onWhichBlender()) {
        cup.returnToBlender();
    } else {
        cup.returnToMixWaiting();
    }
}

void CupDrag::leaveBlender() {
    if (cup.onWhichBlender()) gameObj.mixScreen->removeBlenderTimer(*cup.onWhichBlender());
}

}  // namespace game
