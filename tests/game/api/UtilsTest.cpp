/*
 * Checks the game's number formatting, easing formulas, panel motion and trace levels against
 * fixed values. The functions are called directly, without a runtime; only the tracer holds state
 * that outlives a test.
 */
#include <gmock/gmock.h>

#include "game/api/utils/Easing.h"
#include "game/api/utils/Motion.h"
#include "game/api/utils/StringUtility.h"
#include "game/api/utils/Tracer.h"

namespace game {

TEST(StringUtility, GroupsThousandsAndWritesCents) {
    const std::pair<int, const char*> numbers[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-123, "-123"}, {-1234, "-1,234"}};
    for (const auto& [number, text] : numbers) EXPECT_EQ(StringUtility::addCommasToNumber(number), text);

    // Cents are padded to two digits and thousands are not grouped here, unlike in moneyText,
    // which is also given an amount too large for 32 bits.
    const std::pair<int, const char*> amounts[] = {{0, "$0.00"}, {5, "$0.05"}, {110, "$1.10"}, {123456, "$1234.56"}};
    for (const auto& [cents, text] : amounts) EXPECT_EQ(StringUtility::convertCentsToDollars(cents), text);
    EXPECT_EQ(StringUtility::convertCentsToDollars(7500, false), "75.00");
    EXPECT_EQ(StringUtility::moneyText(12345678901), "$123,456,789.01");
}

TEST(Easing, RunsFromStartToEndAlongItsCurve) {
    // Each curve starts at 10 and changes by 100 over 30. Halfway, easeIn gives 10 + 100 * 0.25 =
    // 35 and easeOut 10 + 100 * 0.75 = 85, while the elastic curve has already passed its end at
    // 110.
    const struct {
        double time, in, out, elastic;
    } cases[] = {{0, 10, 10, 10}, {15, 35, 85, 111.5625}, {30, 110, 110, 110}};
    for (const auto& [time, in, out, elastic] : cases) {
        EXPECT_DOUBLE_EQ(QuadraticEase::easeIn(time, 10, 100, 30), in);
        EXPECT_DOUBLE_EQ(QuadraticEase::easeOut(time, 10, 100, 30), out);
        EXPECT_NEAR(ElasticEase::easeOut(time, 10, 100, 30), elastic, 1e-9);
    }
}

TEST(Motion, APanelEasesAcrossTheScreenInElevenFrames) {
    double x = 640;
    // Starts at 1 to count the call that arrives, which ends the loop before the increment.
    int frames = 1;
    while (!Motion::easeTo(x, 0)) ++frames;
    EXPECT_EQ(frames, 11);
    EXPECT_EQ(x, 0);
}

TEST(Tracer, PassesOnlyWhatItsLevelAllows) {
    std::vector<std::string> heard;
    const auto former = Tracer::setSink([&](int, const std::string& text) { heard.push_back(text); });
    Tracer::setLevel(Tracer::INFO_LEVEL);
    Tracer::log("too fine");
    Tracer::msg("only at ALL");
    Tracer::info("day", 8);
    Tracer::error("a", "b");
    // Level and sink are shared by the whole program, so both are set back for the tests that
    // follow.
    Tracer::setLevel(Tracer::ALL);
    Tracer::setSink(former);
    EXPECT_THAT(heard, testing::ElementsAre("day,8", "3:a,b"));
}

}  // namespace game
