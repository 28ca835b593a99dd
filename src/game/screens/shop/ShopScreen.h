#pragma once

#include <vector>

#include "game/screens/common/MutePair.h"
#include "game/screens/common/PanelSlide.h"
#include "game/screens/common/Screen.h"
#include "game/screens/shop/ShopPanel.h"

namespace game {

/// Sells the upgrades that the player lacks, three to a page, and pays for a watched video.
class ShopScreen : public Screen {
public:
    explicit ShopScreen(GameModule& gameObj);

private:
    static constexpr int panelsPerSet = 3;

    void setupButtons();
    void listenForVideos();
    void updateScreen();
    void followPageTurn();
    void populatePanels();
    void showTips();

    void clickPurchase(int panel);
    void turnPage(int pages, std::string_view label);
    void clickBackToGame();
    void handleReward();
    void showVideoInfo(std::string_view text);

    [[nodiscard]] bool panelsStandStill() const;
    [[nodiscard]] int pageCount() const;
    [[nodiscard]] int positionOf(int panel) const { return panelsPerSet * (whichSet - 1) + panel; }

    PanelSlide slide;
    MutePair mutePair;
    engine::Clip& panelsClip;
    engine::DisplayObject& leftButton;
    engine::DisplayObject& rightButton;
    std::vector<ShopPanel> panels;

    /// The bonus indexes on offer. The list is fixed for the visit, so what is bought keeps its place.
    const std::vector<int> workingArray;
    /// Those bought during this visit that the slot does not hold yet. Every write holds the whole career, so the
    /// first that lands keeps them all.
    std::vector<int> unsavedPurchases;
    int whichSet = 1;
};

}  // namespace game
