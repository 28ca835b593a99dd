#pragma once

#include "game/core/TrainingStep.h"

/// What the first day's tutorial lets the player do, in one place.
///
/// While the tutorial runs, an action behind a gate is taken only at the gate's steps (`GameModule::allows`), and an
/// aid shows only at its own steps (`GameModule::isTraining`); outside the tutorial every gate is open and no aid
/// shows. What finishes each step is said where it happens, and the step is named for it. Steps are listed one by
/// one, never as a range, so that moving a step in the tutorial opens or closes no gate by itself.
namespace game::TrainingGate {

using namespace TrainingStep;

/// Refused throughout the tutorial.
inline constexpr Steps never{};

// ---- The HUD

// A tab leads on only at the step that asks for it, and none during a slide.
inline constexpr Steps tabOrderToBuild{tourToBuild, goToBuild};
inline constexpr Steps tabBuildToMix{tourToMix};
inline constexpr Steps tabMixToTopping{tourToTopping};
inline constexpr Steps tabToppingToMix{tourBackToMix};
inline constexpr Steps tabMixToBuild{tourBackToBuild};
inline constexpr Steps tabBuildToOrder{tourBackToOrder};

inline constexpr Steps zoomTickets = never;

// ---- The order station

/// The steps at which the tutorial's two customers come, when nobody is at the counter.
inline constexpr Steps tutorialCustomer{awaitCustomer, takeSecondOrder};
inline constexpr Steps orderHelpFrames = never;

// ---- The build station

/// Aid: the tour holds the ice-cream machine lowered into view.
inline constexpr Steps iceCreamMachineOnShow{tourToMix, tourBackToOrder};
/// Aid: arriving for the first cup, the machine starts raised, so that the player sees it come down.
inline constexpr Steps iceCreamMachineRaised{goToBuild, awaitMeter};
inline constexpr Steps chooseCup{awaitMeter, pourIceCream, awaitIceCream};
/// The other way round, the steps at which the ice cream does not pour: while the meter's panel comes in, a pour would
/// leave the tutorial waiting for one that has come.
inline constexpr Steps holdIceCreamPour{awaitMeter};
/// The mix-in and the syrup: only those of the first order.
inline constexpr Steps chooseAnyIngredient = never;
inline constexpr Steps rechooseIngredient = never;
inline constexpr Steps buildTrash = never;

// ---- The mix station

inline constexpr Steps pickUpCup{putOnBlender, sendToTopping};
/// A cup dropped over any free blender goes to the tutorial's.
inline constexpr Steps chooseBlender = never;
inline constexpr Steps mixTrash = never;

// ---- The topping station

inline constexpr Steps scrollBins{
    pickCream,  pourCream,   awaitCream,         pickSauce,        pourSauce,         awaitSauce,       pickShaker,
    pourShaker, awaitShaker, switchToPlaceables, placeFirstCherry, placeSecondCherry, placeThirdCherry, finishSundae};
/// A press on the cup's area: it pours, drags the cup during a pour, or drops a placeable.
inline constexpr Steps pressCup{pourCream,   awaitCream,       pourSauce,         awaitSauce,      pourShaker,
                                awaitShaker, placeFirstCherry, placeSecondCherry, placeThirdCherry};
/// And only from the bin that the step asks for.
inline constexpr Steps startPour{pourCream, pourSauce, pourShaker};
inline constexpr Steps skipCream = never;
inline constexpr Steps switchToToppings{awaitCream, pickSauce};
inline constexpr Steps switchToPlaceableBins{switchToPlaceables};
inline constexpr Steps finishCup{finishSundae};
inline constexpr Steps toppingTrash = never;

// Aids: the bin that the step asks for is lit.
inline constexpr Steps askForCream{pickCream, pourCream};
inline constexpr Steps askForSauce{pickSauce, pourSauce};
inline constexpr Steps askForShaker{pickShaker, pourShaker};
inline constexpr Steps askForCherries{placeFirstCherry, placeSecondCherry, placeThirdCherry};

}  // namespace game::TrainingGate
