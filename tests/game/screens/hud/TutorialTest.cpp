#include "game/managers/TicketManager.h"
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

    TestGame g{{.width = GetParam().width, .height = 320, .touch = GetParam().touch}};

private:
    [[nodiscard]] engine::Rect card() const { return areaOf(*g.findShown("lesson_card")); }

    [[nodiscard]] engine::Rect areaOf(const engine::DisplayObject& object) const {
        const engine::Rect own = object.localBounds();
        const Point corner = g.inLayout(object, {own.x, own.y});
        const Point size = g.inLayout(object, {own.right(), own.bottom()}) - corner;
        return {corner.x, corner.y, size.x, size.y};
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
        copyTheHand();
    }
    EXPECT_EQ(g.game.giveOrderScreen->verdict().parts.mixing, 100);
}

}  // namespace
