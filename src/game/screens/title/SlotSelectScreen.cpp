#include "game/screens/title/SlotSelectScreen.h"

#include "game/core/GameModule.h"
#include "game/data/UserData.h"
#include "game/managers/SoundManager.h"
#include "game/screens/common/ScreenEdge.h"

namespace game {
namespace {

/// Both workers are one clip, with a frame for each.
struct WorkerButton {
    const char* path;
    int frame;
    const char* id;
    const char* name;
};

constexpr WorkerButton workerButtons[] = {
    {"characters.elroy", 1, Worker::dorvin, "Dorvin"},
    {"characters.greta", 2, Worker::lisbet, "Lisbet"},
};

/// How often the cards look whether another running game has taken or let go of their slot.
constexpr int framesBetweenLooks = 30;

}  // namespace

SlotSelectScreen::SlotSelectScreen(GameModule& gameObj)
    : Screen(gameObj, "slotSelectMC"),
      slots(clip->clip("slots")),
      characters(clip->clip("characters")),
      cheatPanel(characters.clip("cheatpanel")),
      mutePair(gameObj, *clip) {
    setupScreen();
}

void SlotSelectScreen::setupScreen() {
    for (int slot = 1; slot <= SaveSlots::count; ++slot) setupCard(slot);
    setupWorkers();
    gameObj.gameOverlay->addChild(clip);
    onFrame([this] { updateScreen(); });

    onMouseDown("back_btn", [this] { clickBack(); });
    clip->child("back_btn").x = ScreenEdge::left(gameObj);
    mutePair.pinToRightEdge();

    slots.gotoAndStop(1);
    characters.gotoAndStop(1);
    showSlots();
}

void SlotSelectScreen::setupCard(int slot) {
    const std::string path = "slots.slot" + std::to_string(slot) + "MC";
    cards.emplace_back(gameObj, clip->clip(path), slot);
    onMouseDown(path + ".new_btn", [this, slot] { clickNew(slot); });
    onMouseDown(path + ".select_btn", [this, slot] { clickSelect(slot); });
    onMouseDown(path + ".delete_btn", [this, slot] { cards[slot - 1].showConfirmation(true); });
    onMouseDown(path + ".confirmMC.yes_btn", [this, slot] { confirmDelete(slot); });
    onMouseDown(path + ".confirmMC.no_btn", [this] { cancelDelete(); });
}

void SlotSelectScreen::setupWorkers() {
    for (const WorkerButton& worker : workerButtons) {
        clip->clip(worker.path).gotoAndStop(worker.frame);
        onMouseDown(worker.path, [this, worker] { clickWorker(worker.id, worker.name); });
    }
    characters.child("cheatpanel").visible = gameObj.isCheatMode;
}

void SlotSelectScreen::bringToFront(Mode mode) {
    currentMode = mode;
    engine::Clip& front = frontPanel();
    engine::Clip& other = &front == &slots ? characters : slots;

    if (other.currentFrame() > 1 && !other.isAtLastFrame()) other.gotoAndPlay("hide");
    other.ignorePresses();
    front.gotoAndPlay("show");
    front.childrenTakePresses = true;
}

void SlotSelectScreen::showSlots() {
    // No slot is in play while the list shows.
    gameObj.userData->releaseSlot();
    hideConfirmations();
    for (int slot = 1; slot <= SaveSlots::count; ++slot) refreshCard(slot);
    gameObj.soundManager->playCachedSound("trayslide.wav");
    bringToFront(Mode::slots);
}

void SlotSelectScreen::refreshCard(int slot) {
    cards[slot - 1].refresh(slot == refusedSlot);
}

void SlotSelectScreen::hideConfirmations() {
    for (SlotCard& card : cards) card.showConfirmation(false);
}

void SlotSelectScreen::clickNew(int slot) {
    refusedSlot = 0;
    if (!gameObj.userData->holdSlot(slot)) {
        showSlots();
        return;
    }
    playClick();
    selectedSlot = slot;
    isNewSlot = true;
    bringToFront(Mode::character);
}

void SlotSelectScreen::clickSelect(int slot) {
    // One that could be read a moment ago may fail now, be read only in part, be taken by another running game or hold
    // another career (its last save damaged since, say): the list then shows it as it is, so that the player knows
    // before playing what is played and what will not be kept.
    const SlotCard& card = cards[slot - 1];
    if (!gameObj.userData->loadData(slot) || gameObj.userData->slotTrouble(slot) != card.shownTrouble() ||
        gameObj.userData->labelsOfCareer() != card.shownCareer()) {
        showSlots();
        return;
    }
    isNewSlot = false;
    gameObj.soundManager->playCachedSound("dropticket.wav");
    startClosing();
}

void SlotSelectScreen::confirmDelete(int slot) {
    gameObj.soundManager->playCachedSound("droptopping.wav");
    // What the card told decides, not what the slot reads as by now: a slot that could not be read whole may hold all
    // there is of a career.
    if (cards[slot - 1].showsTrouble())
        gameObj.userData->setAsideSlot(slot);
    else
        gameObj.userData->eraseSlot(slot);
    refusedSlot = 0;
    showSlots();
}

void SlotSelectScreen::cancelDelete() {
    hideConfirmations();
    playClick();
}

void SlotSelectScreen::clickWorker(const std::string& selectedCharacter, const std::string& workerName) {
    const std::string useName = gameObj.isCheatMode ? cheatPanel.playerName().value_or(workerName) : workerName;
    // A career that its slot does not keep from the start is not played: the card tells, or shows what stands there.
    if (!gameObj.userData->createNewSlot(selectedSlot, useName, selectedCharacter)) {
        refusedSlot = selectedSlot;
        showSlots();
        return;
    }
    startClosing();
}

void SlotSelectScreen::clickBack() {
    gameObj.userData->releaseSlot();
    gameObj.showSplashScreen();
    gameObj.removeSlotSelectScreen();
}

void SlotSelectScreen::startClosing() {
    isClosing = true;
    frontPanel().gotoAndPlay("hide");
    clip->child("back_btn").visible = false;
    clip->ignorePresses();
}

void SlotSelectScreen::updateScreen() {
    followOtherGames();
    if (!isClosing || !frontPanel().isAtLastFrame()) return;

    if (isNewSlot && gameObj.userData->getDay() == 1)
        gameObj.showIntroScreen();
    else
        gameObj.setupGame();
    gameObj.removeSlotSelectScreen();
}

void SlotSelectScreen::followOtherGames() {
    if (isClosing || currentMode != Mode::slots || ++framesShown % framesBetweenLooks != 0) return;

    for (int slot = 1; slot <= SaveSlots::count; ++slot) {
        if (gameObj.userData->isSlotHeldElsewhere(slot) != cards[slot - 1].showsHeldElsewhere()) refreshCard(slot);
    }
}

}  // namespace game
