// What the benchmarks that hold a goal share: runs that take turns, the median of each
// benchmark's runs, and the line that gives a figure with its goal and its ratio to the bare
// reference it is measured beside.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::bench {

// Google Benchmark's arguments with the defaults of a measurement against a reference put
// first, so that the command line still has the last word: repetitions runs of each benchmark,
// in an order shuffled across the benchmarks, so that the program's runs and the reference's
// take turns and a busy spell of a shared machine falls on both.
inline std::vector<char *> alternatingArguments(int argc, char **argv, int repetitions)
{
    static std::string repetitionsFlag;
    static std::string interleaving = "--benchmark_enable_random_interleaving=true";
    repetitionsFlag = "--benchmark_repetitions=" + std::to_string(repetitions);
    std::vector<char *> arguments{argv[0], interleaving.data(), repetitionsFlag.data()};
    for (int i = 1; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    return arguments;
}

// The console's report, keeping the median CPU time of each benchmark's runs.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                m_seconds[run.run_name.function_name] = run.GetAdjustedCPUTime()
                        / benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
    }

    // The median CPU time of an iteration of the benchmark named name, s, when it ran.
    std::optional<double> seconds(const std::string &name) const
    {
        const auto found = m_seconds.find(name);
        if (found == m_seconds.end())
            return std::nullopt;
        return found->second;
    }

private:
    std::map<std::string, double> m_seconds;
};

// Prints a figure, the program's and the reference's, with the goal for their ratio, as
// "what: 612 ns, bare loop 540 ns: 1.13x (goal at most 1.2x)"; gives whether it holds.
inline bool ratioHolds(const char *what, double value, double reference, const char *unit,
                       const char *referenceName, double mostRatio)
{
    const double ratio = value / reference;
    const bool holds = ratio <= mostRatio;
    std::printf("%s: %.1f %s, %s %.1f %s: %.3fx (goal at most %.2fx)%s\n", what, value, unit,
                referenceName, reference, unit, ratio, mostRatio, holds ? "" : ": MISSED");
    return holds;
}

} // namespace tarvo::bench
