#include "sectiondrawing.h"

#include "report.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <string_view>
#include <vector>

namespace tarvo {

namespace {

// The concrete strain at the compression fibre that the analysis takes.
constexpr double kFibreStrain = 0.003;

// Depths up to this many section heights above the fibre, or below it, are drawn to scale;
// further ones at the edge of the drawing.
constexpr double kReachAbove = 0.5;
constexpr double kReachBelow = 2.0;

// The largest strain drawn to scale, as a multiple of the larger of the fibre strain and the
// yield strain; the strain diagram is cut at its edge beyond.
constexpr double kStrainReach = 10;

// Room beside the triangle in the section panel, in units: the dimension lines on the left,
// the names of the bars and of the neutral axis on the right.
constexpr double kLeftRoom = 17;
constexpr double kRightRoom = 11;
// Room above and below the drawn depths, in units: the headings and the fibre strain above;
// the base dimension and the notes below.
constexpr double kTopRoom = 11;
constexpr double kBottomRoom = 10;

// Text heights, in units.
constexpr double kTextHeight = 2.6;
constexpr double kHeadingHeight = 3.0;
constexpr double kNoteHeight = 2.4;

const QColor kInk(0x20, 0x20, 0x20);
const QColor kConcrete(0xee, 0xee, 0xec);
const QColor kBlockFill(0x3b, 0x6c, 0xc4, 0x38);
const QColor kHatch(0x2c, 0x5a, 0xb0);
const QColor kNeutralAxis(0xc6, 0x28, 0x28);
const QColor kDimension(0x50, 0x50, 0x50);
const QColor kSteel(0x1a, 0x1a, 0x1a);
const QColor kWarned(0xd0, 0x30, 0x10);
const QColor kCompression(0xc6, 0x28, 0x28);
const QColor kCompressionFill(0xc6, 0x28, 0x28, 0x30);
const QColor kTension(0x1f, 0x4f, 0xa0);
const QColor kTensionFill(0x1f, 0x4f, 0xa0, 0x30);
const QColor kYield(0xd0, 0x80, 0x00);
const QColor kNote(0x60, 0x60, 0x60);

double clampFinite(double value, double low, double high)
{
    if (std::isnan(value))
        return low;
    return std::clamp(value, low, high);
}

// The rows of the working by key, and their values as the drawing shows them.
class Rows
{
public:
    explicit Rows(const CapacityResult &result) : m_rows(reportRows(result)) { }

    const ReportRow *find(std::string_view key) const
    {
        const auto it = std::find_if(m_rows.begin(), m_rows.end(),
                                     [key](const ReportRow &row) { return row.key == key; });
        return it == m_rows.end() ? nullptr : &*it;
    }
    // "c = 236.56 mm": the symbol, the value as the working shows it, the unit.
    QString statement(std::string_view key) const
    {
        const ReportRow *row = find(key);
        if (!row)
            return {};
        QString text = QString::fromUtf8(row->symbol) + QStringLiteral(" = ")
                + QString::fromStdString(row->text);
        if (*row->unit)
            text += QLatin1Char(' ') + QString::fromUtf8(row->unit);
        return text;
    }
    // A force row in kN, with the rounding of the working's numbers: "Cc = 286.4 kN".
    QString forceStatement(std::string_view key) const
    {
        const ReportRow *row = find(key);
        if (!row)
            return {};
        return QString::fromUtf8(row->symbol) + QStringLiteral(" = ")
                + QString::fromStdString(formatFixed(row->value / 1000, 1)) + QStringLiteral(" kN");
    }

private:
    std::vector<ReportRow> m_rows;
};

// The painter with the drawing's units: every coordinate it is handed is finite and near the
// drawing, every length a multiple of the unit.
class Canvas
{
public:
    Canvas(QPainter &painter, const QRectF &rect, double unit)
        : p(painter), m_rect(rect), m_unit(unit)
    {
        const QPaintDevice *device = painter.device();
        const int dpi = device ? device->logicalDpiY() : 0;
        m_dpi = dpi > 0 ? dpi : 96;
    }

    double u(double units = 1) const { return units * m_unit; }

    QPointF pt(double x, double y) const
    {
        const double reachX = 4 * m_rect.width() + 1;
        const double reachY = 4 * m_rect.height() + 1;
        return {clampFinite(x, m_rect.left() - reachX, m_rect.right() + reachX),
                clampFinite(y, m_rect.top() - reachY, m_rect.bottom() + reachY)};
    }

    QPen pen(const QColor &colour, double units, Qt::PenStyle style = Qt::SolidLine) const
    {
        QPen pen(colour, u(units), style, Qt::FlatCap, Qt::MiterJoin);
        return pen;
    }

    QFont font(double heightUnits, bool bold = false) const
    {
        QFont font = drawingFace();
        // A point size for the text height in the painter's logical units, so the text keeps
        // its size relative to the drawing on any device.
        font.setPointSizeF(std::max(u(heightUnits) * 72 / m_dpi, 0.01));
        font.setBold(bold);
        return font;
    }

    // Text at an anchor point: alignment says which side of the text the anchor is.
    QRectF text(QPointF anchor, const QString &text, Qt::Alignment align, double heightUnits,
                const QColor &colour, bool bold = false)
    {
        const QFont f = font(heightUnits, bold);
        const QFontMetricsF metrics(f, p.device());
        const double width = metrics.horizontalAdvance(text);
        double x = anchor.x();
        if (align & Qt::AlignRight)
            x -= width;
        else if (align & Qt::AlignHCenter)
            x -= width / 2;
        double baseline = anchor.y();
        if (align & Qt::AlignTop)
            baseline += metrics.ascent();
        else if (align & Qt::AlignBottom)
            baseline -= metrics.descent();
        else if (align & Qt::AlignVCenter)
            baseline += (metrics.ascent() - metrics.descent()) / 2;
        const QPointF at = pt(x, baseline);
        p.setFont(f);
        p.setPen(colour);
        p.drawText(at, text);
        return {at.x(), at.y() - metrics.ascent(), width, metrics.height()};
    }

    // Text turned to read upwards, centred along a vertical line at x between y1 and y2, on
    // the left of it.
    void upwardText(double x, double y1, double y2, const QString &text, const QColor &colour)
    {
        p.save();
        p.translate(pt(x, (y1 + y2) / 2));
        p.rotate(-90);
        this->text({0, 0}, text, Qt::AlignHCenter | Qt::AlignBottom, kTextHeight, colour);
        p.restore();
    }

    double textWidth(const QString &text, double heightUnits) const
    {
        return QFontMetricsF(font(heightUnits), p.device()).horizontalAdvance(text);
    }

    void line(double x1, double y1, double x2, double y2, const QPen &pen)
    {
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawLine(pt(x1, y1), pt(x2, y2));
    }

    // A filled arrowhead with its tip at (x, y), pointing along the direction (dx, dy).
    void arrowhead(double x, double y, double dx, double dy, const QColor &colour,
                   double sizeUnits = 1.1)
    {
        const double length = std::hypot(dx, dy);
        if (!(length > 0) || !std::isfinite(length))
            return;
        const double ux = dx / length;
        const double uy = dy / length;
        const double l = u(sizeUnits);
        const double w = l * 0.35;
        const QPolygonF head{pt(x, y), pt(x - ux * l - uy * w, y - uy * l + ux * w),
                             pt(x - ux * l + uy * w, y - uy * l - ux * w)};
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(head);
    }

    void arrow(double x1, double y1, double x2, double y2, const QColor &colour, double penUnits)
    {
        line(x1, y1, x2, y2, pen(colour, penUnits));
        arrowhead(x2, y2, x2 - x1, y2 - y1, colour, 1.0 + penUnits * 2);
    }

    // A vertical dimension between y1 and y2 at x, with arrowheads at both ends and its text
    // beside it on the left.
    void verticalDimension(double x, double y1, double y2, const QString &label)
    {
        const double top = std::min(y1, y2);
        const double bottom = std::max(y1, y2);
        line(x, top, x, bottom, pen(kDimension, 0.12));
        if (bottom - top > u(0.4)) {
            arrowhead(x, top, 0, -1, kDimension, std::min(1.0, (bottom - top) / u(2.2)));
            arrowhead(x, bottom, 0, 1, kDimension, std::min(1.0, (bottom - top) / u(2.2)));
        }
        // A text longer than its dimension starts at the fibre and runs on below it.
        const double length = textWidth(label, kTextHeight) + u(1);
        if (length > bottom - top)
            upwardText(x - u(0.5), top + u(0.5), top + u(0.5) + length, label, kDimension);
        else
            upwardText(x - u(0.5), top, bottom, label, kDimension);
    }

    // A horizontal dimension between x1 and x2 at y, its text above or below it.
    void horizontalDimension(double x1, double x2, double y, const QString &label, bool textAbove)
    {
        const double left = std::min(x1, x2);
        const double right = std::max(x1, x2);
        line(left, y, right, y, pen(kDimension, 0.12));
        if (right - left > u(0.4)) {
            arrowhead(left, y, -1, 0, kDimension, std::min(1.0, (right - left) / u(2.2)));
            arrowhead(right, y, 1, 0, kDimension, std::min(1.0, (right - left) / u(2.2)));
        }
        text(QPointF((left + right) / 2, textAbove ? y - u(0.4) : y + u(0.4)), label,
             Qt::AlignHCenter | (textAbove ? Qt::AlignBottom : Qt::AlignTop), kTextHeight,
             kDimension);
    }

    QPainter &p;

private:
    QRectF m_rect;
    double m_unit;
    int m_dpi = 96;
};

// Moves label positions apart, in place, so that no two lie closer than gap, keeping them
// between low and high where there is room.
void spreadApart(std::vector<double> &ys, double gap, double low, double high)
{
    std::vector<std::size_t> order(ys.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(),
              [&ys](std::size_t a, std::size_t b) { return ys[a] < ys[b]; });
    for (std::size_t i = 0; i < order.size(); ++i) {
        double &y = ys[order[i]];
        y = std::max(y, low);
        if (i > 0)
            y = std::max(y, ys[order[i - 1]] + gap);
    }
    for (std::size_t i = order.size(); i-- > 0;) {
        double &y = ys[order[i]];
        y = std::min(y, high);
        if (i + 1 < order.size())
            y = std::min(y, ys[order[i + 1]] - gap);
    }
}

QString headingOf(SectionType type)
{
    return type == SectionType::Tipe1 ? QStringLiteral("Section, Tipe 1: apex compressed")
                                      : QStringLiteral("Section, Tipe 2: base compressed");
}

// What the drawing draws of one calculation.
class Drawing
{
public:
    Drawing(QPainter &painter, const QRectF &rect, const Calculation &calculation)
        : m_calculation(calculation),
          m_geometry(sectionDrawingGeometry(rect, calculation)),
          m_canvas(painter, rect.normalized(), m_geometry.unit),
          m_rows(calculation.result),
          m_rect(rect.normalized())
    {
    }

    void paint();

private:
    const SectionData &section() const { return m_calculation.section; }
    const CapacityResult &result() const { return m_calculation.result; }
    bool searched() const { return result().passes > 0; }
    double y(double depth) const { return m_geometry.yOfDepth(depth); }
    double halfWidth(double depth) const
    {
        return m_geometry.halfWidthAt(depth, m_calculation.type);
    }
    double halfBase() const { return std::max(halfWidth(0), halfWidth(m_geometry.height)); }
    // The deepest depth the diagrams reach, mm: the section or the tension steel, whichever
    // is deeper, within the drawn range.
    double diagramDepth() const
    {
        const double d = section().d;
        return std::isfinite(d) ? std::max(m_geometry.height, std::min(d, m_geometry.shownTo))
                                : m_geometry.height;
    }
    void noteOffScale(double depth)
    {
        if (std::isnan(depth) || !m_geometry.shows(depth))
            m_offScale = true;
    }

    void paintHeadings();
    // The concrete first, its edge over what is drawn on it.
    void paintOutline(bool stroke);
    void paintStressBlock();
    void paintNeutralAxis();
    void paintBars();
    void paintDimensions();
    void paintStrains();
    void paintForces();
    void paintNotes();

    const Calculation &m_calculation;
    SectionDrawingGeometry m_geometry;
    Canvas m_canvas;
    Rows m_rows;
    QRectF m_rect;
    bool m_offScale = false;
    QStringList m_notes;
};

void Drawing::paint()
{
    if (!(m_geometry.unit > 0))
        return;
    QPainter &p = m_canvas.p;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setClipRect(m_rect, Qt::IntersectClip);

    paintHeadings();
    if (!m_geometry.hasOutline) {
        m_notes << QStringLiteral("No section to draw: b and h do not give a triangle.");
    } else {
        paintOutline(false);
        if (searched())
            paintStressBlock();
        paintOutline(true);
        if (searched())
            paintNeutralAxis();
        paintBars();
        paintDimensions();
    }
    if (searched() && m_geometry.hasOutline) {
        paintStrains();
        paintForces();
    } else {
        const QString none = QStringLiteral("No search, no strains or forces.");
        for (const QRectF &panel : {m_geometry.strainPanel, m_geometry.forcePanel}) {
            m_canvas.text(QPointF(panel.center().x(), panel.top() + m_canvas.u(kTopRoom)), none,
                          Qt::AlignHCenter | Qt::AlignTop, kNoteHeight, kNote);
        }
    }
    if (!result().hasResult) {
        QString reason = QString::fromStdString(result().statusText);
        if (searched())
            reason += QStringLiteral(": drawn at the last trial depth of the search.");
        m_notes.prepend(reason);
    }
    if (m_offScale)
        m_notes << QStringLiteral(
                "What lies beyond the drawing is drawn at its edge, marked by a red "
                "arrowhead.");
    paintNotes();
    p.restore();
}

void Drawing::paintHeadings()
{
    const double top = m_rect.top() + m_canvas.u(0.5);
    const auto heading = [&](const QRectF &panel, const QString &text) {
        m_canvas.text(QPointF(panel.left() + m_canvas.u(1), top), text,
                      Qt::AlignLeft | Qt::AlignTop, kHeadingHeight, kInk, true);
    };
    heading(m_geometry.sectionPanel, headingOf(m_calculation.type));
    heading(m_geometry.strainPanel, QStringLiteral("Strain"));
    heading(m_geometry.forcePanel, QStringLiteral("Forces"));
}

void Drawing::paintOutline(bool stroke)
{
    const double x = m_geometry.axisX;
    const double w = halfBase();
    const double top = y(0);
    const double bottom = y(m_geometry.height);
    QPolygonF outline;
    if (m_calculation.type == SectionType::Tipe1)
        outline << m_canvas.pt(x, top) << m_canvas.pt(x + w, bottom) << m_canvas.pt(x - w, bottom);
    else
        outline << m_canvas.pt(x - w, top) << m_canvas.pt(x + w, top) << m_canvas.pt(x, bottom);
    QPainter &p = m_canvas.p;
    if (stroke) {
        p.setPen(m_canvas.pen(kInk, 0.28));
        p.setBrush(Qt::NoBrush);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(kConcrete);
    }
    p.drawPolygon(outline);
}

void Drawing::paintStressBlock()
{
    const double a = result().a;
    noteOffScale(a);
    const double x = m_geometry.axisX;
    const double w = halfBase();
    const double top = y(0);
    const double bottom = y(m_geometry.height);
    QPainterPath triangle;
    if (m_calculation.type == SectionType::Tipe1)
        triangle.addPolygon(QPolygonF{m_canvas.pt(x, top), m_canvas.pt(x + w, bottom),
                                      m_canvas.pt(x - w, bottom)});
    else
        triangle.addPolygon(QPolygonF{m_canvas.pt(x - w, top), m_canvas.pt(x + w, top),
                                      m_canvas.pt(x, bottom)});
    triangle.closeSubpath();
    // The part of the triangle between the fibre and the depth a.
    const double y1 = std::min(y(0), y(a));
    const double y2 = std::max(y(0), y(a));
    QPainterPath band;
    band.addRect(QRectF(m_canvas.pt(x - w - 1, y1), m_canvas.pt(x + w + 1, y2)));
    const QPainterPath block = triangle.intersected(band);
    if (block.isEmpty())
        return;

    QPainter &p = m_canvas.p;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kBlockFill);
    p.drawPath(block);
    p.setClipPath(block, Qt::IntersectClip);
    const QRectF box = block.boundingRect();
    const double gap = m_canvas.u(1.1);
    const QPen hatch = m_canvas.pen(kHatch, 0.1);
    // Lines at 45 degrees, rising to the right, a gap apart.
    const int count = int(std::min((box.width() + box.height()) / gap, 2000.0)) + 1;
    for (int i = 0; i <= count; ++i) {
        const double x0 = box.left() - box.height() + i * gap;
        m_canvas.line(x0, box.bottom(), x0 + box.height(), box.top(), hatch);
    }
    p.restore();
    p.setPen(m_canvas.pen(kHatch, 0.16));
    p.setBrush(Qt::NoBrush);
    p.drawPath(block);
}

void Drawing::paintNeutralAxis()
{
    const double c = result().c;
    noteOffScale(c);
    const double yc = y(c);
    const double left = m_geometry.axisX - halfBase() - m_canvas.u(1.5);
    const double right = m_geometry.axisX + halfBase() + m_canvas.u(1.5);
    m_canvas.line(left, yc, right, yc, m_canvas.pen(kNeutralAxis, 0.3, Qt::DashDotLine));
    // It goes on through the strain diagram, where the strain is 0.
    m_canvas.line(m_geometry.strainPanel.left(), yc, m_geometry.strainPanel.right(), yc,
                  m_canvas.pen(kNeutralAxis, 0.12, Qt::DashDotLine));
}

void Drawing::paintBars()
{
    struct Bar
    {
        double depth;
        double area;
        QString name;
        bool outside; // beyond the section: a warned input
    };
    const SectionData &s = section();
    const double h = m_geometry.height;
    const auto outside = [h](double depth) { return !(depth >= 0 && depth <= h); };
    const Bar bars[] = {
            {s.dPrime, s.AsPrime, QStringLiteral("A's"), outside(s.dPrime)},
            {s.d, s.As, QStringLiteral("As"), outside(s.d)},
    };

    std::vector<double> labelYs;
    for (const Bar &bar : bars)
        labelYs.push_back(y(bar.depth));
    if (searched())
        labelYs.push_back(y(result().c));
    const double textGap = m_canvas.u(kTextHeight * 1.25);
    spreadApart(labelYs, textGap, m_geometry.fibreY - m_canvas.u(3),
                m_rect.bottom() - m_canvas.u(kBottomRoom));

    const double labelX = m_geometry.axisX + halfBase() + m_canvas.u(2.5);
    for (std::size_t i = 0; i < std::size(bars); ++i) {
        const Bar &bar = bars[i];
        noteOffScale(bar.depth);
        const double yb = y(bar.depth);
        // A circle of the bar's area to scale, held between a readable least and most size.
        const double radius
                = clampFinite(std::sqrt(std::abs(bar.area) / std::numbers::pi) * m_geometry.scale,
                              m_canvas.u(0.9), m_canvas.u(3.2));
        const QColor edge = bar.outside || bar.area < 0 ? kWarned : kSteel;
        QPainter &p = m_canvas.p;
        p.setPen(m_canvas.pen(edge, bar.area > 0 ? 0.12 : 0.25));
        p.setBrush(bar.area > 0 ? QBrush(edge) : QBrush(Qt::white));
        p.drawEllipse(m_canvas.pt(m_geometry.axisX, yb), radius, radius);
        if (!m_geometry.shows(bar.depth)) {
            const double down = bar.depth > m_geometry.shownTo ? 1 : -1;
            m_canvas.arrowhead(m_geometry.axisX, yb + down * (radius + m_canvas.u(1.4)), 0, down,
                               kWarned, 1.2);
        }
        // Its name at the right, with a leader.
        const double ly = labelYs[i];
        m_canvas.line(m_geometry.axisX + radius, yb, labelX - m_canvas.u(0.5), ly,
                      m_canvas.pen(kDimension, 0.08));
        m_canvas.text(QPointF(labelX, ly), bar.name, Qt::AlignLeft | Qt::AlignVCenter, kTextHeight,
                      edge);
    }
    if (searched()) {
        const double right = m_geometry.axisX + halfBase() + m_canvas.u(1.5);
        const double yc = y(result().c);
        const double ly = labelYs.back();
        if (std::abs(ly - yc) > m_canvas.u(0.5))
            m_canvas.line(right, yc, labelX - m_canvas.u(0.5), ly,
                          m_canvas.pen(kNeutralAxis, 0.08));
        m_canvas.text(QPointF(labelX, ly), QStringLiteral("N.A."), Qt::AlignLeft | Qt::AlignVCenter,
                      kTextHeight, kNeutralAxis);
    }
}

void Drawing::paintDimensions()
{
    const double top = y(0);
    const double h = m_geometry.height;
    // An extension line from the outline at a depth out past a dimension line at x.
    const auto extension = [&](double depth, double x) {
        const bool inside = depth >= 0 && depth <= h;
        const double from
                = m_geometry.axisX - (inside ? halfWidth(depth) : halfBase()) - m_canvas.u(0.6);
        m_canvas.line(from, y(depth), x - m_canvas.u(0.6), y(depth),
                      m_canvas.pen(kDimension, 0.08));
    };
    // a, c and h side by side on the left, the shortest nearest the section.
    double x = m_geometry.axisX - halfBase() - m_canvas.u(3);
    const auto dimension = [&](double depth, const QString &label) {
        extension(depth, x);
        m_canvas.verticalDimension(x, top, y(depth), label);
        x -= m_canvas.u(4.5);
    };
    if (searched()) {
        dimension(result().a, m_rows.statement("a"));
        dimension(result().c, m_rows.statement("c"));
    }
    dimension(h, QStringLiteral("h"));
    extension(0, x + m_canvas.u(4.5));

    // The base: below the section in Tipe1, above it in Tipe2.
    // Its dimension line clears whatever is drawn beyond the base: bars, and the marks of
    // those beyond the drawing.
    const bool baseOnTop = m_calculation.type == SectionType::Tipe2;
    const double edge = baseOnTop ? top : y(h);
    const double side = baseOnTop ? -1 : 1;
    const double outer = baseOnTop ? y(m_geometry.shownFrom) : y(m_geometry.shownTo);
    const SectionData &s = section();
    const bool beyond = baseOnTop ? !(s.dPrime >= 0 && s.d >= 0) : !(s.dPrime <= h && s.d <= h);
    const double baseY = outer + side * m_canvas.u(beyond ? 5.5 : 3);
    const double w = halfBase();
    for (const double ex : {m_geometry.axisX - w, m_geometry.axisX + w})
        m_canvas.line(ex, edge + side * m_canvas.u(0.6), ex, baseY + side * m_canvas.u(0.6),
                      m_canvas.pen(kDimension, 0.08));
    m_canvas.horizontalDimension(m_geometry.axisX - w, m_geometry.axisX + w, baseY,
                                 QStringLiteral("b"), baseOnTop);
}

void Drawing::paintStrains()
{
    const QRectF panel = m_geometry.strainPanel;
    const WorkingValues &w = result().working;
    const double c = result().c;
    const double eps0 = kFibreStrain;
    const double epsY = std::abs(w.yieldStrain);
    // Strains with compression positive, as the diagram reads them.
    const double epsTop = w.compression.compressed ? w.compression.strain : -w.compression.strain;
    const double epsBottom = -w.tension.strain;
    const double bottomDepth = diagramDepth();
    const auto strainAt = [&](double depth) { return eps0 * (1 - depth / c); };

    // The scale: the fibre strain, the yield strain and the strains of the bars and of the
    // deepest point, up to kStrainReach times the larger of the first two.
    const double reach = kStrainReach * std::max(eps0, std::isfinite(epsY) ? epsY : 0);
    const auto held = [reach](double strain) { return clampFinite(strain, 0, reach); };
    const double most = std::max({eps0, held(epsY), held(epsTop), held(epsBottom),
                                  held(strainAt(0)), held(strainAt(bottomDepth))});
    const double least = std::max({held(epsY), held(-epsTop), held(-epsBottom),
                                   held(-strainAt(bottomDepth)), eps0 * 0.5});
    const double left = panel.left() + m_canvas.u(2);
    const double right = panel.right() - m_canvas.u(2);
    const double perStrain = (right - left) / (most + least);
    const double x0 = left + most * perStrain;
    const auto xOf
            = [&](double strain) { return x0 - clampFinite(strain, -least, most) * perStrain; };

    // The strain line from the fibre down, cut where it leaves the diagram.
    double endDepth = bottomDepth;
    double endStrain = strainAt(endDepth);
    if (!(endStrain >= -least)) {
        endDepth = c * (1 + least / eps0);
        endStrain = -least;
    } else if (endStrain > most) {
        endDepth = c * (1 - most / eps0);
        endStrain = most;
    }
    const double yTop = y(0);
    const double yEnd = y(endDepth);
    const double yZero = y(c);
    const double yBottom = y(bottomDepth);

    QPainter &p = m_canvas.p;
    // The compression and tension areas of the diagram.
    p.setPen(Qt::NoPen);
    if (c > 0) {
        p.setBrush(kCompressionFill);
        p.drawPolygon(QPolygonF{m_canvas.pt(x0, yTop), m_canvas.pt(xOf(eps0), yTop),
                                m_canvas.pt(x0, std::min(yZero, yEnd))});
        if (yEnd > yZero) {
            p.setBrush(kTensionFill);
            p.drawPolygon(QPolygonF{m_canvas.pt(x0, yZero), m_canvas.pt(xOf(endStrain), yEnd),
                                    m_canvas.pt(x0, yEnd)});
        }
    }
    // The zero line, the yield strains and the strain line.
    m_canvas.line(x0, yTop - m_canvas.u(1), x0, yBottom + m_canvas.u(1), m_canvas.pen(kInk, 0.16));
    for (const double strain : {epsY, -epsY}) {
        if (std::abs(strain) <= (strain > 0 ? most : least))
            m_canvas.line(xOf(strain), yTop, xOf(strain), yBottom,
                          m_canvas.pen(kYield, 0.14, Qt::DashLine));
    }
    m_canvas.line(x0, yTop, xOf(eps0), yTop, m_canvas.pen(kCompression, 0.2));
    m_canvas.line(xOf(eps0), yTop, xOf(endStrain), yEnd, m_canvas.pen(kTension, 0.24));
    if (yEnd < yBottom && endStrain <= -least)
        m_canvas.arrowhead(right, yEnd, 1, 0, kWarned, 1.2);

    // The fibre strain above, the yield strain below.
    m_canvas.text(QPointF(xOf(eps0), yTop - m_canvas.u(1)), QStringLiteral("0.003"),
                  Qt::AlignHCenter | Qt::AlignBottom, kTextHeight, kCompression);
    m_canvas.text(QPointF(x0, yBottom + m_canvas.u(1.5)),
                  QStringLiteral("\u00b1") + m_rows.statement("eps_y"),
                  Qt::AlignHCenter | Qt::AlignTop, kTextHeight, kYield);

    // The bars' strains, marked on the line, their values at the right of the zero line.
    struct Mark
    {
        double depth;
        double strain;
        const char *key;
    };
    const Mark marks[]
            = {{section().dPrime, epsTop, "eps_s_prime"}, {section().d, epsBottom, "eps_s"}};
    std::vector<double> labelYs;
    for (const Mark &mark : marks)
        labelYs.push_back(y(mark.depth) - m_canvas.u(0.3));
    spreadApart(labelYs, m_canvas.u(kTextHeight * 1.25), yTop + m_canvas.u(kTextHeight),
                m_rect.bottom() - m_canvas.u(kBottomRoom));
    for (std::size_t i = 0; i < std::size(marks); ++i) {
        const Mark &mark = marks[i];
        const double ym = y(mark.depth);
        const double xm = xOf(mark.strain);
        m_canvas.line(x0, ym, xm, ym, m_canvas.pen(kDimension, 0.1, Qt::DotLine));
        p.setPen(m_canvas.pen(kInk, 0.1));
        p.setBrush(kInk);
        p.drawEllipse(m_canvas.pt(xm, ym), m_canvas.u(0.55), m_canvas.u(0.55));
        if (mark.strain < -least || mark.strain > most || !std::isfinite(mark.strain))
            m_canvas.arrowhead(xm + (mark.strain > 0 ? -1 : 1) * m_canvas.u(1.8), ym,
                               mark.strain > 0 ? -1 : 1, 0, kWarned, 1.2);
        // At the right of the zero line, moved left as far as the diagram's edge needs.
        const QString label = m_rows.statement(mark.key);
        const double labelX = std::min(x0 + m_canvas.u(0.6),
                                       panel.right() - m_canvas.u(0.5)
                                               - m_canvas.textWidth(label, kTextHeight));
        m_canvas.text(QPointF(labelX, labelYs[i]), label, Qt::AlignLeft | Qt::AlignBottom,
                      kTextHeight, kInk);
    }
}

void Drawing::paintForces()
{
    const QRectF panel = m_geometry.forcePanel;
    const WorkingValues &w = result().working;
    struct Force
    {
        double depth;
        double value;     // N, by its sign in the direction of its kind
        bool compression; // pushes on the section; otherwise pulls
        const char *key;
    };
    const bool compressed = w.compression.compressed;
    const Force forces[] = {
            {w.block.y0, w.block.Cc, true, "Cc"},
            {section().dPrime, w.compression.force, compressed, compressed ? "Cs" : "Ts_prime"},
            {section().d, w.tension.force, false, "Ts"},
    };
    double largest = 0;
    for (const Force &force : forces) {
        if (std::isfinite(force.value))
            largest = std::max(largest, std::abs(force.value));
    }
    const double x0 = panel.left() + m_canvas.u(3);
    const double longest = panel.width() - m_canvas.u(6);
    const double shortest = m_canvas.u(2.5);
    const double yTop = y(0);
    const double yBottom = y(diagramDepth());
    m_canvas.line(x0, yTop - m_canvas.u(1), x0, yBottom + m_canvas.u(1), m_canvas.pen(kInk, 0.2));

    std::vector<double> labelYs;
    for (const Force &force : forces)
        labelYs.push_back(y(force.depth) - m_canvas.u(0.5));
    spreadApart(labelYs, m_canvas.u(kTextHeight * 1.25), yTop - m_canvas.u(3),
                m_rect.bottom() - m_canvas.u(kBottomRoom));
    for (std::size_t i = 0; i < std::size(forces); ++i) {
        const Force &force = forces[i];
        noteOffScale(force.depth);
        const double yf = y(force.depth);
        const QColor colour = force.compression ? kCompression : kTension;
        if (force.value != 0 && std::isfinite(force.value) && largest > 0) {
            const double length = std::max(shortest, longest * std::abs(force.value) / largest);
            // A push points at the section, a pull away from it; a negative force turns round.
            const bool towards = force.compression == (force.value > 0);
            if (towards)
                m_canvas.arrow(x0 + length, yf, x0, yf, colour, 0.3);
            else
                m_canvas.arrow(x0, yf, x0 + length, yf, colour, 0.3);
        } else {
            m_canvas.p.setPen(Qt::NoPen);
            m_canvas.p.setBrush(colour);
            m_canvas.p.drawEllipse(m_canvas.pt(x0, yf), m_canvas.u(0.6), m_canvas.u(0.6));
        }
        m_canvas.text(QPointF(x0 + m_canvas.u(0.8), labelYs[i]), m_rows.forceStatement(force.key),
                      Qt::AlignLeft | Qt::AlignBottom, kTextHeight, colour);
    }
}

void Drawing::paintNotes()
{
    double baseline = m_rect.bottom() - m_canvas.u(0.6);
    const double width = m_rect.width() - m_canvas.u(2);
    for (auto it = m_notes.crbegin(); it != m_notes.crend(); ++it) {
        const QFontMetricsF metrics(m_canvas.font(kNoteHeight), m_canvas.p.device());
        const QString text = metrics.elidedText(*it, Qt::ElideRight, width);
        m_canvas.text(QPointF(m_rect.left() + m_canvas.u(1), baseline), text,
                      Qt::AlignLeft | Qt::AlignBottom, kNoteHeight, kNote);
        baseline -= metrics.height();
    }
}

} // namespace

bool SectionDrawingGeometry::shows(double depth) const
{
    return depth >= shownFrom && depth <= shownTo;
}

double SectionDrawingGeometry::yOfDepth(double depth) const
{
    if (!(height > 0) || std::isnan(depth))
        return fibreY;
    // In section heights, so that no product overflows.
    const double from = shownFrom / height;
    const double to = shownTo / height;
    return fibreY + std::clamp(depth / height, from, to) * heightDrawn;
}

double SectionDrawingGeometry::halfWidthAt(double depth, SectionType type) const
{
    if (!(height > 0) || !(depth >= 0 && depth <= height))
        return 0;
    const double t = depth / height;
    return (type == SectionType::Tipe1 ? t : 1 - t) * baseDrawn / 2;
}

SectionDrawingGeometry sectionDrawingGeometry(const QRectF &rectIn, const Calculation &calculation)
{
    SectionDrawingGeometry g;
    const QRectF rect = rectIn.normalized();
    if (!std::isfinite(rect.left()) || !std::isfinite(rect.top()) || !std::isfinite(rect.width())
        || !std::isfinite(rect.height()) || !(rect.width() > 0) || !(rect.height() > 0))
        return g;
    const double u = std::min(rect.height() / 100, rect.width() / 150);
    g.unit = u;
    const double w = rect.width();
    g.sectionPanel = QRectF(rect.left(), rect.top(), w * 0.44, rect.height());
    g.strainPanel = QRectF(g.sectionPanel.right(), rect.top(), w * 0.30, rect.height());
    g.forcePanel = QRectF(g.strainPanel.right(), rect.top(), rect.right() - g.strainPanel.right(),
                          rect.height());

    const double bandTop = rect.top() + kTopRoom * u;
    const double bandBottom = rect.bottom() - kBottomRoom * u;
    const double roomWidth = g.sectionPanel.width() - (kLeftRoom + kRightRoom) * u;
    g.fibreY = bandTop;
    g.axisX = g.sectionPanel.left() + kLeftRoom * u + roomWidth / 2;

    const SectionData &s = calculation.section;
    g.width = std::abs(s.b);
    g.height = std::abs(s.h);
    g.shownTo = g.height;
    if (!(g.width > 0 && g.height > 0 && std::isfinite(g.width) && std::isfinite(g.height))
        || !(bandBottom > bandTop) || !(roomWidth > 0)) {
        g.height = std::isfinite(g.height) ? g.height : 0;
        g.width = std::isfinite(g.width) ? g.width : 0;
        return g;
    }
    g.hasOutline = true;

    // The depths drawn: the section, and the bars, the neutral axis, the block and its force
    // where they lie near it.
    double from = 0;
    double to = g.height;
    const auto include = [&](double depth) {
        if (!std::isfinite(depth))
            return;
        if (depth < from && depth >= -kReachAbove * g.height)
            from = depth;
        if (depth > to && depth <= kReachBelow * g.height)
            to = depth;
    };
    include(s.dPrime);
    include(s.d);
    const CapacityResult &r = calculation.result;
    if (r.passes > 0) {
        include(r.c);
        include(r.a);
        include(r.working.block.y0);
    }
    g.shownFrom = from;
    g.shownTo = to;

    // To scale: the triangle's width over its height as b over h, worked out in logarithms so
    // that no ratio of extreme inputs overflows.
    const double heightRoom = (bandBottom - bandTop) / ((to - from) / g.height);
    const double logRatio = std::log(g.width) - std::log(g.height);
    if (logRatio > std::log(roomWidth / heightRoom)) {
        g.baseDrawn = roomWidth;
        g.heightDrawn = roomWidth / std::exp(logRatio);
    } else {
        g.heightDrawn = heightRoom;
        g.baseDrawn = heightRoom * std::exp(logRatio);
    }
    if (!std::isfinite(g.heightDrawn))
        g.heightDrawn = 0;
    if (!std::isfinite(g.baseDrawn))
        g.baseDrawn = 0;
    g.scale = g.heightDrawn / g.height;
    g.fibreY = bandTop - (from / g.height) * g.heightDrawn;
    return g;
}

QFont drawingFace()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void paintSectionDrawing(QPainter &painter, const QRectF &rect, const Calculation &calculation)
{
    if (!painter.isActive())
        return;
    Drawing(painter, rect, calculation).paint();
}

} // namespace tarvo
