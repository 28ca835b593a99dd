#pragma once

#include <chrono>
#include <functional>
#include <vector>

namespace bench {

/// Since some moment that all processes share.
[[nodiscard]] double nowInMilliseconds();

[[nodiscard]] double millisecondsOf(const std::function<void()>& work);

/// The processor time of all threads during the work, in percent of the time that it took.
[[nodiscard]] double percentOfACore(const std::function<void()>& work);

/// The value that a `share` of them do not exceed.
[[nodiscard]] double quantile(std::vector<double> values, double share);

[[nodiscard]] double medianOf(int times, const std::function<double()>& measure);

/// This process's resident memory, libraries and mapped files included, in millions of bytes.
[[nodiscard]] double megabytesNow();
[[nodiscard]] double megabytesAtPeak();

}  // namespace bench
