/*
 * Runs one cup at a time through the build station as a sequence of modes: choosing a cup, ice
 * cream, mix-in, syrup and leaving. The player's presses and the cup's own reports drive it: the
 * cup says when it is ready to fill, when an ingredient's sheets are ready and when a machine
 * should stop. A press on the pour button stops the meter, and that one reading sets both the
 * amount and the bonus. Cups on their way out are kept in a separate list, so a trashed cup can
 * slide off while the next is chosen.
 */
#include "game/screens/build/BuildScreen.h"

#include "game/api/utils/Tracer.h"
#include "game/core/GameModule.h"
#include "game/core/TrainingGates.h"
#include "game/data/FoodData.h"
#include "game/data/UserData.h"
#include "game/managers/ChallengeManager.h"
#include "game/managers/CustomerManager.h"
#include "game/managers/SoundManager.h"
#include "game/models/CupFilling.h"
#include "game/screens/hud/GameHUD.h"
#include "game/screens/mix/MixScreen.h"

namespace game {
namespace {

using namespace TrainingStep;

constexpr double iceCreamRaisedY = -125;
constexpr double mixableRaisedY = -120;
constexpr double syrupRaisedY = -125;
constexpr double iceCreamOnShowY = -13;
constexpr double newCupLift = 2;

}  // namespace

// The callbacks hold this screen and name its members, so the screen must stay at its address.
// They run only on later presses, which is why one can refer to the dispenser still being built.
BuildScreen::BuildScreen(GameModule& gameObj)
    : Station(gameObj, "buildScreenMC"),
      chooseCups(gameObj, clip->clip("bins"), [this](const std::string& size) { clickChooseCup(size); }),
      iceCreamMachine(clip->clip("icecream_machine"), iceCreamRaisedY),
      mixables(gameObj, *clip,
               {.name = "mixable",
                .ids = FoodData::getMixables(),
                .raisedY = mixableRaisedY,
                .onChoice = [this](const std::string& id) { clickChooseMixable(id); },
                .onRechoose = [this] { rechoose(mixables); }}),
      syrups(gameObj, *clip,
             {.name = "syrup",
              .ids = FoodData::getSyrups(),
              .raisedY = syrupRaisedY,
              .onChoice = [this](const std::string& id) { clickChooseSyrup(id); },
              .onRechoose = [this] { rechoose(syrups); }}),
      widget(gameObj, clip->clip("widget")),
      bonusEffects(gameObj, *clip) {
    onPress("widget.pour_btn", [this] { clickPour(); });
    onPress("widget.trash_btn", [this] { clickTrash(); });
}

void BuildScreen::onActivate() {
    gameObj.soundManager->switchMusic(Music::build);
    widget.rewind();
    // Machines move only while the station is active, so a syrup machine may have stopped halfway
    // when the player left with the last cup. It is put away at once before the next round.
    if (currentMode == Mode::movecup) {
        syrups.machine.raiseAtOnce();
        setMode(Mode::cups);
    }
    if (gameObj.isTraining(TrainingGate::iceCreamMachineRaised)) iceCreamMachine.raiseAtOnce();
}

void BuildScreen::update() {
    // Only the machines wait for the player to be here; the meter, the coins and the cups go on
    // while another station is shown.
    if (isActive()) animateMachines();
    bonusEffects.update();
    animateChooseCups();
    if (widget.update(currentMode != Mode::cups && currentMode != Mode::movecup))
        gameObj.finishTrainingStep({awaitMeter});

    // A finished cup is in both places, which sends it off at double speed.
    if (cup) cup->updateCup();
    leavingCups.update();
}

void BuildScreen::animateMachines() {
    const bool isIceCreamsTurn = currentMode == Mode::icecream;
    if (gameObj.isTraining(TrainingGate::iceCreamMachineOnShow))
        iceCreamMachine.holdAt(iceCreamOnShowY);
    else if (isIceCreamsTurn && isPouring)
        iceCreamMachine.shake();
    else
        iceCreamMachine.animate(isIceCreamsTurn && cup->contents().iceCreamAmount == 0);

    mixables.animate(currentMode == Mode::mixable);
    syrups.animate(currentMode == Mode::syrup);
}

void BuildScreen::setMode(Mode newMode) {
    currentMode = newMode;
    // Each mode starts with its machine idle, whatever interrupted the one before.
    isPouring = false;
    for (PourMachine* machine : {&iceCreamMachine, &mixables.machine, &syrups.machine}) machine->rearm();
    // A cup can reach its next mode while the player is at another station, where the tray should
    // not be heard.
    if (isActive()) gameObj.soundManager->playCachedSound("trayslide.wav");
    // Choices last through all the filling modes and are dropped only between cups.
    if (newMode == Mode::cups || newMode == Mode::movecup) {
        mixables.forgetChoice();
        syrups.forgetChoice();
    }

    switch (newMode) {
        // The reset also undoes the taken marks that the leaving mode puts on the whole row.
        case Mode::cups: chooseCups.reset(); break;
        case Mode::icecream: break;
        // Reaching a mode is what ends the wait for the step before it: the mix-in's turn means
        // that the ice cream is done.
        case Mode::mixable: gameObj.finishTrainingStep({awaitIceCream}); break;
        case Mode::syrup: gameObj.finishTrainingStep({awaitMixable}); break;
        case Mode::movecup: chooseCups.takeAll(); break;
    }
}

// Choosing the cup

void BuildScreen::animateChooseCups() {
    // A finished cup still counts here until it is out of sight, so the row stays aside until
    // then.
    if (cup) return chooseCups.makeWayFor(cup->contents().size);

    const bool isTimeForCup = gameObj.allows(TrainingGate::chooseCup);
    const bool mayTakeCup = isActive() && isTimeForCup;
    const bool isRowShown = mayTakeCup && currentMode == Mode::cups;
    const bool hasSettled = isRowShown ? chooseCups.offer() : chooseCups.withdraw();
    // The row keeps moving on every call, but a cup is handed out or help shown only once the row
    // has settled and the station has stopped sliding.
    if (!hasSettled || !mayTakeCup || isSliding()) return;

    // With only the medium size owned there is nothing to choose, so that cup comes by itself.
    if (!chooseCups.hasChoice())
        addCup(FoodData::SIZE_MEDIUM);
    else if (isRowShown && !gameObj.userData->hasTrained(HelpFrame::cups) &&
             gameObj.hud->whichContextTraining() != HelpFrame::cups)
        gameObj.hud->showContextTraining(HelpFrame::cups);
}

void BuildScreen::clickChooseCup(const std::string& size) {
    if (currentMode != Mode::cups || cup) return;

    addCup(size);
    if (gameObj.hud->whichContextTraining() != HelpFrame::cups) return;

    gameObj.userData->setTrained(HelpFrame::cups);
    gameObj.hud->removeContextTraining(HelpFrame::cups);
}

void BuildScreen::addCup(const std::string& size) {
    // Taking the size hides the row's picture and returns its x, so the new cup appears exactly
    // where that one stood, at y 291 - 2 = 289.
    const engine::Point start{chooseCups.take(size), cupCenter.y - newCupLift};
    cup = std::make_shared<Cup>(gameObj, clip->clip("cupholder"), size, start);
    gameObj.soundManager->playCachedSound("set_empty_cup.wav");
}

void BuildScreen::cupIsReadyToFill() {
    // The mode must be set first, because the automatic pour below goes through the same check as
    // a press, and that check depends on the mode.
    setMode(Mode::icecream);
    if (!gameObj.userData->hasBonus("autopour")) return widget.start();

    widget.aimPerfectly();
    clickPour();
}

// Choosing the mix-in and the syrup

void BuildScreen::clickChooseMixable(const std::string& id) {
    // The mode is tested first because choosing has effects: it plays a sound and commits the
    // dispenser.
    if (currentMode != Mode::mixable || !choose(mixables, id, FoodData::MIXABLE_STRAWBERRIES)) return;

    cup->filling().setMixable(id);
    gameObj.finishTrainingStep({pickMixable});
}

void BuildScreen::clickChooseSyrup(const std::string& id) {
    if (currentMode != Mode::syrup || !choose(syrups, id, FoodData::SYRUP_STRAWBERRY)) return;

    cup->filling().setSyrup(id);
    gameObj.finishTrainingStep({pickSyrup});
}

bool BuildScreen::choose(Dispenser& dispenser, const std::string& id, std::string_view tutorialId) {
    if (dispenser.stage() != Dispenser::Stage::choosing) return false;
    // While training restricts the choice, every id but the tutorial's is refused and nothing
    // changes.
    if (!gameObj.allows(TrainingGate::chooseAnyIngredient) && id != tutorialId) return false;

    gameObj.soundManager->playCachedSound("press_button.wav");
    dispenser.choose(id);
    return true;
}

void BuildScreen::chooseReady(Dispenser& dispenser) {
    // The choice may have been taken back while its sheets were loading.
    if (dispenser.stage() != Dispenser::Stage::loading) return;

    dispenser.getReady();
    widget.start();
}

void BuildScreen::rechoose(Dispenser& dispenser) {
    if (dispenser.stage() == Dispenser::Stage::choosing || !gameObj.allows(TrainingGate::rechooseIngredient)) return;

    gameObj.soundManager->playCachedSound("press_machine_button.wav");
    dispenser.forgetChoice();
    widget.stop();
}

engine::Point BuildScreen::getMachineButtonCoords(std::string_view id) const {
    // Mix-ins are looked up first, so they win if both panels know the id.
    return mixables.panel.centreOf(id).value_or(syrups.panel.centreOf(id).value_or(engine::Point{}));
}

// Pouring

bool BuildScreen::canPour() const {
    switch (currentMode) {
        // Ice cream has no dispenser stage to consult, so the running meter decides. Pouring stops
        // the meter.
        case Mode::icecream: return meter().isRunning() && !gameObj.isTraining(TrainingGate::holdIceCreamPour);
        case Mode::mixable: return mixables.stage() == Dispenser::Stage::ready;
        case Mode::syrup: return syrups.stage() == Dispenser::Stage::ready;
        default: return false;
    }
}

void BuildScreen::clickPour() {
    if (!canPour()) return;

    isPouring = true;
    // The meter is stopped before it is read, so the amount and the bonus below rest on the same
    // reading.
    widget.stop();
    if (currentMode == Mode::icecream) {
        cup->filling().startPouringIceCream(meter().fraction());
        getMeterEffect(Machine::iceCream);
        // This sound loops, so its channel is kept until the machine stops, the cup is trashed or
        // the screen is destroyed. The other two pours play a sound once and keep nothing.
        pourSound = gameObj.soundManager->playSound("icecream_pour2.wav", {.loop = true});
    } else if (currentMode == Mode::mixable) {
        cup->filling().startPouringMixable(meter().fraction());
        mixables.startPouring();
        getMeterEffect(Machine::mixable);
        gameObj.soundManager->playCachedSound("pour_build_topping.wav");
    } else {
        cup->filling().startPouringSyrup(meter().fraction());
        syrups.startPouring();
        getMeterEffect(Machine::syrup);
        gameObj.soundManager->playCachedSound("squirt_build_syrup.wav");
    }
    gameObj.finishTrainingStep({pourIceCream, pourMixable, pourSyrup});
}

void BuildScreen::getMeterEffect(Machine machine) {
    // One bonus a customer from each machine, so that trashing cups cannot be made to pay.
    UserData& user = *gameObj.userData;
    // Counted for each machine separately: with three customers in the lineup and three awards
    // from this machine today, a perfect pour earns only the plain button sound.
    const bool isPaidOut = user.todayMeterAwards(machine) >= std::ssize(gameObj.customerManager->customerLineup());
    const std::optional<MeterGrade> grade = meter().bonus();
    if (isPaidOut || !grade) return gameObj.soundManager->playCachedSound("press_button.wav");

    user.addMeterAward(machine, *grade);
    gameObj.challengeManager->recordMeterAward(machine, *grade);
    bonusEffects.celebrate(*grade);
    gameObj.soundManager->playCachedSound("press_pour_button.wav");
}

void BuildScreen::stopMachine() {
    if (currentMode == Mode::icecream) {
        // Returning leaves the pouring flag set, so the shaking goes on and the next call tries
        // again until the shake is at a point where it can end. Away from the station the machine
        // is not animated, so waiting for that point would never finish.
        if (isActive() && !iceCreamMachine.isMidShake()) return;

        iceCreamMachine.rearm();
        pourSound.reset();
    } else {
        (currentMode == Mode::mixable ? mixables : syrups).finishPouring();
    }
    isPouring = false;
}

// Leaving

void BuildScreen::clickTrash() {
    // A cup already on its way out can no longer be trashed.
    if (!cup || cup->move() == Cup::Move::fromBuild || !gameObj.allows(TrainingGate::buildTrash)) return;

    gameObj.soundManager->playCachedSound("droptopping.wav");
    cup->moveFromBuild(Cup::Trash::yes);
    // The cup must join the list before the pointer to it is let go.
    leavingCups.add(*cup);
    cup.reset();
    // The cup may be trashed in the middle of the ice cream pour, so the looping sound is ended
    // here too.
    pourSound.reset();
    // The ice cream mode reads the current cup when animating its machine, so the mode must not
    // outlast the cup.
    setMode(Mode::cups);
}

void BuildScreen::cupReadyToMix() {
    gameObj.mixScreen->addToWaitingCups(*cup);
    cup->moveFromBuild();
    // Unlike a trashed cup, this one also stays the current cup, which keeps the row from offering
    // a new one until it has gone.
    leavingCups.add(*cup);
    setMode(Mode::movecup);
    gameObj.hud->hideStationButtons();
}

void BuildScreen::removeFromLeavingCups(const Cup& leaver) {
    // A trashed cup is no longer the current one, so the comparison keeps its departure from
    // dropping the cup chosen since.
    if (cup.get() == &leaver) cup.reset();
    leavingCups.remove(leaver);
}

void BuildScreen::destroy() {
    chooseCups.destroy();
    mixables.destroy();
    syrups.destroy();
    pourSound.reset();
    Tracer::info("Sounds destroyed.");

    leavingCups.destroy();
    if (cup) cup->destroy();
    // The base goes last, after the parts that were built on its clip.
    Station::destroy();
}

}  // namespace game
