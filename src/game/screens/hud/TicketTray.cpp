/*
 * Handles the ticket arrows and the rail that opens into a scrolling row of large tickets. Presses
 * only change state; the hanger, panel, rail and veil then glide towards the places which that
 * state calls for, a little each update. Opening and closing also switch the presses of the
 * stage's children off and on, so whatever ends the open state has to go through setOpen. Help
 * frames about these controls count as learned once the player uses them.
 */
#include "game/screens/hud/TicketTray.h"

#include "game/api/utils/Motion.h"
#include "game/core/GameModule.h"
#include "game/core/TrainingGates.h"
#include "game/data/UserData.h"
#include "game/managers/CustomerManager.h"
#include "game/managers/SoundManager.h"
#include "game/screens/hud/GameHUD.h"

namespace game {
namespace {

using Step = TicketManager::Step;

constexpr double hangerAwayDistance = 150;
// The hanger needs ten frames to cover its 150 units.
constexpr double hangerSpeed = 15;

// The panel comes down while the rail inside it rises out of sight.
constexpr double panelClosedY = -30;
constexpr double panelSpeed = 6;
constexpr double railOpenY = -90;
// The panel's 30 units at 6 and the rail's 90 at 18 both take five frames, so the two arrive
// together.
constexpr double railSpeed = 18;

/// How far the row may move under a finger that only taps.
constexpr double tapTolerance = 1;

}  // namespace

TicketTray::TicketTray(GameModule& gameObj, const engine::Container& hudClip)
    : gameObj(gameObj),
      hanger(hudClip.child("sidetray")),
      panel(hudClip.child("toppanel")),
      rail(hudClip.child("toppanel.inside")),
      veil(hudClip.child("zoomveil")),
      row(hudClip.clip("zoomholder")) {
    engine::DisplayObject& leftArrow = hudClip.child("ticket_left_btn");
    engine::DisplayObject& rightArrow = hudClip.child("ticket_right_btn");
    leftArrow.x = gameObj.OFFSCREEN_LEFT;
    rightArrow.x = hanger.x = gameObj.OFFSCREEN_RIGHT;
    hudClip.child("toppanel.inside.hilitearrow").visible = false;
    row.visible = false;

    listeners += leftArrow.onPress([this](const auto&) { clickArrow(Step::previous); });
    listeners += rightArrow.onPress([this](const auto&) { clickArrow(Step::next); });
    listeners += panel.onPress([this](const auto&) { clickZoomTickets(); });
    listeners += row.onPress([this](const auto& press) { clickScrollZoomedTickets(press); });
}

void TicketTray::changeActiveTicket(Step step, Forced forced) {
    // The open row is tested apart from acceptsPresses, which must stay true while it is open or
    // the press that closes it would be refused.
    if (forced == Forced::no && (isOpen || !acceptsPresses())) return;

    const TicketPtr ticket = gameObj.ticketManager->getNextTicket(step);
    if (!ticket) return;

    gameObj.ticketManager->hang(*ticket);
    gameObj.soundManager->playCachedSound("dropticket.wav");
}

void TicketTray::closeZoomTickets() {
    gameObj.soundManager->playCachedSound("trayslide.wav");
    // A finger may still be dragging the row when it closes.
    endScroll();
    gameObj.ticketManager->stopZoomTickets();
    setOpen(false);
    learnIfShown(HelpFrame::tickettrayclose);
}

void TicketTray::update() {
    moveHanger();
    movePanel();
    // After closing, the row stays visible until its last ticket has left it.
    if (!isOpen && row.children().empty()) row.visible = false;
    // Keeps the farthest distance, so a row dragged 30 units and back again still counts as
    // scrolled.
    if (scrollDrag) zoomMovedX = std::max(zoomMovedX, std::abs(row.x - zoomClickStartX));
}

void TicketTray::destroy() {
    listeners.clear();
    endScroll();
    // Gives the stage its presses back if the tray is destroyed while open.
    setOpen(false);
}

bool TicketTray::wasScrolled() const {
    return zoomMovedX > tapTolerance;
}

bool TicketTray::acceptsPresses() const {
    const StationName shown = gameObj.hud->currentStation();
    const bool isCloseUp = shown == StationName::takeOrder || shown == StationName::giveOrder;
    return !isCloseUp && !gameObj.isPaused && !gameObj.hud->duringTransition() &&
           !gameObj.ticketManager->isDraggingTicket();
}

void TicketTray::clickArrow(Step step) {
    changeActiveTicket(step);
    learnIfShown(HelpFrame::ticketbuttons);
}

void TicketTray::clickZoomTickets() {
    if (!gameObj.allows(TrainingGate::zoomTickets) || !acceptsPresses()) return;

    // It must close even without tickets: the last may have been served while it was open.
    if (isOpen)
        closeZoomTickets();
    else if (panel.y <= panelClosedY && !gameObj.ticketManager->outOfTickets())
        openZoomTickets();
}

void TicketTray::openZoomTickets() {
    // Undoes any scrolling from the last time it was open.
    row.x = 0;
    row.visible = true;
    gameObj.ticketManager->zoomTickets();
    setOpen(true);
    gameObj.soundManager->playCachedSound("trayslide.wav");

    // The first call also marks the opening frame learned and removes it, which clears the way for
    // the frame about closing.
    if (learnIfShown(HelpFrame::tickettray) && !gameObj.userData->hasTrained(HelpFrame::tickettrayclose))
        gameObj.hud->showContextTraining(HelpFrame::tickettrayclose);
}

void TicketTray::setOpen(bool open) {
    isOpen = open;
    gameObj.gameStage->childrenTakePresses = !open;
}

void TicketTray::clickScrollZoomedTickets(const engine::PointerEvent& press) {
    // The row can still be in sight for a while after closing.
    if (!isOpen) return;

    const double viewWidth = gameObj.OFFSCREEN_RIGHT - gameObj.OFFSCREEN_LEFT;
    // Tickets 900 wide in a view of 640 overhang by 260, so the row's x may run from -260 to 0. If
    // they all fit, the overhang is 0 and the row cannot move.
    const double overhang = std::max(0.0, gameObj.ticketManager->getZoomWidth() - viewWidth);
    zoomClickStartX = row.x;
    zoomMovedX = 0;
    scrollDrag = gameObj.runtime.stage.startDrag(row, press.pointer, {.bounds = {{-overhang, row.y, overhang, 0}}});
    scrollRelease = gameObj.onRelease([this](const auto&) { endScroll(); });
}

void TicketTray::endScroll() {
    // The distance moved is kept, so wasScrolled can still be asked after the release; the next
    // press on the open row resets it.
    scrollDrag.cancel();
    scrollRelease.cancel();
}

/// The hanger makes way for the tip jar, and stays away once there is nothing more to hang.
void TicketTray::moveHanger() {
    const bool isWorkDone =
        gameObj.customerManager->outOfCustomers(CustomerManager::Strict::yes) && gameObj.ticketManager->outOfTickets();
    // Once the work is done, the hanger is not sent off from here; it is merely no longer fetched
    // back after a sundae is handed over.
    if (gameObj.hud->currentStation() == StationName::giveOrder)
        Motion::slideTo(hanger.x, gameObj.OFFSCREEN_RIGHT + hangerAwayDistance, hangerSpeed);
    else if (!isWorkDone && hanger.x > gameObj.OFFSCREEN_RIGHT)
        Motion::slideTo(hanger.x, gameObj.OFFSCREEN_RIGHT, hangerSpeed);
}

void TicketTray::movePanel() {
    Motion::slideTo(panel.y, isOpen ? 0 : panelClosedY, panelSpeed);
    Motion::slideTo(rail.y, isOpen ? railOpenY : 0, railSpeed);
    // Follows the panel: 0 when closed at -30, 0.5 at -15 and 1 when fully down.
    veil.alpha = 1 - panel.y / panelClosedY;
    veil.visible = veil.alpha > 0;
}

bool TicketTray::learnIfShown(HelpFrame contextTraining) {
    // With no help frame showing, the empty optional differs from every frame, so nothing is
    // marked as learned.
    if (gameObj.hud->whichContextTraining() != contextTraining) return false;

    gameObj.userData->setTrained(contextTraining);
    gameObj.hud->removeContextTraining(contextTraining);
    return true;
}

}  // namespace game
