/*
 * Issues numbered tickets and keeps them in ascending order, with at most one on the hanger. The
 * hanger ticket is worked out from the last one hung, and stops counting as such once it lies on a
 * tray.
 */
#include "game/managers/TicketManager.h"

#include "game/core/GameModule.h"

namespace game {

TicketPtr TicketManager::addTicket(int customerType) {
    issued.push_back(std::make_shared<Ticket>(gameObj, customerType, ++ticketNumber));
    hang(*issued.back());
    return issued.back();
}

void TicketManager::removeTicket(const Ticket& ticket) {
    const auto found = std::ranges::find(issued, &ticket, &TicketPtr::get);
    if (found == issued.end()) return;

    // Forgotten before it is destroyed, so that hangerTicket cannot give a removed ticket.
    if (lastHung == *found) lastHung = nullptr;
    (*found)->destroy();
    gameObj.runtime.releaseLater(*found);
    issued.erase(found);
}

TicketPtr TicketManager::getNextTicket(Step step) const {
    const TicketPtr hanging = hangerTicket();
    std::vector<TicketPtr> others = issued;
    std::erase_if(others, [&](const TicketPtr& ticket) { return ticket == hanging || ticket->isOnTray(); });
    if (others.empty()) return nullptr;

    // Numbers start at 1, so with an empty hanger 0 lies below them all: next gives the first
    // ticket, previous the last. With tickets 1, 2 and 4 and 2 hanging, next gives 4 and previous
    // 1; with 4 hanging, next wraps to 1.
    const int current = hanging ? hanging->ticketNumber : 0;
    const auto above = std::ranges::upper_bound(others, current, {}, &Ticket::ticketNumber);
    if (step == Step::next) return above == others.end() ? others.front() : *above;
    return above == others.begin() ? others.back() : *std::prev(above);
}

void TicketManager::hang(const Ticket& ticket) {
    if (const TicketPtr hanging = hangerTicket()) hanging->moveToLine();
    // The ticket must be one of `issued`, as the search result is used unchecked.
    lastHung = *std::ranges::find(issued, &ticket, &TicketPtr::get);
    lastHung->moveToHanger();
}

void TicketManager::updateManager() {
    for (const TicketPtr& ticket : issued) ticket->updateTicket();
}

void TicketManager::zoomTickets() {
    for (int place = 0; const TicketPtr& ticket : issued) ticket->showZoom(place++, static_cast<int>(issued.size()));
}

void TicketManager::stopZoomTickets() {
    for (const TicketPtr& ticket : issued) ticket->hideZoom();
}

double TicketManager::getZoomWidth() const {
    return (Ticket::width + Ticket::zoomSpacing) * static_cast<double>(issued.size());
}

void TicketManager::destroy() {
    lastHung = nullptr;
    for (const TicketPtr& ticket : issued) ticket->destroy();
}

TicketPtr TicketManager::hangerTicket() const {
    return lastHung && !lastHung->isOnTray() ? lastHung : nullptr;
}

bool TicketManager::isDraggingTicket() const {
    return std::ranges::any_of(issued, &Ticket::isDragging);
}

}  // namespace game
