#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

/// The width and height of a text such as "1280x720". Throws std::invalid_argument for anything else.
inline std::pair<int, int> parseScreenSize(const std::string& text) {
    constexpr int smallest = 160;
    constexpr int largest = 8192;

    std::istringstream input(text);
    int width = 0;
    int height = 0;
    char separator = 0;
    const bool isWellFormed = input >> width >> separator >> height && separator == 'x' && input.eof();
    if (!isWellFormed || std::min(width, height) < smallest || std::max(width, height) > largest)
        throw std::invalid_argument("\"" + text + "\" is not a size such as 1280x720, with sides from 160 to 8192");
    return {width, height};
}

}  // namespace platform
