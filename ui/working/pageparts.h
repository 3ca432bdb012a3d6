// The parts the working window and its pages are made of alike: labels of wrapping text, the
// tables of results, and the look of a warning.
#pragma once

#include <QString>

class QLabel;
class QTableView;
class QTableWidget;
class QWidget;

// A label named name whose text wraps at its width and can be selected with the mouse.
QLabel *wrappingLabel(const char *name, QWidget *parent);

// A table of results named name with columns columns and no rows yet: read only, selected by
// whole rows, several at once, without row numbers, in alternating colours.
QTableWidget *resultsTable(const char *name, int columns, QWidget *parent);

// Makes table's rows as high as its font needs, with the margins of the style.
void fitRowHeight(QTableView *table);

// The style sheet of a warning, and of a design check that fails.
QString warningStyle();
