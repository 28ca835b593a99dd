/*
 * Builds small clips from inline JSON, steps the runtime by whole frames and compares what the
 * clips then show. Frames count from 1, and a clip stands on its first frame until the first step.
 * One collection of tests follows playback, tweens and children that come and go with the frames;
 * the others check easing curves, errors that name what was asked for, and text that is fitted
 * into its field.
 */
#include "support/TemporaryFolder.h"
#include "support/TestRuntime.h"

namespace engine {

using ClipTest = RuntimeTest;

TEST_F(ClipTest, PlaysLoopsAndHaltsAtStopFrames) {
    const auto looping = addClip(R"({"frames": 3})");
    const auto panel = addClip(R"({"frames": 9, "stops": [1, 5, 9], "labels": {"show": 2, "hide": 6}})");

    // Three frames wrap round: four steps go 1, 2, 3, 1, 2. The panel has a stop on frame 1, so it
    // stands there until it is told to play.
    step(4);
    EXPECT_EQ(looping->currentFrame(), 2);
    EXPECT_EQ(panel->currentFrame(), 1);

    panel->gotoAndPlay("show");
    // Frame 5 is three steps from "show" at 2; the other seven must change nothing. The label is
    // still "show" because "hide" begins at 6.
    step(10);
    EXPECT_EQ(panel->currentFrame(), 5);
    EXPECT_EQ(panel->currentLabel(), "show");

    panel->play();
    step(10);
    EXPECT_TRUE(panel->isAtLastFrame());
    EXPECT_THROW(panel->gotoAndPlay("nowhere"), MissingArt);
}

TEST_F(ClipTest, TweensWriteOnlyWhatTheyAnimate) {
    const auto clip = addClip(R"({"frames": 9, "children": [
        {"name": "ball", "tracks": {"x": [[1, 0, "linear"], [5, 40, "hold"], [9, 0, "linear"]]}}]})");
    DisplayObject& ball = clip->child("ball");
    ball.y = 7;

    // The eight steps visit frames 2 to 9. Up to frame 5, x grows by 40 / 4 = 10 a frame, the hold
    // keeps 40 through frame 8, and frame 9 jumps to 0. No track names y, so the 7 set by hand
    // must survive.
    for (const double x : {10, 20, 30, 40, 40, 40, 40, 0}) {
        step(1);
        EXPECT_EQ(ball.position(), (Point{x, 7})) << "frame " << clip->currentFrame();
    }
}

TEST(Ease, EveryCurveRunsFromStartToEndWithoutAJump) {
    using enum Ease;
    for (const Ease ease : {linear, in, out, inOut, inBack, outBack, outBounce, outElastic}) {
        EXPECT_NEAR(eased(ease, 0), 0, 1e-9);
        EXPECT_NEAR(eased(ease, 1), 1, 1e-3);
        // Samples lie 0.001 apart, so 0.02 admits a slope of up to 20 but not a break between the
        // pieces of a curve.
        for (int i = 0; i < 1000; ++i) ASSERT_NEAR(eased(ease, i / 1000.0), eased(ease, (i + 1) / 1000.0), 0.02);
    }
}

TEST_F(ClipTest, AChildThatComesBackStartsAfreshUnlessTheCodeSteeredIt) {
    const auto clip = addClip(R"({"frames": 20, "children": [
        {"name": "spark", "frames": 30, "on": [[5, 8]]},
        {"name": "lamp", "frames": 30, "on": [[5, 8]]},
        {"name": "hint", "on": [[1, 4]], "values": {"target": "early"}},
        {"name": "hint", "on": [[5, 8]], "values": {"target": "late"}}]})");
    EXPECT_EQ(clip->find("spark"), nullptr);
    EXPECT_EQ(clip->child("hint").values["target"], "early");
    // The lamp can be steered on frame 1, four frames before it is shown; the spark is left alone
    // for comparison.
    clip->clip("lamp").gotoAndStop(2);

    step(4);
    EXPECT_NE(clip->find("spark"), nullptr);
    EXPECT_EQ(clip->clip("spark").currentFrame(), 1);
    EXPECT_EQ(clip->clip("lamp").currentFrame(), 2);
    EXPECT_EQ(clip->child("hint").values["target"], "late");
}

TEST_F(ClipTest, UnknownClipsAndChildrenAreNamed) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    const auto clip = addClip(R"({"children": [{"name": "inside"}]})");
    EXPECT_THAT([&] { (void)runtime.library.makeClip("noSuchMC"); }, ThrowsMessage<MissingArt>(HasSubstr("noSuchMC")));
    EXPECT_THAT([&] { (void)clip->child("inside.lost"); }, ThrowsMessage<MissingArt>(HasSubstr("inside.lost")));
    EXPECT_THROW((void)clip->text("inside"), MissingArt);

    // One whose file is there but cannot be read, as a disk that fails would leave it.
    const TemporaryFolder assets("vellora-assets");
    // A folder under the clip's file name: the path exists, yet reading it as a file fails.
    std::filesystem::create_directories(assets.path() / "clips" / "unreadableMC.json");
    platform::HeadlessPlatform elsewhere{{.assetFolder = assets.path(), .width = 200, .height = 100}};
    EXPECT_THAT([&] { (void)elsewhere.runtime.library.makeClip("unreadableMC"); },
                ThrowsMessage<MissingArt>(HasSubstr("\"unreadableMC\" could not be read")));
}

TEST_F(ClipTest, TextWrapsOrShrinksToStayInItsField) {
    const auto clip = addClip(R"({"children": [
        {"type": "text", "name": "line", "width": 80, "height": 60, "size": 14},
        {"type": "text", "name": "block", "x": 100, "width": 80, "height": 60, "size": 14, "wrap": true, "markup": true}]})");
    clip->text("line").setText("Salt & <b>caramel</b> 新顾客");
    clip->text("block").setText("Salt & <b>caramel</b> 新顾客");

    EXPECT_LT(clip->text("line").fittedSize(), 9);
    EXPECT_EQ(clip->text("block").fittedSize(), 14);
    const DrawList list = stage.drawList();
    ASSERT_EQ(list.size(), 2U);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Rect ink = std::get<DrawImage>(list[i]).area();
        // The intersection equals the ink only if the ink lies wholly within the field, with 3
        // units of slack on each side.
        EXPECT_EQ(ink.intersected(clip->children()[i]->bounds().grown(3, 3)), ink);
    }
    EXPECT_EQ(stage.drawList(), list) << "unchanged text was drawn again";
}

}  // namespace engine
