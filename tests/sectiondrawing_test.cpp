// The drawing of a calculation: every case, odd ones included, is drawn inside its rectangle
// and only there, and the section is drawn to scale.
#include "sectiondrawing.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>

#include <array>
#include <cmath>

using namespace tarvo;

namespace {

using Inputs = std::array<double, kInputCount>;

Calculation calculationOf(const Inputs &inputs, SectionType type)
{
    return calculate(sectionWithInputs(inputs), type);
}

const Inputs kWorkedCase{400, 600, 60, 226, 520, 942, 400, 25};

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

QTEST_MAIN(SectionDrawingTest)
#include "sectiondrawing_test.moc"
