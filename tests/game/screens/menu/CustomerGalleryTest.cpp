/*
 * Opens the pause menu's customer gallery with a made-up career and checks its pages, thumbnails,
 * profiles and behaviour while loading, then the picture loader on its own. Gallery takes the
 * order of the cast from the game's data, so the tests work out who stands at which page and
 * column instead of listing them. Pictures are found by their exact place in a container and
 * compared with packaged files or sheet images. Figures arrive with a step, so a test that needs
 * the loading state runs bare frames instead.
 */
#include <set>

#include "PausedGame.h"
#include "game/data/CustomerData.h"
#include "game/managers/BitmapManager.h"
#include "playtest/Camera.h"

namespace game {
namespace {

constexpr int roster = 90;

// Visits and first days differ for each customer and from each other, so a profile that mixes up
// customers or fields shows a wrong number: customer 23 has 123 visits and came first on day 23.
void meetEverybody(Profile& career) {
    for (int customer = 1; customer <= roster; ++customer) {
        career.customersUnlocked.set(customer, 1);
        career.customerVisits.set(customer, 100 + customer);
        career.customerFirstVisit.set(customer, customer);
    }
}

class Gallery : public PausedGame {
public:
    explicit Gallery(const ProfileChange& change) : PausedGame(change) { turnTo("customers"); }

    const CustomerData& cast = *game.customerData;
    // Built from cast, so it has to stay declared after it. It is nine to a page: position 23 is
    // page 2, column 5, both counted from 0.
    const std::vector<int> lineup = cast.getCustomerLineupForMenu();

    // One button lies under all the thumbnails, and the place of the press tells them apart.
    // Columns are 41 wide, so 20 is about the middle: column 8 is pressed at 348.
    void pick(int column) { press(inLayout(menu().child("customers.thumb_btn"), {41.0 * column + 20, 20})); }

    /// Turns to the customer's page and presses the thumbnail.
    void pickCustomer(int customer) {
        // The customer has to be in the lineup; for a stranger to it, position would be the
        // lineup's size, one past its last thumbnail.
        const int position = static_cast<int>(std::ranges::find(lineup, customer) - lineup.begin());
        while (findShown("customers.left_btn")) press("customers.left_btn");
        // The loop above has gone back to the first page, so the presses count from there.
        for (int page = 0; page < position / 9; ++page) press("customers.right_btn");
        pick(position % 9);
    }

    /// The picture whose corner lies at a place of a container.
    [[nodiscard]] engine::ImagePtr pictureAt(std::string_view path, engine::Point place) const {
        for (const auto& child : menu().clip(path).children()) {
            const auto* bitmap = dynamic_cast<engine::Bitmap*>(child.get());
            // Hidden bitmaps are passed over, so an empty place and a picture that is switched off
            // both give null.
            if (bitmap && bitmap->visible && bitmap->x == place.x && bitmap->y == place.y) return bitmap->image;
        }
        return nullptr;
    }

    [[nodiscard]] bool showsThumb(int column, int customer, const std::string& suffix) {
        // Thumbnails are placed within a holder that slides, so its x is taken off. With the
        // holder at 55, column 3 is looked for at 123; in mid-slide the same column is still the
        // one seen at 178 in the section.
        const double x = 55 + 41 * column - menu().child("customers.thumbholder").x;
        return isPicture(pictureAt("customers.thumbholder", {x, 0}),
                         "thumbs/customer_" + cast.getCustomerClipName(customer) + suffix);
    }
};

TEST(CustomerGallery, PagesThroughTheWholeCastBothWays) {
    Gallery g(meetEverybody);
    EXPECT_EQ(g.text("customers.name_txt"), g.cast.getCustomerName(g.lineup.front()));

    const auto expectPage = [&](int page) {
        g.step(10);
        EXPECT_EQ(g.menu().child("customers.left_btn").visible, page > 0);
        EXPECT_EQ(g.menu().child("customers.right_btn").visible, page < 9);
        // The first and last columns are enough to catch a page that starts or ends at the wrong
        // customer. Page 9 ends at lineup[89], the last of the 90.
        for (const int column : {0, 8}) {
            const int customer = g.lineup[9 * page + column];
            EXPECT_TRUE(g.showsThumb(column, customer, "_t1.png")) << "page " << page;
            g.pick(column);
            EXPECT_EQ(g.text("customers.name_txt"), g.cast.getCustomerName(customer));
        }
    };
    expectPage(0);
    for (const int page : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        g.press("customers.right_btn");
        // No step has run since the press, so the old page must still be seen where it was,
        // although the gallery has already turned.
        EXPECT_TRUE(g.showsThumb(0, g.lineup[9 * (page - 1)], "_t1.png")) << "the old page slides out";
        expectPage(page);
    }
    for (const int page : {8, 7}) {
        g.press("customers.left_btn");
        EXPECT_TRUE(g.showsThumb(0, g.lineup[9 * (page + 1)], "_t1.png")) << "the old page slides out";
        expectPage(page);
    }
}

TEST(CustomerGallery, StrangersAreShadowsThatCannotBePicked) {
    Gallery g([](Profile& career) { career.customerVisits = {}; });
    EXPECT_TRUE(g.showsThumb(3, g.lineup[3], "_t2.png"));
    g.pick(3);
    // Had the press on column 3 been taken, the name would be that of lineup[3].
    EXPECT_EQ(g.text("customers.name_txt"), g.cast.getCustomerName(11));
}

TEST(CustomerGallery, ShowsACustomersRecordLabelAndAwards) {
    constexpr int closer = 2, regular = 12, verity = 23;
    Gallery g([](Profile& career) {
        meetEverybody(career);
        career.customerStars.set(verity, 3);
        career.customerSeals.set(verity, Seal::silver);
    });
    // Verity comes last because the checks after the loop read the profile that is left open.
    const std::pair<int, std::string> labels[] = {
        {CustomerData::foodCritic, "criticlabel"}, {closer, "closerlabel"}, {regular, ""}, {verity, "designlabel"}};
    for (const auto& [customer, label] : labels) {
        g.pickCustomer(customer);
        // The empty label matches none of the three names, so the regular customer must show no
        // label at all.
        for (const std::string name : {"criticlabel", "closerlabel", "designlabel"})
            EXPECT_EQ(g.findShown(name) != nullptr, name == label) << customer;
    }

    const engine::Point sealPlace{242, 94}, thirdStar{270, 179}, fourthStar{292, 179};
    const BitmapManager& sheets = *g.game.bitmapManager;
    EXPECT_EQ(g.text("customers.first_txt"), "Day 23");
    EXPECT_EQ(g.text("customers.meals_txt"), "123");
    EXPECT_EQ(g.text("customers.favorites_txt"), g.cast.getCustomerToppingString(verity));
    EXPECT_EQ(g.pictureAt("customers", sealPlace), sheets.getSheetBitmapData("order_largeseal_sheet", 1));
    EXPECT_EQ(g.pictureAt("customers", thirdStar), sheets.getSheetBitmapData("order_star_sheet", 2));
    // Her three stars fill the places up to x 270, and the next, 22 further on, has to stay empty.
    EXPECT_FALSE(g.pictureAt("customers", fourthStar));

    // All four were picked before any of their figures could load.
    g.step();
    const auto standing = g.loadPicture("customers/customer_Verity_small.png")->cut({0, 0, 115, 200});
    // The figure must be that of the last pick. One that was asked for earlier and arrives in the
    // same step must not take its place. The standing pose is the top left 115 by 200 of the file.
    EXPECT_TRUE(g.pictureAt("customers", {335, 8})->pixels().data == standing->pixels().data);

    g.pickCustomer(regular);
    // Marks of the profile before must be cleared, not just drawn over, as this customer has none
    // to cover them.
    EXPECT_FALSE(g.pictureAt("customers", sealPlace));
    EXPECT_FALSE(g.pictureAt("customers", thirdStar));
}

/// Its headings, its placeholder for a seal and its ribbons read as easily as the favourite order: the least word of a
/// profile is as large as the game's small print elsewhere.
TEST(CustomerGallery, NoWordOfAProfileIsSmallerThanTheSmallPrint) {
    constexpr double smallPrint = 11.5;
    constexpr int closer = 2, verity = 23, regular = 12;
    Gallery g(meetEverybody);
    const engine::DisplayObject& section = g.menu().child("customers");
    for (const int customer : {CustomerData::foodCritic, closer, verity, regular}) {
        g.pickCustomer(customer);
        // The size check passes for a word that is not drawn. The words are gathered so that the
        // matcher below can tell that the headings were really there.
        std::set<std::string> words;
        g.forEachShown([&](engine::DisplayObject& object) {
            auto* field = dynamic_cast<engine::TextField*>(&object);
            if (!field || field->text().empty() || !field->isWithin(section)) return;
            words.insert(field->text());
            EXPECT_GE(playtest::drawnSize(g, *field), smallPrint) << field->text();
        });
        // meetEverybody gives no seals, so the placeholder is expected for all four.
        const std::vector<std::string> expected{"First visit", "Sundaes served", "Favorite order",
                                                "Awards",      "No seal yet",    g.cast.getCustomerName(customer)};
        EXPECT_THAT(words, testing::IsSupersetOf(expected));
    }
}

TEST(CustomerGallery, TakesNoPressesWhileItLoads) {
    TestGame g;
    g.startDay(2, meetEverybody);
    g.press("pause_btn");
    g.press("mainMenuMC.right_btn");
    // The slide has to be over, but the loads must not be, which rules out PausedGame and its
    // steps.
    for (int frame = 0; frame < PausedGame::slideFrames; ++frame) g.platform.runtime.runFrame();
    const engine::Clip& section = g.game.mainMenuScreen->clip->clip("customers");

    g.press("thumb_btn");
    g.press("customers.right_btn");
    EXPECT_EQ(section.text("name_txt").text(), "Loading...");
    g.platform.runtime.runFrame();
    // The holder rests at 55; a page turn would have moved it by the frame that has just run.
    EXPECT_EQ(section.child("thumbholder").x, 55) << "no page has started to slide";
    EXPECT_NE(section.child("spinner").rotation, 0);

    g.step();
    EXPECT_FALSE(section.child("spinner").visible);
}

TEST(PictureChain, GoesOnPastAFileThatIsMissing) {
    playtest::Driver g;
    // The chain reports through the callbacks and keeps each picture under its index in the list.
    // The failed one leaves its index empty, so the third file is still number 2, and the end is
    // announced once, after the last.
    PictureChain chain(g.platform.runtime.loader);
    std::vector<std::string> heard;
    chain.start({"badges/badge0.png", "missing.png", "badges/badge1.png"},
                {.loaded = [&](int index) { heard.push_back(std::to_string(index)); },
                 .failed = [&](const std::string& why) { heard.push_back(why); },
                 .finished = [&] { heard.emplace_back("end"); }});
    g.step();
    EXPECT_THAT(heard, testing::ElementsAre("0", testing::StartsWith("Cannot load"), "2", "end"));
    EXPECT_THAT(heard[1], testing::HasSubstr("missing.png"));
    EXPECT_FALSE(chain.picture(1));
    EXPECT_TRUE(chain.picture(2));
}

}  // namespace
}  // namespace game
