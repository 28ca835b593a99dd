/*
 * Reads clocks and the kernel's account of this process, and condenses repeated measurements into
 * one number. The timers wrap a piece of work and return what it took, while the memory readers
 * look up one line of the process's status. A missing line or an empty set of values throws.
 */
#include "bench/Meters.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <string>

namespace bench {
namespace {

// The number is followed by kB, which means 1024 bytes here: 250000 kB gives 256 MB.
double megabytesOf(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key)) return std::stod(line.substr(key.size())) * 1024 / 1e6;
    throw std::runtime_error("The system does not tell a process's memory");
}

}  // namespace

double nowInMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double millisecondsOf(const std::function<void()>& work) {
    const double start = nowInMilliseconds();
    work();
    return nowInMilliseconds() - start;
}

double percentOfACore(const std::function<void()>& work) {
    const std::clock_t start = std::clock();
    const double seconds = millisecondsOf(work) / 1000;
    // 0.08 s of processor time during 4 s of work gives 2 percent. Several busy threads can exceed
    // 100.
    return 100 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / seconds;
}

double quantile(std::vector<double> values, double share) {
    if (values.empty()) throw std::runtime_error("Nothing was measured");

    std::ranges::sort(values);
    // Rounds to the nearest position: the median of 7 values is at index 3, that of 4 values at
    // index 2.
    return values[static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)))];
}

double medianOf(int times, const std::function<double()>& measure) {
    std::vector<double> values(times);
    std::ranges::generate(values, measure);
    return quantile(values, 0.5);
}

double megabytesNow() {
    return megabytesOf("VmRSS:");
}

double megabytesAtPeak() {
    return megabytesOf("VmHWM:");
}

}  // namespace bench
