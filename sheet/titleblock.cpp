// The heading of every page: the program, the date and time, the orientation, and the fields
// the engineer enters for the sheets of a project, in a frame, with the boxes for signatures.
#include "sheet/blocks.h"

#include "sheet/words.h"

#include "data/calctext.h"
#include "data/language.h"
#include "data/showntext.h"

#include <QColor>
#include <QPen>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace sheet {

namespace {

// A field as the title block shows it: its name, and after it its value where it has one.
QString field(const QString &name, const QString &value)
{
    const QString shown = sheetFieldLine(value);
    return shown.isEmpty() ? name : QStringLiteral("%1 %2").arg(name, shown);
}

} // namespace

double TitleBlock::fields(Page &page, bool paint, double x, double y, double width,
                          const QStringList &texts) const
{
    const QFont f = page.font(kFieldPoints);
    double height = 0;
    for (const QString &shown : texts) {
        if (shown.isEmpty())
            continue;
        if (height > 0)
            height += page.mm(kFieldGapMm);
        height += page.wrapped(x, y + height, width, shown, f, paint);
    }
    return height;
}

double TitleBlock::signature(Page &page, bool paint, double x, double y, double width,
                             const QStringList &who) const
{
    const double box = page.mm(kSignatureMm);
    const double name = width - box - page.mm(kPadMm);
    const double height
            = std::max(fields(page, paint, x, y, name, who), page.mm(kSignatureLeastMm));
    if (paint) {
        const QRectF frame(x + width - box, y, box, height);
        page.frame(frame, 0.2);
        page.p.save();
        page.p.setPen(QColor(0x77, 0x77, 0x77));
        page.wrapped(frame.left() + page.mm(0.8), frame.top() + page.mm(0.4), box - page.mm(1.6),
                     Words::tr("signature / initials"), page.font(5.5), true);
        page.p.restore();
    }
    return height;
}

double TitleBlock::layOut(Page &page, bool paint, double top, int sheet, int sheets)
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
    y += paint ? page.paragraph(left, y, width, title, page.font(13, true))
               : page.textHeight(width, title, page.font(13, true));
    y += page.mm(1);
    y += paint ? page.paragraph(left, y, width, line, page.font(8))
               : page.textHeight(width, line, page.font(8));
    y += page.mm(2);

    // The fields in a frame, each a paragraph of its own so that a reader of the file takes
    // them one by one; an empty field is its name alone.
    const SheetDetails &d = m_contents.details;
    const double pad = page.mm(kPadMm);
    const double inner = width - 2 * pad;
    const double leftWidth = inner * kLeftShare;
    const double rightX = left + pad + leftWidth + 2 * pad;
    const double rightWidth = inner - leftWidth - 2 * pad;
    const QString date = d.date.trimmed().isEmpty() ? sheetDateText(m_contents.made) : d.date;
    const double upper
            = std::max(fields(page, paint, left + pad, y + pad, leftWidth,
                              {field(sheetFieldLabel(&SheetDetails::firm), d.firm),
                               field(sheetFieldLabel(&SheetDetails::project), d.project),
                               field(sheetFieldLabel(&SheetDetails::beam), d.beam)}),
                       fields(page, paint, rightX, y + pad, rightWidth,
                              {field(sheetFieldLabel(&SheetDetails::document), d.document),
                               field(sheetFieldLabel(&SheetDetails::revision), d.revision),
                               field(sheetFieldLabel(&SheetDetails::date), date)}));
    // Below them who signs, three cells, and in the corner which sheet this is.
    const double split = y + 2 * pad + upper;
    const double corner = inner * kSheetNumberShare;
    const double cell = (inner - corner) / 3;
    // Each name below what its signer does, so that a name of two words keeps them on a line.
    const QStringList signers[]
            = {{sheetFieldLabel(&SheetDetails::designer), sheetFieldLine(d.designer)},
               {sheetFieldLabel(&SheetDetails::checker), sheetFieldLine(d.checker)},
               {sheetFieldLabel(&SheetDetails::approver), sheetFieldLine(d.approver)}};
    double lower = 0;
    for (int i = 0; i < 3; ++i) {
        lower = std::max(lower,
                         signature(page, paint, left + pad + cell * i, split + pad, cell - 2 * pad,
                                   signers[i]));
    }
    lower = std::max(lower,
                     fields(page, paint, left + pad + 3 * cell, split + pad, corner,
                            {Words::tr("Sheet %1 of %2").arg(sheet).arg(sheets)}));
    const double bottom = split + 2 * pad + lower;
    if (paint) {
        page.frame(QRectF(left, y, width, bottom - y), 0.25);
        page.p.save();
        page.p.setPen(QPen(Qt::black, page.mm(0.15)));
        page.p.drawLine(QPointF(left, split), QPointF(left + width, split));
        page.p.drawLine(QPointF(rightX - pad, y), QPointF(rightX - pad, split));
        for (int i = 1; i <= 3; ++i) {
            const double x = left + pad + cell * i - pad / 2;
            page.p.drawLine(QPointF(x, split), QPointF(x, bottom));
        }
        page.p.restore();
    }
    return bottom - top;
}

} // namespace sheet

QString sheetFieldLabel(QString SheetDetails::*member)
{
    for (std::size_t i = 0; i < kSheetFields.size(); ++i) {
        if (kSheetFields[i].member == member)
            return calcText(kSheetFieldInfo[i].label);
    }
    return {};
}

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
            && ++characters > kSheetFieldMostLength)
            break;
        const bool breaks = c.category() == QChar::Other_Control
                || c.category() == QChar::Separator_Line
                || c.category() == QChar::Separator_Paragraph;
        line += breaks ? QChar(u' ') : c;
    }
    return line;
}

QString sheetTimeText(const QDateTime &made)
{
    // The time zone as its people name it (WIB), or its offset from UTC where it has no name
    // of letters.
    QString zone = made.timeZoneAbbreviation();
    static const QRegularExpression named(QStringLiteral("^[A-Za-z]{2,6}$"));
    if (!named.match(zone).hasMatch()) {
        const int offset = made.offsetFromUtc();
        const int minutes = std::abs(offset) / 60;
        zone = QStringLiteral("UTC%1%2:%3")
                       .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                       .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                       .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    return QStringLiteral("%1 %2").arg(
            textLocale(currentLanguage())
                    .toString(made,
                              sheet::Words::tr("d MMMM yyyy, HH:mm",
                                               "the time a sheet is made, as QDateTime "
                                               "writes it")),
            zone);
}

QString sheetDateText(const QDateTime &made)
{
    return textLocale(currentLanguage())
            .toString(made.date(),
                      sheet::Words::tr("d MMMM yyyy", "the date of a sheet, as QDate writes it"));
}

} // namespace tarvo
