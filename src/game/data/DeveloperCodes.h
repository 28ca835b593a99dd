#pragma once

#include <string_view>

/// The player names that the developer mode offers. A career made under one of them starts further along.
namespace game::DeveloperCode {

inline constexpr std::string_view rank = "dbgsetlvl";  ///< Followed by the rank to start at.
inline constexpr std::string_view bronze = "copper29";
inline constexpr std::string_view gold = "ruby41";

}  // namespace game::DeveloperCode
