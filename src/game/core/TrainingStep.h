#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>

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

    last = takeSecondOrder,
};

/// Some of the steps, named one by one: their order in the tutorial has no part in it.
class Steps {
public:
    constexpr Steps() = default;
    constexpr Steps(std::initializer_list<int> steps) {  // Not explicit: a list of steps is one
        for (const int step : steps) {
            if (step < 1 || step > last) throw std::out_of_range("no such training step");
            mask |= std::uint64_t{1} << step;
        }
    }

    [[nodiscard]] constexpr bool contains(int step) const {
        return step >= 1 && step <= last && (mask >> step & 1U) != 0;
    }

private:
    std::uint64_t mask = 0;
};

}  // namespace game::TrainingStep
