/*
 * Defines the message that the event bus carries: a type string, by which the bus finds the
 * listeners, and a payload of any kind. The constants name the types, so that sender and listener
 * agree on the spelling.
 */
#pragma once

#include <any>
#include <string>
#include <string_view>

namespace game {

/// A notification on the event bus.
struct GlobalEvent {
    // Types are compared as whole strings, case included, so the mixed spellings matter: an event
    // sent as "quit" would not reach the listeners of "QUIT".
    static constexpr std::string_view VIDEO_REWARDED = "Video_Rewarded";
    static constexpr std::string_view VIDEO_LOADFAILED = "VideoLoadFailed";
    static constexpr std::string_view VIDEO_RECEIVED = "VideoReceived";
    static constexpr std::string_view QUIT = "QUIT";
    static constexpr std::string_view GAME_PAUSED = "game_paused";
    static constexpr std::string_view GAME_RESUME = "game_resume";

    // Nothing in this game sends these.
    static constexpr std::string_view REMOVE_ADMOB = "remove_admob";
    static constexpr std::string_view SHOW_ADMOB = "SHOW_ADMOB";
    static constexpr std::string_view WEXO_GENERAL = "WEXO_GENERAL";
    static constexpr std::string_view WEXO_RESET = "WEXO_RESET";
    static constexpr std::string_view WEXO_RESTART = "WEXO_RESTART";
    static constexpr std::string_view BUY_CONSUMABLE = "BUY_CONSUMABLE";
    static constexpr std::string_view STOREKIT_BUY_COMPLETE = "Storekit_buy_complete";
    static constexpr std::string_view GAME_DATA = "game_data";
    static constexpr std::string_view LEFT_Pressed = "LEFT_Pressed";
    static constexpr std::string_view LEFT_Released = "LEFT_Released";
    static constexpr std::string_view RIGHT_Pressed = "RIGHT_Pressed";
    static constexpr std::string_view RIGHT_Released = "RIGHT_Released";
    static constexpr std::string_view UP_Pressed = "UP_Pressed";
    static constexpr std::string_view UP_Released = "UP_Released";
    static constexpr std::string_view DOWN_Pressed = "DOWN_Pressed";
    static constexpr std::string_view DOWN_Released = "DOWN_Released";
    static constexpr std::string_view Jump_Pressed = "Jump_Pressed";
    static constexpr std::string_view Jump_Released = "Jump_Released";
    static constexpr std::string_view Attack_Pressed = "Attack_Pressed";
    static constexpr std::string_view Attack_Released = "Attack_Released";
    static constexpr std::string_view Fire_Pressed = "Fire_Pressed";
    static constexpr std::string_view Fire_Released = "Fire_Released";

    explicit GlobalEvent(std::string_view type, std::any data = {}, bool bubbles = false, bool cancelable = false);

    // The payload is copied along with the rest. If it is a pointer, both events share what it
    // points to.
    [[nodiscard]] GlobalEvent clone() const { return *this; }
    [[nodiscard]] std::string toString() const;

    std::string type;
    // Empty unless the sender gives one. A listener has to any_cast to the exact type that was put
    // in; a cast by value to another type throws.
    std::any data;
    // EventBroadcaster picks listeners by type alone and reads neither this flag nor the next;
    // toString reports them.
    bool bubbles;
    bool cancelable;
};

}  // namespace game
