/*
 * Chooses a place for each text in turn by counting what every candidate would meet among the
 * lines, marks and texts gathered so far. A chosen text and its leader join those obstacles, so
 * earlier texts constrain later ones and are not moved again. Fixed lines and marks therefore have
 * to be added before the first call that places a text.
 */
#include "draw/labelplacement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvo {

namespace {

QRectF boxOf(const QLineF &line)
{
    return QRectF(line.p1(), line.p2()).normalized();
}

// Whether two closed boxes share a point; a box of no width or height is a segment.
bool boxesMeet(const QRectF &a, const QRectF &b)
{
    // Closed comparisons let the flat box of a horizontal or vertical line count, which
    // QRectF::intersects would reject as empty.
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom()
            && b.top() <= a.bottom();
}

} // namespace

bool segmentMeetsRect(const QLineF &segment, const QRectF &rectIn)
{
    const QRectF rect = rectIn.normalized();
    // Liang and Barsky: the part of the segment within each pair of edges.
    const double x0 = segment.x1();
    const double y0 = segment.y1();
    const double dx = segment.dx();
    const double dy = segment.dy();
    double t0 = 0;
    double t1 = 1;
    // Narrows t0..t1, the share of the segment still inside. For (0,0) to (10,0) and a box with x
    // 4 to 6 and y -1 to 1, the left edge raises t0 to 0.4 and the right lowers t1 to 0.6, so they
    // meet. A p of 0 means parallel to the edge: only its side counts, and nothing is divided by
    // zero.
    const auto clip = [&t0, &t1](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double t = q / p;
        if (p < 0) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    return clip(-dx, x0 - rect.left()) && clip(dx, rect.right() - x0) && clip(-dy, y0 - rect.top())
            && clip(dy, rect.bottom() - y0) && t0 <= t1;
}

LabelPlacer::LabelPlacer(const QRectF &bounds, double clearance, double textGap,
                         double shortestLeader)
    : m_bounds(bounds.normalized()),
      m_clearance(clearance),
      m_textGap(textGap),
      m_shortestLeader(shortestLeader)
{
}

void LabelPlacer::addLine(const QLineF &line)
{
    m_lines.push_back(line);
    // Kept index for index with m_lines, as conflicts() reads both with one index.
    m_lineBoxes.push_back(boxOf(line));
}

void LabelPlacer::addMark(const QRectF &mark)
{
    m_marks.push_back(mark.normalized());
}

void LabelPlacer::addText(const QRectF &text)
{
    m_texts.push_back(text.normalized());
}

QLineF LabelPlacer::leaderOf(const LabelCandidate &candidate) const
{
    if (!candidate.hasLeader)
        return {};
    const QRectF r = candidate.rect.normalized();
    const QPointF from = candidate.leaderFrom;
    const QPointF to(std::clamp(from.x(), r.left(), r.right()),
                     std::clamp(from.y(), r.top(), r.bottom()));
    QLineF leader(from, to);
    const double length = leader.length();
    // With clearance 0.3 and shortest leader 1.2, a point 2 away gets a leader of 1.7, one 1.4
    // away none. A point inside the text has length 0 and gets none either.
    if (!(length - m_clearance >= m_shortestLeader))
        return {};
    leader.setLength(length - m_clearance);
    return leader;
}

int LabelPlacer::conflicts(const LabelCandidate &candidate, int limit) const
{
    const QRectF rect = candidate.rect.normalized();
    // Returning the limit makes a place outside the bounds lose to whatever was found before.
    if (!(m_bounds.contains(rect)))
        return limit;
    const double c = m_clearance;
    const QRectF kept = rect.adjusted(-c, -c, c, c);
    int count = 0;
    for (std::size_t i = 0; i < m_lines.size() && count < limit; ++i) {
        if (boxesMeet(m_lineBoxes[i], kept) && segmentMeetsRect(m_lines[i], kept))
            ++count;
    }
    for (std::size_t i = 0; i < m_marks.size() && count < limit; ++i)
        count += boxesMeet(m_marks[i], kept) ? 1 : 0;
    const QRectF apart = rect.adjusted(-m_textGap, -c, m_textGap, c);
    for (std::size_t i = 0; i < m_texts.size() && count < limit; ++i)
        count += boxesMeet(m_texts[i], apart) ? 1 : 0;
    const QLineF leader = leaderOf(candidate);
    if (!leader.isNull() && count < limit) {
        // The leader keeps clear of the other texts.
        const QRectF box = boxOf(leader);
        // The candidate's own text is not in the list yet, so its leader is not counted against
        // it. Lines and marks the leader crosses are not counted.
        for (std::size_t i = 0; i < m_texts.size() && count < limit; ++i) {
            const QRectF text = m_texts[i].adjusted(-c / 2, -c / 2, c / 2, c / 2);
            if (boxesMeet(box, text) && segmentMeetsRect(leader, text))
                ++count;
        }
    }
    return count;
}

LabelPlacer::Placement LabelPlacer::place(const std::vector<LabelCandidate> &candidates)
{
    Placement placement;
    int fewest = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // The fewest so far is the limit, so a count stops once it cannot win, and ties go to the
        // earlier candidate: counts of 2, 1 and 1 take the second.
        const int count = conflicts(candidates[i], fewest);
        if (count < fewest) {
            fewest = count;
            placement.index = int(i);
            if (count == 0)
                break;
        }
    }
    if (placement.index < 0) {
        // Not one stands inside the bounds: the first, as it is.
        if (candidates.empty())
            return placement;
        placement.index = 0;
    }
    const LabelCandidate &taken = candidates[std::size_t(placement.index)];
    placement.clear = fewest == 0;
    placement.leader = leaderOf(taken);
    placement.hasLeader = !placement.leader.isNull();
    if (placement.hasLeader)
        addLine(placement.leader);
    addText(taken.rect);
    return placement;
}

} // namespace tarvo
