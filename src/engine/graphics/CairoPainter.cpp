/*
 * Runs draw lists through cairo, either whole or only within some areas of a picture. A repaint
 * first walks the marks from the top down to learn where each still shows, then paints the
 * background and the commands from the bottom up within those parts. Large repaints are cut into
 * horizontal bands, each painted through its own cairo context, and the call returns when all are
 * done.
 */
#include "engine/graphics/CairoPainter.h"

#include <future>
#include <thread>

#include "engine/Math.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Region.h"

namespace engine {
namespace {

/// As shares of the target. Painting around anything smaller, or waking a thread for it, costs more than it saves.
constexpr double smallestCover = 0.04;
constexpr double leastForAThread = 0.15;

constexpr int mostThreads = 4;

double shareOf(const Rect& area, const Pixels& target) {
    return area.width * area.height / target.width / target.height;
}

// Carries the open masks from one command to the next, so a list must go through one painter in
// order, with an EndMask for each mask begun.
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
        // The restore undoes the save and the clip of beginMask, so both stacks must shrink
        // together.
        openMasks.pop_back();
        cairo_restore(canvas.context());
    }

    // Draws the command once for each area. Areas that overlapped would blend a translucent
    // command twice.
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
        // An image mask needs its content apart from the target until the end; for a box the clip
        // is enough.
        if (shape) cairo_push_group(canvas.context());
        // Points into the draw list, which must therefore stay unchanged until the mask ends.
        openMasks.push_back(shape);
    }

    void showThrough(const DrawImage& shape) {
        cairo_t* context = canvas.context();
        // The shape goes into a second group above the content's. Groups come off in reverse
        // order: first the shape as the mask, then the content as the source to paint through it.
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
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
        if (!uncovered.touches(mark->area)) continue;
        // Taken before the mark's own solid part is removed, or the mark would hide itself. A mark
        // that is wholly covered keeps an empty list and is not drawn.
        showing[mark->index] = uncovered.within(mark->area).rects();
        if (shareOf(mark->solid, target) >= smallestCover) uncovered.remove(mark->solid);
    }

    CairoPainter painter(target);
    painter(BeginBoxMask{area});
    // After the walk, only what no counted solid mark covers is left, so the background goes just
    // there.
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
    // Sets the alpha byte to full: 0x3b1f3a becomes 0xff3b1f3a.
    std::fill(picture.data.begin(), picture.data.end(), 0xff000000 | background);
    paintWithCairo(list, picture);
    return picture;
}

void repaintWithCairo(const DrawList& list, const std::vector<Mark>& marks, const std::vector<Rect>& areas,
                      Color background, Pixels& target) {
    double share = 0;
    for (const Rect& area : areas) share += shareOf(area, target);
    // The system may report 0 cores when it cannot tell; the clamp makes that 1.
    static const int cores = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, mostThreads);
    // Half the target gives 0.5 / 0.15, so 3 bands if there are as many cores; a tenth gives 0,
    // raised to 1.
    const int bands = std::clamp(floorToInt(share / leastForAThread), 1, cores);

    const auto repaintBand = [&](int band) {
        // Multiplying before dividing leaves no gap: 100 rows in 3 bands split at 33 and 66. No
        // two bands share a row.
        const int top = target.height * band / bands;
        const int bottom = target.height * (band + 1) / bands;
        for (const Rect& area : areas) {
            const Rect part = area.intersected({0, 1.0 * top, 1.0 * target.width, 1.0 * (bottom - top)});
            if (!part.isEmpty()) repaint(part, list, marks, background, target);
        }
    };
    std::vector<std::future<void>> others;
    for (int band = 1; band < bands; ++band) others.push_back(std::async(std::launch::async, repaintBand, band));
    repaintBand(0);
    // The bands use this call's variables by reference, so it must wait for them. get also passes
    // on an exception thrown in a band.
    for (std::future<void>& other : others) other.get();
}

}  // namespace engine
