// Building the calculation sheet of a worked case: the calculation with all its working, the
// page painted and the PDF made, as "Save calculation sheet..." does before it writes.
#include "sheet.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace tarvo;

namespace {

void BM_SheetOfWorkedCase(benchmark::State &state)
{
    const SectionData s = sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25});
    const QDateTime made = QDateTime::currentDateTime();
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = sheetPdf(calculate(s, SectionType::Tipe1), made);
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.constData());
    }
    state.counters["bytes"] = double(bytes);
}

} // namespace

BENCHMARK(BM_SheetOfWorkedCase)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // No display is needed to paint a PDF.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
