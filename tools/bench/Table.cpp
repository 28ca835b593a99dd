/*
 * Turns measurements into benchmarks and their results into rows of a Markdown table. A row's
 * function runs once inside a benchmark, which stores the figure as counters and the unit as the
 * label. The reporter later reads both back by the same names, so the two sides must agree on
 * them. An exception while measuring becomes an error in that row, and the remaining rows still
 * run.
 */
#include "bench/Table.h"

#include <iomanip>
#include <ostream>
#include <sstream>

namespace bench {
namespace {

constexpr int nameWidth = 62;
constexpr int cellWidth = 11;

std::string withUnit(double value, const std::string& unit) {
    // 250.4 is shown as 250, 12.34 as 12.3 and 0.0123 as 0.012, while whole numbers such as 3 get
    // no decimals. Values from 100 up are settled first and so never reach the conversion to int.
    const int decimals = value >= 100 || value == static_cast<int>(value) ? 0 : value >= 1 ? 1 : 3;
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value << ' ' << unit;
    return text.str();
}

void printRow(std::ostream& out, const std::string& name, std::initializer_list<std::string> cells) {
    out << "| " << std::left << std::setw(nameWidth) << name << std::right;
    for (const std::string& cell : cells) out << " | " << std::setw(cellWidth) << cell;
    // Flushes, so that a row shows as soon as it is known, as the next may take long.
    out << " |" << std::endl;
}

}  // namespace

void addRow(const std::string& name, const std::string& unit, std::function<Figure()> measure) {
    const auto run = [unit, measure = std::move(measure)](benchmark::State& state) {
        for ([[maybe_unused]] auto once : state) {
            try {
                const Figure figure = measure();
                state.counters["measured"] = figure.measured;
                state.counters["floor"] = figure.floor;
                // A row without a limit leaves the counter out, since a limit of 0 is a real one.
                if (figure.limit) state.counters["limit"] = *figure.limit;
            } catch (const std::exception& error) {
                state.SkipWithError(error.what());
            }
        }
        state.SetLabel(unit);
    };
    // One iteration, or the library would repeat the costly measurement until it had run long
    // enough.
    benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(1);
}

bool Table::ReportContext(const Context& context) {
    PrintBasicContext(&GetErrorStream(), context);
    // The colon at the end aligns the column to the right in Markdown and takes one of the cell's
    // 11 characters.
    const std::string rule = std::string(cellWidth - 1, '-') + ':';
    printRow(GetOutputStream(), "what", {"measured", "floor", "limit", ""});
    printRow(GetOutputStream(), std::string(nameWidth, '-'), {rule, rule, rule, rule});
    return true;
}

void Table::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        const std::string& name = run.run_name.function_name;
        if (run.error_occurred) {
            failed = true;
            // The message takes the verdict's place, in the column without a heading.
            printRow(GetOutputStream(), name, {"", "", "", run.error_message});
            continue;
        }

        const auto cell = [&](const char* counter) {
            return run.counters.contains(counter) ? withUnit(run.counters.at(counter), run.report_label) : "";
        };
        std::string verdict;
        // A figure equal to its limit meets it. Without a limit, the verdict stays blank.
        if (run.counters.contains("limit"))
            verdict = run.counters.at("measured") <= run.counters.at("limit") ? "met" : "MISSED";
        printRow(GetOutputStream(), name, {cell("measured"), cell("floor"), cell("limit"), verdict});
    }
}

}  // namespace bench
