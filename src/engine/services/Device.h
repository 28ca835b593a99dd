#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/events/Signal.h"

namespace engine {

class Image;

struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;

    auto operator<=>(const Date&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
};

/// The device's language, calendar and browser.
class Device {
public:
    virtual ~Device() = default;

    /// Such as "en" or, where the region tells the script, "zh-TW".
    [[nodiscard]] virtual std::string language() const { return "en"; }
    [[nodiscard]] virtual Date today() const { return {}; }
    virtual void openPage(const std::string& /*url*/) {}

    /// The player has launched the program: once the game has started, and at each launch while it runs.
    Signal<> invoked;
};

/// How the stage is put on a screen that leaves the choice to the program.
class Display {
public:
    enum class Quality { low, medium, high, best };

    virtual ~Display() = default;

    virtual void fitExactly() {}
    virtual void orientAutomatically() {}
    virtual void setQuality(Quality) {}
};

struct Notification {
    enum class Icon { application, flag };

    int id = 0;
    std::string title;
    std::string body;
    int delay = 0;  ///< in the service's own unit
    Icon icon = Icon::application;
    bool repeatsDaily = false;

    bool operator==(const Notification&) const = default;
};

/// Messages that the system shows at a later time, whether or not the game is running.
class Notifications {
public:
    struct Result {
        std::string type;
        int id = 0;
        std::string data;
    };

    virtual ~Notifications() = default;

    /// Until it is called no result is reported. May throw.
    virtual void startReporting() {}

    /// May throw.
    virtual void schedule(const Notification&) {}
    virtual void cancel(int /*id*/) {}
    virtual void cancelAll() {}
    virtual void setBadgeNumber(int /*number*/) {}

    Signal<const Result&> selected;
};

struct Dialog {
    int id = 0;
    std::string title;
    std::string message;
    std::vector<std::string> buttons;

    bool operator==(const Dialog&) const = default;
};

/// The system's own dialogs.
class Dialogs {
public:
    /// Hears the pressed button's place in the dialog's list, from "0"; none when it was dismissed without one.
    using Listener = std::function<void(const std::optional<std::string>& button)>;

    virtual ~Dialogs() = default;

    /// The listener may be called before this returns.
    virtual Connection show(const Dialog&, const Listener&) { return {}; }
};

/// Hands a text, a picture and a link to another program of the player's choice.
class Sharing {
public:
    struct Result {
        enum class Kind { complete, cancelled, failed, closed };

        Kind kind;
        std::string activity;
        std::string error;
    };

    virtual ~Sharing() = default;

    /// May throw.
    [[nodiscard]] virtual bool isSupported() const { return false; }
    [[nodiscard]] virtual std::string version() const { return {}; }
    [[nodiscard]] virtual bool canShare() const { return false; }
    virtual void share(const std::string& /*text*/, const std::shared_ptr<const Image>&, const std::string& /*url*/) {}

    Signal<const Result&> results;
};

/// Fetches small files from the web without holding up frames.
class RemoteFiles {
public:
    /// Hears the file's content; none when it could not be fetched.
    using Listener = std::function<void(const std::optional<std::string>& content)>;

    virtual ~RemoteFiles() = default;

    /// A failure that is known at once may be reported before this returns.
    virtual Connection load(const std::string& /*url*/, const Listener& listener) {
        listener(std::nullopt);
        return {};
    }
};

}  // namespace engine
