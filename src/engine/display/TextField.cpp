/*
 * Lays text out only when a size, the ink or a drawing is asked for; the setters just drop the
 * layout and raster, and only on a real change.
 */
#include "engine/display/TextField.h"

namespace engine {

TextField::TextField(Typesetter& typesetter, TextStyle style, double width, double height)
    : typesetter(typesetter), style(style), box{0, 0, width, height} {}

void TextField::setText(std::string_view text) {
    if (text == content) return;

    content = text;
    invalidate();
}

void TextField::setColor(Color color) {
    if (color == style.color) return;

    style.color = color;
    // The colour is part of the style given to the typesetter, so a new one costs a new layout.
    invalidate();
}

void TextField::invalidate() {
    layout.reset();
    raster.invalidate();
}

const SetText& TextField::laidOut() {
    if (!layout) layout = typesetter.set(content, style, box.width, box.height);
    return *layout;
}

void TextField::drawContent(DrawList& list, const Matrix& toPixels, double opacity) {
    if (content.empty()) return;

    const SetText& set = laidOut();
    raster.addTo(list, toPixels, opacity, set.ink, set.paint);
}

}  // namespace engine
