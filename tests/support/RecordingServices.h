/*
 * Fills an engine::Services with doubles that share one journal, so that a test reads calls to
 * different services as one ordered list. Commands go through Double::add into Journal::lines;
 * most questions are answered by looking up a word in Journal::facts, which the test fills
 * beforehand. What does not suit a line is kept in fields instead. Phone owns the journal and the
 * services and gives access to the doubles under their own types. Dialogs and remote files answer
 * only when the test fires their signal.
 */
#pragma once

#include <set>
#include <sstream>

#include "engine/services/Services.h"

/// Doubles of the mobile services. Each writes what it is asked to do into one journal, a line a call, and answers its
/// questions from the journal's facts.
namespace recording {

using Lines = std::vector<std::string>;
using Text = const std::string&;

// The facts are shared by the doubles: "supported" answers for the video ads, the rating, the game
// center and the sharing at once.
struct Journal {
    /// A call that is among the `failing` throws "broken" instead.
    void add(Text call, const auto&... arguments) {
        // The name alone is compared, not the arguments, and before the line is built: a failing
        // "score" throws for every board and leaves no line.
        if (failing.contains(call)) throw std::runtime_error("broken");

        // Parts are joined by single spaces and a bool prints as 1 or 0: add("inline", true) gives
        // "inline 1".
        std::ostringstream line;
        line << call;
        ((line << ' ' << arguments), ...);
        lines.push_back(line.str());
    }

    Lines lines;
    std::set<std::string> facts;
    std::set<std::string> failing;
};

// Even a const question can write, since the journal is held by reference and constness stops
// there. The journal must outlive the double.
template <typename Service>
struct Double : Service {
    explicit Double(Journal& journal) : journal(journal) {}

    void add(const auto&... parts) const { journal.add(parts...); }
    [[nodiscard]] bool holds(Text fact) const { return journal.facts.contains(fact); }

    Journal& journal;
};

// Any size but smart reads as a rectangle. The position is written as its enumerator's number, so
// reordering that enum changes the lines; a smart banner without a position gives "smart@none".
inline std::string banner(engine::BannerSize size, std::optional<engine::BannerPosition> position) {
    return (size == engine::BannerSize::smart ? "smart@" : "rectangle@") +
           (position ? std::to_string(static_cast<int>(*position)) : "none");
}

struct VideoAds : Double<engine::VideoAdNetwork> {
    using Double::Double;
    bool supportsDevice() const override { return holds("supported"); }
    void setGameId(Text id) override { add("gameId", id); }
    bool isVideoReady() const override { return holds("video ready"); }
    void showVideo() override { add("video"); }
    bool isRewardedVideoReady() const override { return holds("reward ready"); }
    void showRewardedVideo() override { add("rewarded video"); }
    void showBanner(Text id, Text position) override { add("banner", id + "@" + position); }
    void hideBanner() override { add("hide banner"); }
};

struct AdManager : Double<engine::AdManager> {
    using Double::Double;
    // Kept whole for the test to inspect; this call leaves no line in the journal.
    void setNetworks(const std::vector<engine::MixedNetwork>& given) override { networks = given; }
    void showBanner(engine::BannerSize size, std::optional<engine::BannerPosition> at) override {
        add("mix", banner(size, at));
    }
    void hideBanner() override { add("mix hide"); }
    void showInterstitial() override { add("mix interstitial"); }

    std::vector<engine::MixedNetwork> networks;
};

struct AdClient : Double<engine::AdClient> {
    using Double::Double;
    void start(const engine::AdRequestParameters& given) override { add(given.isTestDevice ? "start test" : "start"); }
    void enableTracing() override { add("trace"); }
    void showBanner(Text id, engine::BannerSize size, std::optional<engine::BannerPosition> at) override {
        add("client", id, banner(size, at));
    }
    void hideBanner() override { add("client hide"); }
    void cacheInterstitial(Text id) override { add("cache interstitial", id); }
    // The same fact serves the videos below, so a test cannot have one cached without the other.
    bool isInterstitialReady() const override { return holds("cached"); }
    void showInterstitial() override { add("client interstitial"); }
    void cacheVideo(Text id) override { add("cache video", id); }
    bool isVideoReady() const override { return holds("cached"); }
    void showVideo() override { add("client video"); }
};

struct Rating : Double<engine::RatingKit> {
    using Double::Double;
    bool isSupported() const override { return holds("supported"); }
    void create(Text id, const engine::RatingTexts& texts, int launches) override {
        add("create", id, launches, texts.title, texts.message, texts.rateButton, texts.laterButton, texts.neverButton);
    }
    bool hasSystemView() const override { return holds("system view"); }
    void useSystemView() override { add("system view"); }
    void useAmazonStore() override { add("amazon"); }
    void useInlineStoreView(bool isInline) override { add("inline", isInline); }
    void countLaunch() override { add("launch"); }
    void countEvent() override { add("event"); }
    // Not driven by a fact: a test cannot make the conditions fail here.
    bool areConditionsMet() const override { return true; }
    void showPrompt(Text title, Text message) override { add("prompt", title, message); }
    void showRatingsPage() override { add("ratings page"); }
};

struct GameCenter : Double<engine::GameCenterKit> {
    using Double::Double;
    bool isSupported() const override { return holds("supported"); }
    void create(engine::Stage&) override { add("create"); }
    bool isAvailable() const override { return holds("available"); }
    void signIn() override { add("sign in"); }
    bool isSignedIn() const override { return holds("signed in"); }
    void showDeferredSignIn() override { add("offer sign-in"); }
    void reportScore(Text board, std::int64_t score) override { add("score", board, score); }
    void showLeaderboard(Text board) override { add("leaderboard", board); }
    void reportAchievement(Text id, int percent) override { add("achieve", id, percent); }
    void resetAchievements() override { add("reset"); }
    void showAchievements() override { add("achievements"); }
};

struct Device : Double<engine::Device> {
    using Double::Double;
    std::string language() const override { return code; }
    // A fixed day, so that what is reckoned from it stays the same whenever the tests run.
    engine::Date today() const override { return {2030, 6, 15}; }
    void openPage(Text url) override { add("open", url); }

    std::string code = "en";
};

/// Nearly every set-up touches the display, so it keeps its state rather than fill the journal.
struct Display : engine::Display {
    void fitExactly() override { fitsExactly = true; }
    void orientAutomatically() override { orients = true; }
    void setQuality(Quality given) override { quality = given; }

    bool fitsExactly = false;
    bool orients = false;
    // Empty until a quality is set, which tells an untouched display from any chosen quality.
    std::optional<Quality> quality;
};

struct Notifications : Double<engine::Notifications> {
    using Double::Double;
    void startReporting() override { add("report"); }
    void schedule(const engine::Notification& given) override {
        // The line says only that it happened; the content is in scheduled, where the next call
        // replaces it. When "schedule" is failing, the throw comes first and the former content
        // stays.
        add("schedule");
        scheduled = given;
    }
    void cancel(int id) override { add("cancel", id); }
    void cancelAll() override { add("cancel all"); }
    void setBadgeNumber(int number) override { add("badge", number); }

    engine::Notification scheduled;
};

// Nothing is journaled. The listeners of several dialogs share one signal, so firing closed
// reaches every one that is still connected.
struct Dialogs : engine::Dialogs {
    engine::Connection show(const engine::Dialog& dialog, const Listener& listener) override {
        shown = dialog;
        return closed.connect(listener);
    }

    engine::Dialog shown;
    engine::Signal<const std::optional<std::string>&> closed;
};

struct Sharing : Double<engine::Sharing> {
    using Double::Double;
    bool isSupported() const override {
        // Unlike the other questions this one is journaled, so a test can see whether and when it
        // was asked.
        add("ask share");
        return holds("supported");
    }
    std::string version() const override { return "2"; }
    bool canShare() const override { return holds("supported"); }
    void share(Text text, const std::shared_ptr<const engine::Image>& picture, Text url) override {
        add("share", text, picture ? "picture" : "nothing", url);
    }
};

struct RemoteFiles : Double<engine::RemoteFiles> {
    using Double::Double;
    // The signal does not carry the url: one firing answers all loads that are still connected.
    engine::Connection load(Text url, const Listener& listener) override {
        add("load", url);
        return loaded.connect(listener);
    }

    engine::Signal<const std::optional<std::string>&> loaded;
};

/// A device on which every service is a double.
class Phone {
    // The place owns the double, and the returned reference keeps its concrete type for the test.
    // It dangles once that place is reset or refilled.
    template <typename T, typename Service, typename... Args>
    static T& install(std::unique_ptr<Service>& place, Args&... args) {
        place = std::make_unique<T>(args...);
        return static_cast<T&>(*place);
    }

public:
    // Order matters: the journal and the services must exist before the installs below use them,
    // and the journal outlasts the doubles that refer to it.
    Journal journal;
    engine::Services services;
    VideoAds& videoAds = install<VideoAds>(services.videoAds, journal);
    AdManager& adManager = install<AdManager>(services.adManager, journal);
    AdClient& adClient = install<AdClient>(services.adClient, journal);
    Rating& rating = install<Rating>(services.rating, journal);
    GameCenter& gameCenter = install<GameCenter>(services.gameCenter, journal);
    Device& device = install<Device>(services.device, journal);
    Display& display = install<Display>(services.display);
    Notifications& notifications = install<Notifications>(services.notifications, journal);
    Dialogs& dialogs = install<Dialogs>(services.dialogs);
    Sharing& sharing = install<Sharing>(services.sharing, journal);
    RemoteFiles& remoteFiles = install<RemoteFiles>(services.remoteFiles, journal);
};

}  // namespace recording
