#include "game/screens/topping/BinStrip.h"

#include "engine/Math.h"
#include "game/api/utils/ClipUtility.h"
#include "game/api/utils/Motion.h"
#include "game/core/GameModule.h"
#include "game/core/TrainingGates.h"
#include "game/data/UserData.h"

namespace game {
namespace {

using namespace TrainingStep;
using namespace FoodData;

constexpr int numBins = 8;
constexpr int centerBin = 4;
constexpr double centerX = GameModule::screenWidth / 2.0;
constexpr double binOffscreenY = -107;
constexpr double farthestScroll = 500000;

/// The tutorial starts a bin off, so that the player has to drag.
constexpr double trainingOffset = -(Bin::spacing + 5);

Ids unlockedOf(Ids ids, const UserData& userData) {
    std::erase_if(ids, [&](const std::string& id) { return !userData.hasTopping(id); });
    return ids;
}

/// What the tutorial wants found or used at its present step; none at the other steps.
std::optional<std::string_view> trainingTopping(const GameModule& gameObj) {
    if (gameObj.isTraining(TrainingGate::askForCream)) return TOPPING_WHIPPEDCREAM;
    if (gameObj.isTraining(TrainingGate::askForSauce)) return TOPPING_CHOCOLATE_SAUCE;
    if (gameObj.isTraining(TrainingGate::askForShaker)) return TOPPING_SPRINKLES;
    if (gameObj.isTraining(TrainingGate::askForCherries)) return PLACE_CHERRY;
    return std::nullopt;
}

}  // namespace

const Ids& BinStrip::offeredIn(Mode mode) {
    static const Ids creams{TOPPING_WHIPPEDCREAM, TOPPING_CHOCOLATECREAM, TOPPING_STRAWBERRYCREAM, TOPPING_LEMONCREAM,
                            TOPPING_MAUICREAM};
    static const Ids toppings{// The shaker toppings
                              TOPPING_SPRINKLES, TOPPING_NUTS, TOPPING_CHIPS, TOPPING_MINTS, TOPPING_COCONUT,
                              TOPPING_LOLLIPOP, TOPPING_DERPS, TOPPING_CHARMS, TOPPING_POMEGRANATE,
                              // The sauces
                              TOPPING_CHOCOLATE_SAUCE, TOPPING_STRAWBERRY_SAUCE, TOPPING_BLUEBERRY_SAUCE,
                              TOPPING_BUTTERSCOTCH_SAUCE, TOPPING_CREAMSICLE_SAUCE, TOPPING_KEYLIME_SAUCE,
                              TOPPING_MANGO_SAUCE, TOPPING_SUGARPLUM_SAUCE, TOPPING_WHITECHOCOLATE_SAUCE};
    static const Ids placeables{PLACE_CHERRY,          PLACE_COOKIE,     PLACE_OREO,      PLACE_RAINBOWCOOKIE,
                                PLACE_BLONDIE,         PLACE_GUMMIES,    PLACE_GUMMYWORM, PLACE_TRUFFLE,
                                PLACE_BANANA,          PLACE_CLOUDBERRY, PLACE_MINT,      PLACE_PRETZEL,
                                PLACE_STRAWBERRYWAFER, PLACE_SWIZZLE,    PLACE_WAFFLE};
    if (mode == Mode::cream) return creams;
    return mode == Mode::topping ? toppings : placeables;
}

BinStrip::BinStrip(GameModule& gameObj, engine::Container& clip)
    : gameObj(gameObj),
      clip(clip),
      scroller(gameObj, clip, CoastingScroller::Axis::x),
      nozzle(*gameObj.bitmapManager, clip),
      lists{{Mode::cream, unlockedOf(offeredIn(Mode::cream), *gameObj.userData)},
            {Mode::topping, unlockedOf(offeredIn(Mode::topping), *gameObj.userData)},
            {Mode::placeables, unlockedOf(offeredIn(Mode::placeables), *gameObj.userData)}} {
    for (int i = 0; i < numBins; ++i) bins.emplace_back(*gameObj.bitmapManager, clip);
    if (gameObj.training) makeTrainingHilite("training_pourhilite");
    populateToppings();
}

void BinStrip::updateBins(bool isPouring) {
    if (isSwitching())
        stepSwap();
    else
        scroller.step();

    // Mostly the strip has moved by its speed. But a finger may move it and let go between two frames, and the bins
    // must follow the strip to where it stands. A strip that stands still keeps its bins where they came round last.
    const double moved = clip.x - lastPassX;
    if (moved != 0) drift = moved < 0 ? Drift::left : Drift::right;
    stepBins(speed() > 0 ? Pass::fromTheRight : Pass::fromTheLeft, isPouring);
    finishTrainingSearch();
}

void BinStrip::hold(engine::PointerId pointer) {
    if (!isSwitching()) scroller.hold(pointer, -farthestScroll, farthestScroll);
}

void BinStrip::switchTo(Mode newMode) {
    scrollMode = newMode;
    startSwap();
    hideTrainingHilite();
}

void BinStrip::stayUp() {
    staysUp = true;
    startSwap();
    nozzle.setVisible(false);
}

engine::Point BinStrip::dispense() {
    hideTrainingHilite();
    return {getPouringX(), openBin->dispense()};
}

double BinStrip::getPouringX() const {
    return openBin ? engine::roundHalfUp(clip.x + openBin->centerX()) : centerX;
}

std::vector<BinStrip::Place> BinStrip::places() const {
    std::vector<Place> all;
    for (const Bin& bin : bins) all.push_back({bin.topping(), clip.x + bin.centerX()});
    std::ranges::sort(all, {}, &Place::centerX);
    return all;
}

bool BinStrip::isOnWhatTrainingAsksFor() const {
    return trainingTopping(gameObj) == getOpenBinTopping();
}

void BinStrip::startSwap() {
    swap = Swap::rising;
    scroller.release();
}

void BinStrip::stepSwap() {
    if (!Motion::easeTo(clip.y, swap == Swap::rising ? binOffscreenY : 0, 2, 2)) return;

    if (swap == Swap::returning) {
        swap = Swap::none;
    } else if (!staysUp) {
        populateToppings();
        swap = Swap::returning;
    }
}

void BinStrip::populateToppings() {
    filledMode = scrollMode;
    stackHolders();
    nozzle.setVisible(filledMode != Mode::placeables);
    if (trainingBinHilite && filledMode == Mode::placeables) makeTrainingHilite("training_binhilite");

    int slot = 0;
    for (Bin& bin : bins) {
        fill(bin, slot * Bin::spacing, slot - centerBin);
        ++slot;
    }
    clip.x = centerX - (centerBin + 0.5) * Bin::spacing;
    if (gameObj.training && filledMode == Mode::cream) clip.x += trainingOffset;
    scroller.stop();

    // A narrow screen has bins to spare on the right, and none on the left.
    drift = Drift::right;
    stepBins(Pass::fromTheRight, false);
}

/// A placeable lies inside its cabinet, but a dispenser has its content painted on.
void BinStrip::stackHolders() {
    std::array holders{"binholder", "toppingholder", "doorholder"};
    if (filledMode == Mode::placeables) std::ranges::reverse(holders);
    for (const auto* holder : holders) clip.addChild(clip.child(holder).shared_from_this());
    if (trainingBinHilite) clip.addChild(trainingBinHilite);
}

/// `index` may lie any number of cycles out of range.
void BinStrip::fill(Bin& bin, double x, int index) const {
    const Ids& list = toppings();
    const int entries = static_cast<int>(list.size());
    const int cycle = std::max(numBins, entries);
    bin.index = (index % cycle + cycle) % cycle;

    const std::string topping = bin.index < entries ? list[static_cast<std::size_t>(bin.index)] : "";
    const Bin::Kind dispenser = isShaker(topping) ? Bin::Kind::hopper : Bin::Kind::urn;
    bin.fill(x, filledMode == Mode::placeables ? Bin::Kind::cabinet : dispenser, topping);
}

void BinStrip::stepBins(Pass pass, bool isPouring) {
    for (Bin& bin : bins) wrap(bin);

    // The first of two bins equally near the middle opens: the left one, unless the strip is on its way right.
    std::array<Bin*, numBins> inTurn{};
    std::ranges::transform(bins, inTurn.begin(), [](Bin& bin) { return &bin; });
    std::ranges::sort(inTurn, {}, &Bin::x);
    if (pass == Pass::fromTheRight) std::ranges::reverse(inTurn);

    openBin = nullptr;
    for (Bin* bin : inTurn) {
        const double left = clip.x + bin->x();
        if (!openBin && left <= centerX && centerX <= left + Bin::spacing) openBin = bin;
        bin->step(bin == openBin, !isSwitching());
        updateTrainingHilite(*bin);
    }
    if (openBin) nozzle.step(*openBin, isPouring);
    lastPassX = clip.x;
}

/// A bin that has gone out at one edge comes back at the other, as many strip widths on as it takes to get there:
/// a single move may carry the strip round several times.
void BinStrip::wrap(Bin& bin) const {
    constexpr double stripWidth = numBins * Bin::spacing;
    const double left = clip.x + bin.x();
    const double beyondRight = left - gameObj.OFFSCREEN_RIGHT;
    const double beyondLeft = gameObj.OFFSCREEN_LEFT - Bin::spacing - left;
    int turns = 0;
    if (drift == Drift::right && beyondRight >= 0)
        turns = -1 - engine::floorToInt(beyondRight / stripWidth);
    else if (drift == Drift::left && beyondLeft >= 0)
        turns = 1 + engine::floorToInt(beyondLeft / stripWidth);
    if (turns != 0) fill(bin, bin.x() + turns * stripWidth, bin.index + turns * numBins);
}

void BinStrip::makeTrainingHilite(std::string_view clipName) {
    if (trainingBinHilite) trainingBinHilite->removeFromParent();
    trainingBinHilite = ClipUtility::makeClip(gameObj.runtime.library, clipName, false, false);
    trainingBinHilite->y = Bin::glassDownY;
    trainingBinHilite->visible = false;
    clip.addChild(trainingBinHilite);
}

void BinStrip::updateTrainingHilite(const Bin& bin) {
    if (!trainingBinHilite || isSwitching() || trainingTopping(gameObj) != bin.topping()) return;

    trainingBinHilite->x = bin.x() + Bin::glassPadding;
    trainingBinHilite->visible = true;
}

void BinStrip::hideTrainingHilite() {
    if (trainingBinHilite) trainingBinHilite->visible = false;
}

void BinStrip::finishTrainingSearch() {
    if (!isSwitching() && isOnWhatTrainingAsksFor()) gameObj.finishTrainingStep({pickCream, pickSauce, pickShaker});
}

}  // namespace game
