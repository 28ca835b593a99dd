#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

class Library;

/// A piece of a clip's art. It knows its size from the start, and is decoded only when it is first drawn, together with
/// the other pictures that a frame shows for the first time.
class Picture : public DisplayObject {
public:
    Picture(Library& library, std::string file, const Rect& area);

    [[nodiscard]] Rect localBounds() const override { return area; }

protected:
    void drawContent(DrawList& list, const Matrix& toPixels, double opacity) override;

private:
    Library& library;
    std::string file;
    Rect area;
    std::optional<ImagePtr> image;  ///< holds none once the file has proved unreadable
};

}  // namespace engine
