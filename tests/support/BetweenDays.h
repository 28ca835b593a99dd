#pragma once

#include "engine/display/Bitmap.h"
#include "support/TestGame.h"

/// The game with what the tests of the screens between days need: careers to start from, and ways to read a screen.
class BetweenDays : public TestGame {
public:
    using TestGame::TestGame;

    /// A career at rank 2 with nothing to announce, as the panel starts to slide in.
    void openPanel(const ProfileChange& change = {});

    /// Of the upgrades, all are owned but the first `count`.
    static void leaveOnOffer(game::Profile& career, int count);
    static void addNewCustomer(game::Profile& career);
    void addNewTopping(game::Profile& career, std::string_view id) const;

    [[nodiscard]] bool shows(std::string_view path) const { return findShown(path) != nullptr; }
    [[nodiscard]] std::string textOf(std::string_view path) const;

    /// The picture on the stage that shows this frame of a preloaded sheet; none if none does.
    [[nodiscard]] const engine::Bitmap* pictureOf(std::string_view sheet, int frame) const;

    [[nodiscard]] bool isVideoShowing() const;
    void closeVideo();
};
