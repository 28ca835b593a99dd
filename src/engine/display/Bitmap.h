#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

/// Shows an image, smoothed, with its top-left corner at the origin. Without an image it has no size.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(ImagePtr image = nullptr) : image(std::move(image)) {}

    ImagePtr image;

    [[nodiscard]] Rect localBounds() const override { return image ? image->bounds() : Rect{}; }

protected:
    void drawContent(DrawList& list, const Matrix& toPixels, double opacity) override {
        addImage(list, image, toPixels, opacity);
    }
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace engine
