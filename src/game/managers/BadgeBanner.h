#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/display/Clip.h"

namespace game {

class GameModule;

/// The banner that drops from the top edge to announce earned badges, one after another. It keeps its own time, so it
/// runs over every screen and while the day is paused. A press sends it away early.
class BadgeBanner {
public:
    struct Announcement {
        int badge = 0;
        std::string title;
        std::string description;
        std::int64_t reward = 0;  ///< In cents; always whole dollars.
    };

    explicit BadgeBanner(GameModule& gameObj);

    void showEarningBadge(Announcement announcement);

private:
    void checkForDisplayingBadges();
    void loadBadgeIcon(int badge);
    void thumbLoaded(engine::ImagePtr icon);
    void animateBadgeDropdown();
    void drop();
    void rise();
    void clickBadgeDropdown();
    void finish();

    GameModule& gameObj;
    std::deque<Announcement> badgeQueue;  ///< The first is the one on screen.
    engine::ClipPtr badgeDropdown;
    engine::Connections handlers;
    int dropdownOnScreenTimer = 0;  ///< 0 while dropping; counts through the hold; stays at its end while rising.
    bool thumbIsLoaded = false;
};

}  // namespace game
