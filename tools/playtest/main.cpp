// Plays the real game without a window: well, at random, or for the camera.

#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "game/data/UserData.h"
#include "platform/ScreenSizeOption.h"
#include "platform/storage/FileStorage.h"
#include "playtest/Career.h"
#include "playtest/Monkey.h"
#include "playtest/StagedStorage.h"
#include "playtest/Tour.h"
#include "playtest/player/ScreenWork.h"

namespace {

constexpr int usageError = 2;

// The parser writes into these fields through references, so an Options has to stay alive, and in
// place, until parsing is done.
struct Options {
    playtest::DriverOptions driver;
    std::filesystem::path saveFolder;
    std::filesystem::path stuckPicture;
    // The tour has no option for it, so there it stays 1 and no career is started ahead of the
    // tour.
    int startingRank = 1;
    // Exactly one of these is given, with its command.
    int careerDays = 0;
    // Zero here, as in careerDays, means that the command was not given. A given count is above
    // zero, so run can choose the command by these numbers.
    int monkeyFrames = 0;
    std::filesystem::path tourFolder;
};

/// A new folder that is removed again, with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "vellora-playtest-XXXXXX";
        // mkdtemp replaces the X's in place, so pattern then holds the name of the folder it made.
        if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
        path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        // Failing to remove something must not throw: an exception leaving a destructor would end
        // the program.
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

void declareOptions(CLI::App& commandLine, Options& options) {
    // Subcommands inherit fallthrough when they are added, so it has to be set first. It lets the
    // shared options follow the command, as in "career --days 3 --seed 7".
    commandLine.require_subcommand(1)->fallthrough();
    commandLine.add_option("--seed", options.driver.seed, "The same seed gives the same game (default 1)");
    platform::addScreenSizeOption(commandLine, options.driver.width, options.driver.height,
                                  "The screen's size (default 568x320)");
    commandLine.add_flag("--touch", options.driver.touch, "Play with fingers instead of a mouse");
    commandLine.add_option("--save-dir", options.saveFolder, "Where saved games live (default: a temporary folder)")
        ->type_name("DIR");
    commandLine.add_option("--if-stuck", options.stuckPicture, "Save a picture of the screen if the game gets stuck")
        ->type_name("PNG");

    CLI::App& career = *commandLine.add_subcommand("career", "Play slot 1 well, and print the scores as JSON lines");
    career.add_option("--days", options.careerDays, "How many days to play")->required()->check(CLI::PositiveNumber);

    CLI::App& monkey = *commandLine.add_subcommand("monkey", "Press and drag at random, and then finish a day");
    monkey.add_option("--frames", options.monkeyFrames, "For how long")->required()->check(CLI::PositiveNumber);

    for (CLI::App* command : {&career, &monkey})
        command->add_option("--rank", options.startingRank, "Start the empty slot 1 at this rank")
            ->check(CLI::PositiveNumber);

    CLI::App& tour = *commandLine.add_subcommand("tour", "Take a picture of everything that the game shows");
    tour.add_option("--out", options.tourFolder, "Where the pictures go")->required()->type_name("DIR");
}

void playCareer(playtest::Driver& driver, int days) {
    for (int day = 0; day < days && driver.log.problems.empty(); ++day)
        std::cout << playtest::asJsonLines(playtest::playDay(driver)) << std::flush;
    // Goes to the error stream, so that the output holds nothing but JSON lines.
    std::cerr << driver.game.userData->getTotalBadgesEarned() << " badges earned\n";
}

void playMonkey(playtest::Driver& driver, const Options& options) {
    playtest::Monkey monkey(driver, options.driver.seed);
    monkey.play(options.monkeyFrames);
    // A whole day is then played to show that the random input left the game playable.
    playtest::playDay(driver);
    if (!driver.log.problems.empty()) return;

    std::cout << "Survived " << options.monkeyFrames << " frames, " << monkey.wildFrames()
              << " of them wild, and finished day " << driver.game.userData->getDay() - 1 << '\n';
}

void takeTour(playtest::Driver& driver, playtest::StagedStorage& stage, const std::filesystem::path& folder) {
    playtest::Camera camera(driver, folder);
    playtest::takeTour(driver, stage, camera);
    for (const std::string& text : camera.smallPrint()) std::cout << text << '\n';
    std::cout << camera.picturesTaken() << " pictures in " << folder.string() << '\n';
}

int run(Options options) {
    // Declared before the driver, so that the folder is removed only after the driver is gone.
    // With --save-dir it is made all the same, but the saves go elsewhere.
    const TemporaryFolder scratch;
    // The tour also shows what the player sees when saves are refused.
    const auto stage = std::make_shared<playtest::StagedStorage>(
        std::make_shared<platform::FileStorage>(options.saveFolder.empty() ? scratch.path : options.saveFolder));
    // The driver and the tour share this one object, so what the tour stages takes effect in the
    // running game.
    options.driver.storage = stage;
    options.driver.demoAds = options.monkeyFrames > 0;
    playtest::Driver driver(options.driver);

    try {
        if (options.startingRank > 1) playtest::startCareerAtRank(driver, options.startingRank);
        if (options.careerDays > 0)
            playCareer(driver, options.careerDays);
        else if (options.monkeyFrames > 0)
            playMonkey(driver, options);
        else
            takeTour(driver, *stage, options.tourFolder);
    } catch (const playtest::Stuck& stuck) {
        // Being stuck counts as one more problem, listed after those already logged. The picture
        // is taken here, while the driver still exists.
        driver.log.problems.emplace_back(stuck.what());
        if (!options.stuckPicture.empty()) driver.screenshot(options.stuckPicture);
    }

    for (const std::string& problem : driver.log.problems) std::cerr << "vellora-playtest: " << problem << '\n';
    // A run that reaches its end fails too if anything was logged.
    return driver.log.problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Options options;
        CLI::App commandLine("Plays Vellora without a window. Fails if the game gets stuck or reports a fault.");
        declareOptions(commandLine, options);
        try {
            commandLine.parse(argc, argv);
        } catch (const CLI::Success& request) {
            // A request such as --help arrives as an exception as well. It derives from
            // ParseError, so it is caught here first, or the outer handler would report it as a
            // usage error.
            return commandLine.exit(request);
        }
        return run(options);
    } catch (const CLI::ParseError& error) {
        // ParseError is itself a std::exception, so its handler has to stand before the general
        // one.
        std::cerr << "vellora-playtest: " << error.what() << " (see --help)\n";
        return usageError;
    } catch (const std::exception& error) {
        std::cerr << "vellora-playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
