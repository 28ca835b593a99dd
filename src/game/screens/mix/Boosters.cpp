/*
 * Ties each held button to the pointer that pressed it, so that several can be held at once and
 * each release ends just its own. MixScreen reads isHeld() to choose a blender's rate. The held
 * buttons share one whine, which lasts until the last of them is let go.
 */
#include "game/screens/mix/Boosters.h"

#include "game/core/GameModule.h"
#include "game/data/UserData.h"
#include "game/managers/SoundManager.h"
#include "game/screens/hud/GameHUD.h"
#include "game/screens/mix/MixScreen.h"

namespace game {
namespace {

constexpr int upFrame = 1;
constexpr int heldFrame = 3;

std::string tagOf(int blender) {
    return "boost" + std::to_string(blender);
}

}  // namespace

void Boosters::Booster::letGo() {
    heldBy.reset();
    button->gotoAndStop(upFrame);
}

Boosters::Boosters(GameModule& gameObj, engine::Container& stationClip) : gameObj(gameObj) {
    for (int blender = 0; blender < MixLayout::numBlenders; ++blender) {
        engine::Clip& button = stationClip.clip(tagOf(blender) + "_btn");
        boosters[blender].button = &button;
        listeners += button.onPress(
            [this, blender](const engine::PointerEvent& press) { clickBooster(blender, press.pointer); });
    }
    listeners += gameObj.onRelease([this](const engine::PointerEvent& release) { releaseBooster(release.pointer); });
}

bool Boosters::isOwned(int blender) const {
    return gameObj.userData->hasBonus(tagOf(blender));
}

void Boosters::showOwned() {
    for (int blender = 0; blender < MixLayout::numBlenders; ++blender)
        boosters[blender].button->visible = isOwned(blender);
}

void Boosters::clickBooster(int blender, engine::PointerId pointer) {
    SoundManager& sounds = *gameObj.soundManager;
    // Without a cup the press only makes a sound: nothing is held, and the help stays unlearned.
    if (!gameObj.mixScreen->cupOnBlender(blender)) {
        sounds.playCachedSound("blender_stop.wav");
        return;
    }

    Booster& booster = boosters[blender];
    // A second pointer on a held button doesn't replace the first, whose release still ends the
    // boost.
    if (!booster.heldBy) booster.heldBy = pointer;
    booster.button->gotoAndStop(heldFrame);
    sounds.playCachedSound("press_machine_button.wav");
    whine = sounds.playSound("blender_boosting.wav", {.loop = true});
    gameObj.userData->setTrained(HelpFrame::boostbutton);
    gameObj.hud->removeContextTraining(HelpFrame::boostbutton);
}

void Boosters::releaseBooster(engine::PointerId pointer) {
    const auto released = std::ranges::find(boosters, std::optional(pointer), &Booster::heldBy);
    // Releases that have nothing to do with the boosters arrive here too; they match none, as idle
    // buttons have an empty heldBy.
    if (released == boosters.end()) return;

    released->letGo();
    gameObj.soundManager->playCachedSound("blender_stop.wav");
    if (std::ranges::none_of(boosters, [](const Booster& booster) { return booster.heldBy.has_value(); }))
        whine.reset();
}

void Boosters::releaseAllBoosters() {
    // Clearing heldBy also means that the pointers' later releases find nothing and make no sound.
    for (Booster& booster : boosters) booster.letGo();
    whine.reset();
}

void Boosters::destroy() {
    releaseAllBoosters();
    listeners.clear();
}

}  // namespace game
