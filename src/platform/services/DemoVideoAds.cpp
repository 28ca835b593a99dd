#include "platform/services/DemoVideoAds.h"

#include <algorithm>

namespace platform {
namespace {

/// The card's set is drawn within a frame of this size, which it fits whole into the game's art.
constexpr double cardWidth = 480;
constexpr double cardHeight = 320;

}  // namespace

void DemoVideoAds::showCard(std::string_view kind) {
    if (card) closeCard();

    card = runtime.library.makeClip("demoVideoMC");
    card->gotoAndStop(kind);
    runtime.stage.addChild(card);
    fitCard();
    press = card->onPress([this](const engine::PointerEvent&) { closeCard(); });
    resize = runtime.stage.onResize([this] { fitCard(); });
}

void DemoVideoAds::fitCard() {
    const engine::Stage& stage = runtime.stage;
    const engine::Rect art = stage.artArea();
    const double scale = std::min(art.width / cardWidth, art.height / cardHeight);
    card->setScale(scale);
    card->moveTo({art.x + (art.width - cardWidth * scale) / 2, art.y + (art.height - cardHeight * scale) / 2});

    // A video would cover the bars too: the veil is stretched over the whole window.
    engine::DisplayObject& veil = card->child("veil");
    const engine::Rect own = veil.localBounds();
    const engine::Rect window{-card->x / scale, -card->y / scale, stage.stageWidth() / scale,
                              stage.stageHeight() / scale};
    veil.scaleX = window.width / own.width;
    veil.scaleY = window.height / own.height;
    veil.moveTo({window.x - own.x * veil.scaleX, window.y - own.y * veil.scaleY});
}

void DemoVideoAds::closeCard() {
    press.cancel();
    resize.cancel();
    card->removeFromParent();
    runtime.releaseLater(std::exchange(card, nullptr));
    notices.emit(Notice::videoCompleted);
}

}  // namespace platform
