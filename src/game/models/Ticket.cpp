/*
 * Runs one order ticket: a large picture that hangs, joins the zoomed row or goes onto a cup, and
 * a small one on the rail. Moves begin in startMove, which stores a state and a target;
 * updateTicket eases towards the target, and arrive settles what comes next. A press starts a drag
 * from the hanger, and its release either attaches the ticket to the waiting cup or sends it back.
 * The ticket manager knows which ticket is the hanger's, and several steps depend on that.
 */
#include "game/models/Ticket.h"

#include "game/api/utils/Motion.h"
#include "game/api/utils/Tracer.h"
#include "game/core/GameModule.h"
#include "game/data/CustomerData.h"
#include "game/managers/SoundManager.h"
#include "game/managers/TicketManager.h"
#include "game/models/Cup.h"
#include "game/screens/hud/GameHUD.h"
#include "game/screens/topping/ToppingScreen.h"

namespace game {
namespace {

using engine::Point;

constexpr Point ticketClipOffset{-44, -110};

// In the hanger tray, whose origin rests on the right edge of the screen.
constexpr Point hangerPlace{-50, 153};
// ticketClipOffset puts the picture's left edge 44 before the clip's origin, so here that edge
// lies at 44 - 44 = 0, the right edge of the screen.
constexpr Point hangerOffscreen{44, 153};
constexpr double hangerSpeed = 2;

// On the rail.
constexpr double lineX = 27;
constexpr double lineSpacing = 22;
constexpr double lineDownY = 30;
constexpr double lineUpY = 33;

// On a cup.
constexpr Point trayPlace{Cup::tentTargetX + 28, Cup::tentTargetY + 58};
constexpr double trayScale = 0.46;
constexpr double shrinkDistance = 120;
constexpr double dropMargin = 20;

}  // namespace

Ticket::Ticket(GameModule& gameObj, int customerType, int ticketNumber)
    : customerType(customerType),
      ticketNumber(ticketNumber),
      clip(std::make_shared<engine::Container>()),
      smallClip(std::make_shared<engine::Bitmap>()),
      gameObj(gameObj),
      hangerTray(gameObj.hud->clip->clip("sidetray")),
      zoomHolder(gameObj.hud->clip->clip("zoomholder")),
      rail(gameObj.hud->clip->clip("toppanel.inside")),
      hiliteArrow(rail.child("hilitearrow")),
      pictures(TicketPictures::compose(*gameObj.bitmapManager, gameObj.customerData->getCustomerOrder(customerType),
                                       ticketNumber)) {
    clip->childrenTakePresses = false;
    clip->add<engine::Bitmap>(pictures.large)->moveTo(ticketClipOffset);
    for (const engine::BitmapPtr& cover : pictures.covers) {
        cover->moveTo(cover->position() + ticketClipOffset);
        clip->addChild(cover);
    }

    smallClip->image = pictures.blankSmall;
    // Ticket 1 gets x = 27, and ticket 3 gets 27 + 2 * 22 = 71.
    smallClip->moveTo({lineX + lineSpacing * (ticketNumber - 1), lineDownY});
    rail.addChild(smallClip);

    listeners += clip->onPress([this](const auto& press) { clickTicket(press); });
    listeners += clip->onRelease([this](const auto&) { selectZoomedTicket(); });
}

void Ticket::drawTicketDetails(std::size_t index) {
    // Once finishDrawingTicket has emptied the covers, no index is in range and the call does
    // nothing.
    if (index < pictures.covers.size()) pictures.covers[index]->visible = false;
}

void Ticket::finishDrawingTicket() {
    for (const engine::BitmapPtr& cover : std::exchange(pictures.covers, {})) cover->removeFromParent();
    smallClip->image = pictures.small;
}

void Ticket::moveToHanger() {
    smallClip->y = lineUpY;
    hiliteArrow.visible = true;
    hiliteArrow.x = smallClip->x;
    rail.addChild(hiliteArrow.shared_from_this());

    // A ticket of the open row stays in it, and is hung when the row is gathered.
    if (state == State::zooming) return;
    putOnHanger(hangerOffscreen);
    startMove(State::toHanger, hangerPlace);
}

void Ticket::moveToLine() {
    smallClip->y = lineDownY;
    // A ticket in the open row is not slid out here; arrive takes it off the screen after
    // hideZoom.
    if (!isInZoomedRow()) startMove(State::leavingHanger, hangerOffscreen);
}

void Ticket::showZoom(int place, int count) {
    if (isOnTray()) return;

    // A row that fits is centred; a wider one starts one zoomSpacing from the left edge and runs
    // on to the right.
    const double spareWidth = gameObj.OFFSCREEN_RIGHT - gameObj.OFFSCREEN_LEFT - (width + zoomSpacing) * count;
    const double margin = spareWidth > 0 ? spareWidth / 2 : zoomSpacing;
    zoomHolder.addChild(clip);
    // Starts from the hanger's place, so the row fans out from there.
    clip->moveTo(hangerInZoomedRow());
    clip->setScale(1);
    startMove(State::zooming,
              {gameObj.OFFSCREEN_LEFT + margin + width / 2 + (width + zoomSpacing) * place, hangerPlace.y});
}

void Ticket::hideZoom() {
    if (state != State::zooming) return;

    // Added again so that it lies on top of the row as it gathers.
    if (isHangerTicket()) zoomHolder.addChild(clip);
    startMove(State::unzooming, hangerInZoomedRow());
}

void Ticket::updateTicket() {
    if (state == State::resting || isOnTray()) return;

    if (isDragging() || state == State::returningToHanger)
        if (const Cup* cup = cupAwaitingTicket()) shrinkNear(*cup);
    // A dragged ticket follows the pointer, so easing it as well would pull it away.
    if (!isDragging() && Motion::easeTo(*clip, target, hangerSpeed)) arrive();
}

void Ticket::destroy() {
    // The callbacks hold `this`, so they are dropped first.
    listeners.clear();
    drag.clear();
    clip->removeFromParent();
    clip->removeChildren();
    smallClip->removeFromParent();
    pictures = {};
}

void Ticket::startMove(State move, Point to) {
    state = move;
    target = to;
}

void Ticket::arrive() {
    // The state stays zooming after arrival, because selectZoomedTicket and hideZoom act only in
    // that state.
    if (state == State::zooming) return;

    const State move = std::exchange(state, State::resting);
    clip->setScale(1);
    if (!isHangerTicket()) {
        clip->removeFromParent();
    } else if (move == State::unzooming) {
        putOnHanger(hangerPlace);
        zoomHolder.visible = false;
    }
}

void Ticket::putOnHanger(Point at) {
    hangerTray.addChild(clip);
    clip->moveTo(at);
    clip->setScale(1);
}

bool Ticket::isHangerTicket() const {
    return gameObj.ticketManager->hangerTicket().get() == this;
}

Point Ticket::hangerInZoomedRow() const {
    // Turns the hanger's place from the tray's coordinates into the zoom holder's; only x is
    // converted.
    return {hangerTray.x + hangerPlace.x - zoomHolder.x, hangerPlace.y};
}

void Ticket::selectZoomedTicket() {
    if (state != State::zooming) return;

    TicketTray& tray = gameObj.hud->ticketTray;
    if (tray.wasScrolled()) return Tracer::log("You were scrolling, don't select this ticket.");

    Tracer::log("Clicked Ticket " + std::to_string(ticketNumber));
    // Hanging comes before closing, since hideZoom and arrive ask whether this is the hanger's
    // ticket.
    gameObj.ticketManager->hang(*this);
    gameObj.soundManager->playCachedSound("dropticket.wav");
    tray.closeZoomTickets();
}

void Ticket::clickTicket(const engine::PointerEvent& press) {
    const GameHUD& hud = *gameObj.hud;
    if (hud.currentStation() != StationName::topping || hud.duringTransition()) return;
    if (!gameObj.toppingScreen->cupIsDone() || hud.ticketTray.isZoomMode()) return;
    // Not by a second finger, nor while it is only passing by on its way to the rail or out of the row.
    if (isDragging() || isInZoomedRow() || !isHangerTicket()) return;

    state = State::dragged;
    drag += gameObj.runtime.stage.startDrag(*clip, press.pointer, {.lockCenter = true, .bounds = std::nullopt});
    // Listened for on the whole game, as the pointer may be let go away from the ticket. Releases
    // of other pointers are ignored.
    drag += gameObj.onRelease([this, pointer = press.pointer](const engine::PointerEvent& release) {
        if (release.pointer == pointer) releaseTicket();
    });
    gameObj.soundManager->playCachedSound("grabticket.wav");
}

void Ticket::releaseTicket() {
    drag.clear();
    gameObj.soundManager->playCachedSound("dropticket.wav");
    if (Cup* cup = cupAwaitingTicket(); cup && isOver(*cup))
        moveToTray(*cup);
    else
        returnToHanger();
}

void Ticket::returnToHanger() {
    startMove(State::returningToHanger, hangerPlace);
}

Cup* Ticket::cupAwaitingTicket() const {
    Cup* cup = gameObj.toppingScreen->currentCup();
    // A cup that already has a ticket counts as no cup, so callers need to test only for null.
    return cup && !cup->attachedTicket() ? cup : nullptr;
}

void Ticket::shrinkNear(const Cup& cup) {
    const Point placeOnCup = cup.clip->position() + trayPlace - Point{hangerTray.x, 0};
    const double farness = std::min(1.0, (placeOnCup - clip->position()).length() / shrinkDistance);
    // Full size from 120 units away and 0.46 on the spot; at 60 the farness is 0.5 and the scale
    // 0.73.
    clip->setScale(std::lerp(trayScale, 1, farness));
}

bool Ticket::isOver(const Cup& cup) const {
    const engine::Bitmap* tent = cup.ticketTentClip();
    if (!tent) return false;

    // The clip lies in the tray, so the tray's position is added to compare it with the cup.
    const Point at = clip->position() + hangerTray.position();
    const double left = cup.clip->x - dropMargin;
    const double right = cup.clip->x + tent->x + tent->width() + dropMargin;
    return at.x > left && at.x < right && at.y > GameModule::screenHeight / 2.0;
}

void Ticket::moveToTray(Cup& cup) {
    state = State::onCup;
    // As a child of the cup's clip, the ticket moves with the cup from here on.
    cup.clip->addChild(clip);
    clip->moveTo(trayPlace);
    clip->setScale(trayScale);
    clip->ignorePresses();
    smallClip->visible = false;
    hiliteArrow.visible = false;

    cup.attachTicket(*this);
    cup.moveFromTopping();
}

}  // namespace game
