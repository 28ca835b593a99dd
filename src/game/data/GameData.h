#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/data/UnlockData.h"
#include "game/data/Upgrade.h"

namespace engine {
class Bitmap;
}

namespace game {

class GameModule;

/// The two fonts of drawn digits.
enum class TextSheet {
    small,    ///< For ranks.
    quality,  ///< For the day's service quality; its suffix is a percent sign.
};

/// The game's fixed tables: what the shop sells, what each rank unlocks, and the digit fonts.
class GameData {
public:
    enum class FillersOnly { no, yes };
    enum class WithSuffix { no, yes };

    explicit GameData(GameModule& gameObj);

    [[nodiscard]] const std::vector<UnlockData>& unlockArray() const { return unlocks; }
    /// What exactly this rank brings; or, for fillers only, every filler up to this rank.
    [[nodiscard]] std::vector<UnlockData> getUnlocksAtRank(int rank, FillersOnly fillersOnly = FillersOnly::no) const;
    /// Null for an unknown tag.
    [[nodiscard]] const UnlockData* getUnlockByTag(std::string_view tag) const;

    [[nodiscard]] const std::vector<Upgrade>& shopItems() const { return shop; }
    /// Bonus indexes count from 1. Null for one that the shop does not have.
    [[nodiscard]] const Upgrade* getUpgradeFromBonusIndex(int bonusIndex) const;
    /// -1 for an unknown tag.
    [[nodiscard]] int getUpgradeIndexFromTag(std::string_view tag) const;
    [[nodiscard]] bool anyUpgradesRemaining() const;

    /// A new picture of a number from 0 up.
    [[nodiscard]] std::shared_ptr<engine::Bitmap> getTextSheet(TextSheet kind, int number,
                                                               WithSuffix withSuffix = WithSuffix::no) const;

private:
    GameModule& gameObj;
    std::vector<Upgrade> shop;
    std::vector<UnlockData> unlocks;
};

}  // namespace game
