/*
 * Drives the facade's advertising calls and compares what reaches the ad network and the log with
 * the lines expected. A test first puts into `journal.facts` what the network is to answer, then
 * calls the facade and reads `calls()` or `logged()`. Both reads also empty their list, so a check
 * sees only what has happened since the read before it.
 */
#include "support/FacadeTest.h"

namespace game {
namespace {

using testing::IsEmpty;

class VideoAdsTest : public FacadeTest {
protected:
    /// An "x" for each call that showed a video and a dot for each that did not.
    std::string showsAt(std::initializer_list<unsigned> frequencies) {
        std::string shows;
        for (const unsigned frequency : frequencies) {
            facade.showUnityAdVideo(frequency);
            shows += calls().empty() ? '.' : 'x';
        }
        return shows;
    }
};

TEST_F(VideoAdsTest, EachPlatformGetsItsOwnIdItsStageAndOnAndroidTheLifecycleHandler) {
    const struct {
        const char *system, *id;
        bool isFitted, hasLifecycle;
    } cases[] = {{"Windows 10", "gameId 1234567", false, false},
                 {"iPhone OS", "gameId apple", true, false},
                 {"Mac OS X", "gameId 1234567", true, false},
                 {"LINUX (Android)", "gameId 1234567", true, true}};
    journal.facts = {"supported"};
    for (const auto& [system, id, isFitted, hasLifecycle] : cases) {
        SCOPED_TRACE(system);
        // The cases share one display, so flags set by an earlier case have to be cleared.
        display.fitsExactly = display.orients = false;
        runOn(system);
        facade.initUnityAds("1234567", "apple");
        EXPECT_EQ(calls(), Lines{id});
        EXPECT_EQ(display.fitsExactly, isFitted);
        EXPECT_EQ(display.orients, isFitted);
        EXPECT_EQ(display.quality, engine::Display::Quality::best);
        // Nothing here clears `gamePaused` again, so the Android case, which sets it, has to stay
        // last.
        runtime.keyDown(engine::Key::home);
        EXPECT_EQ(lifecycle.gamePaused, hasLifecycle);
    }
}

TEST_F(VideoAdsTest, TheNetworkIsHeardOnlyOnASupportedDeviceAndOnlyLogged) {
    using enum engine::VideoAdNetwork::Notice;
    facade.initUnityAds("1234567", "");
    videoAds.notices.emit(videoLoaded);
    EXPECT_EQ(logged(), (Lines{"initUnityAds...", "setDisplayQuality...", "initAndroid...", "not support device"}));

    journal.facts = {"supported"};
    facade.initUnityAds("1234567", "");
    // Drops the lines of the start itself, so that only those of the notices are compared.
    logged();
    for (const auto notice : {videoLoaded, bannerError, videoStateChanged}) videoAds.notices.emit(notice);
    EXPECT_EQ(logged(), (Lines{"onAdReceived ", "onadFail ", "onadFail ", "u3d_onVideoCompleted..."}));
    // Two starts leave one call: the first, on an unsupported device, did not reach the network.
    EXPECT_EQ(calls(), Lines{"gameId 1234567"});
}

TEST_F(VideoAdsTest, AVideoIsDueWhenTheCountReachesOrHasPassedTheFrequency) {
    journal.facts = {"video ready"};
    EXPECT_EQ(showsAt({1, 1, 3, 3, 3, 3, 3, 3}), "xx..x..x");
    // The count stands at 3 when the frequency falls to 2, so the fourth call (4 >= 2) shows a
    // video and the count starts over: 1 is not due, 2 is.
    EXPECT_EQ(showsAt({5, 5, 5, 2, 2, 2}), "...x.x");
    EXPECT_EQ(showsAt({0, 0, 0, 1}), "...x");

    journal.facts = {};
    EXPECT_EQ(showsAt({2, 2}), "..");
    journal.facts = {"video ready"};
    EXPECT_EQ(showsAt({2, 2}), ".x") << "a turn without a video is spent all the same";
}

TEST_F(VideoAdsTest, EachDelayFiresOnceAndAsksOnlyThenWhetherAVideoIsReady) {
    facade.delayShowUnity(2);
    wait(500);
    facade.delayShowUnity(2);
    // Due times from the start of the test: 2000 ms for the first delay and 2500 ms for the
    // second. This third one uses the default and comes due later, while no video is ready, and is
    // not tried again.
    facade.delayShowUnity();
    journal.facts = {"video ready"};
    wait(1499);
    EXPECT_THAT(calls(), IsEmpty());
    wait(1);
    EXPECT_EQ(calls(), Lines{"video"});
    wait(500);
    EXPECT_EQ(calls(), Lines{"video"});

    journal.facts = {};
    wait(1000);
    journal.facts = {"video ready"};
    wait(10'000);
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(VideoAdsTest, TheRewardComesAsItsVideoStartsAndNeverWithoutOne) {
    journal.facts = {"video ready"};
    facade.showUnityRewardVideo();
    EXPECT_THAT(calls(), IsEmpty());

    journal.facts = {"reward ready"};
    facade.showUnityRewardVideo();
    EXPECT_EQ(calls(), (Lines{"rewarded video", "Video_Rewarded"}));
}

TEST_F(VideoAdsTest, BannerPositionsAreNumberedFromOneToSeven) {
    facade.showUnityAdBanner("b");
    // Numbers outside the range still ask for a banner, but with no position name.
    for (const int position : {0, 1, 4, 7, 8}) facade.showUnityAdBanner("b", position);
    facade.hideUnityAdBanner();
    EXPECT_EQ(calls(), (Lines{"banner b@bottomcenter", "banner b@", "banner b@topleft", "banner b@center",
                              "banner b@bottomright", "banner b@", "hide banner"}));
}

}  // namespace
}  // namespace game
