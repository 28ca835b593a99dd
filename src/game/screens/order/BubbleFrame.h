#pragma once

namespace game {

/// The speech bubbles of the lobby and of the close-up both have a second look, which warns of a closer.
[[nodiscard]] constexpr int bubbleFrame(bool isCloser) {
    return isCloser ? 2 : 1;
}

}  // namespace game
