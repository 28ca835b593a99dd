#pragma once

#include "game/managers/BitmapManager.h"

namespace game {

/// The two sides of an empty cup, placed so that the cup stands on the origin. Its filling goes between them.
struct CupPictures {
    CupPictures(const BitmapManager& bitmaps, const std::string& size)
        : back(bitmaps.getNewBitmap("cup_" + size + "_back")), front(bitmaps.getNewBitmap("cup_" + size + "_front")) {
        back->moveTo({-std::floor(back->width() / 2), -back->height()});
        front->moveTo(back->position() + frontOffset);
    }

    static constexpr engine::Point frontOffset{1, 7};

    engine::BitmapPtr back;
    engine::BitmapPtr front;
};

}  // namespace game
