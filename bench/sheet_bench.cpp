// Building the calculation sheet of a worked case: the calculation with all its working, the
// page painted and the PDF made, as "Save calculation sheet..." does before it writes; the
// sheet of a section with every warning, which runs on to a second page; the sheet of a title
// block of five fields of 100 kB each, as settings written by hand may hold, which is to take
// well under a second; and the layouts of the drawing and of the design chart alone, as the
// working window makes them for each paint. The sheet the window saves, with its design check,
// and the plain sheet hold a goal each, the first given beside the second.
#include "bench/goals.h"
#include "draw/chartlayout.h"
#include "draw/designchart.h"
#include "draw/sectionlayout.h"
#include "sheet/sheet.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

using namespace tarvo;

namespace {

// The goals, ms in-process: the sheet with a design check, and the plain sheet.
constexpr double kMostCheckedSheetMs = 25;
constexpr double kMostPlainSheetMs = 13;
constexpr int kRepetitions = 9;

void sheetOf(benchmark::State &state, const SectionData &section, const SheetDetails &details = {},
             const std::optional<DesignRequest> &design = std::nullopt)
{
    const QDateTime made = QDateTime::currentDateTime();
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = sheetPdf(
                calculate(section, SectionType::Tipe1, design, {.curve = true}), made, details);
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.constData());
    }
    state.counters["bytes"] = double(bytes);
}

void BM_SheetOfWorkedCase(benchmark::State &state)
{
    sheetOf(state, sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25}));
}

// The sheet the window saves: with the design check to the default code and Mu = 100 kN-m.
void BM_SheetOfWorkedCaseWithDesignCheck(benchmark::State &state)
{
    sheetOf(state, sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25}), {},
            DesignRequest{DesignCode::Sni2847_2019, 100.0});
}

void BM_SheetWithEveryWarning(benchmark::State &state)
{
    sheetOf(state, sectionWithInputs({400, -600, -10, -226, -20, -942, 0, 0}));
}

void BM_SheetWithTitleFieldsOf100kB(benchmark::State &state)
{
    const QString words = QStringLiteral("word ").repeated(20'000);
    sheetOf(state, sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25}),
            {words, words, words, words, words, words, words, words, words});
}

void BM_DrawingLayoutInTheWindow(benchmark::State &state)
{
    const Calculation calculation = calculate(
            sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25}), SectionType::Tipe1);
    const QImage window(720, 460, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const SectionDrawingLayout layout
                = sectionDrawingLayout(QRectF(8, 8, 704, 444), calculation, {}, &window);
        benchmark::DoNotOptimize(layout.labels.data());
    }
}

// The design chart of the worked section as the working window lays it out at each paint, and
// its least size, which the window asks for once the chart changes.
const Calculation &checkedWorkedCase()
{
    static const Calculation calculation = calculate(
            sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25}), SectionType::Tipe1,
            DesignRequest{DesignCode::Sni2847_2019, 100.0}, {.curve = true});
    return calculation;
}

void BM_DesignChartLayoutInTheWindow(benchmark::State &state)
{
    const Chart chart = designChart(&checkedWorkedCase());
    const QImage window(400, 460, QImage::Format_ARGB32_Premultiplied);
    const ChartOptions options{QGuiApplication::font(), 1};
    for (auto _ : state) {
        const ChartLayout layout = chartLayout(QRectF(1, 1, 398, 458), chart, options, &window);
        benchmark::DoNotOptimize(layout.labels.data());
    }
}

void BM_DesignChartLeastSize(benchmark::State &state)
{
    const Chart chart = designChart(&checkedWorkedCase());
    const QImage window(400, 460, QImage::Format_ARGB32_Premultiplied);
    const ChartOptions options{QGuiApplication::font(), 1};
    for (auto _ : state) {
        const QSizeF least = chartMinimumSize(chart, options, &window);
        benchmark::DoNotOptimize(least);
    }
}

} // namespace

BENCHMARK(BM_SheetOfWorkedCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetOfWorkedCaseWithDesignCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetWithEveryWarning)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetWithTitleFieldsOf100kB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawingLayoutInTheWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignChartLayoutInTheWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignChartLeastSize)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // No display is needed to paint a PDF.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    tarvo::bench::MedianReporter reporter;
    if (!tarvo::bench::runAlternating(argc, argv, kRepetitions, reporter))
        return 1;

    const auto checked = reporter.seconds("BM_SheetOfWorkedCaseWithDesignCheck");
    const auto plain = reporter.seconds("BM_SheetOfWorkedCase");
    bool hold = true;
    if (checked && plain)
        hold = tarvo::bench::figureHolds("sheet with a design check (median, in-process)",
                                         *checked * 1000, kMostCheckedSheetMs, *plain * 1000, "ms",
                                         "plain sheet");
    if (plain)
        hold = tarvo::bench::goalHolds("plain sheet (median, in-process)", *plain * 1000,
                                       kMostPlainSheetMs, "ms")
                && hold;
    return hold ? 0 : 1;
}
