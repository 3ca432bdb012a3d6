#include "sheet/sheet.h"

#include "data/calctext.h"
#include "draw/chartlayout.h"
#include "draw/designchart.h"
#include "data/language.h"
#include "data/numbertext.h"
#include "calc/report.h"
#include "draw/sectiondrawing.h"
#include "data/version.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvo {

namespace {

constexpr double kMarginMm = 15;
// The margin at the foot, narrower: the page numbers of a longer sheet stand above it, so the
// sheet's parts keep about as much room as the other margins leave them.
constexpr double kFootMarginMm = 10;

// The drawing's base length on paper, and the most height it may take.
constexpr double kDrawingUnitMm = 1;
constexpr double kDrawingMostMm = 100;
// The least height the drawing is given to keep the design check on the first page, with the
// room of the page numbers where its chart follows on the next: a section 600 mm high at 1:50,
// as Letter paper takes it.
constexpr double kDrawingLeastMm = 28;
// The step by which the drawing grows where its texts need more room.
constexpr double kDrawingGrowthMm = 3;

// The gap between two blocks, with a rule in it above the blocks that start a part of the
// sheet.
constexpr double kBlockGapMm = 2;
constexpr double kRuleGapMm = 4;

// The room of the page number at the foot of a sheet of more than one page.
constexpr double kFooterMm = 6;

// N in a kN.
constexpr double kNPerKN = 1000;

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// The program's name in the sheet's title, translated: the English is kProgramName.
constexpr const char *kTitleName = QT_TRANSLATE_NOOP("Sheet", "Triangle beam with double rebar");
static_assert(std::string_view(kTitleName) == kProgramName);

// The texts of the sheet, in one context for their translation.
class Words
{
    Q_DECLARE_TR_FUNCTIONS(Sheet)

public:
    // The sheet's heading and the PDF's title, in the language.
    static QString title() { return tr("%1: calculation sheet").arg(tr(kTitleName)); }
};

// A constant of the method as the sheet writes it.
QString constant(double value)
{
    return text(numberToText(value));
}

// The method in a few sentences, with the constants the calculation uses: the window's own.
QStringList methodLines()
{
    return {
            Words::tr("Strain compatibility: the concrete strain is %1 at the compression "
                      "fibre and varies linearly with depth; every depth is measured down from "
                      "the compression fibre.")
                    .arg(constant(kConcreteStrain)),
            Words::tr("Concrete: the equivalent stress block of %1 fc over the depth a = β1 c, "
                      "with β1 = %2 up to fc = %3 MPa, falling by %4 per %5 MPa to %6 above "
                      "%7 MPa.")
                    .arg(constant(kBlockStressFactor), constant(kBeta1Largest),
                         constant(kBeta1FirstCorner), constant(kBeta1Step),
                         constant(kBeta1StepStrength), constant(kBeta1Smallest),
                         constant(kBeta1LastCorner)),
            Words::tr("Steel: elastic-perfectly-plastic, fs = Es εs below the yield strain fy / Es "
                      "and fy from it on, Es = %1 MPa.")
                    .arg(constant(Es)),
            Words::tr("Balance: the neutral-axis depth c between 0 and d found by bisection until "
                      "the net force ΣT − ΣC is below %1 N.")
                    .arg(constant(kForceTolerance)),
            Words::tr("Failure mode: a_bal = d · %1 β1 / (%1 + fy); under-reinforced when "
                      "a ≤ a_bal, otherwise over-reinforced.")
                    .arg(constant(kBalancedStrainConstant)),
    };
}

// A rule's sentence, without its full stop, and the clause of the code that states it, where
// the program names one.
QString rule(const QString &sentence, const char *clause)
{
    if (!clause)
        return sentence + QLatin1Char('.');
    return Words::tr("%1 (%2).").arg(sentence, calcText(clause));
}

// The method to a code: its rules, each with its clause, and the search and the failure mode as
// the window's method has them, in short.
QStringList methodLines(DesignCode code)
{
    const CodeClauses &clauses = designCodeInfo(code).clauses;
    const QString beta1 = code == DesignCode::Sni2847_2002
            ? Words::tr("β1 = %1 up to fc = %2 MPa, less %3 per %4 MPa, %5 above %6 MPa")
                      .arg(constant(kBeta1Largest), constant(kBeta1FirstCorner),
                           constant(kBeta1Step), constant(kBeta1StepStrength),
                           constant(kBeta1Smallest), constant(kBeta1LastCorner))
            : Words::tr("β1 = %1 up to fc = %2 MPa, less %3 per %4 MPa, %5 from %6 MPa")
                      .arg(constant(kBeta1Largest), constant(kCodeBeta1FirstCorner),
                           constant(kBeta1Step), constant(kBeta1StepStrength),
                           constant(kBeta1Smallest), constant(kCodeBeta1LastCorner));
    return {
            rule(Words::tr("Strain: εcu = %1 at the compression fibre, linear with depth")
                         .arg(constant(kConcreteStrain)),
                 clauses.concreteStrain),
            rule(Words::tr("Concrete: a stress block of %1 fc over a = β1 c")
                         .arg(constant(kBlockStressFactor)),
                 clauses.stressBlock)
                    + QLatin1Char(' ') + rule(beta1, clauses.beta1),
            calcText(kDisplacedConcreteRule),
            rule(Words::tr("Steel: fs = Es εs up to fy, Es = %1 MPa").arg(constant(Es)),
                 clauses.steelModulus),
            Words::tr("Balance: c between 0 and d by bisection until |ΣT − ΣC| < %1 N; "
                      "under-reinforced when a ≤ a_bal = d · %2 β1 / (%2 + fy).")
                    .arg(constant(kForceTolerance), constant(kBalancedStrainConstant)),
    };
}

// "c = 236.56 mm": a row of the working as the drawing states it.
QString statement(const CapacityResult &result, std::string_view key)
{
    for (const ReportRow &row : reportRows(result)) {
        if (row.key == key)
            return rowStatement(row);
    }
    return {};
}

// The painter with the page's measures: millimetres, the sheet's fonts, text wrapped into a
// column.
class Page
{
public:
    Page(QPainter &painter, const QRectF &area)
        : p(painter), rect(area), m_mm(painter.device()->logicalDpiY() / 25.4)
    {
    }

    double mm(double millimetres) const { return millimetres * m_mm; }

    QFont font(double points, bool bold = false) const
    {
        QFont f = drawingFace();
        f.setPointSizeF(points);
        f.setBold(bold);
        return f;
    }

    // The height of text wrapped into a column of the given width.
    double textHeight(double width, const QString &s, const QFont &f) const
    {
        p.setFont(f);
        return p.boundingRect(QRectF(0, 0, width, 1e6),
                              int(Qt::AlignLeft | Qt::AlignTop) | Qt::TextWordWrap, s)
                .height();
    }

    // Text wrapped into the column from (x, y) of the given width; gives its height.
    double paragraph(double x, double y, double width, const QString &s, const QFont &f,
                     Qt::Alignment align = Qt::AlignLeft)
    {
        p.setFont(f);
        QRectF used;
        p.drawText(QRectF(x, y, width, 1e6), int(align | Qt::AlignTop) | Qt::TextWordWrap, s,
                   &used);
        return used.height();
    }

    // The height of text as one line.
    double lineHeight(const QString &s, const QFont &f) const
    {
        p.setFont(f);
        return p.boundingRect(QRectF(0, 0, 1e6, 1e6),
                              int(Qt::AlignLeft | Qt::AlignTop) | Qt::TextSingleLine, s)
                .height();
    }

    // Text as one line from (x, y); gives its height.
    double line(double x, double y, const QString &s, const QFont &f)
    {
        p.setFont(f);
        QRectF used;
        p.drawText(QRectF(x, y, 1e6, 1e6), int(Qt::AlignLeft | Qt::AlignTop) | Qt::TextSingleLine,
                   s, &used);
        return used.height();
    }

    void rule(double y)
    {
        p.save();
        p.setPen(QPen(Qt::black, mm(0.25)));
        p.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
        p.restore();
    }

    // Rows of symbol, meaning, value and unit in columns of the given widths (mm), from
    // (x, y), each cell as an engineer writes it. A value stands right-aligned before its unit;
    // a row without a unit gives its value the unit's column too.
    void table(double x, double y, const QList<double> &columnsMm, const QList<QStringList> &rows,
               const QFont &f, double rowMm)
    {
        p.setFont(f);
        const QFontMetricsF metrics(f, p.device());
        for (const QStringList &row : rows) {
            double cx = x;
            for (qsizetype i = 0; i < row.size() && i < columnsMm.size(); ++i) {
                const bool value = i == columnsMm.size() - 2;
                double cellWidth = mm(columnsMm[i]);
                if (value && row.value(i + 1).isEmpty())
                    cellWidth += mm(columnsMm[i + 1]);
                const QRectF cell(cx, y, cellWidth - mm(1), mm(rowMm));
                p.drawText(cell, int(value ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                           metrics.elidedText(engineersText(row[i]), Qt::ElideRight, cell.width()));
                cx += mm(columnsMm[i]);
            }
            y += mm(rowMm);
        }
    }

    QPainter &p;
    QRectF rect;

private:
    double m_mm;
};

// A field of the title block: its name and its value.
using Field = std::pair<QString, QString>;

// The width each of texts of the given widths is given where they have room together: all they
// need when that fits; else those that need less than an equal share keep their width, and the
// others, the widest, share the rest equally.
double widestShare(QList<double> widths, double room)
{
    std::sort(widths.begin(), widths.end());
    qsizetype left = widths.size();
    for (const double w : widths) {
        if (w > room / double(left))
            return room / double(left);
        room -= w;
        --left;
    }
    return widths.isEmpty() ? room : widths.constLast();
}

// Fields of the title block on one line of the given width, set apart by two em spaces: where
// they are wider than the line together, the widest are elided to what the others leave them.
QString fieldsLine(const QFontMetricsF &metrics, double width, const QList<Field> &fields)
{
    const QString apart = QStringLiteral("\u2003\u2003");
    QStringList texts;
    QList<double> widths;
    for (const auto &[name, value] : fields) {
        const QString shown = sheetFieldLine(value);
        texts << (shown.isEmpty() ? name : QStringLiteral("%1 %2").arg(name, shown));
        widths << metrics.horizontalAdvance(texts.constLast());
    }
    const double room = width - metrics.horizontalAdvance(apart) * double(texts.size() - 1);
    if (std::accumulate(widths.cbegin(), widths.cend(), 0.0) > room) {
        // Short of a character, for what the line's own layout may add to the parts'.
        const double share = widestShare(widths, room - metrics.averageCharWidth());
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (widths[i] > share)
                texts[i] = metrics.elidedText(texts[i], Qt::ElideRight, share);
        }
    }
    return texts.join(apart);
}

// What one sheet shows: its calculation, when it was made and its title block. With a design
// check, the calculation is the one to the code (calculationToCode), and window the window's
// own result beside it; without one, window is null.
struct Contents
{
    const Calculation &calculation;
    QDateTime made;
    SheetDetails details;
    const CapacityResult *window = nullptr;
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
    static double headingHeight(Page &page, const QString &heading)
    {
        return page.textHeight(page.rect.width(), heading, page.font(10, true)) + page.mm(1);
    }
    static double paintHeading(Page &page, double top, const QString &heading)
    {
        return page.paragraph(page.rect.left(), top, page.rect.width(), heading,
                              page.font(10, true))
                + page.mm(1);
    }
    static QString continued(const QString &heading, int first)
    {
        return first > 0 ? Words::tr("%1 (continued)").arg(heading) : heading;
    }
};

// The program, the date and time, the orientation, and the title block.
class TitleBlock : public Block
{
public:
    explicit TitleBlock(const Contents &contents) : m_contents(contents) { }

    double height(Page &page, int, int) override { return layOut(page, false); }
    void paint(Page &page, double top, int, int) override { layOut(page, true, top); }

private:
    double layOut(Page &page, bool paint, double top = 0)
    {
        const double left = page.rect.left();
        const double width = page.rect.width();
        const Calculation &c = m_contents.calculation;
        double y = top;
        const QString title = Words::title();
        const QString line = Words::tr("%1 %2, %3. %4: %5.")
                                     .arg(text(kProgramName), text(kProgramVersion),
                                          sheetTimeText(m_contents.made), text(typeCaption(c.type)),
                                          orientationDescription(c.type));
        y += paint ? page.paragraph(left, y, width, title, page.font(15, true))
                   : page.textHeight(width, title, page.font(15, true));
        y += page.mm(1);
        y += paint ? page.paragraph(left, y, width, line, page.font(9))
                   : page.textHeight(width, line, page.font(9));
        y += page.mm(2);

        // The title block: the fields in a frame, each line one run of text so that a
        // reader of the file takes it line by line; an empty field is its name alone.
        const SheetDetails &d = m_contents.details;
        const double pad = page.mm(1.5);
        const QFont f = page.font(9);
        const QFontMetricsF metrics(f, page.p.device());
        const double inner = width - 2 * pad;
        const QStringList fields{
                fieldsLine(metrics, inner,
                           {{Words::tr("Project:"), d.project}, {Words::tr("Beam mark:"), d.beam}}),
                fieldsLine(metrics, inner,
                           {{Words::tr("Designed by:"), d.designer},
                            {Words::tr("Checked by:"), d.checker},
                            {Words::tr("Revision:"), d.revision}}),
        };
        double frame = pad;
        for (const QString &fieldLine : fields) {
            frame += paint ? page.line(left + pad, y + frame, fieldLine, f)
                           : page.lineHeight(fieldLine, f);
            frame += page.mm(0.8);
        }
        frame += pad - page.mm(0.8);
        if (paint) {
            page.p.save();
            page.p.setPen(QPen(Qt::black, page.mm(0.25)));
            page.p.setBrush(Qt::NoBrush);
            page.p.drawRect(QRectF(left, y, width, frame));
            page.p.restore();
        }
        y += frame;
        return y - top;
    }

    const Contents &m_contents;
};

// The eight inputs on the left, the method on the right.
class InputsBlock : public Block
{
public:
    explicit InputsBlock(const Contents &contents) : m_contents(contents) { }

    bool startsPart() const override { return true; }
    double height(Page &page, int, int) override { return layOut(page, false); }
    void paint(Page &page, double top, int, int) override { layOut(page, true, top); }

private:
    static constexpr double kRowMm = 4.6;

    double layOut(Page &page, bool paint, double top = 0)
    {
        const double half = page.rect.width() / 2;
        const double left = page.rect.left();
        double inputs = top;
        const QString inputsHeading = Words::tr("Inputs");
        inputs += paint ? paintHeading(page, inputs, inputsHeading)
                        : headingHeight(page, inputsHeading);
        if (paint) {
            QList<QStringList> rows;
            for (std::size_t i = 0; i < kInputFields.size(); ++i) {
                const InputInfo &info = kInputInfo[i];
                rows.append({text(info.symbol), calcText(info.meaning),
                             text(numberToText(m_contents.calculation.section.*kInputFields[i])),
                             text(info.unit)});
            }
            page.table(left, inputs, {9, 55, 18, 10}, rows, page.font(8.5), kRowMm);
        }
        inputs += page.mm(kRowMm) * double(kInputFields.size());

        const double x = left + half + page.mm(3);
        const double width = half - page.mm(3);
        double method = top;
        const Calculation &c = m_contents.calculation;
        const QString methodHeading = c.rulesOf
                ? Words::tr("Method to %1").arg(text(designCodeInfo(*c.rulesOf).shortName))
                : Words::tr("Method");
        method += paint ? page.paragraph(x, method, width, methodHeading, page.font(10, true))
                        : page.textHeight(width, methodHeading, page.font(10, true));
        method += page.mm(1);
        const QStringList lines = c.rulesOf ? methodLines(*c.rulesOf) : methodLines();
        for (const QString &shown : lines) {
            const QString line = engineersText(shown);
            method += paint ? page.paragraph(x, method, width, line, page.font(7.5))
                            : page.textHeight(width, line, page.font(7.5));
            method += page.mm(0.8);
        }
        return std::max(inputs, method) - top;
    }

    const Contents &m_contents;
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
        m_laidOut = false;
    }

    bool startsPart() const override { return true; }
    double height(Page &page, int, int) override
    {
        layOut(page);
        return headingHeight(page, m_heading) + m_layout.geometry.rect.height();
    }
    void paint(Page &page, double top, int, int) override
    {
        layOut(page);
        const double below = top + paintHeading(page, top, m_heading);
        page.p.save();
        page.p.translate(page.rect.left(), below);
        paintSectionLayout(page.p, m_layout);
        page.p.restore();
    }

private:
    // The drawing as the sheet makes it, and its heading.
    void layOut(Page &page)
    {
        if (m_laidOut)
            return;
        m_laidOut = true;
        const Calculation &c = m_contents.calculation;
        m_layout = sheetDrawingLayout(c, *page.p.device(), page.rect.width(), page.mm(m_mostMm));
        // A non-breaking space is as wide as a space, so the texts keep their places.
        for (DrawnLabel &label : m_layout.labels)
            label.text = engineersText(label.text);
        const QString depth = statement(c.result, "c");
        const QString scale = m_layout.geometry.scaleText();
        m_heading = engineersText(
                scale.isEmpty()
                        ? Words::tr("Section at equilibrium, %1").arg(depth)
                        : Words::tr("Section at equilibrium, %1 (scale %2)").arg(depth, scale));
    }

    const Contents &m_contents;
    double m_mostMm = kDrawingMostMm;
    bool m_laidOut = false;
    SectionDrawingLayout m_layout;
    QString m_heading;
};

// The working values of the last pass in two columns; split by rows between pages.
class WorkingBlock : public Block
{
public:
    explicit WorkingBlock(const Contents &contents)
    {
        for (const ReportRow &row : reportRows(contents.calculation.result)) {
            // Forces in kN, as the drawing gives them; the net force, the search's residual, in
            // N.
            if (std::string_view(row.unit) == "N" && std::string_view(row.key) != "delta_F") {
                m_rows.append({text(row.symbol), calcText(row.meaning),
                               text(formatFixed(row.value / kNPerKN, 2)), QStringLiteral("kN")});
                continue;
            }
            m_rows.append(
                    {text(row.symbol), calcText(row.meaning), shownRowText(row), text(row.unit)});
        }
    }

    bool startsPart() const override { return true; }
    int pieces() const override { return int(m_rows.size()); }
    double height(Page &page, int first, int count) override
    {
        return headingHeight(page, heading(first)) + page.mm(kRowMm) * double((count + 1) / 2);
    }
    void paint(Page &page, double top, int first, int count) override
    {
        const double y = top + paintHeading(page, top, heading(first));
        const QList<QStringList> rows = m_rows.sliced(first, count);
        const qsizetype perColumn = (rows.size() + 1) / 2;
        const QList<double> columns{10, 45, 23, 9};
        const QFont f = page.font(7.5);
        page.table(page.rect.left(), y, columns, rows.first(perColumn), f, kRowMm);
        page.table(page.rect.left() + page.rect.width() / 2 + page.mm(3), y, columns,
                   rows.sliced(perColumn), f, kRowMm);
    }

private:
    static constexpr double kRowMm = 3.1;

    static QString heading(int first)
    {
        return continued(Words::tr("Working values of the last pass"), first);
    }

    QList<QStringList> m_rows;
};

// One line of prose.
class LineBlock : public Block
{
public:
    explicit LineBlock(const QString &line) : m_line(engineersText(line)) { }

    double height(Page &page, int, int) override
    {
        return page.textHeight(page.rect.width(), m_line, page.font(8.5));
    }
    void paint(Page &page, double top, int, int) override
    {
        page.paragraph(page.rect.left(), top, page.rect.width(), m_line, page.font(8.5));
    }

private:
    QString m_line;
};

// The warnings on the inputs, one paragraph each; split between pages by warnings.
class WarningsBlock : public Block
{
public:
    explicit WarningsBlock(const Contents &contents)
    {
        for (const InputWarning warning : contents.calculation.warnings)
            m_warnings << engineersText(QStringLiteral("• %1").arg(calcText(warningText(warning))));
    }

    int pieces() const override { return int(m_warnings.size()); }
    double height(Page &page, int first, int count) override
    {
        double h = headingHeight(page, heading(first));
        for (int i = first; i < first + count; ++i)
            h += page.textHeight(page.rect.width(), m_warnings[i], page.font(8.5)) + page.mm(0.5);
        return h;
    }
    void paint(Page &page, double top, int first, int count) override
    {
        double y = top + paintHeading(page, top, heading(first));
        for (int i = first; i < first + count; ++i)
            y += page.paragraph(page.rect.left(), y, page.rect.width(), m_warnings[i],
                                page.font(8.5))
                    + page.mm(0.5);
    }

private:
    static QString heading(int first) { return continued(Words::tr("Warnings"), first); }

    QStringList m_warnings;
};

// The verdict as the sheet states it: the stored text, which is English in every language, and
// in another language its meaning after it: "Under-reinforced Section (penampang bertulangan
// kurang)". Without a result, the reason.
QString sheetVerdict(const CapacityResult &result)
{
    const QString stored = shownStatusText(result);
    if (!result.hasResult || currentLanguage() == Language::English)
        return stored;
    const char *meaning = result.failureMode == FailureMode::UnderReinforced
            ? QT_TRANSLATE_NOOP("Sheet", "under-reinforced section")
            : QT_TRANSLATE_NOOP("Sheet", "over-reinforced section");
    return QStringLiteral("%1 (%2)").arg(stored, Words::tr(meaning));
}

// The window's own result in one line, where it differs from the sheet's in what it shows (the
// moment, c or the verdict); empty where it does not, or the sheet has no code.
QString windowResultLine(const Contents &contents)
{
    const CapacityResult *window = contents.window;
    const CapacityResult &shown = contents.calculation.result;
    if (!window)
        return {};
    const auto depth = [](const CapacityResult &r) {
        return r.passes > 0 ? formatFixed(r.c, 2) : std::string();
    };
    if (window->momentText == shown.momentText && window->statusText == shown.statusText
        && depth(*window) == depth(shown))
        return {};
    const QString beta1 = text(formatFixed(Beta1(contents.calculation.section.fc), 4));
    const QString rules = text(designCodeInfo(DesignCode::Sni2847_2002).shortName);
    if (!window->hasResult) {
        return Words::tr("The window computes with β1 = %1 (%2) and A's displacing no concrete: "
                         "%3.")
                .arg(beta1, rules, shownStatusText(*window));
    }
    return Words::tr("The window computes with β1 = %1 (%2) and A's displacing no concrete: Mn = "
                     "%3 kN-m, c = %4 mm, %5.")
            .arg(beta1, rules, text(window->momentText), text(formatFixed(window->c, 2)),
                 shownStatusText(*window));
}

// The result set apart in a frame, in bold: the moment and beside it the verdict, or the reason
// there is none; below it, where the window's own result differs, that result in one line.
class ResultBlock : public Block
{
public:
    explicit ResultBlock(const Contents &contents)
    {
        const CapacityResult &r = contents.calculation.result;
        if (r.hasResult)
            m_moment = engineersText(QStringLiteral("Mn = %1 kN-m").arg(text(r.momentText)));
        m_verdict = sheetVerdict(r);
        m_window = engineersText(windowResultLine(contents));
    }

    bool keptOnFirstPage() const override { return true; }
    double height(Page &page, int, int) override
    {
        return headingHeight(page, Words::tr("Result")) + boxHeight(page) + windowHeight(page);
    }
    void paint(Page &page, double top, int, int) override
    {
        const double y = top + paintHeading(page, top, Words::tr("Result"));
        const QRectF box(page.rect.left(), y, page.rect.width(), boxHeight(page));
        page.p.save();
        page.p.setPen(QPen(Qt::black, page.mm(0.5)));
        page.p.setBrush(Qt::NoBrush);
        page.p.drawRect(box);
        page.p.restore();
        if (!m_window.isEmpty())
            page.paragraph(page.rect.left(), box.bottom() + page.mm(kWindowGapMm),
                           page.rect.width(), m_window, page.font(kWindowPoints));
        const QFont f = page.font(13, true);
        const double inner = box.width() - page.mm(2 * kPadMm);
        const double x = box.left() + page.mm(kPadMm);
        const double line = y + page.mm(kPadMm / 2);
        if (m_moment.isEmpty()) {
            page.paragraph(x, line, inner, m_verdict, f);
            return;
        }
        page.paragraph(x, line, inner / 2, m_moment, f);
        page.paragraph(x + inner / 2, line, inner / 2, m_verdict, f, Qt::AlignRight);
    }

private:
    static constexpr double kPadMm = 4;
    static constexpr double kWindowGapMm = 0.8;
    static constexpr double kWindowPoints = 7.5;

    double boxHeight(Page &page) const
    {
        const QFont f = page.font(13, true);
        const double inner = page.rect.width() - page.mm(2 * kPadMm);
        const double h = m_moment.isEmpty() ? page.textHeight(inner, m_verdict, f)
                                            : std::max(page.textHeight(inner / 2, m_moment, f),
                                                       page.textHeight(inner / 2, m_verdict, f));
        return h + page.mm(kPadMm);
    }

    double windowHeight(Page &page) const
    {
        if (m_window.isEmpty())
            return 0;
        return page.mm(kWindowGapMm)
                + page.textHeight(page.rect.width(), m_window, page.font(kWindowPoints));
    }

    QString m_moment;
    QString m_verdict;
    QString m_window;
};

// A design value as the sheet states it: "φMn = 119.09 kN-m"; a word (the strain class) speaks
// for itself.
QString designStatement(const DesignRow &row)
{
    // A word (the strain class, the limit, the note) is one of calc's texts, translated.
    QString value = row.kind == DesignRow::Kind::Word ? calcText(row.words) : text(row.text);
    if (*row.unit)
        value += QLatin1Char(' ') + text(row.unit);
    return row.kind == DesignRow::Kind::Number
            ? QStringLiteral("%1 = %2").arg(text(row.symbol), value)
            : value;
}

// The design check to a code, under its heading: the verdict set apart in a frame in bold, φMn
// against Mu on the left and OK or NOT OK on the right, and below it why the check fails and
// the warning of less steel than cracking needs.
class DesignVerdictBlock : public Block
{
public:
    explicit DesignVerdictBlock(const DesignCheck &check)
    {
        m_heading = Words::tr("Design check: %1").arg(calcText(designCodeInfo(check.code).name));
        const std::vector<DesignRow> rows = designRows(check);
        const auto statementOf = [&rows](std::string_view key) {
            const auto row = std::find_if(rows.cbegin(), rows.cend(),
                                          [key](const DesignRow &r) { return r.key == key; });
            return row == rows.cend() || row->kind == DesignRow::Kind::Null ? QString()
                                                                            : designStatement(*row);
        };
        m_strength = check.phiMn ? statementOf("phiMn") : shownStatusText(check.capacity);
        if (check.Mu)
            m_strength += QStringLiteral(", ") + statementOf("Mu");
        if (check.ok)
            m_verdict = calcText(*check.ok ? kDesignOk : kDesignNotOk);
        else
            m_verdict = Words::tr("No Mu given");
        for (const CalcText &failure : designFailureTexts(check))
            m_failures << QStringLiteral("• %1").arg(calcText(failure));
        if (check.belowCracking)
            m_failures << QStringLiteral("• %1").arg(calcText(kBelowCrackingWarning));
        m_strength = engineersText(m_strength);
        for (QString &failure : m_failures)
            failure = engineersText(failure);
    }

    // Close under the result, as the second part of the verdict.
    double height(Page &page, int, int) override
    {
        double h = headingHeight(page, m_heading) + boxHeight(page);
        for (const QString &failure : m_failures)
            h += page.mm(0.5) + page.textHeight(page.rect.width(), failure, page.font(8));
        return h;
    }
    void paint(Page &page, double top, int, int) override
    {
        const double y = top + paintHeading(page, top, m_heading);
        const QRectF box(page.rect.left(), y, page.rect.width(), boxHeight(page));
        page.p.save();
        page.p.setPen(QPen(Qt::black, page.mm(0.5)));
        page.p.setBrush(Qt::NoBrush);
        page.p.drawRect(box);
        page.p.restore();
        const double inner = box.width() - page.mm(2 * kPadMm);
        const double x = box.left() + page.mm(kPadMm);
        const double line = y + page.mm(kPadMm / 2);
        page.paragraph(x, line, inner * kStrengthShare, m_strength, page.font(10, true));
        page.paragraph(x + inner * kStrengthShare, line, inner * (1 - kStrengthShare), m_verdict,
                       page.font(12, true), Qt::AlignRight);
        double below = box.bottom();
        for (const QString &failure : m_failures) {
            below += page.mm(0.5);
            below += page.paragraph(page.rect.left(), below, page.rect.width(), failure,
                                    page.font(8));
        }
    }

private:
    static constexpr double kPadMm = 2.5;
    static constexpr double kStrengthShare = 0.7; // of the frame's width, φMn and Mu

    double boxHeight(Page &page) const
    {
        const double inner = page.rect.width() - page.mm(2 * kPadMm);
        return std::max(page.textHeight(inner * kStrengthShare, m_strength, page.font(10, true)),
                        page.textHeight(inner * (1 - kStrengthShare), m_verdict,
                                        page.font(12, true)))
                + page.mm(kPadMm);
    }

    QString m_heading;
    QString m_strength;
    QString m_verdict;
    QStringList m_failures;
};

// The values of the design check that apply, as statements "εt = 0.003594" in a grid of
// kColumns columns, split by lines of the grid between pages. The code, the verdict with φMn and
// Mu, the beam limit, the cracking moment with its inputs, As,req and its note are shown around
// them.
class DesignValuesBlock : public Block
{
public:
    explicit DesignValuesBlock(const DesignCheck &check)
    {
        for (const DesignRow &row : designRows(check)) {
            const std::string_view key = row.key;
            if (row.kind == DesignRow::Kind::Null || key == "code" || key == "limit"
                || key == "limit_ok" || key == "ok" || key == "As_required" || key == "phiMn"
                || key == "Mu" || key == "As_required_note" || key == "fr" || key == "Ig"
                || key == "yt" || key == "Mcr")
                continue;
            m_values << engineersText(designStatement(row));
        }
    }

    int pieces() const override { return int((m_values.size() + kColumns - 1) / kColumns); }
    double height(Page &page, int, int count) override
    {
        return page.mm(kRowMm) * double(count) + page.mm(0.5);
    }
    void paint(Page &page, double top, int first, int count) override
    {
        const QFont f = page.font(7.5);
        page.p.setFont(f);
        const QFontMetricsF metrics(f, page.p.device());
        const double width = page.rect.width() / kColumns;
        for (int line = first; line < first + count; ++line) {
            for (qsizetype column = 0; column < kColumns; ++column) {
                const qsizetype i = qsizetype(line) * kColumns + column;
                if (i >= m_values.size())
                    break;
                const QRectF cell(page.rect.left() + double(column) * width,
                                  top + page.mm(kRowMm) * double(line - first), width - page.mm(1),
                                  page.mm(kRowMm));
                page.p.drawText(cell, int(Qt::AlignLeft | Qt::AlignVCenter),
                                metrics.elidedText(m_values[i], Qt::ElideRight, cell.width()));
            }
        }
    }

private:
    static constexpr qsizetype kColumns = 5;
    static constexpr double kRowMm = 3.1;

    QStringList m_values;
};

// The chart of the design check, as the working window shows it, under its title: after the
// rest of the sheet, on the first page where it fits there, else on the next.
class DesignChartBlock : public Block
{
public:
    explicit DesignChartBlock(const Calculation &calculation) : m_chart(designChart(&calculation))
    {
        // The heading names it, as the sheet's blocks are named.
        m_heading = m_chart.title;
        m_chart.title.clear();
    }

    bool startsPart() const override { return true; }
    bool followsTheRest() const override { return true; }
    double height(Page &page, int, int) override
    {
        return headingHeight(page, m_heading) + page.mm(kChartMm);
    }
    void paint(Page &page, double top, int, int) override
    {
        const double below = top + paintHeading(page, top, m_heading);
        const QRectF rect(page.rect.left(), below, page.rect.width(), page.mm(kChartMm));
        paintChart(page.p, rect, m_chart, {page.font(kTextPoints), page.mm(kLineUnitMm)});
    }

private:
    static constexpr double kChartMm = 75;
    static constexpr double kTextPoints = 7.5;
    // A stroke's width of 1, mm: the working window's pixel on paper.
    static constexpr double kLineUnitMm = 0.15;

    Chart m_chart;
    QString m_heading;
};

// Paragraphs of prose, each a piece, under an optional heading; split between pages by
// paragraphs.
class ParagraphsBlock : public Block
{
public:
    ParagraphsBlock(QString heading, QStringList paragraphs, double points)
        : m_heading(std::move(heading)), m_paragraphs(std::move(paragraphs)), m_points(points)
    {
    }

    int pieces() const override { return int(m_paragraphs.size()); }
    double height(Page &page, int first, int count) override
    {
        double h = m_heading.isEmpty() ? 0 : headingHeight(page, continued(m_heading, first));
        for (int i = first; i < first + count; ++i)
            h += page.textHeight(page.rect.width(), m_paragraphs[i], page.font(m_points))
                    + page.mm(0.5);
        return h;
    }
    void paint(Page &page, double top, int first, int count) override
    {
        double y = top;
        if (!m_heading.isEmpty())
            y += paintHeading(page, y, continued(m_heading, first));
        for (int i = first; i < first + count; ++i)
            y += page.paragraph(page.rect.left(), y, page.rect.width(), m_paragraphs[i],
                                page.font(m_points))
                    + page.mm(0.5);
    }

private:
    QString m_heading;
    QStringList m_paragraphs;
    double m_points;
};

// The code's rule for φ with its clause.
QString phiRule(DesignCode code)
{
    const char *clause = designCodeInfo(code).clauses.phi;
    if (code == DesignCode::Sni2847_2002)
        return rule(Words::tr("φ = %1 for flexure").arg(constant(kPhi2002)), clause);
    const QString tensionControlled = code == DesignCode::Aci318_19
            ? Words::tr("εty + %1").arg(constant(kTensionControlledMargin))
            : constant(kTensionControlledStrain);
    return rule(Words::tr("φ = %1 where tension-controlled, εt ≥ %2; %3 where "
                          "compression-controlled, εt ≤ εty; in a line between")
                        .arg(constant(kPhiTensionControlled), tensionControlled,
                             constant(kPhiCompressionControlled)),
                clause);
}

// Below the design values: the rule for φ, the beam limit, the cracking moment with its inputs,
// As,req with the bars proposed for it (or why none are), the notes on the bar sets and the
// minimum steel.
QStringList designNotes(const DesignCheck &check, const SectionData &section)
{
    QStringList notes;
    const QString code = text(designCodeInfo(check.code).shortName);
    const char *limitClause = check.code == DesignCode::Sni2847_2002
            ? designCodeInfo(check.code).clauses.maximumSteel
            : designCodeInfo(check.code).clauses.strainLimit;
    // The code's rules in one paragraph. A limit that fails is said so above, with the numbers.
    QString rules = phiRule(check.code) + QLatin1Char(' ')
            + (check.limitOk == true ? Words::tr("Beam limit of %1 (%3): %2; it holds.")
                                     : Words::tr("Beam limit of %1 (%3): %2."))
                      .arg(code, calcText(check.limitWords), calcText(limitClause));
    if (check.cracking)
        rules += QLatin1Char(' ') + calcText(crackingMomentText(check, section)) + QLatin1Char('.');
    notes << rules;
    if (check.required.As) {
        // What As,req is, said short: the required note says it at length.
        QString line = Words::tr("As,req = %1 mm2, the least for which the section is OK")
                               .arg(*check.required.As);
        if (check.barSets.empty()) {
            notes << line + QLatin1Char('.') << calcText(kMinimumSteelNote);
        } else {
            const BarSet *proposed = proposedBarSet(check.barSets);
            line += proposed ? Words::tr("; bars: %1 in one layer.").arg(text(proposed->text))
                             : QStringLiteral(". ") + calcText(noBarSetFitsText(section));
            notes << line + QLatin1Char(' ') + calcText(barSetNoteText(check.detailing))
                            + QLatin1Char(' ') + calcText(kMinimumSteelNote);
        }
    } else {
        if (check.Mu) {
            // Why there is none, as a sentence of its own.
            QString why = calcText(check.required.words);
            if (!why.isEmpty())
                why[0] = why[0].toUpper();
            notes << why + QLatin1Char('.');
        }
        notes << calcText(kMinimumSteelNote);
    }
    for (QString &note : notes)
        note = engineersText(note);
    return notes;
}

// The blocks of a sheet, in their order; drawing is set to its drawing, or null without one.
std::vector<std::unique_ptr<Block>> blocksOf(const Contents &contents, DrawingBlock *&drawing)
{
    const Calculation &c = contents.calculation;
    std::vector<std::unique_ptr<Block>> blocks;
    blocks.push_back(std::make_unique<TitleBlock>(contents));
    blocks.push_back(std::make_unique<InputsBlock>(contents));
    drawing = nullptr;
    if (c.result.hasResult) {
        auto drawn = std::make_unique<DrawingBlock>(contents);
        drawing = drawn.get();
        blocks.push_back(std::move(drawn));
        blocks.push_back(std::make_unique<WorkingBlock>(contents));
        blocks.push_back(
                std::make_unique<LineBlock>(Words::tr("Balanced steel area As,b: %1.")
                                                    .arg(calcText(balancedAreaWords(c.balanced)))));
    }
    if (!c.warnings.empty())
        blocks.push_back(std::make_unique<WarningsBlock>(contents));
    blocks.push_back(std::make_unique<ResultBlock>(contents));
    if (c.design) {
        blocks.push_back(std::make_unique<DesignVerdictBlock>(*c.design));
        if (c.result.hasResult)
            blocks.push_back(std::make_unique<DesignValuesBlock>(*c.design));
        blocks.push_back(std::make_unique<ParagraphsBlock>(QString(),
                                                           designNotes(*c.design, c.section), 7.5));
        if (c.result.hasResult)
            blocks.push_back(std::make_unique<DesignChartBlock>(c));
    }
    return blocks;
}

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

QFont continuationFont(const Page &page)
{
    return page.font(8.5);
}

// The heading of a page after the first: what sheet it continues, on one line: the project and
// the beam mark each elided to a third of it.
QString continuationText(const Page &page, const Contents &contents)
{
    QString line = Words::tr("%1, continued.").arg(Words::title());
    const QFontMetricsF metrics(continuationFont(page), page.p.device());
    const auto shown = [&](const QString &field) {
        return metrics.elidedText(sheetFieldLine(field), Qt::ElideRight, page.rect.width() / 3);
    };
    const SheetDetails &d = contents.details;
    if (!d.project.isEmpty())
        line += QLatin1Char(' ') + Words::tr("Project: %1.").arg(shown(d.project));
    if (!d.beam.isEmpty())
        line += QLatin1Char(' ') + Words::tr("Beam mark: %1.").arg(shown(d.beam));
    return line;
}

QString continuesText(int page)
{
    return Words::tr("Continued on page %1.").arg(page);
}

// The sheet laid out on its pages: each block whole where it fits, else as many of its pieces
// as fit and the rest on the next page; a block that does not fit at all starts the next page.
// On one page the blocks keep their order. When they need more, those kept on the first page
// (the result) go there after what else fits on it, and the rest goes on.
class Pagination
{
public:
    Pagination(Page &page, const Contents &contents) : m_page(page), m_contents(contents) { }

    std::vector<Placement> layOut(const std::vector<std::unique_ptr<Block>> &blocks, int &pages)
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
        // stay on it.
        const double footer = m_page.mm(kFooterMm);
        std::vector<Block *> flowing;
        std::vector<Block *> kept;
        for (Block *block : all)
            (block->keptOnFirstPage() ? kept : flowing).push_back(block);
        double reserve = 0;
        for (Block *block : kept)
            reserve += m_page.mm(kRuleGapMm) + block->height(m_page, 0, block->pieces());
        placements = flow(flowing, footer, reserve, true);
        // The kept blocks after the last part on the first page.
        double y = m_page.rect.top();
        auto at = placements.begin();
        for (; at != placements.end() && at->page == 0; ++at)
            y = at->top + partHeight(*at);
        std::vector<Placement> first;
        for (Block *block : kept) {
            const double gap = m_page.mm(kRuleGapMm);
            first.push_back({block, 0, y + gap, 0, block->pieces(), true, false});
            y += gap + block->height(m_page, 0, block->pieces());
        }
        placements.insert(at, first.begin(), first.end());
        pages = placements.back().page + 1;
        follow(placements, following, true, pages);
        return placements;
    }

    // The blocks that follow the rest, after its last part: on its page where they fit, with
    // the room of the page numbers at the foot where the sheet has more pages, else each on a
    // page of its own when newPages, the foot of the page before saying where the sheet goes
    // on. Gives false, the placements as they were, where one does not fit and !newPages.
    bool follow(std::vector<Placement> &placements, const std::vector<Block *> &following,
                bool newPages, int &pages)
    {
        std::vector<Placement> after = placements;
        int page = after.empty() ? 0 : after.back().page;
        double y = after.empty() ? m_page.rect.top() : after.back().top + partHeight(after.back());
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
            y = continuationTop();
            after.push_back({block, page, y, 0, block->pieces(), false, false});
            y += height;
        }
        placements = std::move(after);
        pages = placements.empty() ? 1 : placements.back().page + 1;
        return true;
    }

    double partHeight(const Placement &p) const
    {
        return p.block->height(m_page, p.first, p.count)
                + (p.continues ? noteHeight(p.page + 2) : 0);
    }

    double noteHeight(int page) const
    {
        return m_page.textHeight(m_page.rect.width(), continuesText(page), noteFont());
    }

    QFont noteFont() const { return m_page.font(7.5); }

    double continuationTop() const
    {
        return m_page.rect.top()
                + m_page.textHeight(m_page.rect.width(), continuationText(m_page, m_contents),
                                    continuationFont(m_page))
                + m_page.mm(kRuleGapMm);
    }

private:
    // With room at the foot of each page: the page numbers', and on the first page the room
    // of the blocks kept on it; and once there are pages to continue on, a line that says so.
    std::vector<Placement> flow(const std::vector<Block *> &blocks, double footer,
                                double firstPageReserve, bool notes)
    {
        std::vector<Placement> placements;
        int current = 0;
        double y = m_page.rect.top();
        bool empty = true;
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
                    placements.back().continues = notes;
                    ++current;
                    y = continuationTop();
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

    Page &m_page;
    const Contents &m_contents;
};

} // namespace

QString sheetFieldLine(const QString &field)
{
    QString line;
    line.reserve(std::min(field.size(), kSheetFieldMostLength + 1));
    for (qsizetype i = 0; i < field.size() && line.size() <= kSheetFieldMostLength; ++i) {
        const QChar c = field.at(i);
        if (c == u'\r' && i + 1 < field.size() && field.at(i + 1) == u'\n')
            continue; // the CR of a CR LF: its LF gives the space
        const bool breaks = c.category() == QChar::Other_Control
                || c.category() == QChar::Separator_Line
                || c.category() == QChar::Separator_Paragraph;
        line += breaks ? QChar(u' ') : c;
    }
    if (line.size() > kSheetFieldMostLength) {
        line.truncate(kSheetFieldMostLength);
        line += QChar(0x2026);
    }
    return line;
}

QPageSize sheetPageSize(const QLocale &locale)
{
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

QPageLayout sheetPageLayout(const QLocale &locale)
{
    return QPageLayout(sheetPageSize(locale), QPageLayout::Portrait,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kFootMarginMm),
                       QPageLayout::Millimeter);
}

QString sheetTimeText(const QDateTime &made)
{
    const int offset = made.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return QLocale::c().toString(made, QStringLiteral("yyyy-MM-dd HH:mm"))
            + QStringLiteral(" UTC%1%2:%3")
                      .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                      .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                      .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

SectionDrawingLayout sheetDrawingLayout(const Calculation &calculation, const QPaintDevice &device,
                                        double width, double mostHeight)
{
    const double mm = device.logicalDpiY() / 25.4;
    SectionDrawingOptions options;
    options.unit = kDrawingUnitMm * mm;
    options.unitsPerPaperMm = mm;
    options.sectionHeading = false;
    // As high as the scale needs, and higher where the texts need the room to stand clear of
    // each other and of the lines.
    const double most = mostHeight > 0 ? mostHeight : kDrawingMostMm * mm;
    QRectF rect(0, 0, width, most);
    const double needed = sectionDrawingGeometry(rect, calculation, options).neededHeight();
    const double growths = std::ceil((most - needed) / (kDrawingGrowthMm * mm));
    const int growthsAtMost = growths > 0 ? int(std::min(growths, 100.0)) : 0;
    for (int grown = 0;; ++grown) {
        rect.setHeight(grown < growthsAtMost ? needed + grown * kDrawingGrowthMm * mm : most);
        SectionDrawingLayout layout = sectionDrawingLayout(rect, calculation, options, &device);
        const bool clear = std::all_of(layout.labels.begin(), layout.labels.end(),
                                       [](const DrawnLabel &label) { return label.clear; });
        if (clear || grown >= growthsAtMost)
            return layout;
    }
}

int paintSheet(QPainter &painter, QPagedPaintDevice &device, const Calculation &calculation,
               const QDateTime &made, const SheetDetails &details)
{
    const QRect paintRect = device.pageLayout().paintRectPixels(device.logicalDpiX());
    Page page(painter, QRectF(QPointF(0, 0), paintRect.size()));
    painter.setPen(Qt::black);
    // With a design check the sheet is a sheet to its code, the window's result beside it.
    std::optional<Calculation> toCode;
    if (calculation.design && !calculation.rulesOf)
        toCode = calculationToCode(calculation);
    const Contents contents{toCode ? *toCode : calculation, made, details,
                            toCode ? &calculation.result : nullptr};
    DrawingBlock *drawing = nullptr;
    const std::vector<std::unique_ptr<Block>> blocks = blocksOf(contents, drawing);
    Pagination pagination(page, contents);
    int pages = 1;
    std::vector<Placement> placements = pagination.layOut(blocks, pages);
    // The design check takes room the sheet has not without it: the drawing gives up some of
    // its own, step by step down to its least height, where that keeps the sheet on one page,
    // but for what follows the rest (the design chart), which goes on to the next.
    const auto onePage = [&placements] {
        return std::all_of(placements.begin(), placements.end(), [](const Placement &p) {
            return p.page == 0 || p.block->followsTheRest();
        });
    };
    if (!onePage() && drawing && calculation.design) {
        const auto layOutWithin = [&](double most) {
            drawing->setMostHeight(most);
            placements = pagination.layOut(blocks, pages);
            return onePage();
        };
        // The largest whole millimetre that keeps it there, halving the range between one that
        // does and one that does not; where the least does not, the drawing at its full height.
        if (layOutWithin(kDrawingLeastMm)) {
            double fits = kDrawingLeastMm;
            double tooHigh = kDrawingMostMm;
            while (tooHigh - fits > 1) {
                const double most = std::floor((fits + tooHigh) / 2);
                (layOutWithin(most) ? fits : tooHigh) = most;
            }
            layOutWithin(fits);
        } else {
            layOutWithin(kDrawingMostMm);
        }
    }

    int current = 0;
    // Whether the page in hand says where the sheet goes on, below a block that does.
    bool saysWhere = false;
    const auto foot = [&] {
        if (pages <= 1)
            return;
        const double top = page.rect.bottom() - page.mm(kFooterMm) + page.mm(2);
        page.paragraph(page.rect.left(), top, page.rect.width(),
                       Words::tr("Page %1 of %2").arg(current + 1).arg(pages), page.font(8),
                       Qt::AlignRight);
        // Where no block on the page says where the sheet goes on, its foot does.
        if (!saysWhere && current + 1 < pages) {
            page.p.save();
            page.p.setPen(QColor(0x55, 0x55, 0x55));
            page.paragraph(page.rect.left(), top, page.rect.width() / 2, continuesText(current + 2),
                           pagination.noteFont());
            page.p.restore();
        }
        saysWhere = false;
    };
    for (const Placement &placement : placements) {
        if (placement.page != current) {
            foot();
            device.newPage();
            current = placement.page;
            page.paragraph(page.rect.left(), page.rect.top(), page.rect.width(),
                           continuationText(page, contents), continuationFont(page));
            page.rule(pagination.continuationTop() - page.mm(kRuleGapMm) / 2);
        }
        if (placement.ruleAbove)
            page.rule(placement.top - page.mm(kRuleGapMm) / 2);
        placement.block->paint(page, placement.top, placement.first, placement.count);
        if (placement.continues) {
            saysWhere = true;
            const double below = placement.top
                    + placement.block->height(page, placement.first, placement.count);
            page.p.save();
            page.p.setPen(QColor(0x55, 0x55, 0x55));
            page.paragraph(page.rect.left(), below, page.rect.width(),
                           continuesText(placement.page + 2), pagination.noteFont());
            page.p.restore();
        }
    }
    foot();
    return pages;
}

QByteArray sheetPdf(const Calculation &calculation, const QDateTime &made,
                    const SheetDetails &details, const QPageLayout &layout)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setResolution(600);
        writer.setTitle(Words::title());
        writer.setCreator(QStringLiteral("%1 %2").arg(text(kProgramName), text(kProgramVersion)));
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        paintSheet(painter, writer, calculation, made, details);
    }
    return pdf;
}

WriteOutcome writeSheetPdf(const QString &path, const Calculation &calculation,
                           const SheetDetails &details)
{
    return saveWholeFile(path, sheetPdf(calculation, QDateTime::currentDateTime(), details));
}

WriteOutcome writeSheetPdf(const QString &path, const SectionData &section, SectionType type,
                           const SheetDetails &details)
{
    return writeSheetPdf(path, calculate(section, type), details);
}

QString suggestedSheetName(const Calculation &calculation)
{
    const QString tipe = QLatin1String(orientationInfo(calculation.type).fileWord);
    // The result the sheet shows: with a design check, the calculation to its code.
    const CapacityResult &r
            = calculation.design ? calculation.design->capacity : calculation.result;
    if (!r.hasResult)
        return tipe + QStringLiteral("-no-result.pdf");
    const QString verdict = r.failureMode == FailureMode::UnderReinforced
            ? QStringLiteral("under-reinforced")
            : QStringLiteral("over-reinforced");
    return QStringLiteral("%1-%2kNm-%3.pdf").arg(tipe, text(r.momentText), verdict);
}

} // namespace tarvo
