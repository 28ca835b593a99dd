#pragma once

namespace game {

class GameModule;

class TicketManager {
public:
    explicit TicketManager(GameModule&) {}
    void updateManager() {}
    void destroy() {}
};

}  // namespace game
