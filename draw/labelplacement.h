// Texts placed clear of each other and of the lines of a drawing: each text comes with the
// places it may stand, the best first, and takes the first of them that is clear.
#pragma once

#include <QLineF>
#include <QRectF>

#include <vector>

namespace tarvo {

// Whether any part of segment lies inside rect or on its edge.
bool segmentMeetsRect(const QLineF &segment, const QRectF &rect);

// A place a text may stand, with a leader from a point to it when hasLeader.
struct LabelCandidate
{
    QRectF rect;
    bool hasLeader = false;
    QPointF leaderFrom;
};

class LabelPlacer
{
public:
    // Texts stand inside bounds, clearance away from every line and mark and from the texts
    // above and below them, and textGap from those beside them, so that two texts on one line
    // do not read as one. A leader shorter than shortestLeader is left out.
    LabelPlacer(const QRectF &bounds, double clearance, double textGap, double shortestLeader);

    // A line that texts keep clear of.
    void addLine(const QLineF &line);
    // A mark that texts keep clear of: a dot, an arrowhead, a bar.
    void addMark(const QRectF &mark);
    // A text at a place of its own, which the others keep clear of.
    void addText(const QRectF &text);

    struct Placement
    {
        int index = -1;     // of the candidate taken; -1 when there were none
        bool clear = false; // false: no candidate was clear, and the one least in the way won
        bool hasLeader = false;
        QLineF leader;
    };
    // Takes the first clear candidate, or the one that meets the fewest others, and keeps its
    // text and its leader in the way of those placed after it.
    Placement place(const std::vector<LabelCandidate> &candidates);

    // The leader of a candidate: from its point to the nearest point of its text, stopping a
    // clearance short of it; a null line when the candidate needs none or it would be shorter
    // than the shortest leader.
    QLineF leaderOf(const LabelCandidate &candidate) const;

private:
    // How many lines, marks and texts the candidate meets; stops counting at limit.
    int conflicts(const LabelCandidate &candidate, int limit) const;

    QRectF m_bounds;
    double m_clearance;
    double m_textGap;
    double m_shortestLeader;
    std::vector<QLineF> m_lines;
    std::vector<QRectF> m_lineBoxes;
    std::vector<QRectF> m_marks;
    std::vector<QRectF> m_texts;
};

} // namespace tarvo
