/*
 * Declares a screen whose sections are members that share one clip, with one frame handler to step
 * them and one pending action for leaving.
 */
#pragma once

#include "game/screens/common/MutePair.h"
#include "game/screens/common/ProgressCard.h"
#include "game/screens/common/Screen.h"
#include "game/screens/menu/BadgeBoard.h"
#include "game/screens/menu/CustomerGallery.h"
#include "game/screens/menu/HelpPages.h"
#include "game/screens/menu/SectionCarousel.h"

namespace game {

/// The pause menu: five sections to leaf through, and the ways back to the day and out of it.
class MainMenuScreen : public Screen {
public:
    explicit MainMenuScreen(GameModule& gameObj);

    void destroy() override;

private:
    enum class CloseAction { none, back, quit };

    void coverTheDay();
    void pinToEdges();
    void updateScreen();

    // The arrows and the way back are refused while the badge list is held, so that they do not
    // take the section away in the middle of a drag.
    [[nodiscard]] bool canClick() const { return !badges.isScrollingBadges(); }
    void clickLeftButton();
    void clickRightButton();
    void clickBackToGame();
    void clickQuit();
    void showConfirmQuit() { confirmation.visible = true; }
    void clickQuitConfirm();
    void clickQuitCancel();

    void leaveBy(CloseAction action);
    void closeMainMenuScreen();
    void resumeStationMusic();

    MutePair mutePair;
    SectionCarousel carousel;
    ProgressCard info;
    CustomerGallery gallery;
    BadgeBoard badges;
    HelpPages help;
    engine::DisplayObject& confirmation;
    // Set by leaveBy and read at the end of each frame; anything but none closes the menu.
    CloseAction closeAction = CloseAction::none;
    // What coverTheDay hid, kept until destroy shows it again.
    std::vector<std::shared_ptr<engine::DisplayObject>> covered;
};

}  // namespace game
