#pragma once

#include <vector>

#include "engine/Faults.h"
#include "engine/display/DisplayObject.h"

namespace engine {

class Clip;
class TextField;

/// Holds children, drawn from the first to the last.
class Container : public DisplayObject {
public:
    ~Container() override;

    /// When false, a press on any child counts as a press on the container.
    bool childrenTakePresses = true;

    /// Lets every press through to what lies beneath.
    void ignorePresses() { takesPresses = childrenTakePresses = false; }

    /// Puts the child on top, taking it from where it was.
    void addChild(std::shared_ptr<DisplayObject> child);
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);

    /// Makes a new child on top.
    template <typename T, typename... Args>
    std::shared_ptr<T> add(Args&&... args) {
        auto made = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(made);
        return made;
    }

    void removeChild(const DisplayObject& child);
    void removeChildren();

    [[nodiscard]] const std::vector<std::shared_ptr<DisplayObject>>& children() const { return held; }

    /// -1 for an object that is not a child.
    [[nodiscard]] int indexOf(const DisplayObject& child) const;

    /// The descendant at a path of names such as "inside.name_txt", if it exists on the frames now shown.
    [[nodiscard]] DisplayObject* find(std::string_view path) const;

    /// The descendant at a path, whether or not the frames now shown have it. Throws MissingArt if there is none.
    template <typename T = DisplayObject>
    [[nodiscard]] T& child(std::string_view path) const {
        auto* found = dynamic_cast<T*>(lookUp(path, Frames::any));
        if (!found) throwMissing(path);
        return *found;
    }

    /// `child`, for a group of the art and for a text field.
    [[nodiscard]] Clip& clip(std::string_view path) const;
    [[nodiscard]] TextField& text(std::string_view path) const;

    [[nodiscard]] Rect localBounds() const override;

protected:
    void drawContent(DrawList& list, const Matrix& toPixels, double opacity) override;
    DisplayObject* pickContent(Point local) override;
    [[nodiscard]] bool isTarget() const override { return true; }
    void reenter() override;

private:
    enum class Frames { shown, any };

    [[nodiscard]] DisplayObject* lookUp(std::string_view path, Frames frames) const;
    [[noreturn]] void throwMissing(std::string_view path) const;
    DisplayObject* pickChild(Point local);

    std::vector<std::shared_ptr<DisplayObject>> held;
};

}  // namespace engine
