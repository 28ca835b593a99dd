#pragma once

#include "engine/display/Bitmap.h"
#include "game/screens/common/Station.h"

namespace game {

/// The lobby, where the customers queue and wait. Every day starts here, and ends here once nobody is left to serve.
///
/// Its x 0 is the left edge of the screen, so that the counter stays in view at any width.
class OrderScreen : public Station {
public:
    /// The top left corner of the first figure of each line.
    static constexpr engine::Point orderLineTarget{105, 150};
    static constexpr engine::Point leaveLineTarget{140, 180};
    static constexpr engine::Point waitLineTarget{141, 65};
    static constexpr double customerSpacing = 85;

    explicit OrderScreen(GameModule& gameObj);

    /// Furnishes the room with what the player has bought.
    void initStationUpgrades() override;

    void showTakeOrderBubble(bool isCloser);
    void hideTakeOrderBubble() { bubble.visible = false; }

    /// The sign turns to "closed" the next time that the lobby is in view.
    void startClosingSign() { shouldCloseSign = true; }

    /// Where figures come in and go out, beyond the right edge.
    const double offScreenX;

private:
    void onActivate() override;
    void onArrive() override;
    void update() override;

    void clickTakeOrder();
    void offerContextTraining();
    void bobBubble();
    void turnSign();
    void waitToEnd();

    engine::Clip& bubble;
    engine::DisplayObject& openSign;
    engine::DisplayObject& closedSign;
    engine::BitmapPtr workerBitmap;

    int buttonTimer = 0;
    int buttonDir = 1;
    bool shouldCloseSign = false;
    bool isWaitingToEnd = false;
    int endingTimer = 0;
    bool readyToEnd = false;
};

}  // namespace game
