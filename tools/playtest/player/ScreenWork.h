#pragma once

#include <functional>
#include <string_view>

#include "playtest/player/Hand.h"

namespace playtest {

/// Finds the way into a working day of slot 1 from every other screen, and buys what it can afford on the way.
class ScreenWork {
public:
    ScreenWork(const game::GameModule& game, Hand& hand) : game(game), hand(hand) {}

    /// One frame's worth. False while a day is running with nothing in front of it.
    bool leadIntoDay();

private:
    void tapFirst(const engine::Container& screen, std::initializer_list<std::string_view> paths);
    void shop();
    [[nodiscard]] bool canAffordUpgrade() const;

    const game::GameModule& game;
    Hand& hand;
};

/// From the title, makes a new career in the empty slot 1 at that rank, by way of the developer's gesture and panel.
/// `beforeChoosing` runs once the rank is set, before a worker is chosen.
void startCareerAtRank(Pilot& pilot, int rank, const std::function<void()>& beforeChoosing = {});

}  // namespace playtest
