#pragma once

namespace game {

class GameModule;

class UserData {
public:
    explicit UserData(GameModule&) {}
    int currentDay = 1;
};

}  // namespace game
