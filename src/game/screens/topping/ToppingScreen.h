#pragma once

#include <deque>

#include "engine/system/Audio.h"
#include "game/models/CupList.h"
#include "game/models/pour/CreamBackings.h"
#include "game/screens/common/Station.h"
#include "game/screens/topping/BinStrip.h"

namespace game {

/// Where a sundae is topped, one cup at a time: the player picks a bin, pours while moving the cup under the nozzle,
/// drops placeables, and finishes. The finished cup stays this station's until it has been served.
class ToppingScreen : public Station {
public:
    /// Where a cup stands.
    static constexpr double cupTargetX = 240;
    static constexpr double cupTargetY = 320;

    explicit ToppingScreen(GameModule& gameObj);

    void destroy() override;

    /// The cup comes in when the station is next shown, or when the cup before it has gone.
    void addToWaitingCups(CupPtr cup) { waiting.push_back(std::move(cup)); }
    void removeFromLeavingCups(const Cup& cup) { leavingCups.remove(cup); }

    /// The sound of a pour comes back with the next frame of the day.
    void quietSoundWhenPaused();

    /// For the topper: every piece has settled.
    void pouringFinished();

    /// For the hand-over station: the served cup goes, and the next cup and ticket come.
    void restoreAfterServing();

    /// None between cups.
    [[nodiscard]] Cup* currentCup() const { return current.get(); }
    [[nodiscard]] const std::deque<CupPtr>& waitingCups() const { return waiting; }

    /// Finish has been pressed, so the ticket may be brought.
    [[nodiscard]] bool cupIsDone() const { return isDone; }
    [[nodiscard]] bool isPouring() const;
    [[nodiscard]] bool isDraggingCup() const { return draggingPointer.has_value(); }

    /// The x that the cup follows during a pour.
    [[nodiscard]] double cupDraggerX() const { return cupDragger->x; }
    [[nodiscard]] double getPouringX() const { return strip.getPouringX(); }
    [[nodiscard]] const BinStrip& binStrip() const { return strip; }

    const CreamBackings creamBackings;

private:
    void onActivate() override;
    void onDeactivate() override { strip.release(); }
    void onLeave() override { pouringSound.reset(); }
    void update() override;

    void updateBins();
    [[nodiscard]] bool offersToSkipCream() const;
    [[nodiscard]] engine::Point widgetTarget() const;
    [[nodiscard]] engine::Point finishWidgetTarget() const;
    void takeNextCup();
    void checkForWaitingCup();

    void clickBins(const engine::PointerEvent& press);
    void clickSwitchPlaceables();
    void clickSwitchTopping();
    [[nodiscard]] bool canSwitchToTopping() const;
    void switchToTopping();
    void switchToWhippedCream();
    void switchMode(BinStrip::Mode mode);

    void clickScreen(const engine::PointerEvent& press);
    [[nodiscard]] bool takesPress(const engine::PointerEvent& press) const;
    void startPouring(engine::PointerId pointer);
    void dropPlaceable();
    void startDraggingCup(engine::PointerId pointer);
    void releaseScreen(const engine::PointerEvent& release);
    void stopDraggingCup();

    void clickFinish();
    [[nodiscard]] bool canFinishCup() const;
    void clickTrash();
    [[nodiscard]] bool canTrashCup() const;

    /// The screen's edges as the day began.
    const double leftEdge;
    const double rightEdge;

    engine::Clip& bins;
    engine::Clip& widget;
    engine::Clip& finishWidget;
    engine::DisplayObject& toppingButton;
    engine::DisplayObject& skipTray;
    const engine::Point toppingButtonHome;
    BinStrip strip;

    CupPtr current;
    std::deque<CupPtr> waiting;
    CupList leavingCups;
    bool isDone = false;

    std::shared_ptr<engine::DisplayObject> cupDragger;
    std::optional<engine::PointerId> draggingPointer;
    engine::Connection cupDrag;
    engine::SoundChannelPtr pouringSound;
};

}  // namespace game
