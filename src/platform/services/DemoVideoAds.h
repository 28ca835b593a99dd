#pragma once

#include "engine/Runtime.h"
#include "engine/services/Ads.h"

namespace platform {

/// Stands in for a video-ad network, so that the game's video paths can be tried. A video is always ready: a card that
/// says it is a demonstration and closes at a press. It dims the whole window, bars and all, and its set fits whole
/// inside the game's art at any shape of window.
class DemoVideoAds : public engine::VideoAdNetwork {
public:
    explicit DemoVideoAds(engine::Runtime& runtime) : runtime(runtime) {}

    [[nodiscard]] bool supportsDevice() const override { return true; }
    [[nodiscard]] bool isVideoReady() const override { return true; }
    [[nodiscard]] bool isRewardedVideoReady() const override { return true; }
    void showVideo() override { showCard("plain"); }
    void showRewardedVideo() override { showCard("rewarded"); }

private:
    void showCard(std::string_view kind);
    void fitCard();
    void closeCard();

    engine::Runtime& runtime;
    engine::ClipPtr card;
    engine::Connection press;
    engine::Connection resize;
};

}  // namespace platform
