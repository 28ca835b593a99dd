#pragma once

#include "engine/display/Bitmap.h"
#include "game/data/CustomerOrder.h"
#include "game/models/CachedBitmapSheet.h"
#include "game/models/Reaction.h"

namespace game {

class GameModule;

/// One visitor of the day, from the door to the hand-over. It is drawn twice: as a small figure that walks through the
/// lobby's lines, and as a large one in the two close-ups. The customer manager decides in which line it stands.
class Customer {
public:
    enum class Line { order, leave, wait };

    /// The two sheets of a customer's pictures.
    struct Sheets {
        SheetPtr small;
        SheetPtr large;
    };

    /// Starts walking in to a place of the order line, counted from 0.
    Customer(GameModule& gameObj, int customerType, Sheets sheets, int place);

    void updateCustomer();

    /// A new place in the same line. A standing figure jumps there; a walking one walks on to it.
    void shiftTo(int place);

    // The way of an order, in its order.
    void moveToTakeOrder();
    void startTalking();
    void stopTalking();
    void walkOut();
    void walkInToWait(int place);
    void moveToReceiveOrder();

    /// Plays the reaction at the hand-over station and holds its last pose.
    void react(Reaction reaction) { whichReaction = reaction; }

    /// Takes both figures away and frees their sheets. Harmless a second time.
    void destroy();

    [[nodiscard]] bool isTalking() const { return talking; }
    [[nodiscard]] bool isWalking() const { return walking; }
    [[nodiscard]] bool hasWalkedOut() const { return currentLine == Line::leave && !walking; }
    [[nodiscard]] const engine::Bitmap& lobbyFigure() const { return *lobbyBitmap; }
    [[nodiscard]] const engine::Bitmap& closeUpFigure() const { return *orderBitmap; }

    const int customerType;  ///< the roster index
    const std::string customerName;
    const bool isCloser;
    const OrderArray order;

    /// Frames of the day, from which the wait is graded.
    const int timeEntered;
    int timeOrderTaken = 0;

private:
    void enterLine(Line line, int place);
    void walk();
    void announceAtCounter();
    void animateInLobby();
    void animateTalking();
    void animateReaction();
    void showLargeFrame(int frame);

    GameModule& gameObj;
    Sheets sheets;
    engine::BitmapPtr lobbyBitmap;
    engine::BitmapPtr orderBitmap;

    Line currentLine = Line::order;
    int placeInLine = 0;
    engine::Point target;
    bool walking = false;
    bool talking = false;
    std::optional<Reaction> whichReaction;

    std::size_t walkAnimFrame = 0;
    std::size_t standAnimFrame = 0;
    std::size_t talkAnimFrame = 0;
    std::size_t reactFrame = 0;
};

using CustomerPtr = std::shared_ptr<Customer>;

}  // namespace game
