/*
 * Carries one sundae through the build, mix, topping and hand-over stations. A station calls a
 * move method, which places the clip and records a target, a gait and a pending `Move`;
 * `updateCup` then steps the clip each frame, and `arrive` reports to the station or asks the HUD
 * for the next screen. What is poured and blended lives in `held`, which the filling, the blending
 * and the cup share. The helpers are created as the cup reaches the stage that needs them, and
 * `destroy` drops them all.
 */
#include "game/models/Cup.h"

#include <algorithm>

#include "game/api/utils/ClipUtility.h"
#include "game/api/utils/Motion.h"
#include "game/api/utils/Tracer.h"
#include "game/core/GameModule.h"
#include "game/data/UserData.h"
#include "game/managers/SoundManager.h"
#include "game/managers/TicketManager.h"
#include "game/models/CupBlending.h"
#include "game/models/CupPictures.h"
#include "game/models/CupTopper.h"
#include "game/screens/build/BuildScreen.h"
#include "game/screens/giveorder/GiveOrderScreen.h"
#include "game/screens/hud/GameHUD.h"
#include "game/screens/mix/CupDrag.h"
#include "game/screens/mix/MixScreen.h"
#include "game/screens/topping/ToppingScreen.h"

namespace game {
namespace {

constexpr double tweenSpeed = 3;  ///< an eased move covers a third of its way each frame
constexpr double tentSpeed = 3;
constexpr double constantSpeed = 60;
constexpr double fallSpeed = constantSpeed / 2;
// Easing covers only a share of what is left, so a move counts as done within this distance. At a
// third per frame, 100 units fall below 1 after 12 steps.
constexpr double arrivalReach = 1;

// The origin is the cup's centre line, so half a width past the screen edge hides all of it.
constexpr double edgeMargin = Cup::cupWidth / 2;
constexpr double buildExitMargin = 60;
constexpr engine::Point toppingPlace{ToppingScreen::cupTargetX, ToppingScreen::cupTargetY};
constexpr engine::Point giveOrderPlace{164, 266};
constexpr double giveOrderScale = 0.5;

/// The first day's blends are hurried along, so that the tutorial does not drag.
constexpr int firstDayExtraBlend = 3;

bool isOrdered(const std::string& id, const std::vector<std::vector<std::string>>& orderArray) {
    // An empty slot of a row orders nothing.
    return !id.empty() &&
           std::ranges::any_of(orderArray, [&](const auto& row) { return std::ranges::count(row, id) > 0; });
}

}  // namespace

Cup::Cup(GameModule& gameObj, engine::Container& container, std::string_view size, engine::Point position)
    : clip(container.add<engine::Container>()), gameObj(gameObj), held(size) {
    // This must come first: the filling below is handed `cupInside`, which is created here.
    setupCup();
    clip->moveTo(position);
    pours = std::make_unique<CupFilling>(gameObj, held, *cupInside);
    moveToBuild();
}

// Defined here, where the helper classes are complete types; the header only declares them, and
// `unique_ptr` cannot delete an incomplete type.
Cup::~Cup() = default;

void Cup::setupCup() {
    const CupPictures pictures(*gameObj.bitmapManager, held.size);
    const auto cupMask = ClipUtility::makeClip(gameObj.runtime.library, "cup_" + held.size + "_masker", false, false);

    // Children go in from back to front. The mask cuts off the inside alone, so toppings may stand
    // above the rim while still lying behind the front picture.
    cupBack = pictures.back;
    clip->addChild(cupBack);
    cupInside = clip->add<engine::Container>();
    clip->addChild(cupMask);
    cupInside->setMask(cupMask);
    cupToppings = clip->add<engine::Container>();
    clip->addChild(pictures.front);

    // The inside reaches up to the nozzle, but only the cup itself is there to be grabbed.
    clip->childrenTakePresses = false;
    clip->hitArea = cupBack->bounds();
}

void Cup::moveToBuild() {
    startMove(Move::toBuild, BuildScreen::cupCenter);
}

void Cup::updateCup() {
    if (destroyed) return;

    // An arrival may take the cup from the last station that holds it.
    const CupPtr self = shared_from_this();
    if (isAddingTent()) Motion::easeTo(tent->x, tentTargetX, tentSpeed);

    // A drag takes the place of the pending move, which waits until the drag ends. Without a
    // pending move the cup still eases towards `destination`, which is how `restAt` takes effect.
    // The move is cleared before `arrive` runs, so that `arrive` can set a new one.
    if (isDragging())
        drag->hover();
    else if (isToppingDragging)
        Motion::approach(*clip, {gameObj.toppingScreen->cupDraggerX(), destination.y});
    else if (stepMove())
        arrive(std::exchange(currentMove, Move::none));
    // Arriving in a trash destroys the cup and with it `pours`, so nothing below may run then.
    if (destroyed) return;

    pours->update();
    if (cupTopper && !isOnGiveOrder) cupTopper->updateTopper();
}

// Frees the helpers and empties the clip, but the object and `held` live on while someone shares
// the cup. `filling()` must not be used afterwards, since `pours` is gone.
void Cup::destroy() {
    if (std::exchange(destroyed, true)) return;

    if (ticketOnTent) gameObj.ticketManager->removeTicket(*std::exchange(ticketOnTent, nullptr));
    cupTopper.reset();
    drag.reset();
    blending.reset();
    pours.reset();
    tent.reset();
    clip->removeChildren();
    clip->removeFromParent();
}

// Moving

void Cup::startMove(Move move, engine::Point target, Gait how) {
    currentMove = move;
    destination = target;
    gait = how;
}

// The distance is measured before the step, so an arrival is reported on the frame after the clip
// comes within reach. The slides change only x and the fall only y: whoever starts one must
// already have the other coordinate on target, or the move never arrives.
bool Cup::stepMove() {
    const engine::Point way = destination - clip->position();
    switch (gait) {
        case Gait::eased: Motion::approach(*clip, destination, tweenSpeed); break;
        case Gait::slideRight: clip->x = std::min(clip->x + constantSpeed, destination.x); break;
        case Gait::slideLeft: clip->x = std::max(clip->x - constantSpeed, destination.x); break;
        // With 100 units to go, the cup falls 30, then 30 more, and then drops the last 40 at
        // once, as fewer than 60 are left.
        case Gait::fall: clip->y = way.y < constantSpeed ? destination.y : clip->y + fallSpeed; break;
    }
    return std::abs(way.x) <= arrivalReach && std::abs(way.y) <= arrivalReach;
}

// Carries out what follows a finished move. Trashed cups are destroyed first and then taken off
// the station's list; the caller's shared pointer keeps the object alive through both.
void Cup::arrive(Move move) {
    switch (move) {
        case Move::toBuild:
            clip->moveTo(destination);
            gameObj.buildScreen->cupIsReadyToFill();
            break;
        case Move::fromBuild:
            gameObj.buildScreen->removeFromLeavingCups(*this);
            gameObj.hud->startTransition(StationName::mix, Direction::toRight);
            break;
        case Move::toBuildTrash:
            destroy();
            gameObj.buildScreen->removeFromLeavingCups(*this);
            break;
        case Move::fromMixWaiting:
            clip->removeFromParent();
            gameObj.mixScreen->removeFromMovingCups(*this);
            break;
        case Move::toBlender: startBlending(); break;
        case Move::fromMix:
            gameObj.mixScreen->removeFromLeavingCups(*this);
            // The screen changes only when no cup is left blending, counting one that is being
            // dragged. With a second cup still on a blender, the player stays at the mix station.
            if (gameObj.mixScreen->getTotalBlending(MixScreen::Dragged::included) == 0)
                gameObj.hud->startTransition(StationName::topping, Direction::toRight);
            break;
        case Move::toMixTrash:
            destroy();
            gameObj.mixScreen->removeFromLeavingCups(*this);
            break;
        case Move::toTopping: clip->moveTo(destination); break;
        case Move::fromTopping:
            askForGiveOrder();
            gameObj.toppingScreen->removeFromLeavingCups(*this);
            break;
        case Move::toToppingTrash:
            destroy();
            gameObj.toppingScreen->removeFromLeavingCups(*this);
            break;
        case Move::toGiveOrder: askForGiveOrder(); break;
        case Move::toMixWaiting:
        case Move::none: break;
    }
}

// A retry needs no timer: the cup already stands at its destination, so the next `updateCup` finds
// `toGiveOrder` arrived and asks again.
void Cup::askForGiveOrder() {
    // The HUD drops a request made during a slide, and no tab leads to the hand-over: so the cup keeps asking.
    if (gameObj.hud->duringTransition())
        currentMove = Move::toGiveOrder;
    else
        gameObj.hud->startTransition(StationName::giveOrder, Direction::toRight);
}

// The build station

void Cup::moveFromBuild(Trash trash) {
    // The slide leaves y alone, so a cup that is still easing into place is first set to its final
    // height.
    clip->y = BuildScreen::cupCenter.y;
    startMove(trash == Trash::yes ? Move::toBuildTrash : Move::fromBuild,
              {gameObj.OFFSCREEN_RIGHT + buildExitMargin, clip->y}, Gait::slideRight);
    if (trash == Trash::yes) pours->cleanupForTrash();
}

// The mix station

void Cup::moveToMix() {
    // Called in before it has left the build station, it asks for no slide, and only a slide would bring the tabs back.
    if (currentMove == Move::fromBuild) gameObj.hud->updateStationButtons();

    gameObj.buildScreen->removeFromLeavingCups(*this);
    gameObj.mixScreen->removeFromMovingCups(*this);
    gameObj.mixScreen->holder.addChild(clip);
    clip->setScale(mixScale);
    clip->moveTo({gameObj.OFFSCREEN_LEFT - edgeMargin, MixLayout::cupWaitTarget.y});
    startMove(Move::toMixWaiting, MixLayout::cupWaitTarget);
    // Until this exists, `isDragging()` is false, so a cup cannot be dragged before it reaches the
    // mix station.
    drag = std::make_unique<CupDrag>(gameObj, *this);
    gameObj.soundManager->playCachedSound("trayslide.wav");
}

void Cup::moveToBlender(int index) {
    // Kept while the cup is dragged, so that `returnToBlender` knows where to put it back. Only
    // `returnToMixWaiting` clears it.
    blender = index;
    gameObj.mixScreen->blendholder.addChild(clip);
    startMove(Move::toBlender, MixLayout::blenderPlace(index));
    gameObj.mixScreen->putCupOnBlender(*this, index);
}

void Cup::returnToBlender() {
    // `value()` throws if the cup has never been on a blender or went back to the waiting spot
    // since.
    moveToBlender(blender.value());
}

void Cup::returnToMixWaiting() {
    blender.reset();
    gameObj.mixScreen->holder.addChild(clip);
    startMove(Move::toMixWaiting, MixLayout::cupWaitTarget);
    gameObj.mixScreen->putCupOnWaitingSpot(*this);
}

void Cup::leaveMixWaiting() {
    startMove(Move::fromMixWaiting, {gameObj.OFFSCREEN_LEFT - edgeMargin, MixLayout::cupWaitTarget.y}, Gait::slideLeft);
    // `slideLeft` never corrects y, so the height is set at once.
    clip->y = destination.y;
    gameObj.mixScreen->addToMovingCups(*this);
}

void Cup::moveFromMix() {
    clip->y = MixLayout::cupDoneTarget.y;
    clip->ignorePresses();
    startMove(Move::fromMix, {gameObj.OFFSCREEN_RIGHT + edgeMargin, clip->y}, Gait::slideRight);
    gameObj.soundManager->playCachedSound("trayslide.wav");
}

void Cup::moveToMixTrash() {
    // The fall changes only y, so the cup is lined up with the trash beforehand.
    clip->x = MixLayout::cupTrashTarget.x;
    gameObj.mixScreen->trashholder.addChild(clip);
    startMove(Move::toMixTrash, MixLayout::cupTrashTarget, Gait::fall);
    gameObj.mixScreen->vacateWaitingSpot(*this);
    gameObj.soundManager->playCachedSound("droptopping.wav");
}

void Cup::startBlending() {
    isBlending = true;
    // Made on the first arrival only. A cup that comes back to a blender goes on with the same
    // strips, which also stay visible after blending stops.
    if (!blending) blending = std::make_unique<CupBlending>(*pours, held, *cupInside);
    cupBack->visible = false;
    gameObj.mixScreen->turnOnBlender(*blender);
}

void Cup::stopBlending() {
    // Repeated calls end here, so a blender is turned off once for each time it was turned on.
    if (!std::exchange(isBlending, false)) return;

    cupBack->visible = true;
    gameObj.mixScreen->turnOffBlender(*blender);
}

// Needs an earlier `startBlending`, which creates `blending`. The contents advance first, because
// the two calls after it draw from them.
void Cup::updateCupBlending(int rate) {
    // On day 1 a rate of 1 counts as 4 frames, so a full blend of 3600 takes 900 calls. The strips
    // below still scroll at the plain rate.
    held.blend(gameObj.userData->getDay() == 1 ? rate + firstDayExtraBlend : rate);
    pours->stir();
    blending->update(rate);
}

bool Cup::isDragging() const {
    return drag && drag->isDragging();
}

// The topping station

void Cup::moveToTopping() {
    gameObj.mixScreen->removeFromLeavingCups(*this);
    gameObj.toppingScreen->clip->clip("cupholder").addChild(clip);
    clip->setScale(toppingScale);
    clip->moveTo({gameObj.OFFSCREEN_LEFT - edgeMargin, toppingPlace.y});
    startMove(Move::toTopping, toppingPlace);
    gameObj.soundManager->playCachedSound("trayslide.wav");
    prepareForTopping();
}

void Cup::prepareForTopping() {
    if (!cupTopper) cupTopper = std::make_unique<CupTopper>(gameObj, *this, *cupToppings);
}

void Cup::startToppingDrag(double y) {
    isToppingDragging = true;
    // Only the height matters during a drag, as x comes from the station's handle.
    destination.y = y;
}

void Cup::stopToppingDrag() {
    // Calls without a running drag are ignored, so they cannot pull a leaving cup back to its
    // place.
    if (std::exchange(isToppingDragging, false)) startMove(Move::toTopping, toppingPlace);
}

bool Cup::cupCanFinish() const {
    return cupTopper && !cupTopper->layers().empty();
}

void Cup::finishSundae() {
    tent = gameObj.bitmapManager->getNewBitmap("build_foodticket_sheet");
    // The tent is a child of the clip, so this is an offset from the cup; `updateCup` eases it in
    // to `tentTargetX`.
    tent->moveTo({static_cast<double>(gameObj.OFFSCREEN_RIGHT), tentTargetY});
    clip->addChild(tent);
}

void Cup::attachTicket(Ticket& ticket) {
    gameObj.hud->hideStationButtons();
    // The cup does not own the ticket. `destroy` hands it back to the ticket manager for removal.
    ticketOnTent = &ticket;
}

void Cup::moveFromTopping(Trash trash) {
    // Otherwise `updateCup` would go on following the handle and the slide would never begin.
    isToppingDragging = false;
    startMove(trash == Trash::yes ? Move::toToppingTrash : Move::fromTopping,
              {gameObj.OFFSCREEN_RIGHT + edgeMargin, clip->y}, Gait::slideRight);
    gameObj.soundManager->playCachedSound("trayslide.wav");
}

// The hand-over

void Cup::moveToGiveOrder() {
    // From here on `updateCup` leaves the topper alone.
    isOnGiveOrder = true;
    gameObj.giveOrderScreen->clip->clip("burgerholder").addChild(clip);
    clip->setScale(giveOrderScale);
    clip->moveTo(giveOrderPlace);
    // Replaces the old target off the screen, towards which the cup would otherwise slide away
    // again.
    startMove(Move::none, giveOrderPlace);
}

std::vector<std::string> Cup::getToppingsAndIngredientNames(
    const std::vector<std::vector<std::string>>& orderArray) const {
    // Gathers all that the cup holds and then strikes out what the order does not name. Duplicates
    // stay: two pieces of one ordered topping give two entries. A mix-in or syrup that was never
    // chosen is "" and drops out.
    std::vector<std::string> names{held.mixable, held.syrup, held.size};
    if (cupTopper)
        for (const ToppingLayer& layer : cupTopper->layers()) names.push_back(layer.type);
    std::ranges::copy(getPlaceablesTypes(), std::back_inserter(names));

    std::erase_if(names, [&](const std::string& name) { return !isOrdered(name, orderArray); });

    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ",") + name;
    Tracer::log("Get toppings/ingredients for cup: " + list);
    return names;
}

std::vector<std::string> Cup::getPlaceablesTypes() const {
    std::vector<std::string> types;
    if (cupTopper)
        for (const PlacedTopping& piece : cupTopper->placeables()) types.push_back(piece.type);
    return types;
}

}  // namespace game
