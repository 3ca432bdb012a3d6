/*
 * Turns rows of an item model into tab-separated text and ties the copy key of a table to such a
 * text. An instance filters the table's events and calls the function it was given at the key
 * press, so the text reflects the table and its selection at that moment. The static functions
 * need no instance.
 */
#include "ui/working/tablecopy.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>

namespace {

// A table cell's text for a spreadsheet: one line, no tab.
QString cellText(QString text)
{
    // A tab or line break inside a cell would start a new cell or row when pasted.
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString tableText(const QAbstractItemModel *model, const QList<int> &rows)
{
    QStringList lines;
    QStringList header;
    for (int column = 0; column < model->columnCount(); ++column)
        header << cellText(model->headerData(column, Qt::Horizontal).toString());
    lines << header.join(QLatin1Char('\t'));
    for (const int row : rows) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << cellText(model->index(row, column).data().toString());
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QList<int> allRows(const QAbstractItemModel *model)
{
    QList<int> rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows.append(row);
    return rows;
}

} // namespace

TableCopy::TableCopy(QAbstractItemView *table, std::function<QString()> text)
    : QObject(table), m_text(std::move(text))
{
    table->installEventFilter(this);
}

QString TableCopy::selectedRowsText(const QAbstractItemView *view)
{
    QList<int> rows;
    if (const QItemSelectionModel *selection = view->selectionModel()) {
        // selectedRows() lists only rows selected across all columns; with single cells selected
        // the list stays empty and the whole table is taken.
        for (const QModelIndex &index : selection->selectedRows())
            rows.append(index.row());
    }
    // The selection may come in the order of the clicks: 5, 2, 3 is copied as 2, 3, 5.
    std::sort(rows.begin(), rows.end());
    if (rows.isEmpty())
        rows = allRows(view->model());
    return tableText(view->model(), rows);
}

QString TableCopy::allRowsText(const QAbstractItemModel *model)
{
    return tableText(model, allRows(model));
}

bool TableCopy::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(m_text());
        // Consumes the key, or the table would handle it too and replace the clipboard's text.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
