/*
 * Shows thumbnails a page at a time and slides between pages by moving a holder that has bitmaps
 * for two. The end of the picture chain opens the album; until then presses are ignored. A page
 * turn redraws both halves and sets a target, towards which step eases the holder. A press on the
 * strip becomes a column, then a place in the lineup, then a customer for the profile.
 */
#include "game/screens/menu/CustomerGallery.h"

#include <algorithm>

#include "game/api/utils/Motion.h"
#include "game/api/utils/Tracer.h"
#include "game/core/GameModule.h"
#include "game/data/CustomerData.h"
#include "game/data/UserData.h"

namespace game {
namespace {

constexpr double thumbWidth = 41;
constexpr double thumbStartX = 55;  ///< where the holder stands while its left half is in view

constexpr int firstCustomerEver = 11;  ///< shown until somebody has been served

}  // namespace

CustomerGallery::CustomerGallery(GameModule& gameObj, engine::Container& section)
    : gameObj(gameObj),
      holder(section.child<engine::Container>("thumbholder")),
      previousButton(section.child("left_btn")),
      nextButton(section.child("right_btn")),
      profile(gameObj, section),
      customerOrderedArray(gameObj.customerData->getCustomerLineupForMenu()),
      loadedThumbs(gameObj.runtime.loader),
      thumbTargetX(thumbStartX) {
    for (int slot = 0; slot < std::ssize(customerThumbs); ++slot) {
        customerThumbs[slot] = holder.add<engine::Bitmap>();
        customerThumbs[slot]->x = slot * thumbWidth;
    }

    engine::DisplayObject& strip = section.child("thumb_btn");
    listeners += strip.onPress([this, &strip](const engine::PointerEvent& press) {
        clickCustomerThumb(strip.globalToLocal(press.position).x);
    });
    listeners += nextButton.onPress([this](const auto&) { clickCustomersNext(); });
    listeners += previousButton.onPress([this](const auto&) { clickCustomersPrevious(); });
}

void CustomerGallery::loadNextThumb(std::function<void()> whenLoaded) {
    std::vector<std::string> files;
    // Pictures are indexed by place in the lineup, not by roster index; populateCustomerThumbs and
    // clickCustomerThumb count the same way.
    for (const int customer : customerOrderedArray) files.push_back(thumbFile(customer));

    const auto failed = [](const std::string& why) { Tracer::error("Error loading a thumb!: " + why); };
    const auto finished = [this, whenLoaded = std::move(whenLoaded)] {
        Tracer::log("All Thumbs Loaded.");
        open();
        whenLoaded();
    };
    loadedThumbs.start(std::move(files), {.failed = failed, .finished = finished});
}

void CustomerGallery::step() {
    Motion::easeTo(holder.x, thumbTargetX);
    profile.step();
}

std::string CustomerGallery::thumbFile(int customer) const {
    const bool isKnown = gameObj.userData->hasMetCustomer(customer);
    return "thumbs/customer_" + gameObj.customerData->getCustomerClipName(customer) + (isKnown ? "_t1.png" : "_t2.png");
}

int CustomerGallery::customerPages() const {
    // Rounds up: 20 customers make (20 + 8) / 9 = 3 pages.
    return (static_cast<int>(customerOrderedArray.size()) + thumbsPerSet - 1) / thumbsPerSet;
}

void CustomerGallery::open() {
    thumbsAreLoaded = true;
    const bool knowsNobody = gameObj.customerData->getNumCustomersUnlocked() == 0;
    // The lineup must hold at least one customer, as front() has no answer for an empty one.
    profile.showCustomerDetails(knowsNobody ? firstCustomerEver : customerOrderedArray.front());
    populateCustomerThumbs(0, Turn::forward);
}

// Puts the shown page in the half that leaves and the new one in the other, jumps the holder to
// the old page and lets it slide from there. Forward, the holder starts at 55 and heads for 55 - 9
// * 41 = -314; back, it starts at -314 and heads for 55.
void CustomerGallery::populateCustomerThumbs(int page, Turn turn) {
    const int newStart = turn == Turn::forward ? thumbsPerSet : 0;
    const int oldStart = thumbsPerSet - newStart;
    for (int column = 0; column < thumbsPerSet; ++column) {
        // The copy must come first: after two turns the same way, the shown page stands in the
        // very slots that the next line overwrites.
        customerThumbs[oldStart + column]->image = customerThumbs[lastThumbStart + column]->image;
        // Past the end of the lineup picture() gives null, which blanks the rest of the last page.
        customerThumbs[newStart + column]->image = loadedThumbs.picture(page * thumbsPerSet + column);
    }
    holder.x = thumbStartX - oldStart * thumbWidth;
    thumbTargetX = thumbStartX - newStart * thumbWidth;
    lastThumbStart = newStart;

    customerSet = page;
    previousButton.visible = page > 0;
    nextButton.visible = page < customerPages() - 1;
}

void CustomerGallery::clickCustomersNext() {
    if (thumbsAreLoaded && customerSet < customerPages() - 1) populateCustomerThumbs(customerSet + 1, Turn::forward);
}

void CustomerGallery::clickCustomersPrevious() {
    if (thumbsAreLoaded && customerSet > 0) populateCustomerThumbs(customerSet - 1, Turn::back);
}

void CustomerGallery::clickCustomerThumb(double x) {
    // A press at 100 on the second page means column 2 and position 9 + 2 = 11. The clamp keeps
    // the strip's far edge, 369 / 41 = 9, in column 8.
    const int column = std::clamp(static_cast<int>(x / thumbWidth), 0, thumbsPerSet - 1);
    const int position = customerSet * thumbsPerSet + column;
    if (!thumbsAreLoaded || position >= std::ssize(customerOrderedArray)) return;

    const int customer = customerOrderedArray[position];
    if (gameObj.userData->hasMetCustomer(customer)) profile.showCustomerDetails(customer);
}

}  // namespace game
