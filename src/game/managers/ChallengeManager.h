#pragma once

namespace game {

class GameModule;

class ChallengeManager {
public:
    explicit ChallengeManager(GameModule&) {}
};

}  // namespace game
