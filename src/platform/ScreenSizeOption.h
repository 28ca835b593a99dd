#pragma once

#include <CLI/CLI.hpp>

#include "platform/ScreenSize.h"

namespace platform {

/// The "--size WxH" option of a program. A bad size is refused as any other bad option is.
inline CLI::Option* addScreenSizeOption(CLI::App& commandLine, int& width, int& height, const std::string& help) {
    return commandLine
        .add_option_function<std::string>(
            "--size",
            [&width, &height](const std::string& text) {
                try {
                    std::tie(width, height) = parseScreenSize(text);
                } catch (const std::invalid_argument& error) {
                    throw CLI::ValidationError("--size", error.what());
                }
            },
            help)
        ->type_name("WxH");
}

}  // namespace platform
