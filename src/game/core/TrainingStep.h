#pragma once

namespace game::TrainingStep {

/// The first day's tutorial, each step named for what ends it. A step's number is also its frame of `trainingMC`.
enum : int {
    // A tour of the stations, there and back.
    tourToBuild = 1,
    tourToMix,
    tourToTopping,
    tourBackToMix,
    tourBackToBuild,
    tourBackToOrder,

    // The first order.
    awaitCustomer,
    takeOrder,
    awaitOrder,
    goToBuild,

    // Building.
    awaitMeter,
    pourIceCream,
    awaitIceCream,
    pickMixable,
    pourMixable,
    awaitMixable,
    pickSyrup,
    pourSyrup,
    awaitMixStation,

    // Mixing.
    putOnBlender,
    awaitBlend,
    sendToTopping,

    // Topping.
    pickCream,
    pourCream,
    awaitCream,
    pickSauce,
    pourSauce,
    awaitSauce,
    pickShaker,
    pourShaker,
    awaitShaker,
    switchToPlaceables,
    placeFirstCherry,
    placeSecondCherry,
    placeThirdCherry,
    finishSundae,

    // Serving.
    dropTicket,
    awaitVerdict,
    takeSecondOrder,
};

}  // namespace game::TrainingStep
