#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "playtest/Driver.h"
#include "playtest/player/Player.h"

namespace playtest {

/// Abuses the game with presses, drags, extra fingers, pauses and changes of focus. Between its wild spells a `Player`
/// takes over, so that the abuse reaches every station in every state.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed);

    /// Plays about that many frames, and leaves the game in the foreground with no finger down. Throws Stuck if the
    /// player, now and then asked to, can no longer get an order served.
    void play(int frames);
    /// A few frames of nothing but random input, from wherever the game stands.
    void runWild(int frames);

    [[nodiscard]] int wildFrames() const { return wildCount; }

private:
    static constexpr int fingerCount = 3;

    /// A finger that is down, and where it is going.
    struct Stroke {
        engine::Point at;
        engine::Point target;
    };

    void meddle(int frames);
    void drum(int frames);
    void playWell(int presses);
    void serveAnOrder();
    void calmDown();

    void misbehave(int firstFinger);
    void moveFinger(int finger);
    void putDown(engine::Point at, int finger);
    void liftFinger(int finger);
    [[nodiscard]] engine::Point anywhere();
    [[nodiscard]] engine::Point somewhereThatMatters();

    [[nodiscard]] int below(int count) { return static_cast<int>(generator() % count); }
    [[nodiscard]] bool oneIn(int count) { return below(count) == 0; }

    Driver& driver;
    Player player;
    std::mt19937_64 generator;
    std::array<std::optional<Stroke>, fingerCount> strokes;
    int wildCount = 0;
    int spellsSinceProgress = 0;
};

}  // namespace playtest
