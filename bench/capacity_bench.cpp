// One whole calculation, on the worked sections and on inputs whose forces never balance, and
// the working the window adds to it.
#include "calc/calculation.h"

#include <benchmark/benchmark.h>

using namespace tarvo;

namespace {

void run(benchmark::State &state, const SectionData &s, SectionType type)
{
    int passes = 0;
    for (auto _ : state) {
        const CapacityResult r = computeCapacity(s, type);
        passes = r.passes;
        benchmark::DoNotOptimize(r);
    }
    state.counters["passes"] = passes;
}

void BM_ApexUp(benchmark::State &state)
{
    run(state, sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25}), SectionType::Tipe1);
}
void BM_BaseUp(benchmark::State &state)
{
    run(state, sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25}), SectionType::Tipe2);
}
void BM_BaseUpOverReinforced(benchmark::State &state)
{
    run(state, sectionWithInputs({600, 600, 60, 402, 540, 9000, 400, 25}), SectionType::Tipe2);
}
void BM_NoSteel(benchmark::State &state)
{
    run(state, sectionWithInputs({400, 600, 60, 0, 520, 0, 400, 25}), SectionType::Tipe1);
}
// Never balances: the trial depth closes in on 0 until it reaches the smallest numbers.
void BM_NegativeSteelArea(benchmark::State &state)
{
    run(state, sectionWithInputs({400, 600, 60, 226, 520, -942, 400, 25}), SectionType::Tipe1);
}
// Never balances: the bracket shrinks to neighbouring numbers near d.
void BM_HugeSteelArea(benchmark::State &state)
{
    run(state, sectionWithInputs({400, 600, 60, 226, 520, 10000000000, 400, 25}),
        SectionType::Tipe1);
}
// The longest search there is: from a depth so large that the block force is only just
// finite, down to the smallest numbers.
void BM_HugeDepthNeverBalances(benchmark::State &state)
{
    run(state, sectionWithInputs({400, 600, 60, 226, 1e150, -942, 400, 25}), SectionType::Tipe1);
}

// The same search with every pass recorded, as the working window asks for it.
void BM_ApexUpWithTrace(benchmark::State &state)
{
    const SectionData s = sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25});
    for (auto _ : state) {
        std::vector<SearchPass> trace;
        const CapacityResult r = computeCapacity(s, SectionType::Tipe1, &trace);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(trace.data());
    }
}
// Everything one press of RUN works out: the search with its trace, the checks and the
// balanced steel area, which takes a whole calculation for each of its trial areas.
void BM_ApexUpWithAllWorking(benchmark::State &state)
{
    const SectionData s = sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25});
    for (auto _ : state) {
        const Calculation c = calculate(s, SectionType::Tipe1);
        benchmark::DoNotOptimize(c.balanced);
    }
}

} // namespace

BENCHMARK(BM_ApexUp);
BENCHMARK(BM_ApexUpWithTrace);
BENCHMARK(BM_ApexUpWithAllWorking)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaseUp);
BENCHMARK(BM_BaseUpOverReinforced);
BENCHMARK(BM_NoSteel);
BENCHMARK(BM_NegativeSteelArea);
BENCHMARK(BM_HugeSteelArea);
BENCHMARK(BM_HugeDepthNeverBalances);
