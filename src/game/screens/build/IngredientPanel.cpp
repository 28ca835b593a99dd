/*
 * Builds a grid of ingredient buttons, six to a row, fitted to the visible width, and eases the
 * whole board between its place on screen and one screen height above. A press on an owned button
 * passes its id to the listener.
 */
#include "game/screens/build/IngredientPanel.h"

#include "game/api/utils/Motion.h"
#include "game/core/GameModule.h"
#include "game/data/UserData.h"
#include "game/managers/BitmapManager.h"

namespace game {
namespace {

constexpr int buttonsPerRow = 6;
constexpr int leftMargin = 5;
constexpr int marginsWithTicket = 99;
constexpr double buttonSize = 64;
constexpr double buttonFace = 62;  ///< without its picture's clear margin
constexpr double buttonStartY = 64;
constexpr double buttonSpacingY = 65;

constexpr double raisedY = -GameModule::screenHeight;
constexpr double panelSpeed = 3;

}  // namespace

IngredientPanel::IngredientPanel(GameModule& gameObj, engine::Clip& clip, const std::vector<std::string>& ids,
                                 const Listener& onChoice)
    : clip(clip) {
    const double left = gameObj.OFFSCREEN_LEFT + leftMargin;
    const int spacingX = (gameObj.OFFSCREEN_RIGHT - gameObj.OFFSCREEN_LEFT - marginsWithTicket) / buttonsPerRow;

    // On a narrow screen the buttons shrink rather than overlap.
    const double scale = std::min(1.0, spacingX / buttonFace);
    // The right edge of a full row. With a spacing of 31 the scale is 0.5, so the edge lies 5 * 31
    // + 64 * 0.5 = 187 from the left.
    const double right = left + (buttonsPerRow - 1) * spacingX + buttonSize * scale;
    clip.y = raisedY;
    clip.child("board").x = right;
    clip.child("title").x = (left + right) / 2;

    for (int index = 0; index < std::ssize(ids); ++index) {
        const std::string& id = ids[index];
        const bool isOwned = gameObj.userData->hasTopping(id);
        const int row = index / buttonsPerRow;

        const auto button = clip.add<engine::Container>();
        // Locked buttons are named too, so centreOf finds them although they take no press.
        button->name = id;
        button->isButton = isOwned;
        button->setScale(scale);
        // Index 8 falls in row 1, column 2: two spacings from the left, at y 64 + 65 = 129.
        button->moveTo({left + index % buttonsPerRow * spacingX, buttonStartY + buttonSpacingY * row});
        button->addChild(gameObj.bitmapManager->getNewBitmap(buttonSheet(isOwned ? id : "blank")));
        // The handler keeps its own copy of the id, as the loop's is only a reference into the
        // caller's list.
        if (isOwned) listeners += button->onPress([onChoice, id](const engine::PointerEvent&) { onChoice(id); });
    }
}

void IngredientPanel::animate(bool isWanted) {
    Motion::easeTo(clip.y, isWanted ? 0 : raisedY, panelSpeed);
}

std::optional<engine::Point> IngredientPanel::centreOf(std::string_view id) const {
    const engine::DisplayObject* button = clip.find(id);
    return button ? std::optional(button->bounds().center()) : std::nullopt;
}

}  // namespace game
