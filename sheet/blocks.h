// The blocks of a sheet, each of which measures and paints itself on a Page: the title block,
// the inputs with the method, the drawing, the working values, lines and paragraphs of prose
// (the warnings among them), the result, the design check's verdict and values, and its chart.
// blocksOf gives those of one sheet in their order; the pagination places them on the pages.
#pragma once

#include "sheet/page.h"
#include "sheet/sheet.h"

#include "draw/chart.h"
#include "report/report.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace tarvo::sheet {

// The drawing's most height on paper, mm, and the least it is given to keep the design check on
// the first page, with the room of the page numbers where its chart follows on the next: a
// section 600 mm high at 1:50, as Letter paper takes it.
inline constexpr double kDrawingMostMm = 100;
inline constexpr double kDrawingLeastMm = 28;

// What one sheet shows: its calculation (shownCalculation: with a design check, the one to the
// code), when it was made, its title block and the check's curve of the calculation it was made
// of (designCurveOf).
struct Contents
{
    const Calculation &calculation;
    const Report &report; // of calculation
    QDateTime made;
    SheetDetails details;
    const DesignCurve &curve;
};

// One block of the sheet. A block of several pieces (rows, warnings) may be split between
// pages; the part on a later page repeats the block's heading as continued.
class Block
{
public:
    virtual ~Block() = default;
    // Whether a rule sets it apart from the block above it.
    virtual bool startsPart() const { return false; }
    // Whether it stays whole on the first page, the others going on to the next page before
    // it does.
    virtual bool keptOnFirstPage() const { return false; }
    // Whether it follows every other block, whole, where they end when it fits on that page,
    // else on the next: it moves none of them.
    virtual bool followsTheRest() const { return false; }
    virtual int pieces() const { return 1; }
    // The height of the pieces [first, first + count), with the heading.
    virtual double height(Page &page, int first, int count) = 0;
    virtual void paint(Page &page, double top, int first, int count) = 0;

protected:
    static double headingHeight(Page &page, const QString &heading);
    static double paintHeading(Page &page, double top, const QString &heading);
    static QString continued(const QString &heading, int first);
};

// The heading of every page of a sheet: its title, the program with the time the sheet was made
// and the orientation, and the title block in a frame: the firm, the project and the beam mark
// beside the document's number, the revision and the date; below
// them who designed, checked and approved it, each beside a box for a signature or initials, and
// in the corner which sheet of how many this page is.
// Every field wraps onto as many lines as it needs.
class TitleBlock
{
public:
    explicit TitleBlock(const Contents &contents) : m_contents(contents) { }

    // The same on every page: the sheet's number takes no more room than another's.
    double height(Page &page) { return layOut(page, false, 0, 1, 1); }
    // On page sheet (from 1) of sheets.
    void paint(Page &page, double top, int sheet, int sheets)
    {
        layOut(page, true, top, sheet, sheets);
    }

private:
    static constexpr double kPadMm = 1.2;
    static constexpr double kFieldGapMm = 0.4;
    static constexpr double kFieldPoints = 8;
    static constexpr double kLeftShare = 0.62;        // of the width inside the frame
    static constexpr double kSheetNumberShare = 0.12; // of it, the corner with the sheet's number
    static constexpr double kSignatureMm = 16;
    static constexpr double kSignatureLeastMm = 6;

    double layOut(Page &page, bool paint, double top, int sheet, int sheets);
    // Fields one below another in a column from (x, y); gives their height.
    double fields(Page &page, bool paint, double x, double y, double width,
                  const QStringList &texts) const;
    // Who signs as what, its name below, and beside them the box, in a cell from (x, y); gives
    // its height.
    double signature(Page &page, bool paint, double x, double y, double width,
                     const QStringList &who) const;

    const Contents &m_contents;
};

// The eight inputs on the left, the method on the right.
class InputsBlock : public Block
{
public:
    explicit InputsBlock(const Contents &contents) : m_contents(contents) { }

    bool startsPart() const override { return true; }
    // Measured once: the pagination asks for it at every layout it tries.
    double height(Page &page, int, int) override
    {
        if (m_height < 0)
            m_height = layOut(page, false);
        return m_height;
    }
    void paint(Page &page, double top, int, int) override { layOut(page, true, top); }

private:
    static constexpr double kRowMm = 4.6;

    double layOut(Page &page, bool paint, double top = 0);

    const Contents &m_contents;
    double m_height = -1;
};

// The section at equilibrium, drawn at a standard scale, under a heading that names its
// neutral-axis depth and its scale.
class DrawingBlock : public Block
{
public:
    explicit DrawingBlock(const Contents &contents) : m_contents(contents) { }

    // The most height of the drawing, mm.
    void setMostHeight(double mostMm)
    {
        m_mostMm = mostMm;
        m_layout = nullptr;
    }

    // Whether fits holds, a test of the sheet laid out with this block, where the drawing is at
    // most mostMm high: fits is to hold for every height of the block below one it holds for.
    // Meanwhile the block is as high as each height the drawing tries, in their order, and the
    // drawing is laid out only at the heights that fits holds for and its texts need more
    // room than: the others decide the answer without it.
    bool fitsWithin(Page &page, double mostMm, const std::function<bool()> &fits);

    bool startsPart() const override { return true; }
    double height(Page &page, int, int) override;
    void paint(Page &page, double top, int, int) override;

private:
    // The drawing as the sheet makes it at the most height, and its heading.
    void layOut(Page &page);
    // The drawing in a rect height high, in the page's units: laid out once for each height.
    const SectionDrawingLayout &layoutAt(Page &page, double height);
    QString heading(const SectionDrawingGeometry &geometry) const;

    const Contents &m_contents;
    double m_mostMm = kDrawingMostMm;
    double m_trialHeight = -1;                        // the block's, while fitsWithin tries one
    std::map<double, SectionDrawingLayout> m_layouts; // by the drawing's height
    const SectionDrawingLayout *m_layout = nullptr;   // at the most height, once laid out
    QString m_heading;
};

// The working values of the last pass in two columns; split by rows between pages.
class WorkingBlock : public Block
{
public:
    explicit WorkingBlock(const Contents &contents);

    bool startsPart() const override { return true; }
    int pieces() const override { return int(m_rows.size()); }
    double height(Page &page, int first, int count) override;
    void paint(Page &page, double top, int first, int count) override;

private:
    static constexpr double kRowMm = 3.1;
    static constexpr double kPoints = 7.5;
    // The widths of the columns, mm: symbol, meaning, value, unit.
    inline static const QList<double> kColumns{10, 45, 23, 9};

    static QString heading(int first);
    // The rows [first, first + count) in their two columns from top; gives their height.
    double tables(Page &page, double top, int first, int count, bool paint) const;

    QList<QStringList> m_rows;
    std::vector<double> m_heights; // of each row, once measured
};

// A working value as the sheet gives it, its number and its unit: forces in kN.
std::pair<QString, QString> sheetValue(const Row &row);

// The working value of the row id as the sheet gives it, with its unit ("291.20 kN"), or an
// empty text where the report has none.
QString sheetStatement(const Report &report, RowId id);

// The search's own figures below the working values, in one line: its passes and the net force
// of its last pass; empty without them.
QString searchLine(const Report &report);

// One line of prose.
class LineBlock : public Block
{
public:
    explicit LineBlock(const QString &line);

    double height(Page &page, int, int) override;
    void paint(Page &page, double top, int, int) override;

private:
    QString m_line;
};

// Paragraphs of prose, each a piece, under an optional heading; split between pages by
// paragraphs.
class ParagraphsBlock : public Block
{
public:
    ParagraphsBlock(QString heading, QStringList paragraphs, double points);

    int pieces() const override { return int(m_paragraphs.size()); }
    double height(Page &page, int first, int count) override;
    void paint(Page &page, double top, int first, int count) override;

private:
    QString m_heading;
    QStringList m_paragraphs;
    double m_points;
    std::vector<double> m_heights; // of each paragraph with the gap after it, once measured
};

// The warnings on the inputs and the design check's cautions, one paragraph each under their
// heading; split between pages by warnings.
std::unique_ptr<ParagraphsBlock> warningsBlock(const Contents &contents);

// The result set apart in a frame, in bold: the moment and beside it the verdict, or the reason
// there is none; one result, that of the calculation the sheet shows (to a code, the code's).
class ResultBlock : public Block
{
public:
    explicit ResultBlock(const Contents &contents);

    bool keptOnFirstPage() const override { return true; }
    double height(Page &page, int, int) override;
    void paint(Page &page, double top, int, int) override;

private:
    static constexpr double kPadMm = 4;

    FramedLine framed(const Page &page) const;

    QString m_moment;
    QString m_verdict;
};

// The design check to a code, under its heading: the verdict set apart in a frame in bold, φMn
// against Mu on the left and OK or NOT OK on the right, and below it why the check fails and
// the warning of less steel than cracking needs.
class DesignVerdictBlock : public Block
{
public:
    // The check of calculation, which has one, and its report.
    DesignVerdictBlock(const Calculation &calculation, const DesignReport &design);

    // With the result on the first page, as the second part of the verdict.
    bool keptOnFirstPage() const override { return true; }
    // Close under the result, as the second part of the verdict.
    double height(Page &page, int, int) override;
    void paint(Page &page, double top, int, int) override;

private:
    static constexpr double kPadMm = 2.5;
    static constexpr double kStrengthShare = 0.7; // of the frame's width, φMn and Mu

    FramedLine framed(const Page &page) const;

    QString m_heading;
    QString m_strength;
    QString m_verdict;
    QString m_limits; // the limit line, or empty
    QStringList m_failures;
};

// The values of the design check that apply, as statements "εt = 0.003594" in a grid of
// kColumns columns, split by lines of the grid between pages. The code, the verdict with φMn and
// Mu, the beam limit, the cracking moment with its inputs, As,req and its note are shown around
// them.
class DesignValuesBlock : public Block
{
public:
    explicit DesignValuesBlock(const DesignReport &design);

    int pieces() const override { return int((m_values.size() + kColumns - 1) / kColumns); }
    double height(Page &page, int first, int count) override;
    void paint(Page &page, double top, int first, int count) override;

private:
    static constexpr qsizetype kColumns = 5;
    static constexpr double kRowMm = 3.1;

    // The lines [first, first + count) of the grid from top; gives their height.
    double lines(Page &page, double top, int first, int count, bool paint) const;

    QStringList m_values;
    std::vector<double> m_heights; // of each line of the grid, once measured
};

// Below the design values: the rule for φ, the beam limit, the cracking moment with its inputs,
// As,req with the bars proposed for it (or why none are), the notes on the bar sets and the
// minimum steel.
QStringList designNotes(const DesignCheck &check, const DesignReport &design);

// The chart of the design check, as the working window shows it, under its title: after the
// rest of the sheet, on the first page where it fits there, else on the next.
class DesignChartBlock : public Block
{
public:
    DesignChartBlock(const Calculation &calculation, const DesignCurve &curve);

    bool startsPart() const override { return true; }
    bool followsTheRest() const override { return true; }
    double height(Page &page, int, int) override;
    void paint(Page &page, double top, int, int) override;

private:
    static constexpr double kChartMm = 75;
    static constexpr double kTextPoints = 7.5;
    // A stroke's width of 1, mm: the working window's pixel on paper.
    static constexpr double kLineUnitMm = 0.15;

    Chart m_chart;
    QString m_heading;
};

// The blocks of a sheet, in their order.
using Blocks = std::vector<std::unique_ptr<Block>>;

// The blocks of a sheet; drawing is set to its drawing, or null without one.
Blocks blocksOf(const Contents &contents, DrawingBlock *&drawing);

} // namespace tarvo::sheet
