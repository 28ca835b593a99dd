/*
 * Answers the engine's questions about the desktop through SDL and the C library, and bundles the
 * answers as services. Faults in opening a page or showing a dialog are reported, not thrown, so
 * the caller goes on.
 */
#include "platform/services/DesktopServices.h"

#include <ctime>

#include <SDL.h>

#include "engine/Faults.h"
#include "platform/services/CurlFiles.h"

namespace platform {
namespace {

class DesktopDevice : public engine::Device {
public:
    [[nodiscard]] std::string language() const override {
        const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
        if (!locale || !locale->language) return Device::language();

        const std::string code = locale->language;
        // Only Chinese keeps its country: "zh" with "TW" gives "zh-TW", but "pt" with "BR" gives
        // "pt".
        return code == "zh" && locale->country ? code + "-" + locale->country : code;
    }

    [[nodiscard]] engine::Date today() const override {
        const std::time_t now = std::time(nullptr);
        // The C library may reuse the result's storage, so it is copied at once. Its years count
        // from 1900 and its months from 0: March 2024 is 124 and 2.
        const std::tm local = *std::localtime(&now);
        return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    }

    void openPage(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) engine::reportFault("Cannot open " + url + ": " + SDL_GetError());
    }
};

/// A message box holds the program until it is closed.
class MessageBoxes : public engine::Dialogs {
public:
    engine::Connection show(const engine::Dialog& dialog, const Listener& listener) override {
        // The buttons borrow their labels from the dialog, which outlives the blocking call. Each
        // id is the label's index, from 0.
        std::vector<SDL_MessageBoxButtonData> buttons;
        for (const std::string& label : dialog.buttons)
            buttons.push_back({.buttonid = static_cast<int>(buttons.size()), .text = label.c_str()});

        // A phone shows the title inside the dialog, a desktop only in the window's bar.
        const std::string& message = dialog.message.empty() ? dialog.title : dialog.message;
        const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                     .window = SDL_GetKeyboardFocus(),
                                     .title = dialog.title.c_str(),
                                     .message = message.c_str(),
                                     .numbuttons = static_cast<int>(buttons.size()),
                                     .buttons = buttons.data()};
        int pressed = -1;
        if (SDL_ShowMessageBox(&box, &pressed) != 0)
            engine::reportFault(std::string("Cannot show a dialog: ") + SDL_GetError());
        // The listener hears "0" for the first button, and nothing if the box failed or was closed
        // without a button. It has been called before this returns, so the connection is empty.
        listener(pressed >= 0 ? std::optional(std::to_string(pressed)) : std::nullopt);
        return {};
    }
};

}  // namespace

// The timers must outlive the services, since the file fetcher keeps a reference to them.
engine::Services desktopServices(engine::Timers& timers) {
    engine::Services services{.device = std::make_unique<DesktopDevice>(), .dialogs = std::make_unique<MessageBoxes>()};

    // With nothing to fetch, the linker leaves out libcurl and the two dozen libraries that would load at each start.
    if constexpr (VELLORA_HAS_AD_LIST_HOST) services.remoteFiles = std::make_unique<CurlFiles>(timers);
    return services;
}

}  // namespace platform
