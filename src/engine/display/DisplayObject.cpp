/*
 * Places an object within its parent and carries drawing and picking through that placing. On the
 * way down, draw multiplies the matrices and opacities, while pick inverts each matrix to bring
 * the point into the object's own units. Both pass over an object that is invisible, off its frame
 * or serving as a mask.
 */
#include "engine/display/DisplayObject.h"

#include <numbers>

#include "engine/display/Container.h"
#include "engine/graphics/CairoPainter.h"

namespace engine {

void DisplayObject::removeFromParent() {
    if (owner) owner->removeChild(*this);
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
    return this == &ancestor || (owner && owner->isWithin(ancestor));
}

bool DisplayObject::isShown() const {
    // The topmost ancestor must be the stage, so nothing in a detached tree counts as shown.
    return isDrawn() && (owner ? owner->isShown() : isStage());
}

Matrix DisplayObject::matrix() const {
    if (rotation == 0) return {scaleX, 0, 0, scaleY, x, y};

    const double angle = rotation * std::numbers::pi / 180;
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    // At 90 degrees, the object's x axis points along positive y, which is clockwise on a screen
    // where y runs down.
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, x, y};
}

Matrix DisplayObject::globalMatrix() const {
    return owner ? owner->globalMatrix() * matrix() : matrix();
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> sibling) {
    mask = std::move(sibling);
    if (mask) mask->isMask = true;
}

Connection DisplayObject::onMouseDown(PointerListener listener) {
    return onPress([listener = std::move(listener)](const PointerEvent& press) {
        if (press.isPrimary) listener(press);
    });
}

// Goes straight to drawContent, so the object's own position, alpha, visibility and mask play no
// part, though those of its children do.
void DisplayObject::drawInto(Image& image, Point origin) {
    DrawList list;
    drawContent(list, image.pixelsToUnits().inverted() * Matrix::translation(origin.x, origin.y), 1);
    paintWithCairo(list, image.editPixels());
}

void DisplayObject::draw(DrawList& list, const Matrix& parentToPixels, double parentOpacity) {
    if (!isDrawn() || alpha <= 0) return;
    const Matrix toPixels = parentToPixels * matrix();
    // A scale of 0 flattens the object to nothing, and its matrix could not be inverted.
    if (!toPixels.isInvertible()) return;

    const std::size_t before = list.size();
    if (mask) {
        // The mask is a sibling, so it is placed by the parent's matrix, not by this object's.
        const auto begin = mask->beginMask(parentToPixels);
        if (!begin) return;
        list.push_back(*begin);
    }
    drawContent(list, toPixels, parentOpacity * std::min(alpha, 1.0));
    if (!mask) return;

    // If the content added nothing, the opening command is taken back; otherwise the mask must be
    // closed, or it would cut what is drawn next.
    if (list.size() == before + 1)
        list.pop_back();
    else
        list.emplace_back(EndMask{});
}

// Looks only at the first command that the mask draws: an image cuts by its picture, anything else
// by the box around its bounds. An empty area gives nothing, and then the masked object is not
// drawn.
std::optional<DrawCommand> DisplayObject::beginMask(const Matrix& parentToPixels) {
    const Matrix toPixels = parentToPixels * matrix();
    const Rect area = toPixels.apply(localBounds());
    if (area.isEmpty()) return std::nullopt;

    DrawList shape;
    drawContent(shape, toPixels, 1);
    if (const auto* picture = shape.empty() ? nullptr : std::get_if<DrawImage>(&shape.front()))
        return BeginImageMask{*picture};
    return BeginBoxMask{area};
}

DisplayObject* DisplayObject::pick(Point inParent) {
    // For presses the mask counts as its bounding box, even where its picture is transparent.
    if (!isDrawn() || (mask && !mask->bounds().contains(inParent))) return nullptr;

    const Matrix toParent = matrix();
    return toParent.isInvertible() ? pickContent(toParent.inverted().apply(inParent)) : nullptr;
}

DisplayObject* DisplayObject::pickContent(Point local) {
    return takesPressAt(local) ? this : nullptr;
}

bool DisplayObject::takesPressAt(Point local) const {
    if (!takesPresses) return false;
    if (hitArea) return hitArea->contains(local);

    const Rect area = localBounds();
    if (!isButton || area.isEmpty()) return area.contains(local);
    // What is missing is shared between both sides: a button 20 wide and 40 high gains 6 left and
    // right and nothing above or below, so it takes presses over 32 by 40.
    const auto lacking = [](double size) { return std::max(smallestButton - size, 0.0) / 2; };
    return area.grown(lacking(area.width), lacking(area.height)).contains(local);
}

bool DisplayObject::isTarget() const {
    return isButton || pressed.hasListeners() || released.hasListeners();
}

}  // namespace engine
