/*
 * Passes notifications, dialogs, sharing and store pages on to the system and picks the language
 * or page for them. The methods work independently, and the connections they keep in members bring
 * the system's answers back. Notification and sharing answers are logged, while an OK to the quit
 * question goes out as a QUIT event, which NE answers with quitGame once it listens on the same
 * bus.
 */
#include "game/mobile/device/DeviceServices.h"

#include "game/api/utils/StringUtility.h"

namespace game {
namespace {

using ShareResult = engine::Sharing::Result;

constexpr int dailyNotificationId = 1234;
constexpr int dailyNotificationDelay = 3600;
constexpr const char* okButton = "0";

std::string describe(ShareResult::Kind kind) {
    switch (kind) {
        case ShareResult::Kind::complete: return "complete";
        case ShareResult::Kind::cancelled: return "cancelled";
        case ShareResult::Kind::failed: return "failed";
        case ShareResult::Kind::closed: return "closed";
    }
    return "";
}

}  // namespace

const std::string& SharedText::in(std::string_view language) const {
    // With only simplifiedChinese filled, "zh-TW" falls through to that text; with all three empty
    // the result is an empty string. The reference points into this object and must not outlive
    // it.
    if (language == "zh-CN" && !simplifiedChinese.empty()) return simplifiedChinese;
    if (language == "zh-TW" && !traditionalChinese.empty()) return traditionalChinese;
    if (!english.empty()) return english;
    return traditionalChinese.empty() ? simplifiedChinese : traditionalChinese;
}

void DeviceServices::notifyDaily(const std::string& title) {
    // The flag turns true before the attempt, so listening is tried once and not again after a
    // failure.
    if (!std::exchange(hearsNotifications, true)) context.attempt("ERROR:", [this] { listenToNotifications(); });

    // Cancelling comes first, so if the scheduling below fails, nothing is left pending.
    services.notifications->cancelAll();
    services.notifications->setBadgeNumber(1);
    context.attempt("ERROR", [&] {
        services.notifications->schedule({.id = dailyNotificationId,
                                          .title = title,
                                          .body = "Hello World!",
                                          .delay = dailyNotificationDelay,
                                          .icon = engine::Notification::Icon::flag,
                                          .repeatsDaily = true});
    });
}

void DeviceServices::listenToNotifications() {
    // Connected before reporting starts, so that a selection reported at once is not missed.
    notificationListener = services.notifications->selected.connect([this](const auto& result) {
        context.log(result.type + " " + std::to_string(result.id) + " " + result.data);
        services.notifications->cancel(result.id);
    });
    services.notifications->startReporting();
}

void DeviceServices::showAlert(const std::string& title) {
    alert = services.dialogs->show({.title = title, .buttons = {"OK"}}, [this](const auto& button) {
        if (!button) context.log("Dialog cancelled");
    });
}

void DeviceServices::askToQuit(std::string_view language) {
    // Only the plain code "zh" gets the Chinese question; "zh-TW" gets the English one.
    const engine::Dialog question{.title = language == "zh" ? "確認退出遊戲？" : "Are you sure to quit game?",
                                  .buttons = {"OK", "Cancel"}};
    quitDialog = services.dialogs->show(question, [this](const auto& button) {
        context.log("Dialog closed: " + button.value_or("no button"));
        // A dialog closed without a button gives no value, which never equals "0", so the game
        // goes on.
        if (button == okButton) context.bus.dispatchEvent(GlobalEvent(GlobalEvent::QUIT));
    });
}

void DeviceServices::initSharing() {
    context.attempt("ERROR::", [this] {
        const bool isSupported = services.sharing->isSupported();
        context.log("Share supported: " + StringUtility::flagText(isSupported));
        if (!isSupported) return;

        context.log("Share version: " + services.sharing->version());
        shareListener = services.sharing->results.connect([this](const ShareResult& result) {
            context.log("Share " + describe(result.kind) + ": " + result.activity + " " + result.error);
        });
    });
}

void DeviceServices::share(const SharedText& text, const engine::ImagePtr& picture, const std::string& url) {
    // Checked for each share, so this does not depend on initSharing, whose part is to log the
    // results.
    if (!services.sharing->canShare()) return;

    services.sharing->share(text.in(services.device->language()), picture, url);
}

void DeviceServices::openStorePage(const std::string& appleKey, const std::string& androidKey) {
    // Whatever is neither Android nor Windows counts as Apple, so Windows takes the Android pages.
    // An unknown Android key falls back to the default page, while an unknown Apple key opens
    // nothing.
    const bool isApple = !context.isAndroid() && !context.isWindows();
    const auto& pages = isApple ? context.settings.appleStorePages : context.settings.androidStorePages;
    auto page = pages.find(isApple ? appleKey : androidKey);
    if (page == pages.end() && !isApple) page = pages.find(BuildSettings::defaultStorePage);
    if (page != pages.end()) services.device->openPage(page->second);
}

std::string DeviceServices::language(const std::string& specified, bool isOneChinese) const {
    // A specified code is reduced in the same way: "zh-HK" gives "zh-TW", or "zh-CN" with
    // isOneChinese. Codes not named below, such as "en", come back unchanged.
    std::string code = specified.empty() ? services.device->language() : specified;
    if (code == "zh-SG") return "zh-CN";
    if (code == "zh-HK" || code == "zh-MO" || code == "zh-TW") return isOneChinese ? "zh-CN" : "zh-TW";
    return code;
}

}  // namespace game
