#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/headless/MemoryStorage.h"
#include "platform/sdl/SdlPlatform.h"
#include "playtest/Driver.h"

namespace platform {
namespace {

SDL_Event keyDown(SDL_Scancode code) {
    SDL_Event event{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED}};
    event.key.keysym.scancode = code;
    event.key.keysym.sym = SDL_GetKeyFromScancode(code);
    return event;
}

// On a desktop, neither the keyboard's Home key nor its web Home key may send the game to the background, where it
// would stay silent at almost no frames until the window next lost and regained the focus.
TEST(SdlPlatform, OnTheDesktopNoKeyIsAPhonesHomeOrBackButton) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    MemoryStorage storage;
    SdlPlatform platform({.width = 320, .height = 200}, playtest::Driver::assetFolder(), storage);
    std::vector<engine::Key> keys;
    const auto listener = platform.runtime.onKeyDown([&](engine::Key key) { keys.push_back(key); });

    for (const SDL_Scancode code : {SDL_SCANCODE_HOME, SDL_SCANCODE_AC_HOME, SDL_SCANCODE_AC_BACK, SDL_SCANCODE_KP_0}) {
        SDL_Event event = keyDown(code);
        SDL_PushEvent(&event);
    }
    platform.turn();
    using enum engine::Key;
    EXPECT_THAT(keys, testing::ElementsAre(other, other, other, keypad0));
}

/// The one window that is open.
SDL_Window* theWindow() {
    for (Uint32 id = 1;; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
}

SDL_Event mouseButton(Uint32 type, int x, int y) {
    return SDL_Event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
}

// The stage keeps the shape that the window had, portrait too; the bars beside it when the window is made wider take
// no presses, and a press beside them lands where the stage is shown.
TEST(SdlPlatform, APressInTheBarsOfAResizedWindowTouchesNothing) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    MemoryStorage storage;
    SdlPlatform platform({.width = 200, .height = 300}, playtest::Driver::assetFolder(), storage);
    EXPECT_EQ(std::pair(platform.runtime.stage.stageWidth(), platform.runtime.stage.stageHeight()),
              std::pair(200, 300));

    SDL_SetWindowSize(theWindow(), 600, 300);
    std::vector<engine::Point> presses;
    const auto listener =
        platform.runtime.stage.onPress([&](const engine::PointerEvent& press) { presses.push_back(press.position); });
    for (const auto& [x, y] : {std::pair(100, 150), std::pair(250, 20), std::pair(550, 150)}) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event = mouseButton(type, x, y);
            SDL_PushEvent(&event);
        }
    }
    platform.turn();
    EXPECT_THAT(presses, testing::ElementsAre(engine::Point{50.5, 20.5}));
}

}  // namespace
}  // namespace platform
