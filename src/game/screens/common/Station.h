#pragma once

#include "game/screens/common/Screen.h"
#include "game/screens/common/StationName.h"

namespace game {

/// One of the six places of a working day. This class slides it in and out for the HUD; a station adds its own work
/// by overriding the hooks.
class Station : public Screen {
public:
    void activateScreen(Direction direction);
    void deactivateScreen(Direction direction);

    /// Every unpaused frame, shown or not: the slide, then the station's own work.
    void updateScreen();

    /// Applies what the player has bought; once, as the day starts.
    virtual void initStationUpgrades() {}

    void destroy() override;

    /// From the start of its slide in to the end of its slide out.
    [[nodiscard]] bool isActive() const { return state != State::hidden; }
    [[nodiscard]] bool isActivating() const { return state == State::slidingIn; }
    [[nodiscard]] bool isDeactivating() const { return state == State::slidingOut; }
    [[nodiscard]] bool isSliding() const { return isActivating() || isDeactivating(); }
    /// Arriving or shown: what it explains in a help frame is what the player is looking at.
    [[nodiscard]] bool isInView() const { return isActive() && !isDeactivating(); }

protected:
    /// Where the clip's origin lies while it is shown.
    enum class Origin {
        layout,     ///< at the layout's x 0, with the art from -80 to 560
        screenEdge  ///< at the left edge of the screen, with the art from 0 to 640
    };

    Station(GameModule& gameObj, std::string_view clipName, Origin origin = Origin::layout);

    /// The slide in has been set up.
    virtual void onActivate() {}

    /// The slide in has ended and the HUD knows it.
    virtual void onArrive() {}

    /// The slide out is about to be set up.
    virtual void onDeactivate() {}

    /// The clip has left the stage; the next station is not active yet.
    virtual void onLeave() {}

    /// Not called in the frame in which the day is torn down.
    virtual void update() {}

private:
    enum class State { hidden, slidingIn, shown, slidingOut };
    enum class Side { left, right };

    [[nodiscard]] double shownX() const;
    [[nodiscard]] double parkedX(Side side) const;
    void blurEdge(Side side);
    void removeBlur();
    void stepSlide();
    void finishActivating();
    void finishDeactivating();

    Origin origin;
    State state = State::hidden;
    bool isDestroyed = false;
    double transitionTargetX = 0;
    Direction transitionDir = Direction::toLeft;
    engine::ClipPtr blurClip;
};

}  // namespace game
