/*
 * Prepares careers that open at the panel between days, and reads back what the stage then shows.
 * openPanel marks everything unlocked as already seen and then runs the caller's change, in which
 * the profile helpers can put single upgrades, customers or toppings back as news. The readers
 * search the live display tree, so their answers hold only for the moment of the call.
 */
#include "support/BetweenDays.h"

#include "game/data/GameData.h"
#include "game/managers/BitmapManager.h"

namespace {

constexpr int petra = 20;  ///< her roster index
constexpr int upgradeCount = 21;
constexpr auto videoCard = "demoVideoMC";

const engine::Bitmap* findPicture(const engine::DisplayObject& object, const engine::ImagePtr& image) {
    if (const auto* bitmap = dynamic_cast<const engine::Bitmap*>(&object))
        return bitmap->image == image ? bitmap : nullptr;

    if (const auto* container = dynamic_cast<const engine::Container*>(&object))
        for (const auto& child : container->children())
            if (const auto* found = findPicture(*child, image)) return found;
    return nullptr;
}

}  // namespace

void BetweenDays::openPanel(const ProfileChange& change) {
    startCareer(2, [&](game::Profile& career) {
        career.toppingsRevealed = career.toppingsUnlocked;
        career.customerVisits = career.customerFirstVisit = career.customersUnlocked;
        // Runs last, so that it can override the defaults above; set earlier, a new customer or
        // topping would be marked as seen again.
        if (change) change(career);
    });
    game.setupGame();
}

void BetweenDays::leaveOnOffer(game::Profile& career, int count) {
    // Indices start at 1: a count of 3 marks 4 to 21 as owned, and 21 marks none.
    for (int bonusIndex = count + 1; bonusIndex <= upgradeCount; ++bonusIndex) career.bonusUpgrades.set(bonusIndex, 1);
}

void BetweenDays::addNewCustomer(game::Profile& career) {
    career.customersUnlocked.set(petra, 1);
    career.customerVisits.set(petra, 0);
    career.customerFirstVisit.set(petra, 0);
}

void BetweenDays::addNewTopping(game::Profile& career, std::string_view id) const {
    const auto& rows = game.gameData->unlockArray();
    // The topping's index is its row in the table, so `id` has to be a tag found there.
    const auto toppingIndex = static_cast<int>(std::ranges::find(rows, id, &game::UnlockData::tag) - rows.begin());
    career.toppingsUnlocked.set(toppingIndex, 1);
    career.toppingsRevealed.set(toppingIndex, 0);
}

std::string BetweenDays::textOf(std::string_view path) const {
    const auto* field = dynamic_cast<const engine::TextField*>(findShown(path));
    return field ? field->text() : "(not shown)";
}

const engine::Bitmap* BetweenDays::pictureOf(std::string_view sheet, int frame) const {
    const engine::ImagePtr image = game.bitmapManager->getSheetBitmapData(sheet, frame);
    // Without this check a null image would match the first bitmap that has no image.
    return image ? findPicture(*game.gameOverlay, image) : nullptr;
}

bool BetweenDays::isVideoShowing() const {
    return shows(videoCard);
}

void BetweenDays::closeVideo() {
    press(videoCard);
}
