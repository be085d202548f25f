// ploventa-bench: runs the benchmarks, then prints each figure that has a limit beside it. See docs/performance.md.

#include "support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <optional>

namespace {

// One row of the closing table. Benchmark and Counter find the figure among the recorded runs,
// Bound and IsFloor judge it, and What and Unit are only printed.
struct Limit {
    std::string_view What;
    /// With its argument.
    std::string_view Benchmark;
    /// Empty for the time of one iteration.
    std::string_view Counter;
    /// None for a figure that explains another.
    std::optional<double> Bound;
    std::string_view Unit;
    // Turns the comparison round: the figure must then be at least Bound, as for a rate, where
    // more is better.
    bool IsFloor = false;
};

// Rows print in this order. Benchmark must match the key built in ReportRuns, argument included,
// or the row is left out without a word. Bound is compared as a bare number, so it has to be in
// the unit that the benchmark itself reports.
constexpr Limit Limits[] = {
    {"Launch to first picture, in a window", "Launch", "picture_ms", 120, "ms"},
    {"Launch to a home screen that takes taps", "Launch", "home_ms", 1000, "ms"},
    {"Resident memory, game open, sound running", "OpenGameWithSound", "resident_mb", 60, "MB"},
    {"Growth of memory from game 20 to game 100", "HundredGames", "growth_mb", 1, "MB"},
    {"CPU, game open, clock running, sound off", "OpenGameAtRest", "cpu_percent", 0.5, "%"},
    {"The game clock's error over that rest", "OpenGameAtRest", "clock_error_percent", 1, "%"},
    {"Frames of a whole game, 99th percentile, 540x960", "WholeGame/540", "p99_ms", 4, "ms"},
    {"  the same in processor time", "WholeGame/540", "cpu_p99_ms", {}, "ms"},
    {"Frames of a whole game, 99th percentile, 1080x1920", "WholeGame/1080", "p99_ms", 10, "ms"},
    {"  the same in processor time", "WholeGame/1080", "cpu_p99_ms", {}, "ms"},
    {"Worst frame, every screen pushed", "EveryScreen/0", "worst_ms", 16, "ms"},
    {"  the most processor time in a frame", "EveryScreen/0", "worst_cpu_ms", {}, "ms"},
    {"The same after 1,000 daily and 5,000 random games", "EveryScreen/1000", "worst_ms", 16, "ms"},
    {"  the most processor time in a frame", "EveryScreen/1000", "worst_cpu_ms", {}, "ms"},
    {"Theme change on the game screen", "ThemeChange", "frame_ms", 8, "ms"},
    {"Full frame of a board, 540x960", "FullFrame/540", "", 4, "ms"},
    {"Full frame of a board, 1080x1920", "FullFrame/1080", "", 8, "ms"},
    {"Still frame of 2,000 objects", "StillFrameOf2000Objects/540", "", 50, "us"},
    {"Loading the bank", "LoadBank", "", 15, "ms"},
    {"GrandMaster puzzles solved on one core", "SolveGrandMaster", "items_per_second", 20'000, "/s", true},
};

class LimitReporter final : public benchmark::ConsoleReporter {
public:
    LimitReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Aggregates of repeated runs, such as the mean, arrive in a call of their own. Kept, they
        // would count as further measurements in Measured.
        if (runs.front().run_type == Run::RT_Aggregate)
            return;
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const benchmark::BenchmarkName& name = run.run_name;
            // The key is the function and its argument, as in "WholeGame/540", without the parts
            // for iterations or repetitions that the library's full name carries. Repetitions
            // therefore share a key, and the multimap keeps each of them.
            Runs_.emplace(name.function_name + (name.args.empty() ? "" : "/" + name.args), run);
        }
    }

    void Finalize() override
    {
        // Stays 0 if the system gives no figure. One sample asks for the average over the last
        // minute, which shows whether other work may have disturbed the timings.
        double load = 0;
        ::getloadavg(&load, 1);
        fmt::print("\n{:<52}{:>13}{:>14}\n", fmt::format("Load average {:.1f}", load), "measured", "limit");
        for (const Limit& limit : Limits) {
            const std::optional<double> value = Measured(limit);
            if (!value)
                continue;
            // The third argument sets the precision: 3.14159 prints as 3.14, and 20512.7 as 20513.
            fmt::print("{0:<52}{1:>10.{2}f} {3:<2}", limit.What, *value, *value < 100 ? 2 : 0, limit.Unit);
            if (const std::optional<double> bound = limit.Bound) {
                // A figure equal to its bound is kept. With a floor of 20,000, a rate of 19,500 is
                // missed.
                const bool kept = limit.IsFloor ? *value >= *bound : *value <= *bound;
                fmt::print("{0:>11} {1:<2}  {2}", fmt::format("{} {}", limit.IsFloor ? ">=" : "<=", *bound), limit.Unit,
                           kept ? "ok" : "MISSED");
            }
            fmt::print("\n");
        }
    }

private:
    /// The median of the repetitions; none when the benchmark was filtered out.
    std::optional<double> Measured(const Limit& limit) const
    {
        std::vector<double> values;
        const auto [first, last] = Runs_.equal_range(limit.Benchmark);
        for (const auto& [name, run] : std::ranges::subrange(first, last)) {
            // The adjusted time is per iteration, in the benchmark's own unit. A counter that the
            // run never set makes at() throw.
            values.push_back(limit.Counter.empty() ? run.GetAdjustedRealTime()
                                                   : run.counters.at(std::string(limit.Counter)).value);
        }
        std::ranges::sort(values);
        // Seven repetitions give the fourth smallest value. For an even number this is the upper
        // of the middle two, not their mean.
        return values.empty() ? std::nullopt : std::optional(values[values.size() / 2]);
    }

    // The transparent comparison lets equal_range search with a string_view.
    std::multimap<std::string, Run, std::less<>> Runs_;
};

} // namespace

// A missed limit shows only in the table and leaves the exit status at zero.
int main(int argc, char** argv)
try {
    // Takes the library's own flags out of argv, so whatever is left for the next check is
    // unknown.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    // Where there is none, as in a container, Qt would say so at every launch of the driver.
    const TempFolder runtimeFolder;
    ::setenv("XDG_RUNTIME_DIR", runtimeFolder.Path.c_str(), 0);
    LimitReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
} catch (const std::exception& error) {
    fmt::print(stderr, "ploventa-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
