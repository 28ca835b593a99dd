/*
 * Plays the ad networks' part for the facade and checks which banners, interstitials and videos it
 * asks for, when, and with which ids. For the mix, initAds requests a list of ids, the test emits
 * the answer through remoteFiles, and only then are the networks set and the banners shown. Admob
 * on its own goes through a separate client, where frequencies and cached ads decide what is
 * shown. Timers are moved on by wait, and calls() and logged() are emptied as they are read.
 */
#include "support/FacadeTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::IsEmpty;
using Networks = std::vector<engine::MixedNetwork>;
using Quality = engine::Display::Quality;
using OtherAds = FacadeTest;

Networks mixOf(const AdIds& ids, int admobRate, int inmobiRate) {
    using enum engine::MixedNetwork::Name;
    return {{admob, ids.admobBanner, ids.admobInterstitial, admobRate, 5}, {inmobi, "", ids.inmobi, inmobiRate}};
}

const AdIds builtIn{"kids-banner", "kids-inter", "kids-inmobi"};

// A search for a banner across the whole list would find the puzzle one first; the ids must come
// from the app type's own entry. The blanks around b are trimmed.
constexpr const char* list = R"(<ids>
    <puzzle><admob><banner>wrong</banner></admob></puzzle>
    <kids>
        <admob><banner> b </banner><inters>i</inters><showRate>10</showRate></admob>
        <inmobi><inters>m</inters><showRate>90</showRate></inmobi>
    </kids>
</ids>)";

TEST_F(OtherAds, AListThatCanBeReadReplacesTheBuiltInIds) {
    // A list that was read wins even with no entry for the app type: casual gets empty ids and
    // rates of 0. The built-in ids and the rates 30 and 70 stay when there is no answer or the
    // text is not well-formed, and also for an empty answer, though that one is logged as loaded.
    const struct {
        const char* appType;
        std::optional<std::string> answer;
        Networks expected;
        const char* message;
    } cases[] = {{"unknown", std::nullopt, mixOf({}, 30, 70), "loadXMLErrorHandler..."},
                 {"kids", list, mixOf({"b", "i", "m"}, 10, 90), "AdIDsXmlLoaded..."},
                 {"casual", list, mixOf({}, 0, 0), "AdIDsXmlLoaded..."},
                 {"kids", "", mixOf(builtIn, 30, 70), "AdIDsXmlLoaded..."},
                 {"kids", std::nullopt, mixOf(builtIn, 30, 70), "loadXMLErrorHandler..."},
                 {"kids", "<ids><kids><admob></ids>", mixOf(builtIn, 30, 70), "loadXMLErrorHandler..."},
                 {"kids", "not a list", mixOf(builtIn, 30, 70), "loadXMLErrorHandler..."}};
    for (const auto& [appType, answer, expected, message] : cases) {
        SCOPED_TRACE(appType + (": " + answer.value_or("no answer")));
        facade.initAds(appType);
        remoteFiles.loaded.emit(answer);
        EXPECT_EQ(adManager.networks, expected);
        EXPECT_EQ(logged(), (Lines{message, "showadAfterCheckingXML...", "show banner"}));
    }
}

TEST_F(OtherAds, TheBannersWaitForTheListAndCloseEighteenSecondsAfterIt) {
    runOn("iPhone OS");
    facade.initAds("kids", "low", 8);
    wait(5000);
    EXPECT_EQ(calls(), Lines{"load https://host/AdIDs/AdIDs.xml"});
    EXPECT_EQ(display.quality, Quality::low);

    remoteFiles.loaded.emit(list);
    // The closing time runs from the list's arrival, not from initAds; the 5000 ms waited before
    // do not count.
    wait(17'999);
    EXPECT_EQ(calls(), (Lines{"mix smart@8", "mix rectangle@8"}));
    wait(1);
    EXPECT_EQ(calls(), Lines{"mix hide"});

    runtime.setForeground(false);
    EXPECT_TRUE(lifecycle.gamePaused) << "the mix starts the handler on any platform";
}

TEST_F(OtherAds, OnWindowsNothingIsShownAndUnknownChoicesSetNothing) {
    runOn("Windows");
    // Neither choice is known: the quality stays unset and position 9 becomes none.
    facade.initAds("kids", "finest", 9);
    calls();
    remoteFiles.loaded.emit(list);
    // On this system the list's arrival shows nothing, so the one banner call comes from
    // restoring.
    facade.restore_Banner();
    EXPECT_EQ(calls(), Lines{"mix smart@none"});
    EXPECT_THAT(adManager.networks, IsEmpty());
    EXPECT_EQ(display.quality, std::nullopt);
}

TEST_F(OtherAds, WithoutAHostNoRequestIsMade) {
    // No host is set here, so init goes straight to the banners with the built-in ids, without
    // waiting for an answer.
    ServiceContext context(runtime, services, bus, lifecycle, {.adIds = {{"kids", builtIn}}});
    std::optional<engine::BannerPosition> position;
    AdMix(context, position).init("kids", "high", 1);
    EXPECT_EQ(calls(), (Lines{"mix smart@1", "mix rectangle@1"}));
    EXPECT_EQ(adManager.networks, mixOf(builtIn, 30, 70));
}

TEST_F(OtherAds, TheDateGateHoldsForGoodOnceADateAfterTodayIsGiven) {
    // The order of the cases matters. 2030-07-01 lies after the test's today and switches the
    // rates to 999 and 1; 2016-01-01 then keeps those, although 2016-12-31 left the list's own
    // rates at the start.
    const struct {
        engine::Date date;
        int admobRate, inmobiRate;
    } cases[] = {{{2016, 12, 31}, 10, 90}, {{2030, 6, 15}, 10, 90}, {{2030, 7, 1}, 999, 1}, {{2016, 1, 1}, 999, 1}};
    for (const auto& [date, admobRate, inmobiRate] : cases) {
        facade.show_ad_at(date.year, date.month, date.day);
        facade.initAds();
        remoteFiles.loaded.emit(list);
        EXPECT_EQ(adManager.networks, mixOf({"b", "i", "m"}, admobRate, inmobiRate)) << date.year << "-" << date.month;
    }
}

TEST_F(OtherAds, TheDateGateRefusesDatesOutOfRange) {
    const auto refusal = [](const char* message) { return testing::ThrowsMessage<std::out_of_range>(message); };
    EXPECT_THAT([&] { facade.show_ad_at(); }, refusal("现在已经是2016年了 (#‵′)凸"));
    for (const int month : {0, 13})
        EXPECT_THAT([&] { facade.show_ad_at(2099, month); }, refusal("月份哪能小于1或者大于12？耍我呢？(#‵′)凸"));
    for (const int day : {0, 32})
        EXPECT_THAT([&] { facade.show_ad_at(2099, 1, day); }, refusal("日期哪能小于1或者大于31？(#‵′)凸"));
}

TEST_F(OtherAds, InmobiAloneShowsNoBannerButEachInterstitialAsItArrives) {
    using enum engine::AdManager::Notice::Kind;
    facade.initInmobi("old");
    facade.initInmobi("id");
    EXPECT_EQ(adManager.networks, (Networks{{engine::MixedNetwork::Name::inmobi, "", "id", 100}}));

    adManager.notices.emit({bannerFailed, "failure", "no fill"});
    adManager.notices.emit({interstitialReceived, "arrival"});
    EXPECT_EQ(calls(), Lines{"mix interstitial"});
    EXPECT_THAT(logged(), Contains("load ad failed failure  with event data:no fill"));
}

TEST_F(OtherAds, TheToggledBannerHidesFirst) {
    facade.AutoToggleBanner();
    wait(29'999);
    EXPECT_THAT(calls(), IsEmpty());
    // The switch comes every 30 seconds: hide at 30, show at 60, hide at 90.
    for (const int time : {1, 30'000, 30'000}) wait(time);
    EXPECT_EQ(calls(), (Lines{"mix hide", "mix smart@none", "mix hide"}));
}

TEST_F(OtherAds, AdmobsTestModeUsesTheSampleIdsForTheFirstCachingOnly) {
    facade.initAdmobANE("app", "inter", "video");
    EXPECT_EQ(calls(), (Lines{"start", "trace", "cache video video", "cache interstitial inter"}));

    facade.initAdmobANE("app", "inter", "video", true);
    // Nothing is cached, so both calls cache again, this time with the ids given to initAdmobANE,
    // even in test mode.
    facade.showStartAuto();
    facade.showAdmobRewardedVideo();
    EXPECT_EQ(calls(), (Lines{"start test", "trace", "cache video sample-video", "cache interstitial sample-inter",
                              "cache interstitial inter", "cache video video"}));
}

TEST_F(OtherAds, AdmobsInterstitialsShareTheVideosCountAndAreCachedWhenNotReady) {
    facade.initAdmobANE("app", "inter");
    calls();
    facade.showUnityAdVideo(5);
    // The video call with 5 is not due but counts, so this is the second and due at 2; as nothing
    // is cached, it caches instead of showing.
    facade.showAdmobInter(2);
    EXPECT_EQ(calls(), Lines{"cache interstitial inter"});

    journal.facts = {"cached"};
    // The two calls at 5 are not yet due, and a frequency of 0 shows nothing although an ad is
    // ready.
    for (const unsigned frequency : {5, 5, 0}) facade.showAdmobInter(frequency);
    EXPECT_THAT(calls(), IsEmpty());
    facade.showAdmobInter(2);
    EXPECT_EQ(calls(), Lines{"client interstitial"});
}

TEST_F(OtherAds, AdmobRewardsOnlyWhenItSaysSoAndRestoresItsBanner) {
    using enum engine::AdClient::Notice;
    facade.initAdmobANE("app");
    calls();
    journal.facts = {"cached"};
    facade.showAdmobRewardedVideo();
    for (const auto notice : {bannerReceived, videoReceived, videoLoadFailed, videoRewarded})
        adClient.notices.emit(notice);
    EXPECT_EQ(calls(), (Lines{"client video", "VideoLoadFailed", "Video_Rewarded"}));

    facade.showAdmobBanner("b", engine::BannerPosition::bottomCenter);
    facade.hideAdmobBanner();
    // Takes no arguments, so the id and position of the last banner have to be kept through the
    // hiding.
    facade.restoreAdmobBanner();
    EXPECT_EQ(calls(), (Lines{"client b smart@7", "client hide", "client b smart@7"}));
}

TEST(BuildSettings, EveryAppTypeHasIdsOfTheNetworksForm) {
    using testing::MatchesRegex;
    const BuildSettings settings = BuildSettings::configured();
    EXPECT_THAT(settings.videoGameId, MatchesRegex("[0-9]{7}"));
    EXPECT_TRUE(settings.androidStorePages.contains(BuildSettings::defaultStorePage));
    for (const char* appType : {"puzzle", "kids", "simulation", "casual", "girls", "other"}) {
        const AdIds& ids = settings.adIds.at(appType);
        // MatchesRegex has to match the whole id, so extra characters at either end fail the test.
        EXPECT_THAT(ids.admobBanner, MatchesRegex(".{11}[0-9]{16}/[0-9]{10}"));
        EXPECT_THAT(ids.admobInterstitial, MatchesRegex(".{11}[0-9]{16}/[0-9]{10}"));
        EXPECT_THAT(ids.inmobi, MatchesRegex("[0-9a-f]{32}"));
    }
}

}  // namespace
}  // namespace game
