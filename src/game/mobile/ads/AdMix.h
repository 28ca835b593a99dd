#pragma once

#include "game/mobile/ServiceContext.h"
#include "game/mobile/ads/AdIdList.h"

namespace game {

/// Banners and interstitials of two networks, mixed by show rate, with ids that a remote list may replace.
class AdMix {
public:
    AdMix(ServiceContext& context, std::optional<engine::BannerPosition>& bannerPosition);

    /// `position` runs from 0, top left, to 8, bottom right. The ads show once the list has loaded or failed.
    void init(const std::string& appType, std::string_view displayQuality, int position);
    void initInmobiAlone(const std::string& id, std::string_view displayQuality);

    /// Before that date, nearly all ads of a mix that is set up later are AdMob's. Throws for a date out of range.
    void gateUntil(engine::Date date);

    void hideBanner() { manager.hideBanner(); }
    void restoreBanner() { manager.showBanner(engine::BannerSize::smart, bannerPosition); }
    void toggleBannerEvery(double seconds);

private:
    void loadList(const std::string& appType);
    [[nodiscard]] bool takeList(const std::string& xml, const std::string& appType);
    void showAds();
    void closeBannerLater();
    void listen();
    void handleNotice(const engine::AdManager::Notice& notice);

    ServiceContext& context;
    engine::AdManager& manager;
    std::optional<engine::BannerPosition>& bannerPosition;
    MixRecipe recipe;
    bool isGated = false;
    unsigned bannerToggles = 0;
    engine::Connection listLoad;
    engine::Connection noticeListener;
    engine::Connections timers;
};

}  // namespace game
