// The drawing of a calculation: every case, odd ones included, is drawn inside its rectangle
// and only there, the section is drawn to scale (on paper at a standard scale), its depths and
// base are dimensioned with their values, and every text stands clear of every other text and
// of every line.
#include "draw/sectiondrawing.h"

#include "support/layoutchecks.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using namespace tarvo;

namespace {

using Inputs = std::array<double, kInputCount>;

Calculation calculationOf(const Inputs &inputs, SectionType type)
{
    return calculate(sectionWithInputs(inputs), type);
}

const Inputs kWorkedCase{400, 600, 60, 226, 520, 942, 400, 25};

// Where the drawing of a calculation is laid out: a window's drawing at its least and at its
// usual size, and the calculation sheet's on a PDF page.
struct Surface
{
    const char *name;
    QRectF rect;
    SectionDrawingOptions options;
    const QPaintDevice *device;
};

std::vector<Surface> surfaces(const QPaintDevice &sheetPage)
{
    const double dotsPerMm = sheetPage.logicalDpiY() / 25.4;
    SectionDrawingOptions sheet;
    sheet.unit = dotsPerMm;
    sheet.unitsPerPaperMm = dotsPerMm;
    sheet.sectionHeading = false;
    return {
            {"window at its least size", QRectF(8, 8, 404, 264), {}, nullptr},
            {"window at its usual size", QRectF(8, 8, 704, 444), {}, nullptr},
            {"calculation sheet", QRectF(0, 0, 180 * dotsPerMm, 100 * dotsPerMm), sheet,
             &sheetPage},
    };
}

// Paints calculation into a white image with a margin of white around its rectangle.
QImage paint(const Calculation &calculation, QSize size = {900, 580}, int margin = 24)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintSectionDrawing(painter, QRectF(image.rect().adjusted(margin, margin, -margin, -margin)),
                        calculation);
    return image;
}

bool isWhite(QRgb pixel)
{
    return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

// Red, or red blended into the grey of the concrete by antialiasing.
bool isRed(QRgb pixel)
{
    return qRed(pixel) > qGreen(pixel) + 40 && qRed(pixel) > qBlue(pixel) + 40;
}

bool isDark(QRgb pixel)
{
    return qRed(pixel) < 110 && qGreen(pixel) < 110 && qBlue(pixel) < 110;
}

// The red pixels of row y between x1 and x2.
int redPixels(const QImage &image, int y, double x1, double x2)
{
    int count = 0;
    for (int x = int(std::ceil(x1)); x <= int(std::floor(x2)); ++x)
        count += isRed(image.pixel(x, y)) ? 1 : 0;
    return count;
}

} // namespace

class SectionDrawingTest : public QObject
{
    Q_OBJECT

private slots:
    void everyCaseIsDrawnInsideItsRectangle_data();
    void everyCaseIsDrawnInsideItsRectangle();
    void sectionIsDrawnToScale_data();
    void sectionIsDrawnToScale();
    void drawsOnAPdfPage();
    void textsStandClearOfTextsAndLines_data();
    void textsStandClearOfTextsAndLines();
    void dimensionsGiveTheirValues_data();
    void dimensionsGiveTheirValues();
    void standardScales_data();
    void standardScales();
    void paperDrawingIsAtAStandardScale();
    void textsReadTheCalculationsWords_data();
    void textsReadTheCalculationsWords();
    void forceTextsStandBesideTheirOwnArrows_data();
    void forceTextsStandBesideTheirOwnArrows();
};

void SectionDrawingTest::everyCaseIsDrawnInsideItsRectangle_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<SectionType>("type");
    const auto row = [](const char *name, Inputs inputs, SectionType type) {
        QTest::newRow(name) << inputs << type;
    };
    // b, h, d', A's, d, As, fy, fc
    row("apex-up worked section", kWorkedCase, SectionType::Tipe1);
    row("base-up worked section", kWorkedCase, SectionType::Tipe2);
    row("over-reinforced base up", {600, 600, 60, 402, 540, 9000, 400, 25}, SectionType::Tipe2);
    row("no result: forces never balance", {400, 600, 60, 226, 520, -942, 400, 25},
        SectionType::Tipe1);
    row("refused before the search: d is 0", {400, 600, 60, 226, 0, 942, 400, 25},
        SectionType::Tipe1);
    row("refused before the search: b and h are 0", {0, 0, 60, 226, 520, 942, 400, 25},
        SectionType::Tipe2);
    row("bar below the section", {400, 600, 60, 226, 650, 942, 400, 25}, SectionType::Tipe1);
    row("bar above the section", {400, 600, -80, 226, 520, 942, 400, 25}, SectionType::Tipe2);
    row("block deeper than the section", {400, 600, 60, 226, 590, 20000, 400, 25},
        SectionType::Tipe1);
    row("negative sizes and areas", {-400, -600, -60, -226, -520, -942, -400, -25},
        SectionType::Tipe1);
    row("huge depth: the longest search", {400, 600, 60, 226, 1e150, -942, 400, 25},
        SectionType::Tipe1);
    row("huge section", {1e300, 1e300, 1e299, 1e290, 9e299, 1e295, 400, 25}, SectionType::Tipe2);
    row("tiny section", {1e-300, 1e-300, 1e-301, 226, 5e-301, 942, 400, 25}, SectionType::Tipe1);
    row("wide flat section", {1e12, 1e-3, 1e-4, 226, 9e-4, 942, 400, 25}, SectionType::Tipe2);
    row("no steel and no concrete", {400, 600, 60, 0, 520, 0, 400, 0}, SectionType::Tipe1);
}

// Nothing crosses the rectangle's edge, whatever the inputs, and something is drawn inside.
void SectionDrawingTest::everyCaseIsDrawnInsideItsRectangle()
{
    QFETCH(Inputs, inputs);
    QFETCH(SectionType, type);
    const Calculation calculation = calculationOf(inputs, type);
    const int margin = 24;
    const QImage image = paint(calculation, {900, 580}, margin);
    const QRect inside = image.rect().adjusted(margin, margin, -margin, -margin);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool white = isWhite(image.pixel(x, y));
            if (inside.contains(x, y))
                drawn += white ? 0 : 1;
            else if (!white)
                QFAIL(qPrintable(QStringLiteral("drawn outside at %1, %2").arg(x).arg(y)));
        }
    }
    QVERIFY(drawn > 500);

    const SectionDrawingGeometry g = sectionDrawingGeometry(QRectF(inside), calculation);
    for (const double depth :
         {0.0, calculation.result.c, calculation.section.d, 1e308, -1e308, std::nan("")}) {
        const double y = g.yOfDepth(depth);
        QVERIFY(std::isfinite(y));
        QVERIFY(y >= inside.top() && y <= inside.bottom());
    }
}

void SectionDrawingTest::sectionIsDrawnToScale_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<SectionType>("type");
    QTest::newRow("apex-up worked section") << kWorkedCase << SectionType::Tipe1;
    QTest::newRow("base-up worked section") << kWorkedCase << SectionType::Tipe2;
    QTest::newRow("wide shallow section")
            << Inputs{1200, 300, 40, 226, 250, 942, 400, 25} << SectionType::Tipe1;
}

// The triangle keeps the proportion of b to h, every depth is scale times its millimetres
// below the fibre, and the picture shows the neutral axis at the pixel depth of c.
void SectionDrawingTest::sectionIsDrawnToScale()
{
    QFETCH(Inputs, inputs);
    QFETCH(SectionType, type);
    const Calculation calculation = calculationOf(inputs, type);
    QVERIFY(calculation.result.hasResult);
    const int margin = 24;
    const QImage image = paint(calculation, {900, 580}, margin);
    const QRectF inside(image.rect().adjusted(margin, margin, -margin, -margin));
    const SectionDrawingGeometry g = sectionDrawingGeometry(inside, calculation);

    QVERIFY(g.hasOutline);
    const double b = calculation.section.b;
    const double h = calculation.section.h;
    QCOMPARE(g.baseDrawn / g.heightDrawn, b / h);
    QCOMPARE(g.heightDrawn, h * g.scale);
    const double c = calculation.result.c;
    QCOMPARE(g.yOfDepth(c), g.fibreY + c * g.scale);
    QCOMPARE(g.yOfDepth(h), g.fibreY + g.heightDrawn);

    // The neutral axis, dash-dot, across the right half of the section on the row of c, and
    // no red a few units above or below it.
    const double from = g.axisX + g.unit;
    const double to = g.axisX + g.halfWidthAt(c, type) - 2;
    QVERIFY(to - from > 10);
    const int rowOfC = int(std::floor(g.yOfDepth(c)));
    QVERIFY(std::max(redPixels(image, rowOfC, from, to), redPixels(image, rowOfC + 1, from, to))
            > (to - from) / 3);
    for (const double off : {-3.0, 3.0})
        QCOMPARE(redPixels(image, int(std::lround(g.yOfDepth(c) + off * g.unit)), from, to), 0);

    // The base: its line at depth h on the axis (Tipe1) or at the fibre (Tipe2), and nothing
    // just beyond it.
    const double baseY = type == SectionType::Tipe1 ? g.yOfDepth(h) : g.fibreY;
    const double beyond = type == SectionType::Tipe1 ? 1.5 * g.unit : -1.5 * g.unit;
    const int x = int(std::lround(g.axisX + g.baseDrawn / 4));
    const int row = int(std::floor(baseY));
    QVERIFY(isDark(image.pixel(x, row)) || isDark(image.pixel(x, row + 1)));
    QVERIFY(isWhite(image.pixel(x, int(std::lround(baseY + beyond)))));
}

// The same drawing on a PDF page of 1200 dots an inch.
void SectionDrawingTest::drawsOnAPdfPage()
{
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(1200);
        QPainter painter(&pdf);
        QVERIFY(painter.isActive());
        const double dotsPerMm = 1200 / 25.4;
        paintSectionDrawing(
                painter, QRectF(20 * dotsPerMm, 20 * dotsPerMm, 170 * dotsPerMm, 110 * dotsPerMm),
                calculationOf(kWorkedCase, SectionType::Tipe1));
    }
    QVERIFY(buffer.data().startsWith("%PDF"));
    QVERIFY(buffer.data().size() > 2000);
}

void SectionDrawingTest::textsStandClearOfTextsAndLines_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<SectionType>("type");
    const auto row = [](const char *name, Inputs inputs, SectionType type) {
        QTest::newRow(name) << inputs << type;
    };
    Inputs over = kWorkedCase;
    over[5] = 3000;
    // b, h, d', A's, d, As, fy, fc
    row("apex-up worked section", kWorkedCase, SectionType::Tipe1);
    row("base-up worked section", kWorkedCase, SectionType::Tipe2);
    row("apex up, As = 3000: over-reinforced", over, SectionType::Tipe1);
    row("base up, As = 3000", over, SectionType::Tipe2);
    // c is 271.3 mm and 54.4 mm.
    row("apex up, A's on the neutral axis", {400, 600, 271, 226, 520, 942, 400, 25},
        SectionType::Tipe1);
    row("base up, A's on the neutral axis", {400, 600, 55, 226, 520, 942, 400, 25},
        SectionType::Tipe2);
    row("apex up, A's below the section", {400, 600, 650, 226, 520, 942, 400, 25},
        SectionType::Tipe1);
    row("base up, A's below the section", {400, 600, 650, 226, 520, 942, 400, 25},
        SectionType::Tipe2);
    row("apex up, As below the section", {400, 600, 60, 226, 650, 942, 400, 25},
        SectionType::Tipe1);
    row("base up, A's above the section", {400, 600, -80, 226, 520, 942, 400, 25},
        SectionType::Tipe2);
    // a is 25.3 mm and 11.6 mm.
    row("base up, shallow block", {400, 600, 60, 226, 520, 300, 400, 25}, SectionType::Tipe2);
    row("base up, wide section with a very shallow block", {1200, 600, 60, 226, 520, 942, 400, 40},
        SectionType::Tipe2);
    row("apex up, wide flat section", {1350, 240, 210, 2088, 130, 12229, 290, 51},
        SectionType::Tipe1);
    row("no result: forces never balance", {400, 600, 60, 226, 520, -942, 400, 25},
        SectionType::Tipe1);
    row("refused before the search: d is 0", {400, 600, 60, 226, 0, 942, 400, 25},
        SectionType::Tipe1);
}

// No two texts of the drawing overlap, none is crossed by a line or covers a mark (a bar, a
// dot, an arrowhead) other than its own leader, and each stands inside the drawing: on every
// surface the drawing is made for.
void SectionDrawingTest::textsStandClearOfTextsAndLines()
{
    QFETCH(Inputs, inputs);
    QFETCH(SectionType, type);
    const Calculation calculation = calculationOf(inputs, type);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QPdfWriter pdf(&buffer);
    pdf.setResolution(600);
    for (const Surface &surface : surfaces(pdf)) {
        const SectionDrawingLayout layout
                = sectionDrawingLayout(surface.rect, calculation, surface.options, surface.device);
        const auto where = [&](const QString &what) {
            return qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(surface.name), what));
        };
        QVERIFY2(layout.labels.size() >= 3, where(QStringLiteral("too few texts")));
        const QStringList faults = test::textsInTheWay(layout);
        QVERIFY2(faults.isEmpty(), where(faults.join(QStringLiteral("; "))));
    }
}

void SectionDrawingTest::textsReadTheCalculationsWords_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<SectionType>("type");
    QTest::addColumn<QStringList>("expected");

    const QString fibre = QStringLiteral("0.003"); // the concrete strain at the fibre
    QTest::newRow("apex up: its caption and words, the fibre strain")
            << kWorkedCase << SectionType::Tipe1
            << QStringList{QStringLiteral("Section, Tipe 1: apex compressed"), fibre};
    QTest::newRow("base up: its caption and words, the fibre strain")
            << kWorkedCase << SectionType::Tipe2
            << QStringList{QStringLiteral("Section, Tipe 2: base compressed"), fibre};
    QTest::newRow("no balance: the reason, drawn at the last trial depth")
            << Inputs{400, 600, 60, 226, 520, -942, 400, 25} << SectionType::Tipe1
            << QStringList{QStringLiteral(
                       "No result: no balance: drawn at the last trial depth of the search.")};
    QTest::newRow("an input not a number: the reason alone")
            << Inputs{400, 600, 60, 226, 520, 942, 400, std::numeric_limits<double>::quiet_NaN()}
            << SectionType::Tipe2 << QStringList{QStringLiteral("No result: fc is not a number")};
}

// The headings name the orientation by its caption and words, and the notes give the reason
// for no result as the window does.
void SectionDrawingTest::textsReadTheCalculationsWords()
{
    QFETCH(Inputs, inputs);
    QFETCH(SectionType, type);
    QFETCH(QStringList, expected);
    const SectionDrawingLayout layout
            = sectionDrawingLayout(QRectF(8, 8, 704, 444), calculationOf(inputs, type));
    QStringList texts;
    for (const DrawnLabel &label : layout.labels)
        texts << label.text;
    for (const QString &text : expected)
        QVERIFY2(texts.contains(text), qPrintable(text + " is missing: " + texts.join(", ")));
}

void SectionDrawingTest::dimensionsGiveTheirValues_data()
{
    QTest::addColumn<SectionType>("type");
    QTest::newRow("apex up") << SectionType::Tipe1;
    QTest::newRow("base up") << SectionType::Tipe2;
}

// b, h, d and d' are written with their values, as c and a are, and each depth has a
// dimension line from the fibre to its depth.
void SectionDrawingTest::dimensionsGiveTheirValues()
{
    QFETCH(SectionType, type);
    const Calculation calculation = calculationOf(kWorkedCase, type);
    const SectionDrawingLayout layout = sectionDrawingLayout(QRectF(8, 8, 704, 444), calculation);
    const SectionDrawingGeometry &g = layout.geometry;
    QStringList texts;
    for (const DrawnLabel &label : layout.labels)
        texts << label.text;
    const bool tipe1 = type == SectionType::Tipe1;
    for (const QString &text :
         {QStringLiteral("b = 400 mm"), QStringLiteral("h = 600 mm"), QStringLiteral("d = 520 mm"),
          QStringLiteral("d' = 60 mm"),
          tipe1 ? QStringLiteral("c = 236.56 mm") : QStringLiteral("c = 55.78 mm"),
          tipe1 ? QStringLiteral("a = 201.08 mm") : QStringLiteral("a = 47.41 mm")})
        QVERIFY2(texts.contains(text), qPrintable(text + " is missing: " + texts.join(", ")));

    const auto dimensioned = [&](double depth) {
        for (const DrawnShape &shape : layout.shapes) {
            const QPolygonF &p = shape.points;
            if (shape.kind != DrawnShape::Kind::Polyline || p.size() != 2 || p[0].x() != p[1].x()
                || p[0].x() >= g.axisX - g.halfBase())
                continue;
            if (qFuzzyCompare(std::min(p[0].y(), p[1].y()), g.fibreY)
                && qFuzzyCompare(std::max(p[0].y(), p[1].y()), g.fibreY + depth * g.scale))
                return true;
        }
        return false;
    };
    for (const double depth : {600.0, 520.0, 60.0, calculation.result.c, calculation.result.a})
        QVERIFY2(dimensioned(depth), qPrintable(QString::number(depth)));
}

void SectionDrawingTest::standardScales_data()
{
    QTest::addColumn<double>("room");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("text");
    // Paper mm per mm of the section that fit, and the standard scale taken.
    QTest::newRow("just over 1:10") << 0.105 << 0.1 << "1:10";
    QTest::newRow("exactly 1:10") << 0.1 << 0.1 << "1:10";
    QTest::newRow("just under 1:10") << 0.0999 << 0.05 << "1:20";
    QTest::newRow("between 1:5 and 1:2") << 0.3 << 0.2 << "1:5";
    QTest::newRow("between 1:2 and full size") << 0.6 << 0.5 << "1:2";
    QTest::newRow("full size") << 1.0 << 1.0 << "1:1";
    QTest::newRow("enlarged") << 3.0 << 2.0 << "2:1";
    QTest::newRow("large reduction") << 0.00042 << 0.0002 << "1:5000";
    QTest::newRow("no room") << 0.0 << 0.0 << "";
    QTest::newRow("negative room") << -1.0 << 0.0 << "";
    QTest::newRow("room that is no number") << std::nan("") << 0.0 << "";
}

void SectionDrawingTest::standardScales()
{
    QFETCH(double, room);
    QFETCH(double, scale);
    QFETCH(QString, text);
    QCOMPARE(standardScale(room), scale);
    SectionDrawingGeometry g;
    g.paperScale = standardScale(room);
    QCOMPARE(g.scaleText(), text);
}

// On paper the worked section is drawn at 1:10: its 600 mm height is 60 mm on the page, its
// 400 mm base 40 mm; the height the drawing needs leaves off what the scale left over.
void SectionDrawingTest::paperDrawingIsAtAStandardScale()
{
    const double dotsPerMm = 600 / 25.4;
    SectionDrawingOptions options;
    options.unit = dotsPerMm;
    options.unitsPerPaperMm = dotsPerMm;
    const QRectF rect(0, 0, 180 * dotsPerMm, 100 * dotsPerMm);
    const SectionDrawingGeometry g
            = sectionDrawingGeometry(rect, calculationOf(kWorkedCase, SectionType::Tipe1), options);
    QCOMPARE(g.scaleText(), QStringLiteral("1:10"));
    QCOMPARE(g.heightDrawn / dotsPerMm, 60.0);
    QCOMPARE(g.baseDrawn / dotsPerMm, 40.0);
    QVERIFY(g.neededHeight() < rect.height());
    const SectionDrawingGeometry fitted
            = sectionDrawingGeometry(QRectF(0, 0, rect.width(), g.neededHeight()),
                                     calculationOf(kWorkedCase, SectionType::Tipe1), options);
    QCOMPARE(fitted.scaleText(), QStringLiteral("1:10"));
    QCOMPARE(fitted.fibreY, g.fibreY);
}

void SectionDrawingTest::forceTextsStandBesideTheirOwnArrows_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<SectionType>("type");
    QTest::addColumn<double>("drawnMm"); // the drawing's height on the sheet
    // A's = 470 mm2: Cs = 188.0 kN and Cc = 188.8 kN, at d' = 60 mm and y0 = 108.8 mm.
    const Inputs close{400, 600, 60, 470, 520, 942, 400, 25};
    // Drawn as small as a sheet with a design check draws it at 1:50, and at its full height.
    QTest::newRow("Cs and Cc 1 kN apart, drawn small") << close << SectionType::Tipe1 << 40.0;
    QTest::newRow("Cs and Cc 1 kN apart, drawn at its full height")
            << close << SectionType::Tipe1 << 100.0;
    QTest::newRow("the worked section, drawn small") << kWorkedCase << SectionType::Tipe1 << 40.0;
    QTest::newRow("the worked section, base compressed")
            << kWorkedCase << SectionType::Tipe2 << 40.0;
}

// Each force's text stands just above or just below its own arrow, with no other arrow between
// them, however close the forces and their arrows are.
void SectionDrawingTest::forceTextsStandBesideTheirOwnArrows()
{
    QFETCH(Inputs, inputs);
    QFETCH(SectionType, type);
    QFETCH(double, drawnMm);
    const Calculation calculation = calculationOf(inputs, type);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QPdfWriter pdf(&buffer);
    pdf.setResolution(600);
    const std::vector<Surface> all = surfaces(pdf);
    Surface sheet = all.back();
    sheet.rect.setHeight(sheet.rect.height() * drawnMm / 100);
    const SectionDrawingLayout layout
            = sectionDrawingLayout(sheet.rect, calculation, sheet.options, sheet.device);
    const SectionDrawingGeometry &g = layout.geometry;
    const WorkingValues &w = calculation.result.working;
    const struct
    {
        const char *symbol;
        double depth;
    } forces[] = {{"Cc", w.block.y0},
                  {w.compression.compressed ? "Cs" : "T's", calculation.section.dPrime},
                  {"Ts", calculation.section.d}};
    const double near = 2 * g.unit;
    for (const auto &force : forces) {
        const auto text = std::find_if(layout.labels.cbegin(), layout.labels.cend(),
                                       [&](const DrawnLabel &label) {
                                           return label.text.startsWith(QLatin1String(force.symbol)
                                                                        + QStringLiteral(" = "));
                                       });
        QVERIFY2(text != layout.labels.cend(), force.symbol);
        QVERIFY2(g.forcePanel.contains(text->rect.center()), force.symbol);
        // Above it, below it, or level with it beside its end.
        const double y = g.yOfDepth(force.depth);
        const double gap = std::max({0.0, text->rect.top() - y, y - text->rect.bottom()});
        QVERIFY2(gap <= near,
                 qPrintable(QStringLiteral("%1: %2 from its arrow").arg(text->text).arg(gap)));
        // No other force's arrow between the text and its own.
        for (const auto &other : forces) {
            const double otherY = g.yOfDepth(other.depth);
            if (&other == &force || otherY == y)
                continue;
            const double textY = text->rect.center().y();
            QVERIFY2(!(std::min(y, textY) < otherY && otherY < std::max(y, textY)),
                     qPrintable(QStringLiteral("%1 across the arrow of %2")
                                        .arg(text->text, QLatin1String(other.symbol))));
        }
    }
}

QTEST_MAIN(SectionDrawingTest)
#include "sectiondrawing_test.moc"
