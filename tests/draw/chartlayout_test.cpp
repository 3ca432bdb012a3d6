// The charts of a calculation, laid out and painted by draw/: round ticks, 1-2-5 steps and whole
// decades; the search's and the design check's charts in every rectangle from their least size
// up, on a screen and on paper, in both languages and at a large face, with every text whole and
// clear of the others and of the plot; what each chart shows, against the calculation; and the
// painting, inside its rectangle only.
#include "draw/chartlayout.h"
#include "draw/designchart.h"
#include "draw/searchchart.h"

#include "data/language.h"
#include "report/designwords.h"
#include "support/chartchecks.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using namespace tarvo;
using namespace tarvo::test;

namespace {

// A sheet and a chart show the check's curve, which a calculation holds when asked for.
constexpr CalculationOptions kWithChart{.curve = true};

using Inputs = std::array<double, kInputCount>;

// Read by position: the sixth value, 942, is the As that the design chart tests look for by name
// and place, so changing it means changing the expected "As = 942 mm²" and the places checked for
// 942.
const Inputs kWorkedCase{400, 600, 60, 226, 520, 942, 400, 25};

// Asks for the curve each time. Without a request there is no design check, so only callers that
// pass one may dereference the result's design.
Calculation calculationOf(const Inputs &inputs, SectionType type,
                          const std::optional<DesignRequest> &request = std::nullopt)
{
    return calculate(sectionWithInputs(inputs), type, request, kWithChart);
}

// The calculations whose charts are laid out: usual ones and the extremes of each chart.
struct Case
{
    // Doubles as a key: the search chart's rows find their case by this exact text, and the first
    // match wins, so names must stay unique and a renamed case needs its row renamed too.
    const char *name;
    Inputs inputs;
    SectionType type;
    // Empty means no design check at all; a request whose second value is empty is a check without
    // Mu.
    std::optional<DesignRequest> request;
};

// Twelve cases, each laid out on three surfaces in two languages, make 72 rows, and each row lays
// out two charts in up to 51 rectangles. One more case adds six such rows and also runs through
// the painting test.
const Case kCases[] = {
        {"worked section to SNI 2847:2019, Mu 100", kWorkedCase, SectionType::Tipe1,
         DesignRequest{DesignCode::Sni2847_2019, 100.0}},
        {"worked section base up to ACI 318-19", kWorkedCase, SectionType::Tipe2,
         DesignRequest{DesignCode::Aci318_19, std::nullopt}},
        {"worked section to SNI 03-2847-2002, Mu 130", kWorkedCase, SectionType::Tipe1,
         DesignRequest{DesignCode::Sni2847_2002, 130.0}},
        {"over-reinforced, a Mu no area carries",
         {600, 600, 60, 402, 540, 9000, 400, 25},
         SectionType::Tipe2,
         DesignRequest{DesignCode::Sni2847_2019, 1e6}},
        {"a large section, large moments",
         {4000, 6000, 600, 22600, 5200, 94200, 400, 25},
         SectionType::Tipe1,
         DesignRequest{DesignCode::Sni2847_2019, 20000.0}},
        {"a small section, small moments",
         {40, 60, 6, 2.26, 52, 9.42, 400, 25},
         SectionType::Tipe1,
         DesignRequest{DesignCode::Aci318_19, 0.01}},
        {"no result: the longest search",
         {400, 600, 60, 226, 1e150, -942, 400, 25},
         SectionType::Tipe1,
         DesignRequest{DesignCode::Sni2847_2019, 100.0}},
        {"no steel and no concrete: a net force of 0",
         {400, 600, 60, 0, 520, 0, 400, 0},
         SectionType::Tipe1,
         DesignRequest{DesignCode::Sni2847_2019, std::nullopt}},
        {"a huge section",
         {1e300, 1e300, 1e299, 1e290, 9e299, 1e295, 400, 25},
         SectionType::Tipe2,
         DesignRequest{DesignCode::Sni2847_2019, 1e300}},
        {"negative sizes and areas",
         {-400, -600, -60, -226, -520, -942, -400, -25},
         SectionType::Tipe1,
         DesignRequest{DesignCode::Aci318_19, 100.0}},
        {"refused before the search",
         {400, 600, 60, 226, 0, 942, 400, 25},
         SectionType::Tipe1,
         DesignRequest{DesignCode::Sni2847_2019, 100.0}},
        {"without a design check", kWorkedCase, SectionType::Tipe1, std::nullopt},
};

// Where a chart is laid out: a screen, and a PDF page as the calculation sheet's.
struct Surface
{
    const char *name;
    // A factory rather than a device, so each row of the test makes and owns its own.
    std::function<std::unique_ptr<QPaintDevice>()> device;
    double points; // of the face
    // The unit for line widths in the device's own dots: 1 on a screen, and on the PDF page the
    // dots in 0.15 mm, 600 / 25.4 * 0.15, or about 3.54.
    double lineUnit;
};

// A function, not a constant, because the application's font can be asked for only once the
// application exists. The rows of the layout test store indexes into this list and the test builds
// it again, so the order must be the same at each call.
std::vector<Surface> surfaces()
{
    return {
            {"screen", [] { return std::make_unique<QImage>(1, 1, QImage::Format_RGB32); },
             QGuiApplication::font().pointSizeF(), 1},
            {"screen, a face twice the size",
             [] { return std::make_unique<QImage>(1, 1, QImage::Format_RGB32); },
             2 * QGuiApplication::font().pointSizeF(), 1},
            {"PDF page at 600 dpi",
             [] {
                 // The writer serves for measuring: the layout check takes its device as const,
                 // and a painter can't be begun on that, so nothing is painted under this file
                 // name.
                 auto pdf = std::make_unique<QPdfWriter>(QStringLiteral("unused.pdf"));
                 // Must agree with the 600 in the line unit below, or the lines would no longer be
                 // 0.15 mm wide.
                 pdf->setResolution(600);
                 return pdf;
             },
             7, 600 / 25.4 * 0.15},
    };
}

// The size is in points, so the resolution of the device the chart is measured on decides how many
// dots the text takes: 7 points are about 58 dots at 600 dpi.
ChartOptions optionsFor(double points, double lineUnit)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    return {font, lineUnit};
}

// Lays the chart out in one rectangle after another and gathers what chartFaults reports, each
// fault with the size it came from. An empty list means that every rectangle passed.
QStringList facesOfEveryRectangle(const Chart &chart, const ChartOptions &options,
                                  const QPaintDevice *device)
{
    QStringList faults;
    const QSizeF least = chartMinimumSize(chart, options, device);
    // Written as a negated "greater than 0", so that a width or height that is not a number is
    // refused as well; "<= 0" would let it through.
    if (!(least.width() > 0 && least.height() > 0))
        return {QStringLiteral("no least size")};
    // From the least size up to three times it, odd steps each way, and far beyond it.
    std::vector<QSizeF> sizes;
    // 49 sizes: widths from 1 to 3.022 times the least, heights from 1 to 2.746 times. The first,
    // with i and j at 0, is the least size itself, the tightest rectangle a chart must fit.
    for (int i = 0; i <= 6; ++i) {
        for (int j = 0; j <= 6; ++j)
            sizes.emplace_back(least.width() * (1 + i * 0.337), least.height() * (1 + j * 0.291));
    }
    // Stretched one way while the other stays at its least, a shape the grid above doesn't come
    // near.
    sizes.emplace_back(least.width() * 9, least.height());
    sizes.emplace_back(least.width(), least.height() * 9);
    for (const QSizeF &size : sizes) {
        // The corner is neither at the origin nor on whole units, so a place reckoned from 0
        // instead of from the rectangle would be off by 7.5 and 3.25.
        const ChartLayout layout
                = chartLayout(QRectF(QPointF(7.5, 3.25), size), chart, options, device);
        for (const QString &fault : chartFaults(layout))
            faults << QStringLiteral("%1 x %2: %3").arg(size.width()).arg(size.height()).arg(fault);
        // Keeps a failing row's message short. The faults of one size are added together before
        // this test, so the list can end longer than 11; stopping early can't turn a failure into
        // a pass, as the list is no longer empty.
        if (faults.size() > 10)
            break;
    }
    return faults;
}

// The part of the image that is not white.
QRect drawnArea(const QImage &image)
{
    // Starts as a null rectangle, which a union ignores, so the first pixel found sets the area
    // and later ones widen it. If nothing was drawn it stays null, with a width and height of 0.
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // An exact comparison: the faintest grey at a smoothed edge counts as drawn. The image
            // must have been filled with white beforehand.
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                drawn |= QRect(x, y, 1, 1);
        }
    }
    return drawn;
}

} // namespace

// Qt Test runs the private slots as tests, apart from a few reserved names such as cleanup. A slot
// ending in _data fills the table for the slot of the same name, which then runs once for each
// row, so the two names must stay paired.
class ChartLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void stepsAreRound_data();
    void stepsAreRound();
    void ticksReachRoundEnds_data();
    void ticksReachRoundEnds();
    void tickTexts_data();
    void tickTexts();
    void everyTextStandsWholeAndClearAtEverySize_data();
    void everyTextStandsWholeAndClearAtEverySize();
    void searchChartShowsEveryPassALogScaleCan_data();
    void searchChartShowsEveryPassALogScaleCan();
    void designChartShowsTheCurvesTheMarksAndTheBands_data();
    void designChartShowsTheCurvesTheMarksAndTheBands();
    void linesAreWhereTheirValuesAre();
    void moreRoomGivesMoreTicks();
    void paintsInsideItsRectangleOnly();
    void paintsOnAPdfPage();
};

// Runs after each test and each row, failed or not. The layout test leaves the program in
// Indonesian on half of its rows, while later tests compare English names such as "beam limit, As
// = ".
void ChartLayoutTest::cleanup()
{
    setLanguage(Language::English);
}

// The expected step is the next of 1, 2 or 5 times a power of ten that is not below the rough one:
// 2.5 gives 5 and 1234 gives 2000, while 0.2 is kept. Where only whole numbers will do, 0.3 goes
// up to 1, and a rough step of 0 or not a number gives 1.
void ChartLayoutTest::stepsAreRound_data()
{
    QTest::addColumn<double>("rough");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<double>("step");
    QTest::newRow("one") << 1.0 << false << 1.0;
    QTest::newRow("just above one") << 1.1 << false << 2.0;
    QTest::newRow("between two and five") << 2.5 << false << 5.0;
    QTest::newRow("between five and ten") << 7.0 << false << 10.0;
    QTest::newRow("a thousand and more") << 1234.0 << false << 2000.0;
    QTest::newRow("below one") << 0.07 << false << 0.1;
    QTest::newRow("a fifth") << 0.2 << false << 0.2;
    QTest::newRow("whole numbers only: below one") << 0.3 << true << 1.0;
    QTest::newRow("whole numbers only: above one") << 3.0 << true << 5.0;
    QTest::newRow("no length") << 0.0 << false << 1.0;
    QTest::newRow("no number") << std::nan("") << false << 1.0;
}

void ChartLayoutTest::stepsAreRound()
{
    QFETCH(double, rough);
    QFETCH(bool, whole);
    QFETCH(double, step);
    // Doubles are compared with a small relative tolerance here, so steps such as 0.1 needn't
    // match to the last bit.
    QCOMPARE(niceStep(rough, whole), step);
    // The next step must be round and also truly larger: one that returned its argument would pass
    // the first check but never let a caller reach a coarser axis.
    QVERIFY(isRoundStep(nextNiceStep(step)));
    QVERIFY(nextNiceStep(step) > step);
}

// On a linear axis the step is a distance; on a logarithmic one it is a number of decades. With a
// step of 2, 4e-5 goes down to 1e-6, not 1e-5, because the exponents are multiples of the step. An
// axis from 5 to 5 is widened by a step each way, to 4 and 6.
void ChartLayoutTest::ticksReachRoundEnds_data()
{
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("step");
    QTest::addColumn<QList<double>>("ticks");
    QTest::newRow("areas to past the balanced area")
            << false << 0.0 << 1837.0 << 500.0 << QList<double>{0, 500, 1000, 1500, 2000};
    QTest::newRow("moments below zero")
            << false << -3.2 << 0.4 << 1.0 << QList<double>{-4, -3, -2, -1, 0, 1};
    QTest::newRow("tenths") << false << 0.05 << 0.32 << 0.1 << QList<double>{0, 0.1, 0.2, 0.3, 0.4};
    QTest::newRow("an axis of no length") << false << 5.0 << 5.0 << 1.0 << QList<double>{4, 5, 6};
    QTest::newRow("decades") << true << 4e-5 << 2.1e5 << 1.0
                             << QList<double>{1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1,
                                              10,   100,  1e3,  1e4,  1e5,  1e6};
    QTest::newRow("every other decade")
            << true << 4e-5 << 2.1e5 << 2.0 << QList<double>{1e-6, 1e-4, 1e-2, 1, 100, 1e4, 1e6};
    QTest::newRow("one decade exactly") << true << 1e-4 << 1e-3 << 1.0 << QList<double>{1e-4, 1e-3};
}

void ChartLayoutTest::ticksReachRoundEnds()
{
    QFETCH(bool, logarithmic);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, step);
    QFETCH(QList<double>, ticks);
    const AxisTicks axis = logarithmic ? logTicks(from, to, step) : linearTicks(from, to, step);
    // Checked before the loop, which indexes the axis' values by the expected count.
    QCOMPARE(axis.values.size(), std::size_t(ticks.size()));
    // The tolerance is relative, so summed steps such as 0.1 + 0.2 pass for 0.3. At a tick of 0 it
    // is 0 too: that tick must be exactly 0, and the comparison needs its "or equal".
    for (qsizetype i = 0; i < ticks.size(); ++i)
        QVERIFY2(std::abs(axis.values[std::size_t(i)] - ticks[i]) <= 1e-9 * std::abs(ticks[i]),
                 qPrintable(QString::number(axis.values[std::size_t(i)])));
    // The axis spans its ticks, not the data: data up to 1837 gives an axis that ends at 2000.
    QCOMPARE(axis.from, axis.values.front());
    QCOMPARE(axis.to, axis.values.back());
}

// The step, not the value, sets the number of decimals: none for 500, one for 0.1, two for 0.01.
// That way the texts along one axis have the same number of decimals.
void ChartLayoutTest::tickTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 1500.0 << 500.0 << "1500";
    QTest::newRow("a tenth's decimal") << 0.3 << 0.1 << "0.3";
    QTest::newRow("a half's") << 2.5 << 0.5 << "2.5";
    QTest::newRow("hundredths") << 0.07 << 0.01 << "0.07";
    QTest::newRow("negative, with a minus sign") << -50.0 << 50.0 << "\u221250";
    // In doubles this sum is about 5.6e-17, not 0. It must read as a plain zero with the step's
    // one decimal, without a sign or an exponent.
    QTest::newRow("zero as a sum rounds it") << 0.1 + 0.2 - 0.3 << 0.1 << "0.0";
}

void ChartLayoutTest::tickTexts()
{
    QFETCH(double, value);
    QFETCH(double, step);
    QFETCH(QString, text);
    QCOMPARE(linearTickText(value, step), text);
    // Only the exponent is written for a decade, with the same minus sign U+2212 as on a linear
    // axis. These three checks don't depend on the row.
    QCOMPARE(decadeExponentText(1e-4), QStringLiteral("\u22124"));
    QCOMPARE(decadeExponentText(1e6), QStringLiteral("6"));
    QCOMPARE(decadeExponentText(1), QStringLiteral("0"));
}

void ChartLayoutTest::everyTextStandsWholeAndClearAtEverySize_data()
{
    QTest::addColumn<int>("surface");
    QTest::addColumn<int>("calculation");
    QTest::addColumn<bool>("indonesian");
    const std::vector<Surface> all = surfaces();
    for (std::size_t s = 0; s < all.size(); ++s) {
        for (std::size_t c = 0; c < std::size(kCases); ++c) {
            for (const bool indonesian : {false, true})
                QTest::addRow("%s, %s, %s", all[s].name, kCases[c].name,
                              indonesian ? "Indonesian" : "English")
                        << int(s) << int(c) << indonesian;
        }
    }
}

// Both charts, in every rectangle from their least size to far beyond it.
void ChartLayoutTest::everyTextStandsWholeAndClearAtEverySize()
{
    QFETCH(int, surface);
    QFETCH(int, calculation);
    QFETCH(bool, indonesian);
    // Set before the charts are made, since a chart holds its title and names as finished strings.
    QVERIFY(setLanguage(indonesian ? Language::Indonesian : Language::English));
    const std::vector<Surface> all = surfaces();
    const Surface &on = all[std::size_t(surface)];
    // Owned here and only lent below, so it outlives each layout measured on it.
    const std::unique_ptr<QPaintDevice> device = on.device();
    const Case &c = kCases[calculation];
    const Calculation calc = calculationOf(c.inputs, c.type, c.request);
    const ChartOptions options = optionsFor(on.points, on.lineUnit);
    for (const Chart &chart : {searchChart(&calc).chart, designChart(&calc)}) {
        const QStringList faults = facesOfEveryRectangle(chart, options, device.get());
        QVERIFY2(
                faults.isEmpty(),
                qPrintable(chart.title + QStringLiteral(": ") + faults.join(QStringLiteral("\n"))));
    }
}

void ChartLayoutTest::searchChartShowsEveryPassALogScaleCan_data()
{
    QTest::addColumn<QString>("calculation");
    QTest::addColumn<int>("unplotted");
    QTest::newRow("worked section") << "worked section to SNI 2847:2019, Mu 100" << 0;
    QTest::newRow("the longest search, without a result") << "no result: the longest search" << 0;
    // The first pass balances with a net force of exactly 0.
    QTest::newRow("a net force of 0") << "no steel and no concrete: a net force of 0" << 1;
    QTest::newRow("no search") << "refused before the search" << 0;
}

// One point a pass a log scale can show, at its |ΔF|; the tolerance a dashed level.
void ChartLayoutTest::searchChartShowsEveryPassALogScaleCan()
{
    QFETCH(QString, calculation);
    QFETCH(int, unplotted);
    // Looks the case up by name rather than by index, so cases can be added or moved without
    // touching these rows.
    const auto found = std::find_if(std::begin(kCases), std::end(kCases), [&](const Case &c) {
        return calculation == QLatin1String(c.name);
    });
    // Stops the test on a name that matches no case, before the end of the array would be
    // dereferenced.
    QVERIFY(found != std::end(kCases));
    const Case &c = *found;
    const Calculation calc = calculationOf(c.inputs, c.type, c.request);
    const SearchChart search = searchChart(&calc);
    QCOMPARE(search.unplotted, unplotted);
    QCOMPARE(search.chart.title, QStringLiteral("|ΔF| of each pass"));
    QVERIFY(search.chart.y.logarithmic);
    // Two lines on each row, even where the search was refused: the forces' curve may be empty,
    // but it and the tolerance keep their places 0 and 1.
    QCOMPARE(search.chart.lines.size(), std::size_t(2));
    const ChartLine &forces = search.chart.lines[0];
    const ChartLine &tolerance = search.chart.lines[1];
    QCOMPARE(forces.kind, ChartLine::Kind::Curve);
    QCOMPARE(forces.points.size(), calc.trace.size() - std::size_t(unplotted));
    // A point's x is the number of its pass counted from 1, so a point at 2 belongs to trace[1]. A
    // pass that can't be plotted leaves a gap instead of shifting the numbers of those after it.
    for (const QPointF &point : forces.points)
        QCOMPARE(point.y(), std::abs(calc.trace[std::size_t(point.x()) - 1].deltaF));
    QCOMPARE(tolerance.kind, ChartLine::Kind::Level);
    QCOMPARE(tolerance.at, 0.0001);
    QCOMPARE(tolerance.name, QStringLiteral("tolerance 0.0001 N"));
    QCOMPARE(tolerance.stroke.style, Qt::DashLine);
    // The axis of the forces holds them and the tolerance, up to 10^±300, where a force beyond
    // is drawn at its end.
    for (const QPointF &point : forces.points) {
        QVERIFY(std::clamp(point.y(), 1e-300, 1e300) >= search.chart.y.from);
        QVERIFY(std::clamp(point.y(), 1e-300, 1e300) <= search.chart.y.to);
    }
    // Stands outside the loop because a chart without any points must still reach down to the
    // tolerance.
    QVERIFY(search.chart.y.from <= 0.0001);
}

void ChartLayoutTest::designChartShowsTheCurvesTheMarksAndTheBands_data()
{
    // The shared helper must supply both columns fetched by the test: the code as an int, and the
    // expected band names in their order from left to right, an empty list where no bands are
    // expected.
    addDesignChartBandRows();
}

// φMn and Mn at every point of the curve; As, As,req and the beam limit upright, Mu level; the
// strain classes side by side, each from one class area to the next.
void ChartLayoutTest::designChartShowsTheCurvesTheMarksAndTheBands()
{
    QFETCH(int, code);
    QFETCH(QStringList, bands);
    const Calculation calc = calculationOf(kWorkedCase, SectionType::Tipe1,
                                           DesignRequest{DesignCode(code), 100.0});
    const DesignCheck &check = *calc.design;
    // Made anew from the same section, type and code, so that the chart is compared with a curve
    // it was not handed.
    const DesignCurve curve = designCurve(calc.section, SectionType::Tipe1, DesignCode(code));
    const Chart chart = designChart(&calc);
    QCOMPARE(chart.title,
             QStringLiteral("\u03c6Mn and Mn against As, ")
                     + QString::fromUtf8(designCodeInfo(DesignCode(code)).shortName));

    QStringList names;
    for (const ChartBand &band : chart.bands)
        names << band.name;
    QCOMPARE(names, bands);
    // Only a row that expects bands may read the class areas, which are optional. The names were
    // compared just above, so the chart has as many bands as the row lists.
    if (!bands.isEmpty()) {
        QCOMPARE(chart.bands[0].from, 0.0);
        QCOMPARE(chart.bands[0].to, *curve.AsTensionControlled);
        QCOMPARE(chart.bands[1].from, *curve.AsTensionControlled);
        QCOMPARE(chart.bands[1].to, *curve.AsCompressionControlled);
        QCOMPARE(chart.bands[2].from, *curve.AsCompressionControlled);
        // The last on to the axis' end.
        QCOMPARE(chart.bands[2].to, std::numeric_limits<double>::infinity());
    }

    // Finds the first line whose name starts with the text, or null. "Mn" doesn't find "φMn",
    // whose first letter differs. The pointer leads into the chart's own lines, so it holds only
    // while the chart is unchanged.
    const auto named = [&chart](const QString &start) -> const ChartLine * {
        for (const ChartLine &line : chart.lines) {
            if (line.name.startsWith(start))
                return &line;
        }
        return nullptr;
    };
    const ChartLine *nominal = named(QStringLiteral("Mn"));
    const ChartLine *design = named(QStringLiteral("\u03c6Mn"));
    QVERIFY(nominal && design);
    QCOMPARE(design->points.size(), curve.points.size());
    for (std::size_t i = 0; i < design->points.size(); ++i) {
        QCOMPARE(design->points[i].x(), curve.points[i].As);
        QCOMPARE(design->points[i].y(), curve.points[i].phiMn);
        QCOMPARE(nominal->points[i].y(), curve.points[i].Mn);
    }
    // A failed check in here leaves the lambda only: the test is marked as failed, yet the calls
    // after it still run. A line not found is reported before it could be dereferenced.
    const auto upright = [&](const QString &name, double As) {
        const ChartLine *line = named(name);
        QVERIFY2(line, qPrintable(name));
        QCOMPARE(line->kind, ChartLine::Kind::Upright);
        QCOMPARE(line->at, As);
    };
    upright(QStringLiteral("As = 942 mm²"), 942);
    upright(QStringLiteral("As,req = %1 mm²").arg(*check.required.As), double(*check.required.As));
    // Only the start of the name is given, so the figure written in it is not compared; the place
    // of the line is.
    upright(QStringLiteral("beam limit, As = "), *curve.AsBeamLimit);
    const ChartLine *Mu = named(QStringLiteral("Mu = 100.00 kN·m"));
    QVERIFY(Mu);
    QCOMPARE(Mu->kind, ChartLine::Kind::Level);
    QCOMPARE(Mu->at, 100.0);
    // The least φMn of the minimum steel, 1.2·Mcr, as a level named so.
    const ChartLine *cracking
            = named(QStringLiteral("1.2\u00b7Mcr = %1 kN·m").arg(*check.McrFactored, 0, 'f', 2));
    QVERIFY(cracking);
    QCOMPARE(cracking->kind, ChartLine::Kind::Level);
    QCOMPARE(cracking->at, *check.McrFactored);
    // The axes hold the curve and Mu, from no steel to past the balanced area.
    QCOMPARE(chart.x.from, 0.0);
    QCOMPARE(chart.x.to, curve.AsEnd);
    // φ is below 1, so for moments of 0 or more Mn is the upper curve and φMn the lower: one is
    // held against the top of the axis and the other against the bottom.
    for (const DesignCurvePoint &point : curve.points)
        QVERIFY(point.Mn <= chart.y.to && point.phiMn >= chart.y.from);

    // Without Mu there is no level but 1.2·Mcr, and no As,req; without a check, axes alone.
    const Calculation noMu
            = calculationOf(kWorkedCase, SectionType::Tipe1, DesignRequest{DesignCode(code), {}});
    // The temporary chart lives through the loop because its member is named directly. Reached
    // through a function that returns a reference, the lines could be gone before the first pass.
    for (const ChartLine &line : designChart(&noMu).lines) {
        QVERIFY(line.kind != ChartLine::Kind::Level
                || line.name.startsWith(QStringLiteral("1.2\u00b7Mcr")));
        QVERIFY(!line.name.startsWith(QStringLiteral("As,req")));
    }
    const Calculation unchecked = calculationOf(kWorkedCase, SectionType::Tipe1);
    QVERIFY(designChart(&unchecked).lines.empty());
    QVERIFY(designChart(nullptr).title.isEmpty());

    // A calculation made without the curve gets the same chart: the curve is made for it.
    const Calculation without = calculate(sectionWithInputs(kWorkedCase), SectionType::Tipe1,
                                          DesignRequest{DesignCode(code), 100.0});
    // Makes sure this calculation really lacks the curve; if it held one, the comparison below
    // would not show that the chart makes its own.
    QVERIFY(!without.codeRun->curve);
    const Chart made = designChart(&without);
    QCOMPARE(made.lines.size(), chart.lines.size());
    for (std::size_t i = 0; i < made.lines.size(); ++i) {
        QCOMPARE(made.lines[i].name, chart.lines[i].name);
        QCOMPARE(made.lines[i].points, chart.lines[i].points);
        QCOMPARE(made.lines[i].at, chart.lines[i].at);
    }
    QCOMPARE(made.bands.size(), chart.bands.size());
    QCOMPARE(made.x.to, chart.x.to);
    QCOMPARE(made.y.to, chart.y.to);
}

// The strokes of the lines at the places of their values: an upright line at its As across the
// plot, the level at its Mu, a curve through its points.
void ChartLayoutTest::linesAreWhereTheirValuesAre()
{
    const Calculation calc = calculationOf(kWorkedCase, SectionType::Tipe1,
                                           DesignRequest{DesignCode::Sni2847_2019, 100.0});
    const ChartLayout layout
            = chartLayout(QRectF(0, 0, 500, 400), designChart(&calc), optionsFor(9, 1));
    QVERIFY(chartFaults(layout).isEmpty());
    const QRectF &plot = layout.plot;
    // Compares whole point lists in their order, so a line counts as found only if drawn in the
    // direction given: uprights from bottom to top, levels from left to right.
    const auto stroked = [&layout](const QPolygonF &points) {
        return std::any_of(layout.shapes.begin(), layout.shapes.end(),
                           [&points](const DrawnShape &shape) { return shape.points == points; });
    };
    const double x = layout.xOf(942);
    QVERIFY(x > plot.left() && x < plot.right());
    QVERIFY(stroked(QPolygonF{QPointF(x, plot.bottom()), QPointF(x, plot.top())}));
    const double y = layout.yOf(100);
    QVERIFY(y > plot.top() && y < plot.bottom());
    QVERIFY(stroked(QPolygonF{QPointF(plot.left(), y), QPointF(plot.right(), y)}));
    QPolygonF curve;
    // Takes the second line by its place in the list, so the design chart must keep one of its
    // curves there.
    for (const QPointF &p : layout.chart.lines[1].points)
        curve << QPointF(layout.xOf(p.x()), layout.yOf(p.y()));
    QVERIFY(stroked(curve));
    // The axes' ends at the plot's edges.
    QCOMPARE(layout.xOf(layout.x.from), plot.left());
    QCOMPARE(layout.xOf(layout.x.to), plot.right());
    // Pixels count downwards while values grow upwards, so the axis' start belongs at the bottom
    // edge.
    QCOMPARE(layout.yOf(layout.y.from), plot.bottom());
    QCOMPARE(layout.yOf(layout.y.to), plot.top());
}

// A larger plot holds finer steps; its ticks never crowd their texts.
void ChartLayoutTest::moreRoomGivesMoreTicks()
{
    const Calculation calc = calculationOf(kWorkedCase, SectionType::Tipe1,
                                           DesignRequest{DesignCode::Sni2847_2019, 100.0});
    const Chart chart = designChart(&calc);
    const ChartOptions options = optionsFor(9, 1);
    // No device is given here or in the two layouts below, so the least size and the layouts are
    // measured alike.
    const QSizeF least = chartMinimumSize(chart, options);
    const ChartLayout small = chartLayout(QRectF(QPointF(0, 0), least), chart, options);
    const ChartLayout large = chartLayout(QRectF(QPointF(0, 0), least * 4), chart, options);
    QVERIFY(small.x.values.size() < large.x.values.size());
    QVERIFY(small.y.values.size() < large.y.values.size());
    // At most 11 ticks, ten steps, however large the plot: the steps must grow coarser again
    // instead of filling the room.
    QVERIFY(large.x.values.size() <= 11 && large.y.values.size() <= 11);
}

// Whatever the case, nothing is painted outside the rectangle, and something inside it.
void ChartLayoutTest::paintsInsideItsRectangleOnly()
{
    for (const Case &c : kCases) {
        const Calculation calc = calculationOf(c.inputs, c.type, c.request);
        for (const Chart &chart : {searchChart(&calc).chart, designChart(&calc)}) {
            QImage image(520, 420, QImage::Format_RGB32);
            image.fill(Qt::white);
            // Leaves a white margin of 20 pixels on each of the four sides of the 520 by 420
            // image, where a stroke that strays outside would show.
            const QRect inside(20, 20, 480, 380);
            {
                // The painter must end before the image is read, hence the inner block.
                QPainter painter(&image);
                paintChart(painter, QRectF(inside), chart, optionsFor(9, 1));
            }
            const QRect drawn = drawnArea(image);
            QVERIFY2(inside.contains(drawn), c.name);
            // Measures the extent of what was drawn, not its amount. It also holds for the case
            // without a design check, whose design chart has no lines and must still draw its
            // axes.
            QVERIFY2(drawn.width() > 300 && drawn.height() > 250, c.name);
        }
    }
}

void ChartLayoutTest::paintsOnAPdfPage()
{
    // Declared outside the block so that it outlives the writer. The painter, made last, ends
    // first, and the bytes are complete only once both are gone.
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(1200);
        QPainter painter(&pdf);
        QVERIFY(painter.isActive());
        // Uses the same 1200 as the resolution above: about 47.2 dots to a millimetre, so a line
        // unit of 0.15 mm is some 7.1 dots and the rectangle about 5669 by 3780.
        const double dotsPerMm = 1200 / 25.4;
        const Calculation calc = calculationOf(kWorkedCase, SectionType::Tipe1,
                                               DesignRequest{DesignCode::Sni2847_2019, 100.0});
        const ChartOptions options = optionsFor(7, 0.15 * dotsPerMm);
        const QRectF rect(20 * dotsPerMm, 20 * dotsPerMm, 120 * dotsPerMm, 80 * dotsPerMm);
        // Measured on the writer itself, as the widths of the texts depend on its resolution. The
        // layout checked here is the very one painted next.
        const ChartLayout layout = chartLayout(rect, designChart(&calc), options, &pdf);
        QVERIFY(chartFaults(layout).isEmpty());
        paintChartLayout(painter, layout);
    }
    QVERIFY(buffer.data().startsWith("%PDF"));
    QVERIFY(buffer.data().size() > 2000);
}

// Creates the application before any test runs, which the fonts and surfaces() need. The moc file
// is included below because the class with Q_OBJECT is declared in a source file, not a header.
QTEST_MAIN(ChartLayoutTest)
#include "chartlayout_test.moc"
