/*
 * Shows the new customer hopping on a timed slide, then leads on to the next stop of the day. The
 * constructor requests the picture, screenReady starts the frame updates and the music, and
 * updateScreen moves the figure until the slide is over.
 */
#include "game/screens/shop/NewCustomerScreen.h"

#include <algorithm>
#include <array>

#include "game/core/GameModule.h"
#include "game/data/CustomerData.h"
#include "game/data/SheetTable.h"
#include "game/managers/CustomerManager.h"
#include "game/managers/SoundManager.h"
#include "game/screens/daycycle/DayChain.h"

namespace game {
namespace {

constexpr engine::Point customerPlace{110, 77};

// The hop, frame by frame; the last entry of each stays.
constexpr std::array customerAnim{0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4};
// Added to customerPlace.y, so negative values lift the figure: from 77 up to 49, then to rest at
// 58. The pose settles at the 13th entry, the height only at the 32nd.
constexpr std::array customerOffset{0,   0,   0,   0,   0,   0,   -2,  -5,  -8,  -11, -15, -18, -21, -24, -26, -27,
                                    -28, -28, -28, -28, -27, -26, -24, -21, -18, -17, -16, -16, -16, -17, -18, -19};

// Holds the last entry: frame 20 of customerAnim reads entry 12, which is 4. The table must not be
// empty.
int entryAt(const auto& entries, std::size_t frame) {
    return entries[std::min(frame, entries.size() - 1)];
}

}  // namespace

// There must be a new customer, as value() throws without one. The sheet is chosen by `customer`,
// which therefore has to be declared before it.
NewCustomerScreen::NewCustomerScreen(GameModule& gameObj)
    : Screen(gameObj, "newCustomerMC"),
      slide(clip->child("inside")),
      customer(gameObj.customerManager->newCustomer().value()),
      customerSheet(gameObj.runtime.loader, largeSheetOf(gameObj.customerData->getCustomerClipName(customer))),
      customerBitmap(clip->clip("inside.holder").add<engine::Bitmap>()) {
    gameObj.gameOverlay->addChild(clip);
    gameObj.soundManager->switchMusic(Music::none);
    clip->text("inside.name_txt").setText(gameObj.customerData->getCustomerName(customer));
    listeners += customerSheet.setupBitmaps([this] { screenReady(); });
}

void NewCustomerScreen::screenReady() {
    customerBitmap->image = customerSheet.getBitmapData(0);
    customerBitmap->moveTo(customerPlace);
    onFrame([this] { updateScreen(); });
    gameObj.soundManager->playSound("music_newholiday");
}

void NewCustomerScreen::updateScreen() {
    customerBitmap->image = customerSheet.getBitmapData(entryAt(customerAnim, customerFrame));
    customerBitmap->y = customerPlace.y + entryAt(customerOffset, customerFrame);
    ++customerFrame;
    if (slide.step()) finishScreen();
}

// Removal comes last, after the next stop has been started.
void NewCustomerScreen::finishScreen() {
    DayChain::leadOnFrom(DayChain::Stop::newCustomer, gameObj);
    gameObj.removeNewCustomerScreen();
}

}  // namespace game
