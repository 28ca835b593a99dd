#pragma once

#include "game/screens/common/MutePair.h"
#include "game/screens/common/Screen.h"

namespace game {

enum class UseIris;

/// The title screen: Play, and the settings panel, whose hidden buttons take the gesture that switches developer mode.
class SplashScreen : public Screen {
public:
    /// The hidden buttons to press, in order, each by the digit that ends its name. A setting of the build.
    static const std::string_view developerGesture;

    SplashScreen(GameModule& gameObj, UseIris useIris);

private:
    void setupScreen();
    void setupSettings();
    void clickPlay();
    void openSettings();
    void closeSettings();
    void clickHiddenButton(char digit);

    engine::Clip& settings;
    engine::DisplayObject& settingsBack;
    MutePair mutePair;
    std::size_t hitWhichCheat = 0;  ///< how many presses of the gesture have come in the right order
};

}  // namespace game
