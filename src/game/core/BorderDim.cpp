#include "game/core/BorderDim.h"

#include <array>

#include "engine/display/Shape.h"

namespace game {
namespace {

/// Beyond the farthest corner of any window; the border's own bars reach as far.
constexpr double reach = 12000;

/// The window around the art, as four boxes that do not overlap, so that a dim is laid once everywhere.
constexpr engine::Rect art = BorderDim::art;
constexpr std::array<engine::Rect, 4> bars{{
    {art.x - reach, art.y - reach, art.width + 2 * reach, reach},
    {art.x - reach, art.y + art.height, art.width + 2 * reach, reach},
    {art.x - reach, art.y, reach, art.height},
    {art.x + art.width, art.y, reach, art.height},
}};

bool isLaidOn(const engine::DisplayObject& object) {
    return object.visible && object.existsOnFrame();
}

}  // namespace

BorderDim::BorderDim() {
    takesPresses = false;
}

void BorderDim::drawContent(engine::DrawList& list, const engine::Matrix& toPixels, double opacity) {
    const engine::Container* layers = parent();
    if (!layers) return;
    for (const auto& layer : layers->children()) {
        if (layer.get() == this) break;
        dimBarsFor(*layer, opacity, list, toPixels);
    }
}

void BorderDim::dimBarsFor(const engine::DisplayObject& object, double opacity, engine::DrawList& list,
                           const engine::Matrix& toPixels) const {
    if (!isLaidOn(object)) return;
    const double shown = opacity * object.alpha;
    if (const auto* group = dynamic_cast<const engine::Container*>(&object)) {
        for (const auto& child : group->children()) dimBarsFor(*child, shown, list, toPixels);
        return;
    }
    const auto* box = dynamic_cast<const engine::Shape*>(&object);
    if (!box || !object.values.contains("veil")) return;
    for (const engine::FillRect& fill : box->filledRects()) {
        if (fill.alpha * shown <= 0) continue;
        for (const engine::Rect& bar : bars)
            list.emplace_back(engine::FillRect{bar, toPixels, fill.color, fill.alpha * shown});
    }
}

}  // namespace game
