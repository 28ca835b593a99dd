/*
 * Shows one network's videos after a delay, on counted calls or for a reward, and its banners. The
 * delayed and the counted way both end in showIfReady, while a rewarded video has its own
 * readiness check. init gives the network its game id and connects the logging of notices, so it
 * belongs before the shows. Unlike in AdmobAds, a video that is not ready is not requested here.
 */
#include "game/mobile/ads/VideoAds.h"

#include <array>

#include "game/api/utils/Tracer.h"

namespace game {
namespace {

using Notice = engine::VideoAdNetwork::Notice;

constexpr std::array bannerPositions = {"topleft",    "topcenter",    "topright",   "center",
                                        "bottomleft", "bottomcenter", "bottomright"};

}  // namespace

VideoAds::VideoAds(ServiceContext& context, AdCounter& counter)
    : context(context), network(*context.services.videoAds), counter(counter) {}

void VideoAds::init(const std::string& androidGameID, const std::string& iOSGameID) {
    context.log("initUnityAds...");
    context.setFullScreen();
    context.setDisplayQuality("best");
    context.log("setDisplayQuality...");
    if (context.isAndroid()) {
        context.initAndroid();
        context.log("initAndroid...");
    }
    // An unsupported device gets neither a game id nor a listener.
    if (!network.supportsDevice()) return context.log("not support device");

    context.log("support device");
    network.setGameId(context.isIOS() ? iOSGameID : androidGameID);
    context.log(context.isIOS() ? "iOSGameID set" : "androidGameID set");
    noticeListener = network.notices.connect([this](Notice notice) { logNotice(notice); });
}

void VideoAds::showAfter(double seconds) {
    Tracer::debug("delayShowUnity...");
    // The empty entry comes first so that the callback can capture its place and remove it later.
    // A std::list keeps that iterator valid while other timers come and go, which a vector would
    // not.
    const auto timer = delayTimers.emplace(delayTimers.end());
    *timer = context.runtime.timers.after(engine::millisecondsOf(seconds), [this, timer] {
        delayTimers.erase(timer);
        Tracer::debug("delayShowUnityonTimer");
        showIfReady();
    });
}

void VideoAds::showEvery(unsigned frequency) {
    counter.countCall();
    context.log("showVideo function ");
    // This number is only logged; whether it is this call's turn is up to the counter.
    context.log(std::to_string(adCountForTrace++));
    if (!counter.takeTurn(frequency)) return;

    showIfReady();
    context.log("showUnityAdVideo...");
}

void VideoAds::showRewarded() {
    context.log("showUnityRewardVideo...");
    // Without a ready video no reward is announced either.
    if (!network.isRewardedVideoReady()) return;

    network.showRewardedVideo();
    context.bus.dispatchEvent(GlobalEvent(GlobalEvent::VIDEO_REWARDED));
}

void VideoAds::showBanner(const std::string& id, int position) {
    // Position 1 maps to index 0 and 7 to index 6, so 3 gives "topright", while 0 or 8 gives an
    // empty name.
    const bool isKnown = position >= 1 && position <= std::ssize(bannerPositions);
    network.showBanner(id, isKnown ? bannerPositions[position - 1] : "");
}

void VideoAds::showIfReady() {
    if (!network.isVideoReady()) return;

    context.log("show unity Video ");
    network.showVideo();
}

void VideoAds::logNotice(Notice notice) {
    switch (notice) {
        case Notice::videoLoaded: return context.log("onAdReceived ");
        case Notice::servicesError:
        case Notice::bannerError: return context.log("onadFail ");
        case Notice::videoStateChanged: context.log("onadFail "); [[fallthrough]];
        case Notice::videoCompleted: return context.log("u3d_onVideoCompleted...");
    }
}

}  // namespace game
