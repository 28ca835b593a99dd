/*
 * Signs the player in to Game Center and passes scores, achievements and their views to the kit.
 * init checks platform, support, creation and system level in this order and stops at the first
 * that fails; only after them does it connect the notices and sign in. The answer arrives through
 * handleNotice. Views and achievements need a signed-in player, while a score on iOS is passed on
 * regardless.
 */
#include "game/mobile/device/GameCenter.h"

namespace game {
namespace {

using Notice = engine::GameCenterKit::Notice;

constexpr int complete = 100;  // per cent
constexpr double buttonScale = 0.8;

}  // namespace

void GameCenter::init(const std::string& leaderboard, const std::string& achievement) {
    if (!context.isIOS()) return;

    // Stored before the further checks, so the button and reportScore have their ids even if init
    // stops below.
    leaderboardId = leaderboard;
    achievementId = achievement;
    if (!kit.isSupported()) return context.log("GameCenter is not supported on this platform.");
    if (!createKit()) return;

    context.log("Checking os level support...");
    if (!kit.isAvailable()) return context.log("this ios version doesn't have gameCenter.");

    // Connected before signIn, so that an answer given at once is heard.
    noticeListener = kit.notices.connect([this](Notice notice) { handleNotice(notice); });
    context.log("try auth user.");
    kit.signIn();
    context.log("waiting for auth...");
    context.log("Game Center is ready.");
}

void GameCenter::reportScore(std::int64_t score) {
    if (!context.isIOS()) return;

    if (!kit.isSignedIn()) {
        awaitsSignIn = true;
        kit.showDeferredSignIn();
    }
    kit.reportScore(leaderboardId, score);
    context.log("################# GameCenter ################### Report Score- " + std::to_string(score));
}

void GameCenter::reportAchievement(const std::string& id) {
    // Sends the id passed in; the stored achievementId only decides whether the button opens the
    // achievements.
    if (context.isIOS() && checkSignedIn()) kit.reportAchievement(id, complete);
}

void GameCenter::showLeaderboard() {
    // There is no platform check here or in showAchievements; both rest on the signed-in state
    // alone.
    if (checkSignedIn()) kit.showLeaderboard(leaderboardId);
}

void GameCenter::showAchievements() {
    if (checkSignedIn()) context.attempt("ERROR:", [this] { kit.showAchievements(); });
}

void GameCenter::resetAchievements() {
    if (checkSignedIn()) kit.resetAchievements();
}

engine::ClipPtr GameCenter::button() {
    // Made and connected once, so later calls add no second press listener to the badge.
    if (!badge) {
        badge = context.runtime.library.makeClip("GamecenterMc");
        badge->setScale(buttonScale);
        badgePress = badge->onMouseDown([this](const engine::PointerEvent&) { clickButton(); });
    }
    badge->visible = !context.isAndroid();
    return badge;
}

bool GameCenter::createKit() {
    context.log("initializing GameCenter...");
    // A failed attempt makes init stop before it asks the kit for anything more.
    if (!context.attempt("ERROR:", [this] { kit.create(context.runtime.stage); })) return false;

    context.log("GameCenter Initialized.");
    return true;
}

bool GameCenter::checkSignedIn() {
    if (kit.isSignedIn()) return true;

    context.log("not logged in!");
    return false;
}

void GameCenter::handleNotice(Notice notice) {
    switch (notice) {
        case Notice::signedIn: return context.log("Signed in.");
        case Notice::signInFailed: awaitsSignIn = false; return context.log("Sign-in failed.");
        case Notice::achievementsOpened: return context.log("Achievements opened.");
        case Notice::achievementsClosed: return context.log("Achievements closed.");
        case Notice::leaderboardOpened: return context.log("Leaderboard opened.");
        case Notice::leaderboardClosed: return context.log("Leaderboard closed.");
        case Notice::achievementReported: return context.log("Achievement reported.");
        case Notice::achievementFailed: return context.log("Achievement report failed.");
        case Notice::achievementsReset: return;
        case Notice::resetFailed: return context.log("Achievement reset failed.");
        case Notice::scoreReported: return context.log("Score reported.");
        case Notice::scoreFailed: return context.log("Score report failed.");
    }
}

void GameCenter::clickButton() {
    // With both ids set, one press asks for both views, the leaderboard first; with neither, it
    // does nothing. A player who is not signed in gets only log lines.
    if (!leaderboardId.empty()) showLeaderboard();
    if (!achievementId.empty()) showAchievements();
}

}  // namespace game
