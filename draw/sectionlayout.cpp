#include "sectionlayout.h"

#include "drawingstyle.h"
#include "labelplacement.h"
#include "numbertext.h"
#include "report.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace tarvo {

namespace {

// The concrete strain at the compression fibre that the analysis takes.
constexpr double kFibreStrain = 0.003;

// The largest strain drawn to scale, as a multiple of the larger of the fibre strain and the
// yield strain; the strain diagram is cut at its edge beyond.
constexpr double kStrainReach = 10;

// How far a text may be moved from where it belongs, in units, and the step it moves by.
constexpr double kReach = 16;
constexpr double kStep = 0.5;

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

// "h = 600 mm": an input with its symbol and unit as the boxes name them.
QString inputStatement(const SectionData &section, std::string_view symbol)
{
    for (std::size_t i = 0; i < kInputInfo.size(); ++i) {
        const InputInfo &info = kInputInfo[i];
        if (symbol == info.symbol)
            return QString::fromUtf8(info.symbol) + QStringLiteral(" = ")
                    + numberToQString(section.*kInputFields[i]) + QLatin1Char(' ')
                    + QString::fromUtf8(info.unit);
    }
    return {};
}

// The part of a polygon between two heights, y1 <= y2 (Sutherland and Hodgman).
QPolygonF clippedToBand(const QPolygonF &polygon, double y1, double y2)
{
    const auto clip = [](const QPolygonF &in, double y, bool keepBelow) {
        QPolygonF out;
        const auto inside = [&](const QPointF &p) { return keepBelow ? p.y() >= y : p.y() <= y; };
        for (qsizetype i = 0; i < in.size(); ++i) {
            const QPointF a = in[i];
            const QPointF b = in[(i + 1) % in.size()];
            if (inside(a))
                out << a;
            if (inside(a) != inside(b)) {
                const double t = (y - a.y()) / (b.y() - a.y());
                out << QPointF(a.x() + t * (b.x() - a.x()), y);
            }
        }
        return out;
    };
    return clip(clip(polygon, y1, true), y2, false);
}

// The part of a segment inside a convex polygon (Cyrus and Beck); a null line when none.
QLineF clippedToConvex(const QLineF &line, const QPolygonF &polygon)
{
    if (polygon.size() < 3)
        return {};
    QPointF centre;
    for (const QPointF &p : polygon)
        centre += p;
    centre /= double(polygon.size());
    double t0 = 0;
    double t1 = 1;
    const QPointF d = line.p2() - line.p1();
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[(i + 1) % polygon.size()];
        QPointF normal(b.y() - a.y(), a.x() - b.x());
        // Inward, towards the centre.
        if (QPointF::dotProduct(normal, centre - a) < 0)
            normal = -normal;
        const double denominator = QPointF::dotProduct(normal, d);
        const double numerator = QPointF::dotProduct(normal, line.p1() - a);
        if (denominator == 0) {
            if (numerator < 0)
                return {};
            continue;
        }
        const double t = -numerator / denominator;
        if (denominator > 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return {};
    }
    return QLineF(line.pointAt(t0), line.pointAt(t1));
}

// Candidates near a preferred place, the nearest first: the rectangle moved by steps across
// and down within limits, each with a leader from the point that from gives for it when
// needsLeader says so.
template<typename Leader>
std::vector<LabelCandidate> around(const QRectF &preferred, const QRectF &limits, double step,
                                   double acrossWeight, Leader leader)
{
    struct Scored
    {
        double score;
        LabelCandidate candidate;
    };
    std::vector<Scored> scored;
    // Within the reach of the preferred place and the limits; where the limits leave no room
    // across or down, only the preferred place itself that way.
    const double reach = kReach / kStep * step;
    double left = std::max(limits.left(), preferred.left() - reach);
    double right = std::min(limits.right() - preferred.width(), preferred.left() + reach);
    double top = std::max(limits.top(), preferred.top() - reach);
    double bottom = std::min(limits.bottom() - preferred.height(), preferred.top() + reach);
    if (!(right >= left))
        left = right = preferred.left();
    if (!(bottom >= top))
        top = bottom = preferred.top();
    if (!(step > 0))
        return {};
    const auto steps = [step](double from, double to, double at) {
        std::vector<double> values{std::clamp(at, from, to)};
        for (double v = at - step; v >= from; v -= step)
            values.push_back(v);
        for (double v = at + step; v <= to; v += step)
            values.push_back(v);
        return values;
    };
    const auto across = [step](double from, double to, double at) {
        std::vector<double> values{std::clamp(at, from, to)};
        for (double v = at - 2 * step; v >= from; v -= 2 * step)
            values.push_back(v);
        for (double v = at + 2 * step; v <= to; v += 2 * step)
            values.push_back(v);
        return values;
    };
    for (const double x : across(left, right, preferred.left())) {
        for (const double y : steps(top, bottom, preferred.top())) {
            LabelCandidate c;
            c.rect = QRectF(QPointF(x, y), preferred.size());
            leader(c);
            const double score
                    = acrossWeight * std::abs(x - preferred.left()) + std::abs(y - preferred.top());
            scored.push_back({score, c});
        }
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const Scored &a, const Scored &b) { return a.score < b.score; });
    std::vector<LabelCandidate> candidates;
    candidates.reserve(scored.size());
    for (const Scored &s : scored)
        candidates.push_back(s.candidate);
    return candidates;
}

// Builds the layout of one calculation.
class LayoutBuilder
{
    Q_DECLARE_TR_FUNCTIONS(SectionDrawing)

public:
    LayoutBuilder(const QRectF &rect, const Calculation &calculation,
                  const SectionDrawingOptions &options, const QPaintDevice *device)
        : m_calculation(calculation),
          m_options(options),
          m_rows(calculation.result),
          m_device(device ? device : referenceDevice()),
          m_placer(rect.normalized(), 0, 0, 0)
    {
        m_layout.geometry = sectionDrawingGeometry(rect, calculation, options);
        m_g = m_layout.geometry;
        m_placer = LabelPlacer(m_g.rect, u(kTextClearance), u(kTextGap), u(kShortestLeader));
        const int dpi = m_device->logicalDpiY();
        m_dpi = dpi > 0 ? dpi : 96;
    }

    SectionDrawingLayout build();

private:
    static const QPaintDevice *referenceDevice()
    {
        static const QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        return &image;
    }

    const SectionData &section() const { return m_calculation.section; }
    const CapacityResult &result() const { return m_calculation.result; }
    bool searched() const { return result().passes > 0; }
    double u(double units = 1) const { return units * m_g.unit; }
    double y(double depth) const { return m_g.yOfDepth(depth); }
    double halfWidth(double depth) const { return m_g.halfWidthAt(depth, m_calculation.type); }
    double halfBase() const { return m_g.halfBase(); }
    // The deepest depth the diagrams reach, mm: the section or the tension steel, whichever
    // is deeper, within the drawn range.
    double diagramDepth() const
    {
        const double d = section().d;
        return std::isfinite(d) ? std::max(m_g.height, std::min(d, m_g.shownTo)) : m_g.height;
    }

    // A point held near the drawing, so that every coordinate painted is finite.
    QPointF pt(double x, double yy) const
    {
        const QRectF &r = m_g.rect;
        const double reachX = 4 * r.width() + 1;
        const double reachY = 4 * r.height() + 1;
        return {clampFinite(x, r.left() - reachX, r.right() + reachX),
                clampFinite(yy, r.top() - reachY, r.bottom() + reachY)};
    }
    QPen pen(const QColor &colour, double units, Qt::PenStyle style = Qt::SolidLine) const
    {
        return QPen(colour, u(units), style, Qt::FlatCap, Qt::MiterJoin);
    }
    QFont font(double heightUnits, bool bold = false) const
    {
        QFont f = drawingFace();
        // A point size for the text height in the device's logical units, so the text keeps
        // its size relative to the drawing on any device.
        f.setPointSizeF(std::max(u(heightUnits) * 72 / m_dpi, 0.01));
        f.setBold(bold);
        return f;
    }

    // Strokes and shapes.
    void line(double x1, double y1, double x2, double y2, const QPen &p, bool keptClear = true);
    void polygon(const QPolygonF &points, const QPen &p, const QBrush &brush, bool keptClear);
    void circle(QPointF centre, double radius, const QPen &p, const QBrush &brush);
    // A filled arrowhead with its tip at (x, y), pointing along the direction (dx, dy).
    void arrowhead(double x, double y, double dx, double dy, const QColor &colour,
                   double sizeUnits = 1.1);
    void arrow(double x1, double y1, double x2, double y2, const QColor &colour, double penUnits);

    // Texts: one not yet placed, measured; a fixed one; one placed at the first clear of its
    // candidates, with a leader when the candidate has one.
    DrawnLabel label(const QString &text, double heightUnits, const QColor &colour,
                     bool bold = false, bool upward = false) const;
    void setRect(DrawnLabel &label, const QRectF &rect) const;
    void fixed(DrawnLabel label, QPointF topLeft);
    void placed(DrawnLabel label, const std::vector<LabelCandidate> &candidates);

    void headingsAndNotes();
    void outline(bool stroke);
    void stressBlock();
    void neutralAxis();
    void bars();
    void dimensions();
    void strains();
    void forces();

    // The texts, placed once every line is drawn.
    void placeDimensionTexts();
    void placeNames();
    void placeStrainTexts();
    void placeForceTexts();

    const Calculation &m_calculation;
    SectionDrawingOptions m_options;
    Rows m_rows;
    const QPaintDevice *m_device;
    int m_dpi = 96;
    SectionDrawingLayout m_layout;
    SectionDrawingGeometry m_g;
    LabelPlacer m_placer;

    // What the texts are placed by, found while the lines are drawn.
    struct DimensionText
    {
        QString text;
        double x = 0;  // of its dimension line
        double y1 = 0; // the fibre
        double y2 = 0; // the depth
    };
    std::vector<DimensionText> m_dimensionTexts;
    double m_baseY = 0; // of the base's dimension line
    struct Name
    {
        QString text;
        QColor colour;
        QPointF anchor;      // where its leader starts
        bool always = false; // a leader even beside its anchor
    };
    std::vector<Name> m_names;
    struct StrainMark
    {
        QString text;
        QPointF dot;
        double zeroX = 0;
    };
    std::vector<StrainMark> m_strainMarks;
    double m_strainColumn = 0; // the left of the column of the bars' strains; 0 for none
    QPointF m_fibreStrainAt;
    QPointF m_yieldStrainAt;
    struct ForceText
    {
        QString text;
        QColor colour;
        double y = 0;
        double from = 0; // the arrow's extent across
        double to = 0;
    };
    std::vector<ForceText> m_forceTexts;
};

void LayoutBuilder::line(double x1, double y1, double x2, double y2, const QPen &p, bool keptClear)
{
    DrawnShape shape;
    shape.kind = DrawnShape::Kind::Polyline;
    shape.points = QPolygonF{pt(x1, y1), pt(x2, y2)};
    shape.pen = p;
    shape.keptClear = keptClear;
    if (keptClear)
        m_placer.addLine(QLineF(shape.points[0], shape.points[1]));
    m_layout.shapes.push_back(shape);
}

void LayoutBuilder::polygon(const QPolygonF &points, const QPen &p, const QBrush &brush,
                            bool keptClear)
{
    DrawnShape shape;
    shape.kind = DrawnShape::Kind::Polygon;
    shape.points = points;
    shape.pen = p;
    shape.brush = brush;
    shape.keptClear = keptClear;
    if (keptClear) {
        for (qsizetype i = 0; i < points.size(); ++i)
            m_placer.addLine(QLineF(points[i], points[(i + 1) % points.size()]));
    }
    m_layout.shapes.push_back(shape);
}

void LayoutBuilder::circle(QPointF centre, double radius, const QPen &p, const QBrush &brush)
{
    DrawnShape shape;
    shape.kind = DrawnShape::Kind::Circle;
    shape.points = QPolygonF{centre};
    shape.radius = radius;
    shape.pen = p;
    shape.brush = brush;
    const double r = radius + p.widthF() / 2;
    m_placer.addMark(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r));
    m_layout.shapes.push_back(shape);
}

void LayoutBuilder::arrowhead(double x, double yy, double dx, double dy, const QColor &colour,
                              double sizeUnits)
{
    const double length = std::hypot(dx, dy);
    if (!(length > 0) || !std::isfinite(length))
        return;
    const double ux = dx / length;
    const double uy = dy / length;
    const double l = u(sizeUnits);
    const double w = l * 0.35;
    const QPolygonF head{pt(x, yy), pt(x - ux * l - uy * w, yy - uy * l + ux * w),
                         pt(x - ux * l + uy * w, yy - uy * l - ux * w)};
    DrawnShape shape;
    shape.kind = DrawnShape::Kind::Polygon;
    shape.points = head;
    shape.brush = QBrush(colour);
    m_placer.addMark(head.boundingRect());
    m_layout.shapes.push_back(shape);
}

void LayoutBuilder::arrow(double x1, double y1, double x2, double y2, const QColor &colour,
                          double penUnits)
{
    line(x1, y1, x2, y2, pen(colour, penUnits));
    arrowhead(x2, y2, x2 - x1, y2 - y1, colour, 1.0 + penUnits * 2);
}

DrawnLabel LayoutBuilder::label(const QString &text, double heightUnits, const QColor &colour,
                                bool bold, bool upward) const
{
    DrawnLabel l;
    l.text = text;
    l.font = font(heightUnits, bold);
    l.colour = colour;
    l.upward = upward;
    const QFontMetricsF metrics(l.font, m_device);
    const double width = metrics.horizontalAdvance(text);
    const double height = metrics.ascent() + metrics.descent();
    l.rect = upward ? QRectF(0, 0, height, width) : QRectF(0, 0, width, height);
    return l;
}

void LayoutBuilder::setRect(DrawnLabel &l, const QRectF &rect) const
{
    l.rect = rect;
    const double ascent = QFontMetricsF(l.font, m_device).ascent();
    l.origin = l.upward ? QPointF(rect.left() + ascent, rect.bottom())
                        : QPointF(rect.left(), rect.top() + ascent);
}

void LayoutBuilder::fixed(DrawnLabel l, QPointF topLeft)
{
    setRect(l, QRectF(topLeft, l.rect.size()));
    m_placer.addText(l.rect);
    m_layout.labels.push_back(l);
}

void LayoutBuilder::placed(DrawnLabel l, const std::vector<LabelCandidate> &candidates)
{
    const LabelPlacer::Placement placement = m_placer.place(candidates);
    if (placement.index < 0)
        return;
    setRect(l, candidates[std::size_t(placement.index)].rect);
    l.clear = placement.clear;
    if (placement.hasLeader) {
        DrawnShape leader;
        leader.points = QPolygonF{placement.leader.p1(), placement.leader.p2()};
        leader.pen = pen(kDimension, 0.08);
        leader.leaderOf = int(m_layout.labels.size());
        m_layout.shapes.push_back(leader);
    }
    m_layout.labels.push_back(l);
}

SectionDrawingLayout LayoutBuilder::build()
{
    if (!(m_g.unit > 0))
        return m_layout;
    headingsAndNotes();
    if (m_g.hasOutline) {
        outline(false);
        if (searched())
            stressBlock();
        outline(true);
        if (searched())
            neutralAxis();
        bars();
        dimensions();
        if (searched()) {
            strains();
            forces();
        }
        placeDimensionTexts();
        placeNames();
        if (searched()) {
            placeStrainTexts();
            placeForceTexts();
        }
    }
    return m_layout;
}

void LayoutBuilder::headingsAndNotes()
{
    const double top = m_g.rect.top() + u(0.5);
    const auto heading = [&](const QRectF &panel, const QString &text) {
        fixed(label(text, kHeadingHeight, kInk, true), QPointF(panel.left() + u(1), top));
    };
    if (m_options.sectionHeading)
        heading(m_g.sectionPanel,
                m_calculation.type == SectionType::Tipe1 ? tr("Section, Tipe 1: apex compressed")
                                                         : tr("Section, Tipe 2: base compressed"));
    heading(m_g.strainPanel, tr("Strain"));
    heading(m_g.forcePanel, tr("Forces"));

    if (!searched() || !m_g.hasOutline) {
        const QString none = tr("No search, no strains or forces.");
        for (const QRectF &panel : {m_g.strainPanel, m_g.forcePanel}) {
            DrawnLabel l = label(none, kNoteHeight, kNote);
            const double width = std::min(l.rect.width(), panel.width() - u(1));
            l.text = QFontMetricsF(l.font, m_device).elidedText(none, Qt::ElideRight, width);
            l.rect.setWidth(width);
            fixed(l, QPointF(panel.center().x() - width / 2, m_g.bandTop));
        }
    }

    // The notes at the foot, the last on the bottom line.
    QStringList notes;
    if (!m_g.hasOutline)
        notes << tr("No section to draw: b and h do not give a triangle.");
    if (!result().hasResult) {
        QString reason = QString::fromStdString(result().statusText);
        if (searched())
            reason += tr(": drawn at the last trial depth of the search.");
        notes << reason;
    }
    if (m_g.hasOutline && m_g.noteLines > notes.size())
        notes << tr("What lies beyond the drawing is drawn at its edge, marked by a red "
                    "arrowhead.");
    double bottom = m_g.rect.bottom() - u(kNoteMargin);
    const double width = m_g.rect.width() - u(2);
    for (auto it = notes.crbegin(); it != notes.crend(); ++it) {
        DrawnLabel l = label(*it, kNoteHeight, kNote);
        l.text = QFontMetricsF(l.font, m_device).elidedText(*it, Qt::ElideRight, width);
        l.rect.setWidth(std::min(l.rect.width(), width));
        fixed(l, QPointF(m_g.rect.left() + u(1), bottom - l.rect.height()));
        bottom -= u(kNoteLineRoom);
    }
}

void LayoutBuilder::outline(bool stroke)
{
    const double x = m_g.axisX;
    const double w = halfBase();
    const double top = y(0);
    const double bottom = y(m_g.height);
    QPolygonF points;
    if (m_calculation.type == SectionType::Tipe1)
        points << pt(x, top) << pt(x + w, bottom) << pt(x - w, bottom);
    else
        points << pt(x - w, top) << pt(x + w, top) << pt(x, bottom);
    if (stroke)
        polygon(points, pen(kInk, 0.28), Qt::NoBrush, true);
    else
        polygon(points, Qt::NoPen, kConcrete, false);
}

void LayoutBuilder::stressBlock()
{
    const double x = m_g.axisX;
    const double w = halfBase();
    const double top = y(0);
    const double bottom = y(m_g.height);
    QPolygonF triangle;
    if (m_calculation.type == SectionType::Tipe1)
        triangle << pt(x, top) << pt(x + w, bottom) << pt(x - w, bottom);
    else
        triangle << pt(x - w, top) << pt(x + w, top) << pt(x, bottom);
    // The part of the triangle between the fibre and the depth a.
    const double a = result().a;
    const QPolygonF block = clippedToBand(triangle, std::min(y(0), y(a)), std::max(y(0), y(a)));
    if (block.size() < 3 || !(block.boundingRect().height() > 0))
        return;
    polygon(block, Qt::NoPen, kBlockFill, false);
    // Lines at 45 degrees, rising to the right, a gap apart.
    const QRectF box = block.boundingRect();
    const double gap = u(1.1);
    const int count = int(std::min((box.width() + box.height()) / gap, 2000.0)) + 1;
    const QPen hatch = pen(kHatch, 0.1);
    for (int i = 0; i <= count; ++i) {
        const double x0 = box.left() - box.height() + i * gap;
        const QLineF inside
                = clippedToConvex(QLineF(x0, box.bottom(), x0 + box.height(), box.top()), block);
        if (!inside.isNull() && inside.length() > 0)
            line(inside.x1(), inside.y1(), inside.x2(), inside.y2(), hatch);
    }
    polygon(block, pen(kHatch, 0.16), Qt::NoBrush, true);
}

void LayoutBuilder::neutralAxis()
{
    const double yc = y(result().c);
    const double left = m_g.axisX - halfBase() - u(1.5);
    const double right = m_g.axisX + halfBase() + u(1.5);
    line(left, yc, right, yc, pen(kNeutralAxis, 0.3, Qt::DashDotLine));
    // It goes on through the strain diagram, where the strain is 0.
    line(m_g.strainPanel.left(), yc, m_g.strainPanel.right(), yc,
         pen(kNeutralAxis, 0.12, Qt::DashDotLine));
    m_names.push_back({tr("N.A."), kNeutralAxis, QPointF(right, yc), false});
}

void LayoutBuilder::bars()
{
    struct Bar
    {
        double depth;
        double area;
        QString name;
    };
    const SectionData &s = section();
    const double h = m_g.height;
    const Bar list[]
            = {{s.dPrime, s.AsPrime, QStringLiteral("A's")}, {s.d, s.As, QStringLiteral("As")}};
    for (const Bar &bar : list) {
        const bool outside = !(bar.depth >= 0 && bar.depth <= h);
        const double yb = y(bar.depth);
        // A circle of the bar's area to scale, held between a readable least and most size.
        const double radius = clampFinite(
                std::sqrt(std::abs(bar.area) / std::numbers::pi) * m_g.scale, u(0.9), u(3.2));
        const QColor edge = outside || bar.area < 0 ? kWarned : kSteel;
        circle(pt(m_g.axisX, yb), radius, pen(edge, bar.area > 0 ? 0.12 : 0.25),
               bar.area > 0 ? QBrush(edge) : QBrush(Qt::white));
        if (!m_g.shows(bar.depth)) {
            const double down = bar.depth > m_g.shownTo ? 1 : -1;
            arrowhead(m_g.axisX, yb + down * (radius + u(1.4)), 0, down, kWarned, 1.2);
        }
        m_names.push_back({bar.name, edge, pt(m_g.axisX + radius, yb), true});
    }
}

void LayoutBuilder::dimensions()
{
    const double top = y(0);
    const double h = m_g.height;
    const QPen extensionPen = pen(kDimension, 0.08);
    // An extension line from the outline at a depth out past a dimension line at x.
    const auto extension = [&](double depth, double x) {
        const bool inside = depth >= 0 && depth <= h;
        const double from = m_g.axisX - (inside ? halfWidth(depth) : halfBase()) - u(0.6);
        line(from, y(depth), x - u(0.6), y(depth), extensionPen);
    };
    const std::vector<DepthDimension> dims = depthDimensions(m_calculation);
    for (std::size_t column = 0; column < dims.size(); ++column) {
        const DepthDimension &dim = dims[column];
        const double x = m_g.dimensionX(int(column));
        const double end = y(dim.depth);
        extension(dim.depth, x);
        const double y1 = std::min(top, end);
        const double y2 = std::max(top, end);
        line(x, y1, x, y2, pen(kDimension, 0.12));
        if (y2 - y1 > u(0.4)) {
            const double size = std::min(1.0, (y2 - y1) / u(2.2));
            arrowhead(x, y1, 0, -1, kDimension, size);
            arrowhead(x, y2, 0, 1, kDimension, size);
        }
        const std::string_view key = dim.key;
        const QString text
                = key == "c" || key == "a" ? m_rows.statement(key) : inputStatement(section(), key);
        m_dimensionTexts.push_back({text, x, top, end});
    }
    if (!dims.empty())
        extension(0, m_g.dimensionX(int(dims.size()) - 1));

    // The base: below the section in Tipe1, above it in Tipe2. Its dimension line clears
    // whatever is drawn beyond the base: bars, and the marks of those beyond the drawing.
    const bool baseOnTop = m_calculation.type == SectionType::Tipe2;
    const double edge = baseOnTop ? top : y(h);
    const double side = baseOnTop ? -1 : 1;
    const double outer = baseOnTop ? y(m_g.shownFrom) : y(m_g.shownTo);
    const SectionData &s = section();
    const bool beyond = baseOnTop ? !(s.dPrime >= 0 && s.d >= 0) : !(s.dPrime <= h && s.d <= h);
    m_baseY = outer + side * u(baseDimensionOffset(beyond));
    const double w = halfBase();
    for (const double ex : {m_g.axisX - w, m_g.axisX + w})
        line(ex, edge + side * u(0.6), ex, m_baseY + side * u(0.6), extensionPen);
    const double left = m_g.axisX - w;
    const double right = m_g.axisX + w;
    line(left, m_baseY, right, m_baseY, pen(kDimension, 0.12));
    if (right - left > u(0.4)) {
        const double size = std::min(1.0, (right - left) / u(2.2));
        arrowhead(left, m_baseY, -1, 0, kDimension, size);
        arrowhead(right, m_baseY, 1, 0, kDimension, size);
    }
}

void LayoutBuilder::strains()
{
    const QRectF panel = m_g.strainPanel;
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
    // The diagram leaves a column on its right for the bars' strains where the panel is wide
    // enough for both.
    const double left = panel.left() + u(2);
    double right = panel.right() - u(2);
    double column = 0;
    for (const char *key : {"eps_s_prime", "eps_s"})
        column = std::max(column, label(m_rows.statement(key), kTextHeight, kInk).rect.width());
    if (right - column - u(1.5) - left >= u(kSmallestDiagram)) {
        right -= column + u(1.5);
        m_strainColumn = right + u(1.5);
    }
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

    // The compression and tension areas of the diagram.
    if (c > 0) {
        polygon(QPolygonF{pt(x0, yTop), pt(xOf(eps0), yTop), pt(x0, std::min(yZero, yEnd))},
                Qt::NoPen, kCompressionFill, false);
        if (yEnd > yZero)
            polygon(QPolygonF{pt(x0, yZero), pt(xOf(endStrain), yEnd), pt(x0, yEnd)}, Qt::NoPen,
                    kTensionFill, false);
    }
    // The zero line, the yield strains and the strain line.
    line(x0, yTop - u(1), x0, yBottom + u(1), pen(kInk, 0.16));
    for (const double strain : {epsY, -epsY}) {
        if (std::abs(strain) <= (strain > 0 ? most : least))
            line(xOf(strain), yTop, xOf(strain), yBottom, pen(kYield, 0.14, Qt::DashLine));
    }
    line(x0, yTop, xOf(eps0), yTop, pen(kCompression, 0.2));
    line(xOf(eps0), yTop, xOf(endStrain), yEnd, pen(kTension, 0.24));
    if (yEnd < yBottom && endStrain <= -least)
        arrowhead(right, yEnd, 1, 0, kWarned, 1.2);
    m_fibreStrainAt = QPointF(xOf(eps0), yTop);
    m_yieldStrainAt = QPointF(x0, yBottom + u(1));

    // The bars' strains, marked on the line.
    struct Mark
    {
        double depth;
        double strain;
        const char *key;
    };
    const Mark marks[]
            = {{section().dPrime, epsTop, "eps_s_prime"}, {section().d, epsBottom, "eps_s"}};
    for (const Mark &mark : marks) {
        const double ym = y(mark.depth);
        const double xm = xOf(mark.strain);
        line(x0, ym, xm, ym, pen(kDimension, 0.1, Qt::DotLine));
        circle(pt(xm, ym), u(0.55), pen(kInk, 0.1), QBrush(kInk));
        if (mark.strain < -least || mark.strain > most || !std::isfinite(mark.strain))
            arrowhead(xm + (mark.strain > 0 ? -1 : 1) * u(1.8), ym, mark.strain > 0 ? -1 : 1, 0,
                      kWarned, 1.2);
        m_strainMarks.push_back({m_rows.statement(mark.key), pt(xm, ym), x0});
    }
}

void LayoutBuilder::forces()
{
    const QRectF panel = m_g.forcePanel;
    const WorkingValues &w = result().working;
    struct Force
    {
        double depth;
        double value;     // N, by its sign in the direction of its kind
        bool compression; // pushes on the section; otherwise pulls
        const char *key;
    };
    const bool compressed = w.compression.compressed;
    const Force list[] = {
            {w.block.y0, w.block.Cc, true, "Cc"},
            {section().dPrime, w.compression.force, compressed, compressed ? "Cs" : "Ts_prime"},
            {section().d, w.tension.force, false, "Ts"},
    };
    double largest = 0;
    for (const Force &force : list) {
        if (std::isfinite(force.value))
            largest = std::max(largest, std::abs(force.value));
    }
    const double x0 = panel.left() + u(3);
    const double longest = panel.width() - u(6);
    const double shortest = u(2.5);
    const double yTop = y(0);
    const double yBottom = y(diagramDepth());
    line(x0, yTop - u(1), x0, yBottom + u(1), pen(kInk, 0.2));

    for (const Force &force : list) {
        const double yf = y(force.depth);
        const QColor colour = force.compression ? kCompression : kTension;
        double to = x0;
        if (force.value != 0 && std::isfinite(force.value) && largest > 0) {
            const double length = std::max(shortest, longest * std::abs(force.value) / largest);
            // A push points at the section, a pull away from it; a negative force turns round.
            const bool towards = force.compression == (force.value > 0);
            if (towards)
                arrow(x0 + length, yf, x0, yf, colour, 0.3);
            else
                arrow(x0, yf, x0 + length, yf, colour, 0.3);
            to = x0 + length;
        } else {
            circle(pt(x0, yf), u(0.6), Qt::NoPen, QBrush(colour));
        }
        m_forceTexts.push_back({m_rows.forceStatement(force.key), colour, pt(x0, yf).y(), x0, to});
    }
}

void LayoutBuilder::placeDimensionTexts()
{
    // Beside its line on the left, reading upwards: within the span of its dimension where
    // there is room, nearest its middle, else beyond its end, else anywhere along the line.
    const double bandTop = m_g.rect.top() + u(kHeadingRoom);
    const double bandBottom = m_g.rect.bottom() - u(kTextClearance);
    for (const DimensionText &dim : m_dimensionTexts) {
        DrawnLabel l = label(dim.text, kTextHeight, kDimension, false, true);
        const double length = l.rect.height();
        const double right = dim.x - u(0.6);
        const double left = right - l.rect.width();
        const double spanTop = std::min(dim.y1, dim.y2);
        const double spanBottom = std::max(dim.y1, dim.y2);
        const bool down = dim.y2 >= dim.y1;
        const double middle = (spanTop + spanBottom) / 2 - length / 2;
        struct Scored
        {
            int kind;
            double distance;
            double top;
        };
        std::vector<Scored> tops;
        for (double top = bandTop; top + length <= bandBottom; top += u(kStep)) {
            const double bottom = top + length;
            int kind = 2;
            double distance = std::abs(top - middle);
            if (top >= spanTop + u(0.5) && bottom <= spanBottom - u(0.5)) {
                kind = 0;
            } else if (down ? top >= spanBottom + u(0.8) : bottom <= spanTop - u(0.8)) {
                kind = 1;
                distance = down ? top - spanBottom : spanTop - bottom;
            }
            tops.push_back({kind, distance, top});
        }
        std::stable_sort(tops.begin(), tops.end(), [](const Scored &a, const Scored &b) {
            return a.kind != b.kind ? a.kind < b.kind : a.distance < b.distance;
        });
        std::vector<LabelCandidate> candidates;
        for (const Scored &s : tops)
            candidates.emplace_back().rect = QRectF(left, s.top, l.rect.width(), length);
        placed(l, candidates);
    }

    // The base's text, on the outer side of its line, under or over its middle.
    const bool baseOnTop = m_calculation.type == SectionType::Tipe2;
    DrawnLabel l = label(inputStatement(section(), "b"), kTextHeight, kDimension);
    const QSizeF size = l.rect.size();
    const double top = baseOnTop ? m_baseY - u(0.4) - size.height() : m_baseY + u(0.4);
    const QRectF preferred(QPointF(m_g.axisX - size.width() / 2, top), size);
    const QRectF limits = baseOnTop ? QRectF(m_g.sectionPanel.left(), m_g.rect.top(),
                                             m_g.sectionPanel.width(), m_baseY - m_g.rect.top())
                                    : QRectF(m_g.sectionPanel.left(), m_baseY,
                                             m_g.sectionPanel.width(), m_g.rect.bottom() - m_baseY);
    placed(l, around(preferred, limits, u(kStep), 0.5, [](LabelCandidate &) {}));
}

void LayoutBuilder::placeNames()
{
    // On the right of the section at the height of what they name, moved up or down with a
    // slanting leader where that is taken.
    const double labelX = m_g.axisX + halfBase() + u(2.5);
    const QRectF limits(labelX, m_g.rect.top() + u(kHeadingRoom), m_g.sectionPanel.right() - labelX,
                        m_g.rect.height() - u(kHeadingRoom));
    for (const Name &name : m_names) {
        DrawnLabel l = label(name.text, kTextHeight, name.colour);
        const QRectF preferred(QPointF(labelX, name.anchor.y() - l.rect.height() / 2),
                               l.rect.size());
        const QPointF anchor = name.anchor;
        const bool always = name.always;
        const double near = u(1);
        placed(l, around(preferred, limits, u(kStep), 4, [&](LabelCandidate &c) {
                   c.leaderFrom = anchor;
                   c.hasLeader = always || std::abs(c.rect.center().y() - anchor.y()) > near;
               }));
    }
}

void LayoutBuilder::placeStrainTexts()
{
    const QRectF panel = m_g.strainPanel;
    const QRectF limits = panel.adjusted(u(0.5), u(kHeadingRoom), -u(0.5), 0);
    const auto free = [](LabelCandidate &) {};

    // The fibre strain above the diagram's top, the yield strain below its foot.
    DrawnLabel fibre = label(numberToQString(kFibreStrain), kTextHeight, kCompression);
    const QSizeF fibreSize = fibre.rect.size();
    placed(fibre,
           around(QRectF(QPointF(m_fibreStrainAt.x() - fibreSize.width() / 2,
                                 m_fibreStrainAt.y() - u(1) - fibreSize.height()),
                         fibreSize),
                  limits, u(kStep), 1, free));
    DrawnLabel yield
            = label(QStringLiteral("\u00b1") + m_rows.statement("eps_y"), kTextHeight, kYield);
    const QSizeF yieldSize = yield.rect.size();
    placed(yield,
           around(QRectF(QPointF(m_yieldStrainAt.x() - yieldSize.width() / 2,
                                 m_yieldStrainAt.y() + u(0.5)),
                         yieldSize),
                  limits, u(kStep), 1, free));

    // A bar's strain in the column at the right of the diagram, level with its dot and led
    // to from it; without the column at the right of the zero line, over its dotted line.
    for (const StrainMark &mark : m_strainMarks) {
        DrawnLabel l = label(mark.text, kTextHeight, kInk);
        const QSizeF size = l.rect.size();
        const QPointF dot = mark.dot;
        const double zeroX = mark.zeroX;
        const double near = u(1);
        if (m_strainColumn > 0) {
            const QRectF preferred(QPointF(m_strainColumn, dot.y() - size.height() / 2), size);
            const QRectF column(m_strainColumn, limits.top(), size.width(), limits.height());
            placed(l, around(preferred, column, u(kStep), 1, [&](LabelCandidate &c) {
                       c.leaderFrom = dot;
                       c.hasLeader = true;
                   }));
            continue;
        }
        const QRectF preferred(QPointF(zeroX + u(0.6), dot.y() - u(0.6) - size.height()), size);
        placed(l, around(preferred, limits, u(kStep), 0.5, [&](LabelCandidate &c) {
                   // Beside its dotted line, it needs no leader.
                   const QRectF &r = c.rect;
                   const bool besideRow = r.bottom() >= dot.y() - near - u(0.6)
                           && r.top() <= dot.y() + near + u(0.6);
                   const bool overLine = r.right() >= std::min(zeroX, dot.x())
                           && r.left() <= std::max(zeroX, dot.x());
                   c.leaderFrom = dot;
                   c.hasLeader = !(besideRow && overLine);
               }));
    }
}

void LayoutBuilder::placeForceTexts()
{
    const QRectF panel = m_g.forcePanel;
    const QRectF limits = panel.adjusted(u(0.5), u(kHeadingRoom), -u(0.5), 0);
    // Over its arrow near the section's line; elsewhere with a leader from the arrow, from
    // the point below or above the text or from either end, whichever keeps it clear.
    for (const ForceText &force : m_forceTexts) {
        DrawnLabel l = label(force.text, kTextHeight, force.colour);
        const QSizeF size = l.rect.size();
        const double from = std::min(force.from, force.to);
        const double to = std::max(force.from, force.to);
        const QRectF preferred(QPointF(from + u(0.8), force.y - u(0.9) - size.height()), size);
        const double near = u(1.5);
        const double fy = force.y;
        const std::vector<LabelCandidate> nearest
                = around(preferred, limits, u(kStep), 0.5, [&](LabelCandidate &c) {
                      const QRectF &r = c.rect;
                      const bool besideRow = r.bottom() >= fy - near && r.top() <= fy + near;
                      c.leaderFrom = QPointF(std::clamp(r.center().x(), from, to), fy);
                      c.hasLeader = !(besideRow && r.left() <= to + u(3));
                  });
        std::vector<LabelCandidate> candidates;
        candidates.reserve(nearest.size() * 3);
        for (const LabelCandidate &c : nearest) {
            candidates.push_back(c);
            if (!c.hasLeader)
                continue;
            for (const double x : {from, to}) {
                LabelCandidate end = c;
                end.leaderFrom.setX(x);
                candidates.push_back(end);
            }
        }
        placed(l, candidates);
    }
}

} // namespace

QFont drawingFace()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    return font;
}

SectionDrawingLayout sectionDrawingLayout(const QRectF &rect, const Calculation &calculation,
                                          const SectionDrawingOptions &options,
                                          const QPaintDevice *device)
{
    return LayoutBuilder(rect, calculation, options, device).build();
}

} // namespace tarvo
