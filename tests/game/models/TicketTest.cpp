/*
 * Checks the ticket's two pictures and then how a ticket is dragged. The `TicketPictures` tests
 * draw the expected pictures from the same sheets, cell by cell, and compare pixels, so the
 * positions in the tables must match the layout of the sheets. The `TicketDrag` tests prepare a
 * whole sundae in the fixture, then press, move and lift a finger and follow the ticket from the
 * hanger to the cup's tent. They read positions only after a step or after everything has settled,
 * since movements take time.
 */
#include "game/data/FoodData.h"
#include "game/data/SheetTable.h"
#include "game/managers/BitmapManager.h"
#include "game/models/Cup.h"
#include "support/CounterTest.h"

using namespace game;
using engine::Point;

namespace {

TEST(TicketPictures, ItemsAndTheirCoversGoFromTheBottomUpOnBothTickets) {
    TestGame g;
    const BitmapManager& sheets = *g.game.bitmapManager;
    CustomerOrder order{"large", "smooth", "kiwi", "mintsyrup", {"lemoncream", "chocotop", "nuts"}, {}};
    order.addPlaceables("", "cherries", "waffle");
    order.addPlaceables("mint");

    // Where each item's cell is found, on the large ticket's sheet and the small one's.
    struct Cells {
        engine::Rect large, small;
    };
    // The place in the list divided by the columns gives the row, and the remainder the column.
    // With 12 columns, index 14 is in row 1, column 2, and its large cell of 85 by 26 starts at
    // (170, 26). An id that is not in the list would give the cell after the last one.
    const auto cellsOf = [](const FoodData::Ids& ids, std::string_view id, int columns, Point large, Point small) {
        const auto [row, column] = std::div(static_cast<int>(std::ranges::find(ids, id) - ids.begin()), columns);
        return Cells{{column * large.x, row * large.y, large.x, large.y},
                     {column * small.x, row * small.y, small.x, small.y}};
    };
    const auto pour = [&](auto id) { return cellsOf(FoodData::getSheetPourables(), id, 12, {85, 26}, {16, 3}); };
    const auto mixable = [&](auto id) { return cellsOf(FoodData::getSheetMixables(), id, 18, {34, 34}, {5, 5}); };
    const auto placeable = [&](auto id) { return cellsOf(FoodData::getSheetPlaceables(), id, 15, {24, 24}, {4, 4}); };
    const auto size = cellsOf(FoodData::getSheetSizes(), "large", 3, {18, 17}, {3, 5});
    // In the order in which the ticket is filled, from the bottom up. The order of the rows
    // matters, because the covers are matched to them by index. Red and white covers alternate
    // from layer to layer and on through the rows of placeables.
    const struct {
        std::string sheet;
        int frame;
        Cells cells;
        Point large, small;
        std::string cover;
    } items[] = {
        {"size", 2, {{0, 0, 18, 17}, size.small}, {4, 200}, {3, 32}, "sizecover"},
        {"blend",
         0,
         cellsOf(FoodData::getSheetBlends(), "smooth", 3, {51, 17}, {10, 3}),
         {27, 201},
         {7, 33},
         "blendcover"},
        {"mixables", 0, mixable("kiwi"), {7, 163}, {4, 27}, "mixcover"},
        {"mixables", 0, mixable("mintsyrup"), {48, 163}, {11, 27}, "mixcover"},
        {"pour", 0, pour("lemoncream"), {2, 135}, {2, 24}, "redcover"},
        {"pour", 0, pour("chocotop"), {2, 109}, {2, 21}, "whitecover"},
        {"pour", 0, pour("nuts"), {2, 83}, {2, 17}, "redcover"},
        {"placeables", 0, placeable("cherries"), {33, 58}, {8, 12}, "whitecoverplace"},
        {"placeables", 0, placeable("waffle"), {60, 58}, {13, 12}, "whitecoverplace"},
        {"placeables", 0, placeable("mint"), {6, 32}, {3, 8}, "redcoverplace"},
    };

    const TicketPictures pictures = TicketPictures::compose(sheets, order.getOrderAsArray(), 3);
    // The loop below indexes the covers, so a wrong number has to end the test here.
    ASSERT_EQ(pictures.covers.size(), std::size(items));
    const auto paper = sheets.getSheetBitmapData("ticket_big_sheet");
    // Drawing goes to copies, because `paper` must stay blank for the cuts that are compared with
    // the covers.
    const auto large = paper->copy();
    const auto small = pictures.blankSmall->copy();
    for (std::size_t index = 0; const auto& item : items) {
        // The index moves on here, so the messages below count the items from 1.
        const engine::Bitmap& cover = *pictures.covers[index++];
        EXPECT_EQ(cover.position(), item.large) << "item " << index;
        EXPECT_EQ(cover.image, sheets.getSheetBitmapData("ticket_" + item.cover + "_sheet")) << "item " << index;
        const engine::Rect hidden{item.large.x, item.large.y, cover.image->width() * 1.0, cover.image->height() * 1.0};
        // A cover hides its item by repeating the blank paper at that place, so both must have the
        // same pixels. `EXPECT_TRUE` on the comparison keeps a failure from printing whole pixel
        // arrays.
        EXPECT_TRUE(paper->cut(hidden)->pixels().data == cover.image->pixels().data)
            << "item " << index << " is hidden under a piece of paper that is not the one beneath it";

        const std::string sheet = "ticket/ticketsheet_" + item.sheet;
        large->draw(*sheets.getSheetBitmapData(sheet + "_1", item.frame), item.cells.large, item.large);
        small->draw(*sheets.getSheetBitmapData(sheet + "_2"), item.cells.small, item.small);
    }
    // The digits are 24 wide, so number 3 starts at (3 - 1) * 24 = 48.
    large->draw(*sheets.getSheetBitmapData("ticket_number_sheet"), {48, 0, 24, 24}, {61, 2});
    EXPECT_TRUE(pictures.large->pixels().data == large->pixels().data);
    EXPECT_TRUE(pictures.small->pixels().data == small->pixels().data);
}

// The ticket finds a cell by its place in rows of a fixed length, so a sheet that gains a cell must gain it in a new
// row rather than at the end of the last.
TEST(TicketPictures, TheSheetsHoldEveryIngredientInTheRowsThatTheTicketReads) {
    TestGame g;
    const struct {
        std::string sheet;
        const FoodData::Ids& ids;
        int columns;
        Point large, small;
    } families[] = {
        {"mixables", FoodData::getSheetMixables(), 18, {34, 34}, {5, 5}},
        {"pour", FoodData::getSheetPourables(), 12, {85, 26}, {16, 3}},
        {"placeables", FoodData::getSheetPlaceables(), 15, {24, 24}, {4, 4}},
    };
    BitmapManager& cache = *g.game.bitmapManager;
    for (const auto& [sheet, ids, columns, large, small] : families) {
        const int cells = static_cast<int>(ids.size());
        // Only a list longer than one row fills the full width. The rows are rounded up: 30 cells
        // in 18 columns would need (30 + 17) / 18 = 2.
        const int across = std::min(cells, columns);
        const int down = (cells + columns - 1) / columns;
        for (const auto& [suffix, cell] : {std::pair{"_1", large}, std::pair{"_2", small}}) {
            // The whole picture, as it was baked, whatever the table of sheets cuts from it.
            const SheetPtr picture = cache.getTemporarySheet({.sheetName = "ticket/ticketsheet_" + sheet + suffix});
            const engine::Connection loaded = picture->setupBitmaps([] {});
            // Loading is finished by stepping the game, so the picture can be read only after
            // this.
            g.step(2);
            const auto image = picture->getBitmapData(0);
            ASSERT_TRUE(image) << sheet << suffix;
            const std::pair size(image->width(), image->height());
            EXPECT_EQ(size, std::pair(across * static_cast<int>(cell.x), down * static_cast<int>(cell.y)))
                << sheet << suffix;
            const auto row = std::ranges::find(sheetTable(), picture->info().sheetName, &SheetInfo::sheetName);
            ASSERT_NE(row, sheetTable().end()) << sheet << suffix;
            // The table must give the whole picture as one sprite, because the ticket looks for
            // its cells within frame 0.
            EXPECT_EQ(std::pair(row->spriteWidth, row->spriteHeight), size) << "the table cuts " << sheet << suffix;
        }
    }
}

TEST(TicketPictures, TheSmallTicketStripesItsLayersAsTheLargeOneDoes) {
    TestGame g;
    for (int number = 1; number <= 8; ++number) {
        const auto paper = g.game.bitmapManager->getSheetBitmapData("ticket_small" + std::to_string(number) + "_sheet");
        const auto layer = [&](int element) {
            // The two lowest layers are 3 apart, at 24 and 21, and from there each is 4 higher:
            // 17, 13 and 9 for elements 6 to 8. The paper under the even ones must look like that
            // of element 4, and under the odd ones like that of element 5.
            const double y = element == 4 ? 24 : 21 - 4 * (element - 5);
            return paper->cut({2, y, 16, 3})->pixels().data;
        };
        for (int element = 6; element <= 8; ++element)
            EXPECT_TRUE(layer(element) == layer(element % 2 == 0 ? 4 : 5))
                << "ticket " << number << ", layer " << element;
    }
}

/// A sundae stands ready at the topping station, and its ticket hangs, the first of two.
class TicketDrag : public CounterTest {
protected:
    static constexpr Point onHanger{430, 153};

    // The steps follow the course of a real order, since each station needs the result of the one
    // before. The second ticket is there to take the first one's place later, and the left arrow
    // brings the first back to the hanger.
    TicketDrag() {
        g.startDay();
        const CustomerOrder order = g.takeOrder();
        g.build(order);
        g.blend(order);
        g.top(order);
        g.waitForBins();
        addTickets(1);
        g.press("ticket_left_btn");
        g.settle();
        ticket = tickets().hangerTicket();
    }

    // Waits until the tent stands on the cup, since that is where a ticket gets attached. Needs a
    // topped cup at the topping station.
    Cup& finish() {
        g.press("finish_btn");
        Cup& cup = *g.toppingScreen().currentCup();
        g.waitUntil("the tent", [&] { return !cup.isAddingTent(); });
        return cup;
    }

    // Keeps the first ticket within reach even after the manager has let go of it.
    TicketPtr ticket;
};

// Runs each test of the fixture twice, once for either value of the parameter.
INSTANTIATE_TEST_SUITE_P(, TicketDrag, testing::Bool(), TicketDrag::inputName);

TEST_P(TicketDrag, NeedsAFinishedCupAndReturnsFromAMiss) {
    g.down(onHanger);
    EXPECT_FALSE(tickets().isDraggingTicket());
    g.up();

    const Cup& cup = finish();
    const double left = cup.clip->x;
    // The first two points miss the cup to its left and right. The third is in line with the tent
    // but too high.
    for (const Point miss : {Point{left - 20, 250}, {left + 144, 250}, {left + 88, 160}}) {
        g.drag(onHanger, miss);
        g.settle();
        EXPECT_EQ(cup.attachedTicket(), nullptr);
        EXPECT_EQ(g.inLayout(*ticket->clip), onHanger);
        EXPECT_EQ(ticket->clip->scaleX, 1);
    }
}

TEST_P(TicketDrag, ShrinksOntoTheTentRidesToTheCustomerAndMakesWayForTheNext) {
    const Cup& cup = finish();
    g.down(onHanger);
    // The tent's target is at (88, -64) from the cup. Sixty units above it the ticket has already
    // shrunk to 0.73.
    g.move(cup.clip->position() + Point{88, -64 - 60});
    g.step();
    EXPECT_NEAR(ticket->clip->scaleX, 0.73, 1e-9);
    g.move(cup.clip->position() + Point{88, -64});
    g.up();
    EXPECT_EQ(cup.attachedTicket(), ticket.get());
    EXPECT_EQ(hanging(), 0);
    EXPECT_FALSE(ticket->smallClip->visible);
    EXPECT_EQ(tickets().getNextTicket(TicketManager::Step::next)->ticketNumber, 2);

    const engine::DisplayObject& hanger = hud().clip->child("sidetray");
    g.waitForStation(StationName::giveOrder);
    g.settle();
    // The hanger's tray is out of the way at 630 while the order is handed over, and back at 480
    // for the next ticket.
    EXPECT_EQ(hanger.x, 630);
    g.waitForStation(StationName::order);
    g.settle();
    EXPECT_EQ(hanger.x, 480);
    EXPECT_EQ(hanging(), 2);
    EXPECT_EQ(tickets().tickets().size(), 1U);
}

TEST_P(TicketDrag, HoldsAgainstOtherFingersAndEndsCleanlyWithAQuit) {
    finish();
    constexpr Point aside{100, 150};
    g.down(onHanger);
    g.move(aside);
    for (const Point other : {aside, {40, 305}, {440, 15}, {240, 20}}) {  // itself, a tab, an arrow, the rail
        g.down(other, 1);
        g.move(other + Point{5, 0}, 1);
        g.up(1);
        g.step();
    }
    EXPECT_TRUE(ticket->isDragging());
    EXPECT_EQ(g.inLayout(*ticket->clip), aside);
    EXPECT_EQ(hanging(), 1);
    EXPECT_FALSE(hud().duringTransition());
    EXPECT_FALSE(hud().ticketTray.isZoomMode());

    // Gives up the test's own hold on the ticket before the quit. The finger is still down, so the
    // move and the lift that follow arrive when the drag's game is already gone.
    ticket.reset();
    g.platform.runtime.dispatch([&] { g.game.quitToTitle(); });
    g.move(onHanger);
    g.up();
    g.step();
}

TEST_P(TicketDrag, ATicketOnItsWayToTheRailCannotBeCaught) {
    finish();
    // No settling after this press, so the finger comes down while the ticket is still moving.
    g.press("ticket_right_btn");
    g.down(onHanger);
    EXPECT_FALSE(tickets().isDraggingTicket());
}

}  // namespace
