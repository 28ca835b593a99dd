/*
 * Sets up a mix of two ad networks and shows its banner and interstitials. init starts from the
 * built-in ids and the usual rates, then loads the remote list, and either outcome of the load
 * ends in showAds with the recipe held by then. showAds hands the networks to the ad manager and
 * listens for its notices, and an interstitial is shown as soon as one is reported. gateUntil only
 * sets a flag that showAds reads, so it must be called before the load ends.
 */
#include "game/mobile/ads/AdMix.h"

namespace game {
namespace {

using engine::BannerPosition;
using Network = engine::MixedNetwork::Name;
using Notice = engine::AdManager::Notice;

constexpr const char* listPath = "/AdIDs/AdIDs.xml";

constexpr int usualAdmobRate = 30;
constexpr int usualInmobiRate = 70;
// While gated, AdMob stands 999 to 1 against InMobi instead of the usual 30 to 70.
constexpr int gatedAdmobRate = 999;
constexpr int gatedInmobiRate = 1;
constexpr int onlyNetworkRate = 100;
constexpr int admobFurtherSetting = 5;
constexpr int earliestGateYear = 2016;

constexpr engine::Milliseconds bannerLoadTime = 3000;
constexpr engine::Milliseconds bannerAutoCloseTime = 15'000;

}  // namespace

AdMix::AdMix(ServiceContext& context, std::optional<BannerPosition>& bannerPosition)
    : context(context), manager(*context.services.adManager), bannerPosition(bannerPosition) {}

void AdMix::init(const std::string& appType, std::string_view displayQuality, int position) {
    context.setFullScreen();
    context.initAndroid();
    context.setDisplayQuality(displayQuality);

    const auto& builtIn = context.settings.adIds;
    // An app type that is not built in is no error: the list may still supply its ids.
    if (builtIn.contains(appType)) recipe.ids = builtIn.at(appType);
    recipe.admobShowRate = usualAdmobRate;
    recipe.inmobiShowRate = usualInmobiRate;
    // Any other position keeps the one already held. The cast relies on BannerPosition counting up
    // from 0 to bottomRight.
    if (position >= 0 && position <= static_cast<int>(BannerPosition::bottomRight))
        bannerPosition = static_cast<BannerPosition>(position);

    // Last, since the load may fail at once.
    loadList(appType);
}

// Goes past the list, the recipe and the gate, and shows no banner itself.
void AdMix::initInmobiAlone(const std::string& id, std::string_view displayQuality) {
    context.setFullScreen();
    context.setDisplayQuality(displayQuality);
    manager.setNetworks({{.name = Network::inmobi, .interstitialId = id, .showRate = onlyNetworkRate}});
    listen();
    context.log("initInmobi ed");
}

void AdMix::gateUntil(engine::Date date) {
    context.setFullScreen();
    if (date.year < earliestGateYear) throw std::out_of_range("现在已经是2016年了 (#‵′)凸");
    if (date.month < 1 || date.month > 12) throw std::out_of_range("月份哪能小于1或者大于12？耍我呢？(#‵′)凸");
    if (date.day < 1 || date.day > 31) throw std::out_of_range("日期哪能小于1或者大于31？(#‵′)凸");

    // The date itself is no longer gated, as today equal to it makes the comparison false. A flag
    // set earlier is not cleared.
    if (context.services.device->today() < date) isGated = true;
}

void AdMix::toggleBannerEvery(double seconds) {
    timers += context.runtime.timers.every(engine::millisecondsOf(seconds), [this] {
        // Odd ticks hide and even ones show, so the first tick hides the banner.
        if (++bannerToggles % 2 == 1)
            hideBanner();
        else
            restoreBanner();
    });
}

void AdMix::loadList(const std::string& appType) {
    // appType is captured by copy, since the load may end after loadList has returned.
    const auto finish = [this, appType](const std::optional<std::string>& xml) {
        context.log(xml && takeList(*xml, appType) ? "AdIDsXmlLoaded..." : "loadXMLErrorHandler...");
        showAds();
    };
    const std::string& host = context.settings.adListHost;
    // Without a host the ads are set up at once, still inside init, from the built-in recipe.
    if (host.empty()) return finish(std::nullopt);

    listLoad = context.services.remoteFiles->load(host + listPath, finish);
}

bool AdMix::takeList(const std::string& xml, const std::string& appType) {
    // An empty answer counts as loaded and keeps the built-in recipe. A malformed one keeps it
    // too, but is logged as an error.
    if (xml.empty()) return true;

    const auto listed = readAdIdList(xml, appType);
    // The listed recipe replaces the built-in one as a whole; the two are not merged.
    if (listed) recipe = *listed;
    return listed.has_value();
}

void AdMix::showAds() {
    closeBannerLater();
    if (context.isWindows()) return;

    context.log("showadAfterCheckingXML...");
    // The gate overrides the rates of a loaded list too, while the ids stay the recipe's.
    manager.setNetworks({{.name = Network::admob,
                          .bannerId = recipe.ids.admobBanner,
                          .interstitialId = recipe.ids.admobInterstitial,
                          .showRate = isGated ? gatedAdmobRate : recipe.admobShowRate,
                          .furtherSetting = admobFurtherSetting},
                         {.name = Network::inmobi,
                          .interstitialId = recipe.ids.inmobi,
                          .showRate = isGated ? gatedInmobiRate : recipe.inmobiShowRate}});
    listen();
    manager.showBanner(engine::BannerSize::smart, bannerPosition);
    manager.showBanner(engine::BannerSize::mediumRectangle, bannerPosition);
    context.log("show banner");
}

void AdMix::closeBannerLater() {
    // The stay of 15000 is added to 3000 for loading, so the banner is hidden 18 seconds after
    // this call.
    timers += context.runtime.timers.after(bannerLoadTime + bannerAutoCloseTime, [this] { hideBanner(); });
}

void AdMix::listen() {
    noticeListener = manager.notices.connect([this](const Notice& notice) { handleNotice(notice); });
}

void AdMix::handleNotice(const Notice& notice) {
    if (notice.kind != Notice::Kind::interstitialReceived)
        return context.log("load ad failed " + notice.type + "  with event data:" + notice.data);

    manager.showInterstitial();
    context.log("load ad success" + notice.type);
}

}  // namespace game
