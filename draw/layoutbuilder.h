// Inside the layout of a drawing (sectionlayout.h): the builder that lays out one calculation.
// Its strokes, marks and texts are made in sectionlayout.cpp, the section with its dimensions
// in sectionparts.cpp, the strain diagram and the forces in diagramparts.cpp.
#pragma once

#include "draw/drawingstyle.h"
#include "draw/labelplacement.h"
#include "report/format.h"
#include "report/report.h"
#include "draw/sectionlayout.h"
#include "data/calctext.h"

#include <QCoreApplication>
#include <QFont>
#include <QPaintDevice>
#include <QLineF>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace tarvo::layout {

// How far a text may be moved from where it belongs, in units, and the step it moves by.
inline constexpr double kReach = 16;
inline constexpr double kStep = 0.5;
// The most places tried along a line, whatever its length in steps.
inline constexpr double kMostPlaces = 4000;

inline double clampFinite(double value, double low, double high)
{
    if (std::isnan(value))
        return low;
    return std::clamp(value, low, high);
}

// The working rows of the calculation, and their values as the drawing shows them.
class Rows
{
public:
    explicit Rows(const Calculation &calculation)
        : m_rows(rowsOf(RowGroup::Working, rowSource(calculation)))
    {
    }

    // The row with a value, or null.
    const Row *find(RowId id) const { return rowWithValue(m_rows, id); }
    // "c = 236.56 mm": the symbol, the value as the working shows it, the unit.
    QString statement(RowId id) const
    {
        const Row *row = find(id);
        return row ? shownStatement(*row) : QString();
    }
    // A force row in kN, with the rounding of the working's numbers: "Cc = 286.4 kN".
    QString forceStatement(RowId id) const
    {
        const Row *row = find(id);
        return row ? QString::fromStdString(tarvo::forceStatement(*row, shownDecimalMark()))
                   : QString();
    }

private:
    std::vector<Row> m_rows;
};

// Candidates near a preferred place, the nearest first: the rectangle moved by steps down and
// by twice the step across, within limits and the reach, a move across costing acrossWeight
// times one down; leader gives each its leader, or none.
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
    const std::vector<double> xs = across(left, right, preferred.left());
    const std::vector<double> ys = steps(top, bottom, preferred.top());
    scored.reserve(xs.size() * ys.size());
    for (const double x : xs) {
        for (const double y : ys) {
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

// The strains of the strain diagram, compression positive, and its scale across the panel: from
// -least (tension) on the right to most (compression) on the left, zero at x0.
struct StrainDiagram
{
    double epsY = 0;      // the yield strain, its size
    double epsTop = 0;    // at A's
    double epsBottom = 0; // at As
    double least = 0;
    double most = 0;
    double perStrain = 0; // across, in the drawing's units
    double x0 = 0;
    double right = 0; // of the diagram
    double x(double strain) const { return x0 - clampFinite(strain, -least, most) * perStrain; }
};

// Builds the layout of one calculation.
class LayoutBuilder
{
    Q_DECLARE_TR_FUNCTIONS(SectionDrawing)

public:
    LayoutBuilder(const QRectF &rect, const Calculation &calculation,
                  const SectionDrawingOptions &options, const QPaintDevice *device)
        : m_calculation(calculation),
          m_options(options),
          m_rows(calculation),
          m_device(device ? device : referencePaintDevice()),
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
    const SectionData &section() const { return m_calculation.section; }
    const CapacityResult &result() const { return m_calculation.result; }
    bool searched() const { return result().passes > 0; }
    double u(double units = 1) const { return units * m_g.unit; }
    double y(double depth) const { return m_g.yOfDepth(depth); }
    double halfWidth(double depth) const { return m_g.halfWidthAt(depth, m_calculation.type); }
    double halfBase() const { return m_g.halfBase(); }
    // The corners of the section's triangle, in the drawing.
    QPolygonF triangle() const;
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
    // The strain diagram's strains and scale, and the column of the bars' strains beside it.
    StrainDiagram strainDiagram();
    // The strain line with its areas, the zero line and the yield strains.
    void strainLine(const StrainDiagram &diagram);
    // The bars' strains, marked on the line.
    void strainMarks(const StrainDiagram &diagram);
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
    std::optional<double> m_strainColumn; // the left of the column of the bars' strains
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

} // namespace tarvo::layout
