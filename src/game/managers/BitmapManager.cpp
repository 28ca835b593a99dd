/*
 * Keeps two sets of bitmap sheets. The fixed set is built from the sheet table in the constructor
 * and loaded as a chain, in which the completion of one sheet starts the next. The temporary set
 * is counted by use: the first request creates a sheet and the last return destroys it, so each
 * request needs exactly one return.
 */
#include "game/managers/BitmapManager.h"

#include "game/api/utils/Tracer.h"
#include "game/core/GameModule.h"
#include "game/data/SheetTable.h"

namespace game {

BitmapManager::BitmapManager(GameModule& gameObj) : gameObj(gameObj) {
    for (const SheetInfo& info : sheetTable())
        cachedSheets[info.sheetName] = std::make_shared<CachedBitmapSheet>(gameObj.runtime.loader, info);
}

void BitmapManager::setupSpriteBitmaps() {
    startBitmapTime = gameObj.runtime.clock.now();
    sheetsRendered = 0;
    loadNextSheet();
}

void BitmapManager::loadNextSheet() {
    if (sheetsRendered == sheetTable().size()) {
        gameObj.finishedPreloadingImages();
        Tracer::info("Milliseconds spent preloading", gameObj.runtime.clock.now() - startBitmapTime);
        return;
    }
    // The index moves on before the setup starts, so the callback finds the following sheet. With
    // three sheets, the fourth call reports the end.
    preloading = getCachedSheet(sheetTable()[sheetsRendered++].sheetName)->setupBitmaps([this] { loadNextSheet(); });
    gameObj.cyclePreloadMessage();
}

SheetPtr BitmapManager::getCachedSheet(std::string_view sheetId) const {
    const auto found = cachedSheets.find(sheetId);
    return found == cachedSheets.end() ? nullptr : found->second;
}

engine::BitmapPtr BitmapManager::getNewBitmap(std::string_view sheetId, int frame) const {
    const SheetPtr sheet = getCachedSheet(sheetId);
    return sheet ? std::make_shared<engine::Bitmap>(sheet->getBitmapData(frame)) : nullptr;
}

engine::ImagePtr BitmapManager::getSheetBitmapData(std::string_view sheetId, int frame) const {
    const SheetPtr sheet = getCachedSheet(sheetId);
    return sheet ? sheet->getBitmapData(frame) : nullptr;
}

SheetPtr BitmapManager::getTemporarySheet(const SheetInfo& info) {
    // A new id gets an empty entry with 0 uses here. For a known id the existing sheet is shared,
    // and the rest of info is ignored.
    auto& [sheet, uses] = temporarySheets[info.sheetName];
    if (!sheet) {
        Tracer::log("Create this temporary sheet (" + info.sheetName + ")");
        sheet = std::make_shared<CachedBitmapSheet>(gameObj.runtime.loader, info);
    }
    ++uses;
    return sheet;
}

void BitmapManager::removeTemporaryUse(const std::string& sheetId) {
    Tracer::log("Remove temporary: " + sheetId);
    const auto found = temporarySheets.find(sheetId);
    if (found == temporarySheets.end()) {
        Tracer::log("Could not find " + sheetId + " to remove temporary use!");
        return;
    }

    auto& [sheet, uses] = found->second;
    --uses;
    Tracer::log(sheetId + " Temporary Uses: " + std::to_string(uses));
    // With two users the first return leaves 1 and keeps the sheet; the second leaves 0 and
    // destroys it.
    if (uses > 0) return;

    Tracer::log("(Destroy!)");
    sheet->destroy();
    temporarySheets.erase(found);
}

// Disregards the use counts. A use given back afterwards finds no entry and is merely logged.
void BitmapManager::clearTemporarySheets() {
    for (const auto& [id, temporary] : temporarySheets) temporary.sheet->destroy();
    temporarySheets.clear();
    Tracer::log("Temporary Sheets Cleared");
}

}  // namespace game
