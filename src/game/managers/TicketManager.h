#pragma once

#include "game/models/Ticket.h"

namespace game {

class GameModule;

/// The tickets of one working day, and which of them hangs on the hanger.
class TicketManager {
public:
    enum class Step { previous = -1, next = 1 };

    explicit TicketManager(GameModule& gameObj) : gameObj(gameObj) {}

    /// Writes a ticket for that roster index, with every item still covered, and hangs it.
    TicketPtr addTicket(int customerType);

    /// Destroys a ticket whose cup is gone.
    void removeTicket(const Ticket& ticket);

    /// The neighbour of the hanger ticket, wrapping round and passing over tickets that lie on cups. None if no
    /// other ticket can hang.
    [[nodiscard]] TicketPtr getNextTicket(Step step) const;

    /// Hangs one of the day's tickets; the one that hung goes back to the rail.
    void hang(const Ticket& ticket);

    void updateManager();

    /// Spreads the tickets out in the zoomed row, and gathers them again.
    void zoomTickets();
    void stopZoomTickets();
    [[nodiscard]] double getZoomWidth() const;

    /// The tickets stay valid objects, for the cups that still point at them.
    void destroy();

    /// In ascending number. A ticket stays here until its cup has been served.
    [[nodiscard]] const std::vector<TicketPtr>& tickets() const { return issued; }
    [[nodiscard]] bool outOfTickets() const { return issued.empty(); }

    /// None before the first order, and once the hanger ticket has been laid on a cup.
    [[nodiscard]] TicketPtr hangerTicket() const;
    [[nodiscard]] bool isDraggingTicket() const;

private:
    GameModule& gameObj;
    std::vector<TicketPtr> issued;
    TicketPtr lastHung;
    int ticketNumber = 0;
};

}  // namespace game
