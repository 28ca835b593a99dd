// The tables name one another's rows by text, so only these tests notice when they drift apart.

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iomanip>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "game/data/BadgeList.h"
#include "game/data/FoodData.h"
#include "game/data/OrderRules.h"
#include "game/data/Ranks.h"
#include "game/data/SheetTable.h"
#include "game/data/ToppingData.h"
#include "game/data/UnlockData.h"
#include "game/data/customers/Roster.h"
#include "game/screens/topping/BinStrip.h"
#include "support/Tables.h"

namespace game {
namespace {

using namespace FoodData;

// Gathers the ids of the four sheet lists that have unlock rows. Blends are left out, as they are
// never locked by a row of their own. It is a multiset so that an id listed twice stays twice and
// spoils the comparisons below. The sum is 3 sizes + 18 mix-ins + 18 mixing syrups + 23 pour
// records + 15 placeables = 77, the ingredient count pinned further down.
std::multiset<std::string> lockableIds() {
    std::multiset<std::string> ids;
    for (const Ids& list : {getSheetSizes(), getSheetMixables(), getSheetPourables(), getSheetPlaceables()}) {
        ids.insert(list.begin(), list.end());
    }
    return ids;
}

// False for a duplicate as well as for a missing id, so a caller also learns that the list names
// the id just once.
bool holds(const Ids& ids, const std::string& id) {
    return std::ranges::count(ids, id) == 1;
}

TEST(Tables, EveryIngredientHasOneFamilyAndOneUnlockRow) {
    std::multiset<std::string> rows;
    for (const UnlockData& row : makeUnlockTable()) {
        if (row.type != UnlockData::Type::topping) continue;

        const std::string& id = row.tag;
        rows.insert(id);
        // Each check is a bool that counts as 0 or 1, so a sum of 1 means exactly one family. 0 is
        // an id that no family knows, and 2 is an id that two families claim.
        EXPECT_EQ(holds(getSheetSizes(), id) + isMixable(id) + isMixingSyrup(id) + isToppingSyrup(id) + isShaker(id) +
                      isWhippedCream(id) + isPlaceable(id),
                  1)
            << id;
        // Compares both ways: a mixing syrup without the ending fails, and so does a sauce or a
        // mix-in whose title has it.
        EXPECT_EQ(row.title.ends_with(" Syrup"), isMixingSyrup(id)) << id;
    }
    // Comparing multisets catches a missing row, a row for an unknown id and a second row for the
    // same id.
    EXPECT_EQ(rows, lockableIds());
}

// The one place where these figures are written down: every other test takes them from the tables. A new ingredient
// changes some of them here, and the tests below tell which.
TEST(Tables, HoldTheCountsThatTheRulesFix) {
    const Ids& placeables = getSheetPlaceables();
    const std::multiset<std::string> lockable = lockableIds();
    std::int64_t rewards = 0;
    for (const Challenge& badge : makeBadgeList()) rewards += badge.rewardMoney;
    // The figures depend on one another. The starting families give 1 + 4 + 4 + 2 + 4 + 4 = 19
    // ingredients, and the other 77 - 19 = 58 come one per rank, so the last arrives at rank 58.
    // Adding an ingredient therefore changes the total, its family's count and either the starting
    // counts or the last rank.
    const struct {
        const char* what;
        std::int64_t count;
        std::int64_t pinned;
    } counts[] = {
        {"ingredients", tables::ingredients(), 77},
        {"cup sizes", std::ssize(getSheetSizes()), 3},
        {"mix-ins", std::ssize(getMixables()), 18},
        {"mixing syrups", std::ssize(getSyrups()), 18},
        {"sauces", std::ssize(getSauces()), 9},
        {"creams", std::ssize(getCreams()), 5},
        {"shakers", std::ssize(getShakers()), 9},
        {"placeables", std::ssize(placeables), 15},
        {"pour records", std::ssize(getSheetPourables()), 23},
        {"ingredients of a new career", tables::startingOf({lockable.begin(), lockable.end()}), 19},
        {"cup sizes of a new career", tables::startingOf(getSheetSizes()), 1},
        {"mix-ins of a new career", tables::startingOf(getMixables()), 4},
        {"mixing syrups of a new career", tables::startingOf(getSyrups()), 4},
        {"creams of a new career", tables::startingOf(getCreams()), 2},
        {"sauces and shakers of a new career", tables::startingOf(tables::saucesAndShakers()), 4},
        {"placeables of a new career", tables::startingOf(placeables), 4},
        {"the rank of the last ingredient", tables::rankOfEveryIngredient(), 58},
        {"badges", tables::badges(), 120},
        {"the badges' rewards, in cents", rewards, 97'300},
        {"customers", tables::customers(), 90},
        {"preloaded sheets", std::ssize(sheetTable()), 201},
    };
    // EXPECT carries on after a failure, so one run reports every figure that a change has moved,
    // each with its label.
    for (const auto& [what, count, pinned] : counts) EXPECT_EQ(count, pinned) << what;
    // Two ingredients that swap ranks leave all the counts alone, so the name of the last one is
    // pinned too.
    EXPECT_EQ(tables::lastIngredient(), "blondie");
}

using Set = std::set<std::string>;

// Joins families into one set. Order and repeats are lost, so comparing two results tells only
// whether the same ids are present; tests that care about order compare Ids instead.
Set together(std::initializer_list<Ids> families) {
    Set ids;
    for (const Ids& family : families) ids.insert(family.begin(), family.end());
    return ids;
}

/// The ingredients in the names of the preloaded sheets that begin and end so.
Set sheetsNamed(std::string_view start, std::string_view end = "") {
    Set ids;
    for (const SheetInfo& sheet : sheetTable()) {
        const std::string_view name = sheet.sheetName;
        // The name must be longer than both ends together, which rules out an empty id and a start
        // and end that overlap. "buttons/blank_button" has 20 characters, less 8 and 7, which
        // leaves the 5 of "blank".
        if (name.size() > start.size() + end.size() && name.starts_with(start) && name.ends_with(end))
            ids.emplace(name.substr(start.size(), name.size() - start.size() - end.size()));
    }
    return ids;
}

/// The ids of a table of the art's sources, in its order.
Ids idsIn(const std::string& table) {
    // A file that fails to open yields no lines and so an empty list, which then differs from the
    // family it is compared with.
    std::ifstream file(std::string(VELLORA_ASSET_SOURCES) + "/food/" + table);
    Ids ids;
    bool isHeading = true;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with('#')) continue;
        // The first line that is not a comment is the heading: exchange returns true for it and
        // false from then on. The id is the text before the first tab, or the whole line if it has
        // no tab, because substr accepts npos as a length.
        if (!std::exchange(isHeading, false)) ids.push_back(line.substr(0, line.find('\t')));
    }
    return ids;
}

/// The colour that a sauce's drawing gives its bottle, and so its nozzle and its drizzle on the ticket; "" for none.
std::string bottleColourOf(const std::string& sauce) {
    std::ifstream file(std::string(VELLORA_ASSET_SOURCES) + "/art/food/sauces.svg");
    std::stringstream art;
    art << file.rdbuf();
    // The match below keeps iterators into this string, so it must be a named variable that
    // outlives the match, not a temporary.
    const std::string text = art.str();
    std::smatch colour;
    // The drawing must open its style with the colour, written as six digits and followed by a
    // semicolon or the closing quote. A shorter form or one with extra digits does not match and
    // counts as none.
    if (!std::regex_search(text, colour, std::regex("<g id=\"" + sauce + "\" style=\"--sauce: (#[0-9a-fA-F]{6})[;\"]")))
        return "";
    std::string hex = colour[1].str();
    // Lower case to agree with asHex, since the two are compared as text. The lambda takes
    // unsigned char because tolower is undefined for negative values.
    std::ranges::transform(hex, hex.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return hex;
}

// Pads to six digits so that a colour with little or no red keeps its leading zeros: 0x00FF10
// becomes "#00ff10", not "#ff10".
std::string asHex(std::uint32_t colour) {
    std::ostringstream text;
    text << '#' << std::hex << std::setfill('0') << std::setw(6) << colour;
    return text.str();
}

// Copies count ids starting at index from. The caller must keep from + count within the list, as
// nothing here checks it. With a count of 18 and a from of 18 it returns indices 18 to 35.
Ids firstOf(const Ids& ids, std::size_t count, std::size_t from = 0) {
    return {ids.begin() + static_cast<std::ptrdiff_t>(from), ids.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

// An ingredient is named in many places. Each must know all of its family, or the ingredient is unlocked and ordered,
// yet never offered, drawn or shown somewhere.
TEST(Tables, EveryPlaceThatNamesAFamilyNamesAllOfIt) {
    const Ids& sizes = getSheetSizes();
    const Ids& blends = getSheetBlends();
    const Ids& sauces = getSauces();
    const Ids& creams = getCreams();
    const Ids& shakers = getShakers();
    const Ids& placeables = getSheetPlaceables();
    Set buttons = sheetsNamed("buttons/", "_button");
    // This button's name fits the pattern, but "blank" is no ingredient and would make the set
    // differ from the family.
    buttons.erase("blank");
    // Each row sets the ids found in one place against the families that it should cover. The sets
    // must be equal, so an id too many fails just like one too few. A place covers only the
    // families it deals with: nozzles, for example, belong to creams and sauces but not to
    // shakers.
    const struct {
        const char* place;
        Set ids;
        Set family;
    } places[] = {
        {"the cream bins", together({BinStrip::offeredIn(BinStrip::Mode::cream)}), together({creams})},
        {"the topping bins", together({BinStrip::offeredIn(BinStrip::Mode::topping)}), together({sauces, shakers})},
        {"the placeable bins", together({BinStrip::offeredIn(BinStrip::Mode::placeables)}), together({placeables})},
        {"the critic's creams", together({criticCreams()}), together({creams})},
        {"the critic's toppings", together({criticPours()}), together({sauces, shakers})},
        {"the machines' buttons", buttons, together({getMixables(), getSyrups()})},
        {"the pieces", sheetsNamed("toppings/", "_pieces"), together({creams, shakers})},
        {"the dropped toppings", sheetsNamed("toppings/drop_"), together({placeables})},
        {"the bins' labels", sheetsNamed("top_bins/bin_"), together({creams, sauces, shakers})},
        {"the nozzles", sheetsNamed("top_bins/nozzle_"), together({creams, sauces})},
        {"the recited pictures", sheetsNamed("ticket/order_"), together({sizes, blends, creams, sauces})},
        {"the recited shakers", sheetsNamed("ticket/ticket_", "_1"), together({shakers})},
        {"the art of sauces", together({idsIn("sauces.tsv")}), together({sauces})},
        {"the art of creams", together({idsIn("creams.tsv")}), together({creams})},
        {"the art of shakers", together({idsIn("shakers.tsv")}), together({shakers})},
        {"the art of placeables", together({idsIn("placeables.tsv")}), together({placeables})},
    };
    for (const auto& [place, ids, family] : places) EXPECT_EQ(ids, family) << place;

    // These tables draw the ticket's cells in their order.
    EXPECT_EQ(idsIn("cups.tsv"), sizes);
    EXPECT_EQ(idsIn("blends.tsv"), blends);
    // The sheet keeps both families in one list, the 18 mix-ins at indices 0 to 17 and the 18
    // mixing syrups at 18 to 35. The second call therefore starts where the mix-ins end.
    EXPECT_EQ(idsIn("mixins.tsv"), firstOf(getSheetMixables(), getMixables().size()));
    EXPECT_EQ(idsIn("syrups.tsv"), firstOf(getSheetMixables(), getSyrups().size(), getMixables().size()));
}

// Pins ids at fixed indices, mostly at the ends of a family's run: 0 is the first mix-in, 18 the
// first mixing syrup, 35 the last one and 22 the last of the 23 pour records. A mix-in inserted at
// the front would push "bananasyrup" to 19 and fail here.
TEST(Tables, TicketCellsKeepTheirPlaces) {
    EXPECT_EQ(getSheetMixables()[0], "birthdaycake");
    EXPECT_EQ(getSheetMixables()[18], "bananasyrup");
    EXPECT_EQ(getSheetMixables()[35], "vanillasyrup");
    EXPECT_EQ(getSheetPourables()[9], "chococream");
    EXPECT_EQ(getSheetPourables()[22], "sprinkles");
    EXPECT_TRUE(std::ranges::is_sorted(getSheetPlaceables()));
}

TEST(Tables, WhatIsPouredHasAPourRecordOfItsKind) {
    const ToppingData table;
    for (const std::string& id : lockableIds()) {
        const ToppingItem* item = table.getToppingItemData(id);
        // Checks both directions: an id in the pourables list must have a record, and a size,
        // mix-in, syrup or placeable must have none.
        ASSERT_EQ(item != nullptr, holds(getSheetPourables(), id)) << id;
        if (!item) continue;

        // A shaker is neither a sauce nor a whipped cream, so both flags must be false for it.
        EXPECT_EQ(item->isSauce, isToppingSyrup(id)) << id;
        EXPECT_EQ(item->isWhippedCream, isWhippedCream(id)) << id;
    }
    // Counting the sauces raises the greatest number of particles from 66 to 100, so the two calls
    // are pinned apart.
    EXPECT_EQ(table.getMaxParticlesNeeded(), 66);
    EXPECT_EQ(table.getMaxParticlesNeeded(ToppingData::WithSauces::yes), 100);
}

// A sauce leaves a nozzle of its bottle's colour, so a line of any other colour would change colour as it falls.
TEST(Tables, ASaucePoursInTheColourOfItsBottleWithADarkerOutline) {
    const ToppingData table;
    // Splits a colour into red, green and blue so that each can be compared alone: 0x1A2B3C gives
    // 0x1A, 0x2B and 0x3C. Comparing whole numbers would let red decide almost everything.
    const auto channels = [](std::uint32_t colour) {
        return std::array{colour >> 16U & 0xFFU, colour >> 8U & 0xFFU, colour & 0xFFU};
    };
    for (const std::string& sauce : getSauces()) {
        SCOPED_TRACE(sauce);
        const ToppingItem& item = *table.getToppingItemData(sauce);
        // Must stop the test here, since front() on an empty list is undefined.
        ASSERT_FALSE(item.sauceColors.empty());
        const std::uint32_t line = item.sauceColors.front();
        // A sauce without a bottle colour gives "", which never equals the text from asHex, as
        // that begins with '#'.
        EXPECT_EQ(asHex(line), bottleColourOf(sauce));
        // The channel check below accepts equal values, so this line is what demands that at least
        // one channel is really darker. For a line of 0x804020, a glow of 0x804010 passes both,
        // 0x804020 fails here, and 0x108040 fails below because its green rises.
        EXPECT_NE(item.sauceGlowColor, line);
        EXPECT_TRUE(std::ranges::equal(channels(item.sauceGlowColor), channels(line), std::less_equal<>()))
            << asHex(item.sauceGlowColor) << " is no darker than " << asHex(line);
    }
}

TEST(Tables, TheUnlockRowsListTheRosterInOrderAndEachRankBringsOneOfEach) {
    // The roster opens with an entry that has no unlock row, so its name is put in by hand before
    // the rows' names are added.
    Ids names{"Placeholder"};
    std::map<int, int> toppings;
    std::map<int, int> customers;
    for (const UnlockData& row : makeUnlockTable()) {
        if (row.type != UnlockData::Type::topping) names.push_back(row.tag);
        // The comparison adds 0 or 1. Indexing the map creates a zero for a new rank, so ranks
        // without a row can be read below without a lookup check.
        toppings[row.rank] += row.type == UnlockData::Type::topping;
        customers[row.rank] += row.type == UnlockData::Type::customer;
    }

    // Compares the names in order with each roster entry's customerName, and fails too if one list
    // is longer.
    EXPECT_TRUE(std::ranges::equal(names, makeRoster(), {}, {}, &CustomerDataFile::customerName));
    EXPECT_EQ(customers[0], 13);
    // Ranks 1 to 58 bring one ingredient and ranks 1 to 66 one customer, so rank 67 must bring
    // neither. Rank 0 is what a career starts with and is not bound to one of each.
    for (int rank = 1; rank <= 67; ++rank) {
        EXPECT_EQ(toppings[rank], rank <= tables::rankOfEveryIngredient() ? 1 : 0) << rank;
        EXPECT_EQ(customers[rank], rank <= 66 ? 1 : 0) << rank;
    }
}

/// The rank at which each ingredient unlocks.
std::map<std::string, int> unlockRanks() {
    std::map<std::string, int> ranks;
    for (const UnlockData& row : tables::ingredientRows()) ranks[row.tag] = row.rank;
    return ranks;
}

// The build station lays out its buttons in these orders, so that each new one takes the next place.
TEST(Tables, TheMachinesListMixInsAndSyrupsInTheOrderThatTheyUnlock) {
    const std::map<std::string, int> unlockRank = unlockRanks();
    // at() throws for an id without a row, which fails the test; operator[] could not be used on
    // the const map, and would hide the gap as rank 0.
    const auto rankOf = [&](const std::string& id) { return unlockRank.at(id); };
    // Ids of equal rank may stand in either order; only a later unlock placed before an earlier
    // one fails.
    EXPECT_TRUE(std::ranges::is_sorted(getMixables(), {}, rankOf));
    EXPECT_TRUE(std::ranges::is_sorted(getSyrups(), {}, rankOf));
}

TEST(Tables, EveryFavouriteIsASundaeThatFitsTheTicket) {
    const auto roster = makeRoster();
    // Index 0 is the placeholder and has no favourite to check; the checks begin at 2. The closers
    // must be exactly the entries 2 to 7.
    for (std::size_t index = 2; index < roster.size(); ++index) {
        SCOPED_TRACE(roster[index].customerName);
        const CustomerOrder& order = roster[index].customerOrder;
        EXPECT_EQ(roster[index].isCloser, index <= 7);
        EXPECT_TRUE(holds(getSheetSizes(), order.size) && holds(getSheetBlends(), order.blend));
        EXPECT_TRUE(isMixable(order.mixable) && isMixingSyrup(order.syrup));
        // Toppings and rows of placeables share five places. With at least one row of placeables,
        // as required below, at most four toppings fit.
        EXPECT_LE(order.toppings.size() + order.placeables.size(), 5U);

        // Guards the lines below: front() needs one topping and begin() + 1 must not pass the end.
        // Two also means that the cream is followed by at least one sauce or shaker.
        ASSERT_GE(order.toppings.size(), 2U);
        EXPECT_TRUE(isWhippedCream(order.toppings.front()));
        EXPECT_TRUE(std::all_of(order.toppings.begin() + 1, order.toppings.end(),
                                [](const std::string& id) { return isToppingSyrup(id) || isShaker(id); }));

        EXPECT_FALSE(order.placeables.empty());
        for (const PlaceableRow& row : order.placeables) {
            EXPECT_NE(row, PlaceableRow{});
            // Each of the three slots must hold a placeable or be empty. An unknown id counts as
            // neither and brings the sum down to 2. The line above rejects a row whose slots are
            // all empty.
            EXPECT_EQ(std::ranges::count_if(row, isPlaceable) + std::ranges::count(row, ""), 3);
        }
    }
}

TEST(Tables, BadgesNameOnlyWhatExists) {
    const auto badges = makeBadgeList();
    const auto roster = makeRoster();
    std::multiset<std::string> used;
    std::multiset<std::string> collected;
    for (const Challenge& badge : badges) {
        // get_if gives null when the badge has another kind of goal, so each badge enters only the
        // branch that fits it.
        if (const auto* use = std::get_if<goal::UseTopping>(&badge.goal)) used.insert(use->topping);
        if (const auto* family = std::get_if<goal::UnlockToppings>(&badge.goal)) {
            collected.insert(family->toppings.begin(), family->toppings.end());
            // The target must equal the length of the list, or the badge would be earned too early
            // or never.
            EXPECT_EQ(badge.targetAmount, std::ssize(family->toppings)) << badge.title;
        }
        if (const auto* group = std::get_if<goal::ServeCustomers>(&badge.goal)) {
            for (const std::string& name : group->customers) {
                EXPECT_EQ(std::ranges::count(roster, name, &CustomerDataFile::customerName), 1) << name;
                EXPECT_EQ(badge.targetAmount, std::ssize(group->customers)) << badge.title;
            }
        }
    }

    // Every ingredient must be in exactly one family badge: one left out or listed in two makes
    // the multisets differ.
    EXPECT_EQ(collected, lockableIds());
    // Erasing by iterator removes a single copy. Erasing by value would remove both and leave the
    // medium cup missing from the comparison below.
    used.erase(used.find(SIZE_MEDIUM));  // The one ingredient with two badges.
    EXPECT_EQ(used, lockableIds());
    EXPECT_EQ(badges[110].description, "Serve 30 Sundaes with Red Velvet Syrup");
}

// From rank 12 on, each rank costs a flat 1,800 more: 11,550 + 1,800 = 13,350 at rank 13, and 54
// steps later 110,550 at rank 67. Rank 2,000,012 gives 2,000,000 x 1,800 + 11,550 = 3,600,011,550,
// which is more than a signed 32-bit number holds, so the limit must be computed in 64 bits. Its
// title shows that ranks past the last title keep that title.
TEST(Ranks, CostMoreUntilRank12AndKeepTheLastTitle) {
    const struct {
        int rank;
        std::int64_t limit;
        std::string title;
    } cases[] = {
        {1, 0, "Newbie"},
        {2, 300, "Trainee"},
        {3, 750, "Tray Cleaner"},
        {12, 11'550, "Butterscotch Buddy"},
        {13, 13'350, "Waffle Wedger"},
        {67, 110'550, "Better Than Tolko!"},
        {2'000'012, 3'600'011'550, "Better Than Tolko!"},
    };
    for (const auto& [rank, limit, title] : cases) {
        EXPECT_EQ(rankLimit(rank), limit) << rank;
        EXPECT_EQ(rankTitle(rank), title) << rank;
    }
}

// The titles of ranks 5 to 59 are named after the ingredient that the rank before brought: the large cup of rank 5
// makes rank 6 a "Super Sizer". An ingredient moved to another rank leaves its title behind. The titles after those
// name the earliest ingredients again, and follow no rank.
TEST(Ranks, ATitleNamedAfterAnIngredientComesTheRankAfterItUnlocks) {
    // The order of the pairs does not matter, since the rank of each comes from the unlock table.
    // An ingredient given another rank needs its title moved in the ranks' own list, not here.
    const std::pair<const char*, const char*> titles[] = {
        {"Birthday Cake Baker", "birthdaycake"},
        {"Super Sizer", "large"},
        {"Blackberry Buddy", "blackberries"},
        {"Mint Master", "mintsyrup"},
        {"Marshmallow Pro", "marshmallows"},
        {"Derp Server", "derps"},
        {"Cotton Candy Fan", "cottoncandysyrup"},
        {"Butterscotch Buddy", "buttertop"},
        {"Waffle Wedger", "waffle"},
        {"Cookie Dough Pro", "cookiedough"},
        {"Lemonade Lover", "pinklemonadesyrup"},
        {"Worm Catcher", "gummyworm"},
        {"Portion Controller", "small"},
        {"Cinnamon Roller", "cinnamonroll"},
        {"Pretzel Dipper", "pretzel"},
        {"Red Velvet Fan", "redvelvetsyrup"},
        {"Cherry Champ", "cherrycordial"},
        {"Chocolatier", "whitechocolatetop"},
        {"Swizzle Master", "swizzle"},
        {"Brownie Buddy", "brownie"},
        {"Sugarplumber", "sugarplumtop"},
        {"Mint Shaver", "mints"},
        {"Pistachio Pro", "pistachiosyrup"},
        {"Pineapple Fan", "pineapple"},
        {"Strawberry Buddy", "strawberrycream"},
        {"Cloudberry Champ", "cloudberry"},
        {"Lollipop Pro", "lollipop"},
        {"Blueberry Buddy", "blueberrytop"},
        {"Truffle Topper", "truffle"},
        {"Neapolitician", "neapolitansyrup"},
        {"Lemon Buddy", "lemoncream"},
        {"Apple Dipper", "candyapple"},
        {"Coconut Shaver", "coconut"},
        {"Mint Topper", "mint"},
        {"Dreamcatcher", "creamsicletop"},
        {"Huckleberry Hero", "huckleberrysyrup"},
        {"Tropical Charmer", "charms"},
        {"Kiwi Champ", "kiwi"},
        {"Blue Moon Master", "bluemoonsyrup"},
        {"Wafer Wrangler", "strawberrywafer"},
        {"Maui Master", "mauicream"},
        {"Barista", "espressosyrup"},
        {"Pomegranadier", "pomegranate"},
        {"Pumpkin Picker", "pumpkinsyrup"},
        {"Gummy Guru", "gummies"},
        {"Key Lime Lover", "keylimetop"},
        {"Powsicle Pro", "powsiclesyrup"},
        {"Peach Slicer", "peach"},
        {"Cookie Fan", "rainbowcookie"},
        {"Chai Champ", "chaiteasyrup"},
        {"Peppermint Crusher", "peppermint"},
        {"Blondie Buddy", "blondie"},
        {"Candy Champ", "mnms"},
        {"Tutti Frutti Fan", "tuttifruttisyrup"},
        {"Mango Master", "mangotop"},
    };
    const std::map<std::string, int> unlockRank = unlockRanks();
    for (const auto& [title, id] : titles) {
        // Stops with the missing id's name, where at() below would only throw.
        ASSERT_TRUE(unlockRank.contains(id)) << id;
        // The title belongs to the next rank, hence the + 1: "buttertop" unlocks at 11 and
        // "Butterscotch Buddy" is the title of rank 12, as the test above also pins.
        EXPECT_EQ(rankTitle(unlockRank.at(id) + 1), title) << id << " unlocks at rank " << unlockRank.at(id);
    }
}

}  // namespace
}  // namespace game
