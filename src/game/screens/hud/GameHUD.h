#pragma once

#include "game/screens/common/MutePair.h"
#include "game/screens/common/Screen.h"
#include "game/screens/hud/StationAlert.h"
#include "game/screens/hud/StationTabs.h"
#include "game/screens/hud/TicketTray.h"
#include "game/screens/hud/TrainingOverlay.h"

namespace game {

/// The frame of a working day. It knows which station is shown and slides the view from one to the next; its members
/// are the controls that lie over them all.
class GameHUD : public Screen {
public:
    static constexpr double transitionSpeed = 165;  ///< units a frame

    explicit GameHUD(GameModule& gameObj);

    void startHUD();
    void updateHUD();
    void destroy() override;

    /// Slides the shown station out and the target in. A request made during a slide is dropped.
    void startTransition(StationName target, Direction direction = Direction::toLeft);

    /// For the stations: the old one has slid out; the new one has slid in.
    void triggerTransition();
    void finishTransition();

    /// During the first half of a slide, still the station being left.
    [[nodiscard]] StationName currentStation() const { return shownStation; }
    [[nodiscard]] bool duringTransition() const { return isSliding; }

    /// The tabs come back at the end of the next slide.
    void hideStationButtons() { tabs.hide(); }
    /// Brings them back at once, unless a slide is running.
    void updateStationButtons();
    void updateMuteButton() { mutePair.updateMuteButton(); }

    /// Where the point of one of the four tab stations stands.
    [[nodiscard]] double stationPointX(StationName station) const { return tabs.pointX(station); }

    // The alerts, which blink only for a station that is out of sight.
    void showCustomerAlert();
    void hideCustomerAlert() { doorbell.stop(); }
    void showTimerAlert();
    void hideTimerAlerts() { blenderAlert.stop(); }

    // The tutorial, and the one-off help frames.
    void showNextTrainingStep() { overlay.showStep(); }
    /// Only over the station that the frame explains, while it is in view; says whether it shows.
    bool showContextTraining(HelpFrame frame) { return overlay.showContext(frame); }

    /// Removes that help frame if it is the one shown.
    void removeContextTraining(HelpFrame frame) { overlay.removeContext(frame); }

    /// None while no help frame shows.
    [[nodiscard]] std::optional<HelpFrame> whichContextTraining() const { return overlay.whichContext(); }

    TicketTray ticketTray;

private:
    void placePauseAndMute();
    void clickPause();
    void finishArrivalStep(StationName station);
    [[nodiscard]] bool isShownOrNext(StationName station) const;

    StationName shownStation = StationName::none;
    StationName transitionToScreen = StationName::none;
    Direction transitionDirection = Direction::toLeft;
    bool isSliding = false;

    StationTabs tabs;
    MutePair mutePair;
    StationAlert doorbell;
    StationAlert blenderAlert;
    TrainingOverlay overlay;
};

}  // namespace game
