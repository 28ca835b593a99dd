/*
 * Passes calls on to a set of helpers, one for each group of services, and adds little beyond
 * default arguments. The helpers are members built from one shared context, which holds the
 * runtime, the services and the settings. Video ads and AdMob are also given the same call
 * counter, and the mix and AdMob the same banner position. Because of this, the order in which the
 * members are declared matters.
 */
#pragma once

#include "game/mobile/ads/AdMix.h"
#include "game/mobile/ads/AdmobAds.h"
#include "game/mobile/ads/VideoAds.h"
#include "game/mobile/device/DeviceServices.h"
#include "game/mobile/device/GameCenter.h"
#include "game/mobile/device/ImageSaver.h"
#include "game/mobile/device/RatingPrompt.h"

namespace game {

// The operations keep the spellings by which the package's users know them.
// NOLINTBEGIN(readability-identifier-naming)

/// The game's one door to ads and device services; each operation is described where it leads. It reports nothing to
/// its callers: what fails is logged. An empty text stands for one that is not given. The name is the services
/// package's own and says nothing of what the class does.
class WexoAne : public Singleton<WexoAne> {
public:
    using Text = const std::string&;

    // Only the context is built from the arguments; the other members follow from their own
    // initialisers. The settings are taken by value and moved on, which spares a second copy of
    // their maps.
    WexoAne(engine::Runtime& runtime, engine::Services& services, EventBroadcaster& bus, NE& lifecycle,
            BuildSettings settings)
        : Singleton("WexoAne"), context(runtime, services, bus, lifecycle, std::move(settings)) {}

    /// When set, it takes the place of the device's language in `getSysLang`.
    std::string SpecifiedLanguage;

    // The platform, the stage and the log.
    [[nodiscard]] bool isIOS() const { return context.isIOS(); }
    [[nodiscard]] bool isAndroid() const { return context.isAndroid(); }
    [[nodiscard]] bool isWindows() const { return context.isWindows(); }
    // A fixed answer that asks neither the device nor the context.
    [[nodiscard]] static bool keepAwake() { return false; }
    [[nodiscard]] engine::Stage& getStage() const { return context.runtime.stage; }
    void setFullScreen() { context.setFullScreen(); }
    void setDisplayQuality(Text displayQuality = "best") { context.setDisplayQuality(displayQuality); }
    void log(Text msg) { context.log(msg); }
    void createLogUI(double fontSize = 30, double yPos = 10, engine::Container* mc = nullptr) {
        // Without a container the text goes straight onto the stage.
        context.createLogUI(fontSize, yPos, mc ? *mc : getStage());
    }

    // Video ads.
    void initUnityAds(Text androidGameID, Text iOSGameID) { videoAds.init(androidGameID, iOSGameID); }
    void delayShowUnity(double second = 3) { videoAds.showAfter(second); }
    void showUnityAdVideo(unsigned freque = 1) { videoAds.showEvery(freque); }
    void showUnityRewardVideo() { videoAds.showRewarded(); }
    // The position is a plain number here, passed on as it is, whereas showAdmobBanner takes the
    // engine's own type.
    void showUnityAdBanner(Text id, int position = 6) { videoAds.showBanner(id, position); }
    void hideUnityAdBanner() { videoAds.hideBanner(); }

    // The mix of two networks.
    void initAds(Text appType = "kids", Text displayQuality = "high", int position = 1) {
        mix.init(appType, displayQuality, position);
    }
    // A default such as {} makes a temporary string that lives only until the calling expression
    // ends, so whatever is to be kept from a `Text` has to be copied.
    void initInmobi(Text interID = {}, Text displayQuality = "best") { mix.initInmobiAlone(interID, displayQuality); }
    void show_ad_at(int year = 2014, int month = 1, int date = 1) { mix.gateUntil({year, month, date}); }
    void hide_Banner() { mix.hideBanner(); }
    void restore_Banner() { mix.restoreBanner(); }
    // Makes the same call as restore_Banner, and switches no test mode on.
    void test() { mix.restoreBanner(); }
    void AutoToggleBanner(double interval = 30) { mix.toggleBannerEvery(interval); }

    // AdMob on its own.
    void initAdmobANE(Text /*appID*/, Text admobInterID = {}, Text admobRewardID = {}, bool testMode = false) {
        // The app id is accepted but not passed on, so its value makes no difference.
        admob.init(admobInterID, admobRewardID, testMode);
    }
    [[nodiscard]] const engine::AdRequestParameters& extraParam() const { return admob.requestParameters(); }
    // Leads to the caching of an interstitial, while showAdmobInter is the call that asks for one
    // to be shown.
    void showStartAuto() { admob.cacheInterstitial(); }
    void showAdmobBanner(Text bannerID, engine::BannerPosition position) { admob.showBanner(bannerID, position); }
    void hideAdmobBanner() { admob.hideBanner(); }
    void restoreAdmobBanner() { admob.restoreBanner(); }
    void showAdmobInter(unsigned freque = 1) { admob.showInterstitialEvery(freque); }
    void showAdmobRewardedVideo() { admob.showRewardedVideo(); }

    // The store's rating prompt.
    void createRatingPrompt(Text appleID, int appInitCount = 3) { rating.create(appleID, appInitCount); }
    void showRatingDialog() { rating.show(); }
    void showRatingsPageNow() { rating.showRatingsPage(); }
    void incrementEventCounter() { rating.countEvent(); }
    void showInfo() { rating.logConditions(); }
    // This and the next operation set one switch, so the later call wins.
    void enableInlineStoreView() { rating.useInlineStoreView(true); }
    void disableInlineStoreView() { rating.useInlineStoreView(false); }
    [[nodiscard]] bool isForAmazon() const { return rating.isForAmazon(); }
    void setIsForAmazon(bool isFor) { rating.setForAmazon(isFor); }

    // Game Center.
    void initGameCenter(Text leaderboardID = {}, Text achievementID = {}) { center.init(leaderboardID, achievementID); }
    void reportScore(std::int64_t score) { center.reportScore(score); }
    void reportAchievement(Text id) { center.reportAchievement(id); }
    void showLeaderboard() { center.showLeaderboard(); }
    void showAchievements() { center.showAchievements(); }
    void resetAchievements() { center.resetAchievements(); }
    [[nodiscard]] bool isSignInPending() const { return center.isSignInPending(); }
    [[nodiscard]] engine::ClipPtr getGamecenterBadge() { return center.button(); }

    // Saving a picture.
    [[nodiscard]] engine::ClipPtr getSaveImgBtn() { return saver.button(); }
    void enableSaveImage(engine::DisplayObject& btn) { saver.enable(btn); }
    // Replaces the picture set before; the pointer is moved, so the saver shares the image and
    // does not duplicate it.
    void setImageToSave(engine::ImagePtr picture) { saver.picture = std::move(picture); }
    static void SaveImageToCameraRoll() { ImageSaver::save(); }

    // The system's own services.
    void sendLocalNotification(Text txt) { device.notifyDaily(txt); }
    void invokeDialog(Text txt) { device.showAlert(txt); }
    // The question is asked in the language that getSysLang gives without its flag, so
    // SpecifiedLanguage has its say here too.
    void quitGameDialog() { device.askToQuit(getSysLang()); }
    void initNativeShare() { device.initSharing(); }
    void nativeShare(Text scTxt, Text tcTxt, Text enTxt, const engine::ImagePtr& picture, Text url) {
        // The texts form one group in the order scTxt, tcTxt, enTxt. All are plain strings, so a
        // swapped pair would still compile and put the wrong text in each place.
        device.share({scTxt, tcTxt, enTxt}, picture, url);
    }
    void moreGames(Text appleKey = BuildSettings::defaultStorePage, Text androidKey = BuildSettings::defaultStorePage) {
        // Each store has its own key, so giving only the first leaves the other at the default
        // page.
        device.openStorePage(appleKey, androidKey);
    }
    // SpecifiedLanguage is read at each call, so a change to it counts from the next call on.
    [[nodiscard]] std::string getSysLang(bool dazhonghua = false) const {
        return device.language(SpecifiedLanguage, dazhonghua);
    }

private:
    // Members are initialised in the order of declaration. The context, the counter and the banner
    // position must stay above the helpers, which would otherwise be given objects not yet
    // constructed.
    ServiceContext context;
    // One count for calls of differing frequencies: at a count of 3, a turn at frequency 5 is
    // refused and leaves the 3, while one at frequency 3 is granted and sets it back to 0.
    AdCounter counter;
    // Empty at the start, which stands for no position chosen yet.
    std::optional<engine::BannerPosition> bannerPosition;
    VideoAds videoAds{context, counter};
    AdMix mix{context, bannerPosition};
    AdmobAds admob{context, counter, bannerPosition};
    RatingPrompt rating{context};
    GameCenter center{context};
    // Takes only the library, not the whole context, but still needs the context to be built
    // first.
    ImageSaver saver{context.runtime.library};
    DeviceServices device{context};
};

// NOLINTEND(readability-identifier-naming)

}  // namespace game
