#pragma once

#include "game/mobile/ServiceContext.h"

namespace game {

/// One text in the three languages that can be shared. Any may be empty.
struct SharedText {
    std::string simplifiedChinese;
    std::string traditionalChinese;
    std::string english;

    /// That language's text or, failing it, the English, the traditional or the simplified one, in this order.
    [[nodiscard]] const std::string& in(std::string_view language) const;
};

/// The system's own notifications, dialogs, sharing and browser.
class DeviceServices {
public:
    explicit DeviceServices(ServiceContext& context) : context(context), services(context.services) {}

    /// Replaces every pending notification with one that repeats daily.
    void notifyDaily(const std::string& title);

    void showAlert(const std::string& title);
    void askToQuit(std::string_view language);

    void initSharing();
    void share(const SharedText& text, const engine::ImagePtr& picture, const std::string& url);

    void openStorePage(const std::string& appleKey, const std::string& androidKey);

    /// `specified`, or else the device's language, with the Chinese regions reduced to their script: "zh-CN" or
    /// "zh-TW", or with `isOneChinese` always "zh-CN".
    [[nodiscard]] std::string language(const std::string& specified, bool isOneChinese) const;

private:
    void listenToNotifications();

    ServiceContext& context;
    engine::Services& services;
    bool hearsNotifications = false;
    engine::Connection notificationListener;
    engine::Connection shareListener;
    engine::Connection alert;
    engine::Connection quitDialog;
};

}  // namespace game
