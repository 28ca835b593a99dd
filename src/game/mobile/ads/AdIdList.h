#pragma once

#include <optional>
#include <string_view>

#include "game/mobile/BuildSettings.h"

namespace game {

/// What the ad mix is made of.
struct MixRecipe {
    AdIds ids;
    int admobShowRate = 0;
    int inmobiShowRate = 0;
};

/// An app type's entry in the remote ad-id list; none if the list is malformed. What it lacks is empty, or 0.
[[nodiscard]] std::optional<MixRecipe> readAdIdList(std::string_view xml, const std::string& appType);

}  // namespace game
