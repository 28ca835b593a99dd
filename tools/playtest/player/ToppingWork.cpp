/*
 * Tops a sundae one small move at a time, reading the cup, the bin strip and the pour afresh from
 * the game on each call. top() compares the cup with the order, brings the right strip and bin
 * into place, and taps the cup to start the next pour; while that pour runs, it only swings the
 * cup. No progress is stored here, so the caller repeats top() until it returns true.
 */
#include "playtest/player/ToppingWork.h"

#include <algorithm>
#include <cmath>

#include "game/events/GameControls.h"
#include "game/managers/TicketManager.h"
#include "game/models/CupTopper.h"
#include "game/screens/topping/ToppingScreen.h"
#include "playtest/player/Worksheet.h"

namespace playtest {
namespace {

using namespace game;
using engine::Point;
using Mode = BinStrip::Mode;

constexpr Point stripGrip{240, 90};
constexpr double longestStripDrag = 2 * Bin::spacing;
constexpr int stripRestFrames = 6;
// Multiplied by a garnish's side: -22 for left, 0 for centre, 22 for right.
constexpr double garnishSpacing = 22;
constexpr int swingPeriod = 32;    ///< frames
constexpr double swingReach = 40;  ///< covers the sundae without spilling
constexpr Point overTent{330, 250};

Mode modeOf(const std::string& topping) {
    if (FoodData::isWhippedCream(topping)) return Mode::cream;
    return FoodData::isPlaceable(topping) ? Mode::placeables : Mode::topping;
}

/// The next layer, or else the next placeable; none for a complete sundae.
std::optional<Garnish> nextAddition(const CupTopper& topper, const CustomerOrder& order) {
    // Goes by the number of layers alone: with one layer on the cup, the next is
    // order.toppings[1]. The layers' types are not compared here.
    if (topper.layers().size() < order.toppings.size()) return Garnish{order.toppings[topper.layers().size()]};

    const std::vector<Garnish> garnishes = garnishesOf(order);
    // Walks the order and the cup together, by type and not by side. If the order is cherry, nut,
    // cherry and the cup holds cherry, cherry, the second cherry does not match the nut, so the
    // nut is next.
    auto next = garnishes.begin();
    // Strays are passed over: the tutorial's cup cannot be started afresh.
    for (const PlacedTopping& placed : topper.placeables())
        if (next != garnishes.end() && next->type == placed.type) ++next;
    return next != garnishes.end() ? std::optional(*next) : std::nullopt;
}

}  // namespace

bool ToppingWork::top(const CustomerOrder& order) {
    const ToppingScreen& station = *game.toppingScreen;
    if (station.isPouring()) {
        swingCup();
        return false;
    }

    // Cup and topper are dereferenced unchecked, so top() may be called only with a cup in place
    // that has its topper.
    const Cup& cup = *station.currentCup();
    const std::optional<Garnish> next = nextAddition(*cup.topper(), order);
    if (!next) return true;

    // The conditions form a sequence: the strip is not dragged until the right bins are shown, and
    // the cup is not tapped until the bin is lined up and the cup has stopped moving.
    if (showBinsOf(next->type) && openBin(next->type, next->side * garnishSpacing) && cup.move() == Cup::Move::none)
        hand.tap(overCup);
    return false;
}

void ToppingWork::finish() {
    hand.tap(*game.toppingScreen->clip, "finishwidget.finish_btn");
}

void ToppingWork::bringTicket() {
    if (!game.toppingScreen->currentCup()->isAddingTent())
        hand.carry(*game.ticketManager->hangerTicket()->clip, overTent);
}

void ToppingWork::trash() {
    hand.tap(*game.toppingScreen->clip, "widget.trash_btn");
}

bool ToppingWork::openBin(const std::string& topping, double offset) {
    const BinStrip& strip = game.toppingScreen->binStrip();
    if (strip.isSwitching()) return false;

    const std::vector<BinStrip::Place> places = strip.places();
    const auto bin = std::ranges::find(places, topping, &BinStrip::Place::topping);
    // Positive means that the strip has to move right. A bin missing from the places counts as a
    // full drag to the left, repeated on later calls until it turns up.
    const double distance = bin == places.end() ? -longestStripDrag : ToppingScreen::cupTargetX + offset - bin->centerX;
    // Position alone is not enough, because a strip still gliding may just be passing the target.
    if (std::abs(distance) < 1 && strip.speed() == 0) return true;

    // The drag is centred on the grip: a distance of 50 runs from x 215 to 265. Longer distances
    // are cut to two bins and take several drags.
    const Point halfway{std::clamp(distance, -longestStripDrag, longestStripDrag) / 2, 0};
    hand.drag(stripGrip - halfway, stripGrip + halfway, stripRestFrames);
    return false;
}

void ToppingWork::swingCup() {
    if (!game.toppingScreen->isDraggingCup()) hand.grab(overCup);

    const double phase = 1.0 * (game.controls->gameplayTimer % swingPeriod) / swingPeriod;
    // A triangle wave, so the cup moves at constant speed. Timer values 0, 8, 16 and 24 give 1, 0,
    // -1 and 0, which puts the hand at x 280, 240, 200 and 240.
    const double zigzag = 4 * std::abs(phase - 0.5) - 1;
    hand.slide(overCup + Point{swingReach * zigzag, 0});
}

// Going from the creams to the placeables takes two taps in separate calls: first the topping
// button, then, once toppings are shown, the burger button.
bool ToppingWork::showBinsOf(const std::string& topping) {
    const ToppingScreen& station = *game.toppingScreen;
    const Mode shown = station.binStrip().mode();
    const Mode wanted = modeOf(topping);
    if (shown == wanted) return true;

    // No button leads back to the creams: only a new cup does.
    if (wanted == Mode::cream)
        trash();
    else
        hand.tap(*station.clip, shown == Mode::topping ? "widget.burger_btn" : "widget.topping_btn");
    return false;
}

}  // namespace playtest
