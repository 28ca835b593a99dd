/*
 * Plays a customer's order as a timed recital. onActivate takes the first customer of the line and
 * opens a ticket, onArrive starts the countdown, and update runs stepRecital whenever it reaches
 * zero. Each step sets the delay to the next, until the last one asks the HUD for the lobby.
 * onLeave completes the ticket and sends the customer on, however far the recital got.
 */
#include "game/screens/order/TakeOrderScreen.h"

#include <array>

#include "game/api/utils/FrameTable.h"
#include "game/api/utils/Tracer.h"
#include "game/core/GameModule.h"
#include "game/data/CustomerData.h"
#include "game/data/FoodData.h"
#include "game/data/UserData.h"
#include "game/managers/BitmapManager.h"
#include "game/managers/CustomerManager.h"
#include "game/managers/SoundManager.h"
#include "game/screens/hud/GameHUD.h"
#include "game/screens/order/BubbleFrame.h"

namespace game {
namespace {

using FrameTable::looped;

/// Frames from one item to the next, by the customer's seal: regulars rattle their order off.
constexpr std::array recitalSpacing{30, 22, 15, 10};
// Counted in updates from the end of the slide, whatever the customer's seal.
constexpr int firstItemDelay = 5;
constexpr int partingDelay = 10;

// In the bubble's own coordinates, since the topping bitmap is its child and is hidden along with
// it.
constexpr engine::Point toppingCenter{55, 45};
constexpr engine::Point starOrigin{241, 266};
constexpr engine::Point sealPlace{360, 265};
constexpr engine::Point workerPlace{-4, 131};

// These values become the holder's y as they are, so the customer rests at 0, while the worker's
// are added to workerPlace.y.
const auto customerBreatheFrames = FrameTable::of(
    {{0, 4}, {1, 2}, {2, 3}, {1, 2}, {0, 6}, {1, 4}, {0, 3}, {1, 2}, {2, 2}, {3, 5}, {2, 2}, {1, 2}, {0, 1}});
// clang-format off
const auto workerAnimation = FrameTable::of({{0, 3}, {1, 3}, {2, 3}, {1, 3}, {0, 3}, {1, 3}, {0, 3}, {1, 3}, {0, 3},
                                             {1, 3}, {2, 4}, {1, 3}, {2, 4}, {1, 3}, {0, 3}, {1, 2}, {0, 2}, {3, 12}});
// clang-format on
const auto workerBreatheFrames = FrameTable::of({{0, 30}, {1, 3}, {2, 31}, {1, 3}});

// The first kind that matches decides the picture; an id that matches none takes its "order_"
// picture from the ticket sheets.
engine::ImagePtr itemPicture(const BitmapManager& sheets, const std::string& id) {
    using namespace FoodData;
    if (isPlaceable(id)) return sheets.getSheetBitmapData("toppings/drop_" + id, 1);
    if (isMixable(id) || isMixingSyrup(id)) return sheets.getSheetBitmapData("buttons/" + id + "_button");
    if (isShaker(id)) return sheets.getSheetBitmapData("ticket/ticket_" + id + "_1");
    return sheets.getSheetBitmapData("ticket/order_" + id);
}

}  // namespace

TakeOrderScreen::TakeOrderScreen(GameModule& gameObj)
    : Station(gameObj, "takeOrderScreenMC"),
      bubble(clip->clip("bubble")),
      customerHolder(clip->child("customerholder")),
      backdrop(gameObj, *clip),
      toppingBitmap(bubble.add<engine::Bitmap>()),
      sealBitmap(clip->add<engine::Bitmap>()),
      stars(gameObj, *clip, starOrigin),
      workerBitmap(clip->add<engine::Bitmap>()),
      workerSheet(gameObj.bitmapManager->getCachedSheet(gameObj.userData->whichCharacter() + "_takeorder_sheet")) {
    workerBitmap->moveTo(workerPlace);
    sealBitmap->moveTo(sealPlace);
    // Gives the worker a picture before the first update. There is no customer yet, which is why
    // animateFigures checks for one.
    animateFigures();
}

void TakeOrderScreen::onActivate() {
    gameObj.soundManager->switchMusic(Music::order);
    initializeOrder();
}

void TakeOrderScreen::onArrive() {
    framesToNextStep = firstItemDelay;
}

void TakeOrderScreen::onLeave() {
    // Relies on onActivate having set the ticket. The exchange drops this screen's hold on it as
    // it is completed.
    std::exchange(currentTicket, nullptr)->finishDrawingTicket();
    currentCustomer = nullptr;
    gameObj.customerManager->moveToLeaveLine();
}

void TakeOrderScreen::update() {
    if (!isActive()) return;

    // The countdown stands still while the view slides. After the last step nothing sets it again,
    // so it runs below zero and does not fire twice.
    if (!isSliding() && --framesToNextStep == 0) stepRecital();
    ++workerFrame;
    animateFigures();
}

// Needs at least one customer in the order line. The ticket is added here, before the view has
// arrived, and gets its details later, item by item.
void TakeOrderScreen::initializeOrder() {
    currentCustomer = gameObj.customerManager->orderline().at(0);
    currentCustomer->moveToTakeOrder();
    const int customerType = currentCustomer->customerType;
    showStanding();
    backdrop.showTimeOfDay();

    orderArray = gameObj.customerData->getCustomerOrderData(customerType).getOrderShallowArray();
    currentTicket = gameObj.ticketManager->addTicket(customerType);
    stepsTaken = 0;
    bubble.visible = false;
    bubble.gotoAndStop(bubbleFrame(currentCustomer->isCloser));
    introduceCloser();
}

/// The name, the stars and the seal; the seal also sets the pace of the recital.
void TakeOrderScreen::showStanding() {
    const std::string& name = currentCustomer->customerName;
    const int starCount = gameObj.userData->getCustomerStars(currentCustomer->customerType);
    const int seal = gameObj.userData->getCustomerSeal(currentCustomer->customerType);
    Tracer::log(name + ": Stars = " + std::to_string(starCount) + ", Seal = " + std::to_string(seal));

    clip->text("name_txt").setText(name);
    stars.show(starCount, seal);
    sealBitmap->image = gameObj.bitmapManager->getSheetBitmapData("order_seal_sheet", seal - Seal::bronze);
    // Seal 2 gives 15 frames between items; a seal outside the table takes the nearest end, so
    // anything above 3 gives 10.
    itemSpacing = recitalSpacing[std::clamp<int>(seal, 0, recitalSpacing.size() - 1)];
}

// A critic who comes as a closer gets the critic lesson first; once that is trained, the closer
// lesson applies to them as well. The lesson is marked only if the HUD showed it, so a refused one
// is offered again.
void TakeOrderScreen::introduceCloser() {
    UserData& career = *gameObj.userData;
    const bool isUnmetCritic =
        currentCustomer->customerType == CustomerData::foodCritic && !career.hasTrained(HelpFrame::critic);
    const HelpFrame lesson = isUnmetCritic ? HelpFrame::critic : HelpFrame::closer;
    if (!currentCustomer->isCloser || career.hasTrained(lesson)) return;

    if (gameObj.hud->showContextTraining(lesson)) career.setTrained(lesson);
}

/// One step for each item, one to fall silent, and one to go back to the lobby.
void TakeOrderScreen::stepRecital() {
    // With four items and no seal, the items come on updates 5, 35, 65 and 95 after arrival,
    // silence on 125 and the way back on 135.
    const std::size_t step = stepsTaken++;
    if (step < orderArray.size()) {
        revealItem(step);
        framesToNextStep = itemSpacing;
    } else if (step == orderArray.size()) {
        currentCustomer->stopTalking();
        bubble.visible = false;
        framesToNextStep = partingDelay;
    } else {
        finishPlacingOrder();
    }
}

/// Back to the lobby, where the customer walks off as the view arrives.
void TakeOrderScreen::finishPlacingOrder() {
    gameObj.hud->startTransition(StationName::order, Direction::toRight);
}

void TakeOrderScreen::revealItem(std::size_t index) {
    currentTicket->drawTicketDetails(index);
    gameObj.soundManager->playCachedSound("talkbubble.wav");
    Tracer::log("Reveal Topping: " + orderArray[index]);

    toppingBitmap->image = itemPicture(*gameObj.bitmapManager, orderArray[index]);
    // The image must be set first: the pictures differ in size, and their bounds give the shift
    // that centres them in the bubble.
    toppingBitmap->moveTo(toppingCenter - toppingBitmap->localBounds().center());
    bubble.visible = true;
    // Talking goes on from item to item, so it is started just for the first.
    if (!currentCustomer->isTalking()) currentCustomer->startTalking();
}

// The customer's counter moves only while they talk, so they stop in mid-breath and go on from
// there. The worker's moves with every update.
void TakeOrderScreen::animateFigures() {
    if (currentCustomer && currentCustomer->isTalking())
        customerHolder.y = looped(customerBreatheFrames, customerFrame++);
    workerBitmap->image = workerSheet->getBitmapData(looped(workerAnimation, workerFrame));
    workerBitmap->y = workerPlace.y + looped(workerBreatheFrames, workerFrame);
}

}  // namespace game
