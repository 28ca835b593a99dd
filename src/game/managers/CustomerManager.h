#pragma once

namespace game {

class GameModule;

class CustomerManager {
public:
    explicit CustomerManager(GameModule&) {}
    void preloadCustomerBitmaps() {}
    void startSpawningCustomers() {}
    void updateManager() {}
    void destroy() {}
};

}  // namespace game
