#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <string_view>

namespace Kesto::Bench {

/// An ordinary benchmark: its set-up, then `for (auto _ : state)` around what is timed, by the wall clock.
using Timed = std::function<void(benchmark::State&)>;

/// The same job done with the bare libraries.
struct Baseline {
    std::string name;
    Timed timed;
};

struct Target {
    enum class Bound { atMost, atLeast };

    Bound bound;
    double value;
};

constexpr Target atMost(double value)
{
    return {Target::Bound::atMost, value};
}

constexpr Target atLeast(double value)
{
    return {Target::Bound::atLeast, value};
}

/// One row of the table that `tools/bench` prints. Defining a constant in any file under bench/ adds it:
///
///     const Figure pan("Panning frame", panningFrame, bareSphere(), atMost(2));
///     const Figure idle("Still view", measureIdleLoad, "% of a core", atMost(3));
class Figure {
public:
    /// The time of `timed` as a multiple of the baseline's. They run in turns, and the median ratio counts.
    Figure(std::string name, Timed timed, Baseline, Target);

    /// An amount that `measure` finds by its own means, once.
    Figure(std::string name, std::function<double()> measure, std::string unit, Target);

    /// Measures the figures whose name holds `filter`, and says whether all met their targets.
    static bool printTable(std::string_view filter);
};

/// A 4096x2048 picture on a 64x32 sphere at 1280x720, turning, in plain OpenGL ES, each frame drawn to its end.
Baseline bareSphere();

} // namespace Kesto::Bench
