#pragma once

#include "engine/display/Bitmap.h"
#include "engine/display/Container.h"

namespace game {

class BitmapManager;

/// One slot of the bin strip. Its pictures last the day, and are restyled for whatever it is given to hold.
class Bin {
public:
    static constexpr double spacing = 101;
    static constexpr double glassPadding = 5;
    static constexpr double glassDownY = 52;

    /// A cabinet holds a placeable behind a glass; a hopper a shaker topping; an urn a cream or a sauce.
    enum class Kind { cabinet, hopper, urn };

    /// Adds its pictures to the holders of `strip`.
    Bin(const BitmapManager& sheets, const engine::Container& strip);

    /// Stands it at `x` of the strip, closed. `topping` is "" for an empty bin.
    void fill(double x, Kind kind, const std::string& topping);

    /// One frame of opening or closing. The art of a cabinet comes back only while `settlesArt`.
    void step(bool isOpen, bool settlesArt);

    /// Hands out a cabinet's placeable: gives the y that it falls from, and lets the next come down from above.
    double dispense();

    [[nodiscard]] const std::string& topping() const { return content; }
    [[nodiscard]] double x() const { return body->x; }
    [[nodiscard]] double centerX() const { return body->x + body->width() / 2; }

    /// Its place in the cycle of the strip's list.
    int index = 0;

private:
    void styleAsCabinet();
    void styleAsDispenser();
    [[nodiscard]] double restingArtY() const;

    const BitmapManager& sheets;
    engine::BitmapPtr door;  ///< a dispenser's shade
    engine::BitmapPtr art;
    engine::BitmapPtr glass;
    engine::BitmapPtr body;
    Kind kind = Kind::urn;
    std::string content;
};

}  // namespace game
