/*
 * Exercises the upgrade shop from paging and layout to buying, saving and rewarded videos.
 * openShop prepares the tips and the number of upgrades on offer, and the tests then press buttons
 * and read texts and picture labels from the three panels. Prices and tips are whole cents, so
 * each expected balance can be added up by hand. Presses on arrows and buy buttons count only
 * while the page stands still, which is why most tests turn pages through a helper that waits for
 * the turn to end.
 */
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/display/TextField.h"
#include "game/event/EventBroadcaster.h"
#include "game/managers/ChallengeManager.h"
#include "game/screens/shop/ShopScreen.h"
#include "support/BetweenDays.h"
#include "support/FailingStorage.h"

namespace game {
namespace {

constexpr int pageTurn = 9;  ///< frames

// The 21 upgrades offered by default fill seven pages of three, while an offer of 4 leaves a
// single card on page 2. The wait lasts until the content is exactly at 0, so callers start with
// the shop fully slid in.
void openShop(BetweenDays& g, std::int64_t tips, int onOffer = 21) {
    g.openPanel([&](Profile& career) {
        career.totalTips = tips;
        BetweenDays::leaveOnOffer(career, onOffer);
        // No reward is to blur the sums.
        career.medalsEarned = SavedList(std::vector(g.game.challengeManager->getNumberOfBadges(), 1));
    });
    g.press("shop_btn");
    g.waitUntil("the shop", [&] { return g.game.shopScreen && g.game.shopScreen->clip->child("inside").x == 0; });
}

// Returns only when the page stands still again. A test that wants to act during the turn has to
// press the arrow itself.
void turn(BetweenDays& g, std::string_view arrow) {
    g.press(arrow);
    g.step(pageTurn);
}

// The label of the thumbnail's current frame tells the state of a card: the upgrade's own picture,
// "purchased" or "unsaved".
std::string pictureOn(const BetweenDays& g, const std::string& panel) {
    return std::string(g.game.shopScreen->clip->clip("inside.panels." + panel + ".thumb").currentLabel());
}

TEST(Shop, PagesThroughAllTheUpgradesAndBack) {
    BetweenDays g;
    openShop(g, 123456);
    EXPECT_EQ(g.textOf("tips_txt"), "$1,234.56");
    EXPECT_EQ(g.textOf("panel1.price_txt"), "$0.10");
    EXPECT_EQ(g.textOf("panel1.title_txt"), "Doorbell");
    EXPECT_EQ(g.textOf("panel1.effect_txt"), "New Customer Alert");
    EXPECT_EQ(g.textOf("panel1.description_txt"), "Rings whenever a new customer comes in, at any station.");

    for (int page = 1; page <= 7; ++page) {
        EXPECT_EQ(g.textOf("page_txt"), "PAGE " + std::to_string(page) + " OF 7");
        EXPECT_EQ(g.shows("left_btn"), page > 1);
        EXPECT_EQ(g.shows("right_btn"), page < 7);
        // No turn follows page 7, so the checks below still see the last page.
        if (page < 7) turn(g, "right_btn");
    }
    EXPECT_EQ(g.textOf("panel3.title_txt"), "Window");
    EXPECT_EQ(pictureOn(g, "panel3"), "furni_window");

    // One page back from the end has to bring the right arrow back as well.
    turn(g, "left_btn");
    EXPECT_EQ(g.textOf("panel1.title_txt"), "Palm Tree");
    EXPECT_TRUE(g.shows("right_btn"));
}

/// However long its title or effect, no word of a card runs up to the card's outline, with a buy button or without.
TEST(Shop, EveryWordOfACardKeepsClearOfItsOutline) {
    constexpr double outline = 2;
    constexpr double room = 4;
    for (const std::int64_t tips : {0, 1000}) {
        BetweenDays g;
        openShop(g, tips);
        for (int page = 1; page <= 7; ++page) {
            for (const std::string panelName : {"panel1", "panel2", "panel3"}) {
                const engine::DisplayObject* panel = g.findShown(panelName);
                if (!panel) continue;
                const engine::DisplayObject& card = *g.findShown(panelName + ".card");
                // The card's edges are converted to layout coordinates before the 6 units of
                // outline and room are added, so the margin keeps its size even if the card is
                // scaled.
                const double left = g.inLayout(card, {card.localBounds().x, 0}).x + outline + room;
                const double right = g.inLayout(card, {card.localBounds().right(), 0}).x - outline - room;
                g.forEachShown([&](engine::DisplayObject& object) {
                    auto* field = dynamic_cast<engine::TextField*>(&object);
                    // The cast gives null for anything that is not a text field, so that test has
                    // to come first. Empty fields have no words to measure, and fields outside
                    // this panel belong to another card.
                    if (!field || field->text().empty() || !field->isWithin(*panel)) return;
                    // Measures the drawn letters instead of the field's box, which may be wider
                    // than its text.
                    const engine::Rect ink = field->inkBounds();
                    EXPECT_GE(g.inLayout(*field, {ink.x, 0}).x, left) << field->text();
                    EXPECT_LE(g.inLayout(*field, {ink.right(), 0}).x, right) << field->text();
                });
            }
            if (page < 7) turn(g, "right_btn");
        }
    }
}

TEST(Shop, APurchaseIsWrittenKeepsItsPlaceAndIsGoneAtTheNextVisit) {
    for (const bool touch : {false, true}) {
        BetweenDays g({.touch = touch});
        // 15 cents pay for one upgrade at 10 and leave 5. That is too little for the card beside
        // it, which must then ask for more tips, while the bought card must not.
        openShop(g, 15, 4);
        g.press("panel2.purchase_btn");

        EXPECT_TRUE(g.game.userData->hasBonus("regulartimer"));
        // Reads the labels of the save slot, so it shows that the purchase was written and not
        // just kept in memory.
        EXPECT_EQ(g.game.userData->loadLabelsForSlot(1)->tips, 5);
        EXPECT_EQ(g.textOf("tips_txt"), "$0.05");
        EXPECT_EQ(g.textOf("panel2.title_txt"), "Regular Alarms");
        EXPECT_EQ(pictureOn(g, "panel2"), "purchased");
        EXPECT_FALSE(g.shows("unsaved_mc"));
        EXPECT_FALSE(g.shows("purchase_btn"));
        EXPECT_TRUE(g.shows("panel1.moretips"));
        EXPECT_FALSE(g.shows("panel2.moretips"));

        g.press("backtogame_btn");
        g.pressWhenReady("shop_btn");
        g.step(30);
        // Without the bought card the later ones move up: the third upgrade now stands on panel 2,
        // and the three that remain fit on one page without arrows.
        EXPECT_EQ(g.textOf("panel2.title_txt"), "Chunky Alarms");
        EXPECT_EQ(g.textOf("page_txt"), "PAGE 1 OF 1");
        EXPECT_FALSE(g.shows("left_btn") || g.shows("right_btn"));
    }
}

TEST(Shop, APurchaseIsChargedOnceWhateverItsWriteDoesAndTellsWhenItIsNotSaved) {
    for (const auto writes : {FailingStorage::Writes::thrown, FailingStorage::Writes::refused}) {
        SCOPED_TRACE(writes == FailingStorage::Writes::thrown ? "thrown" : "refused");
        // The test keeps its own share of the storage, so it can change how writes end while the
        // game is using it.
        const auto storage = std::make_shared<FailingStorage>();
        BetweenDays g({.storage = storage});
        openShop(g, 25, 4);
        // Writes start to fail only after the shop is open, and the log is cleared next, so what
        // is found later stems from the purchase.
        storage->writes = writes;
        g.log.problems.clear();
        g.press("panel2.purchase_btn");

        EXPECT_TRUE(g.game.userData->hasBonus("regulartimer"));
        // The upgrade is granted and 10 of the 25 cents are taken although nothing was stored.
        // Memory runs ahead of the save until a later write succeeds.
        EXPECT_EQ(g.game.userData->getTipsTotal(), 15);
        EXPECT_EQ(pictureOn(g, "panel2"), "unsaved");
        EXPECT_TRUE(g.shows("panel2.unsaved_mc"));
        EXPECT_FALSE(g.shows("panel2.purchase_btn")) << "nothing is left to buy twice";
        EXPECT_THAT(g.log.problems, testing::Contains("3:Error Saving Data."));
        g.log.problems.clear();

        // A purchase that is saved keeps the one before it too.
        storage->writes = FailingStorage::Writes::land;
        // This write stores the whole state, including the earlier purchase: 25 less twice 10
        // leaves 5 in the slot, and panel 2 changes from unsaved to purchased.
        g.press("panel1.purchase_btn");
        EXPECT_FALSE(g.shows("unsaved_mc"));
        EXPECT_EQ(pictureOn(g, "panel2"), "purchased");
        EXPECT_EQ(g.game.userData->loadLabelsForSlot(1)->tips, 5);
    }
}

TEST(Shop, BuyCountsOnlyWhileThePanelsStandStill) {
    BetweenDays g;
    openShop(g, 100, 4);

    // The panel that still shows has no counterpart on the coming page.
    g.press("right_btn");
    g.press("panel3.purchase_btn");
    g.press("panel1.purchase_btn");
    // Eight of the nine frames have passed, so even the last moment of the turn must still refuse
    // a purchase.
    g.step(pageTurn - 1);
    g.press("panel1.purchase_btn");
    EXPECT_EQ(g.game.userData->getTipsTotal(), 100);

    g.step();
    EXPECT_FALSE(g.shows("panel2") || g.shows("panel3"));
    // The same press counts now that the ninth frame is over. It buys the fourth upgrade, the only
    // one on page 2, and leaves 90 cents.
    g.press("panel1.purchase_btn");
    EXPECT_TRUE(g.game.userData->hasBonus("smoothtimer"));

    turn(g, "left_btn");
    g.press("backtogame_btn");
    // The shop is already closing here, so the balance must stay at 90 although the press falls on
    // a card.
    g.press("panel1.purchase_btn");
    EXPECT_EQ(g.game.userData->getTipsTotal(), 90);
}

TEST(Shop, AnArrowIsIgnoredWhileThePageTurns) {
    BetweenDays g;
    openShop(g, 0);
    g.press("right_btn");
    for (int frame = 0; frame < pageTurn; ++frame) {
        // Presses on each of the nine frames of the turn. One that was obeyed or kept for later
        // would lead past page 2.
        g.press("right_btn");
        g.step();
    }
    // Gives a turn started by mistake the time to finish, so that it would show in the page
    // number.
    g.step(pageTurn);
    EXPECT_EQ(g.textOf("page_txt"), "PAGE 2 OF 7");
}

TEST(Shop, EveryVideoEarnsTenDollarsWhileTheShopIsOpen) {
    BetweenDays g({.demoAds = true});
    openShop(g, 0);
    for (int video = 0; video < 2; ++video) {
        g.press("rewardBtn");
        // Each closed video adds 1000 cents, so two give $20.00. The second round shows that the
        // button still works after the first reward.
        g.closeVideo();
    }
    EXPECT_EQ(g.textOf("tips_txt"), "$20.00");
    EXPECT_EQ(g.textOf("videoinfoTxt"), "奖励已发放");
    // The cards have to follow the new balance at once: the shop opened with no tips, and now
    // something can be bought.
    EXPECT_TRUE(g.shows("purchase_btn"));

    const EventBroadcaster& bus = EventBroadcaster::getIns();
    bus.dispatchEvent(GlobalEvent(GlobalEvent::VIDEO_LOADFAILED));
    EXPECT_EQ(g.textOf("videoinfoTxt"), "无广告,请稍候—>");
    bus.dispatchEvent(GlobalEvent(GlobalEvent::VIDEO_RECEIVED));
    EXPECT_EQ(g.textOf("videoinfoTxt"), "广告加载成功");

    g.game.removeShopScreen();
    // The bus outlives the shop screen. A reward sent after the removal must find no listener that
    // pays, so the total stays at 2000.
    bus.dispatchEvent(GlobalEvent(GlobalEvent::VIDEO_REWARDED));
    EXPECT_EQ(g.game.userData->getTipsTotal(), 2000);
}

TEST(Shop, WithoutAVideoTheButtonEarnsNothing) {
    // The demo videos are not switched on here, so the press has no video behind it and must leave
    // the balance at 0.
    BetweenDays g;
    openShop(g, 0);
    g.press("rewardBtn");
    EXPECT_EQ(g.game.userData->getTipsTotal(), 0);
}

}  // namespace
}  // namespace game
