/*
 * Paints one of two fixed pictures of a triangular section from tables of coordinates and labels.
 * The arrays hold the strokes, dots, arrowheads and texts of each orientation, kPictures joins
 * them through spans into one Picture apiece, and paintOrientationPicture picks an entry and
 * paints it in layers, from the hatch at the bottom to the texts on top. The helpers that draw
 * lines and texts use the pen the painter has at that moment, so the order of the pen and brush
 * settings matters. No dimension of a calculation is read: the proportions are those of the
 * tables.
 */
#include "draw/orientationpicture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <span>

namespace tarvo {

namespace {

// The coordinates are the picture's logical units from its top-left corner; a line's ends stand
// on half units where it is one unit wide, so that it covers whole pixels at 100 %.

struct Segment
{
    double x1, y1, x2, y2;
};

// Three corners, for the outline and the stirrup as well as the arrowheads, where a is the tip.
struct Triangle
{
    QPointF a, b, c;
};

struct Dot
{
    double x, y;
};

// A text, its baseline starting, centred on or ending at x.
struct Text
{
    enum class Anchor { Start, Middle, End };
    // UTF-8, as drawText decodes it.
    const char *text;
    double x, y;
    Anchor anchor;
    bool italic;
};

// The spans only view the arrays below and own nothing. Those arrays live as long as the program;
// a temporary one would leave a span dangling.
struct Picture
{
    std::span<const Segment> hatch; // the compression zone's hatch
    Segment zoneEdge;               // its lower edge, the neutral axis
    Triangle stirrup;
    Triangle outline;
    std::span<const Dot> bars;
    std::span<const Segment> dimensionLines; // extension and dimension lines
    std::span<const Triangle> arrowheads;    // of the dimensions and the leaders
    // One span for each leader, so that leaders may differ in their number of points.
    std::span<const std::span<const QPointF>> leaders;
    std::span<const Text> texts;
};

using A = Text::Anchor;

// Tipe 1: the apex at the top.
constexpr Segment kHatch1[] = {
        {126.7, 126.7, 130.5, 130.5}, {129.6, 121.6, 138.5, 130.5}, {132.5, 116.5, 146.5, 130.5},
        {135.4, 111.4, 154.5, 130.5}, {138.3, 106.3, 151.1, 119.1}, {155.9, 123.9, 162.5, 130.5},
        {141.2, 101.2, 151.7, 111.7}, {163.3, 123.3, 170.5, 130.5}, {144.1, 96.1, 156, 108},
        {167, 119, 178.5, 130.5},     {147, 91, 186.5, 130.5},      {149.9, 85.9, 192, 128},
        {152.8, 80.8, 181.4, 109.4},  {155.7, 75.7, 170.9, 90.9},   {158.6, 70.6, 160.3, 72.3},
};
// The hatch is cut out around the upper bar, about 8.5 from its centre and so 3 clear of its dot:
// one line stops at (151.7, 111.7) and goes on at (163.3, 123.3), past the centre at (159, 116).
// If the bar moves, the hatch must be cut anew.
constexpr Dot kBars1[] = {{159, 116}, {107, 207}, {211, 207}};
// The spans are h = 230.5 - 70.5 = 160, d = 207.5 - 70.5 = 137, d' = 116.5 - 70.5 = 46 and b/2 =
// 91 twice. Extension lines run 5 past their dimension line.
constexpr Segment kDimensionLines1[] = {
        // extension lines
        {45.5, 70.5, 271.5, 70.5},
        {64, 230.5, 45.5, 230.5},
        {168, 116.5, 218.5, 116.5},
        {220, 207.5, 271.5, 207.5},
        {68.5, 234, 68.5, 297.5},
        {159.5, 234, 159.5, 297.5},
        {250.5, 234, 250.5, 297.5},
        // dimension lines: h, d', d, b/2 and b/2
        {50.5, 70.5, 50.5, 230.5},
        {213.5, 70.5, 213.5, 116.5},
        {266.5, 70.5, 266.5, 207.5},
        {68.5, 292.5, 159.5, 292.5},
        {159.5, 292.5, 250.5, 292.5},
};
// The tip comes first, then the two back corners, 8 behind it and 2.6 to either side: the tip
// (50.5, 70.5) points up, with its back at y = 78.5 from x = 47.9 to 53.1. A tip has to move
// together with the end of its line.
constexpr Triangle kArrowheads1[] = {
        {{50.5, 70.5}, {53.1, 78.5}, {47.9, 78.5}},
        {{50.5, 230.5}, {47.9, 222.5}, {53.1, 222.5}},
        {{213.5, 70.5}, {216.1, 78.5}, {210.9, 78.5}},
        {{213.5, 116.5}, {210.9, 108.5}, {216.1, 108.5}},
        {{266.5, 70.5}, {269.1, 78.5}, {263.9, 78.5}},
        {{266.5, 207.5}, {263.9, 199.5}, {269.1, 199.5}},
        {{68.5, 292.5}, {76.5, 289.9}, {76.5, 295.1}},
        {{159.5, 292.5}, {151.5, 295.1}, {151.5, 289.9}},
        {{159.5, 292.5}, {167.5, 289.9}, {167.5, 295.1}},
        {{250.5, 292.5}, {242.5, 295.1}, {242.5, 289.9}},
        // the leaders' ends
        {{151, 84}, {142.9, 81.9}, {145.7, 77.5}},
        {{162.3, 110.4}, {164.2, 102.2}, {168.7, 104.9}},
};
// "serat desak" underlined down to the left face, A's to its bar.
constexpr QPointF kFibreLeader1[] = {{157, 40.5}, {83, 40.5}, {151, 84}};
// The end lies 3.3 across and 5.6 up from the bar's centre, a distance of 6.5, so it stays 1 clear
// of the dot's edge.
constexpr QPointF kBarLeader1[] = {{247, 50.5}, {198, 50.5}, {162.3, 110.4}};
constexpr std::span<const QPointF> kLeaders1[] = {kFibreLeader1, kBarLeader1};
constexpr Text kTexts1[] = {
        {"serat desak", 84, 35, A::Start, false}, {"A's", 250, 55, A::Start, true},
        {"As", 159, 202, A::Middle, true},        {"h", 42.5, 155, A::End, true},
        {"d'", 218.5, 99, A::Start, true},        {"d", 271.5, 144, A::Start, true},
        {"b/2", 113.5, 286.5, A::Middle, true},   {"b/2", 204.5, 286.5, A::Middle, true},
};

// Tipe 2: the base at the top.
constexpr Segment kHatch2[] = {
        {108, 164, 109.5, 165.5},     {97.5, 145.5, 117.5, 165.5},  {86.9, 126.9, 125.5, 165.5},
        {81, 113, 133.5, 165.5},      {89, 113, 110.2, 134.2},      {120.3, 144.3, 141.5, 165.5},
        {97, 113, 113.3, 129.3},      {125.2, 141.2, 149.5, 165.5}, {105, 113, 119.6, 127.6},
        {126.9, 134.9, 157.5, 165.5}, {113, 113, 156, 156},         {160, 160, 165.5, 165.5},
        {121, 113, 156, 148},         {168, 160, 173.5, 165.5},     {129, 113, 156, 140},
        {176, 160, 181.5, 165.5},     {137, 113, 163, 139},         {184, 160, 189.5, 165.5},
        {145, 113, 171, 139},         {186, 154, 197.5, 165.5},     {153, 113, 179, 139},
        {186, 146, 205.5, 165.5},     {161, 113, 213.5, 165.5},     {169, 113, 221.5, 165.5},
        {177, 113, 229.5, 165.5},     {185, 113, 233.4, 161.4},     {193, 113, 213.4, 133.4},
        {224.1, 144.1, 236.3, 156.3}, {201, 113, 216.9, 128.9},     {228.6, 140.6, 239.2, 151.2},
        {209, 113, 223.8, 127.8},     {229.7, 133.7, 242.1, 146.1}, {217, 113, 245, 141},
        {225, 113, 247.9, 135.9},     {233, 113, 250.8, 130.8},     {241, 113, 253.7, 125.7},
        {249, 113, 256.6, 120.6},     {257, 113, 259.5, 115.5},
};
constexpr Dot kBars2[] = {{118.5, 136}, {221.5, 136}, {170, 227}};
// The d' line runs 14 past each end of its span of 136.5 - 113.5 = 23, to carry the two heads that
// point inwards.
constexpr Segment kDimensionLines2[] = {
        // extension lines
        {75, 113.5, 37.5, 113.5},
        {265, 113.5, 282.5, 113.5},
        {164, 273.5, 37.5, 273.5},
        {109.5, 136.5, 63.5, 136.5},
        {179, 227.5, 282.5, 227.5},
        {79.5, 109, 79.5, 47.5},
        {170.5, 109, 170.5, 47.5},
        {261.5, 109, 261.5, 47.5},
        // dimension lines: b/2 and b/2, h, d' (its arrowheads outside the short span), d
        {79.5, 52.5, 170.5, 52.5},
        {170.5, 52.5, 261.5, 52.5},
        {42.5, 113.5, 42.5, 273.5},
        {68.5, 99.5, 68.5, 150.5},
        {277.5, 113.5, 277.5, 227.5},
};
// For d' the backs lie outside the span: the tip at 113.5 has its back above it at 105.5, the tip
// at 136.5 below it at 144.5.
constexpr Triangle kArrowheads2[] = {
        {{79.5, 52.5}, {87.5, 49.9}, {87.5, 55.1}},
        {{170.5, 52.5}, {162.5, 55.1}, {162.5, 49.9}},
        {{170.5, 52.5}, {178.5, 49.9}, {178.5, 55.1}},
        {{261.5, 52.5}, {253.5, 55.1}, {253.5, 49.9}},
        {{42.5, 113.5}, {45.1, 121.5}, {39.9, 121.5}},
        {{42.5, 273.5}, {39.9, 265.5}, {45.1, 265.5}},
        {{68.5, 113.5}, {65.9, 105.5}, {71.1, 105.5}},
        {{68.5, 136.5}, {71.1, 144.5}, {65.9, 144.5}},
        {{277.5, 113.5}, {280.1, 121.5}, {274.9, 121.5}},
        {{277.5, 227.5}, {274.9, 219.5}, {280.1, 219.5}},
        // the leader's end
        {{175.2, 230.9}, {183.2, 233.6}, {180.1, 237.8}},
};
// As underlined, up to its bar.
constexpr QPointF kBarLeader2[] = {{256, 275.5}, {235, 275.5}, {175.2, 230.9}};
constexpr std::span<const QPointF> kLeaders2[] = {kBarLeader2};
// A's stands inside the hatched zone here, so the hatch leaves a window for it, from about x = 156
// to 186 and y = 139 to 160. Moving or enlarging that label means cutting the hatch lines anew.
constexpr Text kTexts2[] = {
        {"A's", 171, 154, A::Middle, true},    {"serat desak", 92, 101, A::Start, false},
        {"As", 237, 270, A::Start, true},      {"h", 34.5, 198, A::End, true},
        {"d'", 68.5, 170, A::Middle, true},    {"d", 282.5, 175, A::Start, true},
        {"b/2", 124.5, 46.5, A::Middle, true}, {"b/2", 215.5, 46.5, A::Middle, true},
};

// The order is fixed by the index in paintOrientationPicture: Tipe 1 first, then Tipe 2. The
// values follow the order of Picture's fields.
const Picture kPictures[] = {
        {kHatch1,
         {124.6, 130.5, 193.4, 130.5},
         {{159, 101.4}, {223.4, 214.5}, {94.6, 214.5}},
         {{159, 70}, {250, 230}, {68, 230}},
         kBars1,
         kDimensionLines1,
         kArrowheads1,
         kLeaders1,
         kTexts1},
        {kHatch2,
         {108.9, 165.5, 231.1, 165.5},
         {{105.6, 128.5}, {234.4, 128.5}, {170, 241.6}},
         {{79, 113}, {261, 113}, {170, 273}},
         kBars2,
         kDimensionLines2,
         kArrowheads2,
         kLeaders2,
         kTexts2},
};

const QColor kLineColour(Qt::black);
const QColor kStirrupColour(0x80, 0x80, 0x80);
constexpr double kHatchWidth = 0.8;
constexpr double kOutlineWidth = 2;
constexpr double kBarRadius = 5.5;
// The labels' size, px, and the stirrup's dashes and gaps, in units of its width.
constexpr double kTextPixels = 16;
constexpr double kStirrupDash = 5;
constexpr double kStirrupGap = 3;

// Flat caps end a line exactly at its coordinates and keep the dashes at their set length. The
// miter limit keeps corners pointed: an arrowhead's tip needs a ratio of about 8.41 / 2.6 = 3.2,
// which is below 4.
QPen linePen(const QColor &colour, double width)
{
    QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin);
    pen.setMiterLimit(4);
    return pen;
}

// Three points are enough, as drawPolygon joins the last to the first.
QPolygonF polygonOf(const Triangle &t)
{
    return QPolygonF{t.a, t.b, t.c};
}

void drawSegment(QPainter &painter, const Segment &s)
{
    painter.drawLine(QLineF(s.x1, s.y1, s.x2, s.y2));
}

// The labels in Liberation Serif, else the nearest serif face, at the size they are laid out
// at: large, so that the glyphs keep their outlines, unhinted, when the painter scales them to
// kTextPixels.
constexpr int kLayoutPixels = 100;

QFont labelFont(bool italic)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"),
                      QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    // Pixels rather than points, so that the size does not depend on the device's resolution.
    font.setPixelSize(kLayoutPixels);
    font.setItalic(italic);
    return font;
}

// Measures the text at the layout size, scales the advance down to picture units and moves the
// start left by half of it or all of it. An advance of 250 becomes 40, so a centred text starts 20
// left of its x and one that ends there 40 left.
void drawText(QPainter &painter, const Text &text)
{
    const QFont font = labelFont(text.italic);
    const QString string = QString::fromUtf8(text.text);
    const double scale = kTextPixels / kLayoutPixels;
    double x = text.x;
    if (text.anchor != Text::Anchor::Start) {
        const double advance = QFontMetricsF(font).horizontalAdvance(string) * scale;
        x -= text.anchor == Text::Anchor::Middle ? advance / 2 : advance;
    }
    painter.save();
    // The move comes before the scaling because x and y are picture units; the other way round
    // they would shrink by 0.16 too, and 250 would land at 40.
    painter.translate(x, text.y);
    painter.scale(scale, scale);
    painter.setFont(font);
    painter.drawText(QPointF(0, 0), string);
    painter.restore();
}

} // namespace

void paintOrientationPicture(QPainter &painter, SectionType type)
{
    // A type other than Tipe1 gets the second picture.
    const Picture &picture = kPictures[type == SectionType::Tipe1 ? 0 : 1];
    // Paired with the restore at the end, so the caller's pen, brush and hints come back
    // unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, kOrientationPictureSize, kOrientationPictureSize), Qt::white);

    // Without a brush the stirrup and the outline stay unfilled and the hatch shows through them.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(linePen(kLineColour, kHatchWidth));
    for (const Segment &s : picture.hatch)
        drawSegment(painter, s);
    painter.setPen(linePen(kLineColour, 1));
    drawSegment(painter, picture.zoneEdge);

    QPen dashed = linePen(kStirrupColour, 1);
    dashed.setDashPattern({kStirrupDash, kStirrupGap});
    painter.setPen(dashed);
    painter.drawPolygon(polygonOf(picture.stirrup));

    // Painted after the hatch, whose lines end on the faces, so the wider outline covers their
    // ends.
    painter.setPen(linePen(kLineColour, kOutlineWidth));
    painter.drawPolygon(polygonOf(picture.outline));

    // With no pen the dots keep exactly kBarRadius; a stroke would widen them.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLineColour);
    for (const Dot &bar : picture.bars)
        painter.drawEllipse(QPointF(bar.x, bar.y), kBarRadius, kBarRadius);

    painter.setPen(linePen(kLineColour, 1));
    for (const Segment &s : picture.dimensionLines)
        drawSegment(painter, s);
    painter.setBrush(Qt::NoBrush);
    for (const std::span<const QPointF> leader : picture.leaders)
        painter.drawPolyline(leader.data(), int(leader.size()));
    // The 1-unit pen is still set, so the heads are stroked as well as filled.
    painter.setBrush(kLineColour);
    for (const Triangle &head : picture.arrowheads)
        painter.drawPolygon(polygonOf(head));

    painter.setPen(kLineColour);
    for (const Text &text : picture.texts)
        drawText(painter, text);
    painter.restore();
}

} // namespace tarvo
