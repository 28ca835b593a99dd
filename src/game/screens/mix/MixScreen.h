#pragma once

#include <deque>

#include "game/models/CupList.h"
#include "game/screens/common/Station.h"
#include "game/screens/mix/BlendAlarms.h"
#include "game/screens/mix/Blender.h"
#include "game/screens/mix/Boosters.h"

namespace game {

/// The mix station. Filled cups queue for its waiting spot, from where the player carries them to one of four blenders
/// and on to the topping station. The blenders run whether it is shown or not.
class MixScreen : public Station {
public:
    enum class Dragged { excluded, included };

    explicit MixScreen(GameModule& gameObj);

    void initStationUpgrades() override;
    void destroy() override;

    /// Silences the hum until the next frame of play, and lets go of the boosters.
    void quietSoundWhenPaused();

    // The cups that come and go.
    void addToWaitingCups(Cup& cup) { queue.push_back(cup.shared_from_this()); }
    /// A cup that stands there already goes back to the front of the queue.
    void putCupOnWaitingSpot(Cup& cup);
    /// If that cup has the spot, the next one of the queue takes it.
    void vacateWaitingSpot(const Cup& cup);
    void addToMovingCups(Cup& cup) { movingCups.add(cup); }
    void removeFromMovingCups(const Cup& cup) { movingCups.remove(cup); }
    void addToLeavingCups(Cup& cup) { leavingCups.add(cup); }
    void removeFromLeavingCups(const Cup& cup) { leavingCups.remove(cup); }

    // The blenders, counted from 0 at the left.
    /// Whether it is empty, or holds that very cup.
    [[nodiscard]] bool isBlenderFree(int blender, const Cup& cup) const;
    void putCupOnBlender(Cup& cup, int blender);
    void removeCupFromBlender(const Cup& cup);
    void rolloverBlender(int blender) { blenders.at(blender).rollover(); }
    void rolloutBlender(int blender) { blenders.at(blender).rollout(); }
    void turnOnBlender(int blender) { blenders.at(blender).turnOn(); }
    void turnOffBlender(int blender);
    void removeBlenderTimer(int blender) { blendAlarms.removeBlenderTimer(blender); }

    /// Lights the trash for this frame.
    void rolloverTrash() { isRollingOverTrash = true; }

    /// How many blenders are blending; if asked, also those whose cup is being carried.
    [[nodiscard]] int getTotalBlending(Dragged dragged = Dragged::excluded) const;

    /// None for an empty blender. A dragged cup keeps its blender until it is dropped.
    [[nodiscard]] const Cup* cupOnBlender(int blender) const { return blenders.at(blender).cup(); }
    /// The cup of the waiting spot, if there is one.
    [[nodiscard]] const Cup* newestWaitingCup() const { return spotCup.get(); }
    [[nodiscard]] const std::deque<CupPtr>& waitingCups() const { return queue; }
    [[nodiscard]] const BlendAlarms& alarms() const { return blendAlarms; }

    // The layers that a cup goes between: on a blender, falling into the trash, and anywhere else.
    engine::Container& blendholder;
    engine::Container& trashholder;
    engine::Container& holder;

private:
    void onActivate() override;
    void onDeactivate() override { boosters.releaseAllBoosters(); }
    void update() override;

    void updateBlender(int index);
    void animate();
    void updateHum();
    void checkForWaitingCup();
    void offerHelp(int blender);

    std::vector<Blender> blenders;
    Boosters boosters;
    BlendAlarms blendAlarms;
    engine::DisplayObject& trashRollover;
    bool isRollingOverTrash = false;

    std::deque<CupPtr> queue;
    CupPtr spotCup;
    CupList movingCups;
    CupList leavingCups;

    engine::SoundChannelPtr hum;
    double mixVolume = 0;
};

}  // namespace game
