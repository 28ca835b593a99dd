/*
 * Keeps the child list and the children's owner pointers in step, and passes lookups, drawing,
 * presses and reentry down the tree. The list runs from bottom to top: drawing follows it forward,
 * picking backward, so the child seen on top is asked first. Each child's own draw and pick decide
 * whether it takes part.
 */
#include "engine/display/Container.h"

#include "engine/display/Clip.h"
#include "engine/display/TextField.h"

namespace engine {

// Children are shared and may outlive the container, so their owner pointers must be cleared.
Container::~Container() {
    removeChildren();
}

void Container::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), static_cast<int>(held.size()));
}

void Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    // Removal comes first, so the index counts in the list without the child: moving A to 2 in A,
    // B, C gives B, C, A. The parameter shares ownership, which keeps the child alive in between.
    child->removeFromParent();
    child->owner = this;
    held.insert(held.begin() + std::clamp(index, 0, static_cast<int>(held.size())), std::move(child));
}

void Container::removeChild(const DisplayObject& child) {
    const int index = indexOf(child);
    if (index < 0) return;

    // Cleared before the erase, which may destroy the child if the list held the last share.
    held[index]->owner = nullptr;
    held.erase(held.begin() + index);
}

void Container::removeChildren() {
    for (const auto& child : held) child->owner = nullptr;
    held.clear();
}

int Container::indexOf(const DisplayObject& child) const {
    const auto found = std::find_if(held.begin(), held.end(), [&](const auto& each) { return each.get() == &child; });
    return found == held.end() ? -1 : static_cast<int>(found - held.begin());
}

DisplayObject* Container::find(std::string_view path) const {
    return lookUp(path, Frames::shown);
}

Clip& Container::clip(std::string_view path) const {
    return child<Clip>(path);
}

TextField& Container::text(std::string_view path) const {
    return child<TextField>(path);
}

// Resolves one name and hands the rest of the path to the child found, so "inside.name_txt" is two
// lookups. With Frames::any, the first absent namesake serves only if none is on the frame.
DisplayObject* Container::lookUp(std::string_view path, Frames frames) const {
    const auto dot = path.find('.');
    const auto first = path.substr(0, dot);

    // Several children may share a name on different frames; the one now shown comes first.
    DisplayObject* found = nullptr;
    for (const auto& child : held) {
        if (child->name != first) continue;
        if (child->isOnFrame || (!found && frames == Frames::any)) found = child.get();
        if (child->isOnFrame) break;
    }
    if (dot == std::string_view::npos) return found;

    // A null result casts to null, so a missing child and one that holds no children both end the
    // search.
    const auto* inner = dynamic_cast<Container*>(found);
    return inner ? inner->lookUp(path.substr(dot + 1), frames) : nullptr;
}

void Container::throwMissing(std::string_view path) const {
    throw MissingArt("\"" + name + "\" has no child \"" + std::string(path) + "\" of the kind wanted");
}

Rect Container::localBounds() const {
    Rect around;
    for (const auto& child : held)
        if (child->isOnFrame) around = around.united(child->bounds());
    return around;
}

void Container::drawContent(DrawList& list, const Matrix& toPixels, double opacity) {
    for (const auto& child : held) child->draw(list, toPixels, opacity);
}

DisplayObject* Container::pickContent(Point local) {
    if (!hitArea && !isButton) return pickChild(local);

    // A button or a container with a hit area still lets a child that is a target go first. When
    // pickChild answers with the container itself, that is set aside, and takesPressAt decides by
    // the container's own area.
    if (DisplayObject* inner = childrenTakePresses ? pickChild(local) : nullptr; inner && inner != this) return inner;
    return takesPressAt(local) ? this : nullptr;
}

DisplayObject* Container::pickChild(Point local) {
    if (!takesPresses && !childrenTakePresses) return nullptr;

    // A hit on a child that is no target, such as a plain picture without listeners, counts as the
    // container's. If the container takes no presses, the search goes on to the children beneath.
    for (auto child = held.rbegin(); child != held.rend(); ++child) {
        DisplayObject* hit = (*child)->pick(local);
        if (!hit) continue;
        if (childrenTakePresses && hit->isTarget()) return hit;
        if (takesPresses) return this;
    }
    return nullptr;
}

void Container::reenter() {
    for (const auto& child : held) child->reenter();
}

}  // namespace engine
