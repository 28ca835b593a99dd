/*
 * Loads one packaged picture and cuts it into numbered frames that callers fetch by index.
 * `setupBitmaps` starts the load and queues its callback on `ready`; when the picture comes in,
 * `receive` cuts it and emits that signal. Changing the sheet or destroying it cancels the load
 * and replaces the signal, so queued callbacks go with it.
 */
#include "game/models/CachedBitmapSheet.h"

#include "engine/Faults.h"
#include "engine/Math.h"
#include "game/api/utils/ListUtility.h"
#include "game/api/utils/Tracer.h"

namespace game {

const std::string packagedPictureFolder = VELLORA_PICTURE_FOLDER "/";

CachedBitmapSheet::CachedBitmapSheet(engine::ImageLoader& loader, SheetInfo info)
    : loader(loader), sheetInfo(std::move(info)) {}

engine::Connection CachedBitmapSheet::setupBitmaps(Callback callback) {
    if (!load) {
        load = loader.load(packagedPictureFolder + sheetInfo.sheetName + (sheetInfo.isJPG ? ".jpg" : ".png"),
                           [this](const engine::ImagePtr& picture) { receive(picture); });
    }
    return ready.connect([callback = std::move(callback)] {
        try {
            callback();
        } catch (const engine::MissingArt&) {
            // Missing art passes through to the caller. Other exceptions are logged here, so one
            // failing callback does not keep the rest from running.
            throw;
        } catch (const std::exception& error) {
            Tracer::error("Error with callback.", error.what());
        }
    });
}

engine::Connection CachedBitmapSheet::changeSheetInfo(SheetInfo newInfo, Callback callback) {
    if (load) Tracer::info("Info was changed during load, load the new one.");
    dropLoad();
    sheetInfo = std::move(newInfo);
    return setupBitmaps(std::move(callback));
}

engine::ImagePtr CachedBitmapSheet::getBitmapData(int frame) const {
    return frame >= 0 && frame < std::ssize(bitmaps) ? bitmaps[frame] : nullptr;
}

void CachedBitmapSheet::destroy() {
    dropLoad();
    bitmaps.clear();
}

void CachedBitmapSheet::dropLoad() {
    load.cancel();
    ready = {};
}

void CachedBitmapSheet::receive(const engine::ImagePtr& picture) {
    bitmaps.clear();
    if (picture) cut(picture);
    hasLoaded = true;
    // With `load` cleared, a later `setupBitmaps` loads the picture afresh.
    load.cancel();

    // Last of all, since a callback may give this sheet back or load it again.
    std::exchange(ready, {}).emit();
}

void CachedBitmapSheet::cut(const engine::ImagePtr& picture) {
    // A size of 0 is replaced in `sheetInfo` itself, so `info()` reports the real size from here
    // on.
    if (sheetInfo.spriteWidth == 0) sheetInfo.spriteWidth = picture->width();
    if (sheetInfo.spriteHeight == 0) sheetInfo.spriteHeight = picture->height();
    // Doubles keep the fraction: a picture 250 wide with frames 100 wide gives 2.5 cells in one
    // row, hence 3 frames.
    const double width = sheetInfo.spriteWidth;
    const double height = sheetInfo.spriteHeight;

    // A last partial cell still makes a frame.
    const double cells = picture->width() / width * (sheetInfo.spritesPerRow ? picture->height() / height : 1);
    bitmaps.resize(engine::ceilToInt(cells));
    const int perRow = sheetInfo.spritesPerRow.value_or(engine::ceilToInt(cells));
    const auto& wanted = sheetInfo.limitedFrames;

    for (int frame = 0; frame < std::ssize(bitmaps); ++frame) {
        // Skipped frames stay null but keep their place, so the numbers of the others do not
        // shift.
        if (wanted && !ListUtility::contains(*wanted, frame)) continue;

        const int row = frame / perRow;
        const int column = frame % perRow;
        bitmaps[frame] = cells == 1 ? picture : picture->cut({column * width, row * height, width, height});
    }
}

}  // namespace game
