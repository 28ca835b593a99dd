#include "engine/graphics/CairoPainter.h"

#include <ranges>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Region.h"

namespace engine {
namespace {

class CairoPainter {
public:
    explicit CairoPainter(Pixels& target) : canvas(target) {}

    void operator()(const DrawImage& command) { canvas.draw(command.image->pixels(), command.matrix, command.alpha); }
    void operator()(const FillRect& command) {
        canvas.fill(command.rect, command.matrix, command.color, command.alpha);
    }
    void operator()(const BeginBoxMask& command) { beginMask(command.area, nullptr); }
    void operator()(const BeginImageMask& command) { beginMask(command.shape.area(), &command.shape); }

    void operator()(const EndMask&) {
        if (const DrawImage* shape = openMasks.back()) showThrough(*shape);
        openMasks.pop_back();
        cairo_restore(canvas.context());
    }

    void runWithin(const std::vector<Rect>& areas, const DrawCommand& command) {
        for (const Rect& area : areas) {
            cairo_save(canvas.context());
            canvas.clip(area);
            std::visit(*this, command);
            cairo_restore(canvas.context());
        }
    }

private:
    void beginMask(const Rect& area, const DrawImage* shape) {
        cairo_save(canvas.context());
        canvas.clip(area);
        if (shape) cairo_push_group(canvas.context());
        openMasks.push_back(shape);
    }

    void showThrough(const DrawImage& shape) {
        cairo_t* context = canvas.context();
        cairo_push_group(context);
        (*this)(shape);
        const std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)> mask(cairo_pop_group(context),
                                                                                      cairo_pattern_destroy);
        cairo_pop_group_to_source(context);
        cairo_mask(context, mask.get());
    }

    Canvas canvas;
    std::vector<const DrawImage*> openMasks;  ///< null for a box
};

void repaint(const Rect& area, const DrawList& list, const std::vector<Mark>& marks, Color background, Pixels& target) {
    std::vector<std::vector<Rect>> showing(list.size());
    Region uncovered(area);
    for (const Mark& mark : marks | std::views::reverse) {
        if (!uncovered.touches(mark.area)) continue;
        showing[mark.index] = uncovered.within(mark.area).rects();
        uncovered.remove(mark.solid);
    }

    CairoPainter painter(target);
    painter(BeginBoxMask{area});
    painter.runWithin(uncovered.rects(), FillRect{area, {}, background});
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (isMark(list[i]))
            painter.runWithin(showing[i], list[i]);
        else
            std::visit(painter, list[i]);
    }
    painter(EndMask{});
}

}  // namespace

void paintWithCairo(const DrawList& list, Pixels& target) {
    CairoPainter painter(target);
    for (const DrawCommand& command : list) std::visit(painter, command);
}

Pixels paintWithCairo(const DrawList& list, int width, int height, Color background) {
    Pixels picture(width, height);
    std::fill(picture.data.begin(), picture.data.end(), 0xff000000 | background);
    paintWithCairo(list, picture);
    return picture;
}

void repaintWithCairo(const DrawList& list, const std::vector<Mark>& marks, const std::vector<Rect>& areas,
                      Color background, Pixels& target) {
    for (const Rect& area : areas) repaint(area, list, marks, background, target);
}

}  // namespace engine
