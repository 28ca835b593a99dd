/*
 * Lists what the shop sells, in an order that is part of the save format: a purchase is stored by
 * the item's position, counted from 1. The plain rows come first and are written out in full. The
 * furniture rows follow and go through a helper that derives the tag and the fields they share
 * from the clip name.
 */
#include "game/data/Upgrade.h"

namespace game {
namespace {

// In cents, so each item costs $0.10.
constexpr std::int64_t standardPrice = 10;

// One clip name serves two purposes: "anchor" becomes the tag "furni_anchor" and stays as it is
// for the lobby's child. The seconds go into waitingOffset, which UserData adds up over the items
// that are owned.
Upgrade furniture(const std::string& clipName, const std::string& title, const std::string& description, int seconds) {
    return {.tag = "furni_" + clipName,
            .title = title,
            .price = standardPrice,
            .effect = "Improves Waiting Score",
            .description = description,
            .waitingOffset = seconds,
            .inLobby = true,
            .lobbyClipName = clipName};
}

}  // namespace

// The doorbell is bonus 1, the auto-pour 9, the anchor 10 and the window 21. Inserting, removing
// or moving a row shifts the ones after it, so an old save would then show different items as
// owned; a new item belongs at the end.
std::vector<Upgrade> makeShopTable() {
    return {
        // The stations build these tags: a blend's id and "timer", or "boost" and a blender's number.
        {"doorbell", "Doorbell", standardPrice, "New Customer Alert",
         "Rings whenever a new customer comes in, at any station."},
        {"regulartimer", "Regular Alarms", standardPrice, "Regular Blend Alarm",
         "Stick on a blender to set an alarm for regular blending."},
        {"chunkytimer", "Chunky Alarms", standardPrice, "Chunky Blend Alarm",
         "Stick on a blender to set an alarm for chunky blending."},
        {"smoothtimer", "Smooth Alarms", standardPrice, "Smooth Blend Alarm",
         "Stick on a blender to set an alarm for smooth blending."},
        {"boost0", "Blend Booster 1", standardPrice, "Blends Faster", "Hold down the Booster to blend sundaes faster!"},
        {"boost1", "Blend Booster 2", standardPrice, "Blends Faster", "Hold down the Booster to blend sundaes faster!"},
        {"boost2", "Blend Booster 3", standardPrice, "Blends Faster", "Hold down the Booster to blend sundaes faster!"},
        {"boost3", "Blend Booster 4", standardPrice, "Blends Faster", "Hold down the Booster to blend sundaes faster!"},
        {"autopour", "Ice Cream Auto-Pour", standardPrice, "Auto Pour Ice Cream",
         "Will automatically pour the perfect amount of ice cream!"},

        furniture("anchor", "Anchor", "Anchors aweigh!", 4),
        furniture("coconuts", "Coconuts Poster", "Show your support for the local baseball team!", 2),
        furniture("creameo", "Creameo Poster", "Advertise the delicious sandwich cookie.", 2),
        furniture("flag", "Flag", "Fly the flag of the Vellora!", 3),
        furniture("flowers", "Flowers", "Bring some flowers into the restaurant.", 4),
        furniture("gum", "Gumball Machine", "Filled with delicious bubble gum.", 3),
        furniture("palm", "Palm Tree", "Bring the tropical island indoors!", 5),
        furniture("pineapple", "Pineapple Poster", "A delicious tropical treat.", 2),
        furniture("surfboard", "Surfboard", "From Tavita's Surf Shack!", 4),
        furniture("table", "Table", "A table with tropical punch.", 3),
        furniture("tiki", "Tiki Statue", "A tiki statue for the shop.", 2),
        furniture("window", "Window", "Let some light into the Vellora.", 3),
    };
}

}  // namespace game
