/*
 * Builds up one sundae order and turns it into lists: getOrderAsArray groups the items as a ticket
 * does, getOrderShallowArray flattens those groups, and contains searches the flat list.
 */
#include "game/data/CustomerOrder.h"

#include <utility>

#include "game/api/utils/ListUtility.h"

namespace game {

void CustomerOrder::addTopping(std::string id) {
    toppings.push_back(std::move(id));
}

void CustomerOrder::addToppings(const std::vector<std::string>& ids) {
    toppings.insert(toppings.end(), ids.begin(), ids.end());
}

void CustomerOrder::addPlaceables(std::string left, std::string centre, std::string right) {
    placeables.push_back({std::move(left), std::move(centre), std::move(right)});
}

OrderArray CustomerOrder::getOrderAsArray() const {
    OrderArray elements{{size}, {blend}, {mixable}, {syrup}};
    for (const std::string& topping : toppings) elements.push_back({topping});
    // Empty slots stay in the row here, because position is what tells left, centre and right
    // apart: {"", "cherries", ""} is one piece in the centre.
    for (const PlaceableRow& row : placeables) elements.emplace_back(row.begin(), row.end());
    return elements;
}

std::vector<std::string> CustomerOrder::getOrderShallowArray() const {
    std::vector<std::string> items;
    for (const auto& element : getOrderAsArray()) items.insert(items.end(), element.begin(), element.end());
    std::erase(items, "");
    return items;
}

bool CustomerOrder::contains(std::string_view id) const {
    return ListUtility::contains(getOrderShallowArray(), id);
}

}  // namespace game
