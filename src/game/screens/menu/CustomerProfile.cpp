/*
 * Fills one section with a customer's record in a single call, except for the figure, whose sheet
 * is loaded and handed over by a callback. Text, label, stars and seal are overwritten together at
 * each pick, so nothing else of the previous customer stays. The spinner goes with the first
 * figure and is not shown again for later ones.
 */
#include "game/screens/menu/CustomerProfile.h"

#include "game/core/GameModule.h"
#include "game/data/CustomerData.h"
#include "game/data/UserData.h"
#include "game/managers/BitmapManager.h"
#include "game/screens/common/Spinner.h"

namespace game {
namespace {

constexpr engine::Point starPlace{226, 179};
constexpr engine::Point sealPlace{242, 94};
constexpr double sealScale = 0.6;
constexpr engine::Point figurePlace{335, 8};
constexpr int figureWidth = 115;
constexpr int figureHeight = 200;

constexpr std::string_view criticLabel = "criticlabel";
constexpr std::string_view closerLabel = "closerlabel";
constexpr std::string_view designLabel = "designlabel";
constexpr std::string_view noLabel;

// The critic is told apart only among the closers, so isCloser must hold for that customer too.
// The design label hangs on a customer's name: change the name in the data and the label is gone.
std::string_view labelOf(const CustomerData& cast, int customer) {
    if (cast.isCloser(customer)) return customer == CustomerData::foodCritic ? criticLabel : closerLabel;
    return cast.getCustomerName(customer) == "Verity" ? designLabel : noLabel;
}

}  // namespace

CustomerProfile::CustomerProfile(GameModule& gameObj, engine::Container& section)
    : gameObj(gameObj),
      section(section),
      spinner(section.child("spinner")),
      stars(gameObj, section, starPlace),
      sealBitmap(section.add<engine::Bitmap>()),
      customerBitmap(section.add<engine::Bitmap>()),
      customerSheet(gameObj.runtime.loader, {}) {
    sealBitmap->moveTo(sealPlace);
    sealBitmap->setScale(sealScale);
    customerBitmap->moveTo(figurePlace);

    showLabel(noLabel);
    section.text("name_txt").setText("Loading...");
    for (const auto* field : {"first_txt", "meals_txt", "favorites_txt"}) section.text(field).setText("...");
}

void CustomerProfile::showCustomerDetails(int customer) {
    const CustomerData& cast = *gameObj.customerData;
    const UserData& user = *gameObj.userData;
    section.text("name_txt").setText(cast.getCustomerName(customer));
    section.text("first_txt").setText("Day " + std::to_string(user.getCustomerFirstDay(customer)));
    section.text("meals_txt").setText(std::to_string(user.getCustomerTotalOrders(customer)));
    section.text("favorites_txt").setText(cast.getCustomerToppingString(customer));
    showLabel(labelOf(cast, customer));
    showAwards(customer);
    loadFigure(customer);
}

void CustomerProfile::step() {
    turnSpinner(spinner);
}

// Sets all three labels on every call, so the last customer's goes off as the new one comes on;
// noLabel matches none of them and hides them all.
void CustomerProfile::showLabel(std::string_view label) {
    for (const std::string_view name : {criticLabel, closerLabel, designLabel})
        section.child(name).visible = name == label;
}

void CustomerProfile::showAwards(int customer) {
    const int seal = gameObj.userData->getCustomerSeal(customer);
    stars.show(gameObj.userData->getCustomerStars(customer), seal);
    // Seals count from 1 and the sheet's pictures from 0, so seal 1 takes picture 0. Without a
    // seal the image is cleared, or the previous customer's would stay.
    sealBitmap->image =
        seal == Seal::none ? nullptr : gameObj.bitmapManager->getSheetBitmapData("order_largeseal_sheet", seal - 1);
}

// Asks for frame 0 alone, and customerSheetReady reads that same index; the two must change
// together.
void CustomerProfile::loadFigure(int customer) {
    SheetInfo standing{
        .sheetName = "customers/customer_" + gameObj.customerData->getCustomerClipName(customer) + "_small",
        .spriteWidth = figureWidth,
        .spriteHeight = figureHeight,
        .spritesPerRow = 1,
        .limitedFrames = std::vector{0}};
    figureLoad = customerSheet.changeSheetInfo(std::move(standing), [this] { customerSheetReady(); });
}

void CustomerProfile::customerSheetReady() {
    engine::ImagePtr figure = customerSheet.getBitmapData(0);
    // Without a new figure the old one stays, and so does a spinner that still turns.
    if (!figure) return;

    spinner.visible = false;
    customerBitmap->image = std::move(figure);
}

}  // namespace game
