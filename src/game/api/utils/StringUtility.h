#pragma once

#include <cstdint>
#include <string>

/// Numbers and money as the player reads them, and other small work on texts.
namespace game::StringUtility {

/// 1234567 gives "1,234,567".
[[nodiscard]] std::string addCommasToNumber(std::int64_t number);

/// 123456 gives "$1234.56".
[[nodiscard]] std::string convertCentsToDollars(std::int64_t cents, bool withSign = true);

/// 123456 gives "$1,234.56".
[[nodiscard]] std::string moneyText(std::int64_t cents);

/// A badge's reward, in whole dollars: 123400 gives "+ $1,234".
[[nodiscard]] std::string rewardText(std::int64_t cents);

/// "true" or "false", for the log.
[[nodiscard]] std::string flagText(bool flag);

/// Only the letters A to Z change.
[[nodiscard]] std::string lowerCase(std::string text);

}  // namespace game::StringUtility
