#pragma once

#include "engine/display/Container.h"

namespace engine {

struct DragOptions {
    bool lockCenter = false;     ///< the origin jumps under the pointer, instead of keeping its offset
    std::optional<Rect> bounds;  ///< for the origin, in the parent's coordinates
};

/// The root of the display tree, measured in pixels. It takes the pointers to the objects under them.
class Stage : public Container {
public:
    /// What shows where nothing is drawn.
    static constexpr Color background = 0x3b1f3a;

    Stage(int width, int height) : pixelsWide(width), pixelsHigh(height) {}

    [[nodiscard]] int stageWidth() const { return pixelsWide; }
    [[nodiscard]] int stageHeight() const { return pixelsHigh; }
    void resize(int width, int height);
    Connection onResize(std::function<void()> listener) { return resized.connect(std::move(listener)); }

    /// Where the game's own picture shows, in pixels: what the platform lays over the game, such as a stand-in for an
    /// ad, fits itself inside. The whole stage until the game sets it; a resize forgets it, for the game to set again.
    [[nodiscard]] Rect artArea() const { return shownArt.value_or(Rect{0, 0, 1.0 * pixelsWide, 1.0 * pixelsHigh}); }
    void setArtArea(const Rect& area) { shownArt = area; }

    /// When false, only the mouse and the first finger are heard.
    bool isMultiTouch = false;

    /// Makes the object follow a pointer until the connection is dropped. While it is off the stage, it stays put.
    /// It follows whenever the pointer moves, and after each frame's handlers, for its parent may have moved.
    Connection startDrag(DisplayObject& object, PointerId pointer, const DragOptions& options = {});

    /// Puts a dragged object under its pointer now, for a handler that must know where it will be drawn.
    void followDragOf(const DisplayObject& object);

    /// Where a pointer that is down, or the mouse, was last seen.
    [[nodiscard]] Point pointerPosition(PointerId pointer) const;

    /// What a press there would land on; the stage when nothing takes it.
    [[nodiscard]] DisplayObject& targetAt(Point position);
    [[nodiscard]] bool showsHandAt(Point position);

    /// `view` takes the stage's pixels to the target's.
    [[nodiscard]] DrawList drawList(const Matrix& view = {});

    // The runtime's side.
    void press(PointerId pointer, Point position);
    void move(PointerId pointer, Point position);
    void release(PointerId pointer, Point position);
    void releaseAll();
    void followDrags();

protected:
    [[nodiscard]] bool isStage() const override { return true; }

private:
    struct HeldPointer {
        Point position;
        bool isPrimary = false;
    };

    struct Drag {
        std::weak_ptr<DisplayObject> object;
        PointerId pointer;
        Point offset;
        std::optional<Rect> bounds;
    };

    using PointerSignal = Signal<const PointerEvent&> DisplayObject::*;

    void dispatch(PointerSignal signal, PointerId pointer, HeldPointer state, DisplayObject& target);
    void follow(const Drag& drag) const;

    int pixelsWide;
    int pixelsHigh;
    std::optional<Rect> shownArt;
    Signal<> resized;
    std::map<PointerId, HeldPointer> heldPointers;
    Point mousePosition;
    std::vector<std::weak_ptr<Drag>> drags;
};

}  // namespace engine
