/*
 * Runs the game from start-up to shutdown by creating and destroying the objects that its fields
 * own. Start-up goes from initGame through preloadImages to finishedPreloadingImages, which opens
 * the title. A day goes through setupGame, prepareGameAssets, finishedPreparingGameAssets and
 * startEndOfDay, in that order. Whether a field is set doubles as state: it tells whether a screen
 * is open or a day exists, so opening twice or closing twice does nothing.
 */
#include "game/core/GameModule.h"

#include "game/api/utils/Tracer.h"
#include "game/core/BorderDim.h"
#include "game/core/LoadingClip.h"
#include "game/core/Viewport.h"
#include "game/data/CustomerData.h"
#include "game/data/GameData.h"
#include "game/data/ToppingData.h"
#include "game/data/UserData.h"
#include "game/events/GameControls.h"
#include "game/managers/BitmapManager.h"
#include "game/managers/ChallengeManager.h"
#include "game/managers/CustomerManager.h"
#include "game/managers/SoundManager.h"
#include "game/managers/TicketManager.h"
#include "game/screens/build/BuildScreen.h"
#include "game/screens/daycycle/EndOfDayScreen.h"
#include "game/screens/daycycle/PayDayScreen.h"
#include "game/screens/daycycle/StartDayPanel.h"
#include "game/screens/daycycle/StartDayScreen.h"
#include "game/screens/giveorder/GiveOrderScreen.h"
#include "game/screens/hud/GameHUD.h"
#include "game/screens/menu/MainMenuScreen.h"
#include "game/screens/mix/MixScreen.h"
#include "game/screens/order/OrderScreen.h"
#include "game/screens/order/TakeOrderScreen.h"
#include "game/screens/shop/NewCustomerScreen.h"
#include "game/screens/shop/NewToppingScreen.h"
#include "game/screens/shop/ShopScreen.h"
#include "game/screens/title/IntroScreen.h"
#include "game/screens/title/SlotSelectScreen.h"
#include "game/screens/title/SplashScreen.h"
#include "game/screens/topping/ToppingScreen.h"

namespace game {
namespace {

constexpr double backgroundFrameRate = 1;

// Creates the object only when the field is empty. The field is set after the constructor returns,
// so code that runs during construction still finds it empty in the hub.
template <typename T, typename... Args>
void open(std::unique_ptr<T>& field, Args&... args) {
    if (!field) field = std::make_unique<T>(args...);
}

/// Destroys the objects in order, while all their fields are still set, and then empties the fields.
template <typename... T>
void close(engine::Runtime& runtime, std::unique_ptr<T>&... fields) {
    ((fields ? fields->destroy() : void()), ...);
    (runtime.releaseLater(std::move(fields)), ...);
}

// The layer itself takes no presses, so its empty area does not catch them; the separate switch
// for its children is left alone.
std::shared_ptr<engine::Container> addLayer(engine::Container& parent) {
    auto layer = parent.add<engine::Container>();
    layer->takesPresses = false;
    return layer;
}

}  // namespace

// The macro must expand to a string literal, since the compiler joins the two.
const std::string_view GameModule::gameVersion = "Version " VELLORA_VERSION;

GameModule::GameModule(engine::Runtime& runtime) : runtime(runtime) {}

GameModule::~GameModule() {
    // The sound manager is the last manager that initGame opens. Without it start-up did not get
    // that far, and removeGame would reach through empty fields.
    if (!soundManager) return;

    runtime.dispatch([this] {
        // The screens go first, while the day's objects and the managers still exist.
        close(runtime, splashScreen, slotSelectScreen, introScreen, mainMenuScreen, startDayScreen, startDayPanel,
              endOfDayScreen, paydayScreen, shopScreen, newCustomerScreen, newToppingScreen);
        removeGame();
        // The stage belongs to the runtime, so the layers have to be taken off it here.
        resizerClip->removeFromParent();
    });
}

void GameModule::initGame() {
    isMultiTouch = runtime.application.supportsTouch();
    buildLayers();
    // Needs the layers from buildLayers. This first call sets the scale, as the listener added
    // next hears only later resizes.
    handleResize();
    listeners += runtime.stage.onResize([this] { handleResize(); });
    listeners += runtime.onActivate([this] { handleAppActivate(); });
    listeners += runtime.onDeactivate([this] { handleAppDeactivate(); });
    setupLogging();
    Tracer::info("Init Game");

    // Each constructor that takes the hub can find only the fields opened above it, so the order
    // matters.
    open(customerData, *this);
    open(gameData, *this);
    open(userData, *this);
    open(toppingData);
    open(challengeManager, *this);
    open(bitmapManager, *this);
    open(soundManager, *this);

    // The loads wait for a frame, so that the loading clip is seen first.
    loadingClip = std::make_unique<LoadingClip>(runtime, "initializeMC", *gameStage);
    firstFrame = runtime.onFrame([this] { preloadImages(); });
    CustomerData::outputTallies();
}

void GameModule::setupLogging() {
    Tracer::setLevel(Tracer::ALL);
}

// Later children lie on top. BorderDim has to come after the layers and the border, because it
// looks for veils only among the siblings before it.
void GameModule::buildLayers() {
    resizerClip = addLayer(runtime.stage);
    gameStage = addLayer(*resizerClip);
    gameOverlay = addLayer(*resizerClip);
    badgeOverlay = addLayer(*resizerClip);
    resizerClip->addChild(runtime.library.makeClip("border_overlay"));
    resizerClip->add<BorderDim>();
}

// Only the outermost clip is scaled and moved, so everything inside it keeps working in layout
// units at any window size.
void GameModule::handleResize() {
    const auto view = Viewport::forScreen(runtime.stage.stageWidth(), runtime.stage.stageHeight());
    OFFSCREEN_LEFT = view.left;
    OFFSCREEN_RIGHT = view.right;
    resizerClip->setScale(view.upscaleAmount);
    resizerClip->x = view.appLeftOffset;
    resizerClip->y = view.appTopOffset;
    runtime.stage.setArtArea(view.shownArt);
}

// Silences the game through the global volume and leaves the player's mute setting alone, which
// handleAppActivate reads to restore the sound.
void GameModule::handleAppDeactivate() {
    isInBackground = isPaused = true;
    runtime.frameRate = backgroundFrameRate;
    runtime.audio.setGlobalVolume(0);
}

void GameModule::handleAppActivate() {
    isInBackground = false;
    // A pause menu that was open before the program went to the background keeps the game paused
    // on return.
    isPaused = mainMenuScreen != nullptr;
    runtime.frameRate = engine::Runtime::normalFrameRate;

    // Set in either case: the device's lifecycle handler has just turned the sound on, muted or not.
    runtime.audio.setGlobalVolume(soundManager->isMute() ? 0 : 1);
}

void GameModule::preloadImages() {
    // The listener would otherwise run again on the next frame and start the loads once more.
    firstFrame.cancel();
    bitmapManager->setupSpriteBitmaps();
}

void GameModule::finishedPreloadingImages() {
    loadingClip.reset();
    showSplashScreen(UseIris::no);
}

void GameModule::cyclePreloadMessage() {
    // Loads may also start while no loading clip is shown.
    if (loadingClip) loadingClip->cycleMessage();
}

void GameModule::showSplashScreen(UseIris useIris) {
    removeEndOfDayScreen();
    // This also ends the menu's pause, so the title does not open paused unless the program is in
    // the background.
    removeMenuScreen();
    open(splashScreen, *this, useIris);
}

void GameModule::removeSplashScreen() {
    close(runtime, splashScreen);
}

void GameModule::showSlotSelectScreen() {
    open(slotSelectScreen, *this);
}

void GameModule::removeSlotSelectScreen() {
    close(runtime, slotSelectScreen);
}

void GameModule::showIntroScreen() {
    open(introScreen, *this);
}

void GameModule::removeIntroScreen() {
    close(runtime, introScreen);
}

void GameModule::showMenuScreen() {
    isPaused = true;
    open(mainMenuScreen, *this);
}

void GameModule::removeMenuScreen() {
    // Falls back to the background state instead of false, so that closing the menu cannot resume
    // a game that is in the background.
    isPaused = isInBackground;
    close(runtime, mainMenuScreen);
}

void GameModule::showStartDayScreen() {
    open(startDayScreen, *this);
}

void GameModule::removeStartDayScreen() {
    close(runtime, startDayScreen);
}

void GameModule::showStartDayPanel(const std::optional<KeptFigures>& yesterdayData) {
    // When a panel is already open it stays as it is, and these figures are ignored.
    open(startDayPanel, *this, yesterdayData);
}

void GameModule::removeStartDayPanel() {
    close(runtime, startDayPanel);
}

void GameModule::showEndOfDayScreen() {
    open(endOfDayScreen, *this);
}

void GameModule::removeEndOfDayScreen() {
    close(runtime, endOfDayScreen);
}

void GameModule::showPayDayScreen() {
    open(paydayScreen, *this);
}

void GameModule::removePayDayScreen() {
    close(runtime, paydayScreen);
}

void GameModule::showShopScreen() {
    open(shopScreen, *this);
}

void GameModule::removeShopScreen() {
    close(runtime, shopScreen);
}

void GameModule::showNewCustomerScreen() {
    open(newCustomerScreen, *this);
}

void GameModule::removeNewCustomerScreen() {
    close(runtime, newCustomerScreen);
}

void GameModule::showNewToppingScreen() {
    open(newToppingScreen, *this);
}

void GameModule::removeNewToppingScreen() {
    close(runtime, newToppingScreen);
}

// Creates the day's objects but does not start the day: customers come only after startGame. The
// tutorial runs on day 1 alone.
void GameModule::setupGame(const std::optional<KeptFigures>& yesterdayData) {
    removeEndOfDayScreen();
    // Set before anything is opened, so that the constructors below can already ask about the
    // tutorial.
    training = userData->getDay() == 1;
    if (training) trainingStep = 1;

    open(controls, *this);
    open(customerManager, *this);
    open(ticketManager, *this);
    open(hud, *this);
    open(orderScreen, *this);
    open(mixScreen, *this);
    open(buildScreen, *this);
    open(toppingScreen, *this);
    open(takeOrderScreen, *this);
    open(giveOrderScreen, *this);

    if (training)
        showStartDayScreen();
    else
        showStartDayPanel(yesterdayData);
}

// Needs the customer manager from setupGame. The day waits behind the loading clip until
// finishedPreparingGameAssets is called.
void GameModule::prepareGameAssets() {
    loadingClip = std::make_unique<LoadingClip>(runtime, "setupDayMC", *gameOverlay);
    customerManager->preloadCustomerBitmaps();
}

void GameModule::finishedPreparingGameAssets() {
    loadingClip.reset();
    startGame();
}

void GameModule::startGame() {
    using enum StationName;
    dayIsOver = false;
    controls->setupGameCycle();
    // All six stations must exist by now, since station() gives null for an empty field and the
    // result is used unchecked.
    for (const StationName name : {mix, topping, build, order, takeOrder, giveOrder})
        station(name)->initStationUpgrades();
    hud->startHUD();
    // Comes last, so that the controls, stations and HUD are ready before the first customer.
    customerManager->startSpawningCustomers();
}

void GameModule::startEndOfDay() {
    // The day's fields are empty by the time the end-of-day screen is built, so it cannot read
    // anything from them.
    removeGame();
    showEndOfDayScreen();
}

// May be called between days too: the empty fields are skipped, and only the cached sounds and
// temporary sheets are cleared. Both managers must exist.
void GameModule::removeGame() {
    close(runtime, controls, customerManager, ticketManager, hud, orderScreen, mixScreen, buildScreen, toppingScreen,
          takeOrderScreen, giveOrderScreen);
    soundManager->clearCachedSounds();
    bitmapManager->clearTemporarySheets();
}

// Closes whatever may be open around a day before the day itself. An end-of-day screen is closed
// by showSplashScreen.
void GameModule::quitToTitle() {
    removeShopScreen();
    removeStartDayPanel();
    removeMenuScreen();
    removeGame();
    // The career is left: another running game may play its slot now.
    userData->releaseSlot();
    showSplashScreen();
}

Station* GameModule::station(StationName name) const {
    switch (name) {
        case StationName::order: return orderScreen.get();
        case StationName::takeOrder: return takeOrderScreen.get();
        case StationName::build: return buildScreen.get();
        case StationName::mix: return mixScreen.get();
        case StationName::topping: return toppingScreen.get();
        case StationName::giveOrder: return giveOrderScreen.get();
        default: return nullptr;
    }
}

bool GameModule::isTraining(TrainingStep::Steps steps) const {
    return training && steps.contains(trainingStep);
}

// Does nothing when the tutorial stands elsewhere, so a repeated action cannot push it on twice:
// once step 4 is finished, finishing step 4 again leaves it at 5.
void GameModule::finishTrainingStep(TrainingStep::Steps steps) {
    if (isTraining(steps)) nextTrainingStep();
}

void GameModule::nextTrainingStep() {
    ++trainingStep;
    Tracer::log("Next Training Step!  New Step is now " + std::to_string(trainingStep));
    // The HUD is told before the tutorial ends, so after the last step it still finds training
    // set, with the step one past the total. Clearing the flag then opens every gate in allows().
    hud->showNextTrainingStep();
    if (trainingStep > totalTrainingSteps) training = false;
}

engine::Connection GameModule::onRelease(engine::PointerListener listener) {
    return runtime.stage.onRelease(std::move(listener));
}

}  // namespace game
