#pragma once

#include <list>

#include "game/mobile/ServiceContext.h"
#include "game/mobile/ads/AdCounter.h"

namespace game {

/// The video-ad network's videos and banners. A video that is not ready is simply not shown.
class VideoAds {
public:
    VideoAds(ServiceContext& context, AdCounter& counter);

    void init(const std::string& androidGameID, const std::string& iOSGameID);

    /// Each call has its own timer.
    void showAfter(double seconds);
    void showEvery(unsigned frequency);

    /// The reward is announced as the video starts.
    void showRewarded();

    /// `position` runs from 1, top left, to 7, bottom right.
    void showBanner(const std::string& id, int position);
    void hideBanner() { network.hideBanner(); }

private:
    void showIfReady();
    void logNotice(engine::VideoAdNetwork::Notice notice);

    ServiceContext& context;
    engine::VideoAdNetwork& network;
    AdCounter& counter;
    unsigned adCountForTrace = 1;
    engine::Connection noticeListener;
    std::list<engine::Connection> delayTimers;
};

}  // namespace game
