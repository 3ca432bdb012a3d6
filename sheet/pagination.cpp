#include "sheet/pagination.h"

#include "sheet/words.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPagedPaintDevice>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarvo::sheet {

namespace {

// The gap between two blocks, with a rule in it above the blocks that start a part of the
// sheet, mm.
constexpr double kBlockGapMm = 2;
constexpr double kRuleGapMm = 4;

// The room of the line at the foot of a page that the sheet goes on from, mm.
constexpr double kFooterMm = 6;

QString continuesText(int page)
{
    return Words::tr("Continued on page %1.").arg(page);
}

} // namespace

std::vector<Placement> Pagination::layOut(const Blocks &blocks, int &pages)
{
    std::vector<Block *> all;
    std::vector<Block *> following;
    for (const std::unique_ptr<Block> &block : blocks)
        (block->followsTheRest() ? following : all).push_back(block.get());
    std::vector<Placement> placements = flow(all, 0, 0, false);
    pages = placements.empty() ? 1 : placements.back().page + 1;
    if (pages == 1 && follow(placements, following, false, pages))
        return placements;
    if (pages == 1) {
        // The rest on the first page in its order, with the room of the page numbers, which
        // say there where the sheet goes on; what follows it on the next page.
        std::vector<Placement> first = flow(all, m_page.mm(kFooterMm), 0, false);
        if (!first.empty() && first.back().page == 0) {
            placements = std::move(first);
            follow(placements, following, true, pages);
            return placements;
        }
    }

    // With the page numbers at the foot, the first page keeps room for the blocks that
    // stay on it; those before them flow, and those after them follow them.
    const double footer = m_page.mm(kFooterMm);
    std::vector<Block *> flowing;
    std::vector<Block *> kept;
    std::vector<Block *> after;
    for (Block *block : all) {
        if (block->keptOnFirstPage())
            kept.push_back(block);
        else
            (kept.empty() ? flowing : after).push_back(block);
    }
    double reserve = 0;
    for (Block *block : kept)
        reserve += m_page.mm(kRuleGapMm) + block->height(m_page, 0, block->pieces());
    placements = flow(flowing, footer, reserve, true);
    // The kept blocks after the last part on the first page.
    double y = bodyTop();
    auto at = placements.begin();
    for (; at != placements.end() && at->page == 0; ++at)
        y = at->top + partHeight(*at);
    std::vector<Placement> first;
    for (Block *block : kept) {
        const double gap = m_page.mm(kRuleGapMm);
        first.push_back({block, 0, y + gap, 0, block->pieces(), true, false});
        y += gap + block->height(m_page, 0, block->pieces());
    }
    // What follows the kept blocks comes after them: on the first page where it fits, then on
    // the pages the flow had already begun.
    std::vector<Placement> later(at, placements.end());
    placements.erase(at, placements.end());
    placements.insert(placements.end(), first.begin(), first.end());
    // Where the blocks before them go on on the next page, these follow them there.
    placements.insert(placements.end(), later.begin(), later.end());
    const std::vector<Placement> afterKept = later.empty()
            ? flow(after, footer, 0, true, 0, y)
            : flow(after, footer, 0, true, later.back().page,
                   later.back().top + partHeight(later.back()));
    placements.insert(placements.end(), afterKept.begin(), afterKept.end());
    pages = placements.back().page + 1;
    follow(placements, following, true, pages);
    return placements;
}

std::vector<Placement> Pagination::layOutFitting(const Blocks &blocks, DrawingBlock *drawing,
                                                 int &pages)
{
    std::vector<Placement> placements = layOut(blocks, pages);
    const auto onePage = [&placements] {
        return std::all_of(placements.begin(), placements.end(), [](const Placement &p) {
            return p.page == 0 || p.block->followsTheRest();
        });
    };
    if (onePage() || !drawing)
        return placements;
    const auto layOutWithin = [&](double most) {
        drawing->setMostHeight(most);
        placements = layOut(blocks, pages);
        return onePage();
    };
    // The pieces of the blocks on the first page.
    const auto onFirstPage = [&placements] {
        int pieces = 0;
        for (const Placement &p : placements)
            pieces += p.page == 0 ? p.count : 0;
        return pieces;
    };
    const auto fitsOnOnePage = [&] {
        placements = layOut(blocks, pages);
        return onePage();
    };
    // The largest whole millimetre that keeps it there, halving the range between one that
    // does and one that does not; where the least does not, the largest that keeps as much on
    // the first page as the least does, so that the working and the check stay with the result
    // as far as they can. Each is a test of the drawing's height, which holds below a height it
    // holds for: the drawing tries its heights against it, and is laid out only where they
    // leave it open.
    const bool fitsAtLeast = drawing->fitsWithin(m_page, kDrawingLeastMm, fitsOnOnePage);
    int leastPieces = 0;
    if (!fitsAtLeast) {
        layOutWithin(kDrawingLeastMm);
        leastPieces = onFirstPage();
    }
    const auto keepsAsMuch = [&] {
        placements = layOut(blocks, pages);
        return onFirstPage() >= leastPieces;
    };
    const auto keeps = [&](double most) {
        return fitsAtLeast ? drawing->fitsWithin(m_page, most, fitsOnOnePage)
                           : drawing->fitsWithin(m_page, most, keepsAsMuch);
    };
    double fits = kDrawingLeastMm;
    double tooHigh = kDrawingMostMm;
    while (tooHigh - fits > 1) {
        const double most = std::floor((fits + tooHigh) / 2);
        (keeps(most) ? fits : tooHigh) = most;
    }
    layOutWithin(fits);
    return placements;
}

bool Pagination::follow(std::vector<Placement> &placements, const std::vector<Block *> &following,
                        bool newPages, int &pages)
{
    std::vector<Placement> after = placements;
    int page = after.empty() ? 0 : after.back().page;
    double y = after.empty() ? bodyTop() : after.back().top + partHeight(after.back());
    for (Block *block : following) {
        const double gap = m_page.mm(kRuleGapMm);
        const double height = block->height(m_page, 0, block->pieces());
        const double bottom = m_page.rect.bottom() - (newPages ? m_page.mm(kFooterMm) : 0);
        if (after.empty() || y + gap + height <= bottom) {
            after.push_back({block, page, y + gap, 0, block->pieces(), !after.empty(), false});
            y += gap + height;
            continue;
        }
        if (!newPages)
            return false;
        ++page;
        y = bodyTop();
        after.push_back({block, page, y, 0, block->pieces(), false, false});
        y += height;
    }
    placements = std::move(after);
    pages = placements.empty() ? 1 : placements.back().page + 1;
    return true;
}

void Pagination::paint(QPagedPaintDevice &device, const std::vector<Placement> &placements,
                       int pages)
{
    int current = 0;
    // Whether the page in hand says where the sheet goes on, below a block that does.
    bool saysWhere = false;
    paintHead(current, pages);
    for (const Placement &placement : placements) {
        if (placement.page != current) {
            paintFoot(current, pages, saysWhere);
            saysWhere = false;
            device.newPage();
            current = placement.page;
            paintHead(current, pages);
        }
        if (placement.ruleAbove)
            m_page.rule(placement.top - m_page.mm(kRuleGapMm) / 2);
        placement.block->paint(m_page, placement.top, placement.first, placement.count);
        if (placement.continues) {
            saysWhere = true;
            const double below = placement.top
                    + placement.block->height(m_page, placement.first, placement.count);
            paintNote(below, m_page.rect.width(), placement.page + 2);
        }
    }
    paintFoot(current, pages, saysWhere);
}

void Pagination::paintNote(double top, double width, int page) const
{
    m_page.p.save();
    m_page.p.setPen(QColor(0x55, 0x55, 0x55));
    m_page.paragraph(m_page.rect.left(), top, width, continuesText(page), noteFont());
    m_page.p.restore();
}

void Pagination::paintHead(int current, int pages)
{
    m_title.paint(m_page, m_page.rect.top(), current + 1, pages);
}

void Pagination::paintFoot(int current, int pages, bool saysWhere) const
{
    if (pages <= 1)
        return;
    const double top = m_page.rect.bottom() - m_page.mm(kFooterMm) + m_page.mm(2);
    // Where no block on the page says where the sheet goes on, its foot does.
    if (!saysWhere && current + 1 < pages)
        paintNote(top, m_page.rect.width() / 2, current + 2);
}

double Pagination::partHeight(const Placement &p) const
{
    return p.block->height(m_page, p.first, p.count) + (p.continues ? noteHeight(p.page + 2) : 0);
}

double Pagination::noteHeight(int page) const
{
    return m_page.textHeight(m_page.rect.width(), continuesText(page), noteFont());
}

double Pagination::bodyTop()
{
    if (m_bodyTop < 0)
        m_bodyTop = m_page.rect.top() + m_title.height(m_page) + m_page.mm(kRuleGapMm);
    return m_bodyTop;
}

std::vector<Placement> Pagination::flow(const std::vector<Block *> &blocks, double footer,
                                        double firstPageReserve, bool notes, int page, double from)
{
    std::vector<Placement> placements;
    int current = page;
    double y = from < 0 ? bodyTop() : from;
    bool empty = from < 0;
    const auto bottom = [&] {
        return m_page.rect.bottom() - footer - (current == 0 ? firstPageReserve : 0)
                - (notes ? noteHeight(current + 2) : 0);
    };
    for (Block *block : blocks) {
        int first = 0;
        while (first < block->pieces()) {
            const double gap
                    = empty ? 0 : m_page.mm(block->startsPart() ? kRuleGapMm : kBlockGapMm);
            const int left = block->pieces() - first;
            int count = 0;
            for (int n = left; n >= 1; --n) {
                if (y + gap + block->height(m_page, first, n) <= bottom()) {
                    count = n;
                    break;
                }
            }
            if (count == 0 && !empty) {
                // The part before, where it is this flow's, says where the sheet goes on.
                if (!placements.empty())
                    placements.back().continues = notes;
                ++current;
                y = bodyTop();
                empty = true;
                continue;
            }
            // What does not fit even on a page of its own is put there as it is.
            count = std::max(count, 1);
            const Placement placement{block,
                                      current,
                                      y + gap,
                                      first,
                                      count,
                                      !empty && block->startsPart(),
                                      notes && count < left};
            placements.push_back(placement);
            y += gap + partHeight(placement);
            empty = false;
            first += count;
        }
    }
    return placements;
}

} // namespace tarvo::sheet
