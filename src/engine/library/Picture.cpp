#include "engine/library/Picture.h"

#include "engine/library/Library.h"

namespace engine {

Picture::Picture(Library& library, std::string file, const Rect& area)
    : library(library), file(std::move(file)), area(area) {}

void Picture::drawContent(DrawList& list, const Matrix& toPixels, double opacity) {
    if (!image) image = library.pictureImage(file);
    if (!image) return;  // gathered, to be decoded with the frame's other new pictures
    addImage(list, *image, toPixels * Matrix::translation(area.x, area.y), opacity);
}

}  // namespace engine
