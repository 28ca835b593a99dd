#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/events/Signal.h"

namespace engine {

/// The client of a network of video ads. This one, like every service here, stands for a device that has none.
class VideoAdNetwork {
public:
    enum class Notice { videoLoaded, servicesError, bannerError, videoStateChanged, videoCompleted };

    virtual ~VideoAdNetwork() = default;

    [[nodiscard]] virtual bool supportsDevice() const { return false; }
    virtual void setGameId(const std::string& /*id*/) {}

    [[nodiscard]] virtual bool isVideoReady() const { return false; }
    virtual void showVideo() {}
    [[nodiscard]] virtual bool isRewardedVideoReady() const { return false; }
    virtual void showRewardedVideo() {}

    /// `position` is a text such as "bottomcenter", or empty.
    virtual void showBanner(const std::string& /*id*/, const std::string& /*position*/) {}
    virtual void hideBanner() {}

    Signal<Notice> notices;
};

enum class BannerSize { smart, mediumRectangle };

/// Row by row, in the order in which callers number them.
enum class BannerPosition {
    topLeft,
    topCenter,
    topRight,
    middleLeft,
    middleCenter,
    middleRight,
    bottomLeft,
    bottomCenter,
    bottomRight,
};

/// One network's place in a mix.
struct MixedNetwork {
    enum class Name { admob, inmobi };

    Name name = Name::admob;
    std::string bannerId;
    std::string interstitialId;
    int showRate = 0;
    int furtherSetting = 0;  ///< means something to the manager only

    bool operator==(const MixedNetwork&) const = default;
};

/// Shows banners and interstitials from several networks, choosing among them by their show rates.
class AdManager {
public:
    struct Notice {
        enum class Kind { bannerFailed, interstitialFailed, interstitialReceived };

        Kind kind;
        std::string type;  ///< the manager's own name for it
        std::string data;
    };

    virtual ~AdManager() = default;

    virtual void setNetworks(const std::vector<MixedNetwork>& /*networks*/) {}
    virtual void showBanner(BannerSize, std::optional<BannerPosition>) {}
    virtual void hideBanner() {}

    /// Caches one when it has none to show.
    virtual void showInterstitial() {}

    Signal<const Notice&> notices;
};

/// What goes with every request for an ad.
struct AdRequestParameters {
    bool isTestDevice = false;
};

/// The client of one network of banners, interstitials and rewarded videos, used without a manager.
class AdClient {
public:
    enum class Notice { interstitialReceived, bannerReceived, videoReceived, videoLoadFailed, videoRewarded };

    virtual ~AdClient() = default;

    virtual void start(const AdRequestParameters&) {}
    virtual void enableTracing() {}

    virtual void showBanner(const std::string& /*id*/, BannerSize, std::optional<BannerPosition>) {}
    virtual void hideBanner() {}

    virtual void cacheInterstitial(const std::string& /*id*/) {}
    [[nodiscard]] virtual bool isInterstitialReady() const { return false; }
    virtual void showInterstitial() {}

    virtual void cacheVideo(const std::string& /*id*/) {}
    [[nodiscard]] virtual bool isVideoReady() const { return false; }
    virtual void showVideo() {}

    Signal<Notice> notices;
};

}  // namespace engine
