/*
 * Builds the widgets and the style text that the working window's pages share, so that their
 * labels, tables and warnings look and behave alike. The two makers give the new widget to the
 * parent passed in, which then owns it, while fitRowHeight works on a table that has already been
 * filled.
 */
#include "ui/working/pageparts.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>

QLabel *wrappingLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QTableWidget *resultsTable(const char *name, int columns, QWidget *parent)
{
    auto *table = new QTableWidget(0, columns, parent);
    table->setObjectName(QLatin1String(name));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->verticalHeader()->hide();
    table->setAlternatingRowColors(true);
    return table;
}

void fitRowHeight(QTableView *table)
{
    // The taller of the font plus 6 px and the first cell's size hint: a 16 px font and a hint of
    // 24 px give 24. An empty table has no cell to ask, so the font alone decides.
    const int height
            = std::max(table->fontMetrics().height() + 6,
                       table->model()->rowCount() > 0
                               ? table->sizeHintForIndex(table->model()->index(0, 0)).height()
                               : 0);
    table->verticalHeader()->setDefaultSectionSize(height);
}

QString warningStyle()
{
    return QStringLiteral("QLabel { background: #fde8e4; color: #8a1c0c; "
                          "border: 1px solid #e0a090; padding: 4px; }");
}
