#pragma once

#include <cstdint>
#include <string>

#include "engine/events/Signal.h"

namespace engine {

class Stage;

struct RatingTexts {
    std::string title;
    std::string message;
    std::string rateButton;
    std::string laterButton;
    std::string neverButton;

    bool operator==(const RatingTexts&) const = default;
};

/// Asks the player to rate the game in its store, once it has been launched and played often enough.
class RatingKit {
public:
    enum class Notice { rated, declined, neverRates, promptFailed, promptShown };

    virtual ~RatingKit() = default;

    [[nodiscard]] virtual bool isSupported() const { return false; }
    [[nodiscard]] virtual std::string version() const { return {}; }
    virtual void create(const std::string& /*storeAppId*/, const RatingTexts&, int /*launchesNeeded*/) {}

    /// The system's own view for rating, which takes the prompt's place.
    [[nodiscard]] virtual bool hasSystemView() const { return false; }
    virtual void useSystemView() {}
    virtual void useAmazonStore() {}
    virtual void useInlineStoreView(bool /*isInline*/) {}

    virtual void countLaunch() {}
    virtual void countEvent() {}
    [[nodiscard]] virtual bool hasRatedThisVersion() const { return false; }
    [[nodiscard]] virtual bool areConditionsMet() const { return false; }

    virtual void showPrompt(const std::string& /*title*/, const std::string& /*message*/) {}
    virtual void showRatingsPage() {}

    Signal<Notice> notices;
};

/// The store's leaderboards and achievements.
class GameCenterKit {
public:
    enum class Notice {
        signedIn,
        signInFailed,
        achievementsOpened,
        achievementsClosed,
        leaderboardOpened,
        leaderboardClosed,
        achievementReported,
        achievementFailed,
        achievementsReset,
        resetFailed,
        scoreReported,
        scoreFailed,
    };

    virtual ~GameCenterKit() = default;

    [[nodiscard]] virtual bool isSupported() const { return false; }

    /// May throw.
    virtual void create(Stage&) {}

    /// Whether this version of the system has it; asked once it is created.
    [[nodiscard]] virtual bool isAvailable() const { return false; }

    virtual void signIn() {}
    [[nodiscard]] virtual bool isSignedIn() const { return false; }
    virtual void showDeferredSignIn() {}

    virtual void reportScore(const std::string& /*leaderboardId*/, std::int64_t /*score*/) {}
    virtual void showLeaderboard(const std::string& /*leaderboardId*/) {}

    virtual void reportAchievement(const std::string& /*id*/, int /*percent*/) {}
    virtual void resetAchievements() {}

    /// May throw.
    virtual void showAchievements() {}

    Signal<Notice> notices;
};

}  // namespace engine
