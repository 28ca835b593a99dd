/*
 * Animates a tip in three stages that the caller times: `prepare` stacks coins above the screen,
 * `dropCoins` lets them fall, and `showTotal` redraws the jar and makes it hop. `step` drives the
 * fall and the hop independently, so they may overlap. `removeCoins` discards whatever is still
 * falling when the show is cut short.
 */
#include "game/screens/giveorder/TipJar.h"

#include "engine/Math.h"
#include "game/api/utils/Easing.h"
#include "game/api/utils/StringUtility.h"
#include "game/core/GameModule.h"
#include "game/data/UserData.h"
#include "game/managers/BitmapManager.h"
#include "game/managers/SoundManager.h"

namespace game {
namespace {

// From the right edge of the screen.
constexpr double jarInset = 80;
constexpr double coinInset = 72;
constexpr double starburstInset = jarInset + 25;

constexpr double jarStartY = 200;
constexpr double jarBounceY = 180;
constexpr int jarBounceTimerMax = 14;
constexpr int jarFrames = 9;
constexpr int jarCapacity = 3000;  ///< cents

constexpr double coinStartY = -21;
constexpr double coinSpacing = 30;
constexpr double coinScatter = 30;
constexpr double coinSpeed = 15;
constexpr double coinEndY = 195;
constexpr std::size_t handfulOfCoins = 4;

}  // namespace

TipJar::TipJar(GameModule& gameObj, engine::Container& holder, engine::Clip& starburst)
    : gameObj(gameObj),
      holder(holder),
      starburst(starburst),
      jar(holder.add<engine::Bitmap>()),
      coinStartX(gameObj.OFFSCREEN_RIGHT - coinInset) {
    jar->x = gameObj.OFFSCREEN_RIGHT - jarInset;
    starburst.x = gameObj.OFFSCREEN_RIGHT - starburstInset;
}

void TipJar::reset() {
    adjustJarCoins();
    jar->y = jarStartY;
    jarBounceTimer.reset();
    isDroppingCoins = false;
    hideTotal();
}

void TipJar::prepare(std::int64_t tip, int coinCount) {
    starburst.text("burst.money").setText(tip == 0 ? " $0.00 " : StringUtility::convertCentsToDollars(tip));

    const auto scatter = [this] { return engine::roundHalfUp(gameObj.runtime.random() * coinScatter); };
    for (int i = 0; i < coinCount; ++i) {
        auto coin = holder.add<engine::Bitmap>(gameObj.bitmapManager->getSheetBitmapData("order_coin_sheet", i % 2));
        // Each coin starts 30 higher than the one before, so they land one after another. The
        // third, with a scatter of 10, starts at -21 - 60 - 10 = -91.
        coin->moveTo({coinStartX + scatter(), coinStartY - coinSpacing * i - scatter()});
        coins.push_back(std::move(coin));
    }
}

void TipJar::dropCoins() {
    if (coins.empty()) return;

    isDroppingCoins = true;
    gameObj.soundManager->playCachedSound(coins.size() < handfulOfCoins ? "singlecoin.wav" : "multicoin.wav");
}

void TipJar::showTotal() {
    adjustJarCoins();
    jarBounceTimer = 0;
    starburst.gotoAndPlay(2);
    gameObj.soundManager->playCachedSound("boing.wav");
}

void TipJar::step() {
    if (isDroppingCoins) stepCoins();
    if (jarBounceTimer) stepBounce();
}

void TipJar::removeCoins() {
    // The list is emptied by the exchange, so the next tip starts without old coins.
    for (const engine::BitmapPtr& coin : std::exchange(coins, {})) coin->removeFromParent();
}

int TipJar::fillFrame(std::int64_t tips) {
    if (tips <= 0) return 0;
    // One cent already gives frame 1, though the division yields 0. 700 cents give 700 * 9 / 3000
    // = 2, and from 2667 cents on the jar stays at frame 8, the last.
    return static_cast<int>(std::clamp<std::int64_t>(tips * jarFrames / jarCapacity, 1, jarFrames - 1));
}

void TipJar::adjustJarCoins() {
    jar->image =
        gameObj.bitmapManager->getSheetBitmapData("order_tipjar_sheet", fillFrame(gameObj.userData->getTipsToday()));
}

void TipJar::stepCoins() {
    for (const engine::BitmapPtr& coin : coins) {
        coin->y += coinSpeed;
        if (coin->y >= coinEndY) coin->removeFromParent();
    }
    // A coin that has landed is recognised by its missing parent. Erasing after the loop keeps the
    // loop's iterators valid.
    std::erase_if(coins, [](const engine::BitmapPtr& coin) { return !coin->parent(); });
    isDroppingCoins = !coins.empty();
}

void TipJar::stepBounce() {
    constexpr int half = jarBounceTimerMax / 2;
    // Times 0 to 6 rise from 200 towards 180, and 7 to 13 fall back. The last eased value falls
    // short of the start, hence the exact reset below.
    const int time = (*jarBounceTimer)++;
    jar->y = time < half ? QuadraticEase::easeOut(time, jarStartY, jarBounceY - jarStartY, half)
                         : QuadraticEase::easeIn(time - half, jarBounceY, jarStartY - jarBounceY, half);
    if (*jarBounceTimer < jarBounceTimerMax) return;

    jar->y = jarStartY;
    jarBounceTimer.reset();
}

}  // namespace game
