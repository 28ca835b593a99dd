/*
 * Runs the topping station inside a whole shift: the strip of bins is dragged and thrown with
 * simulated fingers, and cups are poured over, topped, finished and thrown away. The fixture
 * starts a day, queues cups and slides the station in, so each test begins with the bins at rest.
 * Gestures take effect as frames are stepped, so the number of steps between a move and a release
 * decides what the strip does. The first tests check the strip's movement and its choice of the
 * open bin; the later ones check pours, the pictures they use, sounds and the tutorial.
 */
#include <set>

#include "engine/display/Bitmap.h"
#include "game/data/ToppingData.h"
#include "game/managers/BitmapManager.h"
#include "game/models/CupTopper.h"
#include "game/screens/hud/GameHUD.h"
#include "support/Tables.h"
#include "support/TestShift.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Field;
using Mode = BinStrip::Mode;

constexpr engine::Point onStrip{240, 90};
constexpr engine::Point overCup = TestShift::overCup;
const int everythingUnlocked = tables::rankOfEveryIngredient();

/// The topping station with empty cups of these sizes, the first of them in place.
class ToppingStation : public TestShift {
public:
    // The day has to be started before the cups are made, and the cups have to be waiting before
    // the station slides in. An empty list of sizes gives a station without a cup, which suits
    // tests of the strip alone; cup() must not be called then.
    explicit ToppingStation(const std::vector<std::string>& sizes = {"medium"}, int rank = 2,
                            const playtest::DriverOptions& screen = {})
        : TestShift(screen) {
        startDay(rank);
        for (const std::string& size : sizes)
            toppingScreen().addToWaitingCups(std::make_shared<Cup>(game, offstage, size, engine::Point{}));
        game.hud->startTransition(StationName::topping, Direction::toRight);
        waitForStation(StationName::topping);
        waitForBins();
    }

    [[nodiscard]] Cup& cup() const { return *toppingScreen().currentCup(); }
    // Being shown is not enough: the control also needs a point at which a press would reach it.
    [[nodiscard]] bool canPress(std::string_view name) const {
        const engine::DisplayObject* control = findShown(name);
        return control && pressPoint(*control);
    }
    [[nodiscard]] double stripX() const { return toppingScreen().clip->child("bins").x; }

    /// Lets go of the strip after a last move of `speed` and some still frames, and gives how far it then coasts.
    double throwStrip(double speed, int stillFrames = 0) {
        // The whole move is made in one jump, so its length is the speed of that frame. The
        // starting place is read after the release, so the result leaves out the drag itself and
        // is the coasting alone. Other tests use this with one bin's width and 4 still frames to
        // shift the strip by exactly one bin, since it then does not coast.
        down(onStrip);
        move(onStrip + engine::Point{speed, 0});
        step(1 + stillFrames);
        up();
        const double start = stripX();
        waitUntil("the strip to stop", [&] { return strip().speed() == 0; });
        return stripX() - start;
    }

    void pourCream() {
        // The cream's end makes the strip change to the toppings, so the bins have to settle
        // before anything else is pressed.
        pourTopping();
        waitForBins();
    }

private:
    // A member and not a local of the constructor, so the container that the cups were made in
    // lasts as long as the station.
    engine::Container offstage;
};

// Marks both limits from either side. A speed of 4 coasts and 3 does not; a movement still counts
// after 3 still frames and is forgotten after 4, even at 40.
TEST(BinStrip, AThrowCoastsButASlowOrRestedReleaseDoesNot) {
    ToppingStation g;
    EXPECT_NEAR(g.throwStrip(-120), -931, 1) << "the speed is capped";
    EXPECT_NEAR(g.throwStrip(4, 3), 57, 1);
    EXPECT_EQ(g.throwStrip(3), 0);
    EXPECT_EQ(g.throwStrip(40, 4), 0);
}

/// Whether a bin stands over the cup, and bins reach from edge to edge of the screen.
bool coversTheScreen(const ToppingStation& g) {
    // The open bin is asked for first, and the ends of the list are looked at only if there is
    // one. Half a bin's width is added on each side because places give the middles of bins; the
    // left side allows one unit more.
    const std::vector<BinStrip::Place> places = g.strip().places();
    return g.strip().hasOpenBin() && places.front().centerX - Bin::spacing / 2 - 1 <= g.game.OFFSCREEN_LEFT &&
           places.back().centerX + Bin::spacing / 2 >= g.game.OFFSCREEN_RIGHT;
}

TEST(BinStrip, NoGestureCarriesItsBinsOffTheScreen) {
    // One frame passes between the press and the move but none between the move and the release,
    // so the strip first sees the whole distance when the finger is already gone. The inner
    // function keeps its own copy of the distance, since it runs after this call has returned.
    const auto swipe = [](double across) {
        return [across](ToppingStation& g) {
            g.down(onStrip);
            g.step();
            g.move(onStrip + engine::Point{across, 0});
            g.up();
        };
    };
    const struct {
        const char* gesture;
        playtest::DriverOptions screen;
        std::function<void(ToppingStation&)> make;
    } cases[] = {
        {"a hold taken as the station slides away, and let go as it leaves",
         {.width = 7058, .height = 4899},
         [](ToppingStation& g) {
             // The hold begins one frame into the slide and ends only when the station is no
             // longer active, so the release reaches a strip that is out of sight. The station is
             // then brought back to be looked at.
             g.game.hud->startTransition(StationName::mix, Direction::toLeft);
             g.step();
             g.down(onStrip);
             g.waitUntil("the station to leave", [&] { return !g.toppingScreen().isActive(); });
             g.up();
             g.goTo(StationName::topping);
         }},
        {"a swipe to the right let go before the next frame", {}, swipe(320)},
        {"a swipe to the left let go before the next frame", {}, swipe(-300)},
        {"a swipe three strips long to the right, let go before the next frame", {}, swipe(3 * 8 * Bin::spacing)},
        {"a swipe three strips long to the left, let go before the next frame", {}, swipe(-3 * 8 * Bin::spacing)},
        {"a swipe three strips long on the widest screen", {.width = 8192, .height = 160}, swipe(3 * 8 * Bin::spacing)},
    };
    for (const auto& [gesture, screen, make] : cases) {
        ToppingStation g({"medium"}, 2, screen);
        make(g);
        g.waitUntil("the strip to stop", [&] { return g.strip().speed() == 0; });
        // One more frame after the strip stands still, so that its resting state is what gets
        // checked.
        g.step();
        EXPECT_TRUE(coversTheScreen(g)) << gesture;
    }
}

TEST(BinStrip, AStripHeldAsTheStationSlidesInCoversTheScreenInEveryFrame) {
    for (const playtest::DriverOptions& screen : {playtest::DriverOptions{}, {.width = 2340, .height = 1080}}) {
        ToppingStation g({"medium"}, 2, screen);
        g.goTo(StationName::mix);
        g.game.hud->startTransition(StationName::topping, Direction::toRight);
        const engine::DisplayObject& station = *g.toppingScreen().clip;
        // The station comes in from the right, so it has to be 100 units in before a finger 20
        // units from the edge can land on the strip.
        g.waitUntil("the strip to come into reach", [&] { return station.x < g.game.OFFSCREEN_RIGHT - 100; });
        // The finger stays where it took the strip as it came into view.
        g.down({g.game.OFFSCREEN_RIGHT - 20.0, onStrip.y});
        ASSERT_TRUE(g.strip().isHeld()) << screen.width << " wide";
        // Checked after every single frame of the slide and not just at its end, because a gap at
        // the edge may last for one frame only.
        for (int frame = 1; g.toppingScreen().isActivating(); ++frame) {
            g.step();
            EXPECT_TRUE(coversTheScreen(g)) << screen.width << " wide, frame " << frame;
        }
        g.up();
    }
}

TEST(BinStrip, OfTwoBinsEquallyNearTheMiddleTheLeftOpensUnlessTheStripIsGoingRight) {
    // Half a bin's width puts the middle of the screen exactly between two bins, so distance alone
    // cannot choose.
    constexpr double toATie = Bin::spacing / 2;
    const struct {
        const char* gesture;
        double across;
        bool letsGo;
        bool opensRight;
    } cases[] = {
        {"held after a drag to the right", toATie, false, true},
        {"held after a drag to the left", -toATie, false, false},
        {"let go after a drag to the right, standing still", toATie, true, false},
    };
    for (const auto& [gesture, across, letsGo, opensRight] : cases) {
        ToppingStation g({"medium"}, everythingUnlocked);
        const auto isRightOpen = [&g] { return g.strip().getPouringX() > GameModule::screenWidth / 2.0; };
        // Skips the cream, so that the full list of toppings is on the strip and filled bins stand
        // on both sides of the middle.
        g.press("topping_btn");
        g.waitForBins();
        g.down(onStrip);
        // The strip rests under the finger before the move, so the only movement it remembers is
        // the one under test.
        g.step(5);
        g.move(onStrip + engine::Point{across, 0});
        if (letsGo) {
            g.up();
            // The press steps the strip once more, and pours from the bin that is open then.
            g.press(overCup);
            ASSERT_TRUE(g.toppingScreen().isPouring()) << gesture;
            // What is poured must be what the strip says is open. If the press chose its bin
            // before the last step of the strip, the two could differ at a tie.
            EXPECT_EQ(g.cup().topper()->layers().back().type, g.strip().getOpenBinTopping()) << gesture;
            EXPECT_EQ(isRightOpen(), opensRight) << gesture << ", at the press on the cup";
        }
        // A held strip keeps its last movement for three still frames.
        for (int frame = 1; frame <= 3; ++frame) {
            g.step();
            EXPECT_EQ(isRightOpen(), opensRight) << gesture << ", frame " << frame;
        }
    }
}

TEST(BinStrip, ItsListComesRoundEndlesslyEitherWayWithEmptyBinsAfterAShortOne) {
    for (const int rank : {2, everythingUnlocked}) {
        ToppingStation g({}, rank);
        FoodData::Ids cycle = g.strip().toppings();
        // At rank 2 some sauces and shakers are still locked, so the list is shorter than the full
        // table; with everything unlocked the two sizes agree.
        EXPECT_EQ(cycle.size() == tables::saucesAndShakers().size(), rank == everythingUnlocked);
        // A short list is filled up to 8 places with empty entries, which stand for the empty bins
        // the strip shows there.
        cycle.resize(std::max<std::size_t>(cycle.size(), 8));

        const int size = static_cast<int>(cycle.size());
        int index = 0;
        for (const int direction : {1, -1}) {
            // Goes two entries past the end in each direction, so the seam is crossed both ways.
            // With 8 entries the index runs from 0 to 9 on the way out and from 10 down to 1 on
            // the way back; it never turns negative, so the remainder is a valid place.
            for (int turn = 0; turn < size + 2; ++turn, index += direction) {
                ASSERT_EQ(g.strip().getOpenBinTopping(), cycle[index % size]);
                // The strip moves against the direction of reading: dragging it one bin to the
                // left opens the next entry on the right.
                g.throwStrip(-direction * Bin::spacing, 4);
                EXPECT_LE(g.strip().places().front().centerX - Bin::spacing / 2 - 1, g.game.OFFSCREEN_LEFT);
                EXPECT_GE(g.strip().places().back().centerX + Bin::spacing / 2, g.game.OFFSCREEN_RIGHT);
            }
        }
    }
}

TEST(BinStrip, TheModesFollowTheSundaeAndEachStartsAtItsFirstEntry) {
    ToppingStation g({"large"});
    EXPECT_EQ(g.strip().getOpenBinTopping(), "whippedcream");
    EXPECT_FALSE(g.canPress("finish_btn"));

    g.pourCream();
    EXPECT_EQ(g.strip().getOpenBinTopping(), "sprinkles");
    // Moves off the first entry on purpose. Finding sprinkles open after the two changes of mode
    // then proves that the mode starts afresh and does not remember its place.
    g.openBin("chocotop");

    g.press("burger_btn");
    EXPECT_EQ(g.waitUntil("the swap", [&] { return !g.strip().isSwitching(); }), 14);
    EXPECT_EQ(g.strip().getOpenBinTopping(), "cherries");
    EXPECT_NEAR(g.cup().clip->y, 350, 1) << "a large cup makes room";

    g.press("topping_btn");
    g.waitForBins();
    EXPECT_EQ(g.strip().getOpenBinTopping(), "sprinkles");
    EXPECT_NEAR(g.cup().clip->y, 320, 1);
}

TEST(BinStrip, TheCreamCanBeSkippedButNotWhileItPours) {
    ToppingStation g({"medium", "medium"});
    g.press("topping_btn");
    g.waitForBins();
    EXPECT_EQ(g.strip().getOpenBinTopping(), "sprinkles");

    // Throws away the cup whose cream was skipped. The second cup starts over with the cream, so
    // the same button can be tried again, this time during a pour.
    g.press("trash_btn");
    g.waitForBins();
    g.press(overCup);
    g.step();
    EXPECT_FALSE(g.canPress("topping_btn"));
}

TEST(ToppingScreen, OnlyAPressOnTheCupAreaUnderAFilledBinPours) {
    ToppingStation g;
    // One point on the strip and one just beyond each side of the cup area, while a filled bin is
    // open: only the place of the press can be what stops the pour.
    for (const engine::Point outside : {onStrip, {179, 240}, {301, 240}}) g.press(outside);
    EXPECT_FALSE(g.toppingScreen().isPouring());

    // The first entry stands open at the start, so one step back round the list brings up one of
    // the empty bins that follow a short list.
    g.throwStrip(Bin::spacing, 4);
    g.press(overCup);
    EXPECT_FALSE(g.toppingScreen().isPouring()) << "that bin is empty";

    g.throwStrip(-Bin::spacing, 4);
    g.press({182, 140});
    EXPECT_TRUE(g.toppingScreen().isPouring());
    EXPECT_EQ(g.platform.audio.loopsRunning("whippedcream.wav"), 1);
}

TEST(ToppingScreen, DuringAPourOneFingerSteersTheCupAndNothingElseWorks) {
    ToppingStation g({"small"}, 2, {.touch = true});
    g.down(overCup, 0);
    g.move(overCup + engine::Point{-20, 30}, 0);
    // The second finger tries the strip, the cup and the trash in turn, each with a drag, while
    // the first stays down. The cup must remain where the first finger put it, at x 220, and the
    // strip must not have moved.
    for (const engine::Point other : {onStrip, overCup, *g.pressPoint(*g.findShown("trash_btn"))}) {
        g.down(other, 1);
        g.move(other + engine::Point{50, 0}, 1);
        g.step(4);
        g.up(1);
    }
    EXPECT_NEAR(g.cup().clip->x, 220, 0.1);
    EXPECT_NEAR(g.cup().clip->y, 290, 0.1);
    EXPECT_EQ(g.strip().getPouringX(), 241);

    // With the finger gone the cup drifts back to the middle within 12 frames while the pour goes
    // on.
    g.up(0);
    g.step(12);
    EXPECT_NEAR(g.cup().clip->x, 240, 0.1);

    // Finger 1 was ignored before, but may steer now that finger 0 is up. Its move goes beyond the
    // left edge, and the cup stops 50 units inside it.
    g.down(overCup, 1);
    g.move({-40, 240}, 1);
    g.step(15);
    EXPECT_NEAR(g.cup().clip->x, g.game.OFFSCREEN_LEFT + 50, 0.1);

    g.waitUntil("the pour's end", [&] { return !g.toppingScreen().isPouring(); });
    g.waitForBins();
    EXPECT_EQ(g.cup().clip->position(), (engine::Point{240, 320}));
    // Holding the cup far to the left let the cream fall past its right side, and that is recorded
    // in the layer.
    EXPECT_GT(g.cup().topper()->layers().at(0).spilledRight, 0);
    EXPECT_EQ(g.platform.audio.loopsRunning("whippedcream.wav"), 0);
}

TEST(ToppingScreen, APourGoesOnInSilenceWhileThePlayerIsAway) {
    ToppingStation g;
    g.press(overCup);
    g.goTo(StationName::mix);
    EXPECT_TRUE(g.toppingScreen().isPouring());
    EXPECT_EQ(g.platform.audio.loopsRunning("whippedcream.wav"), 0);

    g.waitUntil("the pour's end", [&] { return !g.toppingScreen().isPouring(); });
    // The full amount has fallen although nobody was watching, and the strip has moved on to the
    // toppings as it would have in sight.
    EXPECT_EQ(g.cup().topper()->layers().at(0).tally(), 66);
    EXPECT_EQ(g.strip().mode(), Mode::topping);
}

TEST(ToppingScreen, APourIsSilentUnderThePauseMenu) {
    ToppingStation g;
    g.press(overCup);
    g.press("pause_btn");
    g.step(20);
    EXPECT_EQ(g.platform.audio.loopVolume("whippedcream.wav"), 0);

    // The menu is taken away directly instead of through its buttons. Only the volume was lowered,
    // so the loop comes back at 1 without a new pour.
    g.game.removeMenuScreen();
    g.step();
    EXPECT_EQ(g.platform.audio.loopVolume("whippedcream.wav"), 1);
}

TEST(ToppingScreen, APourReadsNoPictures) {
    ToppingStation g;
    // Set once the station stands ready, so any picture read from that folder during the pour
    // would fail and be logged.
    g.platform.decoder.unreadableFolder = "bitmaps";
    g.pourCream();
    EXPECT_THAT(g.log.problems, testing::IsEmpty());
}

/// Every object under `object`, and every picture that they show.
void collectShown(const engine::DisplayObject& object, std::set<const engine::DisplayObject*>& objects,
                  std::set<const engine::Image*>& images) {
    // The object itself is entered before its children. Bitmaps without a picture count as objects
    // but add no image.
    objects.insert(&object);
    if (const auto* bitmap = dynamic_cast<const engine::Bitmap*>(&object); bitmap && bitmap->image)
        images.insert(bitmap->image.get());
    if (const auto* container = dynamic_cast<const engine::Container*>(&object))
        for (const auto& child : container->children()) collectShown(*child, objects, images);
}

/// The pictures that the screen is drawn with, those that cut others to their shape included.
std::set<const engine::Image*> drawnPictures(engine::Stage& stage) {
    std::set<const engine::Image*> drawn;
    for (const engine::DrawCommand& command : stage.drawList()) {
        if (const auto* picture = std::get_if<engine::DrawImage>(&command)) drawn.insert(picture->image.get());
        if (const auto* mask = std::get_if<engine::BeginImageMask>(&command)) drawn.insert(mask->shape.image.get());
    }
    return drawn;
}

TEST(ToppingScreen, APourShowsOnlyPicturesThatWereMadeBeforeIt) {
    ToppingStation g;
    for (const std::string id : {"whippedcream", "sprinkles", "chocotop"}) {
        g.openBin(id);
        std::set<const engine::DisplayObject*> before;
        std::set<const engine::Image*> made;
        collectShown(*g.cup().clip, before, made);
        // Gathers every picture the pour may use: those already on the cup, each frame of the
        // falling pieces where the topping has such a sheet, and the backings of the cream.
        if (const SheetPtr pieces =
                g.game.bitmapManager->getCachedSheet(g.game.toppingData->getToppingItemData(id)->pieceName))
            for (int frame = 0; frame < pieces->totalFrames(); ++frame) made.insert(pieces->getBitmapData(frame).get());
        for (const CreamBackings::Coat& coat : g.toppingScreen().creamBackings.of(id))
            for (const engine::ImagePtr& picture : coat) made.insert(picture.get());
        // A sauce is a new line every frame, but pieces are drawn from pictures that there were before.
        std::set<const engine::Image*> drawable = made;
        // Adds what the whole screen is drawn with before the pour, as the draw list also holds
        // the pictures of everything around the cup.
        drawable.merge(drawnPictures(g.game.runtime.stage));
        const bool isSauce = FoodData::isToppingSyrup(id);

        g.down(overCup);
        ASSERT_TRUE(g.toppingScreen().isPouring()) << id;
        for (int frame = 0; g.toppingScreen().isPouring(); ++frame) {
            // Swings the cup from side to side every ten frames, so that the topping lands across
            // its full width and beyond both edges.
            g.move(overCup + engine::Point{frame % 20 < 10 ? -200.0 : 200.0, 0});
            g.step();
            std::set<const engine::DisplayObject*> objects;
            std::set<const engine::Image*> shown;
            collectShown(*g.cup().clip, objects, shown);
            // The very same objects, compared by address: a pour may change what they show but
            // must neither add nor remove one.
            ASSERT_EQ(objects, before) << id << " at frame " << frame;
            // The check for inclusion needs both ranges sorted alike, which two sets of the same
            // pointer type are.
            ASSERT_TRUE(std::ranges::includes(made, shown)) << id << " at frame " << frame;
            // Once it ends, the station moves on to what it offers next.
            if (!isSauce && g.toppingScreen().isPouring()) {
                ASSERT_TRUE(std::ranges::includes(drawable, drawnPictures(g.game.runtime.stage)))
                    << id << " drawn at frame " << frame;
            }
        }
        g.up();
        g.waitForBins();
    }
    EXPECT_EQ(g.cup().topper()->layers().size(), 3U);
}

TEST(ToppingScreen, QuittingInTheMiddleOfAPourLeavesNothingRunning) {
    ToppingStation g({"medium", "small"});
    g.down(overCup);
    g.step(20);
    g.game.quitToTitle();
    // The finger that held the cup moves and lifts after the screen has gone, which must reach
    // nothing that belonged to the pour.
    g.move({200, 240});
    g.up();
    g.step(5);
    EXPECT_EQ(g.platform.audio.loopsRunning("whippedcream.wav"), 0);
}

TEST(ToppingScreen, APlaceableFallsFromTheOpenBinAtAPressAnywhereBelowIt) {
    ToppingStation g;
    g.pourCream();
    g.press("burger_btn");
    // The bin is left 22 units to the left of the middle. The cherry must land at -22 although the
    // press comes far to the right of the cup, so the bin decides the place and not the finger.
    g.openBin("cherries", -22);
    g.platform.audio.forgetPlays();
    g.press({360, 160});
    // This press is on the strip and not below it, so it drops nothing: one cherry and one sound
    // remain.
    g.press(onStrip);
    g.step(30);

    EXPECT_THAT(g.cup().topper()->placeables(), ElementsAre(Field(&PlacedTopping::x, -22)));
    EXPECT_EQ(g.timesPlayed("droptopping.wav"), 1);
}

TEST(ToppingScreen, AFinishedCupTakesNoMoreButCanStillBeThrownAway) {
    ToppingStation g({"medium", "small"});
    g.pourCream();
    // Keeps the cup alive past the trash, so that it can still be asked whether it was destroyed.
    const CupPtr first = g.cup().shared_from_this();
    g.press("finish_btn");
    const engine::Bitmap* tent = first->ticketTentClip();
    g.press("finish_btn");
    g.step(30);
    g.press(overCup);
    EXPECT_TRUE(g.toppingScreen().cupIsDone());
    EXPECT_FALSE(g.toppingScreen().isPouring());
    EXPECT_NE(tent, nullptr);
    EXPECT_EQ(first->ticketTentClip(), tent) << "the second press brings no second tent";

    g.press("trash_btn");
    g.waitForBins();
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_FALSE(g.toppingScreen().cupIsDone());
    EXPECT_EQ(g.cup().contents().size, "small");
    EXPECT_EQ(g.strip().getOpenBinTopping(), "whippedcream");
}

TEST(ToppingScreen, TheTrashIsExplainedOnceAfterTheFirstCreamUntilAPourOrTheTrash) {
    {
        ToppingStation g;
        // The hint comes up after this cream, and the pour that follows straight away takes it
        // down again.
        g.pourCream();
        g.press(overCup);
        EXPECT_TRUE(g.toppingScreen().isPouring());
        EXPECT_EQ(g.game.hud->whichContextTraining(), std::nullopt);
    }
    {
        ToppingStation g;
        g.press(overCup);
        g.goTo(StationName::mix);
        g.waitUntil("the pour's end", [&] { return !g.toppingScreen().isPouring(); });
        // The hint is neither shown nor marked as seen when the cream ends at another station, so
        // it is still to come.
        EXPECT_EQ(g.game.hud->whichContextTraining(), std::nullopt) << "a cream that ends out of sight";
        EXPECT_FALSE(g.game.userData->hasTrained(HelpFrame::trashbuild));
    }
    ToppingStation g({"medium", "medium"});
    g.pourCream();
    EXPECT_EQ(g.game.hud->whichContextTraining(), HelpFrame::trashbuild);
    g.press("trash_btn");
    EXPECT_EQ(g.game.hud->whichContextTraining(), std::nullopt);

    // The second cup gets its cream after the hint was seen, and the hint does not return.
    g.waitForBins();
    g.pourCream();
    EXPECT_EQ(g.game.hud->whichContextTraining(), std::nullopt);
}

TEST(ToppingScreen, TheTutorialAcceptsOnlyWhatItAsksFor) {
    ToppingStation g({"medium"}, 1);
    // Puts the tutorial straight at the step that asks for the first cream, without playing the
    // steps before it.
    g.game.trainingStep = 23;
    g.press(overCup);
    g.press("trash_btn");
    // The open bin holds a cream, but not the one asked for, so the press on the cup is refused.
    EXPECT_EQ(g.strip().getOpenBinTopping(), "chococream");
    EXPECT_FALSE(g.toppingScreen().isPouring());

    // The steps must come in this order, and each finished pour moves the tutorial on to the
    // number beside it.
    for (const auto& [topping, stepAfter] : {std::pair{"whippedcream", 26}, {"chocotop", 29}, {"sprinkles", 32}}) {
        g.openBin(topping);
        g.throwStrip(-Bin::spacing, 4);
        g.press(overCup);
        EXPECT_FALSE(g.toppingScreen().isPouring()) << "from the bin beside " << topping;

        g.openBin(topping);
        g.pourTopping();
        g.waitForBins();
        EXPECT_EQ(g.game.trainingStep, stepAfter);
        // Pressed after every pour although the tutorial does not ask for it yet. The cup that is
        // still not done after the cherries shows that these presses had no effect.
        g.press("finish_btn");
    }

    g.press("burger_btn");
    g.waitForBins();
    // Four presses but three cherries: the tutorial wants three and refuses the fourth.
    for (int cherry = 0; cherry < 4; ++cherry) g.press(overCup);
    EXPECT_EQ(g.cup().topper()->placeables().size(), 3U);
    EXPECT_FALSE(g.toppingScreen().cupIsDone());
    g.press("finish_btn");
    EXPECT_EQ(g.game.trainingStep, 37);
    EXPECT_FALSE(g.game.userData->hasTrained(HelpFrame::trashbuild)) << "the trash waits for a later day";
}

}  // namespace
}  // namespace game
