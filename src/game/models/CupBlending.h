#pragma once

#include "game/models/CupFilling.h"

namespace game {

/// What blending looks like: a strip of syrup and a strip of mix-in that scroll through the cup without end, and go
/// from chunks to smooth as the blend goes on.
class CupBlending {
public:
    /// The strips start just right of the cup's mouth, above all else in `inside`.
    CupBlending(const CupFilling& filling, const CupContents& contents, engine::Container& inside);

    /// Catches up with the contents; a higher `rate` scrolls faster.
    void update(int rate);

    /// The frames of the two strips at a blend's progress, from 0 to 1.
    [[nodiscard]] static int mixableFrameAt(double progress);
    [[nodiscard]] static int syrupFrameAt(double progress);

private:
    /// Two copies of one frame, side by side.
    struct Strip {
        Strip(SheetPtr sheet, engine::Container& parent);
        void show(int frame);

        SheetPtr sheet;
        engine::BitmapPtr left;
        engine::BitmapPtr right;
    };

    const CupContents& contents;
    std::shared_ptr<engine::Container> clip;
    Strip syrup;
    Strip mixable;
};

}  // namespace game
