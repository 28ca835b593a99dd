/*
 * Follows the announcements between the shop panel and the next day: new customers and new
 * ingredients are shown after the start button, and the sunrise comes after them. Each test
 * prepares a profile through openPanel, then waits for a screen and steps to chosen frames. An
 * ingredient leaves the list of things to reveal when its turn comes, and the day starts once
 * nothing is left. Missing pictures or an empty list are logged and must not stop that path.
 */
#include "game/screens/shop/NewCustomerScreen.h"
#include "game/screens/shop/NewToppingScreen.h"
#include "support/BetweenDays.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int announcementFrames = 11 + 99 + 11;

/// The picture that the code has put on top of a holder.
const engine::Bitmap& pictureIn(const engine::Container& holder) {
    // Relies on the picture being the last child, above whatever the layout put in the holder. The
    // cast to a reference throws if something else lies on top, so a wrong child cannot pass
    // unnoticed.
    return dynamic_cast<const engine::Bitmap&>(*holder.children().back());
}

TEST(Announcements, EachNewIngredientGetsItsOwnTurnAndIsRevealedAsItShows) {
    BetweenDays g;
    g.openPanel([&](Profile& career) {
        g.addNewTopping(career, "small");
        g.addNewTopping(career, "sprinkles");  // a shaker, whose picture is a JPEG
    });
    g.press("start_btn");
    g.waitUntil("the announcement", [&] { return g.game.newToppingScreen != nullptr; });
    // One reference serves both turns, because the screen keeps the same bitmap and only exchanges
    // its image.
    const engine::Bitmap& picture = pictureIn(g.game.newToppingScreen->clip->clip("inside"));

    // One frame short of the 121, the first ingredient is still named but already off the list.
    // The 30 frames that follow lead well into the second turn.
    g.step(announcementFrames - 1);
    const engine::ImagePtr first = picture.image;
    EXPECT_EQ(g.textOf("name_txt"), "Small Cup");
    EXPECT_THAT(g.game.userData->getAllToppingsToReveal(), ElementsAre("sprinkles"));

    g.step(30);
    EXPECT_EQ(g.textOf("name_txt"), "Sprinkles");
    EXPECT_NE(picture.image, first);
    // The middle must lie at 240 whatever the picture's width, so the second picture has to be
    // centred afresh.
    EXPECT_EQ(g.inLayout(picture).x + picture.width() / 2, 240);
    EXPECT_THAT(g.game.userData->getAllToppingsToReveal(), IsEmpty());

    g.waitUntil("the sunrise", [&] { return g.game.startDayScreen != nullptr; });
    EXPECT_EQ(g.timesPlayed("music_newtopping"), 2);
    EXPECT_FALSE(g.game.newToppingScreen);
}

TEST(Announcements, TheNewCustomerIsNamedAndHops) {
    BetweenDays g;
    g.openPanel(BetweenDays::addNewCustomer);
    g.press("start_btn");
    g.waitUntil("the announcement", [&] { return g.game.newCustomerScreen != nullptr; });
    const engine::Bitmap& picture = pictureIn(g.game.newCustomerScreen->clip->clip("inside.holder"));

    // The frames add up: after 6 the figure stands at 77, after 18 it is 28 higher at 49, and
    // after 78 it is 19 higher at 58.
    g.step(6);
    const engine::ImagePtr standing = picture.image;
    EXPECT_EQ(picture.y, 77);
    g.step(12);
    EXPECT_EQ(picture.y, 77 - 28);
    g.step(60);
    EXPECT_EQ(picture.y, 77 - 19);
    // The image is tested for null first, since a missing picture would also differ from the
    // standing one.
    EXPECT_TRUE(picture.image && picture.image != standing);
    EXPECT_EQ(g.textOf("name_txt"), "Petra");
    EXPECT_EQ(g.timesPlayed("music_newholiday"), 1);
}

TEST(Announcements, GoOnWithoutAPictureThatCannotBeRead) {
    // Both a customer and an ingredient are due in each round, and one of the two kinds cannot be
    // read. The game must still reach the sunrise, clear the list and log exactly one problem,
    // which names the folder.
    for (const auto* folder : {"customers", "unlocks"}) {
        BetweenDays g;
        g.openPanel([&](Profile& career) {
            BetweenDays::addNewCustomer(career);
            g.addNewTopping(career, "small");
        });
        g.platform.decoder.unreadableFolder = folder;
        g.press("start_btn");

        g.waitUntil("the sunrise", [&] { return g.game.startDayScreen != nullptr; });
        EXPECT_THAT(g.game.userData->getAllToppingsToReveal(), IsEmpty());
        EXPECT_THAT(std::exchange(g.log.problems, {}), ElementsAre(HasSubstr(folder)));
    }
}

TEST(Announcements, WithNothingToRevealTheDayStartsAtOnce) {
    BetweenDays g;
    g.openPanel();
    // Calls the screen directly with an empty list. One step must then be enough to reach the
    // start of the day.
    g.game.removeStartDayPanel();
    g.game.showNewToppingScreen();
    g.step();

    EXPECT_TRUE(g.game.startDayScreen);
    EXPECT_FALSE(g.game.newToppingScreen);
    EXPECT_THAT(std::exchange(g.log.problems, {}), ElementsAre(HasSubstr("No Toppings")));
}

}  // namespace
}  // namespace game
