#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"
#include "game/core/TrainingStep.h"
#include "game/managers/CustomerManager.h"
#include "game/managers/TicketManager.h"
#include "game/models/Customer.h"
#include "game/screens/giveorder/GiveOrderScreen.h"
#include "game/screens/hud/GameHUD.h"
#include "support/TestGame.h"

using namespace game;
using engine::Point;

namespace {

struct Device {
    int width;
    bool touch;
};

/// A newcomer on the first day, who knows nothing of the game and only copies the hand on the screen.
class Newcomer : public testing::TestWithParam<Device> {
protected:
    static constexpr int readingTime = 20;  ///< frames
    static constexpr int restingTime = 6;   ///< before a dragging finger lifts, so that it throws nothing

    void copyTheHand() {
        if (const engine::DisplayObject* spot = g.findShown("tap_spot")) {
            g.press(uncovered(*spot));
        } else if (const engine::DisplayObject* hand = g.findShown("dragger.mouseicon")) {
            g.down(uncovered(*hand));
            g.step();
            g.move(uncovered(*g.findShown("dragger.arrow")));
            g.step(restingTime);
            g.up();
        }
    }

    /// Where a pointer points, which must be on the screen and clear of the card.
    Point uncovered(const engine::DisplayObject& pointer) {
        const Point place = g.inLayout(pointer);
        EXPECT_FALSE(card().contains(place));
        EXPECT_TRUE(place.x > g.game.OFFSCREEN_LEFT && place.x < g.game.OFFSCREEN_RIGHT);
        return place;
    }

    void expectCardInViewAndClearOfTicket() {
        EXPECT_GE(card().x, g.game.OFFSCREEN_LEFT);
        EXPECT_LE(card().right(), g.game.OFFSCREEN_RIGHT);

        const TicketPtr ticket = g.game.ticketManager->hangerTicket();
        if (!ticket) return;

        const engine::Rect paper = areaOf(*ticket->clip);
        EXPECT_TRUE(card().right() <= paper.x || card().y >= paper.bottom());
    }

    /// On the tour of the stations, Tolko's portrait, which stands out of the card's left end, leaves each station's
    /// trash in view. Later cards lie along the bottom, over a trash that the tutorial keeps shut.
    void expectPortraitClearOfTrash() {
        const engine::DisplayObject* trash = g.findShown("trash_btn");
        if (!trash || g.game.trainingStep > TrainingStep::tourBackToOrder) return;
        EXPECT_FALSE(overlap(areaOf(*g.findShown("lesson_portrait")), areaOf(*trash)));
    }

    /// The notes beside the first ticket leave the head of the first customer in view, wherever she walks.
    void expectNotesClearOfCustomersHead() {
        const engine::DisplayObject* notes = g.findShown("finger_right");
        if (!notes || g.game.trainingStep != TrainingStep::goToBuild) return;
        const auto& lines = *g.game.customerManager;
        std::vector<CustomerPtr> customers;
        for (const auto* line : {&lines.orderline(), &lines.leaveline(), &lines.waitline()})
            customers.insert(customers.end(), line->begin(), line->end());
        ASSERT_FALSE(customers.empty()) << "the first customer is in the lobby";
        g.forEachShown([&](const engine::DisplayObject& object) {
            const auto* note = dynamic_cast<const engine::TextField*>(&object);
            if (!note || !note->isWithin(*notes)) return;
            for (const CustomerPtr& customer : customers)
                EXPECT_FALSE(coversHead(areaOf(*note), customer->lobbyFigure())) << note->text();
        });
    }

    TestGame g{{.width = GetParam().width, .height = 320, .touch = GetParam().touch}};

private:
    /// Of the figure's drawn height, from the top of its hair.
    static constexpr double headShare = 0.3;

    /// Whether any point of `area`, a unit apart, lies on a drawn pixel of the head of the figure.
    [[nodiscard]] bool coversHead(const engine::Rect& area, const engine::Bitmap& figure) const {
        const engine::Pixels& pixels = figure.image->pixels();
        const auto isDrawn = [&](int x, int y) { return (pixels.row(y)[x] >> 24) > 0x80; };
        const auto rowIsDrawn = [&](int y) {
            for (int x = 0; x < pixels.width; ++x)
                if (isDrawn(x, y)) return true;
            return false;
        };
        int hairTop = 0;
        while (hairTop < pixels.height && !rowIsDrawn(hairTop)) ++hairTop;
        const double headBottom = hairTop + pixels.height * headShare;

        const engine::Matrix unitsToPixels = figure.image->pixelsToUnits().inverted();
        for (double y = area.y; y < area.bottom(); ++y) {
            for (double x = area.x; x < area.right(); ++x) {
                const Point global = g.game.resizerClip->localToGlobal({x, y});
                const Point pixel = unitsToPixels.apply(figure.globalToLocal(global));
                const int px = static_cast<int>(pixel.x);
                const int py = static_cast<int>(pixel.y);
                if (px >= 0 && py >= 0 && px < pixels.width && py < headBottom && isDrawn(px, py)) return true;
            }
        }
        return false;
    }

    static bool overlap(const engine::Rect& one, const engine::Rect& other) {
        return one.x < other.right() && other.x < one.right() && one.y < other.bottom() && other.y < one.bottom();
    }

    [[nodiscard]] engine::Rect card() const { return areaOf(*g.findShown("lesson_card")); }

    [[nodiscard]] engine::Rect areaOf(const engine::DisplayObject& object) const {
        const engine::Rect own = object.localBounds();
        // A figure that faces the other way is flipped, and its corners swap.
        const Point one = g.inLayout(object, {own.x, own.y});
        const Point other = g.inLayout(object, {own.right(), own.bottom()});
        return {std::min(one.x, other.x), std::min(one.y, other.y), std::abs(other.x - one.x),
                std::abs(other.y - one.y)};
    }
};

INSTANTIATE_TEST_SUITE_P(, Newcomer, testing::Values(Device{427, true}, Device{568, false}, Device{693, true}),
                         [](const auto& info) { return "Width" + std::to_string(info.param.width); });

TEST_P(Newcomer, GetsThroughTheTutorialByCopyingTheHand) {
    constexpr int patience = 400;
    g.startDay(1);
    for (int look = 0; g.game.training; ++look) {
        g.step(readingTime);
        SCOPED_TRACE("step " + std::to_string(g.game.trainingStep));
        ASSERT_LT(look, patience);
        ASSERT_TRUE(g.findShown("lesson_card"));

        expectCardInViewAndClearOfTicket();
        expectPortraitClearOfTrash();
        expectNotesClearOfCustomersHead();
        copyTheHand();
    }
    EXPECT_EQ(g.game.giveOrderScreen->verdict().parts.mixing, 100);
}

}  // namespace
