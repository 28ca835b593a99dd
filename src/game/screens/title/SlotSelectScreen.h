#pragma once

#include "game/screens/common/MutePair.h"
#include "game/screens/common/Screen.h"
#include "game/screens/title/CheatPanel.h"
#include "game/screens/title/SlotCard.h"

namespace game {

/// The three save slots and, for a new one, the choice of worker. It leads on to the intro or straight to the day.
///
/// Only the panel in front takes presses, and none does once the player has committed. A slot is held by this game
/// from the press that chooses it, and whatever cannot be played as the cards show it lists the slots again.
class SlotSelectScreen : public Screen {
public:
    explicit SlotSelectScreen(GameModule& gameObj);

private:
    enum class Mode { slots, character };

    void setupScreen();
    void setupCard(int slot);
    void setupWorkers();

    [[nodiscard]] engine::Clip& frontPanel() const { return currentMode == Mode::slots ? slots : characters; }
    void bringToFront(Mode mode);
    void showSlots();
    void refreshCard(int slot);
    void hideConfirmations();
    /// Shows at once a slot that another running game has taken or let go.
    void followOtherGames();

    void clickNew(int slot);
    void clickSelect(int slot);
    void confirmDelete(int slot);
    void cancelDelete();
    void clickWorker(const std::string& selectedCharacter, const std::string& workerName);
    void clickBack();

    void startClosing();
    void updateScreen();

    engine::Clip& slots;
    engine::Clip& characters;
    std::vector<SlotCard> cards;
    CheatPanel cheatPanel;
    MutePair mutePair;
    Mode currentMode = Mode::slots;
    int selectedSlot = 0;
    bool isNewSlot = false;
    bool isClosing = false;
    int refusedSlot = 0;  ///< where a new career could not be started; 0 for none
    int framesShown = 0;
};

}  // namespace game
