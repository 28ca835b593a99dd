/*
 * Takes the day's lineup through the lobby. Before the day, the customers' sheets are loaded one
 * after another; during it, each update may spawn the next customer and then updates the three
 * lines. A customer joins the order line, is sent to the leave line, and reaches the wait line on
 * having walked out or on being called to be served. The position in the lineup picks both the
 * customer and the two sheets, so a customer's sheets must have been added before that customer
 * spawns.
 */
#include "game/managers/CustomerManager.h"

#include "game/api/utils/Tracer.h"
#include "game/core/GameModule.h"
#include "game/core/TrainingGates.h"
#include "game/data/CustomerData.h"
#include "game/data/SheetTable.h"
#include "game/data/UserData.h"
#include "game/events/GameControls.h"
#include "game/screens/hud/GameHUD.h"
#include "game/screens/order/OrderScreen.h"

namespace game {
namespace {

constexpr int longestSpawnTiming = 1500;  ///< frames
constexpr int firstSpawnTiming = 1200;    ///< for the second customer, once the first has ordered

CustomerPtr findIn(const std::vector<CustomerPtr>& line, int customerType) {
    const auto found = std::ranges::find(line, customerType, &Customer::customerType);
    return found == line.end() ? nullptr : *found;
}

// Gives each customer the index it now has in the line, so it must run after the erasure that made
// the gap.
void closeUp(const std::vector<CustomerPtr>& line) {
    for (int place = 0; const CustomerPtr& customer : line) customer->shiftTo(place++);
}

}  // namespace

CustomerManager::CustomerManager(GameModule& gameObj) : gameObj(gameObj), lineup(Lineup::forToday(gameObj)) {}

void CustomerManager::preloadCustomerBitmaps() {
    startBitmapTime = gameObj.runtime.clock.now();
    sheets.clear();
    loadNextSheet();
}

// Calls itself through the callback of each load, so the number of sheets tells how far it has
// got. With 5 sheets held, the position is 5 / 2 = 2 and the odd count asks for the third
// customer's small sheet.
void CustomerManager::loadNextSheet() {
    const std::size_t position = sheets.size() / 2;
    if (position == lineup.customers.size()) {
        gameObj.finishedPreparingGameAssets();
        const auto elapsed = gameObj.runtime.clock.now() - startBitmapTime;
        Tracer::log("Time to create Customer Bitmaps: " + std::to_string(elapsed) + " ms.");
        return;
    }

    const std::string clipName = gameObj.customerData->getCustomerClipName(lineup.customers[position]);
    const SheetInfo info = sheets.size() % 2 == 0 ? largeSheetOf(clipName) : smallSheetOf(clipName);
    sheets.push_back(std::make_shared<CachedBitmapSheet>(gameObj.runtime.loader, info));
    loading = sheets.back()->setupBitmaps([this] { loadNextSheet(); });
    gameObj.cyclePreloadMessage();
}

void CustomerManager::startSpawningCustomers() {
    // One gap fewer than customers: five share the day as four gaps. The lower bound of 1 keeps a
    // lineup of one from dividing by zero.
    const int gaps = std::max(1, static_cast<int>(lineup.customers.size()) - 1);
    spawnTiming = std::min(GameModule::timePerDay / gaps, longestSpawnTiming);
    if (!gameObj.training) spawnCustomer();
}

void CustomerManager::updateManager() {
    if (isSpawnDue()) spawnCustomer();

    for (const CustomerPtr& customer : ordering) customer->updateCustomer();
    // Runs over a copy, because moveToWaitLine erases from `leaving` and would invalidate the
    // loop's iterators.
    for (const CustomerPtr& customer : std::vector(leaving)) {
        customer->updateCustomer();
        if (customer->hasWalkedOut()) moveToWaitLine(customer);
    }
    for (const CustomerPtr& customer : waiting) customer->updateCustomer();
}

// On day 1 only the tutorial decides, not the clock. On other days an empty lobby brings the next
// customer at once, however short the wait has been.
bool CustomerManager::isSpawnDue() const {
    if (hasEverybodyCome()) return false;
    if (gameObj.userData->getDay() == 1) return gameObj.isTraining(TrainingGate::tutorialCustomer) && ordering.empty();

    const int sinceLast = gameObj.controls->gameplayTimer - lastSpawnTime;
    const bool hasOnlyFirstOrdered = totalCustomers == 1 && ordering.empty();
    return isLobbyEmpty() || (hasOnlyFirstOrdered && sinceLast >= firstSpawnTiming) || sinceLast >= spawnTiming;
}

void CustomerManager::spawnCustomer() {
    // Counted before the check below, so that the closing sign starts with the last customer's
    // arrival.
    const std::size_t position = totalCustomers++;
    if (hasEverybodyCome()) gameObj.orderScreen->startClosingSign();

    // Position 2 takes sheet 4 as the large one and sheet 5 as the small one.
    const Customer::Sheets own{.small = sheets.at(2 * position + 1), .large = sheets.at(2 * position)};
    ordering.push_back(std::make_shared<Customer>(gameObj, lineup.customers[position], own, std::ssize(ordering)));
    gameObj.hud->showCustomerAlert();
    lastSpawnTime = gameObj.controls->gameplayTimer;
}

// The order line must not be empty, since its front is taken unchecked.
void CustomerManager::moveToLeaveLine() {
    leaving.push_back(ordering.front());
    ordering.erase(ordering.begin());
    leaving.back()->walkOut();
    closeUp(ordering);
}

// Taken by value, so the customer outlives its erasure from `leaving`. Its place is the line's
// size before it is added.
void CustomerManager::moveToWaitLine(CustomerPtr customer) {
    customer->walkInToWait(static_cast<int>(waiting.size()));
    std::erase(leaving, customer);
    waiting.push_back(std::move(customer));
}

CustomerPtr CustomerManager::getWaitingCustomer(int customerType) {
    if (CustomerPtr customer = findIn(leaving, customerType)) moveToWaitLine(std::move(customer));
    return findIn(waiting, customerType);
}

void CustomerManager::deleteCustomer(const CustomerPtr& customer) {
    customer->destroy();
    if (const auto place = std::ranges::find(waiting, customer); place != waiting.end()) waiting.erase(place);
    closeUp(waiting);
}

bool CustomerManager::outOfCustomers(Strict strict) const {
    const std::size_t stillWaiting = strict == Strict::yes ? 0 : 1;
    return hasEverybodyCome() && ordering.empty() && leaving.empty() && waiting.size() <= stillWaiting;
}

// The load is cancelled first, so that its callback does not go on to add another sheet.
void CustomerManager::clearCustomerBitmaps() {
    loading.cancel();
    for (const SheetPtr& sheet : sheets) sheet->destroy();
}

void CustomerManager::destroy() {
    clearCustomerBitmaps();
    // Each line is emptied before its customers are destroyed, so a second call finds none left.
    for (auto* line : {&waiting, &leaving, &ordering})
        for (const CustomerPtr& customer : std::exchange(*line, {})) customer->destroy();
}

}  // namespace game
