#pragma once

namespace game {

class GameModule;

class GameData {
public:
    explicit GameData(GameModule&) {}
};

}  // namespace game
