// One nominal moment against the bare loop: the program's calculation of 100,000 random
// sections in each orientation, and the same bisection written as one bare loop (bareloop.h),
// their runs taking turns in one run. It fails unless both give the same c, a, a_bal, Mn,
// verdict and passes to the last bit on every section, and unless the program takes at most
// kMostRatio times the bare loop's CPU time in each orientation.
#include "bareloop.h"
#include "goals.h"

#include "calc/capacity.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

using namespace tarvo;
using tarvo::bench::bareCapacity;

namespace {

constexpr std::size_t kSections = 100000;
constexpr double kMostRatio = 1.2;
constexpr int kRepetitions = 15;

// Sections of every size a schedule holds, and more: the two steel areas, each depth and the
// strengths drawn apart, so that A's lies above and below the neutral axis, either steel yields
// or not and β1 takes each of its branches. The same sections every run.
std::vector<SectionData> randomSections()
{
    std::mt19937_64 random(31);
    const auto uniform = [&random](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    const double grades[] = {240, 280, 400, 420, 500, 550};
    std::vector<SectionData> sections(kSections);
    for (SectionData &s : sections) {
        s.b = uniform(200, 900);
        s.h = uniform(300, 1400);
        s.dPrime = uniform(30, 100);
        s.d = s.h - uniform(30, 100);
        s.As = uniform(200, 8000);
        s.AsPrime = uniform(0, 1) < 0.2 ? 0 : uniform(0, s.As);
        s.fy = grades[std::uniform_int_distribution<std::size_t>(0, std::size(grades) - 1)(random)];
        s.fc = uniform(17, 70);
    }
    return sections;
}

const std::vector<SectionData> &sections()
{
    static const std::vector<SectionData> all = randomSections();
    return all;
}

bool sameBits(double x, double y)
{
    return x == y && std::signbit(x) == std::signbit(y);
}

// The sections on which the program and the bare loop differ in any result, in the orientation;
// balanced counts those with a result.
std::size_t differences(SectionType type, std::size_t &balanced)
{
    std::size_t differing = 0;
    balanced = 0;
    for (const SectionData &s : sections()) {
        const CapacityResult r = computeCapacity(s, type);
        balanced += r.hasResult ? 1 : 0;
        const bench::BareResult bare = bareCapacity(s.b, s.h, s.dPrime, s.AsPrime, s.d, s.As, s.fy,
                                                    s.fc, type == SectionType::Tipe1);
        const bool same = r.hasResult == bare.balanced && r.passes == bare.passes
                && sameBits(r.c, bare.c) && sameBits(r.a, bare.a)
                && (!r.hasResult
                    || (sameBits(r.Mn, bare.Mn) && sameBits(r.aBal, bare.aBal)
                        && (r.failureMode == FailureMode::UnderReinforced)
                                == bare.underReinforced));
        if (!same && ++differing <= 3) {
            std::fprintf(stderr,
                         "differs: b %.17g h %.17g d' %.17g A's %.17g d %.17g As %.17g fy %.17g "
                         "fc %.17g: c %.17g against %.17g, Mn %.17g against %.17g\n",
                         s.b, s.h, s.dPrime, s.AsPrime, s.d, s.As, s.fy, s.fc, r.c, bare.c, r.Mn,
                         bare.Mn);
        }
    }
    return differing;
}

void program(benchmark::State &state, SectionType type)
{
    for (auto _ : state) {
        for (const SectionData &s : sections()) {
            const CapacityResult r = computeCapacity(s, type);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(std::int64_t(state.iterations() * kSections));
}

void bareLoop(benchmark::State &state, SectionType type)
{
    const bool apexUp = type == SectionType::Tipe1;
    for (auto _ : state) {
        for (const SectionData &s : sections()) {
            const bench::BareResult r
                    = bareCapacity(s.b, s.h, s.dPrime, s.AsPrime, s.d, s.As, s.fy, s.fc, apexUp);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(std::int64_t(state.iterations() * kSections));
}

void BM_OneMnApexUp(benchmark::State &state)
{
    program(state, SectionType::Tipe1);
}
void BM_BareLoopApexUp(benchmark::State &state)
{
    bareLoop(state, SectionType::Tipe1);
}
void BM_OneMnBaseUp(benchmark::State &state)
{
    program(state, SectionType::Tipe2);
}
void BM_BareLoopBaseUp(benchmark::State &state)
{
    bareLoop(state, SectionType::Tipe2);
}

} // namespace

BENCHMARK(BM_OneMnApexUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLoopApexUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneMnBaseUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLoopBaseUp)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    bool identical = true;
    for (const SectionType type : {SectionType::Tipe1, SectionType::Tipe2}) {
        const char *name = type == SectionType::Tipe1 ? "Tipe1" : "Tipe2";
        std::size_t balanced = 0;
        if (const std::size_t n = differences(type, balanced); n > 0) {
            std::fprintf(stderr,
                         "one Mn, %s: the program and the bare loop differ on %zu of %zu "
                         "sections\n",
                         name, n, kSections);
            identical = false;
        } else {
            std::printf("one Mn, %s: the program and the bare loop agree to the last bit on all "
                        "%zu sections, %zu of them with a result\n",
                        name, kSections, balanced);
        }
    }
    if (!identical)
        return 1;

    bench::MedianReporter reporter;
    if (!bench::runAlternating(argc, argv, kRepetitions, reporter))
        return 1;

    bool holds = true;
    const struct
    {
        const char *what;
        const char *program;
        const char *bare;
    } pairs[] = {
            {"one Mn, Tipe1 (median CPU time a section)", "BM_OneMnApexUp", "BM_BareLoopApexUp"},
            {"one Mn, Tipe2 (median CPU time a section)", "BM_OneMnBaseUp", "BM_BareLoopBaseUp"}};
    for (const auto &pair : pairs) {
        const auto programSeconds = reporter.seconds(pair.program);
        const auto bareSeconds = reporter.seconds(pair.bare);
        if (!programSeconds || !bareSeconds)
            continue; // filtered out
        const double perSection = 1e9 / double(kSections);
        holds = bench::ratioHolds(pair.what, *programSeconds * perSection,
                                  *bareSeconds * perSection, "ns", "bare loop", kMostRatio)
                && holds;
    }
    return holds ? 0 : 1;
}
