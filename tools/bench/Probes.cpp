/*
 * Runs measurements in fresh processes of this same program and brings their numbers back. The
 * asking side turns a probe into command line arguments, starts the program with them and collects
 * its output in a temporary file. The answering side parses those arguments, runs the matching
 * probe and prints one number a line. An exception in the probe ends the child with a failure,
 * which the asking side turns into an exception of its own.
 */
#include "bench/Probes.h"

#include <cstdio>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Floors.h"
#include "bench/Meters.h"

namespace bench {
namespace {

/// What is drawn takes memory, so some frames are; drawing them all would only take longer.
constexpr int dayDrawsEvery = 10;
constexpr int careerDrawsEvery = 150;

void tell(double number) {
    std::printf("%f\n", number);
}

void probeTitle(const Display& display) {
    WindowedGame run(display.choose());
    run.waitForTitle();
    // Tells a moment, not a duration, since only the asking process knows when the launch began.
    // It is taken before the check, which would otherwise count as launch time.
    tell(nowInMilliseconds());
    run.check();
}

void probeBareLaunch(const Display& display, const Files& files) {
    const platform::Window window(display.choose());
    decodeAll(files);
    tell(nowInMilliseconds());
}

void probeDayMemory(const Display& display) {
    WindowedGame run(display.choose());
    // Must be set before the career starts, so that the days before the measured one are hurried
    // through as well.
    run.drawsEvery = dayDrawsEvery;
    run.startLateCareer();
    run.player.finishDay();
    tell(megabytesAtPeak());
    run.check();
}

void probeBareMemory(const Display& display) {
    platform::Window window(display.choose());
    window.show(onePicture(window));
    tell(megabytesAtPeak());
}

void probeCareerMemory(const Display& display) {
    constexpr int earlyDay = 10;
    constexpr int lateDay = 100;
    WindowedGame run(display.choose());
    run.drawsEvery = careerDrawsEvery;
    for (int day = 1; day <= lateDay; ++day) {
        // The days are played in one process without a restart, so whatever one day leaves behind
        // is still there at the next reading.
        run.player.finishDay();
        if (day != earlyDay && day != lateDay) continue;

        // The recap is drawn, and the day's music fades.
        run.runFor(std::chrono::seconds(2));
        tell(megabytesNow());
    }
    run.check();
}

/// Runs this program to its end, with `output` as its standard output. Gives whether it succeeded.
bool runSelf(std::vector<std::string> arguments, std::FILE& output) {
    // These point into the strings of `arguments`, which must stay alive and unchanged until the
    // child has been started. The null at the end marks the end of the list.
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(&output), STDOUT_FILENO);
    pid_t child = 0;
    const bool hasStarted = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, pointers.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    // A status of 0 means that the child exited by itself with code 0. A signal or another exit
    // code counts as failure.
    return hasStarted && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

std::vector<double> ask(Probe probe, const Display& display, const Files& files) {
    // The order must match what `answer` reads. The title on a 1280x720 display without OpenGL
    // becomes "--probe 0 1280 720 0", and files follow as further arguments.
    std::vector<std::string> arguments{"vellora-bench", std::string(probeOption)};
    for (const int number : {static_cast<int>(probe), display.width, display.height, display.insistsOnOpenGl ? 1 : 0})
        arguments.push_back(std::to_string(number));
    arguments.insert(arguments.end(), files.begin(), files.end());

    const auto close = [](std::FILE* file) { std::fclose(file); };  // NOLINT(cppcoreguidelines-owning-memory)
    const std::unique_ptr<std::FILE, decltype(close)> output(std::tmpfile());
    if (!output || !runSelf(std::move(arguments), *output)) throw std::runtime_error("The probe failed");

    // The child wrote through the same open file and so moved its position to the end. Without
    // rewinding, nothing would be read.
    std::rewind(output.get());
    std::vector<double> numbers;
    for (double number = 0; std::fscanf(output.get(), "%lf", &number) == 1;) numbers.push_back(number);
    return numbers;
}

void answer(std::span<char* const> arguments) {
    // The probe, the width, the height and the OpenGL flag. Whatever follows these is a file to
    // decode.
    constexpr std::size_t numbers = 4;
    if (arguments.size() < numbers) throw std::invalid_argument("Probes are for this program's own use");

    const Display display{std::stoi(arguments[1]), std::stoi(arguments[2]), std::stoi(arguments[3]) != 0};
    switch (static_cast<Probe>(std::stoi(arguments[0]))) {
        case Probe::title: return probeTitle(display);
        case Probe::bareLaunch: return probeBareLaunch(display, {arguments.begin() + numbers, arguments.end()});
        case Probe::dayMemory: return probeDayMemory(display);
        case Probe::bareMemory: return probeBareMemory(display);
        case Probe::careerMemory: return probeCareerMemory(display);
    }
}

}  // namespace bench
