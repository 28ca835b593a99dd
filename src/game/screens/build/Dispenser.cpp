/*
 * Moves one ingredient through its stages, from choosing through loading, ready and pouring to
 * poured. Each call from the owner sets the stage, and animate, called each frame, reads it to
 * decide whether the panel or the machine should be down, so the two are never wanted together.
 */
#include "game/screens/build/Dispenser.h"

#include "game/core/GameModule.h"
#include "game/core/TrainingGates.h"
#include "game/managers/BitmapManager.h"

namespace game {

Dispenser::Dispenser(GameModule& gameObj, engine::Container& stationClip, const Setup& setup)
    : machine(stationClip.clip(setup.name + "_machine"), setup.raisedY),
      panel(gameObj, stationClip.clip(setup.name + "_panel"), setup.ids, setup.onChoice),
      gameObj(gameObj),
      rechooseButton(stationClip.clip(setup.name + "_machine.rechoose_btn")),
      rechooseHint(stationClip.child(setup.name + "_machine.rechoose_hint")),
      chosenPicture(rechooseButton.add<engine::Bitmap>()),
      rechoosePress(
          rechooseButton.onPress([listener = setup.onRechoose](const engine::PointerEvent&) { listener(); })) {}

void Dispenser::choose(const std::string& id) {
    currentStage = Stage::loading;
    chosenPicture->image = gameObj.bitmapManager->getSheetBitmapData(IngredientPanel::buttonSheet(id));
}

void Dispenser::getReady() {
    currentStage = Stage::ready;
    machine.rearm();
    rechooseButton.takesPresses = true;
    rechooseHint.visible = gameObj.allows(TrainingGate::rechooseIngredient);
}

void Dispenser::startPouring() {
    currentStage = Stage::pouring;
    rechooseButton.takesPresses = false;
    rechooseHint.visible = false;
}

void Dispenser::finishPouring() {
    currentStage = Stage::poured;
    // The move down has used up the machine's frames. Without this second rearm it would stay
    // lowered after the pour.
    machine.rearm();
}

void Dispenser::animate(bool isInTurn) {
    // Out of turn both get false and leave, while the stage is kept for the next turn.
    machine.animate(isInTurn && (currentStage == Stage::ready || currentStage == Stage::pouring));
    panel.animate(isInTurn && (currentStage == Stage::choosing || currentStage == Stage::loading));
}

void Dispenser::destroy() {
    panel.destroy();
    rechoosePress.cancel();
}

}  // namespace game
