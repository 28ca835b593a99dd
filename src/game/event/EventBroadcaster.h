#pragma once

#include <map>

#include "engine/events/Signal.h"
#include "game/api/utils/Singleton.h"
#include "game/event/GlobalEvent.h"

namespace game {

/// The global event bus, which carries the mobile services' notifications to whoever listens.
class EventBroadcaster : public Singleton<EventBroadcaster> {
public:
    using Listener = std::function<void(const GlobalEvent&)>;

    EventBroadcaster() : Singleton("EventBroadcaster") {}

    /// Dropping the connection removes the listener.
    engine::Connection addEventListener(std::string_view type, Listener listener) {
        return listeners[std::string(type)].connect(std::move(listener));
    }

    /// Calls the listeners of the event's type, in the order they were added, before it returns.
    void dispatchEvent(const GlobalEvent& event) const {
        if (const auto found = listeners.find(event.type); found != listeners.end()) found->second.emit(event);
    }

private:
    std::map<std::string, engine::Signal<const GlobalEvent&>> listeners;
};

}  // namespace game
