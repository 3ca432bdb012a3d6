// The sheet laid out on its pages and painted there: each block whole where it fits, else as
// many of its pieces as fit and the rest on the next page; the result kept on the first page;
// the design chart after the rest; every page headed by the title block, which numbers the
// sheets, and each page of a longer sheet with a line at its foot where the sheet goes on.
#pragma once

#include "sheet/blocks.h"

#include <QFont>
#include <QString>

#include <vector>

class QPagedPaintDevice;

namespace tarvo::sheet {

// Where a part of a block goes: its page, its top, its pieces.
struct Placement
{
    Block *block;
    int page;
    double top;
    int first;
    int count;
    bool ruleAbove; // a rule in the gap above it
    bool continues; // the rest of the block follows on the next page
};

// The sheet laid out on its pages: each block whole where it fits, else as many of its pieces
// as fit and the rest on the next page; a block that does not fit at all starts the next page.
// On one page the blocks keep their order. When they need more, those kept on the first page
// (the result) go there after what else fits on it, and the rest goes on.
class Pagination
{
public:
    Pagination(Page &page, const Contents &contents) : m_page(page), m_title(contents) { }

    std::vector<Placement> layOut(const Blocks &blocks, int &pages);

    // layOut, and where the sheet does not fit on one page (but for what follows the rest) and
    // drawing is not null, that drawing given up some of its height, step by step down to its
    // least, where that keeps the sheet on one page, and to its least where nothing does: with a
    // design check, which takes room the sheet has not without it.
    std::vector<Placement> layOutFitting(const Blocks &blocks, DrawingBlock *drawing, int &pages);

    // The blocks that follow the rest, after its last part: on its page where they fit, with
    // the room of the page numbers at the foot where the sheet has more pages, else each on a
    // page of its own when newPages, the foot of the page before saying where the sheet goes
    // on. Gives false, the placements as they were, where one does not fit and !newPages.
    bool follow(std::vector<Placement> &placements, const std::vector<Block *> &following,
                bool newPages, int &pages);

    // Paints placements, on pages pages, onto device: each page headed by the title block with
    // its number, and at the foot of a page that the sheet goes on from a line that says so.
    void paint(QPagedPaintDevice &device, const std::vector<Placement> &placements, int pages);

    double partHeight(const Placement &p) const;
    double noteHeight(int page) const;
    QFont noteFont() const { return m_page.font(7.5); }
    // Where the blocks begin on every page: below the title block.
    double bodyTop();

private:
    // With room at the foot of each page: the page numbers', and on the first page the room
    // of the blocks kept on it; and once there are pages to continue on, a line that says so.
    // From page at from, or the top of the first page's body for a from below 0.
    std::vector<Placement> flow(const std::vector<Block *> &blocks, double footer,
                                double firstPageReserve, bool notes, int page = 0,
                                double from = -1);

    // The line that says the sheet goes on on page, at top, in a column width wide.
    void paintNote(double top, double width, int page) const;
    // The head of page current of pages: its title block.
    void paintHead(int current, int pages);
    // The foot of page current of pages; saysWhere, whether a block on it says where the sheet
    // goes on.
    void paintFoot(int current, int pages, bool saysWhere) const;

    Page &m_page;
    TitleBlock m_title;
    double m_bodyTop = -1; // bodyTop(), once measured
};

} // namespace tarvo::sheet
