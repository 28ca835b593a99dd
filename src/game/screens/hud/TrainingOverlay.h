#pragma once

#include <optional>

#include "engine/display/Clip.h"
#include "game/data/HelpFrame.h"
#include "game/screens/hud/DragHint.h"

namespace game {

class GameModule;

/// The clip that teaches: frame n explains step n of the first day's tutorial, and labelled frames hold the one-off
/// help of later days. It exists only while it has something to show. This class pins its pointers to the screen's
/// edges and to the controls that they mean, and keeps them moving.
class TrainingOverlay {
public:
    /// Shows the first step if the tutorial runs.
    TrainingOverlay(GameModule& gameObj, engine::Container& hudClip);
    TrainingOverlay(const TrainingOverlay&) = delete;
    TrainingOverlay& operator=(const TrainingOverlay&) = delete;

    /// Catches up with the hub's training step.
    void showStep();

    /// Shows a help frame over the station whose work it explains, and only while that station is in view: a frame
    /// raised anywhere else would stand over the next station and be learned unseen. Says whether it shows.
    bool showContext(HelpFrame frame);

    /// Removes whichever help frame shows; or that one only.
    void removeContext();
    void removeContext(HelpFrame frame);
    [[nodiscard]] std::optional<HelpFrame> whichContext() const { return whichContextTraining; }

    void animateTraining();
    void destroy() { tap.cancel(); }

private:
    engine::Clip& ensureClip();
    void prepareFrame();
    void clickContextTraining();
    void blinkArrow() const;
    void aimFinger() const;
    [[nodiscard]] const engine::Container* dragger() const;

    GameModule& gameObj;
    engine::Container& hudClip;
    engine::ClipPtr trainingClip;
    std::optional<HelpFrame> whichContextTraining;
    DragHint dragHint;
    engine::Connection tap;
};

}  // namespace game
