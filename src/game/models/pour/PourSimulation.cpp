/*
 * Moves the pieces of a pour, one step per frame, until they rest in the cup, on the pile or out
 * of sight. A pour begins with start, goes on with step and ends with finishLayer, which counts
 * its pieces into the layer that start opened. Sauces and shaken toppings sink to a depth fixed
 * when they are spawned, while cream slides, settles and raises the height map. That map outlives
 * the layer, so the next topping meets the pile that the last one left. In y, 0 is the cup's
 * bottom and up is negative.
 */
#include "game/models/pour/PourSimulation.h"

#include "engine/Math.h"
#include "game/models/Cup.h"

namespace game {
namespace {

using Side = PourNode::Side;

constexpr double halfMouth = CupMeasures::MOUTH_WIDTH / 2;
constexpr double halfBase = Cup::BASE_WIDTH / 2;
constexpr double quarterWidth = halfMouth / 2;
constexpr double heightMapOffsetY = -2;  ///< the pile starts just above the ice cream

constexpr double squirtWaveRange = 2;
constexpr double squirtWaveSpeed = 0.3;
constexpr double shareLeftOnTop = 0.1;  ///< of a pour: its last pieces do not sink
constexpr int framesPerCreamPose = 3;

// How far a piece is put out of sight.
constexpr double spilledDrop = 200;
constexpr double lostDrop = 300;

// The speed itself is not cut to the limit: a piece braked from 10 to 5 moves 5, and moves 10
// again as soon as it is free.
void fall(PourNode& node, double maxSpeed) {
    if (node.speed < maxSpeed) ++node.speed;
    node.y += std::min(node.speed, maxSpeed);
}

void loseBelowBottom(PourNode& node) {
    if (node.y <= 0) return;

    node.y += lostDrop;
    node.done = true;
}

int& areaOf(const PourNode& node, ToppingLayer& layer) {
    if (node.side == Side::outside || HeightMap::isOOB(node.x))
        return node.x < 0 ? layer.spilledLeft : layer.spilledRight;
    // The left edge of the mouth falls in quarter 0 and the middle, x = 0, in quarter 2.
    return layer.quarters.at(static_cast<std::size_t>((node.x + halfMouth) / quarterWidth));
}

}  // namespace

PourSimulation::PourSimulation(double cupHeight, double surface, Random random)
    : cupHeight(cupHeight), surface(surface), random(std::move(random)), heightMap(surface + heightMapOffsetY) {}

void PourSimulation::start(const ToppingItem& item, Pieces itsPieces) {
    // Only the address is kept, so the item must live until finishLayer.
    topping = &item;
    pieces = itsPieces;
    toppingRemaining = item.capacity;
    // Two pours in a row of one type share a layer, and their counts add up.
    if (poured.empty() || poured.back().type != item.type) poured.push_back({item.type});
}

bool PourSimulation::step(const Moment& moment) {
    squirtWaveAngle += squirtWaveSpeed;
    if (toppingRemaining > 0 && moment.frame % topping->dropRate == 0) spawn(moment.nozzle);

    // Read after the spawn but before the moves, so the last landing is reported one step later.
    // Without the test for empty, a pour with no pieces yet would count as settled.
    const bool hasSettled = !coords.empty() && std::ranges::all_of(coords, &PourNode::done);
    for (std::size_t i = 0; i < coords.size(); ++i) {
        if (!coords[i].done) stepNode(coords[i], moment);
        if (topping->isSauce && i + 1 < coords.size()) markBreak(coords[i], coords[i + 1]);
    }
    return hasSettled;
}

void PourSimulation::finishLayer() {
    for (const PourNode& node : coords) ++areaOf(node, poured.back());
    coords.clear();
    topping = nullptr;
}

void PourSimulation::spawn(engine::Point nozzle) {
    const bool isShaken = !topping->isSauce && !topping->isWhippedCream;
    // Depth is worked out before the count goes down: of 20 pieces the first gets 0.9, the tenth
    // 0.45 and the last 0.
    coords.push_back({.y = nozzle.y,
                      .defaultX = nozzle.x + squirtWaveRange * std::sin(squirtWaveAngle),
                      .percentdeep = std::max(0.0, 1.0 * toppingRemaining / topping->capacity - shareLeftOnTop),
                      .frame = isShaken ? engine::floorToInt(random() * pieces.frames) : 0});
    --toppingRemaining;
}

void PourSimulation::stepNode(PourNode& node, const Moment& moment) {
    // A falling piece stays under the nozzle, however the cup is moved.
    node.x = engine::roundToInt(node.defaultX + moment.cupOffsetX);
    if (!topping->isWhippedCream) fall(node, topping->maxSpeed);
    // Decided once, on the first step below the rim, so that a piece outside is not drawn in when
    // the cup moves.
    if (node.side == Side::undecided && node.y > -cupHeight)
        node.side = std::abs(node.x) > halfMouth ? Side::outside : Side::inside;

    if (node.side == Side::outside) {
        stepSpilled(node);
    } else {
        // This may shift x, so it has to come before the contacts are looked up.
        const bool hasHitWall = node.side == Side::inside && holdBetweenWalls(node);
        if (topping->isWhippedCream)
            stepCream(node, hasHitWall);
        else
            stepSinking(node);
    }

    if (topping->isWhippedCream && moment.frame % framesPerCreamPose == 0 && node.frame + 1 < pieces.frames)
        ++node.frame;
}

void PourSimulation::stepSpilled(PourNode& node) const {
    if (node.y > topping->collisionPaddingY) {
        node.y += spilledDrop;
        node.done = true;
    } else if (topping->isWhippedCream) {
        fall(node, topping->maxSpeed);
    }
}

void PourSimulation::stepSinking(PourNode& node) const {
    if (!heightMap.isColliding(node.x, node.y)) {
        loseBelowBottom(node);
        return;
    }

    const double top = heightMap.getHeightAtX(node.x);
    // With the pile's top at -60 and the surface at -40, a depth of 0.45 rests at -51. The map is
    // not raised, so these toppings do not pile up.
    const double restingY = top + (surface - top) * node.percentdeep;
    if (node.y < restingY) return;

    node.y = restingY;
    node.side = Side::inside;
    node.done = true;
}

void PourSimulation::stepCream(PourNode& node, bool hasHitWall) {
    const Contact contact = contactOf(node);
    const bool isSupported =
        contact.below && (contact.left || contact.leftIsOffMap) && (contact.right || contact.rightIsOffMap);

    if (isSupported) {
        // Else it would vanish into an equal piece that lies exactly there.
        if (heightMap.getHeightAtX(node.x) == node.y - topping->collisionPaddingX) --node.y;
        settleOnPile(node);
    } else if (node.y >= surface + heightMapOffsetY) {
        settleOnPile(node);
    } else {
        bool isBraked = false;
        // Touched on one side only, or resting on a tip, the piece slides off. Touched on both
        // sides with nothing below, it falls straight on.
        if (contact.left != contact.right || (contact.below && !contact.left)) {
            slide(node, contact);
            // The nudge may have pushed it into the wall.
            const bool isHeld = holdBetweenWalls(node);
            hasHitWall = hasHitWall || isHeld;
            isBraked = contact.below || isHeld;
            node.side = Side::inside;
        }
        fall(node, isBraked ? topping->maxSpeed / 2.0 : topping->maxSpeed);
        // Wedged between wall and pile, it has nowhere left to slide.
        if (hasHitWall && contact.below && (contact.left || contact.right)) settleOnPile(node);
    }
    loseBelowBottom(node);
}

PourSimulation::Contact PourSimulation::contactOf(const PourNode& node) const {
    const int leftX = node.x - topping->collisionPaddingX;
    const int rightX = node.x + topping->collisionPaddingX;
    return {.below = heightMap.isColliding(node.x, node.y + topping->collisionPaddingY),
            .left = heightMap.isColliding(leftX, node.y),
            .right = heightMap.isColliding(rightX, node.y),
            .leftIsOffMap = HeightMap::isOOB(leftX),
            .rightIsOffMap = HeightMap::isOOB(rightX)};
}

void PourSimulation::slide(PourNode& node, const Contact& contact) {
    // Away from the side that touches; a coin is tossed when neither does.
    const bool goesLeft = contact.left == contact.right ? random() < 0.5 : contact.right;
    if (goesLeft ? contact.leftIsOffMap : contact.rightIsOffMap) return;

    const int nudge = goesLeft ? -topping->nudgeAmount : topping->nudgeAmount;
    node.x += nudge;
    // x is worked out anew from defaultX on each step, so a nudge to x alone would be lost.
    node.defaultX += nudge;
}

void PourSimulation::settleOnPile(PourNode& node) {
    node.side = Side::inside;
    node.done = true;
    // Later pieces collide with this dome, which is how the pile grows.
    heightMap.addToHeightMap(node.x, node.y, topping->collisionPaddingX);
}

/// True if a wall was in its way. The walls lean outward, and go on doing so above the rim.
bool PourSimulation::holdBetweenWalls(PourNode& node) const {
    // Half the base at y = 0 and half the mouth at the rim. With halves of 30 and 45, midway up
    // gives 37.5, and a piece 20 wide may reach 27.
    const double wall = halfBase - (halfMouth - halfBase) * node.y / cupHeight;
    const int reach = engine::floorToInt(wall - engine::roundHalfUp(pieces.width / 2.0));
    if (std::abs(node.x) <= reach) return false;

    node.x = node.x < 0 ? -reach : reach;
    return true;
}

/// Sauce that runs down the outside of the cup is not joined to sauce within it.
void PourSimulation::markBreak(PourNode& node, const PourNode& next) const {
    const auto hasPassedRim = [this](const PourNode& one) {
        return one.side != Side::undecided && (one.done || one.y >= -cupHeight);
    };
    // The mark goes on the earlier piece of the pair, and is not taken back here.
    if (node.side != next.side && hasPassedRim(node) && hasPassedRim(next)) node.end = true;
}

}  // namespace game
