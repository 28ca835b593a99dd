/*
 * Moves one customer through the lobby's lines and two close-ups, and picks the picture for each
 * frame. The public calls place the figures and set a target or a state; updateCustomer then does
 * the walking and animates the figure of the station on screen. The order line comes first, then
 * the close-up for the order, the leave line, the wait line and the close-up for the hand-over.
 * `target` and `walking` carry a move from enterLine or shiftTo to walk.
 */
#include "game/models/Customer.h"

#include "game/api/utils/FrameTable.h"
#include "game/api/utils/Motion.h"
#include "game/core/GameModule.h"
#include "game/data/CustomerData.h"
#include "game/data/UserData.h"
#include "game/events/GameControls.h"
#include "game/screens/hud/GameHUD.h"
#include "game/screens/order/OrderScreen.h"

namespace game {
namespace {

using FrameTable::looped;
using FrameTable::Table;

constexpr double walkSpeed = 3;
constexpr engine::Point takeOrderPlace{180, 30};
constexpr engine::Point receiveOrderPlace{180, 39};

// Frames of the large sheet.
constexpr int neutralFrame = 0;
constexpr int greetingFrame = 2;
constexpr int doneTalkingFrame = 14;

// Both walk tables have 28 entries and are read at the same index, so a change to one must keep
// the hop in step with the frames.
const Table walkFrames{0, 0, 0, 0, 1, 1, 2, 5, 5, 5, 5, 2, 1, 1, 0, 0, 0, 0, 3, 3, 4, 4, 4, 4, 4, 4, 3, 3};
const Table walkOffsets{4, 4, 4, 4, 3, 2, 1, 0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 4, 3, 2, 1, 0, 0, 0, 0, 1, 2, 3};
const Table standFrames{0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1};
const Table talkFrames{15, 15, 15, 15, 14, 14, 14, 13, 13, 13, 2, 2, 2, 2,  14, 14, 14, 15, 15, 15, 2,  2,  2,  13, 13,
                       15, 15, 15, 14, 14, 13, 13, 13, 2,  2,  2, 2, 2, 15, 15, 15, 15, 2,  2,  14, 14, 13, 13, 13};

/// The frames of the large sheet and the hop that goes with them.
struct ReactionTable {
    Table frames;
    Table offsets;
};

// Each pair is a frame and the number of updates it holds. A reaction's two tables must be equally
// long: overjoyed has 1 + 2 + 2 + 18 = 23 frames and 23 offsets. Negative offsets lift the figure.
const std::map<Reaction, ReactionTable> reactions{
    {Reaction::overjoyed,
     {FrameTable::of({{0, 1}, {1, 2}, {3, 2}, {4, 18}}),
      {0, 0, -2, -4, -6, -8, -8, -9, -9, -9, -9, -8, -8, -6, -4, -2, 0, 1, 2, 2, 2, 1, 0}}},
    {Reaction::happy,
     {FrameTable::of({{0, 1}, {1, 2}, {2, 2}, {5, 2}, {6, 10}}),
      {0, 0, 0, 0, -2, -4, -6, -8, -11, -13, -13, -13, -13, -12, -12, -11, -11}}},
    {Reaction::worried,
     {FrameTable::of({{0, 1}, {1, 2}, {2, 2}, {7, 2}, {8, 18}}),
      {0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -2, -3, -3, -3, -3, -3, -3, -3, -3, -3, -2, -2, -1, -1, 0}}},
    {Reaction::upset,
     {FrameTable::of({{0, 1}, {1, 2}, {2, 2}, {9, 2}, {10, 7}, {9, 7}}),
      {0, 0, 0, 0, 0, 0, 0, 0, -1, -2, -3, -3, -3, -2, 0, 2, 4, 4, 4, 3, 2}}},
    {Reaction::pissed,
     {FrameTable::of({{0, 1}, {1, 2}, {11, 2}, {12, 20}}),
      {0, -2, -4, -7, -9, -16, -17, -18, -18, -18, -18, -17, -15, -13, -11, -9, -8, -8, -8, -8, -8, -8, -9, -9, -10}}},
};

struct LineLayout {
    std::string_view holder;
    engine::Point firstPlace;
};

LineLayout layoutOf(Customer::Line line) {
    if (line == Customer::Line::order) return {"orderline_holder", OrderScreen::orderLineTarget};
    if (line == Customer::Line::leave) return {"leaveline_holder", OrderScreen::leaveLineTarget};
    return {"waitline_holder", OrderScreen::waitLineTarget};
}

engine::Point placeIn(Customer::Line line, int place) {
    return layoutOf(line).firstPlace + engine::Point{OrderScreen::customerSpacing * place, 0};
}

}  // namespace

// `sheets` is filled before the two bitmaps because it is declared before them. They read from the
// member, as the parameter has been moved from by then.
Customer::Customer(GameModule& gameObj, int customerType, Sheets ownSheets, int place)
    : customerType(customerType),
      customerName(gameObj.customerData->getCustomerName(customerType)),
      isCloser(gameObj.customerData->isCloser(customerType)),
      order(gameObj.customerData->getCustomerOrder(customerType)),
      timeEntered(gameObj.controls->gameplayTimer),
      gameObj(gameObj),
      sheets(std::move(ownSheets)),
      lobbyBitmap(std::make_shared<engine::Bitmap>(sheets.small->getBitmapData(0))),
      orderBitmap(std::make_shared<engine::Bitmap>(sheets.large->getBitmapData(greetingFrame))) {
    enterLine(Line::order, place);
    gameObj.userData->addToCustomersToday(customerType);
}

void Customer::updateCustomer() {
    // Walking goes on whichever station is shown; only the pictures wait for their own station.
    if (walking) walk();

    switch (gameObj.hud->currentStation()) {
        case StationName::order: return animateInLobby();
        case StationName::takeOrder: return animateTalking();
        case StationName::giveOrder: return animateReaction();
        default: return;
    }
}

void Customer::shiftTo(int place) {
    placeInLine = place;
    target = placeIn(currentLine, place);
    if (walking) return;

    lobbyBitmap->x = target.x;
    announceAtCounter();
}

void Customer::moveToTakeOrder() {
    timeOrderTaken = gameObj.controls->gameplayTimer;
    gameObj.station(StationName::takeOrder)->clip->clip("customerholder").addChild(orderBitmap);
    orderBitmap->moveTo(takeOrderPlace);
}

void Customer::startTalking() {
    talkAnimFrame = 0;
    talking = true;
}

void Customer::stopTalking() {
    talking = false;
    showLargeFrame(doneTalkingFrame);
}

void Customer::walkOut() {
    orderBitmap->removeFromParent();
    talking = false;
    // enterLine resets x, scale and target, so the mirrored values below must be set after it.
    enterLine(Line::leave, 0);

    // Mirrored, the figure reaches to the left of its x.
    const double figureWidth = sheets.small->info().spriteWidth;
    lobbyBitmap->scaleX = -1;
    // With a width of 60, say, a mirrored figure at x covers x - 60 to x. Adding the width puts
    // its left edge on the place in line, and in the same way beyond the door at the end of the
    // walk.
    lobbyBitmap->x = target.x + figureWidth;
    target.x = gameObj.orderScreen->offScreenX + figureWidth;
}

void Customer::walkInToWait(int place) {
    enterLine(Line::wait, place);
}

void Customer::moveToReceiveOrder() {
    gameObj.station(StationName::giveOrder)->clip->clip("customerholder").addChild(orderBitmap);
    orderBitmap->moveTo(receiveOrderPlace);
    reactFrame = 0;
    showLargeFrame(neutralFrame);
}

void Customer::destroy() {
    for (const auto& figure : {lobbyBitmap, orderBitmap}) {
        figure->removeFromParent();
        figure->image = nullptr;
    }
    sheets.small->destroy();
    sheets.large->destroy();
}

void Customer::enterLine(Line line, int place) {
    currentLine = line;
    placeInLine = place;
    target = placeIn(line, place);
    walking = true;

    // Index 0 puts a newcomer behind the figures already in the holder.
    gameObj.orderScreen->clip->clip(layoutOf(line).holder).addChildAt(lobbyBitmap, 0);
    lobbyBitmap->scaleX = 1;
    lobbyBitmap->moveTo({gameObj.orderScreen->offScreenX, target.y});
}

// Figures of the order and wait lines come in from offScreenX, while a leaving one heads out
// towards it. Raising a leaving figure's x to its target would end the walk at once, so that line
// is left out.
void Customer::walk() {
    // On a narrow screen the far places of a line lie beyond the door; a figure bound for one is there at once.
    if (currentLine != Line::leave) lobbyBitmap->x = std::max(lobbyBitmap->x, target.x);
    if (!Motion::slideTo(lobbyBitmap->x, target.x, walkSpeed)) return;

    walking = false;
    announceAtCounter();
}

// Called on arrival and after a jump, since either may bring a customer to place 0.
void Customer::announceAtCounter() {
    if (currentLine == Line::order && placeInLine == 0) gameObj.orderScreen->showTakeOrderBubble(isCloser);
}

void Customer::animateInLobby() {
    // The hop is read before walkAnimFrame is raised in the next statement, so both use the same
    // index.
    if (walking) lobbyBitmap->y = target.y + looped(walkOffsets, walkAnimFrame);
    const int frame = walking ? looped(walkFrames, walkAnimFrame++) : looped(standFrames, standAnimFrame++);
    lobbyBitmap->image = sheets.small->getBitmapData(frame);
}

void Customer::animateTalking() {
    if (talking) showLargeFrame(looped(talkFrames, talkAnimFrame++));
}

void Customer::animateReaction() {
    // moveToReceiveOrder shows the neutral frame, which stays until react has been called.
    if (!whichReaction) return;

    const auto& [frames, offsets] = reactions.at(*whichReaction);
    showLargeFrame(frames.at(reactFrame));
    orderBitmap->y = receiveOrderPlace.y + offsets.at(reactFrame);
    // Stops at the last index instead of looping, which holds the final pose.
    reactFrame = std::min(reactFrame + 1, frames.size() - 1);
}

void Customer::showLargeFrame(int frame) {
    orderBitmap->image = sheets.large->getBitmapData(frame);
}

}  // namespace game
