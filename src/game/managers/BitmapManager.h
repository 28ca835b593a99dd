#pragma once

#include "engine/display/Bitmap.h"
#include "engine/system/Clock.h"
#include "game/models/CachedBitmapSheet.h"

namespace game {

class GameModule;

/// The sheet cache: the preloaded sheets, which serve the whole run, and the temporary ones that cups share.
class BitmapManager {
public:
    explicit BitmapManager(GameModule& gameObj);

    /// Loads the preloaded sheets one after another, then tells the hub.
    void setupSpriteBitmaps();

    /// These three search the preloaded sheets only, and give none for an id that is not among them.
    [[nodiscard]] SheetPtr getCachedSheet(std::string_view sheetId) const;
    [[nodiscard]] engine::BitmapPtr getNewBitmap(std::string_view sheetId, int frame = 0) const;
    [[nodiscard]] engine::ImagePtr getSheetBitmapData(std::string_view sheetId, int frame = 0) const;

    /// The shared sheet of that id, with one more use. The caller loads it if it is not loaded.
    [[nodiscard]] SheetPtr getTemporarySheet(const SheetInfo& info);

    /// The last use to be given back destroys the sheet.
    void removeTemporaryUse(const std::string& sheetId);
    void clearTemporarySheets();

private:
    struct TemporarySheet {
        SheetPtr sheet;
        int uses = 0;
    };

    void loadNextSheet();

    GameModule& gameObj;
    std::map<std::string, SheetPtr, std::less<>> cachedSheets;
    std::map<std::string, TemporarySheet> temporarySheets;
    std::size_t sheetsRendered = 0;
    engine::Milliseconds startBitmapTime = 0;
    engine::Connection preloading;
};

}  // namespace game
