#include "game/screens/daycycle/DayChain.h"

#include "game/core/GameModule.h"
#include "game/data/UserData.h"
#include "game/managers/CustomerManager.h"

namespace game::DayChain {

void leadOnFrom(Stop stop, GameModule& gameObj) {
    const UserData& user = *gameObj.userData;
    if (stop < Stop::payday && user.isPayday())
        gameObj.showPayDayScreen();
    else if (stop < Stop::newCustomer && gameObj.customerManager->newCustomer())
        gameObj.showNewCustomerScreen();
    else if (stop < Stop::newTopping && !user.getAllToppingsToReveal().empty())
        gameObj.showNewToppingScreen();
    else
        gameObj.showStartDayScreen();
}

}  // namespace game::DayChain
