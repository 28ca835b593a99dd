#pragma once

#include "game/mobile/ServiceContext.h"

namespace game {

/// Asks the player to rate the game in its store, in the device's language.
class RatingPrompt {
public:
    explicit RatingPrompt(ServiceContext& context) : context(context), kit(*context.services.rating) {}

    void create(const std::string& storeAppId, int launchesNeeded);
    void show();
    void showRatingsPage();
    void countEvent();
    void logConditions();
    void useInlineStoreView(bool isInline);

    /// Whether a prompt that is created from now on leads to the Amazon app store.
    [[nodiscard]] bool isForAmazon() const;
    void setForAmazon(bool isFor);

private:
    [[nodiscard]] engine::RatingTexts texts() const;

    ServiceContext& context;
    engine::RatingKit& kit;
    bool usesAmazonStore = false;
    engine::Connections listeners;
};

}  // namespace game
