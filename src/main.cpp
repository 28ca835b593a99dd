// Reads the options, opens the window and starts the game.

#include "game/Main.h"

#include <cstdio>

#include <CLI/CLI.hpp>

#include "platform/ScreenSizeOption.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/services/DemoVideoAds.h"
#include "platform/services/DesktopServices.h"
#include "platform/storage/FileStorage.h"

namespace {

// Tells a mistyped command line apart from a failure while running, which gives EXIT_FAILURE.
constexpr int usageError = 2;

// An empty path means that the option was not given; play then fills in the default folder.
struct Options {
    platform::WindowOptions window{.title = "Vellora"};
    std::filesystem::path saveFolder;
    std::filesystem::path assetFolder;
    bool demoAds = false;
};

void declareOptions(CLI::App& commandLine, Options& options) {
    platform::addScreenSizeOption(commandLine, options.window.width, options.window.height,
                                  "The window's size (default 1280x720)");
    commandLine.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    commandLine.add_option("--save-dir", options.saveFolder, "Where saved games live (default: your data folder)")
        ->type_name("DIR");
    commandLine.add_option("--assets", options.assetFolder, "Where the baked art and sound are")->type_name("DIR");
    commandLine.add_flag("--demo-ads", options.demoAds, "Show a demonstration card wherever a video ad would play");
    // The two literals are joined by the compiler, so VELLORA_VERSION must be defined as a quoted
    // string.
    commandLine.set_version_flag("--version", "Vellora " VELLORA_VERSION);
}

void play(Options options) {
    if (options.assetFolder.empty()) options.assetFolder = platform::SdlPlatform::defaultAssetFolder();
    if (options.saveFolder.empty()) options.saveFolder = platform::SdlPlatform::userDataFolder("vellora");
    // Checked before the platform is set up, so a wrong folder ends in a message that names it and
    // the option to use.
    if (!std::filesystem::is_directory(options.assetFolder / "clips"))
        throw std::runtime_error("No assets in " + options.assetFolder.string() + "; name their folder with --assets");

    // Each of these objects is handed to later ones, and they are destroyed in reverse: the game
    // goes first, the storage last.
    platform::FileStorage storage(options.saveFolder);
    platform::SdlPlatform system(options.window, options.assetFolder, storage);
    engine::Services services = platform::desktopServices(system.runtime.timers);
    if (options.demoAds) services.videoAds = std::make_unique<platform::DemoVideoAds>(system.runtime);
    const game::Main game(system.runtime, services);
    system.run();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Options options;
        CLI::App commandLine("Vellora: run a seaside sundae shop.");
        declareOptions(commandLine, options);
        try {
            commandLine.parse(argc, argv);
        } catch (const CLI::Success& request) {
            // CLI11 reports --help and --version by throwing Success, which is itself a
            // ParseError. Caught here, where commandLine is still in scope, it prints the text
            // asked for and returns 0; the outer handler would treat it as a usage error.
            return commandLine.exit(request);
        }
        play(options);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // This handler has to stand before the one for std::exception, from which ParseError also
        // derives.
        std::fprintf(stderr, "vellora: %s (see --help)\n", error.what());
        return usageError;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vellora: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
