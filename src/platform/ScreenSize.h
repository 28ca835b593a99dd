#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

/// The width and height of a text such as "1280x720": two numbers of digits alone, with no sign or space. Throws
/// std::invalid_argument for anything else.
inline std::pair<int, int> parseScreenSize(const std::string& text) {
    constexpr int smallest = 160;
    constexpr int largest = 8192;

    const auto number = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        const char* end = digits.data() + digits.size();
        const auto [stop, error] = std::from_chars(digits.data(), end, value);
        const bool isDigitsAlone = !digits.empty() && digits.front() >= '0' && digits.front() <= '9';
        return isDigitsAlone && error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
    };
    const std::string_view whole = text;
    const std::size_t separator = whole.find('x');
    const std::optional<int> width = number(whole.substr(0, separator));
    const std::optional<int> height =
        separator == std::string_view::npos ? std::nullopt : number(whole.substr(separator + 1));
    if (!width || !height || std::min(*width, *height) < smallest || std::max(*width, *height) > largest)
        throw std::invalid_argument("\"" + text + "\" is not a size such as 1280x720, with sides from 160 to 8192");
    return {*width, *height};
}

}  // namespace platform
