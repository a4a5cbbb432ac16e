/*
 * Keeps a list of figures and turns it into a table of values, targets and verdicts. Constructing
 * a Figure only adds a row with a closure; nothing is measured until printTable calls it. A figure
 * with a baseline runs both jobs through the benchmark library in turns and reports a ratio, while
 * the other kind calls its measure function once.
 */
#include "support/Figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace Kesto::Bench {

namespace {

// An odd number leaves one middle turn. Each turn times two jobs for at least 0.15 seconds each,
// so a compared figure takes 2.7 seconds or more.
constexpr std::size_t turnCount = 9;
constexpr double secondsPerTurn = 0.15;

struct Reading {
    double value;
    std::string detail;
};

struct Row {
    std::string name;
    std::string unit;
    Target target;
    std::function<Reading()> read;
};

// A static inside a function exists from its first use on, so figures defined as constants in
// other files can add rows before main, in whatever order those files are initialised.
std::vector<Row>& rows()
{
    static std::vector<Row> all;
    return all;
}

struct TimeTaker final : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            // A run that was skipped with an error has no time worth the name.
            milliseconds = run.iterations > 0 && !run.error_occurred ? run.GetAdjustedRealTime() : NAN;
    }

    double milliseconds = NAN;
};

double millisecondsOf(const Timed& timed)
{
    // Drops the previous job, so that the "." filter below matches only this one.
    benchmark::ClearRegisteredBenchmarks();
    benchmark::RegisterBenchmark("turn", timed)->UseRealTime()->MinTime(secondsPerTurn)->Unit(benchmark::kMillisecond);
    TimeTaker taker;
    benchmark::RunSpecifiedBenchmarks(&taker, ".");
    return taker.milliseconds;
}

// The two jobs alternate, so that a slow drift of the machine, such as heat, weighs on both sides
// of each ratio alike.
Reading compare(const Timed& timed, const Baseline& baseline)
{
    struct Turn {
        double bare;
        double own;

        double ratio() const { return own / bare; }
    };
    std::array<Turn, turnCount> turns{};
    for (Turn& turn : turns) {
        turn = {millisecondsOf(baseline.timed), millisecondsOf(timed)};
        // NaN has no place in an order, so it must not reach the sort. One failed run ends the
        // whole comparison.
        if (std::isnan(turn.ratio()))
            return {NAN, "did not run"};
    }
    std::ranges::sort(turns, {}, &Turn::ratio);
    // Index 4 of the nine sorted turns. Both printed times come from this same turn, so they agree
    // with the ratio.
    const Turn& median = turns[turnCount / 2];
    char times[64];
    std::snprintf(times, sizeof times, "%.2f ms against %.2f ms: ", median.own, median.bare);
    return {median.ratio(), times + baseline.name};
}

/// Says whether the target was met.
bool printRow(const Row& row, int nameWidth)
{
    const auto [value, detail] = row.read();
    const bool isCeiling = row.target.bound == Target::Bound::atMost;
    // Any comparison with NaN is false, so a figure that did not run counts as missed under either
    // bound.
    const bool isMet = isCeiling ? value <= row.target.value : value >= row.target.value;
    std::printf("%-*s %8.2f %-12s %s %-5g %-6s %s\n", nameWidth, row.name.c_str(), value, row.unit.c_str(),
        isCeiling ? "<=" : ">=", row.target.value, isMet ? "met" : "MISSED", detail.c_str());
    // A figure can take seconds; flushing shows each row as soon as it is known.
    std::fflush(stdout);
    return isMet;
}

} // namespace

Figure::Figure(std::string name, Timed timed, Baseline baseline, Target target)
{
    rows().push_back({std::move(name), "x", target, [=] { return compare(timed, baseline); }});
}

Figure::Figure(std::string name, std::function<double()> measure, std::string unit, Target target)
{
    rows().push_back({std::move(name), std::move(unit), target, [=] { return Reading{measure(), ""}; }});
}

bool Figure::printTable(std::string_view filter)
{
    int nameWidth = 0;
    for (const Row& row : rows())
        nameWidth = std::max(nameWidth, int(row.name.size()));
    std::printf("%-*s %8s %-12s %-15s %s\n", nameWidth, "figure", "value", "", "target", "baseline");
    bool areAllMet = true;
    for (const Row& row : rows()) {
        // An empty filter is found in every name. The &= still calls printRow after a miss, so the
        // remaining rows are measured too.
        if (row.name.find(filter) != std::string::npos)
            areAllMet &= printRow(row, nameWidth);
    }
    return areAllMet;
}

} // namespace Kesto::Bench
