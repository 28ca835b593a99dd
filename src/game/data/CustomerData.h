#pragma once

namespace game {

class GameModule;

class CustomerData {
public:
    explicit CustomerData(GameModule&) {}
    void outputTallies() {}
};

}  // namespace game
