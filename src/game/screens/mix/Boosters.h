#pragma once

#include <array>

#include "engine/display/Clip.h"
#include "engine/system/Audio.h"
#include "game/screens/mix/MixLayout.h"

namespace game {

class GameModule;

/// The four booster buttons. A blender runs at double speed for as long as the pointer that pressed its button is down.
class Boosters {
public:
    Boosters(GameModule& gameObj, engine::Container& stationClip);

    /// Shows those that the player has bought.
    void showOwned();

    /// Lets go of them all, silently.
    void releaseAllBoosters();

    void destroy();

    [[nodiscard]] bool isOwned(int blender) const;
    [[nodiscard]] bool isHeld(int blender) const { return boosters.at(blender).heldBy.has_value(); }

private:
    struct Booster {
        engine::Clip* button = nullptr;
        std::optional<engine::PointerId> heldBy;

        void letGo();
    };

    void clickBooster(int blender, engine::PointerId pointer);
    void releaseBooster(engine::PointerId pointer);

    GameModule& gameObj;
    std::array<Booster, MixLayout::numBlenders> boosters;
    engine::SoundChannelPtr whine;
    engine::Connections listeners;
};

}  // namespace game
