/*
 * These tests check that events reach the listeners of their own type in the order of
 * registration, and that an event can describe itself as text.
 */
#include <gtest/gtest.h>

#include "game/event/EventBroadcaster.h"

namespace game {
namespace {

TEST(EventBroadcaster, CallsTheListenersOfATypeInOrderUntilTheyAreRemoved) {
    EventBroadcaster bus;
    std::string heard;
    auto first = bus.addEventListener("a", [&](const GlobalEvent& event) { heard += std::any_cast<char>(event.data); });
    const auto other = bus.addEventListener("b", [&](const GlobalEvent&) { heard += '?'; });
    const auto second = bus.addEventListener("a", [&](const GlobalEvent&) { heard += '2'; });

    bus.dispatchEvent(GlobalEvent("a", '1').clone());
    // The next "a" event is given no data, which the first listener's any_cast to char would
    // reject with an exception. The result "122" is one call of the first listener and two of the
    // second.
    first.cancel();
    bus.dispatchEvent(GlobalEvent("a"));
    bus.dispatchEvent(GlobalEvent("unheard"));
    EXPECT_EQ(heard, "122");
}

TEST(GlobalEvent, DescribesItself) {
    EXPECT_EQ(GlobalEvent(GlobalEvent::GAME_PAUSED, {}, true).toString(),
              R"([GlobalEvent type="game_paused" bubbles=true cancelable=false eventPhase=2])");
}

}  // namespace
}  // namespace game
