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

}  // namespace
}  // namespace platform
