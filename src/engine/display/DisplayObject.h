#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display/Pointer.h"
#include "engine/events/Signal.h"
#include "engine/graphics/DrawList.h"

namespace engine {

class Container;

/// Anything in the display tree. A parent owns its children; code that moves an object about shares in it.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    /// The least width and height of a button to the finger, in its own units.
    static constexpr double smallestButton = 32;

    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  ///< degrees, clockwise
    double alpha = 1;
    bool visible = true;

    bool takesPresses = true;
    bool isButton = false;        ///< shows the hand, and is never smaller than `smallestButton` to the finger
    std::optional<Rect> hitArea;  ///< where it takes presses, in place of its content

    /// Values that the art attaches, for the code to read.
    std::map<std::string, std::string, std::less<>> values;

    [[nodiscard]] Point position() const { return {x, y}; }
    void moveTo(Point place) { x = place.x, y = place.y; }
    void setScale(double scale) { scaleX = scaleY = scale; }

    [[nodiscard]] Container* parent() const { return owner; }
    void removeFromParent();

    /// Whether this is `ancestor` or lies anywhere inside it.
    [[nodiscard]] bool isWithin(const DisplayObject& ancestor) const;

    /// False on the frames of its parent's timeline that leave it out.
    [[nodiscard]] bool existsOnFrame() const { return isOnFrame; }

    /// Whether it is on the stage and neither it nor any ancestor is hidden.
    [[nodiscard]] bool isShown() const;

    /// Around the content, hidden children included, in its own coordinates.
    [[nodiscard]] virtual Rect localBounds() const = 0;

    /// Around the content, in its parent's coordinates.
    [[nodiscard]] Rect bounds() const { return matrix().apply(localBounds()); }
    [[nodiscard]] double width() const { return bounds().width; }
    [[nodiscard]] double height() const { return bounds().height; }

    [[nodiscard]] Matrix matrix() const;
    [[nodiscard]] Point localToGlobal(Point local) const { return globalMatrix().apply(local); }
    [[nodiscard]] Point globalToLocal(Point global) const { return globalMatrix().inverted().apply(global); }

    /// Cuts this object to the shape of a sibling that shows one picture or one box. The sibling is no longer drawn.
    void setMask(std::shared_ptr<DisplayObject> sibling);

    /// A press of the mouse or of any finger.
    Connection onPress(PointerListener listener) { return pressed.connect(std::move(listener)); }

    /// A press of the mouse or of the first finger only.
    Connection onMouseDown(PointerListener listener);

    /// A release over this object. To follow a press to its end, listen on the stage: every release reaches it.
    Connection onRelease(PointerListener listener) { return released.connect(std::move(listener)); }

    /// Draws the content, without this object's own placing, over `image` with its origin at `origin`.
    void drawInto(Image& image, Point origin = {});

protected:
    virtual void drawContent(DrawList& list, const Matrix& toPixels, double opacity) = 0;

    /// What takes a press at a point in its own coordinates.
    virtual DisplayObject* pickContent(Point local);
    [[nodiscard]] bool takesPressAt(Point local) const;

    /// Whether a press on it is its own, rather than its parent's.
    [[nodiscard]] virtual bool isTarget() const;
    [[nodiscard]] virtual bool isStage() const { return false; }

    /// Its parent's timeline has brought it back.
    virtual void reenter() {}

private:
    friend class Clip;
    friend class Container;
    friend class Stage;

    [[nodiscard]] Matrix globalMatrix() const;
    [[nodiscard]] bool isDrawn() const { return visible && isOnFrame && !isMask; }
    void draw(DrawList& list, const Matrix& parentToPixels, double parentOpacity);
    [[nodiscard]] std::optional<DrawCommand> beginMask(const Matrix& parentToPixels);
    DisplayObject* pick(Point inParent);

    Container* owner = nullptr;
    bool isOnFrame = true;
    bool isMask = false;
    std::shared_ptr<DisplayObject> mask;
    Signal<const PointerEvent&> pressed;
    Signal<const PointerEvent&> released;
};

}  // namespace engine
