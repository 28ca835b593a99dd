#pragma once

#include "game/screens/common/Screen.h"

namespace game {

/// The short film of how the worker came to the Vellora. A new career sees it once, before its first day.
class IntroScreen : public Screen {
public:
    explicit IntroScreen(GameModule& gameObj);

private:
    void setupScreen();
    void updateScreen();
    void playCue(int frame);
    void clickSkip();

    engine::DisplayObject& skipButton;
};

}  // namespace game
