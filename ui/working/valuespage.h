// ValuesPage: the working window's page of the working values: the inputs calculated for, the
// table of every value of the result with its meaning and unit, and the balanced steel area.
#pragma once

#include "calc/calculation.h"
#include "report/report.h"

#include <QCoreApplication>
#include <QWidget>

class QLabel;
class QTableWidget;

class ValuesPage : public QWidget
{
    // Its texts are the working window's, for the translators.
    Q_DECLARE_TR_FUNCTIONS(WorkingWindow)

public:
    explicit ValuesPage(QWidget *parent = nullptr);

    // Shows calculation, as its report reads it; null shows that there is none yet.
    void setCalculation(const tarvo::Calculation *calculation, const tarvo::Report *report);
    // The table's rows and columns fitted to its texts in its font and style.
    void fitTable();
    // The table as tab-separated text for a spreadsheet: its selected rows, or all of them.
    QString copyText() const;
    // The header of the table in the language in place.
    void retranslate();

private:
    QLabel *m_inputs = nullptr;       // the eight inputs calculated for
    QTableWidget *m_table = nullptr;  // every value of the result: symbol, meaning, value, unit
    QLabel *m_balancedArea = nullptr; // the balanced steel area
};
