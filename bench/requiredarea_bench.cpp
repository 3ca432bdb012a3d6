// The search for As,req by its work: the trial areas (whole calculations) and the passes a row's
// design check takes, on 100,000 realistic rows with a Mu to each code, and the CPU time of the
// slowest of 20,000 hostile rows. It fails unless the rows take at most kMostMeanTrials trial
// areas on average and kMostP99Trials at the 99th percentile, and no hostile row more than
// kMostHostileMs of CPU time.
//
// The realistic rows are those of the batch's speed (bench/batch_speed.sh): sections around the
// worked ones, both orientations, the usual steel grades and concrete strengths, and Mu from 20
// to 320 kN-m; the hostile ones put one to three inputs of a realistic section, and Mu, at
// extremes: 0, the smallest and largest doubles, negative values and the like.
#include "calc/design.h"
#include "report/designwords.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

using namespace tarvo;

namespace {

constexpr std::size_t kRows = 100000;
constexpr std::size_t kHostileRows = 20000;
constexpr double kMostMeanTrials = 8;
constexpr double kMostP99Trials = 35;
constexpr double kMostHostileMs = 5;

struct Row
{
    SectionType type;
    SectionData section;
    double Mu; // kN-m
};

// Numbers drawn from a stream that is the same every run.
class Random
{
public:
    explicit Random(std::uint64_t seed) : m_engine(seed) { }

    double operator()(double lo, double hi)
    {
        return std::uniform_real_distribution<double>(lo, hi)(m_engine);
    }

    template<typename Values> auto pick(const Values &values)
    {
        return values[std::uniform_int_distribution<std::size_t>(0,
                                                                 std::size(values) - 1)(m_engine)];
    }

private:
    std::mt19937_64 m_engine;
};

std::vector<Row> realisticRows()
{
    Random random(1);
    const double grades[] = {240, 400, 420, 500};
    const double strengths[] = {20, 25, 30, 35, 40};
    std::vector<Row> rows(kRows);
    for (Row &row : rows) {
        row.type = random(0, 1) < 0.5 ? SectionType::Tipe1 : SectionType::Tipe2;
        SectionData &s = row.section;
        s.b = std::floor(random(300, 600));
        s.h = std::floor(random(400, 900));
        s.dPrime = std::floor(random(40, 80));
        s.AsPrime = std::round(random(0, 800) * 10) / 10;
        s.d = s.h - std::floor(random(40, 80));
        s.As = std::round(random(500, 3000) * 10) / 10;
        s.fy = random.pick(grades);
        s.fc = random.pick(strengths);
        row.Mu = std::round(random(20, 320) * 100) / 100;
    }
    return rows;
}

std::vector<Row> hostileRows()
{
    Random random(2);
    const double extremes[] = {0,    1e-300, -1e-300, 1e-30, -1e-30, 1e-3, 1,    5,    20,
                               60,   100,    400,     600,   1e3,    3e3,  1e4,  1e6,  1e9,
                               1e12, 1e15,   1e30,    1e100, 1e300,  -1,   -100, -1e6, -1e300};
    const double moments[] = {0, 1e-300, 1e-6, 1, 100, 1e4, 1e6, 1e12, 1e30, 1e300};
    std::vector<Row> rows(kHostileRows);
    for (Row &row : rows) {
        row.type = random(0, 1) < 0.5 ? SectionType::Tipe1 : SectionType::Tipe2;
        std::array<double, kInputCount> inputs{random(150, 1500), random(200, 2000), 0, 0, 0, 0,
                                               random(240, 550),  random(15, 80)};
        inputs[4] = random(0.6, 0.95) * inputs[1];
        inputs[2] = random(25, inputs[4] / 4);
        inputs[5] = random(0.001, 0.04) * inputs[0] * inputs[1] / 2;
        inputs[3] = random(0, 1) < 0.2 ? 0 : random(0.001, 0.02) * inputs[0] * inputs[1] / 2;
        const int hostile = 1 + int(random(0, 3));
        for (int i = 0; i < hostile; ++i)
            inputs[std::size_t(random(0, kInputCount))] = random.pick(extremes);
        row.section = sectionWithInputs(inputs);
        row.Mu = random(0, 1) < 0.5 ? random.pick(moments) : random(0, 1000);
    }
    return rows;
}

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The value at the fraction p of the sorted values.
double percentile(std::vector<std::int64_t> values, double p)
{
    std::sort(values.begin(), values.end());
    return double(values[std::min(values.size() - 1, std::size_t(p * double(values.size())))]);
}

double mean(const std::vector<std::int64_t> &values)
{
    double sum = 0;
    for (const std::int64_t v : values)
        sum += double(v);
    return sum / double(values.size());
}

} // namespace

int main()
{
    bool holds = true;
    const std::vector<Row> rows = realisticRows();
    for (const DesignCodeInfo &info : kDesignCodes) {
        std::vector<std::int64_t> trials;
        std::vector<std::int64_t> passes;
        std::size_t found = 0;
        for (const Row &row : rows) {
            const DesignCheck check = checkDesign(row.section, row.type, info.code, row.Mu);
            trials.push_back(check.calculations);
            found += check.required.As ? 1 : 0;
            // The passes of the search alone, its depths among them.
            const CodeCheck design(row.section, row.type, info.code);
            findRequiredArea(design, row.Mu, check.McrFactored);
            passes.push_back(design.passes);
        }
        const double meanTrials = mean(trials);
        const double p99Trials = percentile(trials, 0.99);
        const bool meanHolds = meanTrials <= kMostMeanTrials;
        const bool p99Holds = p99Trials <= kMostP99Trials;
        std::printf("As,req, %s, %zu realistic rows (%zu with an As,req): calculations a row, "
                    "the section's own among them: mean %.2f (goal at most %.0f)%s, 99th "
                    "percentile %.0f (goal at most %.0f)%s, largest %.0f; passes of the search "
                    "a row, its depths among them: mean %.1f, 99th percentile %.0f\n",
                    info.shortName, rows.size(), found, meanTrials, kMostMeanTrials,
                    meanHolds ? "" : ": MISSED", p99Trials, kMostP99Trials,
                    p99Holds ? "" : ": MISSED", percentile(trials, 1), mean(passes),
                    percentile(passes, 0.99));
        holds = holds && meanHolds && p99Holds;
    }

    double worst = 0;
    const Row *slowest = nullptr;
    std::size_t stopped = 0;
    const std::vector<Row> hostile = hostileRows();
    for (const Row &row : hostile) {
        const DesignCode code = kDesignCodes[std::size_t(&row - hostile.data()) % 3].code;
        const double start = cpuSeconds();
        const DesignCheck check = checkDesign(row.section, row.type, code, row.Mu);
        const double seconds = cpuSeconds() - start;
        stopped += check.required.kind == RequiredAreaKind::SearchTooLong ? 1 : 0;
        if (seconds > worst) {
            worst = seconds;
            slowest = &row;
        }
    }
    const bool hostileHolds = worst * 1e3 <= kMostHostileMs;
    std::printf("As,req, %zu hostile rows (%zu stopped at the search's bound): the slowest "
                "design check %.3f ms CPU (goal at most %.1f ms)%s\n",
                hostile.size(), stopped, worst * 1e3, kMostHostileMs,
                hostileHolds ? "" : ": MISSED");
    if (slowest) {
        const SectionData &s = slowest->section;
        std::printf("  the slowest: Tipe %d, %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g, Mu "
                    "%.17g\n",
                    slowest->type == SectionType::Tipe1 ? 1 : 2, s.b, s.h, s.dPrime, s.AsPrime, s.d,
                    s.As, s.fy, s.fc, slowest->Mu);
    }
    return holds && hostileHolds ? 0 : 1;
}
