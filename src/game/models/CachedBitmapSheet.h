#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/library/ImageLoader.h"

namespace game {

/// Where the packaged sheets, thumbnails and badge icons lie within the assets: where the baker puts them.
extern const std::string packagedPictureFolder;

/// Which file a sheet is, and how it is cut.
struct SheetInfo {
    std::string sheetName;  ///< the path under the picture folder, without its ending
    int spriteWidth = 0;    ///< 0: the whole picture's
    int spriteHeight = 0;
    int totalFrames = 1;                            ///< what its users step through; cutting does not use it
    std::optional<int> spritesPerRow;               ///< none: one row
    std::optional<std::vector<int>> limitedFrames;  ///< if given, the other frames stay empty
    bool isJPG = false;
};

/// One packaged picture, cut into equal frames that are numbered from 0. A picture that cannot be read leaves the
/// sheet loaded, without frames.
class CachedBitmapSheet {
public:
    using Callback = std::function<void()>;

    CachedBitmapSheet(engine::ImageLoader& loader, SheetInfo info);
    CachedBitmapSheet(const CachedBitmapSheet&) = delete;
    CachedBitmapSheet& operator=(const CachedBitmapSheet&) = delete;

    /// Starts the load unless it runs already. Everyone who still holds their connection is called back once.
    engine::Connection setupBitmaps(Callback callback);

    /// Loads another file in place of this one, whose callbacks are dropped. The old frames stay until it is in.
    engine::Connection changeSheetInfo(SheetInfo newInfo, Callback callback);

    /// None for a frame that the sheet does not have.
    [[nodiscard]] engine::ImagePtr getBitmapData(int frame) const;

    [[nodiscard]] const SheetInfo& info() const { return sheetInfo; }
    [[nodiscard]] int totalFrames() const { return sheetInfo.totalFrames; }
    [[nodiscard]] bool isLoaded() const { return hasLoaded; }

    /// Frees the frames, and drops a running load with its callbacks.
    void destroy();

private:
    void dropLoad();
    void receive(const engine::ImagePtr& picture);
    void cut(const engine::ImagePtr& picture);

    engine::ImageLoader& loader;
    SheetInfo sheetInfo;
    std::vector<engine::ImagePtr> bitmaps;
    bool hasLoaded = false;
    engine::Connection load;
    engine::Signal<> ready;
};

using SheetPtr = std::shared_ptr<CachedBitmapSheet>;

}  // namespace game
