// The design check to a code with the search for As,req, the least tension steel for Mu, which
// takes a whole calculation at every trial area; and the curve of the chart.
#include "calc/design.h"

#include <benchmark/benchmark.h>

using namespace tarvo;

namespace {

const SectionData kWorked = sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25});

void check(benchmark::State &state, const SectionData &s, SectionType type, DesignCode code,
           std::optional<double> Mu)
{
    for (auto _ : state) {
        const DesignCheck c = checkDesign(s, type, code, Mu);
        benchmark::DoNotOptimize(c.required);
    }
}

// φMn at the largest whole area that meets the beam limit, kN-m.
double phiMnAtTheLimit(const SectionData &s, SectionType type, DesignCode code)
{
    SectionData at = s;
    at.As = double(*beamLimitArea(CodeCheck(s, type, code)));
    return *checkDesign(at, type, code).phiMn;
}

void BM_WorkedSectionWithoutMu(benchmark::State &state)
{
    check(state, kWorked, SectionType::Tipe1, DesignCode::Sni2847_2019, std::nullopt);
}
// As,req is found: 646 mm2, tension-controlled.
void BM_WorkedSectionAsRequired(benchmark::State &state)
{
    check(state, kWorked, SectionType::Tipe1, DesignCode::Sni2847_2019, 100.0);
}
// 832 mm2, base up.
void BM_WorkedSectionAsRequiredAci(benchmark::State &state)
{
    check(state, kWorked, SectionType::Tipe2, DesignCode::Aci318_19, 150.0);
}
// 931 mm2, within As,max.
void BM_WorkedSectionAsRequired2002(benchmark::State &state)
{
    check(state, kWorked, SectionType::Tipe1, DesignCode::Sni2847_2002, 120.0);
}
// No area up to the limit carries Mu.
void BM_WorkedSectionNoAreaCarries(benchmark::State &state)
{
    check(state, kWorked, SectionType::Tipe1, DesignCode::Sni2847_2019, 150.0);
}
// A large base-up section whose φMn runs nearly flat towards the limit, with Mu a
// hundred-thousandth above φMn at the limit, so that the proof that no area carries it covers
// the depths in small pieces: once the slowest of 12,000 random realistic sections, which took
// the search by halving areas about 96,000 passes.
void BM_LargeSectionNearTie(benchmark::State &state)
{
    const SectionData s = sectionWithInputs({1398, 1703, 239, 2913, 1442, 7157, 343, 61});
    const double Mu = phiMnAtTheLimit(s, SectionType::Tipe2, DesignCode::Aci318_19) * 1.00001;
    check(state, s, SectionType::Tipe2, DesignCode::Aci318_19, Mu);
}

void BM_CurveOfTheWorkedSection(benchmark::State &state)
{
    for (auto _ : state) {
        const DesignCurve curve
                = designCurve(kWorked, SectionType::Tipe1, DesignCode::Sni2847_2019);
        benchmark::DoNotOptimize(curve.points.data());
    }
}

} // namespace

BENCHMARK(BM_WorkedSectionWithoutMu);
BENCHMARK(BM_WorkedSectionAsRequired)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorkedSectionAsRequiredAci)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorkedSectionAsRequired2002)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorkedSectionNoAreaCarries)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LargeSectionNearTie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurveOfTheWorkedSection)->Unit(benchmark::kMicrosecond);
