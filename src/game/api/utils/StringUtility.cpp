/*
 * Builds display texts from whole numbers, with money held in cents. The money functions share
 * centsPart for the two decimals and addCommasToNumber for the dollars.
 */
#include "game/api/utils/StringUtility.h"

#include <cctype>
#include <cstdlib>

namespace game::StringUtility {
namespace {

std::string centsPart(std::int64_t cents) {
    // The remainder takes the sign of the cents, so it is made positive: -1234 gives 34.
    const auto rest = std::abs(cents % 100);
    return (rest < 10 ? ".0" : ".") + std::to_string(rest);
}

}  // namespace

std::string addCommasToNumber(std::int64_t number) {
    std::string text = std::to_string(number);
    // Stops a comma from landing right after a minus sign: -123456 gives "-123,456".
    const int firstDigit = number < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::string convertCentsToDollars(std::int64_t cents, bool withSign) {
    return std::string(withSign ? "$" : "") + std::to_string(cents / 100) + centsPart(cents);
}

std::string moneyText(std::int64_t cents) {
    return '$' + addCommasToNumber(cents / 100) + centsPart(cents);
}

std::string rewardText(std::int64_t cents) {
    // The division drops the cents: 199 gives "+ $1".
    return "+ $" + addCommasToNumber(cents / 100);
}

std::string flagText(bool flag) {
    return flag ? "true" : "false";
}

std::string lowerCase(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace game::StringUtility
