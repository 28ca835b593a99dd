#pragma once

#include "engine/display/Bitmap.h"
#include "engine/display/Container.h"
#include "game/models/CachedBitmapSheet.h"
#include "game/screens/common/StarRow.h"

namespace game {

/// The gallery's close look at one customer: figure, record, favourite sundae, stars and seal.
class CustomerProfile {
public:
    /// It says that it is loading until a customer is shown.
    CustomerProfile(GameModule& gameObj, engine::Container& section);

    /// All changes at once but the figure, which stays until the new one has loaded.
    void showCustomerDetails(int customer);

    /// One frame, while the section is shown.
    void step();

private:
    void showLabel(std::string_view label);
    void showAwards(int customer);
    void loadFigure(int customer);
    void customerSheetReady();

    GameModule& gameObj;
    engine::Container& section;
    engine::DisplayObject& spinner;
    StarRow stars;
    engine::BitmapPtr sealBitmap;
    engine::BitmapPtr customerBitmap;
    CachedBitmapSheet customerSheet;
    engine::Connection figureLoad;
};

}  // namespace game
