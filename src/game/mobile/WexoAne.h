#pragma once

#include "game/mobile/ads/VideoAds.h"

namespace game {

/// The game's one door to ads and device services. It reports nothing to its callers: what fails is logged.
class WexoAne : public Singleton<WexoAne> {
public:
    WexoAne(engine::Runtime& runtime, engine::Services& services, EventBroadcaster& bus, NE& lifecycle)
        : Singleton("WexoAne"), context(runtime, services, bus, lifecycle) {}

    void log(const std::string& msg) { context.log(msg); }

    // Video ads.
    void initUnityAds(const std::string& androidGameID, const std::string& iOSGameID) {
        videoAds.init(androidGameID, iOSGameID);
    }
    void delayShowUnity(double second = 3) { videoAds.showAfter(second); }
    void showUnityAdVideo(unsigned freque = 1) { videoAds.showEvery(freque); }
    void showUnityRewardVideo() { videoAds.showRewarded(); }

private:
    ServiceContext context;
    AdCounter counter;
    VideoAds videoAds{context, counter};
};

}  // namespace game
