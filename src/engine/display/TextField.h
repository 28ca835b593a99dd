#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/graphics/Raster.h"
#include "engine/graphics/Typesetter.h"

namespace engine {

/// Text in a box of fixed size, which it shrinks to fit. The origin is the box's top-left corner.
class TextField : public DisplayObject {
public:
    TextField(Typesetter& typesetter, TextStyle style, double width, double height);

    [[nodiscard]] const std::string& text() const { return content; }
    void setText(std::string_view text);

    [[nodiscard]] Color color() const { return style.color; }
    void setColor(Color color);

    /// The size of the letters once they fit.
    [[nodiscard]] double fittedSize() { return laidOut().size; }
    /// What the letters cover of the box once they fit, their outline included.
    [[nodiscard]] Rect inkBounds() { return laidOut().ink; }

    [[nodiscard]] Rect localBounds() const override { return box; }

protected:
    void drawContent(DrawList& list, const Matrix& toPixels, double opacity) override;

private:
    void invalidate();
    const SetText& laidOut();

    Typesetter& typesetter;
    TextStyle style;
    Rect box;
    std::string content;
    std::optional<SetText> layout;
    Raster raster;
};

}  // namespace engine
