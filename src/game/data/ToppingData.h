#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// How one cream, sauce or shaker topping pours. Lengths are in layout units, times in frames.
struct ToppingItem {
    std::string type;           ///< The ingredient id.
    std::string pieceName{};    ///< The sheet of its pieces; empty for a sauce, which is drawn as a line.
    int capacity = 0;           ///< The pieces, or points of a line, that one pour drops.
    int collisionPaddingX = 0;  ///< How far to each side a cream piece feels the pile.
    int collisionPaddingY = 0;  ///< How far below it does.
    int nudgeAmount = 0;        ///< The sideways step of a cream piece that slides off the pile.
    int dropRate = 0;           ///< Frames from one piece to the next.
    int maxSpeed = 0;
    bool isSauce = false;
    bool isWhippedCream = false;
    std::vector<std::uint32_t> sauceColors{};  ///< 0xRRGGBB; a sauce's line has the first.
    std::uint32_t sauceGlowColor = 0;          ///< The outline of that line.
};

/// The table of everything that is poured at the topping station.
class ToppingData {
public:
    enum class WithSauces { no, yes };

    ToppingData();

    /// Null for an id that is not poured.
    [[nodiscard]] const ToppingItem* getToppingItemData(std::string_view id) const;

    /// The most pieces that a single pour drops.
    [[nodiscard]] int getMaxParticlesNeeded(WithSauces withSauces = WithSauces::no) const;

private:
    std::vector<ToppingItem> toppingItems;
};

}  // namespace game
