/*
 * Draws one bin from four bitmaps that are created once and given new images whenever the bin is
 * filled. The kind chosen in fill decides everything after it: a cabinet eases its glass, door and
 * art a little on each step, while a hopper or urn just shows or hides its shade. Dispensing moves
 * the door and art above the strip, and later steps bring them back down.
 */
#include "game/screens/topping/Bin.h"

#include "engine/Math.h"
#include "engine/display/Clip.h"
#include "game/api/utils/Motion.h"
#include "game/managers/BitmapManager.h"

namespace game {
namespace {

constexpr double doorPadding = 3;
constexpr double doorDownY = 45;
constexpr double glassUpY = 0;
constexpr double artMargin = 3;  ///< above the cabinet's bottom edge
constexpr double artLift = 40;   ///< how far above the strip the next placeable starts
constexpr int uprightFrame = 1;

constexpr engine::Point hopperWindow{24, 61};
constexpr engine::Point urnWindow{25, 61};

constexpr double snapDistance = 2;

}  // namespace

Bin::Bin(const BitmapManager& sheets, const engine::Container& strip)
    : sheets(sheets),
      door(strip.clip("doorholder").add<engine::Bitmap>()),
      art(strip.clip("toppingholder").add<engine::Bitmap>()),
      glass(strip.clip("binholder").add<engine::Bitmap>()),
      body(strip.clip("binholder").add<engine::Bitmap>()) {}

void Bin::fill(double x, Kind newKind, const std::string& topping) {
    // Set before styling, because both styles place the other pictures relative to the body.
    body->x = x;
    kind = newKind;
    content = topping;
    // A dispenser's step may have hidden the door, and a cabinet's step never shows it again.
    door->visible = true;
    if (kind == Kind::cabinet)
        styleAsCabinet();
    else
        styleAsDispenser();
}

void Bin::step(bool isOpen, bool settlesArt) {
    if (kind != Kind::cabinet) {
        // An empty dispenser keeps its shade even when open.
        door->visible = !isOpen || content.empty();
        return;
    }

    Motion::easeTo(glass->y, isOpen ? glassUpY : glassDownY, 2, snapDistance);
    glass->y = engine::roundHalfUp(glass->y);
    Motion::easeTo(door->y, doorDownY, 2, 2 * snapDistance);
    // While this is held back, the art stays where dispense put it.
    if (settlesArt) Motion::easeTo(art->y, restingArtY(), 2, snapDistance);
}

double Bin::dispense() {
    door->y = -door->height();
    // Returns the old y and parks the art out of view: art 60 high goes to -100, which leaves its
    // lower edge 40 above the strip's top.
    return std::exchange(art->y, -art->height() - artLift);
}

// Images go in before positions, since centring reads the widths of the body and the art, and the
// resting height reads their heights. With the body at 101 and 90 wide, the centre is 146, so art
// 40 wide starts at 126.
void Bin::styleAsCabinet() {
    body->image = sheets.getSheetBitmapData("build_bin_sheet");
    door->image = sheets.getSheetBitmapData("build_bin_door_sheet");
    door->moveTo({x() + doorPadding, doorDownY});
    glass->image = sheets.getSheetBitmapData("build_bin_glass_sheet");
    glass->moveTo({x() + glassPadding, glassDownY});
    art->image = sheets.getSheetBitmapData("toppings/drop_" + content, uprightFrame);
    art->moveTo({centerX() - art->width() / 2, restingArtY()});
}

void Bin::styleAsDispenser() {
    const bool isHopper = kind == Kind::hopper;
    body->image = sheets.getSheetBitmapData(isHopper ? "top_bins/top_shaker_bin" : "top_bins/top_syrup_bin");
    door->image = sheets.getSheetBitmapData(isHopper ? "top_bins/top_shaker_shade" : "top_bins/syrup_bin_shade");
    door->moveTo(body->position() + (isHopper ? hopperWindow : urnWindow));
    glass->image = nullptr;
    art->image = sheets.getSheetBitmapData("top_bins/bin_" + content);
    // The art shares the window with the shade, so the shade has to be placed first.
    art->moveTo(door->position());
}

double Bin::restingArtY() const {
    // Puts the lower edge of the art just above the cabinet's bottom, on a whole pixel: a body 120
    // high and art 50 high give 67.
    return engine::roundHalfUp(body->height() - artMargin - art->height());
}

}  // namespace game
