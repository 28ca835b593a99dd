#include "game/models/pour/SauceLine.h"

namespace game {
namespace {

constexpr double glowWidth = 4;
constexpr double lineWidth = 2;

constexpr double glossWidth = 0.8;
constexpr double glossOpacity = 0.5;
constexpr engine::Color glossColor = 0xFFF1DC;
constexpr engine::Point glossOffset{-0.45, -0.6};  ///< toward the light

constexpr int longestStraightStep = 3;
constexpr double bow = 1;

}  // namespace

SauceLine::SauceLine() : body(add<engine::Shape>()), gloss(add<engine::Shape>()) {
    gloss->moveTo(glossOffset);
    gloss->alpha = glossOpacity;
}

engine::Path SauceLine::pathThrough(std::span<const PourNode> nodes) {
    engine::Path path;
    bool isJoined = false;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const PourNode& from = nodes[i - 1];
        const PourNode& to = nodes[i];
        const bool wasJoined = std::exchange(isJoined, from.y < 0 && to.y < 0 && !from.end);
        if (!isJoined) continue;

        if (!wasJoined) path.moveTo(from.place());
        if (from.done && to.done && std::abs(to.x - from.x) > longestStraightStep) {
            const double controlY = i % 2 == 1 ? std::min(from.y, to.y) - bow : std::max(from.y, to.y) + bow;
            path.curveTo({(from.x + to.x) / 2.0, controlY}, to.place());
        } else {
            path.lineTo(to.place());
        }
    }
    return path;
}

void SauceLine::show(std::span<const PourNode> nodes, const ToppingItem& sauce) {
    clear();
    const engine::Path path = pathThrough(nodes);
    body->stroke(path, glowWidth, sauce.sauceGlowColor);
    body->stroke(path, lineWidth, sauce.sauceColors.front());
    gloss->stroke(path, glossWidth, glossColor);
}

void SauceLine::clear() {
    body->clear();
    gloss->clear();
}

}  // namespace game
