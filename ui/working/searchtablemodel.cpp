/*
 * Serves the trace of a shared calculation as a read-only table, making a cell's text when data()
 * is asked for it and storing none. A model row is the index into the trace, so row 0 is pass 1.
 * Measuring a column also goes through data(), so the widths are those of the texts really shown.
 */
#include "ui/working/searchtablemodel.h"

#include "report/format.h"
#include "report/rows.h"
#include "data/calctext.h"

#include <QSet>

#include <algorithm>
#include <cmath>

using namespace tarvo;

SearchTableModel::SearchTableModel(QObject *parent) : QAbstractTableModel(parent) { }

void SearchTableModel::setCalculation(std::shared_ptr<const Calculation> calculation)
{
    // The pointer decides the row count, so it may change only between these two calls; otherwise
    // attached views would go on using indexes into the old trace.
    beginResetModel();
    m_calculation = std::move(calculation);
    endResetModel();
}

int SearchTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and the cells of a flat table have no children.
    if (parent.isValid() || !m_calculation)
        return 0;
    return int(m_calculation->trace.size());
}

int SearchTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString SearchTableModel::depthText(double mm)
{
    return shownNumber(searchDepthText(mm));
}

int SearchTableModel::widestTextWidth(int column, const QFontMetrics &metrics) const
{
    // In some fonts the digits differ in width, so the widest is looked up and not assumed.
    QChar widestDigit(u'0');
    for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widestDigit))
            widestDigit = QChar(digit);
    }
    QSet<QString> shapes;
    for (int row = 0; row < rowCount(); ++row) {
        // If 8 is the widest digit, "12.50" and "13.75" both become "88.88" and are measured once.
        // Signs, points and letters stay as they are. The result may be a little wider than the
        // real texts need.
        QString shape = data(index(row, column)).toString();
        for (QChar &c : shape) {
            if (c >= u'0' && c <= u'9')
                c = widestDigit;
        }
        shapes.insert(shape);
    }
    int widest = 0;
    for (const QString &shape : std::as_const(shapes))
        widest = std::max(widest, metrics.horizontalAdvance(shape));
    return widest;
}

QVariant SearchTableModel::data(const QModelIndex &index, int role) const
{
    // An index kept from a longer trace gets an empty value here and does not read past the end of
    // the vector.
    if (!index.isValid() || !m_calculation || index.row() >= rowCount())
        return {};
    const SearchPass &pass = m_calculation->trace[std::size_t(index.row())];
    // The pass column would fall to the default and give 0, so both uses below deal with it first.
    const auto value = [&]() -> double {
        switch (index.column()) {
        case Low:
            return pass.lo;
        case High:
            return pass.hi;
        case Depth:
            return pass.c;
        case NetForce:
            return pass.deltaF;
        default:
            return 0;
        }
    };
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == Pass)
            return QString::number(index.row() + 1);
        if (index.column() == NetForce)
            return shownNumber(formatScientific(pass.deltaF, 4));
        return depthText(value());
    case ValueRole:
        if (index.column() == Pass)
            return index.row() + 1;
        return value();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant SearchTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Pass:
        return tr("Pass");
    case Low:
        return tr("low (mm)");
    case High:
        return tr("high (mm)");
    case Depth:
        return tr("c (mm)");
    case NetForce:
        return QStringLiteral("\u0394F (N)");
    default:
        return {};
    }
}
