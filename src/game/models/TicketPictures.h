#pragma once

#include "engine/display/Bitmap.h"
#include "game/data/CustomerOrder.h"

namespace game {

class BitmapManager;

/// An order drawn onto both sizes of ticket paper, from the bottom up.
struct TicketPictures {
    [[nodiscard]] static TicketPictures compose(const BitmapManager& sheets, const OrderArray& order, int number);

    engine::ImagePtr large;
    engine::ImagePtr small;
    engine::ImagePtr blankSmall;

    /// One for each item in the order of the recital, placed from the large picture's top left corner.
    std::vector<engine::BitmapPtr> covers;
};

}  // namespace game
