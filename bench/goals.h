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

// The console's report, keeping the median times of each benchmark's runs.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    // Which time of a run: the CPU time of the benchmark's thread, or the real time, which is
    // the time a benchmark measures itself where it does (UseManualTime).
    enum class Clock { Cpu, Real };

    void ReportRuns(const std::vector<Run> &runs) override
    {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                const double perSecond = benchmark::GetTimeUnitMultiplier(run.time_unit);
                m_medians[run.run_name.function_name] = {run.GetAdjustedCPUTime() / perSecond,
                                                         run.GetAdjustedRealTime() / perSecond};
            }
        }
    }

    // The median time of an iteration of the benchmark named name, s, when it ran.
    std::optional<double> seconds(const std::string &name, Clock clock = Clock::Cpu) const
    {
        const auto found = m_medians.find(name);
        if (found == m_medians.end())
            return std::nullopt;
        return clock == Clock::Cpu ? found->second.cpu : found->second.real;
    }

private:
    struct Medians
    {
        double cpu;
        double real;
    };
    std::map<std::string, Medians> m_medians;
};

// Runs the program's benchmarks with alternatingArguments into reporter; gives false, having
// said why, where the command line holds an argument Google Benchmark does not know.
inline bool runAlternating(int argc, char **argv, int repetitions, MedianReporter &reporter)
{
    std::vector<char *> arguments = alternatingArguments(argc, argv, repetitions);
    int count = int(arguments.size()) - 1;
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}

// Prints a figure, the program's and the reference's, with the goal for their ratio, as
// "what: 612.0 ns, bare loop 540.0 ns: 1.133x (goal at most 1.20x)"; gives whether it holds.
inline bool ratioHolds(const char *what, double value, double reference, const char *unit,
                       const char *referenceName, double mostRatio)
{
    const double ratio = value / reference;
    const bool holds = ratio <= mostRatio;
    std::printf("%s: %.1f %s, %s %.1f %s: %.3fx (goal at most %.2fx)%s\n", what, value, unit,
                referenceName, reference, unit, ratio, mostRatio, holds ? "" : ": MISSED");
    return holds;
}

// Prints a figure with its goal, at most most, and its ratio to the reference's, as
// "what: 12.1 ms (goal at most 15.0 ms), bare window 8.2 ms: 1.476x"; gives whether it holds.
inline bool figureHolds(const char *what, double value, double most, double reference,
                        const char *unit, const char *referenceName)
{
    const bool holds = value <= most;
    std::printf("%s: %.1f %s (goal at most %.1f %s), %s %.1f %s: %.3fx%s\n", what, value, unit,
                most, unit, referenceName, reference, unit, value / reference,
                holds ? "" : ": MISSED");
    return holds;
}

// Prints a figure with its goal, at most most, as "what: 12.1 ms (goal at most 15.0 ms)", where
// nothing bare does the same work to measure it against; gives whether it holds.
inline bool goalHolds(const char *what, double value, double most, const char *unit)
{
    const bool holds = value <= most;
    std::printf("%s: %.1f %s (goal at most %.1f %s)%s\n", what, value, unit, most, unit,
                holds ? "" : ": MISSED");
    return holds;
}

} // namespace tarvo::bench
