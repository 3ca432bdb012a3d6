/*
 * Lays out a summary above a splitter, with the table of passes on the left and the chart with its
 * note on the right, and refills them from one calculation. setCalculation hands that calculation
 * to the model, the summary and the chart, so the three agree. It leaves the column widths alone:
 * fitTable has to run after it, because it measures the texts the model holds at that moment.
 */
#include "ui/working/searchpage.h"

#include "ui/chartview.h"
#include "ui/working/pageparts.h"
#include "ui/working/searchtablemodel.h"
#include "ui/working/tablecopy.h"
#include "ui/working/workingwindow.h"

#include "data/calctext.h"
#include "draw/searchchart.h"

#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using namespace tarvo;

SearchPage::SearchPage(QWidget *parent) : QWidget(parent)
{
    m_summary = wrappingLabel("searchSummary", this);

    m_model = new SearchTableModel(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("searchTable"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->verticalHeader()->hide();
    // Fixed rows take the header's default section size, which fitTable sets from the first row,
    // so a long search does not have its rows measured one by one.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->setAlternatingRowColors(true);
    new TableCopy(m_table, [this] { return copyText(); });
    // The columns are fitted to their texts once the table is filled (fitTable).
    m_table->horizontalHeader()->setStretchLastSection(true);

    m_chart = new ChartView(this);
    m_chart->setObjectName(QStringLiteral("searchChart"));

    m_chartNote = wrappingLabel("chartNote", this);
    m_chartNote->hide();

    auto *chartSide = new QWidget;
    auto *chartLayout = new QVBoxLayout(chartSide);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(m_chart, 1);
    chartLayout->addWidget(m_chartNote);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_table);
    splitter->addWidget(chartSide);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    // The table's share for five columns of a usual section's depths.
    const int wide = m_table->fontMetrics().horizontalAdvance(QStringLiteral("-1234.567890"));
    // If that text is 80 px wide, the table asks for 520 against the chart's 380; the splitter
    // scales both in proportion to the width it really gets.
    splitter->setSizes({5 * wide + 120, 380});

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(splitter, 1);
}

void SearchPage::setCalculation(std::shared_ptr<const Calculation> calculation)
{
    // Copied, not moved: the next line still reads the pointer, and a moved-from one would be null
    // and make the page say that there is no calculation.
    m_model->setCalculation(calculation);
    const Calculation *calc = calculation.get();
    m_summary->setText(calc ? calcText(searchSummaryText(*calc))
                            : WorkingWindow::noCalculationText());

    // |ΔF| of every pass a log scale can show, and the tolerance across them all.
    const SearchChart search = searchChart(calc);
    m_chart->setChart(search.chart);
    const int skipped = search.unplotted;
    if (skipped > 0) {
        m_chartNote->setText(tr("%1 with ΔF of 0 or not a finite number not plotted: a "
                                "log scale cannot show them.")
                                     .arg(calcText(passCountText(skipped))));
    }
    // Set outside the condition, so that a note left by an earlier calculation disappears when the
    // new one has no pass to skip.
    m_chartNote->setVisible(skipped > 0);
}

void SearchPage::fitTable()
{
    fitRowHeight(m_table);
    // Each column as wide as its header and its widest text with the cell's margins, which are
    // those of the style's item delegate, taken from the first row.
    const QFontMetrics metrics(m_table->font());
    QHeaderView *header = m_table->horizontalHeader();
    const int grid = m_table->showGrid() ? 1 : 0;
    for (int column = 0; column < SearchTableModel::ColumnCount; ++column) {
        int width = header->sectionSizeHint(column);
        if (m_model->rowCount() > 0) {
            const QModelIndex first = m_model->index(0, column);
            // The hint less the bare text leaves the margins: a hint of 92 px for a text of 80
            // gives 12. With a widest text of 96 and the grid line, the column needs 96 + 12 + 1 =
            // 109 px, or more if its header is wider.
            const int margins = m_table->sizeHintForIndex(first).width()
                    - metrics.horizontalAdvance(first.data().toString());
            width = std::max(width, m_model->widestTextWidth(column, metrics) + margins + grid);
        }
        m_table->setColumnWidth(column, width);
    }
}

QString SearchPage::copyText() const
{
    return TableCopy::selectedRowsText(m_table);
}
