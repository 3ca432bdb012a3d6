// The title block: the program, the date and time, the orientation, and the fields the engineer
// enters once for the sheets of a project, in a frame.
#include "sheet/blocks.h"

#include "sheet/words.h"

#include "data/calctext.h"
#include "data/showntext.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace tarvo {

namespace sheet {

namespace {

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

} // namespace

double TitleBlock::layOut(Page &page, bool paint, double top)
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
    if (paint)
        page.frame(QRectF(left, y, width, frame), 0.25);
    y += frame;
    return y - top;
}

} // namespace sheet

qsizetype sheetFieldLength(QStringView field)
{
    qsizetype characters = 0;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // The low half of a pair of surrogates is the end of the character it begins.
        if (!(field.at(i).isLowSurrogate() && i > 0 && field.at(i - 1).isHighSurrogate()))
            ++characters;
    }
    return characters;
}

QString sheetFieldLine(const QString &field)
{
    const QString text = withoutBidiControls(field);
    QString line;
    line.reserve(std::min(text.size(), 2 * kSheetFieldMostLength + 1));
    qsizetype characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            continue; // the CR of a CR LF: its LF gives the space
        if (!(c.isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate())
            && ++characters > kSheetFieldMostLength) {
            line += QChar(0x2026);
            break;
        }
        const bool breaks = c.category() == QChar::Other_Control
                || c.category() == QChar::Separator_Line
                || c.category() == QChar::Separator_Paragraph;
        line += breaks ? QChar(u' ') : c;
    }
    return line;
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

} // namespace tarvo
