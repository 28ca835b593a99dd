/*
 * Fills the day's places from a shrinking pool: whoever is invited is taken out of it, so later
 * draws work with who is left. The fixed choices come before the random ones because those use up
 * the remaining places. The career supplies the pool, the newest customer and the closer, the cast
 * tells who orders what, and the choices go to the log.
 */
#include "game/data/Lineup.h"

#include <array>

#include "game/api/utils/Tracer.h"
#include "game/core/GameModule.h"
#include "game/data/CustomerData.h"
#include "game/data/UserData.h"

namespace game {
namespace {

using std::to_string;

constexpr std::array tutorialCustomers{8, 9};

/// By rank, the closer included; the last holds for every higher rank.
constexpr std::array<std::size_t, 5> numberOfCustomers{4, 4, 5, 5, 6};

/// A pool this large takes in the customers with gold seals too.
constexpr int everybody = 999;

std::string listed(const std::vector<int>& customers) {
    std::string text;
    for (const int customer : customers) text += (text.empty() ? "" : ",") + to_string(customer);
    return text;
}

/// Who has to come for the newest ingredient to be ordered today. None if the newest customer orders it anyway.
std::optional<int> customerToFeature(const GameModule& gameObj, int newest, const std::vector<int>& pool) {
    const CustomerData& cast = *gameObj.customerData;
    const std::string topping = gameObj.userData->getToppingToReveal();
    Tracer::log("Which Topping to Reveal/Feature: " + topping);
    if (topping == UserData::noTopping) {
        Tracer::log("No new toppings to feature.");
        return std::nullopt;
    }
    // Asked before the search because the newest customer has left the narrow pool but may be in
    // the wide one used below. Whoever gets past this check does not order the topping, so the
    // search cannot name them a second time.
    if (newest > 0 && cast.customersHaveTopping(newest, topping)) {
        Tracer::log("Customer " + to_string(newest) + " is already ordering " + topping +
                    ". Don't need to add one in for this.");
        return std::nullopt;
    }

    int found = cast.getCustomerWithTopping(topping, pool);
    if (found == CustomerData::notFound) {
        Tracer::log("NOBODY in the current set is ordering " + topping + ". Try for GOLD customers as well....");
        found = cast.getCustomerWithTopping(topping, gameObj.userData->getCustomerPool(everybody));
    }
    if (found == CustomerData::notFound) {
        Tracer::log("Couldn't find a Customer to order " + topping);
        return std::nullopt;
    }
    Tracer::log("Add Customer " + to_string(found) + " to order " + topping);
    return found;
}

}  // namespace

Lineup Lineup::forToday(GameModule& gameObj) {
    const UserData& career = *gameObj.userData;
    // The pair is returned before rank and pool are looked at, with no closer and nobody marked as
    // new.
    if (career.getDay() == 1) return {{tutorialCustomers.begin(), tutorialCustomers.end()}, std::nullopt};

    // Ranks from 4 up share the last entry. Rank 3 gives 5 customers, so 4 places besides the
    // closer; rank 7 gives 6, so 5.
    const auto rank = std::min<std::size_t>(career.getRank(), numberOfCustomers.size() - 1);
    const std::size_t places = numberOfCustomers[rank] - 1;
    std::vector<int> pool = career.getCustomerPool(static_cast<int>(places));
    const int newest = career.getNewestCustomer();
    const int closer = career.getCloserCustomer();
    Tracer::log("-- Possible Customers: " + listed(pool) + ".  New Customer: " + to_string(newest) +
                ". Closer Customer: " + to_string(closer));

    Lineup lineup;
    const auto invite = [&](int customer) {
        lineup.customers.push_back(customer);
        // A featured customer from the wide pool may not be in this one; then nothing is removed.
        std::erase(pool, customer);
    };

    if (newest > 0) {
        invite(newest);
        if (!career.alreadyEarnedCustomer(newest)) lineup.newCustomer = newest;
        Tracer::log(lineup.newCustomer ? "Customer " + to_string(newest) + " is new!"
                                       : "Already Earned Customer " + to_string(newest) + ".");
    }
    if (const auto featured = customerToFeature(gameObj, newest, pool)) invite(*featured);
    // The pool can run out before the places do, which makes for a shorter day.
    while (lineup.customers.size() < places && !pool.empty())
        invite(pool[gameObj.runtime.randomBelow(static_cast<int>(pool.size()))]);
    invite(closer);

    Tracer::log("Chosen Customers Today: " + listed(lineup.customers));
    return lineup;
}

}  // namespace game
