#include "game/screens/hud/TrainingOverlay.h"

#include <array>

#include "game/api/utils/ClipUtility.h"
#include "game/api/utils/Tracer.h"
#include "game/core/GameModule.h"
#include "game/data/UserData.h"
#include "game/events/GameControls.h"
#include "game/screens/build/BuildScreen.h"
#include "game/screens/common/Station.h"
#include "game/screens/mix/MixScreen.h"
#include "game/screens/topping/ToppingScreen.h"

namespace game {
namespace {

constexpr int trainingArrowTimerMax = 20;  ///< frames between two nudges of the edge arrow
constexpr double arrowNudge = 2;

/// The help frames that a tap dismisses. The others wait for the player to do what they teach.
constexpr std::array tappableContexts{HelpFrame::trashbuild, HelpFrame::grilltimer, HelpFrame::chunky,
                                      HelpFrame::smooth};

/// The station whose work the frame explains. A frame without one here is never shown, and the compiler says so.
StationName stationOf(HelpFrame frame) {
    using enum HelpFrame;
    switch (frame) {
        case ribbon:
        case ticketbuttons:
        case tickettray:
        case tickettrayclose: return StationName::order;
        case critic:
        case closer: return StationName::takeOrder;
        case cups: return StationName::build;
        case boostbutton:
        case grilltimer:
        case chunky:
        case smooth: return StationName::mix;
        case trashbuild: return StationName::topping;
    }
    return StationName::none;
}

/// The x of the first booster that the player could use.
std::optional<double> boosterX(const GameModule& gameObj) {
    for (int blender = 0; blender < MixLayout::numBlenders; ++blender) {
        const std::string booster = "boost" + std::to_string(blender);
        if (gameObj.mixScreen->cupOnBlender(blender) && gameObj.userData->hasBonus(booster))
            return gameObj.mixScreen->clip->child(booster + "_btn").x;
    }
    return std::nullopt;
}

/// The x of the alarm's place on the first blender that holds a cup.
std::optional<double> alarmX(const GameModule& gameObj) {
    for (int blender = 0; blender < MixLayout::numBlenders; ++blender)
        if (gameObj.mixScreen->cupOnBlender(blender))
            return MixLayout::timerBlenderStartX + blender * MixLayout::blenderSpacing;
    return std::nullopt;
}

/// The middle of the trash button, which slides along with its tray.
engine::Point trashCentre(const GameModule& gameObj, const engine::Container& hudClip) {
    const engine::DisplayObject& trash = gameObj.toppingScreen->clip->child("widget.trash_btn");
    return hudClip.globalToLocal(trash.localToGlobal(trash.localBounds().center()));
}

}  // namespace

TrainingOverlay::TrainingOverlay(GameModule& gameObj, engine::Container& hudClip)
    : gameObj(gameObj), hudClip(hudClip), dragHint(gameObj) {
    if (gameObj.training) showStep();
}

void TrainingOverlay::showStep() {
    whichContextTraining.reset();
    ensureClip().gotoAndStop(gameObj.trainingStep);
    prepareFrame();
}

bool TrainingOverlay::showContext(HelpFrame frame) {
    const Station* station = gameObj.station(stationOf(frame));
    if (!station || !station->isInView()) return false;

    whichContextTraining = frame;
    ensureClip().gotoAndStop(labelOf(frame));
    prepareFrame();
    return true;
}

void TrainingOverlay::removeContext() {
    if (gameObj.training) {
        // The clip is the tutorial's own, so it goes back to the step that the help frame interrupted.
        if (whichContextTraining) showStep();
        return;
    }
    whichContextTraining.reset();
    tap.cancel();
    if (trainingClip) std::exchange(trainingClip, nullptr)->removeFromParent();
}

void TrainingOverlay::removeContext(HelpFrame frame) {
    if (whichContextTraining == frame) removeContext();
}

void TrainingOverlay::animateTraining() {
    if (!trainingClip) return;

    // A slip in the art costs this frame's pointers, not the day: the stations update after the HUD.
    try {
        blinkArrow();
        aimFinger();
        if (const engine::Container* hint = dragger()) dragHint.step(*hint);
    } catch (const std::exception&) {
        Tracer::error("Error animating training!");
    }
}

engine::Clip& TrainingOverlay::ensureClip() {
    if (!trainingClip) {
        trainingClip = ClipUtility::makeClip(gameObj.runtime.library, "trainingMC", false, false);
        hudClip.addChild(trainingClip);
        tap = trainingClip->onPress([this](const auto&) { clickContextTraining(); });
    }
    return *trainingClip;
}

void TrainingOverlay::prepareFrame() {
    // Each placement stands alone, so that a frame drawn wrong still shows and the step still moves on.
    const auto guarded = [](std::string_view failure, const auto& placement) {
        try {
            placement();
        } catch (const std::exception& error) {
            Tracer::error(std::string(failure) + error.what());
        }
    };
    const auto pin = [this](std::string_view name, double x) {
        if (engine::DisplayObject* pointer = trainingClip->find(name)) pointer->x = x;
    };
    guarded("Error adjusting arrow for resolution: ", [&] { pin("arrow", gameObj.OFFSCREEN_RIGHT); });
    guarded("Error adjusting fingers for resolution: ", [&] {
        pin("finger_left", gameObj.OFFSCREEN_LEFT);
        pin("finger_right", gameObj.OFFSCREEN_RIGHT);
    });
    try {
        aimFinger();
        if (const engine::Container* hint = dragger()) dragHint.restart(*hint);
    } catch (const std::exception&) {
        Tracer::error("Error animating training!");
    }
    trainingClip->takesPresses =
        whichContextTraining && std::ranges::count(tappableContexts, *whichContextTraining) > 0;
}

void TrainingOverlay::clickContextTraining() {
    if (whichContextTraining) gameObj.userData->setTrained(*whichContextTraining);
    removeContext();
}

void TrainingOverlay::blinkArrow() const {
    engine::DisplayObject* arrow = trainingClip->find("arrow");
    if (!arrow || gameObj.controls->gameplayTimer % trainingArrowTimerMax != 0) return;

    const double edge = gameObj.OFFSCREEN_RIGHT;
    arrow->x = arrow->x == edge ? edge - arrowNudge : edge;
}

void TrainingOverlay::aimFinger() const {
    engine::DisplayObject* finger = trainingClip->find("finger_dynamic");
    if (!finger || !finger->values.contains("targetClip")) return;

    const std::string& targetClip = finger->values.at("targetClip");
    if (targetClip == "boost")
        finger->x = boosterX(gameObj).value_or(finger->x);
    else if (targetClip == "alarm")
        finger->x = alarmX(gameObj).value_or(finger->x);
    else if (targetClip == "trash")
        finger->moveTo(trashCentre(gameObj, hudClip));
    else
        finger->moveTo(gameObj.buildScreen->getMachineButtonCoords(targetClip));
}

const engine::Container* TrainingOverlay::dragger() const {
    return dynamic_cast<const engine::Container*>(trainingClip->find("dragger"));
}

}  // namespace game
