/*
 * Fills the page from a calculation and the report built from it, starting afresh at each call and
 * keeping neither pointer. The inputs line reads the section's fields directly, while the table
 * and the last line come from the report. retranslate renews only the header, so after a change of
 * language setCalculation has to run again for the other texts, and fitTable after that.
 */
#include "ui/working/valuespage.h"

#include "ui/working/pageparts.h"
#include "ui/working/tablecopy.h"

#include "data/calctext.h"
#include "data/numbertext.h"
#include "report/format.h"
#include "report/vocabulary.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace tarvo;

ValuesPage::ValuesPage(QWidget *parent) : QWidget(parent)
{
    m_inputs = wrappingLabel("inputs", this);

    m_table = resultsTable("valuesTable", 4, this);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    new TableCopy(m_table, [this] { return copyText(); });

    m_balancedArea = wrappingLabel("balancedArea", this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_inputs);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_balancedArea);
}

void ValuesPage::retranslate()
{
    m_table->setHorizontalHeaderLabels({tr("Symbol"), tr("Meaning"), tr("Value"), tr("Unit")});
}

void ValuesPage::setCalculation(const Calculation *calc, const Report *report)
{
    // Removes the rows and their items but keeps the header labels, which retranslate has set.
    m_table->setRowCount(0);
    // The report is read only past this point, so it may be null only when the calculation is.
    if (!calc) {
        m_inputs->clear();
        m_balancedArea->clear();
        return;
    }

    QStringList inputs;
    // The two arrays run in parallel: entry i of both must describe the same input, or a value
    // would appear under another's symbol and unit.
    for (std::size_t i = 0; i < kInputFields.size(); ++i)
        inputs << QStringLiteral("%1 = %2 %3")
                          .arg(QString::fromUtf8(kInputInfo[i].symbol),
                               shownNumber(numberToText(calc->section.*kInputFields[i])),
                               shownUnit(kInputInfo[i].unit));
    m_inputs->setText(tr("Calculated for %1.").arg(inputs.join(QStringLiteral(", "))));

    for (const Row &row : report->working) {
        if (!row.hasValue())
            continue;
        // Rows without a value are skipped, so the position in the table can lag behind that in
        // the report.
        const int at = m_table->rowCount();
        m_table->insertRow(at);
        const auto item = [&](int column, const QString &text) {
            auto *cell = new QTableWidgetItem(text);
            if (column == 2 && row.value.kind == RowValue::Kind::Number)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(at, column, cell);
        };
        item(0, QString::fromUtf8(row.info().symbol));
        item(1, calcText(row.meaning));
        item(2, shownRowText(row));
        item(3, row.value.isBlank() ? QString() : shownUnit(row.info().unit));
    }

    m_balancedArea->setText(
            engineersText(tr("Balanced steel area: %1.").arg(calcText(report->balancedArea))));
}

void ValuesPage::fitTable()
{
    fitRowHeight(m_table);
    // Column 1 is left out because it stretches over the width the other three leave.
    m_table->resizeColumnToContents(0);
    m_table->resizeColumnToContents(2);
    m_table->resizeColumnToContents(3);
}

QString ValuesPage::copyText() const
{
    return TableCopy::selectedRowsText(m_table);
}
