#pragma once

#include <optional>

namespace game {

class GameModule;

class CustomerManager {
public:
    explicit CustomerManager(GameModule&) {}
    void preloadCustomerBitmaps() {}
    void startSpawningCustomers() {}
    void updateManager() {}
    void destroy() {}
    [[nodiscard]] std::optional<int> newCustomer() const { return std::nullopt; }
};

}  // namespace game
