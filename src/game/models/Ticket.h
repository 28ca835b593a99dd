#pragma once

#include "engine/display/Container.h"
#include "game/models/TicketPictures.h"

namespace game {

class Cup;
class GameModule;

/// One order on paper. Its small picture stays on the HUD's rail; its large one hangs on the hanger, lies in the zoomed
/// row, follows the player's finger, and in the end rides on the cup that it describes.
class Ticket {
public:
    static constexpr double width = 89;
    static constexpr double zoomSpacing = 6;

    /// The small picture is on the rail, blank; the large one is nowhere until it is hung.
    Ticket(GameModule& gameObj, int customerType, int ticketNumber);

    /// Uncovers one item, counted from 0 in the order of the recital.
    void drawTicketDetails(std::size_t index);
    void finishDrawingTicket();

    void moveToHanger();
    void moveToLine();

    /// Flies to a place, counted from 0, in a zoomed row of `count` places; and back.
    void showZoom(int place, int count);
    void hideZoom();

    void updateTicket();
    void destroy();

    [[nodiscard]] bool isDragging() const { return state == State::dragged; }

    /// Whether it lies on a cup.
    [[nodiscard]] bool isOnTray() const { return state == State::onCup; }

    const int customerType;  ///< the roster index
    const int ticketNumber;

    /// The large picture with its covers; the origin is about its centre.
    const std::shared_ptr<engine::Container> clip;
    const engine::BitmapPtr smallClip;

private:
    enum class State { resting, toHanger, leavingHanger, returningToHanger, zooming, unzooming, dragged, onCup };

    void startMove(State move, engine::Point to);
    void arrive();
    void putOnHanger(engine::Point at);
    [[nodiscard]] bool isHangerTicket() const;
    [[nodiscard]] bool isInZoomedRow() const { return state == State::zooming || state == State::unzooming; }
    [[nodiscard]] engine::Point hangerInZoomedRow() const;
    void selectZoomedTicket();

    void clickTicket(const engine::PointerEvent& press);
    void releaseTicket();
    void returnToHanger();
    [[nodiscard]] Cup* cupAwaitingTicket() const;
    void shrinkNear(const Cup& cup);
    [[nodiscard]] bool isOver(const Cup& cup) const;
    void moveToTray(Cup& cup);

    GameModule& gameObj;
    engine::Container& hangerTray;
    engine::Container& zoomHolder;
    engine::Container& rail;
    engine::DisplayObject& hiliteArrow;
    TicketPictures pictures;

    State state = State::resting;
    engine::Point target;
    engine::Connections listeners;
    engine::Connections drag;
};

using TicketPtr = std::shared_ptr<Ticket>;

}  // namespace game
