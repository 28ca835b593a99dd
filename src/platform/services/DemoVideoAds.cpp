#include "platform/services/DemoVideoAds.h"

namespace platform {
namespace {

constexpr double cardWidth = 480;
constexpr double cardHeight = 320;

}  // namespace

void DemoVideoAds::showCard(std::string_view kind) {
    if (card) closeCard();

    engine::Stage& stage = runtime.stage;
    card = runtime.library.makeClip("demoVideoMC");
    card->gotoAndStop(kind);
    card->setScale(stage.stageHeight() / cardHeight);
    card->x = (stage.stageWidth() - cardWidth * card->scaleX) / 2;
    stage.addChild(card);
    press = card->onPress([this](const engine::PointerEvent&) { closeCard(); });
}

void DemoVideoAds::closeCard() {
    press.cancel();
    card->removeFromParent();
    runtime.releaseLater(std::exchange(card, nullptr));
    notices.emit(Notice::videoCompleted);
}

}  // namespace platform
