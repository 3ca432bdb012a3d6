// TableCopy: a table's rows for a spreadsheet, as tab-separated text: the header on the first
// line, then a line a row, each cell on one line. Made for a table, it puts its text on the
// clipboard at the copy key, in place of the table's own copy of the current cell.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QAbstractItemModel;
class QAbstractItemView;

class TableCopy : public QObject
{
    Q_OBJECT

public:
    // The copy key on table puts text() on the clipboard from now on; table owns this.
    TableCopy(QAbstractItemView *table, std::function<QString()> text);

    // The header of model and the rows of view to copy: the selected ones in order, or all of
    // them when none is.
    static QString selectedRowsText(const QAbstractItemView *view);
    // The header and every row of model.
    static QString allRowsText(const QAbstractItemModel *model);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<QString()> m_text;
};
