#pragma once

#include <array>

#include "game/screens/menu/CustomerProfile.h"
#include "game/screens/menu/PictureChain.h"

namespace game {

/// The pause menu's album of the whole cast: pages of thumbnails, from which those whom the player has served can be
/// picked for a closer look. It takes no presses until the thumbnails are in.
class CustomerGallery {
public:
    CustomerGallery(GameModule& gameObj, engine::Container& section);

    /// Loads the thumbnails one after another, then opens the album and calls `whenLoaded`.
    void loadNextThumb(std::function<void()> whenLoaded);

    /// One frame, while the section is shown.
    void step();

private:
    static constexpr int thumbsPerSet = 9;

    enum class Turn { forward, back };

    [[nodiscard]] std::string thumbFile(int customer) const;
    [[nodiscard]] int customerPages() const;
    void open();
    void populateCustomerThumbs(int page, Turn turn);

    void clickCustomersNext();
    void clickCustomersPrevious();
    void clickCustomerThumb(double x);

    GameModule& gameObj;
    engine::Container& holder;
    engine::DisplayObject& previousButton;
    engine::DisplayObject& nextButton;
    CustomerProfile profile;
    const std::vector<int> customerOrderedArray;  ///< roster indexes
    PictureChain loadedThumbs;
    bool thumbsAreLoaded = false;

    /// Two pages side by side: the one that leaves and the one that comes.
    std::array<engine::BitmapPtr, 2 * thumbsPerSet> customerThumbs;
    int lastThumbStart = 0;  ///< the first slot of the page shown
    int customerSet = 0;     ///< the page shown, from 0
    double thumbTargetX;
    engine::Connections listeners;
};

}  // namespace game
