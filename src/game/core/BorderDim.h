#pragma once

#include "engine/display/Container.h"

namespace game {

/// Dims the border's bars as much as the veils beneath it dim the game, so that a question, a tray or a panel darkens
/// the whole window and not only the art. The border lies over every layer to hide what lies beyond the art, veils
/// included, so it cannot be dimmed from below. A veil is a box that carries the value "veil"; this object stands just
/// above the border and takes no presses, so what a veil lets through stays as it is.
class BorderDim : public engine::DisplayObject {
public:
    /// The art that the border frames, in layout units; the bars are all around it.
    static constexpr engine::Rect art{-80, 0, 640, 320};

    BorderDim();

    [[nodiscard]] engine::Rect localBounds() const override { return {}; }

protected:
    void drawContent(engine::DrawList& list, const engine::Matrix& toPixels, double opacity) override;

private:
    /// Each veil's boxes again, over the bars, from the bottom up.
    void dimBarsFor(const engine::DisplayObject& object, double opacity, engine::DrawList& list,
                    const engine::Matrix& toPixels) const;
};

}  // namespace game
