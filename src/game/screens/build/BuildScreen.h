#pragma once

#include "engine/system/Audio.h"
#include "game/models/CupList.h"
#include "game/screens/build/BonusEffects.h"
#include "game/screens/build/CupRow.h"
#include "game/screens/build/Dispenser.h"
#include "game/screens/build/MeterWidget.h"
#include "game/screens/common/Station.h"

namespace game {

/// The build station, where every sundae starts: the player picks a cup, and times on the meter the pours of ice
/// cream, one mix-in and one syrup. The filled cup then leaves for the mix station.
class BuildScreen : public Station {
public:
    /// Where a cup stands while it is filled.
    static constexpr engine::Point cupCenter{235, 291};

    enum class Mode { cups, icecream, mixable, syrup, movecup };

    explicit BuildScreen(GameModule& gameObj);

    void destroy() override;

    // What the cup reports, in the order of its filling.
    void cupIsReadyToFill();
    void chooseMixableReady() { chooseReady(mixables); }
    void chooseSyrupReady() { chooseReady(syrups); }
    /// The cup calls it every frame until the machine has stopped.
    void stopMachine();
    void setMode(Mode newMode);
    void cupReadyToMix();
    void removeFromLeavingCups(const Cup& leaver);

    [[nodiscard]] Mode mode() const { return currentMode; }
    /// None between cups. A finished cup stays until it has slid out of sight.
    [[nodiscard]] const Cup* currentCup() const { return cup.get(); }
    [[nodiscard]] const PourMeter& meter() const { return widget.meter(); }
    [[nodiscard]] bool machineIsRunning() const { return isPouring; }

    /// Whether a press on the pour button would pour.
    [[nodiscard]] bool canPour() const;

    /// The middle of an ingredient's button once its panel is down; (0, 0) for an id without one.
    [[nodiscard]] engine::Point getMachineButtonCoords(std::string_view id) const;

private:
    void onActivate() override;
    void update() override;
    void animateMachines();
    void animateChooseCups();

    void clickChooseCup(const std::string& size);
    void addCup(const std::string& size);
    void clickChooseMixable(const std::string& id);
    void clickChooseSyrup(const std::string& id);
    [[nodiscard]] bool choose(Dispenser& dispenser, const std::string& id, std::string_view tutorialId);
    void chooseReady(Dispenser& dispenser);
    void rechoose(Dispenser& dispenser);

    void clickPour();
    void getMeterEffect(Machine machine);
    void clickTrash();

    Mode currentMode = Mode::cups;
    CupPtr cup;
    CupList leavingCups;
    bool isPouring = false;
    engine::SoundChannelPtr pourSound;

    CupRow chooseCups;
    PourMachine iceCreamMachine;
    Dispenser mixables;
    Dispenser syrups;
    MeterWidget widget;
    BonusEffects bonusEffects;
};

}  // namespace game
