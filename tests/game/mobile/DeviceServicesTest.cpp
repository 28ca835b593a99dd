/*
 * Drives the facade's device services, such as rating prompts, Game Center, notifications,
 * dialogs, sharing and store links, against fake platform kits. A test sets journal.facts for what
 * the device offers and journal.failing for what throws, calls the facade, and checks the calls
 * that reached the kits and the messages logged. Reading calls() or logged() also empties the
 * list, so a bare call to either drops what the set-up left behind, and each check sees only what
 * came since the last.
 */
#include "support/FacadeTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::IsEmpty;

class DeviceServicesTest : public FacadeTest {
protected:
    void click(engine::Point at) {
        runtime.pointerDown(engine::mousePointer, at);
        runtime.pointerUp(engine::mousePointer, at);
    }
};

TEST_F(DeviceServicesTest, TheRatingPromptSpeaksTheDevicesOwnLanguage) {
    const struct {
        std::string language, question, buttons;
    } cases[] = {{"zh-CN", "评价我们 喜欢这个游戏吗？就请支持我们吧!", " 现在评价 稍后再说 别再问啦"},
                 {"zh-TW", "評價我們 喜歡這個遊戲嗎？就請支持我們吧!", " 現在評價 稍後再說 別再問啦"},
                 {"zh-HK", "Rate Us Like this game? Please support us!", " Rate Now Ask Me Later Don't ask again"}};
    journal.facts = {"supported"};
    // Has no effect on the prompt, whose texts follow the device's code; zh-HK matches neither
    // Chinese variant exactly and gets English.
    facade.SpecifiedLanguage = "zh-CN";
    for (const auto& [language, question, buttons] : cases) {
        device.code = language;
        facade.createRatingPrompt("app");
        facade.showRatingDialog();
        const std::string texts = question + buttons;
        EXPECT_EQ(calls(), (Lines{"create app 3 " + texts, "prompt " + question}));
    }
}

TEST_F(DeviceServicesTest, TheRatingPromptIsSetUpOnlyWhereItIsSupportedAndCountsEachLaunchOnce) {
    facade.createRatingPrompt("app");
    device.invoked.emit();
    EXPECT_THAT(calls(), IsEmpty());

    journal.facts = {"supported", "system view"};
    facade.createRatingPrompt("app");
    calls();
    facade.setIsForAmazon(true);
    facade.createRatingPrompt("app", 7);
    // The prompt was created twice, yet one launch is counted, so the second creation must not add
    // a second listener.
    device.invoked.emit();
    EXPECT_THAT(calls(), testing::ElementsAre(testing::StartsWith("create app 7"), "system view", "amazon", "launch"));

    logged();
    rating.notices.emit(engine::RatingKit::Notice::neverRates);
    facade.incrementEventCounter();
    facade.enableInlineStoreView();
    facade.disableInlineStoreView();
    facade.showRatingsPageNow();
    facade.showInfo();
    EXPECT_EQ(calls(), (Lines{"event", "inline 1", "inline 0", "ratings page"}));
    EXPECT_EQ(logged(), (Lines{"user will never rate!", "incremented event count.", "Will use inline store view.",
                               "will not use inline store view.", "Showing ratings page now...",
                               "Rated this version: false, conditions met: true"}));
}

TEST_F(DeviceServicesTest, GameCenterSignsInOnlyOnIOSAndStopsAtTheFirstObstacle) {
    journal.facts = {"supported", "available", "signed in"};
    facade.initGameCenter("board");
    facade.reportScore(1);
    facade.reportAchievement("first");
    EXPECT_THAT(calls(), IsEmpty());

    // The expected list holds the calls made before the obstacle; a kit call that throws is not
    // noted, so a failing create leaves it empty.
    const struct {
        std::set<std::string> facts, failing;
        Lines expected;
        const char* lastMessage;
    } cases[] = {{{"available"}, {}, {}, "GameCenter is not supported on this platform."},
                 {{"supported", "available"}, {"create"}, {}, "ERROR:broken"},
                 {{"supported"}, {}, {"create"}, "this ios version doesn't have gameCenter."},
                 {{"supported", "available"}, {}, {"create", "sign in"}, "Game Center is ready."}};
    runOn("iPad OS");
    for (const auto& [facts, failing, expected, lastMessage] : cases) {
        journal.facts = facts;
        journal.failing = failing;
        facade.initGameCenter("board");
        EXPECT_EQ(calls(), expected);
        EXPECT_EQ(logged().back(), lastMessage);
    }
}

TEST_F(DeviceServicesTest, OnlyAScoreIsReportedForAPlayerWhoIsNotSignedIn) {
    const auto tryAll = [&] {
        facade.reportScore(42);
        facade.reportAchievement("first");
        facade.showLeaderboard();
        facade.showAchievements();
        facade.resetAchievements();
        return calls();
    };
    runOn("iPhone OS");
    journal.facts = {"supported", "available"};
    facade.initGameCenter("board");
    calls();
    // The score goes out although nobody is signed in, right after the offer to sign in; the other
    // four calls only log.
    EXPECT_EQ(tryAll(), (Lines{"offer sign-in", "score board 42"}));
    EXPECT_THAT(logged(), Contains("not logged in!").Times(4));
    EXPECT_TRUE(facade.isSignInPending());
    gameCenter.notices.emit(engine::GameCenterKit::Notice::signInFailed);
    EXPECT_FALSE(facade.isSignInPending());

    journal.facts = {"signed in"};
    journal.failing = {"achievements"};
    // Opening the achievements throws here and is only logged, so the reset after it still runs.
    EXPECT_EQ(tryAll(), (Lines{"score board 42", "achieve first 100", "leaderboard board", "reset"}));
    EXPECT_THAT(logged(), Contains("ERROR:broken"));
}

TEST_F(DeviceServicesTest, TheGameCenterButtonShowsWhatHasAnIdAndIsHiddenOnAndroid) {
    const engine::ClipPtr button = facade.getGamecenterBadge();
    stage.addChild(button);
    EXPECT_FALSE(button->visible);
    EXPECT_EQ(button->scaleX, 0.8);

    runOn("iPhone OS");
    // The same button comes back on the new system, and from then on it takes clicks.
    EXPECT_EQ(facade.getGamecenterBadge(), button);
    journal.facts = {"signed in"};
    facade.initGameCenter("board");
    click({20, 20});
    // With an empty leaderboard id the click falls back to the achievements; with a leaderboard id
    // it opened that instead.
    facade.initGameCenter("", "first");
    click({20, 20});
    EXPECT_EQ(calls(), (Lines{"leaderboard board", "achievements"}));
}

TEST_F(DeviceServicesTest, TheSaveButtonIsMadeAndWiredOnce) {
    stage.addChild(facade.getSaveImgBtn());
    EXPECT_EQ(facade.getSaveImgBtn()->parent(), &stage);
    click({20, 20});
    // One message for one click, though the button was asked for twice: a listener added on each
    // call would log it twice.
    EXPECT_EQ(logged(), Lines{"SaveImageToCameraRoll..."});
}

TEST_F(DeviceServicesTest, TheDailyNotificationReplacesTheLastAndGoesWhenSelected) {
    facade.sendLocalNotification("First");
    facade.sendLocalNotification("Second");
    notifications.selected.emit({"selected", 1234, "data"});
    // Each notification clears the earlier ones before it is scheduled, so only the second is
    // left, while reporting happens once. The selected one is then cancelled by the id it carries.
    EXPECT_EQ(calls(), (Lines{"report", "cancel all", "badge 1", "schedule", "cancel all", "badge 1", "schedule",
                              "cancel 1234"}));
    EXPECT_EQ(notifications.scheduled,
              (engine::Notification{1234, "Second", "Hello World!", 3600, engine::Notification::Icon::flag, true}));
}

TEST_F(DeviceServicesTest, AServiceThatThrowsIsOnlyLogged) {
    journal.failing = {"report", "schedule", "ask share"};
    facade.sendLocalNotification("Title");
    facade.initNativeShare();
    // The first two messages come from one call: reporting throws, and scheduling is still tried.
    EXPECT_EQ(logged(), (Lines{"ERROR:broken", "ERRORbroken", "ERROR::broken"}));
}

TEST_F(DeviceServicesTest, OnlyTheQuitDialogsOKEndsTheProgram) {
    lifecycle.init();
    facade.invokeDialog("Hello");
    EXPECT_EQ(dialogs.shown, (engine::Dialog{0, "Hello", "", {"OK"}}));
    // A plain dialog's OK has the same index as the quit dialog's, and must not end the program.
    dialogs.closed.emit("0");

    device.code = "zh-TW";
    facade.quitGameDialog();
    EXPECT_EQ(dialogs.shown, (engine::Dialog{0, "Are you sure to quit game?", "", {"OK", "Cancel"}}));
    dialogs.closed.emit("1");
    // No button chosen, which must not quit either.
    dialogs.closed.emit(std::nullopt);
    EXPECT_FALSE(headless.application.hasExited);

    // This setting, not the device's code, picks the dialog's language: zh-TW on the device still
    // gave English above.
    facade.SpecifiedLanguage = "zh";
    facade.quitGameDialog();
    EXPECT_EQ(dialogs.shown.title, "確認退出遊戲？");
    dialogs.closed.emit("0");
    EXPECT_TRUE(headless.application.hasExited);
}

TEST_F(DeviceServicesTest, SharesTheLanguagesTextOrTheNearestThatIsGiven) {
    facade.nativeShare("sc", "tc", "en", nullptr, "url");
    EXPECT_THAT(calls(), IsEmpty());

    // An empty text counts as not given. zh-CN without sc takes en rather than tc, fr without en
    // takes tc, and zh-TW with nothing else takes sc.
    const struct {
        std::string language, sc, tc, en, shared;
    } cases[] = {{"zh-CN", "sc", "tc", "en", "sc"}, {"zh-TW", "sc", "tc", "en", "tc"},
                 {"zh-HK", "sc", "tc", "en", "en"}, {"zh-CN", "", "tc", "en", "en"},
                 {"fr", "sc", "tc", "", "tc"},      {"zh-TW", "sc", "", "", "sc"}};
    journal.facts = {"supported"};
    for (const auto& [language, sc, tc, en, shared] : cases) {
        device.code = language;
        facade.nativeShare(sc, tc, en, runtime.makeImage(1, 1), "url");
        EXPECT_EQ(calls(), Lines{"share " + shared + " picture url"}) << language;
    }

    facade.initNativeShare();
    sharing.results.emit({engine::Sharing::Result::Kind::failed, "mail", "offline"});
    EXPECT_EQ(logged(), (Lines{"Share supported: true", "Share version: 2", "Share failed: mail offline"}));
}

TEST_F(DeviceServicesTest, ChineseRegionsAreReducedToTheirScript) {
    const struct {
        const char *code, *byScript, *asOne;
    } cases[] = {{"zh-CN", "zh-CN", "zh-CN"}, {"zh-SG", "zh-CN", "zh-CN"}, {"zh-HK", "zh-TW", "zh-CN"},
                 {"zh-MO", "zh-TW", "zh-CN"}, {"zh-TW", "zh-TW", "zh-CN"}, {"pt-BR", "pt-BR", "pt-BR"}};
    for (const auto& [code, byScript, asOne] : cases) {
        device.code = code;
        EXPECT_EQ(facade.getSysLang(), byScript);
        // Passing true folds Traditional into Simplified as well, so these Chinese codes give
        // zh-CN; pt-BR passes through unchanged.
        EXPECT_EQ(facade.getSysLang(true), asOne);
    }
}

TEST_F(DeviceServicesTest, AnUnknownStoreKeyOpensTheDefaultPageExceptOnApplesSystems) {
    for (const char* system : {"Linux", "Windows", "iPhone OS"}) {
        runOn(system);
        // The first key is for Apple's store, the second for the Android one, which Linux and
        // Windows use too. On iPhone OS the unknown key opens nothing, which is why seven calls
        // give six pages.
        facade.moreGames("toys", "unknown");
        facade.moreGames("unknown", "toys");
    }
    facade.moreGames();
    EXPECT_EQ(calls(), (Lines{"open android/default", "open android/toys", "open android/default", "open android/toys",
                              "open apple/toys", "open apple/default"}));
}

TEST_F(DeviceServicesTest, TheLogOverlayShowsTheLastMessageAndRisesToTheTopEverySecond) {
    const auto holder = stage.add<engine::Container>();
    facade.log("Earlier");
    facade.createLogUI(12, 20, holder.get());
    const engine::TextField& status = holder->text("txtStatus");
    // A message logged before the overlay existed is not shown.
    EXPECT_EQ(status.text(), "Ready");
    EXPECT_EQ(status.y, 20);
    EXPECT_EQ(status.width(), stage.stageWidth());
    facade.log("Later");
    EXPECT_EQ(status.text(), "Later");

    for (int second = 0; second < 2; ++second) {
        stage.add<engine::Container>();
        wait(1000);
        // The field was made in holder, but with each second it becomes the stage's own last
        // child, above the container just added.
        EXPECT_EQ(stage.children().back().get(), &status);
    }
}

}  // namespace
}  // namespace game
