/*
 * Gives the rating kit its texts and settings, has it count launches and events, and logs its
 * notices. create comes first, as it hands over the store id, the texts and the number of launches
 * needed. The choice made with setForAmazon reaches the kit only there, so it must be made
 * beforehand. create and show each pick their texts by the device's language at that moment.
 */
#include "game/mobile/device/RatingPrompt.h"

#include "game/api/utils/StringUtility.h"
#include "game/api/utils/Tracer.h"

namespace game {
namespace {

using Notice = engine::RatingKit::Notice;

const char* describe(Notice notice) {
    switch (notice) {
        case Notice::rated: return "User did rate!";
        case Notice::declined: return "user declined to rate.";
        case Notice::neverRates: return "user will never rate!";
        case Notice::promptFailed: return "Prompt could not be shown (internet connection?)";
        case Notice::promptShown: return "Prompt is showing";
    }
    return "";
}

}  // namespace

void RatingPrompt::create(const std::string& storeAppId, int launchesNeeded) {
    if (!kit.isSupported()) return context.log("The rating prompt is not supported on this platform.");

    kit.create(storeAppId, texts(), launchesNeeded);
    if (kit.hasSystemView()) kit.useSystemView();
    if (usesAmazonStore) kit.useAmazonStore();

    // Without this, a second create would add to the earlier listeners and count a launch twice.
    listeners.clear();
    listeners += context.services.device->invoked.connect([this] { kit.countLaunch(); });
    listeners += kit.notices.connect([this](Notice notice) { context.log(describe(notice)); });
    context.log("Rating kit version: " + kit.version());
}

void RatingPrompt::show() {
    // Only title and message are passed; the button labels went to the kit in create.
    const engine::RatingTexts prompt = texts();
    kit.showPrompt(prompt.title, prompt.message);
}

void RatingPrompt::showRatingsPage() {
    context.log("Showing ratings page now...");
    kit.showRatingsPage();
}

void RatingPrompt::countEvent() {
    kit.countEvent();
    context.log("incremented event count.");
}

void RatingPrompt::logConditions() {
    context.log("Rated this version: " + StringUtility::flagText(kit.hasRatedThisVersion()) +
                ", conditions met: " + StringUtility::flagText(kit.areConditionsMet()));
}

void RatingPrompt::useInlineStoreView(bool isInline) {
    kit.useInlineStoreView(isInline);
    context.log(isInline ? "Will use inline store view." : "will not use inline store view.");
}

bool RatingPrompt::isForAmazon() const {
    Tracer::debug(StringUtility::flagText(usesAmazonStore));
    return usesAmazonStore;
}

void RatingPrompt::setForAmazon(bool isFor) {
    // Takes effect at the next create; a kit already created is not told.
    usesAmazonStore = isFor;
    Tracer::debug(StringUtility::flagText(usesAmazonStore));
}

engine::RatingTexts RatingPrompt::texts() const {
    const std::string language = context.services.device->language();
    // Codes are compared whole, so "zh-HK" gets the English texts. The strings go by position:
    // title, message, then the labels for now, later and never.
    if (language == "zh-CN") return {"评价我们", "喜欢这个游戏吗？就请支持我们吧!", "现在评价", "稍后再说", "别再问啦"};
    if (language == "zh-TW") return {"評價我們", "喜歡這個遊戲嗎？就請支持我們吧!", "現在評價", "稍後再說", "別再問啦"};
    return {"Rate Us", "Like this game? Please support us!", "Rate Now", "Ask Me Later", "Don't ask again"};
}

}  // namespace game
