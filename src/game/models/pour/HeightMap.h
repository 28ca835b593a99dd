#pragma once

#include <array>
#include <optional>

namespace game {

/// The top of the cream pile, as one y for each whole x across the cup's mouth. Up is negative.
class HeightMap {
public:
    static constexpr int startX = -45;
    static constexpr int width = 90;

    explicit HeightMap(double level) { tops.fill(level); }

    [[nodiscard]] static bool isOOB(double x) { return x < startX || x >= startX + width; }

    /// Whether the point lies in the pile. Only a whole x names a column.
    [[nodiscard]] bool isColliding(double x, double y) const;

    /// 0 where there is no column.
    [[nodiscard]] double getHeightAtX(double x) const;

    /// Raises the pile to a dome around the point, wherever it is lower.
    void addToHeightMap(int x, double y, int radius);

private:
    [[nodiscard]] static std::optional<std::size_t> columnAt(double x);

    std::array<double, width> tops{};
};

}  // namespace game
