/*
 * Checks how a cup fills, blends, is topped and is handed over. The first tests ask the arithmetic
 * of `CupContents` and `CupBlending` directly, with exact numbers. The `Cup` tests run a whole
 * kitchen instead, where actions only start a movement, so each is followed by a wait before the
 * result is read.
 */
#include "game/managers/TicketManager.h"
#include "game/models/CupBlending.h"
#include "game/models/CupTopper.h"
#include "game/screens/topping/ToppingScreen.h"
#include "support/Kitchen.h"

using namespace game;

namespace {

/// Takes a cup through the kitchen, and gives it a layer of cream.
Cup& bringToTopping(Kitchen& k) {
    // The wait for the station comes first and settling second, since the current cup is read from
    // the topping screen straight afterwards.
    k.carry(k.startBlend(0), {330, 285});
    k.waitForStation(StationName::topping);
    k.settle();

    Cup& cup = *k.game.toppingScreen->currentCup();
    EXPECT_FALSE(cup.cupCanFinish());
    cup.topper()->startPouring("whippedcream");
    k.waitUntil("the cream", [&] { return !cup.topper()->isPouring(); });
    EXPECT_TRUE(cup.cupCanFinish());
    return cup;
}

}  // namespace

TEST(CupContents, TheMeterMovesEachPourEitherSideOfItsSizesIdeal) {
    const struct {
        const char* size;
        // On the medium cup the second half of the meter is worth 10 units of ice cream (65 to 75)
        // and 6 of the mixable layer (24 to 30).
        double fraction, iceCream, layer;
    } cases[] = {{"small", 0, 30, 6}, {"medium", 0.5, 65, 24}, {"medium", 1, 75, 30}, {"large", 1, 110, 42}};

    for (const auto [size, fraction, iceCream, layer] : cases) {
        EXPECT_EQ(CupContents(size).iceCreamHeightFor(fraction), iceCream) << size;
        EXPECT_EQ(CupContents(size).mixableLayerFor(fraction), layer) << size;
    }
}

TEST(CupContents, BlendingLiftsTheIceCreamButNeverOverTheCupsLimit) {
    const struct {
        const char* size;
        double filled;
        int frames;
        // Ten frames at speed 1 lift the medium cup by 5, half a unit each. 4000 frames would lift
        // it by 2000, but it stops at 55 + 25 = 80, and the small one at 50 + 10 = 60.
        double rise;
    } cases[] = {{"medium", 55, 10, 5}, {"medium", 55, 4000, 25}, {"small", 50, 4000, 10}};

    for (const auto [size, filled, frames, rise] : cases) {
        CupContents contents(size);
        contents.iceCreamAmount = filled;
        for (int frame = 0; frame < frames; ++frame) contents.blend(1);
        EXPECT_EQ(contents.currentRiseAmount, rise) << size;
        EXPECT_EQ(contents.totalTimeBlended, frames);
        EXPECT_LE(contents.getPercentBlended(), 1);
    }
}

TEST(CupBlending, TheMixInChangesAtEachBlendAndTheSyrupIsInBeforeHalfTime) {
    const struct {
        // The mix-in changes every 900 frames of 3600. The syrup changes every 240 (1679 / 240 is
        // still 6, 1680 / 240 is 7) and then stays at 7.
        int time, mixable, syrup;
    } cases[] = {{0, 0, 0},    {899, 0, 3},  {900, 1, 3},  {1679, 1, 6},
                 {1680, 1, 7}, {1800, 2, 7}, {2700, 3, 7}, {3600, 4, 7}};

    for (const auto [time, mixable, syrup] : cases) {
        EXPECT_EQ(CupBlending::mixableFrameAt(time / 3600.0), mixable) << time;
        EXPECT_EQ(CupBlending::syrupFrameAt(time / 3600.0), syrup) << time;
    }
}

TEST(Cup, GivesBackEachSheetAsSoonAsItHasNoMoreUseForIt) {
    Kitchen k;
    // Leases the sheet anew and asks at once: it is loaded already only if something else holds
    // it. The lease is a temporary, so asking does not keep the sheet.
    const auto isHeld = [&](const std::string& sheetName) {
        SheetInfo info;
        info.sheetName = sheetName;
        return SheetLease(*k.game.bitmapManager, info).sheet()->isLoaded();
    };

    const Cup& cup = k.startBlend(0);
    EXPECT_TRUE(isHeld("mixableparts/strawberries_layer"));
    k.step(200);
    for (const char* part : {"strawberries_layer", "strawberries_falling", "berrysyrup_falling"})
        EXPECT_FALSE(isHeld(std::string("mixableparts/") + part)) << part;
    EXPECT_TRUE(isHeld("mixables/strawberries") && isHeld("mixables/berrysyrup"));

    k.carry(cup, {155, 300});
    k.settle();
    EXPECT_FALSE(isHeld("mixables/strawberries") || isHeld("mixables/berrysyrup"));
}

TEST(Cup, ListsWhatItHoldsOfAnOrderOnceForEachPiece) {
    Kitchen k;
    Cup& cup = bringToTopping(k);
    for (const char* piece : {"cherries", "bananas", "cherries"}) cup.topper()->addPlaceable(piece, {240, 100});

    // Bananas are not in the order, and chocosyrup is not in the cup, which was filled with
    // berrysyrup. The ingredient comes before the size, and the second cherry is listed again.
    EXPECT_THAT(
        cup.getToppingsAndIngredientNames(
            {{"medium"}, {"regular"}, {"strawberries"}, {"chocosyrup"}, {"whippedcream"}, {"cherries", "", ""}}),
        testing::ElementsAre("strawberries", "medium", "whippedcream", "cherries", "cherries"));
}

TEST(Cup, ThatLeavesWithItsTicketDuringASlideStillReachesTheHandOver) {
    Kitchen k;
    // An order is taken first because the hanger's ticket is dereferenced below.
    k.pressWhenReady("takeorder_btn");
    k.waitForStation(StationName::takeOrder);
    k.waitForStation(StationName::order);
    Cup& cup = bringToTopping(k);
    cup.finishSundae();
    k.settle();
    EXPECT_EQ(cup.ticketTentClip()->x, Cup::tentTargetX);

    cup.attachTicket(*k.game.ticketManager->hangerTicket());
    cup.moveFromTopping();
    k.step(3);
    // Starts the slide three steps after the cup sets off, so that the two movements overlap.
    k.game.hud->startTransition(StationName::mix);
    k.waitUntil(
        "the cup to be turned away", [&] { return cup.move() == Cup::Move::toGiveOrder; }, 10);
    k.waitForStation(StationName::giveOrder);
}
