/*
 * Checks the close-up in which a customer recites an order, and the backdrop that changes with the
 * time of day. CloseUp tests press the bubble, wait for the slide in and then count frames from
 * that moment, comparing the covers left on the hanging ticket with the customer's order. Leaving
 * the close-up, early or not, moves the customer on from the order line. Several tests replay days
 * in a loop and quit to the title between rounds, carrying over only what they pass into the next
 * profile.
 */
#include "game/data/CustomerData.h"
#include "game/events/GameControls.h"
#include "game/managers/BitmapManager.h"
#include "game/screens/order/TakeOrderScreen.h"
#include "support/CounterTest.h"
#include "support/Tables.h"

using namespace game;

namespace {

class CloseUp : public CounterTest {
protected:
    [[nodiscard]] const engine::Clip& clip() const { return *g.game.takeOrderScreen->clip; }

    /// Ends in the frame in which the close-up has slid in.
    CustomerPtr beginOrder() {
        g.pressWhenReady("takeorder_btn");
        g.waitForStation(StationName::takeOrder);
        return lobby().orderline().at(0);
    }

    // Counts visible pictures on the ticket and takes off one that stays visible without being a
    // cover. Four visible pictures mean three items still covered, and a finished ticket has one
    // visible picture and gives 0.
    [[nodiscard]] int coveredItems() const {
        const auto& pictures = tickets().hangerTicket()->clip->children();
        return static_cast<int>(std::ranges::count(pictures, true, &engine::DisplayObject::visible)) - 1;
    }

    /// Serves everybody before the closer by magic.
    void skipToCloser() {
        while (lobby().orderline().empty() || !lobby().orderline().front()->isCloser) {
            // The number is read before the move, because moveToLeaveLine takes the customer off
            // the order line and the front place no longer leads to them.
            const int customer = lobby().orderline().at(0)->customerType;
            lobby().moveToLeaveLine();
            lobby().deleteCustomer(lobby().getWaitingCustomer(customer));
            g.step();
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, CloseUp, testing::Bool(), CloseUp::inputName);

TEST_P(CloseUp, UncoversOneItemAtATimeAndFasterForBetterSeals) {
    // Pairs a seal level with the frames between two items. Every customer gets the same level, so
    // it does not matter who comes in first.
    for (const auto& [seal, spacing] : {std::pair{0, 30}, {1, 22}, {2, 15}, {3, 10}}) {
        g.startDay(20, [level = seal](Profile& career) {
            career.customerSeals = SavedList(std::vector(tables::customers() + 1, level));
        });
        const CustomerPtr customer = beginOrder();
        EXPECT_EQ(clip().text("name_txt").text(), customer->customerName);
        const int items =
            std::ssize(g.game.customerData->getCustomerOrderData(customer->customerType).getOrderShallowArray());

        // Frame 1 is the one in which beginOrder returned. With four items at a spacing of 10,
        // items appear at frames 5, 15, 25 and 35, the bubble goes at 45, and the slide out must
        // begin at 55, the first frame after the loop.
        for (int frame = 1; frame < 15 + items * spacing; ++frame, g.step()) {
            SCOPED_TRACE(testing::Message() << "seal " << seal << ", frame " << frame);
            // The minimum matters after the recital: at frame 45 of that example the formula gives
            // 5, though only four items exist.
            const int named = frame < 5 ? 0 : std::min(items, 1 + (frame - 5) / spacing);
            const bool isReciting = frame >= 5 && frame < 5 + items * spacing;
            ASSERT_EQ(coveredItems(), items - named);
            ASSERT_EQ(clip().child("bubble").visible, isReciting);
            ASSERT_EQ(customer->isTalking(), isReciting);
            ASSERT_FALSE(hud().duringTransition());
        }
        EXPECT_TRUE(hud().duringTransition());
        g.game.quitToTitle();
    }
}

TEST_P(CloseUp, LeftEarlyItStillCompletesTheTicketAndSendsTheCustomerOn) {
    // Whichever frame the slide out ends in, the recital must not take another step.
    for (int delay = 0; delay < 10; ++delay) {
        // Seal level 3 has a spacing of 10 frames, so the ten delays from 0 to 9 cover every
        // position within one beat of the recital.
        g.startDay(2,
                   [](Profile& career) { career.customerSeals = SavedList(std::vector(tables::customers() + 1, 3)); });
        const CustomerPtr customer = beginOrder();
        g.step(delay);
        hud().startTransition(StationName::mix, Direction::toRight);
        g.waitForStation(StationName::mix);

        // Items not yet recited must be uncovered by the departure itself, since the longest delay
        // leaves no time for a whole order.
        EXPECT_EQ(coveredItems(), 0);
        EXPECT_THAT(lobby().leaveline(), testing::ElementsAre(customer));
        // The figure must be detached from the close-up, or it would linger there after the
        // customer has moved on.
        EXPECT_EQ(customer->closeUpFigure().parent(), nullptr);
        g.game.quitToTitle();
    }
}

TEST_P(CloseUp, IntroducesTheCriticOnceAndThenClosersOnce) {
    // Carries the training flags from one round to the next; nothing else differs between the
    // rounds. The same closer is therefore explained first as a critic, then as a closer, and the
    // third time not at all.
    SavedList learned;
    for (const auto expected :
         {std::optional(HelpFrame::critic), std::optional(HelpFrame::closer), std::optional<HelpFrame>()}) {
        g.startDay(4, [&](Profile& career) { career.currentDay = 8, career.trainingFlags = learned; });
        skipToCloser();
        beginOrder();
        EXPECT_EQ(hud().whichContextTraining(), expected);
        EXPECT_EQ(clip().clip("bubble").currentFrame(), 2);

        g.waitForStation(StationName::order);
        EXPECT_EQ(hud().whichContextTraining(), std::nullopt);
        // Taken before quitting, while the profile still belongs to the day that has just set the
        // flag.
        learned = g.game.userData->getProfile().trainingFlags;
        g.game.quitToTitle();
    }
}

TEST(CounterBackdrop, TheLightChangesJustAfterEachShareOfTheDay) {
    TestGame g;
    g.startDay();
    // Declared before the backdrop, so it is destroyed after it and outlives the object that draws
    // into it.
    engine::Container holder;
    CounterBackdrop backdrop(g.game, holder);
    // A limit itself still has the earlier light: 4320 gives picture 0 and 4321 gives picture 1.
    // The last pair lies far beyond the others and must stay on picture 3.
    for (const auto& [time, frame] : {std::pair{4320, 0}, {4321, 1}, {7560, 1}, {7561, 2}, {9720, 2}, {20000, 3}}) {
        g.game.controls->gameplayTimer = time;
        backdrop.showTimeOfDay();
        // Compares image handles rather than pixels, so it relies on the manager returning the
        // same image for the same frame.
        EXPECT_EQ(dynamic_cast<engine::Bitmap&>(*holder.children().at(0)).image,
                  g.game.bitmapManager->getSheetBitmapData("order_backdrop_sheet", frame))
            << time;
    }
}

}  // namespace
