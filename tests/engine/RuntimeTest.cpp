/*
 * Drives a headless runtime step by step and checks its frame listeners, timers, activation, error
 * handling and picture loading. Most tests record callbacks in a string, list or counter and
 * compare the record after a known number of steps, so the order of calls matters as much as their
 * number. The returned connections are kept in locals, since cancelling one is how a callback is
 * ended. Problems that are reported rather than thrown are read from the fixture's log.
 */
#include "engine/Math.h"
#include "support/TestRuntime.h"

namespace engine {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Rounding, SendsHalvesUpward) {
    // The negative half tells this rounding from std::round, which would turn -2.5 into -3.
    const std::pair<double, int> cases[] = {{104.5, 105}, {-2.5, -2}, {-2.51, -3}, {0.49, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(roundToInt(value), rounded) << value;
}

TEST_F(RuntimeTest, AListenerAddedInAFrameWaitsAndOneCancelledInItIsNotReached) {
    std::string calls;
    Connection second;
    Connection third;
    const Connection first = runtime.onFrame([&] {
        calls += "1";
        second.cancel();
        // Adds the third listener once only; otherwise each frame would add another.
        if (!third) third = runtime.onFrame([&] { calls += "3"; });
    });
    second = runtime.onFrame([&] { calls += "2"; });
    // The first frame gives "1": the second listener is cancelled before its turn and the third is
    // too new. The next gives "13".
    step(2);
    EXPECT_EQ(calls, "113");
}

TEST_F(RuntimeTest, TimersKeepToTheClockAndEndWithTheirConnection) {
    int once = 0;
    int ticks = 0;
    const Connection single = runtime.timers.after(250, [&] { ++once; });
    Connection repeating = runtime.timers.every(100, [&] { ++ticks; });
    step(31);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(ticks, 10);

    // A minute holds 600 periods of 100 ms, yet a single tick may come of it.
    headless.clock.advance(60'000);
    step(2);
    EXPECT_EQ(ticks, 11) << "missed ticks were caught up";

    repeating.cancel();
    // Nothing is due only if the single timer also left the queue once it had fired.
    EXPECT_EQ(runtime.timers.nextDue(), std::nullopt);
}

TEST_F(RuntimeTest, DeactivateAndActivateComeStrictlyInTurn) {
    std::string calls;
    const Connection leaving = runtime.onDeactivate([&] { calls += "-"; });
    const Connection returning = runtime.onActivate([&] { calls += "+"; });
    // The runtime begins in the foreground, so the first true is silent, as is each repeat: the
    // loop yields "-+-". The press that follows, while in the background, brings it back and adds
    // the last "+".
    for (const bool foreground : {true, false, false, true, true, false}) runtime.setForeground(foreground);
    runtime.pointerDown(mousePointer, {});
    EXPECT_EQ(calls, "-+-+");
}

TEST_F(RuntimeTest, AHandlerThatThrowsIsReportedAndPlayGoesOnUnlessArtIsMissing) {
    int frames = 0;
    const Connection listener = runtime.onFrame([&] {
        // The count rises before the throw, so the failure happens on the first frame only and the
        // second runs normally.
        if (++frames == 1) throw std::runtime_error("no spoon");
        // Deep inside a dispatch, as a screen that opens at a press does.
        if (frames == 3) runtime.dispatch([] { throw MissingArt("no bowl"); });
    });
    step(2);
    EXPECT_EQ(frames, 2);
    EXPECT_THAT(log.problems, ElementsAre("no spoon"));

    // MissingArt leaves both the inner dispatch and the step, where the earlier error was only
    // logged. One more step must still reach the listener.
    EXPECT_THAT([&] { step(1); }, ThrowsMessage<MissingArt>("no bowl"));
    step(1);
    EXPECT_EQ(frames, 4);
}

TEST_F(RuntimeTest, LoadsArriveLaterAndAMissingPictureArrivesAsNone) {
    std::vector<int> widths;
    const auto note = [&](const ImagePtr& image) { widths.push_back(image ? image->width() : -1); };
    const Connection missing = runtime.loader.load("bitmaps/nothing.png", note);
    // Cancelled before the next step, so only two of the three requests may report a width.
    runtime.loader.load("bitmaps/icon.png", note).cancel();
    const Connection wanted = runtime.loader.load("bitmaps/icon.png", note);
    EXPECT_TRUE(widths.empty());

    step(1);
    EXPECT_THAT(widths, ElementsAre(-1, 256));
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("nothing.png")));
}

TEST_F(RuntimeTest, APictureTooLargeToDecodeArrivesAsNoneSoThatNoChainWaitsForIt) {
    // As a damaged header that asks for a million pixels square does.
    struct OutOfMemory : ImageDecoder {
        Pixels decode(const std::filesystem::path&) override { throw std::bad_alloc(); }
    } decoder;
    ImageLoader loader(decoder, playtest::Driver::assetFolder(), 1);
    int arrivals = 0;
    // Adds one only for a null image, so a count of 1 means that the callback ran and was given
    // none.
    const Connection load = loader.load("bitmaps/icon.png", [&](const ImagePtr& image) { arrivals += !image; });

    loader.completeOne();
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("icon.png")));
}

TEST_F(RuntimeTest, PicturesFirstShownInAFrameAreDecodedTogetherOnceAndKept) {
    std::vector<std::string> read;
    const Connection reading =
        runtime.loader.onRead([&](const std::filesystem::path& file) { read.push_back(file.filename().string()); });
    const auto clip = addClip(R"({"children": [
        {"type": "picture", "file": "bitmaps/icon.png", "bounds": [0, 0, 64, 64]},
        {"type": "picture", "file": "bitmaps/nothing.png", "bounds": [0, 0, 10, 10]},
        {"type": "picture", "file": "bitmaps/lemoncream_backing.png", "bounds": [0, 0, 64, 64], "x": 70},
        {"type": "picture", "file": "bitmaps/icon.png", "bounds": [0, 0, 64, 64], "x": 140},
        {"name": "late", "type": "picture", "file": "bitmaps/chococream_backing.png", "bounds": [0, 0, 64, 64],
         "visible": false}]})");

    // The reads follow the order of the children, the icon is read once for its two pictures, and
    // the hidden one is not read at all.
    const DrawList first = runtime.drawList();
    EXPECT_THAT(read, ElementsAre("icon.png", "nothing.png", "lemoncream_backing.png"));
    ASSERT_EQ(first.size(), 3U) << "the unreadable picture draws nothing, the others all draw";
    EXPECT_EQ(std::get<DrawImage>(first[0]).image, std::get<DrawImage>(first[2]).image);
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("nothing.png")));

    // Each picture holds its own now: nothing is read or reported again, and the frame draws as it did.
    EXPECT_EQ(stage.drawList(), first);
    EXPECT_EQ(runtime.drawList(), first);
    EXPECT_EQ(read.size(), 3U);
    EXPECT_EQ(log.problems.size(), 1U);

    // Becoming visible is what causes the fourth read; the pictures already held are not read
    // again.
    clip->child("late").visible = true;
    EXPECT_EQ(runtime.drawList().size(), 4U);
    EXPECT_THAT(read, ElementsAre("icon.png", "nothing.png", "lemoncream_backing.png", "chococream_backing.png"));
}

TEST(Image, ACutFrameKeepsItsSizeAndPlaceButNotItsMargins) {
    constexpr std::uint32_t red = 0xffff0000;
    Pixels pixels(80, 40);
    // At 2 pixels to the unit, pixel (60, 10) lies at (30, 5), inside the cut that starts at x =
    // 20. That cut begins at pixel 40, so the red pixel is at (20, 10) within the frame.
    pixels.row(10)[60] = red;
    const Image sheet(std::move(pixels), 2);

    const auto frame = sheet.cut({20, 0, 20, 20});
    EXPECT_EQ(frame->bounds(), (Rect{0, 0, 20, 20}));
    // Only 9 of the frame's 40 x 40 = 1600 pixels are kept; copy() gives the full grid back, and a
    // cut without ink keeps none.
    EXPECT_EQ(frame->pixels().data.size(), 9U);
    EXPECT_EQ(frame->copy()->pixels().row(10)[20], red);
    EXPECT_TRUE(sheet.cut({0, 0, 20, 20})->pixels().data.empty());
}

}  // namespace engine
