// SearchPage: the working window's page of the search for the neutral axis: what it did in a
// sentence, every pass in a table, and |ΔF| of the passes on a log scale beside it.
#pragma once

#include "calc/calculation.h"

#include <QCoreApplication>
#include <QWidget>

#include <memory>

class ChartView;
class QLabel;
class QTableView;
class SearchTableModel;

class SearchPage : public QWidget
{
    // Its texts are the working window's, for the translators.
    Q_DECLARE_TR_FUNCTIONS(WorkingWindow)

public:
    explicit SearchPage(QWidget *parent = nullptr);

    // Shows the search of calculation; null shows that there is none yet.
    void setCalculation(std::shared_ptr<const tarvo::Calculation> calculation);
    // The table's rows and columns fitted to its texts in its font and style.
    void fitTable();
    // The table as tab-separated text for a spreadsheet: its selected rows, or all of them.
    QString copyText() const;

private:
    QLabel *m_summary = nullptr; // what the search did, in a sentence
    QTableView *m_table = nullptr;
    SearchTableModel *m_model = nullptr; // the passes, a row each
    ChartView *m_chart = nullptr;        // |ΔF| of each pass against the tolerance
    QLabel *m_chartNote = nullptr;       // the passes the chart cannot show, when there are
};
