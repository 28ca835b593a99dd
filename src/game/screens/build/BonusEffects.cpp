/*
 * Plays the reward for a graded pour on a layer added to the station's clip. Celebrating starts
 * the starburst, throws as many coins as the grade is worth and sets the fireworks to their first
 * frame; the update, called once a frame, then moves the coins and advances the fireworks. Coin
 * pictures are kept and thrown again by later cheers.
 */
#include "game/screens/build/BonusEffects.h"

#include "engine/Math.h"
#include "game/core/GameModule.h"
#include "game/managers/BitmapManager.h"

namespace game {
namespace {

struct Cheer {
    std::string_view label;
    int coins;
};

/// In the order of the grades.
constexpr std::array<Cheer, 3> cheers{{{"good", 1}, {"great", 2}, {"awesome", 4}}};

constexpr int coinFaces = 2;
constexpr engine::Point leastCoinSpeed{2, -12};
constexpr engine::Point coinSpeedSpread{10, 12};
constexpr double coinGravity = 2;

constexpr int lastFireworksFrame = 14;
constexpr double rightFireworkLift = 10;

}  // namespace

BonusEffects::BonusEffects(GameModule& gameObj, engine::Container& stationClip)
    : gameObj(gameObj),
      starburst(stationClip.clip("starburst")),
      layer(stationClip.add<engine::Container>()),
      fireworksSheet(gameObj.bitmapManager->getCachedSheet("fireworks_sheet")),
      leftFirework(layer->add<engine::Bitmap>()),
      rightFirework(layer->add<engine::Bitmap>()) {
    // Has to come before the fireworks are placed, since their positions are derived from the
    // starburst's.
    starburst.x += gameObj.OFFSCREEN_LEFT;
    layer->ignorePresses();

    const double width = fireworksSheet->info().spriteWidth;
    const double height = fireworksSheet->info().spriteHeight;
    leftFirework->moveTo(starburst.position() - engine::Point{1.5 * width, height / 2});
    rightFirework->moveTo(leftFirework->position() + engine::Point{2 * width, -rightFireworkLift});
}

void BonusEffects::celebrate(MeterGrade grade) {
    const Cheer& cheer = cheers.at(static_cast<int>(grade));
    starburst.gotoAndPlay(cheer.label);
    for (int index = 0; index < cheer.coins; ++index) launchCoin(index);
    fireworksFrame = 0;
    showFireworks();
}

void BonusEffects::launchCoin(int index) {
    // Indexes count up from 0, so a picture is made only when a cheer needs more coins than any
    // before it. A coin still in flight is simply thrown anew.
    if (index == std::ssize(coins)) {
        const auto face = gameObj.bitmapManager->getSheetBitmapData("order_coin_sheet", index % coinFaces);
        coins.push_back({layer->add<engine::Bitmap>(face), {}});
    }

    Coin& coin = coins[index];
    coin.picture->moveTo(starburst.position());
    // A random value of 0.5 gives a speed of 2 + 5 = 7 to the right and, below, -12 - 6 = -18,
    // which is upward.
    coin.speed.x = leastCoinSpeed.x + engine::roundHalfUp(gameObj.runtime.random() * coinSpeedSpread.x);
    coin.speed.y = leastCoinSpeed.y - engine::roundHalfUp(gameObj.runtime.random() * coinSpeedSpread.y);
}

void BonusEffects::update() {
    for (Coin& coin : coins) {
        // A coin below the screen rests there until it is thrown again.
        if (coin.picture->y >= GameModule::screenHeight) continue;

        coin.speed.y += coinGravity;
        coin.picture->moveTo(coin.picture->position() + coin.speed);
    }

    if (!fireworksFrame) return;

    // Frame 14 is the last one shown; the next update empties the counter, and showing the
    // fireworks once more then removes both pictures.
    if (++*fireworksFrame > lastFireworksFrame) fireworksFrame.reset();
    showFireworks();
}

void BonusEffects::showFireworks() {
    leftFirework->image = fireworksFrame ? fireworksSheet->getBitmapData(*fireworksFrame) : nullptr;
    // The right firework runs one frame behind the left.
    rightFirework->image = fireworksFrame ? fireworksSheet->getBitmapData(*fireworksFrame - 1) : nullptr;
}

}  // namespace game
