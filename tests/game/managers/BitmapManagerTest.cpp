/*
 * These tests cover how sprite sheets are loaded, shared and cut into frames. A sheet is asked for
 * with a callback, the load completes while the game is stepped, and the frames can be read after
 * that. Destroying or retargeting a sheet in between must silence the old callback.
 */
#include "game/data/SheetTable.h"
#include "game/managers/BitmapManager.h"
#include "support/TestGame.h"

namespace game {
namespace {

const SheetInfo kiwiBlend{.sheetName = "mixables/kiwi", .spriteWidth = 166, .spriteHeight = 166, .totalFrames = 5};
const SheetInfo portrait{
    .sheetName = "customers/customer_Mimsy_large", .spriteWidth = 230, .spriteHeight = 215, .spritesPerRow = 8};

}  // namespace

TEST(BitmapManager, EveryPreloadedSheetHasItsFramesAtItsSize) {
    TestGame test;
    for (const SheetInfo& info : sheetTable()) {
        // Frames count from 0, so the last one exists only if the picture is large enough for the
        // whole sheet.
        const auto last = test.game.bitmapManager->getSheetBitmapData(info.sheetName, info.totalFrames - 1);
        ASSERT_TRUE(last) << info.sheetName;
        EXPECT_EQ(std::pair(last->width(), last->height()), std::pair(info.spriteWidth, info.spriteHeight))
            << info.sheetName;
    }
    // A frame that is missing from a known sheet still yields a bitmap, though without an image,
    // while an unknown sheet yields null.
    EXPECT_EQ(test.game.bitmapManager->getNewBitmap("mix_meter", 14)->image, nullptr);
    EXPECT_EQ(test.game.bitmapManager->getNewBitmap("no_such_sheet"), nullptr);
}

TEST(BitmapManager, TwoUsersShareATemporarySheetAndAreBothCalledBack) {
    TestGame test;
    BitmapManager& cache = *test.game.bitmapManager;
    int calls = 0;
    const SheetPtr sheet = cache.getTemporarySheet(kiwiBlend);
    const auto first = sheet->setupBitmaps([&] { ++calls; });
    const auto second = cache.getTemporarySheet(kiwiBlend)->setupBitmaps([&] { ++calls; });
    test.step(2);
    EXPECT_EQ(calls, 2);

    // Each getTemporarySheet call counts as one use. The first removal leaves frame 4 readable,
    // and the second frees the pixels even though this test still holds the sheet.
    cache.removeTemporaryUse(kiwiBlend.sheetName);
    EXPECT_TRUE(sheet->getBitmapData(4));
    cache.removeTemporaryUse(kiwiBlend.sheetName);
    EXPECT_FALSE(sheet->getBitmapData(4));
    EXPECT_FALSE(cache.getTemporarySheet(kiwiBlend)->isLoaded());
}

TEST(CachedBitmapSheet, ALoadThatIsDestroyedOrRetargetedNeverCallsBack) {
    TestGame test;
    CachedBitmapSheet dropped(test.game.runtime.loader, kiwiBlend);
    const auto never = dropped.setupBitmaps([] { ADD_FAILURE(); });
    dropped.destroy();

    CachedBitmapSheet sheet(test.game.runtime.loader, kiwiBlend);
    const auto stale = sheet.setupBitmaps([] { ADD_FAILURE(); });
    SheetInfo limited = portrait;
    limited.limitedFrames = {9};
    int calls = 0;
    const auto fresh = sheet.changeSheetInfo(limited, [&] { ++calls; });
    test.step();

    EXPECT_FALSE(dropped.getBitmapData(0));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sheet.getBitmapData(0));
    const auto whole = test.game.runtime.loader.loadNow(packagedPictureFolder + portrait.sheetName + ".png");
    // With 8 sprites in a row, frame 9 lies in the second row and second column, so its corner is
    // at x = 230, y = 215.
    EXPECT_EQ(sheet.getBitmapData(9)->pixels().data, whole->cut({230, 215, 230, 215})->pixels().data);
}

TEST(CachedBitmapSheet, AMissingFileOrAFailingCallbackIsReportedAndHangsNothing) {
    TestGame test;
    CachedBitmapSheet sheet(test.game.runtime.loader, {.sheetName = "no_such_sheet"});
    const auto callback = sheet.setupBitmaps([] { throw std::runtime_error("spilt"); });
    test.step();

    // A failed load counts as loaded too, otherwise whoever waits for the sheet would wait
    // forever.
    EXPECT_TRUE(sheet.isLoaded());
    EXPECT_FALSE(sheet.getBitmapData(0));
    EXPECT_THAT(std::exchange(test.log.problems, {}),
                testing::ElementsAre(testing::HasSubstr("no_such_sheet.png"), "3:Error with callback.,spilt"));
}

}  // namespace game
