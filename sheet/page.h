// The painter with the page's measures: millimetres, the sheet's fonts, text wrapped into a
// column or on one line, rules, tables and the framed box. Each text is measured once for each
// width and font: the pagination asks for the same heights at every layout it tries.
#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QTextLayout>

#include <memory>
#include <unordered_map>
#include <memory>
#include <unordered_map>
#include <utility>

namespace tarvo::sheet {

// Two texts set apart in a frame, side by side on its one line: the first from the left in its
// share of the width inside the frame, the second aligned right in the rest. Where the second is
// empty, the first takes the whole width.
struct FramedLine
{
    QString first;
    QFont firstFont;
    QString second;
    QFont secondFont;
    double firstShare = 0; // of the width inside the frame
    double padMm = 0;      // inside the frame: on either side, and above and below together
};

class Page
{
public:
    Page(QPainter &painter, const QRectF &area);

    double mm(double millimetres) const { return millimetres * m_mm; }

    QFont font(double points, bool bold = false) const;

    // The height of text wrapped into a column of the given width.
    double textHeight(double width, const QString &s, const QFont &f) const;

    // Text wrapped into the column from (x, y) of the given width; gives its height.
    double paragraph(double x, double y, double width, const QString &s, const QFont &f,
                     Qt::Alignment align = Qt::AlignLeft);

    // Text wrapped into the column from (x, y) of the given width at the end of a word where it
    // can, else anywhere (a name without a blank wider than the column), so that none of it is
    // ever cut; painted where paint, else only measured. Gives its height.
    double wrapped(double x, double y, double width, const QString &s, const QFont &f, bool paint);

    // The height of text as one line.
    double lineHeight(const QString &s, const QFont &f) const;

    // Text as one line from (x, y); gives its height.
    double line(double x, double y, const QString &s, const QFont &f);

    // A rule across the page at y.
    void rule(double y);

    // A frame round box, its stroke penMm wide.
    void frame(const QRectF &box, double penMm);

    // The height of framed across the page, with its frame.
    double framedHeight(const FramedLine &framed) const;

    // framed across the page from top, in its frame; gives the frame.
    QRectF framedLine(double top, const FramedLine &framed);

    // Rows of symbol, meaning, value and unit in columns of the given widths (mm), from
    // (x, y), each cell as an engineer writes it. A value stands right-aligned before its unit;
    // a row without a unit gives its value the unit's column too. A cell wider than its column
    // wraps onto as many lines as it needs, and its row is as high as they are, rowMm at least:
    // nothing is ever cut. Gives the table's height.
    double table(double x, double y, const QList<double> &columnsMm, const QList<QStringList> &rows,
                 const QFont &f, double rowMm, bool paint = true);

    QPainter &p;
    QRectF rect;

private:
    // How a text is measured: wrapped at the end of a word (textHeight), as one line
    // (lineHeight), or wrapped anywhere where it must (wrapped).
    enum class Measure { WordWrapped, OneLine, WrappedAnywhere };
    // One text measured one way in a font, in a column width wide (0 for one line).
    struct Measured
    {
        QString text;
        QFont font;
        double width;
        Measure how;
        bool operator==(const Measured &) const = default;
        friend size_t qHash(const Measured &m, size_t seed = 0)
        {
            return qHashMulti(seed, m.text, m.font, m.width, int(m.how));
        }
    };
    // The height of text measured how, from the measures already taken, else measured by
    // measure and kept.
    template<typename Measuring>
    double measured(Measure how, double width, const QString &s, const QFont &f,
                    Measuring measure) const;

    // A text wrapped as wrapped wraps it, kept to paint where it was measured.
    struct WrappedText
    {
        std::unique_ptr<QTextLayout> layout;
        double height = 0;
    };
    struct MeasuredHash
    {
        size_t operator()(const Measured &m) const { return qHash(m); }
    };
    // text wrapped into a column width wide, laid out once.
    const WrappedText &wrappedText(double width, const QString &s, const QFont &f);

    // A table's cell as an engineer writes it (engineersText), from those already written.
    const QString &shownCell(const QString &cell);

    double m_mm;
    mutable QHash<Measured, double> m_heights; // of the texts measured on this page
    std::unordered_map<Measured, std::unique_ptr<WrappedText>, MeasuredHash> m_wrapped;
    mutable QHash<std::pair<double, bool>, QFont> m_fonts; // font()'s, by points and bold
    QHash<QString, QString> m_shownCells;                  // shownCell()'s, by the cell as given
};

} // namespace tarvo::sheet
