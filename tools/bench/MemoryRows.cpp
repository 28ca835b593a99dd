// How much memory the program takes, and whether that grows.

#include "bench/Probes.h"
#include "bench/Table.h"

namespace bench {
namespace {

// A day 10 at 200 MB allows 210 MB after day 100.
constexpr double mostGrowth = 1.05;

constexpr std::pair<Display, double> budgets[] = {
    {desktop, 300}, {desktopOnOpenGl, 300}, {phone, 500}, {phoneOnOpenGl, 500}};

}  // namespace

void addMemoryRows() {
    for (const auto& budget : budgets) {
        addRow("peak memory of a six-customer day, " + budget.first.name(), "MB", [=] {
            const auto& [display, megabytes] = budget;
            return Figure{ask(Probe::dayMemory, display).at(0), ask(Probe::bareMemory, display).at(0), megabytes};
        });
    }
    addRow("memory after day 100 against day 10, " + desktop.name(), "MB", [] {
        // Both numbers come from one process, in the order of the days: index 0 is day 10, the
        // floor, and index 1 is day 100. With fewer numbers, `at` throws and the row shows an
        // error.
        const std::vector<double> megabytes = ask(Probe::careerMemory, desktop);
        return Figure{megabytes.at(1), megabytes.at(0), megabytes.at(0) * mostGrowth};
    });
}

}  // namespace bench
