/*
 * Describes the sprite sheets by name, frame size and frame count. Fixed sheets come from a
 * constant array of rows, which sheetTable converts to SheetInfo once and then hands out by
 * reference. Customer sheets are not in that array: largeSheetOf and smallSheetOf build their
 * entry from the clip name on each call, with one layout per size. No image is opened here, so the
 * numbers have to agree with the artwork by hand.
 */
#include "game/data/SheetTable.h"

namespace game {
namespace {

// A compact form of SheetInfo for the array below. The defaults serve the common case, a single
// frame that is no JPG, so such a row needs just a name and two sizes. Rows are filled by
// position: one that sets isJPG must also state its frame count.
struct Row {
    // Becomes the sheetName unchanged. A folder such as "buttons/" or "ticket/" is part of the
    // name, and no file extension is given. A plain pointer to a literal also lets the whole array
    // be constexpr.
    const char* id;
    // The size of one frame, not of the whole image, here and in the height: mix_meter has 14
    // frames of 60 by 12 each.
    int frameWidth;
    int frameHeight;
    // The name does not tell the count: dorvin_levelup_sheet has one frame in spite of its ending,
    // while mix_meter, without that ending, has 14.
    int frames = 1;
    // Set by order_backdrop_sheet alone, which has 4 frames of 640 by 320.
    bool isJPG = false;
};

// The group comments are for the reader; the code sees one flat list and copies it in this order.
// Nothing is merged, so two rows with the same name would give two entries. The sheets of the two
// workers come in pairs that differ only in the id at the front and share sizes and frame counts,
// such as 104 by 176 with 13 frames for standing. Changing the layout of one worker's sheet leaves
// the other's row as it is.
constexpr Row rows[] = {
    // Cup and ice cream
    {"cup_small_front", 98, 83},
    {"cup_small_back", 100, 92},
    {"cup_medium_front", 98, 113},
    {"cup_medium_back", 100, 122},
    {"cup_large_front", 98, 150},
    {"cup_large_back", 100, 159},
    {"icecream_stream_top", 27, 7},
    {"icecream_stream_middle", 27, 152},
    {"icecream_stream_bottom", 27, 8},
    // Mix station
    {"mix_blender_beater", 30, 105, 4},
    {"mix_meter", 60, 12, 14},
    {"mix_timertray", 102, 30},
    {"alarm_chunky", 78, 21},
    {"alarm_regular", 78, 21},
    {"alarm_smooth", 78, 21},
    {"alarm_sheet", 45, 24, 10},
    // Build station bins
    {"build_bin_glass_sheet", 93, 51},
    {"build_bin_door_sheet", 97, 60},
    {"build_bin_sheet", 103, 107},
    // Topping bins, shared parts
    {"top_bins/top_shaker_bin", 103, 130},
    {"top_bins/top_syrup_bin", 103, 130},
    {"top_bins/top_shaker_shade", 55, 51},
    {"top_bins/syrup_bin_shade", 53, 50},
    {"top_bins/shaker_nozzle", 35, 9},
    // Workers
    {"dorvin_takeorder_sheet", 183, 189, 5},
    {"lisbet_takeorder_sheet", 183, 189, 5},
    {"workers_peek_sheet", 82, 149, 2},
    {"dorvin_stand_sheet", 104, 176, 13},
    {"lisbet_stand_sheet", 104, 176, 13},
    {"dorvin_levelup_sheet", 170, 178},
    {"lisbet_levelup_sheet", 170, 178},
    // Mix-in and syrup buttons
    {"buttons/pbcups_button", 64, 64},
    {"buttons/marshmallows_button", 64, 64},
    {"buttons/strawberries_button", 64, 64},
    {"buttons/mnms_button", 64, 64},
    {"buttons/pineapple_button", 64, 64},
    {"buttons/cookiedough_button", 64, 64},
    {"buttons/oreobits_button", 64, 64},
    {"buttons/blueberries_button", 64, 64},
    {"buttons/kiwi_button", 64, 64},
    {"buttons/brownie_button", 64, 64},
    {"buttons/birthdaycake_button", 64, 64},
    {"buttons/cherrycordial_button", 64, 64},
    {"buttons/blackberries_button", 64, 64},
    {"buttons/peach_button", 64, 64},
    {"buttons/cinnamonroll_button", 64, 64},
    {"buttons/smores_button", 64, 64},
    {"buttons/candyapple_button", 64, 64},
    {"buttons/peppermint_button", 64, 64},
    {"buttons/chocosyrup_button", 64, 64},
    {"buttons/berrysyrup_button", 64, 64},
    {"buttons/mintsyrup_button", 64, 64},
    {"buttons/bananasyrup_button", 64, 64},
    {"buttons/vanillasyrup_button", 64, 64},
    {"buttons/pumpkinsyrup_button", 64, 64},
    {"buttons/powsiclesyrup_button", 64, 64},
    {"buttons/neapolitansyrup_button", 64, 64},
    {"buttons/purpleburplesyrup_button", 64, 64},
    {"buttons/redvelvetsyrup_button", 64, 64},
    {"buttons/bluemoonsyrup_button", 64, 64},
    {"buttons/pistachiosyrup_button", 64, 64},
    {"buttons/cottoncandysyrup_button", 64, 64},
    {"buttons/chaiteasyrup_button", 64, 64},
    {"buttons/tuttifruttisyrup_button", 64, 64},
    {"buttons/espressosyrup_button", 64, 64},
    {"buttons/pinklemonadesyrup_button", 64, 64},
    {"buttons/huckleberrysyrup_button", 64, 64},
    {"buttons/blank_button", 64, 64},
    // Shaker and cream pieces
    {"toppings/charms_pieces", 16, 16, 8},
    {"toppings/chips_pieces", 12, 12, 6},
    {"toppings/lollipop_pieces", 10, 10, 6},
    {"toppings/pomegranate_pieces", 12, 12, 6},
    {"toppings/nuts_pieces", 16, 16, 6},
    {"toppings/derps_pieces", 16, 16, 6},
    {"toppings/sprinkles_pieces", 12, 12, 13},
    {"toppings/coconut_pieces", 16, 16, 6},
    {"toppings/mints_pieces", 16, 16, 6},
    {"toppings/whippedcream_pieces", 26, 26, 12},
    {"toppings/chococream_pieces", 26, 26, 12},
    {"toppings/strawberrycream_pieces", 26, 26, 12},
    {"toppings/mauicream_pieces", 26, 26, 12},
    {"toppings/lemoncream_pieces", 26, 26, 12},
    // Placeable toppings
    {"toppings/drop_cookies", 52, 53, 3},
    {"toppings/drop_oreos", 52, 53, 3},
    {"toppings/drop_rainbowcookie", 52, 53, 3},
    {"toppings/drop_waffle", 56, 54, 3},
    {"toppings/drop_blondie", 52, 52, 3},
    {"toppings/drop_swizzle", 36, 53, 3},
    {"toppings/drop_strawberrywafer", 36, 53, 3},
    {"toppings/drop_gummyworm", 36, 53, 3},
    {"toppings/drop_pretzel", 52, 46, 3},
    {"toppings/drop_bananas", 52, 46, 3},
    {"toppings/drop_cherries", 46, 46, 3},
    {"toppings/drop_gummies", 36, 40, 3},
    {"toppings/drop_mint", 36, 40, 3},
    {"toppings/drop_cloudberry", 28, 32, 3},
    {"toppings/drop_truffle", 28, 30, 3},
    // Cream, sauce and shaker bins and nozzles
    {"top_bins/bin_chococream", 53, 50},
    {"top_bins/bin_lemoncream", 53, 50},
    {"top_bins/bin_mauicream", 53, 50},
    {"top_bins/bin_strawberrycream", 53, 50},
    {"top_bins/bin_whippedcream", 53, 50},
    {"top_bins/nozzle_chococream", 26, 22},
    {"top_bins/nozzle_lemoncream", 26, 22},
    {"top_bins/nozzle_mauicream", 26, 22},
    {"top_bins/nozzle_strawberrycream", 26, 22},
    {"top_bins/nozzle_whippedcream", 26, 22},
    {"top_bins/bin_blueberrytop", 53, 50},
    {"top_bins/bin_buttertop", 53, 50},
    {"top_bins/bin_chocotop", 53, 50},
    {"top_bins/bin_creamsicletop", 53, 50},
    {"top_bins/bin_keylimetop", 53, 50},
    {"top_bins/bin_mangotop", 53, 50},
    {"top_bins/bin_strawberrytop", 53, 50},
    {"top_bins/bin_sugarplumtop", 53, 50},
    {"top_bins/bin_whitechocolatetop", 53, 50},
    {"top_bins/nozzle_blueberrytop", 26, 19},
    {"top_bins/nozzle_buttertop", 26, 19},
    {"top_bins/nozzle_chocotop", 26, 19},
    {"top_bins/nozzle_creamsicletop", 26, 19},
    {"top_bins/nozzle_keylimetop", 26, 19},
    {"top_bins/nozzle_mangotop", 26, 19},
    {"top_bins/nozzle_strawberrytop", 26, 19},
    {"top_bins/nozzle_sugarplumtop", 26, 19},
    {"top_bins/nozzle_whitechocolatetop", 26, 19},
    {"top_bins/bin_charms", 55, 51},
    {"top_bins/bin_chips", 55, 51},
    {"top_bins/bin_coconut", 55, 51},
    {"top_bins/bin_derps", 55, 51},
    {"top_bins/bin_lollipop", 55, 51},
    {"top_bins/bin_mints", 55, 51},
    {"top_bins/bin_nuts", 55, 51},
    {"top_bins/bin_pomegranate", 55, 51},
    {"top_bins/bin_sprinkles", 55, 51},
    // Ticket tent
    {"build_foodticket_sheet", 64, 118},
    // Order screens, HUD alerts and others
    {"order_backdrop_sheet", 640, 320, 4, true},
    {"order_tipjar_sheet", 60, 82, 9},
    {"order_star_sheet", 18, 18, 12},
    {"order_seal_sheet", 21, 22, 3},
    {"order_largeseal_sheet", 132, 133, 3},
    {"order_coin_sheet", 17, 21, 2},
    {"hud_grillalert_sheet", 50, 25, 12},
    {"hud_doorbell_sheet", 50, 25, 12},
    {"fireworks_sheet", 76, 84},
    {"badge_locked", 36, 36},
    // Ticket item cells
    {"ticket/ticketsheet_mixables_1", 612, 68},
    {"ticket/ticketsheet_mixables_2", 90, 10},
    {"ticket/ticketsheet_pour_1", 1020, 52},
    {"ticket/ticketsheet_pour_2", 192, 6},
    {"ticket/ticketsheet_placeables_1", 360, 24},
    {"ticket/ticketsheet_placeables_2", 60, 4},
    {"ticket/ticketsheet_size_1", 18, 17, 3},
    {"ticket/ticketsheet_size_2", 9, 5},
    {"ticket/ticketsheet_blend_1", 153, 17},
    {"ticket/ticketsheet_blend_2", 30, 3},
    // Order pictures of the take-order close-up
    {"ticket/order_strawberrytop", 64, 28},
    {"ticket/order_chocotop", 64, 28},
    {"ticket/order_blueberrytop", 64, 28},
    {"ticket/order_buttertop", 64, 28},
    {"ticket/order_keylimetop", 64, 28},
    {"ticket/order_mangotop", 64, 28},
    {"ticket/order_creamsicletop", 64, 28},
    {"ticket/order_sugarplumtop", 64, 28},
    {"ticket/order_whitechocolatetop", 64, 28},
    {"ticket/order_chunky", 59, 33},
    {"ticket/order_regular", 59, 33},
    {"ticket/order_smooth", 59, 33},
    {"ticket/order_small", 40, 37},
    {"ticket/order_medium", 40, 49},
    {"ticket/order_large", 39, 62},
    {"ticket/order_whippedcream", 96, 30},
    {"ticket/order_chococream", 96, 30},
    {"ticket/order_strawberrycream", 96, 30},
    {"ticket/order_mauicream", 96, 30},
    {"ticket/order_lemoncream", 96, 30},
    {"ticket/ticket_charms_1", 85, 26},
    {"ticket/ticket_chips_1", 85, 26},
    {"ticket/ticket_coconut_1", 85, 26},
    {"ticket/ticket_derps_1", 85, 26},
    {"ticket/ticket_lollipop_1", 85, 26},
    {"ticket/ticket_mints_1", 85, 26},
    {"ticket/ticket_nuts_1", 85, 26},
    {"ticket/ticket_pomegranate_1", 85, 26},
    {"ticket/ticket_sprinkles_1", 85, 26},
    // Ticket frames, covers and numbers
    {"ticket_big_sheet", 89, 221},
    {"ticket_small1_sheet", 20, 39},
    {"ticket_small2_sheet", 20, 39},
    {"ticket_small3_sheet", 20, 39},
    {"ticket_small4_sheet", 20, 39},
    {"ticket_small5_sheet", 20, 39},
    {"ticket_small6_sheet", 20, 39},
    {"ticket_small7_sheet", 20, 39},
    {"ticket_small8_sheet", 20, 39},
    {"ticket_redcover_sheet", 85, 26},
    {"ticket_whitecover_sheet", 85, 26},
    {"ticket_mixcover_sheet", 34, 34},
    {"ticket_blendcover_sheet", 51, 17},
    {"ticket_sizecover_sheet", 18, 17},
    {"ticket_redcoverplace_sheet", 24, 24},
    {"ticket_whitecoverplace_sheet", 24, 24},
    {"ticket_number_sheet", 192, 24},
};

}  // namespace

// The reference stays good until the program's statics are destroyed, so callers may keep it or
// pointers into the vector. The table is const and never rebuilt, which means that its elements do
// not move.
const std::vector<SheetInfo>& sheetTable() {
    // Built on the first call and reused afterwards; the language makes this initialisation run
    // once even when several threads arrive together. Calling the lambda on the spot lets the
    // vector be filled by a loop and still end up const.
    static const auto table = [] {
        std::vector<SheetInfo> sheets;
        // The fields are named here because SheetInfo has more members than a Row fills; those not
        // listed keep their defaults. Designated initialisers must follow the order in which
        // SheetInfo declares its members, so reordering them there breaks this line at compile
        // time.
        for (const Row& row : rows)
            sheets.push_back({.sheetName = row.id,
                              .spriteWidth = row.frameWidth,
                              .spriteHeight = row.frameHeight,
                              .totalFrames = row.frames,
                              .isJPG = row.isJPG});
        return sheets;
    }();
    return table;
}

// The clip name goes in as it stands, so "abc" gives "customers/customer_abc_large". A new
// customer therefore needs no row in the array, but its image has to follow this naming and the
// layout given here, which is the same for every customer. Nothing checks that such a sheet
// exists.
SheetInfo largeSheetOf(const std::string& clipName) {
    // Filled by position, so these values depend on the member order of SheetInfo; a member
    // inserted there in the middle would shift the ones after it. The nullopt leaves the last
    // optional member without a value.
    return {"customers/customer_" + clipName + "_large", 230, 215, 16, 8, std::nullopt};
}

// Works like largeSheetOf, with the ending "_small" and a layout of its own: the frames are
// narrower, 115 against 230, and the fourth value is 6 instead of 16. The two layouts are
// independent, so changing one does not adjust the other.
SheetInfo smallSheetOf(const std::string& clipName) {
    // Both optional members are left without a value here, whereas the large sheet sets the first
    // of them to 8.
    return {"customers/customer_" + clipName + "_small", 115, 200, 6, std::nullopt, std::nullopt};
}

}  // namespace game
