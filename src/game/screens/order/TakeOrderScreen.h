#pragma once

#include "game/models/Customer.h"
#include "game/models/Ticket.h"
#include "game/screens/common/CounterBackdrop.h"
#include "game/screens/common/StarRow.h"
#include "game/screens/common/Station.h"

namespace game {

/// The close-up across the counter in which the first customer of the order line recites an order, item by item, onto
/// a new ticket. It goes back to the lobby by itself; left early, it still completes the ticket.
class TakeOrderScreen : public Station {
public:
    explicit TakeOrderScreen(GameModule& gameObj);

private:
    void onActivate() override;
    void onArrive() override;
    void onLeave() override;
    void update() override;

    void initializeOrder();
    void showStanding();
    void introduceCloser();
    void stepRecital();
    void finishPlacingOrder();
    void revealItem(std::size_t index);
    void animateFigures();

    engine::Clip& bubble;
    engine::DisplayObject& customerHolder;
    CounterBackdrop backdrop;
    engine::BitmapPtr toppingBitmap;
    engine::BitmapPtr sealBitmap;
    StarRow stars;
    engine::BitmapPtr workerBitmap;
    SheetPtr workerSheet;

    CustomerPtr currentCustomer;
    TicketPtr currentTicket;
    std::vector<std::string> orderArray;
    std::size_t stepsTaken = 0;
    int framesToNextStep = 0;
    int itemSpacing = 0;

    std::size_t customerFrame = 0;
    std::size_t workerFrame = 0;
};

}  // namespace game
