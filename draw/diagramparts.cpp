// The strain diagram and the forces in the drawing's layout, at the depths of the section.
#include "draw/layoutbuilder.h"

#include <algorithm>

#include "data/numbertext.h"
#include "report/vocabulary.h"
#include "data/calctext.h"

namespace tarvo::layout {

namespace {

// The largest strain drawn to scale, as a multiple of the larger of the fibre strain and the
// yield strain; the strain diagram is cut at its edge beyond.
constexpr double kStrainReach = 10;

} // namespace

void LayoutBuilder::strains()
{
    const StrainDiagram diagram = strainDiagram();
    strainLine(diagram);
    strainMarks(diagram);
}

StrainDiagram LayoutBuilder::strainDiagram()
{
    const QRectF panel = m_g.strainPanel;
    const WorkingValues &w = result().working;
    const double c = result().c;
    const double eps0 = kConcreteStrain;
    StrainDiagram d;
    d.epsY = std::abs(w.yieldStrain);
    // Strains with compression positive, as the diagram reads them.
    d.epsTop = w.compression.compressed ? w.compression.strain : -w.compression.strain;
    d.epsBottom = -w.tension.strain;
    const double bottomDepth = diagramDepth();
    const auto strainAt = [&](double depth) { return eps0 * (1 - depth / c); };

    // The scale: the fibre strain, the yield strain and the strains of the bars and of the
    // deepest point, up to kStrainReach times the larger of the first two.
    const double reach = kStrainReach * std::max(eps0, std::isfinite(d.epsY) ? d.epsY : 0);
    const auto held = [reach](double strain) { return clampFinite(strain, 0, reach); };
    d.most = std::max({eps0, held(d.epsY), held(d.epsTop), held(d.epsBottom), held(strainAt(0)),
                       held(strainAt(bottomDepth))});
    d.least = std::max({held(d.epsY), held(-d.epsTop), held(-d.epsBottom),
                        held(-strainAt(bottomDepth)), eps0 * 0.5});
    // The diagram leaves a column on its right for the bars' strains where the panel is wide
    // enough for both.
    const double left = panel.left() + u(2);
    d.right = panel.right() - u(2);
    double column = 0;
    for (const RowId key : {RowId::EpsSPrime, RowId::EpsS})
        column = std::max(column, label(m_rows.statement(key), kTextHeight, kInk).rect.width());
    if (d.right - column - u(1.5) - left >= u(kSmallestDiagram)) {
        d.right -= column + u(1.5);
        m_strainColumn = d.right + u(1.5);
    }
    d.perStrain = (d.right - left) / (d.most + d.least);
    d.x0 = left + d.most * d.perStrain;
    return d;
}

void LayoutBuilder::strainLine(const StrainDiagram &d)
{
    const double c = result().c;
    const double eps0 = kConcreteStrain;
    const double bottomDepth = diagramDepth();

    // The strain line from the fibre down, cut where it leaves the diagram.
    double endDepth = bottomDepth;
    double endStrain = eps0 * (1 - endDepth / c);
    if (!(endStrain >= -d.least)) {
        endDepth = c * (1 + d.least / eps0);
        endStrain = -d.least;
    } else if (endStrain > d.most) {
        endDepth = c * (1 - d.most / eps0);
        endStrain = d.most;
    }
    const double yTop = y(0);
    const double yEnd = y(endDepth);
    const double yZero = y(c);
    const double yBottom = y(bottomDepth);

    // The compression and tension areas of the diagram.
    if (c > 0) {
        polygon(QPolygonF{pt(d.x0, yTop), pt(d.x(eps0), yTop), pt(d.x0, std::min(yZero, yEnd))},
                Qt::NoPen, kCompressionFill, false);
        if (yEnd > yZero)
            polygon(QPolygonF{pt(d.x0, yZero), pt(d.x(endStrain), yEnd), pt(d.x0, yEnd)}, Qt::NoPen,
                    kTensionFill, false);
    }
    // The zero line, the yield strains and the strain line.
    line(d.x0, yTop - u(1), d.x0, yBottom + u(1), pen(kInk, 0.16));
    for (const double strain : {d.epsY, -d.epsY}) {
        if (std::abs(strain) <= (strain > 0 ? d.most : d.least))
            line(d.x(strain), yTop, d.x(strain), yBottom, pen(kYield, 0.14, Qt::DashLine));
    }
    line(d.x0, yTop, d.x(eps0), yTop, pen(kCompression, 0.2));
    line(d.x(eps0), yTop, d.x(endStrain), yEnd, pen(kTension, 0.24));
    if (yEnd < yBottom && endStrain <= -d.least)
        arrowhead(d.right, yEnd, 1, 0, kWarned, 1.2);
    m_fibreStrainAt = QPointF(d.x(eps0), yTop);
    m_yieldStrainAt = QPointF(d.x0, yBottom + u(1));
}

void LayoutBuilder::strainMarks(const StrainDiagram &d)
{
    struct Mark
    {
        double depth;
        double strain;
        RowId key;
    };
    const Mark marks[] = {{section().dPrime, d.epsTop, RowId::EpsSPrime},
                          {section().d, d.epsBottom, RowId::EpsS}};
    for (const Mark &mark : marks) {
        const double ym = y(mark.depth);
        const double xm = d.x(mark.strain);
        line(d.x0, ym, xm, ym, pen(kDimension, 0.1, Qt::DotLine));
        circle(pt(xm, ym), u(0.55), pen(kInk, 0.1), QBrush(kInk));
        if (mark.strain < -d.least || mark.strain > d.most || !std::isfinite(mark.strain))
            arrowhead(xm + (mark.strain > 0 ? -1 : 1) * u(1.8), ym, mark.strain > 0 ? -1 : 1, 0,
                      kWarned, 1.2);
        m_strainMarks.push_back({m_rows.statement(mark.key), pt(xm, ym), d.x0});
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
        RowId key;
    };
    const bool compressed = w.compression.compressed;
    const Force list[] = {
            {w.block.y0, w.block.Cc, true, RowId::Cc},
            {section().dPrime, w.compression.force, compressed,
             compressed ? RowId::Cs : RowId::TsPrime},
            {section().d, w.tension.force, false, RowId::Ts},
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

void LayoutBuilder::placeStrainTexts()
{
    const QRectF panel = m_g.strainPanel;
    const QRectF limits = panel.adjusted(u(0.5), u(kHeadingRoom), -u(0.5), 0);
    const auto free = [](LabelCandidate &) {};

    // The fibre strain above the diagram's top, the yield strain below its foot.
    DrawnLabel fibre = label(shownNumber(numberToText(kConcreteStrain)), kTextHeight, kCompression);
    const QSizeF fibreSize = fibre.rect.size();
    placed(fibre,
           around(QRectF(QPointF(m_fibreStrainAt.x() - fibreSize.width() / 2,
                                 m_fibreStrainAt.y() - u(1) - fibreSize.height()),
                         fibreSize),
                  limits, u(kStep), 1, free));
    DrawnLabel yield
            = label(QStringLiteral("\u00b1") + m_rows.statement(RowId::EpsY), kTextHeight, kYield);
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
        if (m_strainColumn) {
            const QRectF preferred(QPointF(*m_strainColumn, dot.y() - size.height() / 2), size);
            const QRectF column(*m_strainColumn, limits.top(), size.width(), limits.height());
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
    // Over its arrow near the section's line, or under it where another arrow is too close
    // above it for a text between them, so that each text stands beside its own arrow and
    // none between another arrow and its text; elsewhere with a leader from the arrow, from
    // the point below or above the text or from either end, whichever keeps it clear.
    for (const ForceText &force : m_forceTexts) {
        DrawnLabel l = label(force.text, kTextHeight, force.colour);
        const QSizeF size = l.rect.size();
        const double from = std::min(force.from, force.to);
        const double to = std::max(force.from, force.to);
        const double room = size.height() + u(1.8);
        const auto closeTo = [&](bool above) {
            return std::any_of(m_forceTexts.cbegin(), m_forceTexts.cend(),
                               [&](const ForceText &other) {
                                   const double gap = above ? force.y - other.y : other.y - force.y;
                                   return &other != &force && gap >= 0 && gap < room;
                               });
        };
        const bool under = closeTo(true) && !closeTo(false);
        const QRectF preferred(
                QPointF(from + u(0.8), under ? force.y + u(0.9) : force.y - u(0.9) - size.height()),
                size);
        const double near = u(1.5);
        const double fy = force.y;
        const std::vector<LabelCandidate> nearest
                = around(preferred, limits, u(kStep), 0.5, [&](LabelCandidate &c) {
                      const QRectF &r = c.rect;
                      const bool besideRow = r.bottom() >= fy - near && r.top() <= fy + near;
                      c.leaderFrom = QPointF(std::clamp(r.center().x(), from, to), fy);
                      c.hasLeader = !(besideRow && r.left() <= to + u(3));
                  });
        // With another force's arrow between the text and its own only where no place beside
        // it is clear: those come last.
        const auto across = [&](const LabelCandidate &c) {
            const double textY = c.rect.center().y();
            return std::any_of(m_forceTexts.cbegin(), m_forceTexts.cend(),
                               [&](const ForceText &other) {
                                   return &other != &force && std::min(fy, textY) < other.y
                                           && other.y < std::max(fy, textY);
                               });
        };
        std::vector<LabelCandidate> candidates;
        std::vector<LabelCandidate> acrossOthers;
        candidates.reserve(nearest.size() * 3);
        for (const LabelCandidate &c : nearest) {
            std::vector<LabelCandidate> &into = across(c) ? acrossOthers : candidates;
            into.push_back(c);
            if (!c.hasLeader)
                continue;
            for (const double x : {from, to}) {
                LabelCandidate end = c;
                end.leaderFrom.setX(x);
                into.push_back(end);
            }
        }
        candidates.insert(candidates.end(), acrossOthers.begin(), acrossOthers.end());
        placed(l, candidates);
    }
}

} // namespace tarvo::layout
