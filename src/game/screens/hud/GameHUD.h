#pragma once

namespace game {

class GameModule;

class GameHUD {
public:
    explicit GameHUD(GameModule&) {}
    static constexpr double transitionSpeed = 165;
    void startHUD() {}
    void updateHUD() {}
    void triggerTransition() {}
    void finishTransition() {}
    void showNextTrainingStep() {}
    void destroy() {}
};

}  // namespace game
