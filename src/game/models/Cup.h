#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Container.h"
#include "game/models/CupContents.h"

namespace game {

class CupBlending;
class CupDrag;
class CupFilling;
class CupTopper;
class GameModule;
class Ticket;

/// The sundae of one order, on its way from the build station to the customer. Its origin is its bottom centre.
///
/// Whichever station holds a cup steps it. The cup moves itself, and on arrival tells the station or asks the HUD for
/// the next one. Stations share it through `CupPtr`, since for a few frames of a hand-off two of them hold it.
class Cup : public std::enable_shared_from_this<Cup> {
public:
    static constexpr double BASE_WIDTH = 64;
    static constexpr double cupWidth = 100;
    static constexpr double mixScale = 0.75;
    static constexpr double toppingScale = 1;
    static constexpr double tentTargetX = 60;
    static constexpr double tentTargetY = -122;

    /// The move that has yet to arrive.
    enum class Move {
        none,
        toBuild,
        fromBuild,
        toBuildTrash,
        toMixWaiting,
        fromMixWaiting,
        toBlender,
        fromMix,
        toMixTrash,
        toTopping,
        fromTopping,
        toToppingTrash,
        toGiveOrder,  ///< off the screen with its ticket, until the HUD takes its request for the hand-over
    };

    enum class Trash { no, yes };

    /// Appears in `container` at `position`, and sets off for the place under the machines.
    Cup(GameModule& gameObj, engine::Container& container, std::string_view size, engine::Point position);
    Cup(const Cup&) = delete;
    Cup& operator=(const Cup&) = delete;
    ~Cup();

    void updateCup();

    /// Takes the cup and its ticket off the stage for good. A second call does nothing.
    void destroy();

    // The build station.
    [[nodiscard]] CupFilling& filling() { return *pours; }
    void moveFromBuild(Trash trash = Trash::no);

    // The mix station.
    void moveToMix();
    void moveToBlender(int index);
    /// Back onto the blender that it was taken from.
    void returnToBlender();
    void returnToMixWaiting();
    void leaveMixWaiting();
    void moveFromMix();
    void moveToMixTrash();
    void stopBlending();
    void updateCupBlending(int rate);
    [[nodiscard]] bool isReallyBlending() const { return isBlending; }
    [[nodiscard]] bool isDragging() const;
    /// The blender that it was last put on; none for a cup of the waiting spot.
    [[nodiscard]] std::optional<int> onWhichBlender() const { return blender; }
    [[nodiscard]] engine::ImagePtr backPicture() const { return cupBack->image; }

    // The topping station.
    void moveToTopping();
    /// For the length of a pour: the cup follows the station's drag handle, at the height `y`.
    void startToppingDrag(double y);
    /// It eases back to its place.
    void stopToppingDrag();
    /// The height to which it eases from now on.
    void restAt(double y) { destination.y = y; }
    [[nodiscard]] bool cupCanFinish() const;
    /// Brings in the ticket tent.
    void finishSundae();
    /// None until the sundae is finished.
    [[nodiscard]] const engine::Bitmap* ticketTentClip() const { return tent.get(); }
    [[nodiscard]] bool isAddingTent() const { return tent && tent->x != tentTargetX; }
    void attachTicket(Ticket& ticket);
    [[nodiscard]] Ticket* attachedTicket() const { return ticketOnTent; }
    void moveFromTopping(Trash trash = Trash::no);

    // The hand-over.
    void moveToGiveOrder();
    /// What the cup holds of an order's ingredients; a topping is listed once for each layer or piece.
    [[nodiscard]] std::vector<std::string> getToppingsAndIngredientNames(
        const std::vector<std::vector<std::string>>& orderArray) const;

    /// Its size, its measures, and all that was poured and blended.
    [[nodiscard]] const CupContents& contents() const { return held; }
    /// None until the cup reaches the topping station.
    [[nodiscard]] CupTopper* topper() const { return cupTopper.get(); }
    [[nodiscard]] Move move() const { return currentMove; }
    [[nodiscard]] engine::Point target() const { return destination; }
    [[nodiscard]] bool isDestroyed() const { return destroyed; }

    const std::shared_ptr<engine::Container> clip;

private:
    enum class Gait { eased, slideLeft, slideRight, fall };

    void setupCup();
    void moveToBuild();
    void startMove(Move move, engine::Point target, Gait how = Gait::eased);
    [[nodiscard]] bool stepMove();
    void arrive(Move move);
    void askForGiveOrder();
    void startBlending();
    void prepareForTopping();
    [[nodiscard]] std::vector<std::string> getPlaceablesTypes() const;

    GameModule& gameObj;
    CupContents held;

    engine::BitmapPtr cupBack;
    std::shared_ptr<engine::Container> cupInside;
    std::shared_ptr<engine::Container> cupToppings;
    engine::BitmapPtr tent;

    std::unique_ptr<CupFilling> pours;
    std::unique_ptr<CupBlending> blending;
    std::unique_ptr<CupDrag> drag;
    std::unique_ptr<CupTopper> cupTopper;
    Ticket* ticketOnTent = nullptr;

    Move currentMove = Move::none;
    Gait gait = Gait::eased;
    engine::Point destination;
    std::optional<int> blender;
    bool isBlending = false;
    bool isToppingDragging = false;
    bool isOnGiveOrder = false;
    bool destroyed = false;
};

using CupPtr = std::shared_ptr<Cup>;

}  // namespace game
