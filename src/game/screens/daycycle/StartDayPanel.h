#pragma once

#include "game/screens/common/MutePair.h"
#include "game/screens/common/PanelSlide.h"
#include "game/screens/common/Screen.h"
#include "game/screens/daycycle/ProgressReveal.h"

namespace game {

/// The stop between two days: the progress card, and the ways into the next day, the shop and the title.
class StartDayPanel : public Screen {
public:
    /// With the figures of a finished day, the buttons wait until those have been revealed.
    StartDayPanel(GameModule& gameObj, const std::optional<KeptFigures>& oldData);

private:
    enum class Action { none, start, shop, quit };

    void setupButtons();
    void showButtons(bool shown);
    void updateScreen();
    void finishReveal();
    void clickQuit();
    void leaveFor(Action chosen);
    void finishScreen();

    engine::Clip& inside;
    PanelSlide slide;
    MutePair mutePair;
    ProgressCard card;
    std::optional<ProgressReveal> reveal;
    Action action = Action::none;
};

}  // namespace game
