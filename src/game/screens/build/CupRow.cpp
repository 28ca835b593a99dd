/*
 * Slides the row of cup sizes in from the left, out again, or aside for a chosen cup. Each of
 * these movements picks three target places and passes them to one shared routine, which moves
 * every holder a step and decides which are visible, so it has to be called every frame. Taking a
 * size only marks and hides its holder; the mark stays until the row is reset.
 */
#include "game/screens/build/CupRow.h"

#include "game/api/utils/ListUtility.h"
#include "game/api/utils/Motion.h"
#include "game/core/GameModule.h"
#include "game/data/FoodData.h"
#include "game/data/UserData.h"
#include "game/models/CupPictures.h"
#include "game/screens/build/BuildScreen.h"

namespace game {
namespace {

// These values index the sizes, the holders and the places alike, from left to right, so all must
// keep this order.
enum Position { large, medium, small };
constexpr std::array<std::string_view, 3> sizes{FoodData::SIZE_LARGE, FoodData::SIZE_MEDIUM, FoodData::SIZE_SMALL};

constexpr double gap = 107;
constexpr double halfGap = 54;
constexpr double edgeMargin = 60;
constexpr double labelDrop = 30;
constexpr double chooseCupSpeed = 3;
constexpr double settledReach = 2;

}  // namespace

CupRow::CupRow(GameModule& gameObj, engine::Container& bins, const Listener& onChoice) : gameObj(gameObj) {
    for (const int position : {large, medium, small}) {
        const std::string size(sizes[position]);
        const CupPictures pictures(*gameObj.bitmapManager, size);
        // The sheet runs the other way from the row: large takes picture 2, medium 1 and small 0.
        const auto label = gameObj.bitmapManager->getNewBitmap("ticket/ticketsheet_size_1", small - position);
        label->moveTo({-label->width() / 2, pictures.front->y + labelDrop});

        Holder& holder = holders[position];
        // The medium cup is always owned, which lets the rest of the row rely on it.
        holder.isOwned = position == medium || gameObj.userData->hasTopping(size);
        holder.clip = bins.add<engine::Container>();
        holder.clip->name = size;
        holder.clip->isButton = true;
        holder.clip->y = BuildScreen::cupCenter.y;
        for (const engine::BitmapPtr& picture : {pictures.back, pictures.front, label}) holder.clip->addChild(picture);
        // The listener and the size are captured by value, since the size is local to this loop
        // and the press comes later.
        listeners += holder.clip->onPress([onChoice, size](const engine::PointerEvent&) { onChoice(size); });
    }
    reset();
}

CupRow::Places CupRow::hiddenPlaces() const {
    const double base = gameObj.OFFSCREEN_LEFT - edgeMargin;
    // The row keeps its spacing while hidden: with the screen's left edge at 0, the cups wait at
    // -274, -167 and -60.
    return {base - 2 * gap, base - gap, base};
}

bool CupRow::hasChoice() const {
    return holders[large].isOwned || holders[small].isOwned;
}

void CupRow::reset() {
    for (const int position : {large, medium, small}) {
        holders[position].isTaken = false;
        holders[position].clip->x = hiddenPlaces()[position];
    }
}

bool CupRow::offer() {
    for (const int position : {large, medium, small}) {
        double& x = holders[position].clip->x;
        // Cups that made way to the right jump to the hidden places, so that the whole row comes
        // in from the left.
        if (x > gameObj.OFFSCREEN_RIGHT) x = hiddenPlaces()[position];
    }

    // A pair stands astride the middle.
    const double middle = BuildScreen::cupCenter.x;
    // Equal means both or neither is owned: the places are then 128, 235 and 342. With small as
    // the only extra, medium and small stand at 181 and 289; the unowned large gets a place but
    // stays invisible.
    if (holders[large].isOwned == holders[small].isOwned) return approach({middle - gap, middle, middle + gap});
    if (holders[small].isOwned) return approach({middle - gap, middle - halfGap, middle + halfGap});
    return approach({middle - halfGap, middle + halfGap, middle + gap});
}

void CupRow::makeWayFor(std::string_view size) {
    const double left = gameObj.OFFSCREEN_LEFT - edgeMargin;
    const double right = gameObj.OFFSCREEN_RIGHT + edgeMargin;
    // The others leave on the side where they stood beside the chosen cup. That cup's own holder
    // moves too, but it is marked as taken and so stays hidden.
    if (size == sizes[large])
        approach({right, right + gap, right + 2 * gap});
    else if (size == sizes[medium])
        approach({left, left - gap, right});
    else
        approach({left - gap, left, left});
}

bool CupRow::withdraw() {
    return approach(hiddenPlaces());
}

bool CupRow::approach(const Places& places) {
    // Measured before this frame's step, and on the medium cup alone, as it is the one that is
    // always owned.
    const bool hasSettled = std::abs(places[medium] - holders[medium].clip->x) <= settledReach;
    for (const int position : {large, medium, small}) {
        Holder& holder = holders[position];
        double& x = holder.clip->x;
        Motion::approach(x, places[position], chooseCupSpeed);

        // A cup that waits beyond the edge would be seen hanging in the air as the station slides by.
        const double reach = Cup::cupWidth / 2;
        const bool isOnScreen = x > gameObj.OFFSCREEN_LEFT - reach && x < gameObj.OFFSCREEN_RIGHT + reach;
        holder.clip->visible = holder.isOwned && !holder.isTaken && isOnScreen;
    }
    return hasSettled;
}

double CupRow::take(std::string_view size) {
    Holder& holder = holders.at(ListUtility::positionOf(sizes, size));
    holder.isTaken = true;
    // Hidden at once rather than at the next step, so the row's picture and the new cup are not
    // seen together.
    holder.clip->visible = false;
    return holder.clip->x;
}

void CupRow::takeAll() {
    // The pictures vanish at the row's next step, which works out visibility from this mark.
    for (Holder& holder : holders) holder.isTaken = true;
}

}  // namespace game
