#include "game/models/TicketPictures.h"

#include "game/data/FoodData.h"
#include "game/managers/BitmapManager.h"

namespace game {
namespace {

using engine::Point;

/// Where the cells of one family of ingredients are found, on sheets whose ids end in 1 (large) and 2 (small).
struct Family {
    std::string_view sheet;
    const FoodData::Ids& (*ids)();
    int columns;
    Point largeCell;
    Point smallCell;
};

constexpr Family sizes{"size", FoodData::getSheetSizes, 3, {18, 17}, {3, 5}};
constexpr Family blends{"blend", FoodData::getSheetBlends, 3, {51, 17}, {10, 3}};
constexpr Family mixables{"mixables", FoodData::getSheetMixables, 18, {34, 34}, {5, 5}};
constexpr Family pourables{"pour", FoodData::getSheetPourables, 12, {85, 26}, {16, 3}};
constexpr Family placeables{"placeables", FoodData::getSheetPlaceables, 15, {24, 24}, {4, 4}};

/// The place of one item on the two tickets, and the cover that hides it on the large one.
struct Slot {
    const Family& family;
    Point large;
    Point small;
    std::string_view cover;
};

/// The elements that every order begins with: size, blend, mix-in, syrup and cream.
constexpr Slot fixedSlots[] = {
    {sizes, {4, 200}, {3, 32}, "size"},     {blends, {27, 201}, {7, 33}, "blend"}, {mixables, {7, 163}, {4, 27}, "mix"},
    {mixables, {48, 163}, {11, 27}, "mix"}, {pourables, {2, 135}, {2, 24}, "red"},
};

constexpr Point numberPlace{61, 2};
constexpr double numberSize = 24;

/// Above the cream come further layers, on stripes of two colours. `column` counts the slots of a placeable row.
Slot slotFor(std::size_t element, std::size_t column, bool isPlaceable) {
    if (element < std::size(fixedSlots)) return fixedSlots[element];

    const auto layer = static_cast<double>(element - std::size(fixedSlots));
    const auto across = static_cast<double>(column);
    const std::string_view stripe = element % 2 == 0 ? "red" : "white";
    if (!isPlaceable) return {pourables, {2, 109 - 26 * layer}, {2, 21 - 4 * layer}, stripe};
    return {placeables, {6 + 27 * across, 110 - 26 * layer}, {3 + 5 * across, 20 - 4 * layer}, stripe};
}

/// A picture that failed to load is left out, as everywhere.
void drawCell(engine::Image& ticket, const engine::ImagePtr& sheet, Point size, Point cell, Point to) {
    if (sheet) ticket.draw(*sheet, {cell.x * size.x, cell.y * size.y, size.x, size.y}, to);
}

std::shared_ptr<engine::Image> copyOf(const engine::ImagePtr& paper) {
    return paper ? paper->copy() : std::make_shared<engine::Image>(1, 1, 1);
}

void drawItem(const BitmapManager& sheets, const Slot& slot, const std::string& id, engine::Image& large,
              engine::Image& small) {
    const Family& family = slot.family;
    const auto index = static_cast<int>(std::ranges::find(family.ids(), id) - family.ids().begin());
    const auto [row, column] = std::div(index, family.columns);
    const Point cell{1.0 * column, 1.0 * row};
    const std::string sheet = "ticket/ticketsheet_" + std::string(family.sheet);

    // The large sizes are the one sheet that is already cut into frames.
    const bool isCut = &family == &sizes;
    drawCell(large, sheets.getSheetBitmapData(sheet + "_1", isCut ? index : 0), family.largeCell,
             isCut ? Point{} : cell, slot.large);
    drawCell(small, sheets.getSheetBitmapData(sheet + "_2"), family.smallCell, cell, slot.small);
}

engine::BitmapPtr makeCover(const BitmapManager& sheets, const Slot& slot) {
    const std::string kind = &slot.family == &placeables ? "coverplace" : "cover";
    const std::string sheet = "ticket_" + std::string(slot.cover) + kind + "_sheet";
    auto cover = std::make_shared<engine::Bitmap>(sheets.getSheetBitmapData(sheet));
    cover->moveTo(slot.large);
    return cover;
}

}  // namespace

TicketPictures TicketPictures::compose(const BitmapManager& sheets, const OrderArray& order, int number) {
    const engine::ImagePtr blankSmall = sheets.getSheetBitmapData("ticket_small" + std::to_string(number) + "_sheet");
    const auto large = copyOf(sheets.getSheetBitmapData("ticket_big_sheet"));
    const auto small = copyOf(blankSmall);

    std::vector<engine::BitmapPtr> covers;
    for (std::size_t element = 0; element < order.size(); ++element) {
        for (std::size_t column = 0; column < order[element].size(); ++column) {
            const std::string& id = order[element][column];
            if (id.empty()) continue;

            const Slot slot = slotFor(element, column, FoodData::isPlaceable(id));
            drawItem(sheets, slot, id, *large, *small);
            covers.push_back(makeCover(sheets, slot));
        }
    }
    drawCell(*large, sheets.getSheetBitmapData("ticket_number_sheet"), {numberSize, numberSize}, {number - 1.0, 0},
             numberPlace);
    return {large, small, blankSmall, std::move(covers)};
}

}  // namespace game
