#pragma once

#include <cstdint>

#include "game/data/Awards.h"
#include "game/models/Reaction.h"

namespace game {

/// How things stand with a customer as the sundae is handed over.
struct Standing {
    bool isCloser = false;
    int stars = 0;
    int seal = Seal::none;
    bool hasRibbon = false;  ///< the shop's blue ribbon
};

/// What an order's four part scores come to.
struct Verdict {
    PartScores parts;
    int score = 0;  ///< from 0 to 100
    Reaction reaction = Reaction::worried;
    int earnStarNumber = 0;  ///< the star that it earns, from 1; 0 for none
    int loseStarNumber = 0;  ///< the stars that it costs: all or none
    std::int64_t points = 0;
    std::int64_t tip = 0;  ///< cents
    int coins = 0;         ///< that are seen to drop into the jar

    [[nodiscard]] static Verdict of(const PartScores& parts, const Standing& standing);

    [[nodiscard]] bool earnsFifthStar() const { return earnStarNumber > maxCustomerStars; }
    [[nodiscard]] bool isPerfect() const;
};

}  // namespace game
