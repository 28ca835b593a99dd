#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// One item of the shop.
struct Upgrade {
    std::string tag;  ///< Its key, and the label of its picture.
    std::string title;
    std::int64_t price = 0;  ///< In cents.
    std::string effect;
    std::string description;
    int waitingOffset = 0;  ///< Seconds of patience that it gives every customer.
    bool inLobby = false;
    std::string lobbyClipName{};  ///< For furniture, the child of the lobby that shows it.
};

/// The shop's items. An item's position, counted from 1, is its bonus index, which saves rely on.
[[nodiscard]] std::vector<Upgrade> makeShopTable();

}  // namespace game
