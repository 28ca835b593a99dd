#pragma once

#include "game/mobile/ServiceContext.h"
#include "game/mobile/ads/AdCounter.h"

namespace game {

/// AdMob on its own: a banner, interstitials and rewarded videos. An ad that is not ready is cached for the next time.
class AdmobAds {
public:
    AdmobAds(ServiceContext& context, AdCounter& counter, std::optional<engine::BannerPosition>& bannerPosition);

    /// In test mode the first ads are cached with the network's sample ids.
    void init(const std::string& interstitial, const std::string& video, bool testMode);

    void cacheInterstitial() { client.cacheInterstitial(interstitialId); }
    void showInterstitialEvery(unsigned frequency);
    void showRewardedVideo();

    void showBanner(const std::string& id, engine::BannerPosition position);
    void hideBanner() { client.hideBanner(); }
    void restoreBanner() { client.showBanner(bannerId, engine::BannerSize::smart, bannerPosition); }

    [[nodiscard]] const engine::AdRequestParameters& requestParameters() const { return parameters; }

private:
    void handleNotice(engine::AdClient::Notice notice);

    ServiceContext& context;
    engine::AdClient& client;
    AdCounter& counter;
    std::optional<engine::BannerPosition>& bannerPosition;
    std::string interstitialId;
    std::string videoId;
    std::string bannerId;
    engine::AdRequestParameters parameters;
    engine::Connection noticeListener;
};

}  // namespace game
