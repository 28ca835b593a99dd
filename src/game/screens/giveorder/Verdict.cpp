/*
 * Turns the four part scores and the customer's standing into one verdict: score, reaction, stars,
 * points, tip and coins. It changes no saved data; the caller books the result.
 */
#include "game/screens/giveorder/Verdict.h"

#include <algorithm>

#include "engine/Math.h"

namespace game {
namespace {

constexpr int closerCutoff = 60;
constexpr int starScore = 80;
constexpr int keepStarsScore = 60;

constexpr double extraPercentagePerBadge = 0.333;
constexpr double fifthStarFactor = 3;

constexpr int maxTip = 300;
constexpr int extraTipPerBadge = 100;
constexpr int extraTipForRibbon = 200;
constexpr int fifthStarTip = 900;

int orderScore(const PartScores& parts, bool isCloser) {
    const int mean = (parts.waiting + parts.building + parts.mixing + parts.topping) / 4;
    // Closers are graded on the range above 60, stretched to 0 to 100: a mean of 84 becomes 24 *
    // 100 / 40 = 60, and 60 or less becomes 0.
    return isCloser ? std::max(0, mean - closerCutoff) * 100 / (100 - closerCutoff) : mean;
}

Reaction reactionTo(int score) {
    if (score >= 90) return Reaction::overjoyed;
    if (score >= 80) return Reaction::happy;
    if (score >= 65) return Reaction::worried;
    return score >= 50 ? Reaction::upset : Reaction::pissed;
}

/// Nothing at half marks, rising evenly to the whole base.
int tipFor(int score, const Standing& standing) {
    const int base = maxTip + extraTipPerBadge * standing.seal + (standing.hasRibbon ? extraTipForRibbon : 0);
    // With a seal level of 1 and no ribbon the base is 400, so a score of 85 tips 70 * 400 / 100 =
    // 280 cents.
    return std::max(0, 2 * score - 100) * base / 100;
}

/// Two in the fifties, and one more for every ten points up to the nineties.
int coinsFor(int score) {
    return std::clamp(score / 10 - 3, 2, 6);
}

}  // namespace

Verdict Verdict::of(const PartScores& parts, const Standing& standing) {
    const int score = orderScore(parts, standing.isCloser);
    Verdict verdict{.parts = parts, .score = score, .reaction = reactionTo(score)};
    if (score >= starScore && standing.stars <= maxCustomerStars) verdict.earnStarNumber = standing.stars + 1;
    // From 60 to 79 neither number is set, and the stars stay as they are.
    if (score < keepStarsScore) verdict.loseStarNumber = standing.stars;

    const double factor = verdict.earnsFifthStar() ? fifthStarFactor : 1 + extraPercentagePerBadge * standing.seal;
    verdict.points = engine::roundToInt(score * factor);
    verdict.tip = verdict.earnsFifthStar() ? fifthStarTip : tipFor(score, standing);
    // The check is needed because `coinsFor` gives at least 2, even for a score that earns no tip.
    verdict.coins = verdict.tip > 0 ? coinsFor(score) : 0;
    return verdict;
}

bool Verdict::isPerfect() const {
    return std::min({parts.waiting, parts.building, parts.mixing, parts.topping}) == 100;
}

}  // namespace game
