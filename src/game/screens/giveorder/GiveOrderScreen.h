#pragma once

#include "engine/system/Audio.h"
#include "game/screens/common/CounterBackdrop.h"
#include "game/screens/common/Station.h"
#include "game/screens/giveorder/AwardDisplay.h"
#include "game/screens/giveorder/TipJar.h"

namespace game {

class Cup;
class Customer;

/// The hand-over: the sundae is graded as the station slides in, and the player watches the scores, the customer's
/// reaction and the tip. Then the view moves on to wherever work is waiting.
///
/// Another slide may cut the show short, but never what the order has earned.
class GiveOrderScreen : public Station {
public:
    enum class Step { look, bubbles, react, tip, tipTotal, returning };

    explicit GiveOrderScreen(GameModule& gameObj);

    /// Of the order being served, or else the last one.
    [[nodiscard]] const Verdict& verdict() const { return outcome; }
    [[nodiscard]] Step currentStep() const { return step; }

private:
    void onActivate() override;
    void onDeactivate() override;
    void onLeave() override;
    void update() override;

    [[nodiscard]] Cup& servedCup() const;
    void startPresentation();
    void determineAccuracy();
    [[nodiscard]] PartScores gradeParts() const;
    void fillBubbles();
    /// The stars, the seal and the coins.
    void handleAnimations();

    [[nodiscard]] int stepLength() const;
    void endStep();
    void showReaction();
    void bookAwards();
    void finishGivingOrder();

    CounterBackdrop backdrop;
    engine::Clip& bubbles;
    TipJar tipJar;
    AwardDisplay awards;

    std::shared_ptr<Customer> currentCustomer;
    Standing standing;
    Verdict outcome;
    Step step = Step::returning;
    int waitTimer = 0;
    engine::SoundChannelPtr drumrollSound;
};

}  // namespace game
