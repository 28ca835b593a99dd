#pragma once

#include "engine/library/Library.h"

namespace game {

/// The buttons that ask for a picture to be saved. No device is asked for its camera roll, so a press is only logged.
class ImageSaver {
public:
    explicit ImageSaver(engine::Library& library) : library(library) {}

    /// Always the same one, which the caller puts on the stage.
    [[nodiscard]] engine::ClipPtr button();
    void enable(engine::DisplayObject& control);
    static void save();

    engine::ImagePtr picture;

private:
    engine::Library& library;
    engine::ClipPtr ownButton;
    engine::Connections presses;
};

}  // namespace game
