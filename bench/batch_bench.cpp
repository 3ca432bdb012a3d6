// The batch's work for one row, read, calculated and written, next to its parts.
#include "cli/batch.h"

#include "calc/capacity.h"
#include "data/numbertext.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace tarvo;

namespace {

// A row as a schedule holds it, and the same row with every value a whole number.
constexpr std::string_view kRow = "1,418,820,71,158.5,749,1338.1,500,25";
constexpr std::string_view kWholeRow = "1,418,820,71,158,749,1338,500,25";

void run(benchmark::State &state, std::string_view row)
{
    std::string out;
    // The room is reserved before timing starts and clear() keeps it, so iterations don't pay for
    // the string's growth while a row fits in 4096 characters.
    out.reserve(4096);
    for (auto _ : state) {
        out.clear();
        benchmark::DoNotOptimize(cli::appendBatchRow(row, out));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_BatchRow(benchmark::State &state)
{
    run(state, kRow);
}

// Set against BM_BatchRow, this shows the cost of the fractions in 158.5 and 1338.1; the steel
// areas change with them, so the search may differ slightly too.
void BM_BatchRowWholeNumbers(benchmark::State &state)
{
    run(state, kWholeRow);
}

void BM_CalculationOfTheRow(benchmark::State &state)
{
    // The fields of kRow after its leading 1, which is Tipe1 below; built outside the loop, so
    // only the calculation is timed.
    const SectionData s = sectionWithInputs({418, 820, 71, 158.5, 749, 1338.1, 500, 25});
    for (auto _ : state)
        benchmark::DoNotOptimize(computeCapacity(s, SectionType::Tipe1));
}

void BM_StrictNumber(benchmark::State &state)
{
    for (auto _ : state) {
        // One iteration reads both a fractional and a whole number, so the time reported is for
        // the pair.
        benchmark::DoNotOptimize(parseStrictNumber("1338.1"));
        benchmark::DoNotOptimize(parseStrictNumber("820"));
    }
}

void BM_NumberText(benchmark::State &state)
{
    std::array<char, kNumberTextRoom> text;
    for (auto _ : state) {
        // Both calls write from the start of the same buffer, each over the last text.
        benchmark::DoNotOptimize(numberToChars(text.data(), text.data() + text.size(), 1338.1));
        benchmark::DoNotOptimize(numberToChars(text.data(), text.data() + text.size(), 820));
    }
}

} // namespace

BENCHMARK(BM_BatchRow);
BENCHMARK(BM_BatchRowWholeNumbers);
BENCHMARK(BM_CalculationOfTheRow);
BENCHMARK(BM_StrictNumber);
BENCHMARK(BM_NumberText);
