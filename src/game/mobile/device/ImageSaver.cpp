/*
 * Builds its button at the first request and wires presses on enabled controls to save.
 */
#include "game/mobile/device/ImageSaver.h"

#include "game/api/utils/Tracer.h"

namespace game {

engine::ClipPtr ImageSaver::button() {
    if (!ownButton) {
        ownButton = library.makeClip("SaveImageBtn");
        enable(*ownButton);
    }
    return ownButton;
}

void ImageSaver::enable(engine::DisplayObject& control) {
    // Enabling a control twice makes one press run save twice.
    presses += control.onMouseDown([](const engine::PointerEvent&) { save(); });
}

void ImageSaver::save() {
    Tracer::debug("SaveImageToCameraRoll...");
}

}  // namespace game
