#pragma once

#include "engine/display/Bitmap.h"
#include "game/screens/menu/MainMenuScreen.h"
#include "support/TestGame.h"

/// A day that has been paused, with the menu's first section at rest.
class PausedGame : public TestGame {
public:
    static constexpr int slideFrames = 11;

    explicit PausedGame(const ProfileChange& change = {}, const playtest::DriverOptions& options = {})
        : TestGame(options) {
        startDay(2, change);
        pause();
    }

    void pause() {
        press("pause_btn");
        step(slideFrames);
    }

    /// Leafs on to a section and lets it arrive.
    void turnTo(std::string_view section) {
        while (!menu().child(section).visible) press("mainMenuMC.right_btn");
        step(slideFrames);
    }

    /// Whether some frames pass with nothing to draw again.
    [[nodiscard]] bool standsStill() {
        const engine::DrawList atRest = platform.runtime.stage.drawList();
        step(7);
        return platform.runtime.stage.drawList() == atRest;
    }

    [[nodiscard]] engine::Clip& menu() const { return *game.mainMenuScreen->clip; }
    [[nodiscard]] const std::string& text(std::string_view path) const { return menu().text(path).text(); }

    [[nodiscard]] engine::ImagePtr loadPicture(const std::string& file) {
        return platform.runtime.loader.loadNow(game::packagedPictureFolder + file);
    }

    /// Whether an image has the pixels of a packaged picture.
    [[nodiscard]] bool isPicture(const engine::ImagePtr& image, const std::string& file) {
        return image && image->pixels().data == loadPicture(file)->pixels().data;
    }
};
