#include "game/event/GlobalEvent.h"

#include "game/api/utils/StringUtility.h"

namespace game {

GlobalEvent::GlobalEvent(std::string_view type, std::any data, bool bubbles, bool cancelable)
    : type(type), data(std::move(data)), bubbles(bubbles), cancelable(cancelable) {}

std::string GlobalEvent::toString() const {
    // The bus has no tree to travel through, so an event is always in phase 2: at its target.
    return "[GlobalEvent type=\"" + type + "\" bubbles=" + StringUtility::flagText(bubbles) +
           " cancelable=" + StringUtility::flagText(cancelable) + " eventPhase=2]";
}

}  // namespace game
