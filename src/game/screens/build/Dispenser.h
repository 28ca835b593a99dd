#pragma once

#include "engine/display/Bitmap.h"
#include "game/screens/build/IngredientPanel.h"
#include "game/screens/build/PourMachine.h"

namespace game {

/// The mix-in machine or the syrup machine, with the panel that loads it and the choice that it holds. The chosen
/// button shows on the machine, where a press takes the choice back.
class Dispenser {
public:
    enum class Stage {
        choosing,
        loading,  ///< chosen, but its sheets are not in yet
        ready,
        pouring,
        poured,
    };

    struct Setup {
        std::string name;  ///< of its parts in the station's clip, before "_machine" and "_panel"
        const std::vector<std::string>& ids;
        double raisedY;
        IngredientPanel::Listener onChoice;
        std::function<void()> onRechoose;
    };

    Dispenser(GameModule& gameObj, engine::Container& stationClip, const Setup& setup);

    void choose(const std::string& id);
    void getReady();
    void startPouring();
    void finishPouring();
    void forgetChoice() { currentStage = Stage::choosing; }

    /// `isInTurn`: the station is at this ingredient.
    void animate(bool isInTurn);
    void destroy();

    [[nodiscard]] Stage stage() const { return currentStage; }

    PourMachine machine;
    IngredientPanel panel;

private:
    GameModule& gameObj;
    Stage currentStage = Stage::choosing;
    engine::Clip& rechooseButton;
    engine::DisplayObject& rechooseHint;
    engine::BitmapPtr chosenPicture;
    engine::Connection rechoosePress;
};

}  // namespace game
