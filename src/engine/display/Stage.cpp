/*
 * Turns pointer input into events on the display tree and keeps dragged objects under their
 * pointers. press and release update the held pointers and let the drags follow before they
 * dispatch, so listeners find dragged objects already in place; move updates and follows, but
 * sends no event. The Connection from startDrag owns its drag, while the stage holds it weakly and
 * followDrags sweeps out what has expired.
 */
#include "engine/display/Stage.h"

namespace engine {
namespace {

Point inParentOf(const DisplayObject& object, Point global) {
    return object.parent() ? object.parent()->globalToLocal(global) : global;
}

}  // namespace

void Stage::resize(int width, int height) {
    pixelsWide = width;
    pixelsHigh = height;
    // Forgotten before the signal goes out, so that an art area set by a resize listener stays.
    shownArt.reset();
    resized.emit();
}

Connection Stage::startDrag(DisplayObject& object, PointerId pointer, const DragOptions& options) {
    const Point grip = inParentOf(object, pointerPosition(pointer));
    // In the parent's coordinates: an object at (100, 50) gripped at (110, 55) gets the offset
    // (-10, -5), so a pointer at (210, 155) later puts it at (200, 150).
    const Point offset = options.lockCenter ? Point{} : object.position() - grip;
    auto drag = std::make_shared<Drag>(Drag{object.weak_from_this(), pointer, offset, options.bounds});
    drags.push_back(drag);
    follow(*drag);
    return Connection(std::move(drag));
}

Point Stage::pointerPosition(PointerId pointer) const {
    const auto found = heldPointers.find(pointer);
    return found == heldPointers.end() ? mousePosition : found->second.position;
}

DisplayObject& Stage::targetAt(Point position) {
    DisplayObject* hit = pickContent(position);
    return hit ? *hit : *this;
}

bool Stage::showsHandAt(Point position) {
    // The ancestors count too, so a picture or text inside a button shows the hand.
    for (const DisplayObject* object = &targetAt(position); object; object = object->parent())
        if (object->isButton) return true;
    return false;
}

DrawList Stage::drawList(const Matrix& view) {
    DrawList list;
    drawContent(list, view, 1);
    return list;
}

void Stage::press(PointerId pointer, Point position) {
    // A release that the system lost must not leave a drag hanging.
    release(pointer, position);

    // Read before this pointer is added, so it is true only when no other is down. The flag is
    // stored: a second finger does not become primary when the first one lifts.
    const HeldPointer state{position, heldPointers.empty()};
    if (!state.isPrimary && !isMultiTouch) return;

    // A pointer turned away above has no entry here, so its later moves and its release send
    // nothing either.
    heldPointers[pointer] = state;
    move(pointer, position);
    dispatch(&DisplayObject::pressed, pointer, state, targetAt(position));
}

void Stage::move(PointerId pointer, Point position) {
    if (pointer == mousePointer) mousePosition = position;
    const auto found = heldPointers.find(pointer);
    if (found == heldPointers.end()) return;

    found->second.position = position;
    followDrags();
}

void Stage::release(PointerId pointer, Point position) {
    // First, so that drags reach the final position while the pointer still counts as held.
    move(pointer, position);
    if (const auto lifted = heldPointers.extract(pointer))
        dispatch(&DisplayObject::released, pointer, lifted.mapped(), targetAt(position));
}

// The exchange empties the map before the first listener runs, so a listener sees no pointer as
// held.
void Stage::releaseAll() {
    // The player did not let go over anything, so only the stage hears of it.
    for (const auto& [pointer, state] : std::exchange(heldPointers, {}))
        dispatch(&DisplayObject::released, pointer, state, *this);
}

void Stage::followDrags() {
    std::erase_if(drags, [](const auto& entry) { return entry.expired(); });
    for (const auto& entry : drags) follow(*entry.lock());
}

void Stage::followDragOf(const DisplayObject& object) {
    for (const auto& entry : drags)
        if (const auto drag = entry.lock(); drag && drag->object.lock().get() == &object) follow(*drag);
}

void Stage::follow(const Drag& drag) const {
    const auto object = drag.object.lock();
    const auto pointer = heldPointers.find(drag.pointer);
    // Off the stage, the pointer's pixels have no place in the object's coordinates.
    if (!object || !object->isWithin(*this) || pointer == heldPointers.end()) return;

    // Worked out anew from the pointer's pixels each time, which takes in any movement of the
    // parent. The bounds are applied after the offset, so they limit the origin and not the
    // pointer.
    const Point place = inParentOf(*object, pointer->second.position) + drag.offset;
    object->moveTo(drag.bounds ? drag.bounds->clamp(place) : place);
}

void Stage::dispatch(PointerSignal signal, PointerId pointer, HeldPointer state, DisplayObject& target) {
    // The route is fixed and kept alive first, since a listener may take any part of it off the stage.
    std::vector<std::shared_ptr<DisplayObject>> route;
    // The target must be this stage or lie within it, or the climb would not end here. For the
    // stage itself the route stays empty, and only the last emit runs.
    for (DisplayObject* object = &target; object != this; object = object->parent())
        route.push_back(object->shared_from_this());

    // Built once, before any listener runs: the local position stays as it was at the start, even
    // if a listener moves the target.
    const PointerEvent event{pointer, state.isPrimary, state.position, &target, target.globalToLocal(state.position)};
    for (const auto& object : route) ((*object).*signal).emit(event);
    (this->*signal).emit(event);
}

}  // namespace engine
