#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Placeable toppings at the left, centre and right; "" is an empty slot.
using PlaceableRow = std::array<std::string, 3>;

/// An order as a ticket lists it: [size], [blend], [mix-in], [syrup], each [topping], each row of three slots.
using OrderArray = std::vector<std::vector<std::string>>;

/// One sundae as a customer asks for it, in ingredient ids. A ticket has room for five toppings and rows in all.
struct CustomerOrder {
    std::string size = "small";
    std::string blend = "chunky";
    std::string mixable = "pbcups";
    std::string syrup = "chocosyrup";
    std::vector<std::string> toppings{};     ///< In pouring order: the cream, then sauces and shaker toppings.
    std::vector<PlaceableRow> placeables{};  ///< The bottom row first.

    void addTopping(std::string id);
    void addToppings(const std::vector<std::string>& ids);
    void addPlaceables(std::string left = "", std::string centre = "", std::string right = "");

    [[nodiscard]] OrderArray getOrderAsArray() const;

    /// Every item in the order in which the customer recites it; empty slots are left out.
    [[nodiscard]] std::vector<std::string> getOrderShallowArray() const;

    [[nodiscard]] bool contains(std::string_view id) const;

    bool operator==(const CustomerOrder&) const = default;
};

}  // namespace game
