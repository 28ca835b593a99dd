#pragma once

#include "engine/Runtime.h"
#include "game/core/TrainingStep.h"
#include "game/data/KeptFigures.h"
#include "game/screens/common/StationName.h"

namespace game {

class BitmapManager;
class BuildScreen;
class ChallengeManager;
class CustomerData;
class CustomerManager;
class EndOfDayScreen;
class GameControls;
class GameData;
class GameHUD;
class GiveOrderScreen;
class IntroScreen;
class LoadingClip;
class MainMenuScreen;
class MixScreen;
class NewCustomerScreen;
class NewToppingScreen;
class OrderScreen;
class PayDayScreen;
class ShopScreen;
class SlotSelectScreen;
class SoundManager;
class SplashScreen;
class StartDayPanel;
class StartDayScreen;
class Station;
class TakeOrderScreen;
class TicketManager;
class ToppingData;
class ToppingScreen;
class UserData;

/// Whether the title opens from a dot, as it does when the player comes back to it.
enum class UseIris { no, yes };

/// The hub. It owns everything in the game, and everything reaches everything else through it.
///
/// Screens and the day's objects may be removed from inside their own handlers: they are destroyed and their fields
/// emptied at once, and they are freed when the handler has returned.
class GameModule {
public:
    static constexpr int screenWidth = 480;
    static constexpr int screenHeight = 320;
    static constexpr int maxScreenOffset = 80;  ///< how far the art reaches beyond each side
    static constexpr int maxScreenWidth = screenWidth + 2 * maxScreenOffset;
    static constexpr int timePerDay = 10800;  ///< frames
    static constexpr int totalTrainingSteps = TrainingStep::last;
    static const std::string_view gameVersion;  ///< As the settings show it; the number is the project's.

    explicit GameModule(engine::Runtime& runtime);
    GameModule(const GameModule&) = delete;
    GameModule& operator=(const GameModule&) = delete;
    ~GameModule();

    // Start-up.
    void initGame();
    void finishedPreloadingImages();

    /// Called as each load of a chain starts.
    void cyclePreloadMessage();

    // The screens outside the working day. Showing one that is shown, or removing one that is not, changes nothing.
    void showSplashScreen(UseIris useIris = UseIris::yes);
    void removeSplashScreen();
    void showSlotSelectScreen();
    void removeSlotSelectScreen();
    void showIntroScreen();
    void removeIntroScreen();
    void showMenuScreen();
    void removeMenuScreen();
    void showStartDayScreen();
    void removeStartDayScreen();
    void showStartDayPanel(const std::optional<KeptFigures>& yesterdayData = std::nullopt);
    void removeStartDayPanel();
    void showEndOfDayScreen();
    void removeEndOfDayScreen();
    void showPayDayScreen();
    void removePayDayScreen();
    void showShopScreen();
    void removeShopScreen();
    void showNewCustomerScreen();
    void removeNewCustomerScreen();
    void showNewToppingScreen();
    void removeNewToppingScreen();

    // The working day, in the order of its life.
    void setupGame(const std::optional<KeptFigures>& yesterdayData = std::nullopt);
    void prepareGameAssets();
    void finishedPreparingGameAssets();
    void startEndOfDay();

    /// Drops the day without saving it, and lets go of the career's slot.
    void quitToTitle();

    /// None for a name that is no station's, and between days.
    [[nodiscard]] Station* station(StationName name) const;

    /// Whether the tutorial runs and stands at one of these steps.
    [[nodiscard]] bool isTraining(TrainingStep::Steps steps) const;

    /// Whether the tutorial lets the player do what the gate guards: at its steps, or when no tutorial runs. The gates
    /// are in TrainingGates.h.
    [[nodiscard]] bool allows(TrainingStep::Steps gate) const { return !training || isTraining(gate); }

    /// Goes on by one step if the tutorial stands at one of these.
    void finishTrainingStep(TrainingStep::Steps steps);

    /// Hears every release, wherever it happens.
    engine::Connection onRelease(engine::PointerListener listener);

    engine::Runtime& runtime;

    /// The layers, from bottom to top: stations and title; HUD and every other screen; the badge banner.
    std::shared_ptr<engine::Container> resizerClip;
    std::shared_ptr<engine::Container> gameStage;
    std::shared_ptr<engine::Container> gameOverlay;
    std::shared_ptr<engine::Container> badgeOverlay;

    /// The range of x that the screen shows. Named like constants, they change at every resize: read them when needed.
    int OFFSCREEN_LEFT = 0;
    int OFFSCREEN_RIGHT = maxScreenWidth;

    bool isMultiTouch = false;  ///< whether the device has a touch screen
    bool isPaused = false;      ///< while the pause menu is open or the program is in the background
    bool dayIsOver = false;
    bool isCheatMode = false;
    bool training = false;
    int trainingStep = 1;

    // For the whole run.
    std::unique_ptr<CustomerData> customerData;
    std::unique_ptr<GameData> gameData;
    std::unique_ptr<UserData> userData;
    std::unique_ptr<ToppingData> toppingData;
    std::unique_ptr<ChallengeManager> challengeManager;
    std::unique_ptr<BitmapManager> bitmapManager;
    std::unique_ptr<SoundManager> soundManager;

    // For one working day; empty between days.
    std::unique_ptr<GameControls> controls;
    std::unique_ptr<CustomerManager> customerManager;
    std::unique_ptr<TicketManager> ticketManager;
    std::unique_ptr<GameHUD> hud;
    std::unique_ptr<OrderScreen> orderScreen;
    std::unique_ptr<MixScreen> mixScreen;
    std::unique_ptr<BuildScreen> buildScreen;
    std::unique_ptr<ToppingScreen> toppingScreen;
    std::unique_ptr<TakeOrderScreen> takeOrderScreen;
    std::unique_ptr<GiveOrderScreen> giveOrderScreen;

    // While they are shown.
    std::unique_ptr<SplashScreen> splashScreen;
    std::unique_ptr<SlotSelectScreen> slotSelectScreen;
    std::unique_ptr<IntroScreen> introScreen;
    std::unique_ptr<MainMenuScreen> mainMenuScreen;
    std::unique_ptr<StartDayScreen> startDayScreen;
    std::unique_ptr<StartDayPanel> startDayPanel;
    std::unique_ptr<EndOfDayScreen> endOfDayScreen;
    std::unique_ptr<PayDayScreen> paydayScreen;
    std::unique_ptr<ShopScreen> shopScreen;
    std::unique_ptr<NewCustomerScreen> newCustomerScreen;
    std::unique_ptr<NewToppingScreen> newToppingScreen;

private:
    static void setupLogging();
    void buildLayers();
    void handleResize();
    void handleAppDeactivate();
    void handleAppActivate();
    void preloadImages();
    void startGame();
    void removeGame();
    void nextTrainingStep();

    bool isInBackground = false;
    std::unique_ptr<LoadingClip> loadingClip;
    engine::Connection firstFrame;
    engine::Connections listeners;
};

}  // namespace game
