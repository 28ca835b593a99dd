/*
 * Runs the pours over one cup and keeps the finished ones as one picture. A pour begins in
 * startPouring, is stepped and drawn once per updateTopper, and ends in finishLayer, which bakes
 * it and lets go of the cup. The simulation holds the pile of cream, and placeables land on that
 * same pile. Coordinates are the cup's: the origin is its bottom, and heights above it are
 * negative.
 */
#include "game/models/CupTopper.h"

#include "engine/display/Bitmap.h"
#include "game/core/GameModule.h"
#include "game/core/TrainingStep.h"
#include "game/data/FoodData.h"
#include "game/events/GameControls.h"
#include "game/models/Cup.h"
#include "game/models/pour/PourPieces.h"
#include "game/models/pour/SauceLine.h"
#include "game/screens/topping/ToppingScreen.h"

namespace game {
namespace {

constexpr double startPouringY = 116;  ///< the nozzle, on the screen

constexpr int bakedWidth = 120;
constexpr int bakedHeight = 320;
// The pixel of the baked picture that lies on the cup's origin. The bitmap is moved to -60, -320,
// so what is drawn at 0, -100 is baked at 60, 220.
constexpr engine::Point bakedOrigin{bakedWidth / 2.0, bakedHeight};

/// The height at which a cup has its rim about as far below the nozzle as any other.
double pouringHeight(std::string_view size) {
    constexpr double shift = 30;
    if (size == FoodData::SIZE_SMALL) return ToppingScreen::cupTargetY - shift;
    if (size == FoodData::SIZE_LARGE) return ToppingScreen::cupTargetY + shift;
    return ToppingScreen::cupTargetY;
}

}  // namespace

CupTopper::CupTopper(GameModule& gameObj, Cup& cup, engine::Container& container)
    : gameObj(gameObj),
      cup(cup),
      simulation(cup.contents().measures.cupHeight, -cup.contents().surface(),
                 [&runtime = gameObj.runtime] { return runtime.random(); }),
      clip(container.add<engine::Container>()),
      baked(gameObj.runtime.makeImage(bakedWidth, bakedHeight)) {
    // The order of adding is the order of drawing: placeables lie behind the baked layers, and the
    // running pour is in front of both.
    placeableClip = clip->add<engine::Container>();
    clip->add<engine::Bitmap>(baked)->moveTo(bakedOrigin * -1);
    fallingClip = clip->add<engine::Container>();
    const double rimY = -cup.contents().measures.cupHeight;
    sauceLine = fallingClip->add<SauceLine>(rimY);
    pieces = fallingClip->add<PourPieces>(gameObj, rimY);
}

CupTopper::~CupTopper() {
    clip->removeFromParent();
}

void CupTopper::startPouring(std::string_view id) {
    const ToppingItem* topping = gameObj.toppingData->getToppingItemData(id);
    if (!topping) return;

    const CreamBackings::Coats& backing = gameObj.toppingScreen->creamBackings.of(topping->type);
    // A sauce is drawn by `sauceLine`, so it takes no pieces from the pool.
    simulation.start(*topping, topping->isSauce ? PourSimulation::Pieces{} : pieces->prepare(*topping, backing));
    cup.startToppingDrag(pouringHeight(cup.contents().size));
}

void CupTopper::addPlaceable(const std::string& type, engine::Point from) {
    dropped.emplace_back(gameObj, *placeableClip, type, from - cup.clip->position());
    if (type == FoodData::PLACE_CHERRY)
        gameObj.finishTrainingStep(
            {TrainingStep::placeFirstCherry, TrainingStep::placeSecondCherry, TrainingStep::placeThirdCherry});
}

void CupTopper::updateTopper() {
    const PileShaping shaping(simulation.pile());
    for (PlaceableTopping& topping : dropped)
        topping.updateTopping(simulation.pile(), shaping, -cup.contents().measures.cupHeight);
    if (isPouring()) stepPour();
}

std::vector<PlacedTopping> CupTopper::placeables() const {
    std::vector<PlacedTopping> placed;
    std::ranges::transform(dropped, std::back_inserter(placed), &PlaceableTopping::placing);
    return placed;
}

void CupTopper::stepPour() {
    // The nozzle is measured from the cup's resting place. A cup dragged 10 to the right of that
    // place gives a cupOffsetX of -10.
    const bool hasSettled = simulation.step(
        {.frame = gameObj.controls->gameplayTimer,
         .nozzle = {gameObj.toppingScreen->getPouringX() - ToppingScreen::cupTargetX, startPouringY - cup.target().y},
         .cupOffsetX = ToppingScreen::cupTargetX - cup.clip->x});

    // Built anew after the step, because the shaping in updateTopper was made from the pile before
    // it.
    const PileShaping shaping(simulation.pile());
    if (const ToppingItem& topping = *simulation.currentTopping(); topping.isSauce)
        sauceLine->show(simulation.nodes(), topping, shaping);
    else
        pieces->show(simulation.nodes(), shaping);

    if (hasSettled) finishLayer();
}

void CupTopper::finishLayer() {
    // The picture must be taken before the line and the pieces are cleared, or the layer would
    // vanish from the screen.
    fallingClip->drawInto(*baked, bakedOrigin);
    sauceLine->clear();
    pieces->clear();

    simulation.finishLayer();
    cup.stopToppingDrag();
    gameObj.toppingScreen->pouringFinished();
}

}  // namespace game
