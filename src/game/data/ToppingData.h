#pragma once

namespace game {

class GameModule;

class ToppingData {
public:
    explicit ToppingData(GameModule&) {}
};

}  // namespace game
