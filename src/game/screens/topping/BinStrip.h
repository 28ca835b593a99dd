#pragma once

#include "game/data/FoodData.h"
#include "game/screens/common/CoastingScroller.h"
#include "game/screens/topping/Bin.h"
#include "game/screens/topping/Nozzle.h"

namespace game {

/// The row of bins over the topping station. The player drags and throws it sideways, and the bin over the middle of
/// the screen is open. Eight bins show an endless cycle of one list: one that leaves at an edge comes back, refilled,
/// at the other. To change the list, the strip rises out of sight and comes down again.
class BinStrip {
public:
    enum class Mode { cream, topping, placeables };

    /// A bin as the player sees it.
    struct Place {
        std::string topping;  ///< "" for an empty bin
        double centerX = 0;   ///< on the station
    };

    BinStrip(GameModule& gameObj, engine::Container& clip);

    /// All that a mode can offer, in the order of its bins; the strip holds what of it is unlocked.
    [[nodiscard]] static const FoodData::Ids& offeredIn(Mode mode);

    void updateBins(bool isPouring);

    // The player's hand.
    void hold(engine::PointerId pointer);
    void release() { scroller.release(); }
    void stop() { scroller.stop(); }
    void cancel() { scroller.cancel(); }

    /// The mode counts at once; its list is put in when the strip is up.
    void switchTo(Mode newMode);

    /// Raises the strip and keeps it up, until `comeDown`.
    void stayUp();
    void comeDown() { staysUp = false; }

    /// Takes the placeable out of the open bin, and gives the top centre from which it falls.
    engine::Point dispense();

    [[nodiscard]] Mode mode() const { return scrollMode; }
    [[nodiscard]] bool isSwitching() const { return swap != Swap::none; }
    [[nodiscard]] bool isHeld() const { return scroller.isHeld(); }
    [[nodiscard]] double speed() const { return scroller.speed; }
    [[nodiscard]] bool hasOpenBin() const { return openBin != nullptr; }

    /// "" when no bin is open or the open bin is empty.
    [[nodiscard]] std::string getOpenBinTopping() const { return openBin ? openBin->topping() : ""; }

    /// The open bin's centre on the station, in whole units.
    [[nodiscard]] double getPouringX() const;

    /// Whether the open bin holds what the tutorial's present step is about.
    [[nodiscard]] bool isOnWhatTrainingAsksFor() const;

    /// The bins from left to right.
    [[nodiscard]] std::vector<Place> places() const;

    /// What the bins are filled from, in their order. A short list is followed by empty bins.
    [[nodiscard]] const FoodData::Ids& toppings() const { return lists.at(filledMode); }

private:
    enum class Swap { none, rising, returning };
    /// The way the strip last moved, which decides at which end its bins come round.
    enum class Drift { left, right };
    /// The order in which the bins are looked at, the first of two tied bins being the one that opens.
    enum class Pass { fromTheLeft, fromTheRight };

    void startSwap();
    void stepSwap();
    void populateToppings();
    void stackHolders();
    void fill(Bin& bin, double x, int index) const;
    void stepBins(Pass pass, bool isPouring);
    void wrap(Bin& bin) const;

    void makeTrainingHilite(std::string_view clipName);
    void updateTrainingHilite(const Bin& bin);
    void hideTrainingHilite();
    void finishTrainingSearch();

    GameModule& gameObj;
    engine::Container& clip;
    CoastingScroller scroller;
    Nozzle nozzle;
    std::vector<Bin> bins;
    Bin* openBin = nullptr;
    double lastPassX = 0;  ///< where the strip stood when the bins last followed it
    Drift drift = Drift::right;

    std::map<Mode, FoodData::Ids> lists;
    Mode scrollMode = Mode::topping;
    Mode filledMode = Mode::topping;
    Swap swap = Swap::none;
    bool staysUp = false;

    std::shared_ptr<engine::Container> trainingBinHilite;  ///< on the tutorial day only
};

}  // namespace game
