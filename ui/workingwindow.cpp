#include "workingwindow.h"

#include "appearance.h"
#include "searchtablemodel.h"
#include "sectionview.h"

#include "numbertext.h"
#include "report.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDesktopServices>
#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QUrl>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace tarvo;

namespace {

enum Page { ValuesPage, SectionPage, SearchPage };

// The inputs' names and units, in the order of kInputFields.
constexpr std::pair<const char *, const char *> kInputNames[kInputCount] = {
        {"b", "mm"}, {"h", "mm"},   {"d'", "mm"},  {"A's", "mm2"},
        {"d", "mm"}, {"As", "mm2"}, {"fy", "MPa"}, {"fc", "MPa"},
};

QString orientationText(SectionType type)
{
    return type == SectionType::Tipe1 ? WorkingWindow::tr("Tipe 1 (apex compressed)")
                                      : WorkingWindow::tr("Tipe 2 (base compressed)");
}

// A table cell's text for a spreadsheet: one line, no tab.
QString cellText(QString text)
{
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The rows of a view to copy: the selected ones in order, or all of them when none is.
QList<int> rowsToCopy(const QAbstractItemView *view, int rowCount)
{
    QList<int> rows;
    if (const QItemSelectionModel *selection = view->selectionModel()) {
        for (const QModelIndex &index : selection->selectedRows())
            rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    if (rows.isEmpty()) {
        for (int row = 0; row < rowCount; ++row)
            rows.append(row);
    }
    return rows;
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

QString passCount(int passes)
{
    return passes == 1 ? WorkingWindow::tr("1 pass") : WorkingWindow::tr("%1 passes").arg(passes);
}

QLabel *wrappingLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

WorkingWindow::WorkingWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("workingWindow"));
    setWindowTitle(tr("Working \u2013 Triangle beam with double rebar"));

    m_summary = wrappingLabel("summary", this);
    QFont bold = m_summary->font();
    bold.setBold(true);
    m_summary->setFont(bold);

    m_staleNote = wrappingLabel("staleNote", this);
    m_staleNote->setText(staleText());
    m_staleNote->setStyleSheet(QStringLiteral("QLabel { background: #fff3c4; color: #7a4a00; "
                                              "border: 1px solid #e0b000; padding: 4px; }"));
    m_staleNote->hide();

    m_warnings = wrappingLabel("warnings", this);
    m_warnings->setStyleSheet(QStringLiteral("QLabel { background: #fde8e4; color: #8a1c0c; "
                                             "border: 1px solid #e0a090; padding: 4px; }"));
    m_warnings->hide();

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_pages->addTab(createValuesPage(), tr("Values"));
    m_pages->addTab(createSectionPage(), tr("Section"));
    m_pages->addTab(createSearchPage(), tr("Search"));

    m_copyButton = new QPushButton(tr("Copy"), this);
    m_copyButton->setObjectName(QStringLiteral("copyButton"));
    m_copyButton->setToolTip(tr("Copies the table shown as tab-separated text for a spreadsheet "
                                "(its selected rows, or all), or the drawing as a picture"));
    auto *closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    connect(m_copyButton, &QPushButton::clicked, this, &WorkingWindow::copyPage);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("statusLine"));
    m_status->setTextFormat(Qt::RichText);
    m_status->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_status->setWordWrap(true);
    connect(m_status, &QLabel::linkActivated, this,
            [](const QString &link) { QDesktopServices::openUrl(QUrl(link)); });
    m_status->hide();

    auto *buttons = new QHBoxLayout;
    m_buttons = buttons;
    buttons->addStretch();
    buttons->addWidget(m_copyButton);
    buttons->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_staleNote);
    layout->addWidget(m_warnings);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_status);
    layout->addLayout(buttons);

    resize(880, 640);
    showCalculation(nullptr);
}

WorkingWindow::~WorkingWindow() = default;

void WorkingWindow::addCommandButtons(const QList<QAction *> &actions)
{
    // Before Copy and Close, in the order given.
    int at = m_buttons->indexOf(m_copyButton);
    for (QAction *action : actions) {
        auto *button = new QPushButton(this);
        button->setObjectName(action->objectName() + QStringLiteral("Button"));
        const auto follow = [button, action] {
            button->setText(action->text());
            button->setToolTip(action->toolTip());
            button->setEnabled(action->isEnabled());
        };
        follow();
        connect(action, &QAction::changed, button, follow);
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

QWidget *WorkingWindow::createValuesPage()
{
    auto *page = new QWidget;
    m_inputs = wrappingLabel("inputs", page);

    m_valuesTable = new QTableWidget(0, 4, page);
    m_valuesTable->setObjectName(QStringLiteral("valuesTable"));
    m_valuesTable->setHorizontalHeaderLabels(
            {tr("Symbol"), tr("Meaning"), tr("Value"), tr("Unit")});
    m_valuesTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_valuesTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_valuesTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_valuesTable->verticalHeader()->hide();
    m_valuesTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_valuesTable->setAlternatingRowColors(true);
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

QWidget *WorkingWindow::createSearchPage()
{
    auto *page = new QWidget;
    m_searchSummary = wrappingLabel("searchSummary", page);

    m_searchModel = new SearchTableModel(this);
    m_searchTable = new QTableView(page);
    m_searchTable->setObjectName(QStringLiteral("searchTable"));
    m_searchTable->setModel(m_searchModel);
    m_searchTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_searchTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_searchTable->verticalHeader()->hide();
    m_searchTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_searchTable->setAlternatingRowColors(true);
    m_searchTable->installEventFilter(this);
    // The columns are fitted to their texts once the table is filled (fitTables).
    m_searchTable->horizontalHeader()->setStretchLastSection(true);

    m_chart = new QChart;
    m_chart->setTitle(tr("|\u0394F| of each pass"));
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_netForceSeries = new QLineSeries;
    m_netForceSeries->setName(tr("|\u0394F| (N)"));
    m_toleranceSeries = new QLineSeries;
    m_toleranceSeries->setName(
            tr("tolerance %1 N").arg(QString::fromStdString(formatFixed(kForceTolerance, 4))));
    QPen tolerancePen(QColor(0xc6, 0x28, 0x28), 1.5, Qt::DashLine);
    m_toleranceSeries->setPen(tolerancePen);
    m_chart->addSeries(m_netForceSeries);
    m_chart->addSeries(m_toleranceSeries);
    m_passAxis = new QValueAxis;
    m_passAxis->setTitleText(tr("pass"));
    m_passAxis->setLabelFormat(QStringLiteral("%d"));
    m_forceAxis = new QLogValueAxis;
    m_forceAxis->setTitleText(tr("|\u0394F| (N)"));
    m_forceAxis->setLabelFormat(QStringLiteral("%.0e"));
    m_chart->addAxis(m_passAxis, Qt::AlignBottom);
    m_chart->addAxis(m_forceAxis, Qt::AlignLeft);
    for (QLineSeries *series : {m_netForceSeries, m_toleranceSeries}) {
        series->attachAxis(m_passAxis);
        series->attachAxis(m_forceAxis);
    }
    m_chartView = new QChartView(m_chart);
    m_chartView->setObjectName(QStringLiteral("searchChart"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumWidth(320);

    m_chartNote = wrappingLabel("chartNote", page);
    m_chartNote->hide();

    auto *chartSide = new QWidget;
    auto *chartLayout = new QVBoxLayout(chartSide);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(m_chartView, 1);
    chartLayout->addWidget(m_chartNote);

    auto *splitter = new QSplitter(Qt::Horizontal, page);
    splitter->addWidget(m_searchTable);
    splitter->addWidget(chartSide);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    // The table's share for five columns of a usual section's depths.
    const int wide = m_searchTable->fontMetrics().horizontalAdvance(QStringLiteral("-1234.567890"));
    splitter->setSizes({5 * wide + 120, 380});

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_searchSummary);
    layout->addWidget(splitter, 1);
    return page;
}

void WorkingWindow::showCalculation(std::shared_ptr<const Calculation> calculation)
{
    m_calculation = std::move(calculation);
    m_stale = false;
    m_filled = false;
    showStale();
    if (isVisible())
        fill();
}

void WorkingWindow::markStale()
{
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
    if (!m_filled)
        fill();
}

void WorkingWindow::fill()
{
    m_filled = true;
    m_sectionView->setCalculation(m_calculation);
    m_searchModel->setCalculation(m_calculation);
    fillValues();
    fillSearch();
    fitTables();
}

void WorkingWindow::fitTables()
{
    // Rows as high as the font of the table needs, with the margins of the style.
    for (QTableView *table : {static_cast<QTableView *>(m_valuesTable), m_searchTable}) {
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

    // Each column of the search as wide as its header and its widest text with the cell's
    // margins, which are those of the style's item delegate, taken from the first row.
    const QFontMetrics metrics(m_searchTable->font());
    QHeaderView *header = m_searchTable->horizontalHeader();
    const int grid = m_searchTable->showGrid() ? 1 : 0;
    for (int column = 0; column < SearchTableModel::ColumnCount; ++column) {
        int width = header->sectionSizeHint(column);
        if (m_searchModel->rowCount() > 0) {
            const QModelIndex first = m_searchModel->index(0, column);
            const int margins = m_searchTable->sizeHintForIndex(first).width()
                    - metrics.horizontalAdvance(first.data().toString());
            width = std::max(width,
                             m_searchModel->widestTextWidth(column, metrics) + margins + grid);
        }
        m_searchTable->setColumnWidth(column, width);
    }
}

void WorkingWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Another face or style, the desktop's or the user's: the texts take other widths.
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) && m_filled)
        fitTables();
}

void WorkingWindow::fillValues()
{
    const Calculation *calc = m_calculation.get();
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
    if (result.hasResult)
        summary += tr("Mn = %1 kN-m, %2")
                           .arg(QString::fromStdString(result.momentText),
                                QString::fromStdString(result.statusText));
    else
        summary += QString::fromStdString(result.statusText);
    m_summary->setText(summary);

    QStringList warnings;
    for (const InputWarning warning : calc->warnings)
        warnings << QStringLiteral("\u26a0 ") + QString::fromUtf8(warningText(warning));
    m_warnings->setText(warnings.join(QLatin1Char('\n')));
    m_warnings->setVisible(!warnings.isEmpty());

    QStringList inputs;
    for (std::size_t i = 0; i < kInputFields.size(); ++i)
        inputs << QStringLiteral("%1 = %2 %3")
                          .arg(QString::fromLatin1(kInputNames[i].first),
                               numberToQString(calc->section.*kInputFields[i]),
                               QString::fromLatin1(kInputNames[i].second));
    m_inputs->setText(tr("Calculated for %1.").arg(inputs.join(QStringLiteral(", "))));

    const std::vector<ReportRow> rows = reportRows(result);
    m_valuesTable->setRowCount(int(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ReportRow &row = rows[i];
        const auto item = [&](int column, const QString &text) {
            auto *cell = new QTableWidgetItem(text);
            if (column == 2 && row.isNumber)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_valuesTable->setItem(int(i), column, cell);
        };
        item(0, QString::fromUtf8(row.symbol));
        item(1, QString::fromUtf8(row.meaning));
        item(2, QString::fromStdString(row.text));
        item(3, QString::fromUtf8(row.unit));
    }

    m_balancedArea->setText(tr("Balanced steel area: %1.")
                                    .arg(QString::fromStdString(balancedAreaText(calc->balanced))));
}

void WorkingWindow::fillSearch()
{
    const Calculation *calc = m_calculation.get();
    const std::vector<SearchPass> *trace = calc ? &calc->trace : nullptr;
    const int passes = trace ? int(trace->size()) : 0;

    if (!calc) {
        m_searchSummary->setText(noCalculationText());
    } else if (passes == 0) {
        m_searchSummary->setText(tr("The search did not run: %1.")
                                         .arg(QString::fromStdString(calc->result.statusText)));
    } else if (calc->result.hasResult) {
        m_searchSummary->setText(
                tr("%1 of bisection on c between 0 and d, until |\u0394F| < %2 N; the last "
                   "gives c = %3 mm.")
                        .arg(passCount(passes),
                             QString::fromStdString(formatFixed(kForceTolerance, 4)),
                             SearchTableModel::depthText(calc->result.c)));
    } else {
        m_searchSummary->setText(tr("%1 of bisection on c between 0 and d; the search stopped "
                                    "without a result at c = %2 mm: %3.")
                                         .arg(passCount(passes),
                                              SearchTableModel::depthText(calc->result.c),
                                              QString::fromStdString(calc->result.statusText)));
    }

    // |ΔF| of every pass a log scale can show, and the tolerance across them all.
    QList<QPointF> points;
    points.reserve(passes);
    int skipped = 0;
    double least = kForceTolerance;
    double most = kForceTolerance;
    for (int i = 0; i < passes; ++i) {
        const double force = std::abs((*trace)[std::size_t(i)].deltaF);
        if (force > 0 && std::isfinite(force)) {
            points.append(QPointF(i + 1, force));
            least = std::min(least, force);
            most = std::max(most, force);
        } else {
            ++skipped;
        }
    }
    m_netForceSeries->replace(points);
    const int lastPass = std::max(passes, 2);
    m_toleranceSeries->replace(
            QList<QPointF>{QPointF(1, kForceTolerance), QPointF(lastPass, kForceTolerance)});
    m_passAxis->setRange(1, lastPass);
    m_passAxis->setTickCount(std::min(lastPass, 6));

    // Whole powers of ten at the ends; a few labels however many decades the forces span.
    const double low = std::clamp(std::floor(std::log10(least)), -300.0, 300.0);
    const double high = std::clamp(std::ceil(std::log10(most)), low + 1, 300.0);
    const double step = std::max(1.0, std::ceil((high - low) / 8));
    m_forceAxis->setBase(std::pow(10.0, step));
    m_forceAxis->setRange(std::pow(10.0, std::floor(low / step) * step),
                          std::pow(10.0, std::ceil(high / step) * step));

    if (skipped > 0) {
        m_chartNote->setText(tr("%1 with \u0394F of 0 or not a finite number not plotted: a "
                                "log scale cannot show them.")
                                     .arg(passCount(skipped)));
    }
    m_chartNote->setVisible(skipped > 0);
}

QString WorkingWindow::valuesTableText() const
{
    return tableText(m_valuesTable->model(), rowsToCopy(m_valuesTable, m_valuesTable->rowCount()));
}

QString WorkingWindow::searchTableText() const
{
    return tableText(m_searchModel, rowsToCopy(m_searchTable, m_searchModel->rowCount()));
}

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
    default:
        break;
    }
}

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
    }
    return QWidget::eventFilter(watched, event);
}

namespace {

// The margins of a window's frame around its client area; none while the window system has
// not framed it.
QMargins frameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

} // namespace

void WorkingWindow::placeBeside(const QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    // Before this window is first shown its frame is not known; the main window's, framed by
    // the same window system, stands for it.
    const QMargins margins = isVisible() ? frameMargins(this) : frameMargins(window);
    const QRect frame = frameBeside(window->frameGeometry(), size().grownBy(margins),
                                    screen->availableGeometry());
    setGeometry(frame.marginsRemoved(margins));
}

QRect WorkingWindow::frameBeside(const QRect &main, QSize wanted, const QRect &room)
{
    const int gap = 8;
    const int narrowest = 640;
    const QSize size = wanted.boundedTo(room.size());
    const int least = std::min(size.width(), narrowest);
    const int rightRoom = room.right() - main.right() - gap;
    const int leftRoom = main.left() - gap - room.left();
    QRect frame(QPoint(room.left(), main.top()), size);
    if (rightRoom >= least) {
        frame.setWidth(std::min(size.width(), rightRoom));
        frame.moveLeft(main.right() + 1 + gap);
    } else if (leftRoom >= least) {
        frame.setWidth(std::min(size.width(), leftRoom));
        frame.moveRight(main.left() - 1 - gap);
    } else {
        frame.setWidth(least);
        if (rightRoom > leftRoom)
            frame.moveRight(room.right());
    }
    return keptInside(frame, room);
}
