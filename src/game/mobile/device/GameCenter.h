#pragma once

#include "game/mobile/ServiceContext.h"

namespace game {

/// The player's leaderboard and achievements on iOS, and the button that shows them.
class GameCenter {
public:
    explicit GameCenter(ServiceContext& context) : context(context), kit(*context.services.gameCenter) {}

    /// Starts signing the player in. Either id may be empty.
    void init(const std::string& leaderboard, const std::string& achievement);

    /// Reports also for a player who is not signed in, after offering the sign-in.
    void reportScore(std::int64_t score);
    void reportAchievement(const std::string& id);
    void showLeaderboard();
    void showAchievements();
    void resetAchievements();

    [[nodiscard]] bool isSignInPending() const { return awaitsSignIn; }

    /// Always the same one, which the caller puts on the stage.
    [[nodiscard]] engine::ClipPtr button();

private:
    [[nodiscard]] bool createKit();
    [[nodiscard]] bool checkSignedIn();
    void handleNotice(engine::GameCenterKit::Notice notice);
    void clickButton();

    ServiceContext& context;
    engine::GameCenterKit& kit;
    std::string leaderboardId;
    std::string achievementId;
    bool awaitsSignIn = false;
    engine::ClipPtr badge;
    engine::Connection badgePress;
    engine::Connection noticeListener;
};

}  // namespace game
