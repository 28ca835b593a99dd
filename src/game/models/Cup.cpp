#include "game/models/Cup.h"

namespace game {

void Cup::updateCup() {}
void Cup::destroy() {}
void Cup::moveToTopping() {}
void Cup::startToppingDrag(double) {}
void Cup::stopToppingDrag() {}
bool Cup::cupCanFinish() const { return false; }
void Cup::finishSundae() {}
void Cup::attachTicket(Ticket&) {}
void Cup::moveFromTopping(Trash) {}
void Cup::moveToGiveOrder() {}
std::vector<std::string> Cup::getToppingsAndIngredientNames(const std::vector<std::vector<std::string>>&) const { return {}; }
std::vector<std::string> Cup::getPlaceablesTypes() const { return {}; }

}  // namespace game
