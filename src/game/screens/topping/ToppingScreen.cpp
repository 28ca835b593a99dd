/*
 * Runs the topping station around one current cup, taken from a queue of waiting ones. Presses
 * reach the click methods, which test the tutorial's gates and the state of strip, pour and cup
 * before they act. Once a frame, update steps the strip, eases the two button groups towards
 * targets worked out afresh from that state, and updates the current and leaving cups. A cup
 * leaves through restoreAfterServing or clickTrash, and both hand over to the next one by
 * takeNextCup.
 */
#include "game/screens/topping/ToppingScreen.h"

#include "game/api/utils/Motion.h"
#include "game/core/GameModule.h"
#include "game/core/TrainingGates.h"
#include "game/data/UserData.h"
#include "game/managers/SoundManager.h"
#include "game/managers/TicketManager.h"
#include "game/models/CupTopper.h"
#include "game/screens/hud/GameHUD.h"

namespace game {
namespace {

using namespace TrainingStep;
using Mode = BinStrip::Mode;

// Where the two button groups go, from their edges of the screen.
constexpr engine::Point widgetShown{0, 126};
constexpr engine::Point widgetTrashOnly{-79, 126};
constexpr engine::Point widgetHidden{-126, 126};
constexpr engine::Point widgetWhenDone{-73, 5};
constexpr engine::Point finishShown{0, 197};
constexpr engine::Point finishHidden{155, 197};

/// Where the switch to the toppings stays in reach, below the trash button, while its own place is off the screen.
constexpr engine::Point skipCreamPlace{83, 88};

constexpr double cupAreaTop = 130;
constexpr double cupAreaReach = 60;
constexpr double largeCupDrop = 30;  ///< makes room for placeables under the bins

constexpr auto trashHelp = HelpFrame::trashbuild;

// With cupTargetX at 240, x must lie strictly between 180 and 300, and y beyond 130. The point is
// in the station's own coordinates, not the stage's.
bool isInCupArea(engine::Point point) {
    return point.y > cupAreaTop && std::abs(point.x - ToppingScreen::cupTargetX) < cupAreaReach;
}

std::string_view pouringSoundOf(std::string_view topping) {
    if (FoodData::isWhippedCream(topping)) return "whippedcream.wav";
    return FoodData::isToppingSyrup(topping) ? "squeeze_bottle.wav" : "pour_solid.wav";
}

}  // namespace

// Members are built in the order of their declaration: the strip needs the bins clip, and
// toppingButtonHome must be read before updateBins can move the button to skipCreamPlace.
ToppingScreen::ToppingScreen(GameModule& gameObj)
    : Station(gameObj, "toppingScreenMC"),
      creamBackings(gameObj),
      leftEdge(gameObj.OFFSCREEN_LEFT),
      rightEdge(gameObj.OFFSCREEN_RIGHT),
      bins(clip->clip("bins")),
      widget(clip->clip("widget")),
      finishWidget(clip->clip("finishwidget")),
      toppingButton(widget.child("topping_btn")),
      skipTray(widget.child("skip_tray")),
      toppingButtonHome(toppingButton.position()),
      strip(gameObj, bins),
      cupDragger(clip->add<engine::Container>()) {
    widget.moveTo(widgetTarget());
    // The strip starts in topping mode, where a switch to the toppings has no use. Later,
    // switchMode and updateBins decide what is shown.
    toppingButton.visible = skipTray.visible = false;
    finishWidget.moveTo(finishWidgetTarget());
    cupDragger->x = cupTargetX;

    listeners += bins.onPress([this](const auto& press) { clickBins(press); });
    listeners += clip->onPress([this](const auto& press) { clickScreen(press); });
    listeners += gameObj.onRelease([this](const auto& release) { releaseScreen(release); });
    onPress("widget.burger_btn", [this] { clickSwitchPlaceables(); });
    onPress("widget.topping_btn", [this] { clickSwitchTopping(); });
    onPress("widget.trash_btn", [this] { clickTrash(); });
    onPress("finishwidget.finish_btn", [this] { clickFinish(); });
}

void ToppingScreen::destroy() {
    if (current) current->destroy();
    leavingCups.destroy();
    for (const CupPtr& cup : waiting) cup->destroy();
    strip.cancel();
    cupDrag.cancel();
    pouringSound.reset();
    Station::destroy();
}

void ToppingScreen::quietSoundWhenPaused() {
    if (pouringSound) pouringSound->setVolume(0);
}

// Letting go of the pointer ends only the drag, so the looping sound has to end here. A finished
// cream moves the strip on to the toppings by itself, unless a swap, a finished cup or the
// tutorial forbids it.
void ToppingScreen::pouringFinished() {
    stopDraggingCup();
    pouringSound.reset();
    if (strip.mode() == Mode::cream && canSwitchToTopping()) switchToTopping();
    gameObj.finishTrainingStep({awaitCream, awaitSauce, awaitShaker});
}

void ToppingScreen::restoreAfterServing() {
    // Must come before takeNextCup, which drops the pointer to this cup.
    if (current) current->destroy();
    takeNextCup();
    gameObj.hud->ticketTray.changeActiveTicket(TicketManager::Step::next, TicketTray::Forced::yes);
}

// Between cups, and for a cup without a topper, the answer is no.
bool ToppingScreen::isPouring() const {
    return current && current->topper() && current->topper()->isPouring();
}

void ToppingScreen::onActivate() {
    checkForWaitingCup();
    gameObj.soundManager->switchMusic(Music::topping);
}

void ToppingScreen::update() {
    if (pouringSound) pouringSound->setVolume(1);
    updateBins();
    if (current) current->updateCup();
    leavingCups.update();
}

void ToppingScreen::updateBins() {
    strip.updateBins(isPouring());
    Motion::easeTo(widget, widgetTarget(), 2, 2);
    Motion::easeTo(finishWidget, finishWidgetTarget(), 2, 2);
    // Set before the button is moved, since its place depends on whether the tray shows.
    skipTray.visible = offersToSkipCream();
    toppingButton.moveTo(skipTray.visible ? skipCreamPlace : toppingButtonHome);
}

/// Not during a pour, whose bin must stay over the cup.
bool ToppingScreen::offersToSkipCream() const {
    return strip.mode() == Mode::cream && !isPouring() && gameObj.allows(TrainingGate::skipCream);
}

// The order of the tests matters: a finished cup overrides the mode, and in cream mode the group
// stays put even during a pour. In the other modes a pour sends it 126 units beyond the left edge.
engine::Point ToppingScreen::widgetTarget() const {
    const engine::Point edge{leftEdge, 0};
    if (isDone) return edge + widgetWhenDone;
    if (strip.mode() == Mode::cream) return edge + widgetTrashOnly;
    return edge + (isPouring() ? widgetHidden : widgetShown);
}

engine::Point ToppingScreen::finishWidgetTarget() const {
    return engine::Point{rightEdge, 0} + (canFinishCup() ? finishShown : finishHidden);
}

// The done flag and the raised strip belong to the cup that has gone, so both are reset before
// another comes in. With nobody waiting, the station stays empty until onActivate finds a cup.
void ToppingScreen::takeNextCup() {
    current = nullptr;
    isDone = false;
    strip.comeDown();
    checkForWaitingCup();
}

// Does nothing while a cup stands here, so showing the station again leaves that cup and its mode
// alone.
void ToppingScreen::checkForWaitingCup() {
    if (current || waiting.empty()) return;

    current = std::move(waiting.front());
    waiting.pop_front();
    current->moveToTopping();
    switchToWhippedCream();
}

void ToppingScreen::clickBins(const engine::PointerEvent& press) {
    if (isDone || isPouring()) return;
    if (!gameObj.allows(TrainingGate::scrollBins)) return;

    strip.hold(press.pointer);
}

void ToppingScreen::clickSwitchPlaceables() {
    if (strip.isSwitching() || isDone || !gameObj.allows(TrainingGate::switchToPlaceableBins)) return;

    switchMode(Mode::placeables);
    // A large cup rests at 350 instead of 320. Both switchToTopping and clickFinish bring it back
    // to 320.
    if (current) current->restAt(cupTargetY + (current->contents().size == FoodData::SIZE_LARGE ? largeCupDrop : 0));
    playClick();
    gameObj.finishTrainingStep({switchToPlaceables});
}

void ToppingScreen::clickSwitchTopping() {
    if (!canSwitchToTopping()) return;

    playClick();
    switchToTopping();
}

bool ToppingScreen::canSwitchToTopping() const {
    return !strip.isSwitching() && !isDone && gameObj.allows(TrainingGate::switchToToppings);
}

void ToppingScreen::switchToTopping() {
    switchMode(Mode::topping);
    if (current) current->restAt(cupTargetY);

    // A cream that ends while the player is elsewhere shows no help, and leaves it for a later cup.
    if (gameObj.userData->getDay() == 1 || gameObj.userData->hasTrained(trashHelp)) return;
    if (gameObj.hud->showContextTraining(trashHelp)) gameObj.userData->setTrained(trashHelp);
}

/// Each cup starts at the creams.
void ToppingScreen::switchToWhippedCream() {
    // A swap would only raise the strip and refill it with the same creams, for example after a
    // cup was trashed at its first step.
    if (strip.mode() != Mode::cream) switchMode(Mode::cream);
}

void ToppingScreen::switchMode(Mode mode) {
    strip.switchTo(mode);
    widget.child("burger_btn").visible = mode == Mode::topping;
    toppingButton.visible = mode != Mode::topping;
}

void ToppingScreen::clickScreen(const engine::PointerEvent& press) {
    if (!takesPress(press)) return;

    strip.stop();
    // Steps the strip at once where it was stopped, so that the open bin read below is the one now
    // over the middle, not the one of the last frame.
    updateBins();
    if (!current) return;

    if (isPouring()) {
        // A pour goes on after the finger is lifted, and a new press takes hold of the cup again.
        // While one pointer drags, presses by others change nothing.
        if (!isDraggingCup()) startDraggingCup(press.pointer);
        return;
    }

    if (strip.mode() == Mode::placeables)
        dropPlaceable();
    else if (!gameObj.training || (gameObj.isTraining(TrainingGate::startPour) && strip.isOnWhatTrainingAsksFor()))
        startPouring(press.pointer);
    gameObj.hud->removeContextTraining(trashHelp);
}

bool ToppingScreen::takesPress(const engine::PointerEvent& press) const {
    if (!gameObj.allows(TrainingGate::pressCup)) return false;
    if (!isActive() || !strip.hasOpenBin() || strip.isSwitching() || isDone) return false;
    // Presses on the buttons and bins have their own listeners, and must not also pour or drop
    // something. Elsewhere, a placeable may be dropped from a press at any point, but a pour needs
    // one near the cup.
    if (press.target->isWithin(widget) || press.target->isWithin(finishWidget) || press.target->isWithin(bins))
        return false;
    return strip.mode() == Mode::placeables || isInCupArea(clip->globalToLocal(press.position));
}

void ToppingScreen::startPouring(engine::PointerId pointer) {
    strip.release();
    const std::string topping = strip.getOpenBinTopping();
    current->topper()->startPouring(topping);
    // The topper decides whether a pour begins. If it did not, there must be no drag, no looping
    // sound and no finished tutorial step.
    if (!isPouring()) return;

    startDraggingCup(pointer);
    pouringSound = gameObj.soundManager->playSound(pouringSoundOf(topping), {.loop = true});
    gameObj.finishTrainingStep({pourCream, pourSauce, pourShaker});
}

void ToppingScreen::dropPlaceable() {
    const std::string topping = strip.getOpenBinTopping();
    // The name is empty both for an empty bin and when no bin is open, so this also guards
    // dispense, which uses the open bin unchecked.
    if (topping.empty()) return;

    current->topper()->addPlaceable(topping, strip.dispense());
    gameObj.soundManager->playCachedSound("grabtopping.wav");
}

void ToppingScreen::startDraggingCup(engine::PointerId pointer) {
    // Keeps half a cup's width free at either edge, and the zero height allows no vertical
    // movement. With edges at 0 and 480 and a cup 100 wide, x would run from 50 to 430.
    const engine::Rect track{leftEdge + Cup::cupWidth / 2, 0, rightEdge - leftEdge - Cup::cupWidth, 0};
    draggingPointer = pointer;
    cupDrag = gameObj.runtime.stage.startDrag(*cupDragger, pointer, {.bounds = track});
}

void ToppingScreen::releaseScreen(const engine::PointerEvent& release) {
    // Only the pointer that began the drag can end it; another finger lifted meanwhile is ignored.
    if (isActive() && draggingPointer == release.pointer) stopDraggingCup();
}

void ToppingScreen::stopDraggingCup() {
    cupDrag.cancel();
    draggingPointer.reset();
    cupDragger->x = cupTargetX;
}

void ToppingScreen::clickFinish() {
    if (!canFinishCup() || !gameObj.allows(TrainingGate::finishCup)) return;

    // Until takeNextCup clears this, a second press on finish, the mode switches, scrolling and
    // presses on the cup are all refused.
    isDone = true;
    strip.stayUp();
    gameObj.finishTrainingStep({finishSundae});
    current->finishSundae();
    current->restAt(cupTargetY);
    playClick();
    gameObj.soundManager->playCachedSound("trayslide.wav");
}

bool ToppingScreen::canFinishCup() const {
    return current && current->cupCanFinish() && !isPouring() && !isDone;
}

void ToppingScreen::clickTrash() {
    if (!canTrashCup()) return;

    current->moveFromTopping(Cup::Trash::yes);
    // The cup must be handed on before takeNextCup clears current; update keeps it going from this
    // list.
    leavingCups.add(*current);
    takeNextCup();
    gameObj.hud->removeContextTraining(trashHelp);
    playClick();
}

// A finished cup can still be thrown away, but not once a ticket is attached to it or while a
// ticket is being dragged.
bool ToppingScreen::canTrashCup() const {
    return current && !current->attachedTicket() && !gameObj.ticketManager->isDraggingTicket() &&
           gameObj.allows(TrainingGate::toppingTrash) && !isPouring();
}

}  // namespace game
