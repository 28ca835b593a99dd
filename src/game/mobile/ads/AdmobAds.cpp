/*
 * Caches an interstitial and a rewarded video ahead and shows them on request, with a banner
 * beside them. init has to come first, since it starts the client and stores the ids that later
 * caching uses. A show call that finds nothing ready asks for caching instead, so the ad can
 * appear at a later call. The client's notices are mostly just logged, but video rewards and load
 * failures go on to the game's event bus.
 */
#include "game/mobile/ads/AdmobAds.h"

namespace game {

using Notice = engine::AdClient::Notice;

AdmobAds::AdmobAds(ServiceContext& context, AdCounter& counter, std::optional<engine::BannerPosition>& bannerPosition)
    : context(context), client(*context.services.adClient), counter(counter), bannerPosition(bannerPosition) {}

void AdmobAds::init(const std::string& interstitial, const std::string& video, bool testMode) {
    context.log("initAdmobANE...");
    interstitialId = interstitial;
    videoId = video;
    context.setFullScreen();
    context.setDisplayQuality("best");
    if (context.isAndroid()) context.initAndroid();

    parameters = {.isTestDevice = testMode};
    client.start(parameters);
    context.log("initAdmobSDK done...");
    // Connected before the first caching, so that even a notice that comes at once is heard.
    noticeListener = client.notices.connect([this](Notice notice) { handleNotice(notice); });
    client.enableTracing();

    // The sample ids are used only here and for the interstitial below; the members hold the given
    // ids even in test mode.
    client.cacheVideo(testMode ? context.settings.sampleVideoId : videoId);
    context.log("cacheVideo started...");
    client.cacheInterstitial(testMode ? context.settings.sampleInterstitialId : interstitialId);
    context.log("cacheInterstitial started...");
}

void AdmobAds::showInterstitialEvery(unsigned frequency) {
    context.log(std::to_string(counter.countCall()));
    if (!counter.takeTurn(frequency)) return;

    // The turn has been taken by now, whether the ad is shown or merely requested.
    if (client.isInterstitialReady())
        client.showInterstitial();
    else
        cacheInterstitial();
    context.log("showAdmobInter...");
}

void AdmobAds::showRewardedVideo() {
    context.log("showAdmobRewardedVideo...");
    if (client.isVideoReady())
        client.showVideo();
    else
        client.cacheVideo(videoId);
}

void AdmobAds::showBanner(const std::string& id, engine::BannerPosition position) {
    // Id and position are stored first because restoreBanner reads them. The position goes into an
    // optional owned outside this class.
    bannerId = id;
    bannerPosition = position;
    restoreBanner();
}

void AdmobAds::handleNotice(Notice notice) {
    switch (notice) {
        case Notice::interstitialReceived: return context.log("interstitial received");
        case Notice::bannerReceived: return context.log("banner received");
        case Notice::videoReceived: return;
        case Notice::videoLoadFailed:
            context.log("load video failed");
            return context.bus.dispatchEvent(GlobalEvent(GlobalEvent::VIDEO_LOADFAILED));
        case Notice::videoRewarded:
            context.log("load video VIDEO_REWARDED");
            return context.bus.dispatchEvent(GlobalEvent(GlobalEvent::VIDEO_REWARDED));
    }
}

}  // namespace game
