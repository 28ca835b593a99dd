#pragma once

#include "engine/display/Bitmap.h"
#include "engine/display/Clip.h"
#include "game/data/Awards.h"
#include "game/models/CachedBitmapSheet.h"

namespace game {

class GameModule;

/// The cheer for a well-timed pour: a starburst, a spray of coins and two fireworks.
class BonusEffects {
public:
    BonusEffects(GameModule& gameObj, engine::Container& stationClip);

    void celebrate(MeterGrade grade);
    void update();

private:
    struct Coin {
        engine::BitmapPtr picture;
        engine::Point speed;
    };

    void launchCoin(int index);
    void showFireworks();

    GameModule& gameObj;
    engine::Clip& starburst;
    std::shared_ptr<engine::Container> layer;
    std::vector<Coin> coins;

    SheetPtr fireworksSheet;
    engine::BitmapPtr leftFirework;
    engine::BitmapPtr rightFirework;
    std::optional<int> fireworksFrame;
};

}  // namespace game
