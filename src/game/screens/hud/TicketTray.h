#pragma once

#include "engine/display/Container.h"
#include "game/data/HelpFrame.h"
#include "game/managers/TicketManager.h"

namespace game {

class GameModule;

/// The HUD's ticket controls: the arrows, the hanger, and the rail, which a press spreads into a row of large tickets
/// that scrolls. While that row is open the stations take no presses.
class TicketTray {
public:
    TicketTray(GameModule& gameObj, const engine::Container& hudClip);
    TicketTray(const TicketTray&) = delete;
    TicketTray& operator=(const TicketTray&) = delete;

    /// Whether a change of ticket goes through whatever else is going on.
    enum class Forced { no, yes };

    /// Hangs the hanger ticket's neighbour, if it has one. Unless forced, not while the row is open, a ticket is
    /// dragged, the game is paused, a slide runs or a close-up shows.
    void changeActiveTicket(TicketManager::Step step, Forced forced = Forced::no);
    void closeZoomTickets();
    void update();
    void destroy();

    [[nodiscard]] bool isZoomMode() const { return isOpen; }

    /// Whether the last press on the row moved it, and so was no tap on a ticket.
    [[nodiscard]] bool wasScrolled() const;

private:
    [[nodiscard]] bool acceptsPresses() const;
    void clickArrow(TicketManager::Step step);
    void clickZoomTickets();
    void openZoomTickets();
    void setOpen(bool open);
    void clickScrollZoomedTickets(const engine::PointerEvent& press);
    void moveHanger();
    void movePanel();
    void endScroll();
    bool learnIfShown(HelpFrame contextTraining);

    GameModule& gameObj;
    engine::DisplayObject& hanger;
    engine::DisplayObject& panel;
    engine::DisplayObject& rail;
    engine::DisplayObject& veil;
    engine::Container& row;

    bool isOpen = false;
    double zoomClickStartX = 0;
    double zoomMovedX = 0;
    engine::Connections listeners;
    engine::Connection scrollDrag;
    engine::Connection scrollRelease;
};

}  // namespace game
