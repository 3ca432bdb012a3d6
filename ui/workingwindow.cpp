/*
 * Shows the working of one calculation on four tabs and lets the user copy it or edit the design
 * request. The constructor creates the widgets, retranslate gives them their fixed texts, and
 * showCalculation stores the shared calculation and calls fill, which showEvent runs later if the
 * window is hidden. fill writes the pages first and fitTables measures them last, since widths and
 * heights come from the contents. A language change clears m_filled and takes the same path again.
 * Edits on the design page travel the other way: designRequest reads the boxes and
 * designRequestChanged sends the result out.
 */
#include "ui/workingwindow.h"

#include "ui/appearance.h"
#include "ui/besideorbelow.h"
#include "ui/chartview.h"
#include "ui/searchtablemodel.h"
#include "ui/sectionview.h"

#include "data/calctext.h"
#include "draw/designchart.h"
#include "data/designmomenttext.h"
#include "data/numbertext.h"
#include "calc/report.h"
#include "draw/searchchart.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <string_view>

using namespace tarvo;

namespace {

// These values are the tab indices that retranslate and copyPage use, so their order must be the
// order of the addTab calls in the constructor. A page added in one place and not the other would
// get another page's title or copy another page's content.
enum Page { ValuesPage, SectionPage, SearchPage, DesignPage };

// The row of the design check that the Design page shows below its table, as a sentence.
constexpr std::string_view kRequiredNoteKey = "As_required_note";
// The role of a design table row's key (DesignRow::key) in its first cell.
constexpr int kDesignKeyRole = Qt::UserRole;
// The least room of the design table's meanings, in average characters of its face.
constexpr int kLeastMeaningCharacters = 14;

// The look of a warning, and of a design check that fails.
const QString kWarningStyle = QStringLiteral("QLabel { background: #fde8e4; color: #8a1c0c; "
                                             "border: 1px solid #e0a090; padding: 4px; }");

// The orientation with its stored caption: "Tipe 1 (apex compressed)".
QString orientationText(SectionType type)
{
    // The pattern itself goes through tr, so a translation can change the brackets or swap the
    // order of the two parts.
    return WorkingWindow::tr("%1 (%2)").arg(QString::fromUtf8(orientationInfo(type).caption),
                                            orientationCompressed(type));
}

// A table cell's text for a spreadsheet: one line, no tab.
QString cellText(QString text)
{
    // A tab inside a cell would start a new column in the spreadsheet and a line break a new row,
    // shifting the cells after it. Each is replaced by one space, so "a tab b" stays one cell.
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The rows of a view to copy: the selected ones in order, or all of them when none is.
QList<int> rowsToCopy(const QAbstractItemView *view, int rowCount)
{
    // selectedRows gives one index for a row that is selected across its columns, which holds here
    // because the tables select by rows.
    QList<int> rows;
    if (const QItemSelectionModel *selection = view->selectionModel()) {
        for (const QModelIndex &index : selection->selectedRows())
            rows.append(index.row());
    }
    // The selection comes in the order in which its ranges were made: rows clicked as 5, 2, 3 are
    // copied as 2, 3, 5, the order on screen.
    std::sort(rows.begin(), rows.end());
    // With nothing selected the whole table is meant. An empty table gives an empty list, and
    // tableText then writes the header line alone.
    if (rows.isEmpty()) {
        for (int row = 0; row < rowCount; ++row)
            rows.append(row);
    }
    return rows;
}

// Turns the given rows of a model into lines of tab-separated cells under a line of the column
// headers. It reads the display texts, so the copy has the decimals and words that the user sees.
// The text ends with a line break, on which designTableText relies to set two tables apart.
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

// The number is passed as the count of tr, not through arg, so that a translation can choose the
// singular or plural form for it.
QString passCount(int passes)
{
    return WorkingWindow::tr("%n pass(es)", nullptr, passes);
}

// Makes a label for text of changing length: it wraps to the width it gets, and its text can be
// selected with the mouse. The parent owns the label, and the name is its object name, not a text
// shown.
QLabel *wrappingLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// Builds the widgets and their layout first and gives them words last. The Qt::Window flag makes
// this a window of its own although it has a parent, which still owns and deletes it.
WorkingWindow::WorkingWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("workingWindow"));

    m_summary = wrappingLabel("summary", this);
    QFont bold = m_summary->font();
    bold.setBold(true);
    m_summary->setFont(bold);

    m_staleNote = wrappingLabel("staleNote", this);
    m_staleNote->setStyleSheet(QStringLiteral("QLabel { background: #fff3c4; color: #7a4a00; "
                                              "border: 1px solid #e0b000; padding: 4px; }"));
    m_staleNote->hide();

    m_warnings = wrappingLabel("warnings", this);
    m_warnings->setStyleSheet(kWarningStyle);
    m_warnings->hide();

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    // The titles are empty here because retranslate sets them by index. The tab widget takes
    // ownership of each page, which is why the create functions can make a page without a parent.
    m_pages->addTab(createValuesPage(), QString());
    m_pages->addTab(createSectionPage(), QString());
    m_pages->addTab(createSearchPage(), QString());
    m_pages->addTab(createDesignPage(), QString());

    m_copyButton = new QPushButton(this);
    m_copyButton->setObjectName(QStringLiteral("copyButton"));
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    connect(m_copyButton, &QPushButton::clicked, this, &WorkingWindow::copyPage);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    // The platform's Cancel key, usually Escape, closes the window as the Close button does. A
    // plain widget has no such key of its own, unlike a dialog.
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("statusLine"));
    m_status->setTextFormat(Qt::RichText);
    m_status->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_status->setWordWrap(true);
    // The label does not open links itself unless told to. It reports the link, and the desktop's
    // handler for that kind of address is asked to open it.
    connect(m_status, &QLabel::linkActivated, this,
            [](const QString &link) { QDesktopServices::openUrl(QUrl(link)); });
    m_status->hide();

    auto *buttons = new QHBoxLayout;
    m_buttons = buttons;
    // The stretch comes first and takes the spare width, which keeps the buttons together at the
    // right end of the row.
    buttons->addStretch();
    buttons->addWidget(m_copyButton);
    buttons->addWidget(m_closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_staleNote);
    layout->addWidget(m_warnings);
    // The stretch factor of 1 gives the pages the height left over by the labels and the buttons,
    // so notes that appear or vanish change the pages' height and not their own.
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_status);
    layout->addLayout(buttons);

    resize(880, 640);
    // Both calls need the widgets of all four pages: retranslate writes to their labels, boxes and
    // table headers. showCalculation then sets the starting state without a calculation; the
    // window is not visible yet, so the pages are filled when it is first shown.
    retranslate();
    showCalculation(nullptr);
}

// Sets the texts that do not depend on a calculation, and can run again at any time for a new
// language. Texts made from the calculation are left to fill, so changeEvent has to refill the
// pages after calling this.
void WorkingWindow::retranslate()
{
    setWindowTitle(tr("Working \u2013 Triangle beam with double rebar"));
    m_staleNote->setText(staleText());
    m_pages->setTabText(ValuesPage, tr("Values"));
    m_pages->setTabText(SectionPage, tr("Section"));
    m_pages->setTabText(SearchPage, tr("Search"));
    m_pages->setTabText(DesignPage, tr("Design"));
    m_copyButton->setText(tr("Copy"));
    m_copyButton->setToolTip(tr("Copies the table shown as tab-separated text for a spreadsheet "
                                "(its selected rows, or all), or the drawing as a picture"));
    m_closeButton->setText(tr("Close"));

    m_valuesTable->setHorizontalHeaderLabels(
            {tr("Symbol"), tr("Meaning"), tr("Value"), tr("Unit")});

    // An item's index is also its index in kDesignCodes, because createDesignPage adds the codes
    // in that order. Only the visible name changes; the key kept as item data and the current
    // choice stay, so the design request is the same after a change of language.
    for (int i = 0; i < m_codeBox->count(); ++i)
        m_codeBox->setItemText(i, calcText(kDesignCodes[std::size_t(i)].name));
    m_designMomentBox->setPlaceholderText(tr("none"));
    m_designMomentBox->setToolTip(tr("The design moment Mu in kN-m, with a period or a comma as "
                                     "the decimal mark; empty for none"));
    m_codeLabel->setText(tr("&Code:"));
    m_momentLabel->setText(tr("&Mu (kN-m):"));
    m_detailingLabel->setText(tr("&Bars (mm):"));
    m_coverLabel->setText(tr("cover cc"));
    m_stirrupLabel->setText(tr("stirrup ds"));
    m_aggregateLabel->setText(tr("aggregate dagg"));
    // The tooltips name the same defaults that designRequest falls back on, since both read them
    // from a default-constructed BarDetailing.
    const BarDetailing defaults;
    m_coverBox->setToolTip(tr("The clear cover cc to the stirrup, mm; empty for %1 mm")
                                   .arg(numberToQString(defaults.cover)));
    m_stirrupBox->setToolTip(tr("The diameter ds of the stirrup, mm; empty for %1 mm")
                                     .arg(numberToQString(defaults.stirrup)));
    m_aggregateBox->setToolTip(tr("The largest size dagg of the aggregate, mm; empty for %1 mm")
                                       .arg(numberToQString(defaults.aggregate)));
    m_detailingNote->setText(tr("%1 Its default is used.").arg(calcText(kDetailingSizeRule)));
    // The meaning last, where a narrow page cuts it rather than the value.
    m_designTable->setHorizontalHeaderLabels(
            {tr("Symbol"), tr("Value"), tr("Unit"), tr("Meaning")});
    m_barSetsTable->setHorizontalHeaderLabels({tr("Bars for As,req"), tr("Area (mm2)"),
                                               tr("Chord needed (mm)"), tr("Chord at d (mm)"),
                                               tr("One layer"), QString()});
    // The note for Mu has its text set in that function, so this call translates it as well as
    // updating whether it shows.
    showDesignMomentNote();
}

WorkingWindow::~WorkingWindow() = default;

// Adds a button for each action and keeps it in step with the action for as long as both exist.
// The actions stay with their owner; the buttons belong to this window. A later call puts its
// buttons after those of an earlier one, still before Copy.
void WorkingWindow::addCommandButtons(const QList<QAction *> &actions)
{
    // Before Copy and Close, in the order given.
    int at = m_buttons->indexOf(m_copyButton);
    // With the stretch at index 0 and Copy at 1, two actions go in at 1 and 2, and Copy moves on
    // to 3. Counting up the index keeps the order of the list.
    for (QAction *action : actions) {
        auto *button = new QPushButton(this);
        button->setObjectName(action->objectName() + QStringLiteral("Button"));
        const auto follow = [button, action] {
            button->setText(action->text());
            button->setToolTip(action->toolTip());
            button->setEnabled(action->isEnabled());
        };
        // Called once by hand for the starting state, because the changed signal comes only with a
        // later change. The button is the context of the connection, so the connection ends when
        // the button is deleted and the captured pointer is not used after that.
        follow();
        connect(action, &QAction::changed, button, follow);
        // The click goes through the action, so the command runs by the same path as from the main
        // window's own menu or shortcut.
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        m_buttons->insertWidget(at++, button);
        // Its shortcut works in this window too.
        addAction(action);
    }
}

void WorkingWindow::showStatus(const QString &richText, const QString &toolTip)
{
    m_status->setText(richText);
    m_status->setToolTip(toolTip);
    m_status->show();
}

QString WorkingWindow::noCalculationText()
{
    return tr("No calculation yet: press RUN in the main window to calculate the values in its "
              "boxes.");
}

QString WorkingWindow::staleText()
{
    return tr("These values no longer match the boxes: press RUN to calculate them again.");
}

// Builds the page of the inputs, the table of values and the balanced area, all empty until
// fillValues writes them. The columns are symbol, meaning, value and unit, an order shared with
// the header labels in retranslate and the column numbers in fillValues and fitTables.
QWidget *WorkingWindow::createValuesPage()
{
    auto *page = new QWidget;
    m_inputs = wrappingLabel("inputs", page);

    m_valuesTable = new QTableWidget(0, 4, page);
    m_valuesTable->setObjectName(QStringLiteral("valuesTable"));
    m_valuesTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_valuesTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_valuesTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_valuesTable->verticalHeader()->hide();
    // The meaning takes the width that the other three columns leave. fitTables therefore fits
    // columns 0, 2 and 3 to their contents and passes over this one.
    m_valuesTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_valuesTable->setAlternatingRowColors(true);
    // Lets eventFilter see the Copy key before the table does. The table's own handling would copy
    // the current cell and not the selected rows.
    m_valuesTable->installEventFilter(this);

    m_balancedArea = wrappingLabel("balancedArea", page);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_inputs);
    layout->addWidget(m_valuesTable, 1);
    layout->addWidget(m_balancedArea);
    return page;
}

QWidget *WorkingWindow::createSectionPage()
{
    m_sectionView = new SectionView;
    m_sectionView->setObjectName(QStringLiteral("sectionView"));
    return m_sectionView;
}

// Builds the search page: a summary above a splitter with the table of passes on the left and the
// chart with its note on the right.
QWidget *WorkingWindow::createSearchPage()
{
    auto *page = new QWidget;
    m_searchSummary = wrappingLabel("searchSummary", page);

    // The window owns the model, since a view does not take ownership of the model it is given.
    // fill replaces its contents by handing it another calculation, so the view keeps the same
    // model throughout.
    m_searchModel = new SearchTableModel(this);
    m_searchTable = new QTableView(page);
    m_searchTable->setObjectName(QStringLiteral("searchTable"));
    m_searchTable->setModel(m_searchModel);
    m_searchTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_searchTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_searchTable->verticalHeader()->hide();
    // With fixed sections the rows take the header's default height, which fitTables sets, so a
    // long search needs no measuring row by row.
    m_searchTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_searchTable->setAlternatingRowColors(true);
    m_searchTable->installEventFilter(this);
    // The columns are fitted to their texts once the table is filled (fitTables).
    m_searchTable->horizontalHeader()->setStretchLastSection(true);

    m_searchChart = new ChartView(page);
    m_searchChart->setObjectName(QStringLiteral("searchChart"));

    m_chartNote = wrappingLabel("chartNote", page);
    m_chartNote->hide();

    // The chart and its note share one side of the splitter, so the note stays under the chart
    // when the divider is moved.
    auto *chartSide = new QWidget;
    auto *chartLayout = new QVBoxLayout(chartSide);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(m_searchChart, 1);
    chartLayout->addWidget(m_chartNote);

    auto *splitter = new QSplitter(Qt::Horizontal, page);
    splitter->addWidget(m_searchTable);
    splitter->addWidget(chartSide);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    // The table's share for five columns of a usual section's depths.
    const int wide = m_searchTable->fontMetrics().horizontalAdvance(QStringLiteral("-1234.567890"));
    // If the sample number is 80 pixels wide, the table asks for 5 * 80 + 120 = 520 pixels against
    // 380 for the chart. The splitter scales the two to the width it really has, so their ratio is
    // what counts.
    splitter->setSizes({5 * wide + 120, 380});

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_searchSummary);
    layout->addWidget(splitter, 1);
    return page;
}

// Replaces the calculation and marks the pages as out of date. The shared pointer keeps the
// calculation alive for as long as it is shown, even if the caller lets go of it. The new working
// is never stale, so an earlier note goes away at once.
void WorkingWindow::showCalculation(std::shared_ptr<const Calculation> calculation)
{
    m_calculation = std::move(calculation);
    m_stale = false;
    m_filled = false;
    showStale();
    // A hidden window puts the work off: m_filled stays false and showEvent does it. Several
    // calculations made meanwhile then cost one fill, for the last of them.
    if (isVisible())
        fill();
}

void WorkingWindow::markStale()
{
    // Without a calculation there are no values that could be out of date, so the window keeps its
    // plain message and shows no stale note.
    m_stale = m_calculation != nullptr;
    showStale();
}

void WorkingWindow::showStale()
{
    m_staleNote->setVisible(m_stale);
}

void WorkingWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Show events also come when a window returns, for example from being minimized. The flag
    // prevents a refill then, which would lose the selection in the tables.
    if (!m_filled)
        fill();
}

// Brings the pages in line with m_calculation, which may be null; the fill functions handle that
// case themselves. fitTables must stay last because it measures the rows and texts that the calls
// before it put in place.
void WorkingWindow::fill()
{
    m_filled = true;
    m_sectionView->setCalculation(m_calculation);
    m_searchModel->setCalculation(m_calculation);
    fillValues();
    fillSearch();
    fillDesign();
    fitTables();
}

// Measures the tables as they stand and sets their row heights and column widths, then the widths
// of the design page that follow from them. Runs after each fill and again when the font or style
// changes, so it must not depend on earlier sizes.
void WorkingWindow::fitTables()
{
    // Rows as high as the font of the table needs, with the margins of the style.
    for (QTableView *table :
         {static_cast<QTableView *>(m_valuesTable), m_searchTable,
          static_cast<QTableView *>(m_designTable), static_cast<QTableView *>(m_barSetsTable)}) {
        // The first row stands for the others. With a font height of 16 the base is 22; if the
        // style asks for 24 for a cell, 24 is used. An empty table has no cell to ask and keeps
        // the base.
        const int height
                = std::max(table->fontMetrics().height() + 6,
                           table->model()->rowCount() > 0
                                   ? table->sizeHintForIndex(table->model()->index(0, 0)).height()
                                   : 0);
        table->verticalHeader()->setDefaultSectionSize(height);
    }
    m_valuesTable->resizeColumnToContents(0);
    m_valuesTable->resizeColumnToContents(2);
    m_valuesTable->resizeColumnToContents(3);
    // Column 3, the meaning, is left out because it stretches over the rest of the table.
    for (const int column : {0, 1, 2})
        m_designTable->resizeColumnToContents(column);
    m_barSetsTable->resizeColumnsToContents();
    // The Mu box as wide as a long moment or the word for none, in its face.
    const QFontMetrics boxMetrics = m_designMomentBox->fontMetrics();
    // The 16 pixels leave room around the text for the frame and margins of the box. The
    // placeholder is measured too, since its length changes with the language.
    m_designMomentBox->setMaximumWidth(
            std::max(boxMetrics.horizontalAdvance(QStringLiteral("0000000.000")),
                     boxMetrics.horizontalAdvance(m_designMomentBox->placeholderText()))
            + 16);
    // Needs the column widths set just above, because designResultsWidth adds them up. The minimum
    // width of the scroll area below in turn needs this first width, so the order of these steps
    // matters.
    m_designSplit->setFirstWidth(designResultsWidth());
    // The page never narrower than its results with every column whole.
    m_designScroll->setMinimumWidth(m_designSplit->minimumSizeHint().width()
                                    + m_designScroll->verticalScrollBar()->sizeHint().width());
    // Comes after the row heights are set, as it adds them up to find how high the two design
    // tables must be.
    fitDesignTableHeights();

    // Each column of the search as wide as its header and its widest text with the cell's
    // margins, which are those of the style's item delegate, taken from the first row.
    const QFontMetrics metrics(m_searchTable->font());
    QHeaderView *header = m_searchTable->horizontalHeader();
    const int grid = m_searchTable->showGrid() ? 1 : 0;
    for (int column = 0; column < SearchTableModel::ColumnCount; ++column) {
        // The header's own width is the least a column gets, and the whole of it when the search
        // has no passes.
        int width = header->sectionSizeHint(column);
        if (m_searchModel->rowCount() > 0) {
            const QModelIndex first = m_searchModel->index(0, column);
            // The hint for a cell is its text plus margins, so subtracting the text leaves the
            // margins. For example, a hint of 90 with a text of 82 gives 8; with a widest text of
            // 100 and a grid line of 1, the column becomes 109 wide.
            const int margins = m_searchTable->sizeHintForIndex(first).width()
                    - metrics.horizontalAdvance(first.data().toString());
            width = std::max(width,
                             m_searchModel->widestTextWidth(column, metrics) + margins + grid);
        }
        m_searchTable->setColumnWidth(column, width);
    }
}

namespace {

// The width of a table with its frame and room for its vertical scroll bar: its columns before
// the last as they are, and the last lastWidth wide, or where it stretches to the table's width,
// never narrower than the header lets it be.
int tableWidth(const QTableView *table, int lastWidth)
{
    // Adds up what the table needs to show its columns whole. With a frame of 1, a scroll bar of
    // 14, columns of 60, 70 and 40, and a last width of 120, the result is 2 + 14 + 170 + 120 =
    // 306.
    const QHeaderView *header = table->horizontalHeader();
    const int last = header->count() - 1;
    int width = 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < last; ++column)
        width += table->columnWidth(column);
    // A stretched last column has no width of its own to keep, as it follows the table. Its share
    // is the asked width, raised to the header's limits.
    if (header->stretchLastSection())
        lastWidth = std::max({lastWidth, header->sectionSizeHint(last),
                              header->defaultSectionSize(), header->minimumSectionSize()});
    return width + lastWidth;
}

} // namespace

// Called when the arrangement of the design page changes and when the tables are fitted again,
// since either one changes the height needed.
void WorkingWindow::fitDesignTableHeights()
{
    // Below the chart's place, each table shows every row; beside it, they scroll.
    for (QTableView *table :
         {static_cast<QTableView *>(m_designTable), static_cast<QTableView *>(m_barSetsTable)}) {
        int height = 0;
        if (m_designBelow) {
            // With a frame of 1, a header of 24 and four rows of 22, the minimum is 2 + 24 + 88 =
            // 114, so no row has to scroll inside the table and the page scrolls instead.
            height = 2 * table->frameWidth() + table->horizontalHeader()->sizeHint().height();
            for (int row = 0; row < table->model()->rowCount(); ++row)
                height += table->rowHeight(row);
        }
        // A height of 0 beside the chart is set on purpose: it takes back the large minimum left
        // from an arrangement below.
        table->setMinimumHeight(height);
    }
}

// Gives the width that the results need, which decides with the width of the page whether the
// chart has room beside them.
int WorkingWindow::designResultsWidth() const
{
    // The design table's symbols, values and units whole, and room for a meaning, which shows
    // whole in its tooltip where it is longer; every column of the bar sets whole.
    const int design
            = tableWidth(m_designTable,
                         kLeastMeaningCharacters * m_designTable->fontMetrics().averageCharWidth());
    const int barSets = tableWidth(m_barSetsTable,
                                   m_barSetsTable->columnWidth(m_barSetsTable->columnCount() - 1));
    // The bar set table is hidden while it has no rows, so it must not widen the page then,
    // although its headers would still give it a width.
    return std::max(design, m_barSetsTable->rowCount() > 0 ? barSets : 0);
}

// Reacts to changes that reach a living window. A font or style change alters sizes alone, so
// fitting is enough; before the first fill there is nothing to fit, and fill will do it.
void WorkingWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Another face or style, the desktop's or the user's: the texts take other widths.
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) && m_filled)
        fitTables();
    // Another language: every text of the window, and its pages filled anew in it.
    if (event->type() == QEvent::LanguageChange && m_pages) {
        // The m_pages test keeps the event from reaching retranslate before the tabs exist.
        // Clearing m_filled makes a hidden window refill itself when it is next shown, while a
        // visible one is refilled at once.
        retranslate();
        m_filled = false;
        if (isVisible())
            fill();
    }
}

// Fills the values page and also the summary and warnings above the tabs, which belong to the
// whole window.
void WorkingWindow::fillValues()
{
    const Calculation *calc = m_calculation.get();
    // Dropping the rows deletes their items. Doing it before the null test means that values of an
    // earlier calculation do not stay beside the message that there is none.
    m_valuesTable->setRowCount(0);
    if (!calc) {
        m_summary->setText(noCalculationText());
        m_warnings->hide();
        m_inputs->clear();
        m_balancedArea->clear();
        return;
    }

    const CapacityResult &result = calc->result;
    QString summary = orientationText(calc->type) + QStringLiteral(": ");
    // Without a result there is no moment to show, so the summary gives the status alone after the
    // orientation.
    if (result.hasResult)
        summary += tr("Mn = %1 kN-m, %2")
                           .arg(QString::fromStdString(result.momentText), shownStatusText(result));
    else
        summary += shownStatusText(result);
    m_summary->setText(summary);

    QStringList warnings;
    for (const InputWarning warning : calc->warnings)
        warnings << QStringLiteral("\u26a0 ") + calcText(warningText(warning));
    m_warnings->setText(warnings.join(QLatin1Char('\n')));
    // An empty label would still draw its border and background, so it is hidden when there is no
    // warning.
    m_warnings->setVisible(!warnings.isEmpty());

    QStringList inputs;
    // kInputFields holds pointers to members of the section, and kInputInfo the symbol and unit at
    // the same index. The two must keep the same order, or a value would appear under another
    // symbol.
    for (std::size_t i = 0; i < kInputFields.size(); ++i)
        inputs << QStringLiteral("%1 = %2 %3")
                          .arg(QString::fromUtf8(kInputInfo[i].symbol),
                               numberToQString(calc->section.*kInputFields[i]),
                               QString::fromUtf8(kInputInfo[i].unit));
    m_inputs->setText(tr("Calculated for %1.").arg(inputs.join(QStringLiteral(", "))));

    const std::vector<ReportRow> rows = reportRows(result);
    m_valuesTable->setRowCount(int(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ReportRow &row = rows[i];
        // Writes one cell of row i. Numbers are aligned right in the value column, while words
        // there, such as a missing value's text, keep the default side. The table takes ownership
        // of the item.
        const auto item = [&](int column, const QString &text) {
            auto *cell = new QTableWidgetItem(text);
            if (column == 2 && row.isNumber)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_valuesTable->setItem(int(i), column, cell);
        };
        item(0, QString::fromUtf8(row.symbol));
        item(1, calcText(row.meaning));
        item(2, shownRowText(row));
        item(3, QString::fromUtf8(row.unit));
    }

    m_balancedArea->setText(
            tr("Balanced steel area: %1.").arg(calcText(balancedAreaWords(calc->balanced))));
}

// Words the summary of the search for its four cases, in this order: no calculation, a calculation
// without passes, a search with a result, and a search that stopped without one. The table's rows
// come from the model, which fill has already given the calculation.
void WorkingWindow::fillSearch()
{
    const Calculation *calc = m_calculation.get();
    // The trace is taken by pointer, so its passes are not copied just to be counted.
    const std::vector<SearchPass> *trace = calc ? &calc->trace : nullptr;
    const int passes = trace ? int(trace->size()) : 0;

    if (!calc) {
        m_searchSummary->setText(noCalculationText());
    } else if (passes == 0) {
        m_searchSummary->setText(
                tr("The search did not run: %1.").arg(shownStatusText(calc->result)));
    } else if (calc->result.hasResult) {
        // The three values go into one arg call, which puts them in together, so a percent sign
        // inside one of them is not read as a place for the next.
        m_searchSummary->setText(
                tr("%1 of bisection on c between 0 and d, until |ΔF| < %2 N; the last "
                   "gives c = %3 mm.")
                        .arg(passCount(passes),
                             QString::fromStdString(formatFixed(kForceTolerance, 4)),
                             SearchTableModel::depthText(calc->result.c)));
    } else {
        m_searchSummary->setText(tr("%1 of bisection on c between 0 and d; the search stopped "
                                    "without a result at c = %2 mm: %3.")
                                         .arg(passCount(passes),
                                              SearchTableModel::depthText(calc->result.c),
                                              shownStatusText(calc->result)));
    }

    // |ΔF| of every pass a log scale can show, and the tolerance across them all.
    const SearchChart search = searchChart(calc);
    // Set in each case, also without a calculation, so that the chart of an earlier search does
    // not stay on screen.
    m_searchChart->setChart(search.chart);
    const int skipped = search.unplotted;
    // The logarithm of 0 does not exist, so such passes are counted and named in words. When none
    // were left out, the note is hidden and its old text does not matter.
    if (skipped > 0) {
        m_chartNote->setText(tr("%1 with ΔF of 0 or not a finite number not plotted: a "
                                "log scale cannot show them.")
                                     .arg(passCount(skipped)));
    }
    m_chartNote->setVisible(skipped > 0);
}

QString WorkingWindow::valuesTableText() const
{
    return tableText(m_valuesTable->model(), rowsToCopy(m_valuesTable, m_valuesTable->rowCount()));
}

// Reads from the model, not from the visible part of the view, so passes scrolled out of sight are
// copied too.
QString WorkingWindow::searchTableText() const
{
    return tableText(m_searchModel, rowsToCopy(m_searchTable, m_searchModel->rowCount()));
}

// Builds the design page: the boxes of the request at the top, and below them a scrolling area
// with the results and the chart. The signals are connected after the boxes have their starting
// contents.
QWidget *WorkingWindow::createDesignPage()
{
    auto *page = new QWidget;

    m_codeBox = new QComboBox(page);
    m_codeBox->setObjectName(QStringLiteral("codeBox"));
    // Each item keeps the code's key as data beside its name. designRequest and setDesignRequest
    // go by that key, so the choice does not depend on the language of the names.
    for (const DesignCodeInfo &info : kDesignCodes)
        m_codeBox->addItem(calcText(info.name), QString::fromLatin1(info.key));
    m_codeBox->setCurrentIndex(
            m_codeBox->findData(QString::fromLatin1(designCodeInfo(kDefaultDesignCode).key)));

    m_designMomentBox = new QLineEdit(page);
    m_designMomentBox->setObjectName(QStringLiteral("designMomentBox"));
    m_designMomentNote = new QLabel(page);
    m_designMomentNote->setObjectName(QStringLiteral("designMomentNote"));
    m_designMomentNote->setStyleSheet(QStringLiteral("QLabel { color: #8a1c0c; }"));
    m_designMomentNote->hide();

    auto *moment = new QHBoxLayout;
    moment->addWidget(m_designMomentBox);
    moment->addWidget(m_designMomentNote, 1);
    auto *choices = new QFormLayout;
    m_codeLabel = new QLabel(page);
    m_codeLabel->setBuddy(m_codeBox);
    choices->addRow(m_codeLabel, m_codeBox);
    m_momentLabel = new QLabel(page);
    m_momentLabel->setBuddy(m_designMomentBox);
    choices->addRow(m_momentLabel, moment);

    // How the bars are detailed: the clear cover to the stirrup, the stirrup and the aggregate,
    // each in mm.
    const BarDetailing defaults;
    auto *detailing = new QHBoxLayout;
    // Makes a label and a box for one size in mm and adds them to the row. The label comes by
    // reference to the member pointer, so that retranslate can give it its words later; the box is
    // returned for its own member.
    const auto sizeBox = [page, detailing](const char *name, QLabel *&label, double mm) {
        label = new QLabel(page);
        auto *box = new QLineEdit(page);
        box->setObjectName(QLatin1String(name));
        box->setText(numberToQString(mm));
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000.0")) + 16);
        label->setBuddy(box);
        detailing->addWidget(label);
        detailing->addWidget(box);
        return box;
    };
    m_coverBox = sizeBox("coverBox", m_coverLabel, defaults.cover);
    m_stirrupBox = sizeBox("stirrupBox", m_stirrupLabel, defaults.stirrup);
    m_aggregateBox = sizeBox("aggregateBox", m_aggregateLabel, defaults.aggregate);
    m_detailingNote = new QLabel(page);
    m_detailingNote->setObjectName(QStringLiteral("detailingNote"));
    m_detailingNote->setStyleSheet(QStringLiteral("QLabel { color: #8a1c0c; }"));
    m_detailingNote->hide();
    detailing->addWidget(m_detailingNote, 1);
    detailing->addStretch();
    m_detailingLabel = new QLabel(page);
    m_detailingLabel->setBuddy(m_coverBox);
    choices->addRow(m_detailingLabel, detailing);

    // The notes are brought up to date before the signal goes out, so they already match the boxes
    // when a receiver reacts, even if that leads to a new fill of this page.
    const auto requestChanged = [this] {
        showDesignMomentNote();
        showDetailingNote();
        emit designRequestChanged(designRequest());
    };
    // activated and textEdited come from the user's own actions and not from setCurrentIndex or
    // setText. This is what lets setDesignRequest write to the boxes without sending
    // designRequestChanged; currentIndexChanged or textChanged would send it back.
    connect(m_codeBox, &QComboBox::activated, this, requestChanged);
    connect(m_designMomentBox, &QLineEdit::textEdited, this, requestChanged);
    for (QLineEdit *box : {m_coverBox, m_stirrupBox, m_aggregateBox})
        connect(box, &QLineEdit::textEdited, this, requestChanged);

    m_designVerdict = wrappingLabel("designVerdict", page);

    m_designTable = new QTableWidget(0, 4, page);
    m_designTable->setObjectName(QStringLiteral("designTable"));
    m_barSetsTable = new QTableWidget(0, 6, page);
    m_barSetsTable->setObjectName(QStringLiteral("barSetsTable"));
    for (QTableWidget *table : {m_designTable, m_barSetsTable}) {
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::ExtendedSelection);
        table->verticalHeader()->hide();
        table->setAlternatingRowColors(true);
        table->installEventFilter(this);
    }
    // The meanings take the design table's width; the bar sets' columns are as wide as their
    // texts.
    m_designTable->horizontalHeader()->setStretchLastSection(true);

    m_designNotes = wrappingLabel("designNotes", page);
    QFont small = m_designNotes->font();
    // The notes are set a tenth smaller than the page's text: 10 points become 9.
    small.setPointSizeF(small.pointSizeF() * 0.9);
    m_designNotes->setFont(small);

    auto *results = new QWidget;
    auto *resultsLayout = new QVBoxLayout(results);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    resultsLayout->addWidget(m_designVerdict);
    // Spare height is shared 3 to 2 between the design table and the bar sets.
    resultsLayout->addWidget(m_designTable, 3);
    resultsLayout->addWidget(m_barSetsTable, 2);
    resultsLayout->addWidget(m_designNotes);

    m_designChart = new ChartView(page);
    m_designChart->setObjectName(QStringLiteral("designChart"));

    // The chart beside the results where their tables have the room for every column, else
    // below them, the tables at their whole height and the page scrolling.
    m_designSplit = new BesideOrBelow(results, m_designChart);
    m_designSplit->setObjectName(QStringLiteral("designSplit"));
    // The arrangement is kept in m_designBelow because fitTables needs it later too, when the rows
    // change and the arrangement does not. The callback uses both tables, so they must exist
    // before it is set.
    m_designSplit->setArranged([this](bool below) {
        m_designBelow = below;
        fitDesignTableHeights();
    });
    m_designScroll = new QScrollArea(page);
    m_designScroll->setObjectName(QStringLiteral("designScroll"));
    m_designScroll->setWidget(m_designSplit);
    // The content follows the width of the scroll area, which lets the split see how much room it
    // has. With no horizontal scroll bar, the minimum width set in fitTables is what keeps the
    // results from being cut at the side.
    m_designScroll->setWidgetResizable(true);
    m_designScroll->setFrameShape(QFrame::NoFrame);
    m_designScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(choices);
    layout->addWidget(m_designScroll, 1);
    return page;
}

// Reads the request from the boxes each time it is asked for, so the boxes are the one place where
// it is held.
DesignRequest WorkingWindow::designRequest() const
{
    DesignRequest request;
    // The bytes are kept in a local of their own, because the string_view in the next statement
    // points into them and must not outlive them.
    const QByteArray key = m_codeBox->currentData().toString().toLatin1();
    request.code = parseDesignCode(std::string_view(key.constData(), std::size_t(key.size())))
                           .value_or(kDefaultDesignCode);
    request.MuKNm = readDesignMomentText(m_designMomentBox->text()).MuKNm;
    const BarDetailing defaults;
    // A text that yields no size gives the default of its own box, so one unreadable box does not
    // affect the other two.
    const auto size = [](const QLineEdit *box, double byDefault) {
        return readDetailingSizeText(box->text()).mm.value_or(byDefault);
    };
    request.detailing.cover = size(m_coverBox, defaults.cover);
    request.detailing.stirrup = size(m_stirrupBox, defaults.stirrup);
    request.detailing.aggregate = size(m_aggregateBox, defaults.aggregate);
    return request;
}

// Writes a request into the boxes, touching a text only where it reads as something else.
// Otherwise a request coming back while the user types would replace the text and move the cursor.
void WorkingWindow::setDesignRequest(const DesignRequest &request)
{
    m_codeBox->setCurrentIndex(
            m_codeBox->findData(QString::fromLatin1(designCodeInfo(request.code).key)));
    // The box keeps what the user typed where it reads as the moment asked for.
    if (readDesignMomentText(m_designMomentBox->text()).MuKNm != request.MuKNm)
        m_designMomentBox->setText(request.MuKNm ? numberToQString(*request.MuKNm) : QString());
    const std::pair<QLineEdit *, double> sizes[] = {
            {m_coverBox, request.detailing.cover},
            {m_stirrupBox, request.detailing.stirrup},
            {m_aggregateBox, request.detailing.aggregate},
    };
    for (const auto &[box, mm] : sizes) {
        // A reading without a value is unequal to any number, so an empty box is filled with the
        // size in force. A box that already reads as that size keeps its own spelling.
        if (readDetailingSizeText(box->text()).mm != mm)
            box->setText(numberToQString(mm));
    }
    showDesignMomentNote();
    showDetailingNote();
}

// One note serves the three boxes: it shows as soon as one of them cannot be read and goes when
// the last is put right.
void WorkingWindow::showDetailingNote()
{
    const QLineEdit *const boxes[] = {m_coverBox, m_stirrupBox, m_aggregateBox};
    const bool valid = std::all_of(std::begin(boxes), std::end(boxes), [](const QLineEdit *box) {
        return readDetailingSizeText(box->text()).valid;
    });
    m_detailingNote->setVisible(!valid);
}

void WorkingWindow::showDesignMomentNote()
{
    const bool valid = readDesignMomentText(m_designMomentBox->text()).valid;
    m_designMomentNote->setText(tr("%1 No Mu is used.").arg(calcText(kDesignMomentRule)));
    m_designMomentNote->setVisible(!valid);
}

namespace {

// The values are indices into the styles of showVerdict, so the order must be the same in both.
enum class Verdict { None, Ok, NotOk };

// Sets the style along with the text, so the colours of an earlier verdict cannot stay behind. For
// None the style is empty and the label looks like plain text.
void showVerdict(QLabel *label, Verdict verdict, const QString &text)
{
    static const QString styles[] = {
            QString(),
            QStringLiteral("QLabel { background: #e3f2e1; color: #1b5e20; "
                           "border: 1px solid #81c784; padding: 4px; }"),
            kWarningStyle,
    };
    label->setStyleSheet(styles[int(verdict)]);
    label->setText(text);
}

} // namespace

// Fills the design page in this order: verdict, table of the check, bar sets, notes, chart. The
// tables and notes are emptied first, so the early return for a missing check leaves nothing old
// behind.
void WorkingWindow::fillDesign()
{
    const Calculation *calc = m_calculation.get();
    // A pointer into the calculation, null both without a calculation and without a check in it.
    // It stays valid here because m_calculation holds the calculation.
    const DesignCheck *check = calc && calc->design ? &*calc->design : nullptr;
    m_designTable->setRowCount(0);
    m_barSetsTable->setRowCount(0);
    m_designNotes->clear();
    if (!check) {
        showVerdict(m_designVerdict, Verdict::None,
                    calc ? tr("No design check was asked for with this calculation.")
                         : noCalculationText());
        // The chart is still drawn without a check; designChart gets the calculation pointer,
        // which may be null here.
        m_barSetsTable->hide();
        m_designChart->setChart(designChart(calc));
        return;
    }

    // The verdict set apart: OK or NOT OK with Mu, and why the check fails.
    QStringList failures;
    for (const CalcText &failure : designFailureTexts(*check))
        failures << calcText(failure);
    // ok is optional, so this asks whether there is a verdict at all, and *check->ok then says
    // which. Without one, the failures alone decide between a warning and the invitation to type
    // Mu.
    if (check->ok) {
        const QString word = calcText(*check->ok ? kDesignOk : kDesignNotOk);
        // The verdict is HTML, so the failures are escaped before they are added: a "<" in a
        // comparison would otherwise start a tag and swallow the text after it.
        QString text = QStringLiteral("<b style=\"font-size: large\">%1</b>").arg(word);
        for (const QString &failure : failures)
            text += QStringLiteral("<br>") + failure.toHtmlEscaped();
        showVerdict(m_designVerdict, *check->ok ? Verdict::Ok : Verdict::NotOk, text);
    } else if (!failures.isEmpty()) {
        // Escaping has to come before the line breaks are replaced, or the inserted br tags would
        // be escaped too and appear as text.
        showVerdict(m_designVerdict, Verdict::NotOk,
                    failures.join(QLatin1Char('\n'))
                            .toHtmlEscaped()
                            .replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    } else {
        showVerdict(m_designVerdict, Verdict::None,
                    tr("The beam limit holds. Type Mu for the check against the design moment "
                       "and the least tension steel."));
    }

    // The notes in three paragraphs: As,req and its bars; the code's rules beside the window's;
    // the cracking moment and the minimum steel.
    QStringList required;
    const std::vector<DesignRow> rows = designRows(*check);
    for (const DesignRow &row : rows) {
        // This row is taken out of the table and opens the first paragraph of the notes instead. A
        // row without text or of kind Null is dropped altogether.
        if (row.key == kRequiredNoteKey) {
            if (!row.text.empty() && row.kind != DesignRow::Kind::Null) {
                // A note that names As,req itself is shown as it is, in every language.
                const QString note = calcText(row.words);
                // A sentence of its own in the paragraph.
                required << (std::string_view(row.words.source).starts_with("As,req")
                                     ? note
                                     : tr("As,req: %1").arg(note))
                                + (note.endsWith(u'.') ? QString() : QStringLiteral("."));
            }
            continue;
        }
        // The row number comes from the table and not from the loop, since a row moved to the
        // notes would otherwise leave a gap.
        const int at = m_designTable->rowCount();
        m_designTable->insertRow(at);
        // Returns the cell so that the lines below can add the key, the tooltip or the colour. The
        // value is column 1 here, not 2 as in the values table, because the meaning stands last.
        const auto item = [&](int column, const QString &text) {
            auto *cell = new QTableWidgetItem(text);
            if (column == 1 && row.kind == DesignRow::Kind::Number)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_designTable->setItem(at, column, cell);
            return cell;
        };
        // The key is stored under a role of its own, so it finds the row in any language without
        // showing in the cell or in copied text.
        item(0, QString::fromUtf8(row.symbol))
                ->setData(kDesignKeyRole, QString::fromLatin1(row.key));
        // The words of a row (a code's name, a strain class, holds or not) are the calculation's
        // marked texts; a number is no text of a language, but a power of ten is written raised.
        QTableWidgetItem *value = item(1,
                                       row.kind == DesignRow::Kind::Number
                                               ? engineersText(QString::fromStdString(row.text))
                                               : calcText(row.words));
        item(2, QString::fromUtf8(row.unit));
        // The meaning with the clause of its rule.
        QString meaning = calcText(row.meaning);
        // The clause is added before engineersText runs, so that its characters are treated in the
        // same way as the meaning's.
        if (row.clause)
            meaning = tr("%1 (%2)").arg(meaning, calcText(row.clause));
        meaning = engineersText(meaning);
        item(3, meaning)->setToolTip(meaning);
        // A row that says whether a rule holds is set in bold, green where it does and red where
        // it does not.
        if (row.kind == DesignRow::Kind::Flag) {
            QFont bold = value->font();
            bold.setBold(true);
            value->setFont(bold);
            value->setForeground(row.flag ? QColor(0x1b, 0x5e, 0x20) : QColor(0xb7, 0x1c, 0x1c));
        }
    }

    // Every bar set that gives As,req: the one proposed first and marked, then the others by
    // bar size.
    const BarSet *proposed = proposedBarSet(check->barSets);
    // The list holds pointers to the sets inside the check and copies none. Comparing addresses is
    // enough to recognise the proposed set: for sets A, B and C with B proposed, the table shows
    // B, A, C.
    std::vector<const BarSet *> sets;
    if (proposed)
        sets.push_back(proposed);
    for (const BarSet &set : check->barSets) {
        if (&set != proposed)
            sets.push_back(&set);
    }
    m_barSetsTable->setRowCount(int(sets.size()));
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const BarSet &set = *sets[i];
        // The cells follow the order of the header labels in retranslate. Four bars of diameter 16
        // read "4 D16"; a set without a chord shows the common sign for no value.
        const QString cells[] = {
                QStringLiteral("%1 D%2").arg(set.count).arg(set.db),
                QString::fromStdString(formatFixed(set.area, 0)),
                QString::fromStdString(formatFixed(set.chordNeeded, 1)),
                set.chord ? QString::fromStdString(formatFixed(*set.chord, 1))
                          : QString::fromUtf8(kNoValue),
                set.fitsOneLayer ? tr("fits") : tr("does not fit"),
                &set == proposed ? tr("\u2190 proposed") : QString(),
        };
        for (int column = 0; column < 6; ++column) {
            auto *cell = new QTableWidgetItem(cells[column]);
            // Columns 1 to 3 hold the area and the two chords, which are numbers and line up at
            // the right.
            if (column >= 1 && column <= 3)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (&set == proposed) {
                QFont bold = cell->font();
                bold.setBold(true);
                cell->setFont(bold);
            }
            m_barSetsTable->setItem(int(i), column, cell);
        }
    }
    m_barSetsTable->setVisible(!sets.empty());
    if (!check->barSets.empty()) {
        // There are sets that give the area but none is proposed, so the notes say so before the
        // general note on the bar sets.
        if (!proposed)
            required << calcText(noBarSetFitsText(calc->section));
        required << calcText(barSetNoteText(check->detailing));
    }
    QStringList rules;

    // The code's rules beside the window's: its β1 where it differs, and the concrete that
    // compression steel inside the block displaces.
    const CapacityResult &window = calc->result;
    const double windowBeta1 = Beta1(calc->section.fc);
    // True when the check has a β1 of its own that differs from the window's and the window's
    // search ran at least once, so that there are two depths c to compare. The flag also decides
    // below whether the depths have been named already.
    const bool otherBeta1 = check->beta1 && *check->beta1 != windowBeta1 && window.passes > 0;
    const auto depth = [](double c) { return QString::fromStdString(formatFixed(c, 2)); };
    if (otherBeta1) {
        rules << tr("%1 takes β1 = %2 (%3) where the window takes %4: c = %5 mm in this check, "
                    "%6 mm in the window's result.")
                         .arg(QString::fromUtf8(designCodeInfo(check->code).shortName),
                              QString::fromStdString(formatFixed(*check->beta1, 4)),
                              calcText(designCodeInfo(check->code).clauses.beta1),
                              QString::fromStdString(formatFixed(windowBeta1, 4)), depth(*check->c),
                              depth(window.c));
    }
    rules << calcText(kDisplacedConcreteRule)
          << tr("The window's own result takes Cs = A's·f's throughout.");
    // Added when the compression steel lies inside the stress block, for example d' = 50 mm with a
    // = 80 mm. The two depths c are named here unless the β1 sentence has given them already or
    // the window's search made no pass.
    if (check->c && check->capacity.working.compression.displacesConcrete) {
        const QString dPrime = numberToQString(calc->section.dPrime);
        const QString a = depth(check->capacity.a);
        rules << (otherBeta1 || window.passes == 0
                          ? tr("Here A's lies inside the stress block (d' = %1 mm < a = %2 mm).")
                                    .arg(dPrime, a)
                          : tr("Here A's lies inside the stress block (d' = %1 mm < a = %2 mm): "
                               "c = %3 mm in this check, %4 mm in the window's result.")
                                    .arg(dPrime, a, depth(*check->c), depth(window.c)));
    }
    QStringList cracking;
    if (check->cracking)
        cracking << calcText(crackingMomentText(*check, calc->section)) + QLatin1Char('.');
    if (check->belowCracking)
        cracking << QStringLiteral("\u26a0 ") + calcText(kBelowCrackingWarning);
    cracking << calcText(kMinimumSteelNote);
    QStringList notes;
    // The sentences of a paragraph are joined by spaces and the paragraphs by line breaks. The
    // required paragraph can be empty, and skipping it avoids a blank first line; the other two
    // have at least one sentence each.
    for (const QStringList *paragraph : {&required, &rules, &cracking}) {
        if (!paragraph->isEmpty())
            notes << engineersText(paragraph->join(QLatin1Char(' ')));
    }
    m_designNotes->setText(notes.join(QLatin1Char('\n')));

    m_designChart->setChart(designChart(calc));
}

// Joins the design table and the bar sets into one text. A selection limits the design table's
// rows, while the bar sets are added whole when there are some.
QString WorkingWindow::designTableText() const
{
    QString text = tableText(m_designTable->model(),
                             rowsToCopy(m_designTable, m_designTable->rowCount()));
    if (m_barSetsTable->rowCount() > 0) {
        QList<int> all;
        for (int row = 0; row < m_barSetsTable->rowCount(); ++row)
            all.append(row);
        // The first table already ends with a line break, so this one leaves an empty line between
        // the two tables.
        text += QLatin1Char('\n') + tableText(m_barSetsTable->model(), all);
    }
    return text;
}

// Chooses by the tab in front, and each table's text follows the selection in it. A tab index
// without a case leaves the clipboard as it was.
void WorkingWindow::copyPage()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    switch (m_pages->currentIndex()) {
    case ValuesPage:
        clipboard->setText(valuesTableText());
        break;
    case SectionPage:
        clipboard->setImage(m_sectionView->picture(2));
        break;
    case SearchPage:
        clipboard->setText(searchTableText());
        break;
    case DesignPage:
        clipboard->setText(designTableText());
        break;
    default:
        break;
    }
}

// Gives the Copy key in a table the same text as the Copy button. Returning true ends the key's
// journey, so the table's own copy does not overwrite the clipboard afterwards; other events pass
// on unchanged.
bool WorkingWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        if (watched == m_valuesTable) {
            QGuiApplication::clipboard()->setText(valuesTableText());
            return true;
        }
        if (watched == m_searchTable) {
            QGuiApplication::clipboard()->setText(searchTableText());
            return true;
        }
        if (watched == m_designTable) {
            QGuiApplication::clipboard()->setText(designTableText());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

namespace {

// The margins of a window's frame around its client area; none while the window system has
// not framed it.
QMargins frameMargins(const QWidget *window)
{
    // Each margin is the distance between the edges of the two rectangles. A frame that starts at
    // x = 100 around a client area at x = 108 has a left margin of 8; without a frame the
    // rectangles are equal and the margins are 0.
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

} // namespace

// Works out the place for the window with its frame, then takes the frame off again to set the
// geometry.
void WorkingWindow::placeBeside(const QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    // Before this window is first shown its frame is not known; the main window's, framed by
    // the same window system, stands for it.
    const QMargins margins = isVisible() ? frameMargins(this) : frameMargins(window);
    // frameBeside reckons with whole frames, so the margins are added to the client size. 880 by
    // 640 with margins of 8 at the sides and bottom and 31 at the top becomes 896 by 679.
    const QRect frame = frameBeside(window->frameGeometry(), size().grownBy(margins),
                                    screen->availableGeometry());
    // setGeometry takes the client area without the frame, so leaving the margins in would make
    // the window too large and too far to the left and up.
    setGeometry(frame.marginsRemoved(margins));
}

// Works on rectangles alone and reads no widget, so the result depends only on its arguments. It
// tries the right side, then the left, then a place over the main window.
QRect WorkingWindow::frameBeside(const QRect &main, QSize wanted, const QRect &room)
{
    const int gap = 8;
    const int narrowest = 640;
    const QSize size = wanted.boundedTo(room.size());
    // A window or screen narrower than 640 lowers the limit: with a width of 600, 600 is enough.
    const int least = std::min(size.width(), narrowest);
    // QRect's right is the last pixel inside, hence the 1 added or taken off in the moves below.
    // In a room from 0 to 1919 with main from 100 to 899, there are 1012 pixels on the right; a
    // wanted width of 896 fits and starts at 908.
    const int rightRoom = room.right() - main.right() - gap;
    const int leftRoom = main.left() - gap - room.left();
    QRect frame(QPoint(room.left(), main.top()), size);
    if (rightRoom >= least) {
        frame.setWidth(std::min(size.width(), rightRoom));
        frame.moveLeft(main.right() + 1 + gap);
    } else if (leftRoom >= least) {
        // With main from 900 to 1899 in the same room, 12 pixels are left on the right and 892 on
        // the left. The width of 896 shrinks to 892, and the frame covers 0 to 891.
        frame.setWidth(std::min(size.width(), leftRoom));
        frame.moveRight(main.left() - 1 - gap);
    } else {
        // Neither side has room, so the frame overlaps main at the least width to hide as little
        // as possible. It goes to the side with more space; with equal space it stays at the left
        // edge, where it was made.
        frame.setWidth(least);
        if (rightRoom > leftRoom)
            frame.moveRight(room.right());
    }
    // The frame starts level with main's top, so a main window low on the screen could push its
    // lower edge out of the room. The last step brings it back in.
    return keptInside(frame, room);
}
