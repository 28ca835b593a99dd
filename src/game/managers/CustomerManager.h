#pragma once

#include "engine/system/Clock.h"
#include "game/data/Lineup.h"
#include "game/models/Customer.h"

namespace game {

class GameModule;

/// The customers of one working day: who comes and when, their sheets, and the lobby's three lines.
class CustomerManager {
public:
    /// Chooses the day's lineup at once, so that the screens before the day can announce it.
    explicit CustomerManager(GameModule& gameObj);

    /// Loads the lineup's sheets one after another, then tells the hub.
    void preloadCustomerBitmaps();
    void startSpawningCustomers();
    void updateManager();

    /// Sends the customer at the counter out of the door, and closes up the order line.
    void moveToLeaveLine();

    /// The customer to serve, who is called back if still walking out. None if that customer is not waiting.
    [[nodiscard]] CustomerPtr getWaitingCustomer(int customerType);

    /// Destroys a served customer and closes the gap in the wait line.
    void deleteCustomer(const CustomerPtr& customer);

    /// Whether a customer who is being served still counts.
    enum class Strict { no, yes };

    /// Whether everybody has come and at most one is left, waiting: the one who is being served. Strict, whether the
    /// lobby is empty.
    [[nodiscard]] bool outOfCustomers(Strict strict = Strict::no) const;

    void destroy();

    /// Roster indexes in the order of arrival.
    [[nodiscard]] const std::vector<int>& customerLineup() const { return lineup.customers; }

    /// The roster index of a customer who comes for the first time today, if one does.
    [[nodiscard]] std::optional<int> newCustomer() const { return lineup.newCustomer; }

    [[nodiscard]] const std::vector<CustomerPtr>& orderline() const { return ordering; }
    [[nodiscard]] const std::vector<CustomerPtr>& leaveline() const { return leaving; }
    [[nodiscard]] const std::vector<CustomerPtr>& waitline() const { return waiting; }

private:
    void loadNextSheet();
    /// Every customer's sheets, and the load under way.
    void clearCustomerBitmaps();
    [[nodiscard]] bool isSpawnDue() const;
    void spawnCustomer();
    void moveToWaitLine(CustomerPtr customer);
    [[nodiscard]] bool hasEverybodyCome() const { return totalCustomers == lineup.customers.size(); }
    [[nodiscard]] bool isLobbyEmpty() const { return ordering.empty() && leaving.empty() && waiting.empty(); }

    GameModule& gameObj;
    const Lineup lineup;

    /// Two for each lineup position: the large sheet, then the small one.
    std::vector<SheetPtr> sheets;
    engine::Connection loading;
    engine::Milliseconds startBitmapTime = 0;

    std::size_t totalCustomers = 0;  ///< how many have spawned
    int spawnTiming = 0;
    int lastSpawnTime = 0;

    std::vector<CustomerPtr> ordering;
    std::vector<CustomerPtr> leaving;
    std::vector<CustomerPtr> waiting;
};

}  // namespace game
