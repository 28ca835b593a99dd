// Measures the real game's speed and memory, and prints each figure beside its floor and its limit.

#include <cstdlib>
#include <iostream>

#include "bench/Probes.h"
#include "bench/Table.h"

int main(int argc, char** argv) {
    // Neither seen nor heard, unless the environment names other drivers.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Ctrl-C should end the run, not ask the game to exit.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);

    if (argc > 1 && argv[1] == bench::probeOption) {
        try {
            bench::answer({argv + 2, argv + argc});
            return EXIT_SUCCESS;
        } catch (const std::exception& error) {
            std::cerr << "vellora-bench: " << error.what() << '\n';
            return EXIT_FAILURE;
        }
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    bench::addLoadingRows();
    bench::addFrameRows();
    bench::addStillRows();
    bench::addMemoryRows();
    bench::Table table;
    benchmark::RunSpecifiedBenchmarks(&table);
    return table.hasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
