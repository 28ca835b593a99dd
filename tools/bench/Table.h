#pragma once

#include <functional>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

namespace bench {

/// What one row of the table says.
struct Figure {
    double measured = 0;
    double floor = 0;             ///< what the same machine needs for the bare minimum of that work
    std::optional<double> limit;  ///< none for a row that only informs
};

/// Registers a benchmark that does its own repeating and timing.
void addRow(const std::string& name, const std::string& unit, std::function<Figure()> measure);

/// Prints the rows as a Markdown table.
class Table : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    /// Whether a row could not be measured. One that misses its limit has only said so.
    [[nodiscard]] bool hasFailed() const { return failed; }

private:
    bool failed = false;
};

}  // namespace bench
