// Filling the working window and painting each of its pages once, for the worked section and
// for the longest search there is; the Design page with its chart; and the calculation the
// main window makes at every RUN.
#include "calc/calculation.h"
#include "ui/working/workingwindow.h"

#include <QApplication>
#include <QPixmap>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace tarvo;

namespace {

void fill(benchmark::State &state, const SectionData &s, SectionType type)
{
    const auto calculation = std::make_shared<const Calculation>(calculate(s, type));
    WorkingWindow window;
    window.show();
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("pages"));
    for (auto _ : state) {
        window.showCalculation(calculation);
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            const QPixmap picture = window.grab();
            benchmark::DoNotOptimize(picture);
        }
        pages->setCurrentIndex(0);
    }
    state.counters["passes"] = calculation->result.passes;
}

void BM_FillWorkingWindowWorkedSection(benchmark::State &state)
{
    fill(state, sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25}), SectionType::Tipe1);
}

// About 1,600 passes: a depth so large that the block force is only just finite, down to the
// smallest numbers.
void BM_FillWorkingWindowLongestSearch(benchmark::State &state)
{
    fill(state, sectionWithInputs({400, 600, 60, 226, 1e150, -942, 400, 25}), SectionType::Tipe1);
}

// The Design page of the worked section checked to SNI 2847:2019 with Mu = 100 kN-m: the
// window filled (the Design page's rows, bar sets and its chart) and the page painted. The
// check itself, with As,req and the chart's curve, is made once, as RUN makes it.
void BM_FillAndPaintDesignPage(benchmark::State &state)
{
    const auto calculation = std::make_shared<const Calculation>(
            calculate(sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25}), SectionType::Tipe1,
                      DesignRequest{DesignCode::Sni2847_2019, 100.0}, {.curve = true}));
    WorkingWindow window;
    window.show();
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("pages"));
    pages->setCurrentIndex(pages->count() - 1);
    for (auto _ : state) {
        window.showCalculation(calculation);
        const QPixmap picture = window.grab();
        benchmark::DoNotOptimize(picture);
    }
}

// What RUN calculates: the search with its trace, the checks and the balanced steel area.
void BM_CalculateAsRunDoes(benchmark::State &state)
{
    const SectionData s = sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25});
    for (auto _ : state) {
        const Calculation c = calculate(s, SectionType::Tipe1);
        benchmark::DoNotOptimize(c);
    }
}

} // namespace

BENCHMARK(BM_FillWorkingWindowWorkedSection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillWorkingWindowLongestSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillAndPaintDesignPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateAsRunDoes)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Headless unless a platform is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's notes on what it cannot do to windows are no news here.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (!text.startsWith(QLatin1String("This plugin does not support")))
            fprintf(stderr, "%s%s\n", type == QtWarningMsg ? "Warning: " : "", qPrintable(text));
    });
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
