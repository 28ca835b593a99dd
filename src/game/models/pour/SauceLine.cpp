/*
 * Redraws a sauce's whole line each time it is shown. The nodes' heights are first mapped through
 * the pile's shaping, then one path through them is stroked into stacked shapes: a wide glow, a
 * narrower core and a brightened sheen. A second, sparser trace of the same nodes gives the white
 * gleams. The first path also goes to the shape that the glass pane was built with, so the two
 * follow the same course.
 */
#include "game/models/pour/SauceLine.h"

#include "game/models/pour/GlassFront.h"

namespace game {
namespace {

constexpr double glowWidth = 4;
constexpr double lineWidth = 2;

/// A see-through stroke over the line, shifted toward the light.
struct Shine {
    double width;
    double opacity;
    engine::Point offset;
};
constexpr Shine sheenLook{2.2, 0.5, {-0.1, -0.3}};
constexpr Shine gleamLook{0.9, 0.85, {-0.3, -0.6}};

constexpr engine::Color white = 0xFFFFFF;
constexpr std::size_t gleamSpacing = 4;  ///< one segment in so many gleams

constexpr int longestStraightStep = 3;
constexpr double bow = 1;

/// The segments for which `isWanted` holds, given the index of the node at which one ends.
engine::Path trace(std::span<const PourNode> nodes, bool (*isWanted)(std::size_t)) {
    engine::Path path;
    bool isJoined = false;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const PourNode& from = nodes[i - 1];
        const PourNode& to = nodes[i];
        // A segment needs both ends above the cup's bottom (y 0) and no break at its first node.
        // The exchange hands back the previous answer, so the pen is moved only where a new run
        // starts.
        const bool wasJoined = std::exchange(isJoined, from.y < 0 && to.y < 0 && !from.end && isWanted(i));
        if (!isJoined) continue;

        if (!wasJoined) path.moveTo(from.place());
        if (from.done && to.done && std::abs(to.x - from.x) > longestStraightStep) {
            // Odd segments bow up and even ones down, which makes the waves: between y -40 and -42
            // the control point lies at -43 or at -39.
            const double controlY = i % 2 == 1 ? std::min(from.y, to.y) - bow : std::max(from.y, to.y) + bow;
            path.curveTo({(from.x + to.x) / 2.0, controlY}, to.place());
        } else {
            path.lineTo(to.place());
        }
    }
    return path;
}

/// Up to twice as bright in the same hue, which keeps a dark sauce rich where added white would grey it.
engine::Color brightened(engine::Color color) {
    constexpr engine::Color full = 0xFF;
    const std::array channels{color >> 16, color >> 8 & full, color & full};
    // The floor of 127 caps the gain at about two and keeps black from dividing by zero. 0x402010
    // has its peak at 64, so it is scaled by 255/127 and becomes 0x804020.
    const engine::Color peak = std::max(std::ranges::max(channels), full / 2);
    engine::Color bright = 0;
    for (const engine::Color channel : channels) bright = bright << 8 | channel * full / peak;
    return bright;
}

std::shared_ptr<engine::Shape> addShine(engine::Container& parent, const Shine& look) {
    auto shape = parent.add<engine::Shape>();
    shape->moveTo(look.offset);
    shape->alpha = look.opacity;
    return shape;
}

}  // namespace

SauceLine::SauceLine(double rimY)
    : body(add<engine::Shape>()),
      sheen(addShine(*this, sheenLook)),
      gleams(addShine(*this, gleamLook)),
      glassShape(add<engine::Shape>()),
      glass(GlassFront::addPane(*this, rimY, glassShape)) {}

engine::Path SauceLine::pathThrough(std::span<const PourNode> nodes) {
    return trace(nodes, [](std::size_t) { return true; });
}

void SauceLine::show(std::span<const PourNode> poured, const ToppingItem& sauce, const PileShaping& shaping) {
    clear();
    std::vector<PourNode> nodes(poured.begin(), poured.end());
    // Only this copy is reshaped; the simulation's nodes keep their physical heights.
    for (PourNode& node : nodes) node.y = shaping.drawnY(node.x, node.y);
    const engine::Path path = pathThrough(nodes);
    body->stroke(path, glowWidth, sauce.sauceGlowColor);
    body->stroke(path, lineWidth, sauce.sauceColors.front());
    sheen->stroke(path, sheenLook.width, brightened(sauce.sauceColors.front()));
    // Takes the segments that end at nodes 4, 8, 12 and so on. Their neighbours are left out, so
    // each is a separate dash.
    gleams->stroke(trace(nodes, [](std::size_t i) { return i % gleamSpacing == 0; }), gleamLook.width, white);
    glassShape->stroke(path, glowWidth, sauce.sauceGlowColor);
}

void SauceLine::clear() {
    body->clear();
    sheen->clear();
    gleams->clear();
    glassShape->clear();
}

}  // namespace game
