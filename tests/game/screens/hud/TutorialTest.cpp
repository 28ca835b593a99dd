#include <set>
#include <sstream>

#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"
#include "engine/library/Picture.h"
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

    /// The notes on the first ticket leave the head of the first customer in view on every frame of her walk out
    /// past it. Only the lobby beside the ticket counts: the ticket itself hides her head as she passes behind it.
    void watchHerWalkOutPastTheNotes() {
        if (g.game.trainingStep != TrainingStep::goToBuild || sawHerWalkOut) return;
        sawHerWalkOut = true;
        const std::vector<CustomerPtr>& walkingOut = g.game.customerManager->leaveline();
        ASSERT_EQ(walkingOut.size(), 1) << "the first customer walks out past the ticket";
        const engine::Rect paper = areaOf(*g.game.ticketManager->hangerTicket()->clip);
        std::set<std::string> inTheWay;
        for (; !walkingOut.empty(); g.step()) {
            const engine::DisplayObject* notes = g.findShown("finger_right");
            ASSERT_TRUE(notes);
            g.forEachShown([&](const engine::DisplayObject& object) {
                const bool isDrawn =
                    dynamic_cast<const engine::TextField*>(&object) || dynamic_cast<const engine::Picture*>(&object);
                if (!isDrawn || !object.isWithin(*notes)) return;
                const engine::Rect area = areaOf(object);
                const engine::Rect besideTicket{area.x, area.y, std::min(area.right(), paper.x) - area.x, area.height};
                if (besideTicket.width > 0 && coversHead(besideTicket, walkingOut.front()->lobbyFigure()))
                    inTheWay.insert(describe(object, area));
            });
        }
        EXPECT_THAT(inTheWay, testing::IsEmpty());
    }

    TestGame g{{.width = GetParam().width, .height = 320, .touch = GetParam().touch}};

private:
    bool sawHerWalkOut = false;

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

    static std::string describe(const engine::DisplayObject& object, const engine::Rect& area) {
        const auto* field = dynamic_cast<const engine::TextField*>(&object);
        std::ostringstream text;
        text << (field ? "\"" + field->text() + "\"" : "a picture") << " at " << area.x << ", " << area.y;
        return text.str();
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
        watchHerWalkOutPastTheNotes();
        copyTheHand();
    }
    EXPECT_EQ(g.game.giveOrderScreen->verdict().parts.mixing, 100);
}

}  // namespace
