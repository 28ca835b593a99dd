#include "engine/graphics/Marks.h"

#include <algorithm>

#include "engine/graphics/Region.h"

namespace engine {
namespace {

/// The pixels that a hard-edged area is sure to cover. It covers those whose centres it holds.
Rect surePixels(const Rect& area) {
    constexpr double shortOfCentre = 0.25;
    return area.grown(shortOfCentre, shortOfCentre).roundedOut().grown(-1, -1);
}

/// Follows the masks of a list and notes its marks.
class Marker {
public:
    explicit Marker(const Rect& target) : open{{.clip = target}} {}

    void operator()(const DrawImage& picture) {
        // Smoothing spreads the edge of a turned picture.
        const double spread = picture.matrix.isAxisAligned() ? 0 : picture.matrix.magnification();
        const bool hides = picture.alpha == 1 && picture.matrix.isAxisAligned();
        add(picture, picture.area().grown(spread, spread),
            hides ? picture.matrix.apply(picture.image->solidPart()) : Rect{});
    }

    void operator()(const FillRect& fill) {
        const Rect area = fill.matrix.apply(fill.rect);
        add(fill, area, fill.alpha == 1 && fill.matrix.isAxisAligned() ? area : Rect{});
    }

    void operator()(const BeginBoxMask& mask) { narrow(mask.area); }

    void operator()(const BeginImageMask& mask) {
        narrow(mask.shape.area());
        open.back().shapes.push_back(mask.shape);
    }

    void operator()(const EndMask&) { open.pop_back(); }

    std::size_t index = 0;
    std::vector<Mark> marks;

private:
    struct Masks {
        Rect clip;
        std::vector<DrawImage> shapes;
    };

    void narrow(const Rect& area) { open.push_back({open.back().clip.intersected(area), open.back().shapes}); }

    void add(DrawCommand command, const Rect& area, const Rect& solid) {
        const auto& [clip, shapes] = open.back();
        marks.push_back({std::move(command), clip, shapes, area.intersected(clip).roundedOut(),
                         shapes.empty() ? surePixels(solid.intersected(clip)) : Rect{}, index});
    }

    std::vector<Masks> open;
};

/// Grown to a coarse grid, on which many small changes merge into a few.
Rect onGrid(const Rect& area) {
    constexpr double cell = 16;
    return Matrix::scaling(cell).apply(Matrix::scaling(1 / cell).apply(area).roundedOut());
}

bool looksTheSame(const Mark& a, const Mark& b) {
    return a.command == b.command && a.clip == b.clip && a.shapes == b.shapes;
}

}  // namespace

std::vector<Mark> visibleMarks(const DrawList& list, const Rect& target) {
    Marker marker(target);
    for (; marker.index < list.size(); ++marker.index) std::visit(marker, list[marker.index]);

    std::vector<Mark> visible;
    Region uncovered(target);
    for (auto mark = marker.marks.rbegin(); mark != marker.marks.rend(); ++mark) {
        if (!uncovered.touches(mark->area)) continue;
        mark->shown = uncovered.within(mark->area).rects();
        uncovered.remove(mark->solid);
        visible.push_back(std::move(*mark));
    }
    std::ranges::reverse(visible);
    return visible;
}

std::vector<Rect> changedAreas(const std::vector<Mark>& before, const std::vector<Mark>& after, const Rect& target) {
    // Marks that both have, in the same order, change nothing. Every other mark has come, gone or moved.
    Region changed;
    auto next = before.begin();
    for (const Mark& mark : after) {
        const auto same = std::find_if(next, before.end(), [&](const Mark& old) { return looksTheSame(old, mark); });
        if (same == before.end()) {
            changed.add(onGrid(mark.area));
            continue;
        }
        for (; next != same; ++next) changed.add(onGrid(next->area));
        ++next;
    }
    for (; next != before.end(); ++next) changed.add(onGrid(next->area));
    return changed.within(target).rects();
}

}  // namespace engine
