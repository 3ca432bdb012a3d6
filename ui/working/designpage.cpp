#include "ui/working/designpage.h"

#include "ui/besideorbelow.h"
#include "ui/chartview.h"
#include "ui/working/pageparts.h"
#include "ui/working/tablecopy.h"
#include "ui/working/workingwindow.h"

#include "data/calctext.h"
#include "draw/designchart.h"
#include "data/designmomenttext.h"
#include "data/numbertext.h"
#include "report/findings.h"
#include "report/format.h"
#include "report/report.h"
#include "report/vocabulary.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>

using namespace tarvo;

namespace {

// The role of a design table row's key (RowInfo::key) in its first cell.
constexpr int kDesignKeyRole = Qt::UserRole;
// The least room of the design table's meanings, in average characters of its face.
constexpr int kLeastMeaningCharacters = 14;

enum class Verdict { None, Ok, NotOk };

void setVerdict(QLabel *label, Verdict verdict, const QString &text)
{
    static const QString styles[] = {
            QString(),
            QStringLiteral("QLabel { background: #e3f2e1; color: #1b5e20; "
                           "border: 1px solid #81c784; padding: 4px; }"),
            warningStyle(),
    };
    label->setStyleSheet(styles[int(verdict)]);
    label->setText(text);
}

// The width of a table with its frame and room for its vertical scroll bar: its columns before
// the last as they are, and the last lastWidth wide, or where it stretches to the table's width,
// never narrower than the header lets it be.
int tableWidth(const QTableView *table, int lastWidth)
{
    const QHeaderView *header = table->horizontalHeader();
    const int last = header->count() - 1;
    int width = 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < last; ++column)
        width += table->columnWidth(column);
    if (header->stretchLastSection())
        lastWidth = std::max({lastWidth, header->sectionSizeHint(last),
                              header->defaultSectionSize(), header->minimumSectionSize()});
    return width + lastWidth;
}

// The notes on the code's rules beside the window's (the report's windowDifference): its β1
// where it differs, and the concrete that compression steel inside the block displaces.
QStringList rulesNotes(const WindowDifference &difference, const DesignReport &design)
{
    QStringList rules;
    if (difference.beta1)
        rules << calcText(*difference.beta1);
    rules << shownNoteText(design, DesignNote::Kind::DisplacedConcrete)
          << calcText(difference.windowSteel);
    if (difference.insideBlock)
        rules << calcText(*difference.insideBlock);
    return rules;
}

// The notes on the cracking moment and the minimum steel.
QStringList crackingNotes(const DesignReport &design)
{
    using Kind = DesignNote::Kind;
    QStringList cracking;
    if (findNote(design.notes, Kind::CrackingMoment))
        cracking << shownNoteText(design, Kind::CrackingMoment) + QLatin1Char('.');
    cracking << shownNoteText(design, Kind::MinimumSteel);
    return cracking;
}

// The cautions on inputs outside the code's strengths, each a sentence marked as a caution.
QStringList cautionNotes(const DesignReport &design)
{
    QStringList cautions;
    for (const CalcText &caution : design.cautions)
        cautions << QStringLiteral("\u26a0 ") + calcText(caution) + QLatin1Char('.');
    return cautions;
}

} // namespace

DesignPage::DesignPage(QWidget *parent) : QWidget(parent)
{
    QFormLayout *choices = createChoices();
    QWidget *results = createResults();

    m_chart = new ChartView(this);
    m_chart->setObjectName(QStringLiteral("designChart"));
    // At the top of its side, as high as it asks to be, however long the results beside it.
    auto *chartColumn = new QWidget;
    auto *chartLayout = new QVBoxLayout(chartColumn);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(m_chart);
    chartLayout->addStretch(1);

    // The chart beside the results where their tables have the room for every column, else
    // below them. The tables stand at their whole height, a row each, with the notes below
    // them, and the page scrolls: every row is in reach, whatever their number.
    m_split = new BesideOrBelow(results, chartColumn);
    m_split->setObjectName(QStringLiteral("designSplit"));
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("designScroll"));
    m_scroll->setWidget(m_split);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(m_scroll, 1);
}

QFormLayout *DesignPage::createChoices()
{
    m_codeBox = new QComboBox(this);
    m_codeBox->setObjectName(QStringLiteral("codeBox"));
    for (const DesignCodeInfo &info : kDesignCodes)
        m_codeBox->addItem(calcText(info.name), QString::fromLatin1(info.key));
    m_codeBox->setCurrentIndex(
            m_codeBox->findData(QString::fromLatin1(designCodeInfo(kDefaultDesignCode).key)));

    m_momentBox = new QLineEdit(this);
    m_momentBox->setObjectName(QStringLiteral("designMomentBox"));
    m_momentNote = new QLabel(this);
    m_momentNote->setObjectName(QStringLiteral("designMomentNote"));
    m_momentNote->setStyleSheet(QStringLiteral("QLabel { color: #8a1c0c; }"));
    m_momentNote->hide();

    auto *moment = new QHBoxLayout;
    moment->addWidget(m_momentBox);
    moment->addWidget(m_momentNote, 1);
    auto *choices = new QFormLayout;
    m_codeLabel = new QLabel(this);
    m_codeLabel->setBuddy(m_codeBox);
    choices->addRow(m_codeLabel, m_codeBox);
    m_momentLabel = new QLabel(this);
    m_momentLabel->setBuddy(m_momentBox);
    choices->addRow(m_momentLabel, moment);

    // How the bars are detailed: the clear cover to the stirrup, the stirrup and the aggregate,
    // each in mm.
    const BarDetailing defaults;
    auto *detailing = new QHBoxLayout;
    const auto sizeBox = [this, detailing](const char *name, QLabel *&label, double mm) {
        label = new QLabel(this);
        auto *box = new QLineEdit(this);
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
    m_detailingNote = new QLabel(this);
    m_detailingNote->setObjectName(QStringLiteral("detailingNote"));
    m_detailingNote->setStyleSheet(QStringLiteral("QLabel { color: #8a1c0c; }"));
    m_detailingNote->hide();
    detailing->addWidget(m_detailingNote, 1);
    detailing->addStretch();
    m_detailingLabel = new QLabel(this);
    m_detailingLabel->setBuddy(m_coverBox);
    choices->addRow(m_detailingLabel, detailing);

    const auto requestChanged = [this] {
        showDesignMomentNote();
        showDetailingNote();
        if (m_requestChanged)
            m_requestChanged();
    };
    connect(m_codeBox, &QComboBox::activated, this, requestChanged);
    connect(m_momentBox, &QLineEdit::textEdited, this, requestChanged);
    for (QLineEdit *box : {m_coverBox, m_stirrupBox, m_aggregateBox})
        connect(box, &QLineEdit::textEdited, this, requestChanged);
    return choices;
}

QWidget *DesignPage::createResults()
{
    m_verdict = wrappingLabel("designVerdict", this);

    m_designTable = resultsTable("designTable", 4, this);
    m_barSetsTable = resultsTable("barSetsTable", 6, this);
    new TableCopy(m_designTable, [this] { return copyText(); });
    // The meanings take the design table's width, a long one wrapping onto more lines of its
    // row, never cut; the bar sets' columns are as wide as their texts. Neither scrolls: the page
    // does.
    m_designTable->horizontalHeader()->setStretchLastSection(true);
    m_designTable->setWordWrap(true);
    m_designTable->setTextElideMode(Qt::ElideNone);
    for (QTableWidget *table : {m_designTable, m_barSetsTable}) {
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // The meanings wrap anew once their column has another width: once the header has it, after
    // its signal.
    connect(m_designTable->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int oldWidth, int newWidth) {
                if (column == m_designTable->columnCount() - 1 && oldWidth != newWidth)
                    fitHeightsSoon();
            });

    m_notes = wrappingLabel("designNotes", this);
    QFont small = m_notes->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    m_notes->setFont(small);
    m_notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_notes->installEventFilter(this);

    auto *results = new QWidget;
    auto *resultsLayout = new QVBoxLayout(results);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    resultsLayout->addWidget(m_verdict);
    resultsLayout->addWidget(m_designTable);
    resultsLayout->addWidget(m_barSetsTable);
    resultsLayout->addWidget(m_notes);
    resultsLayout->addStretch(1);
    return results;
}

void DesignPage::retranslate()
{
    for (int i = 0; i < m_codeBox->count(); ++i)
        m_codeBox->setItemText(i, calcText(kDesignCodes[std::size_t(i)].name));
    m_momentBox->setPlaceholderText(tr("none"));
    m_momentBox->setToolTip(tr("The design moment Mu in kN·m, with a period or a comma as "
                               "the decimal mark; empty for none"));
    m_codeLabel->setText(tr("&Code:"));
    m_momentLabel->setText(tr("&Mu (kN·m):"));
    m_detailingLabel->setText(tr("&Bars (mm):"));
    m_coverLabel->setText(tr("cover cc"));
    m_stirrupLabel->setText(tr("stirrup ds"));
    m_aggregateLabel->setText(tr("aggregate dagg"));
    const BarDetailing defaults;
    m_coverBox->setToolTip(tr("The clear cover cc to the stirrup, mm; empty for %1 mm")
                                   .arg(shownNumber(numberToText(defaults.cover))));
    m_stirrupBox->setToolTip(tr("The diameter ds of the stirrup, mm; empty for %1 mm")
                                     .arg(shownNumber(numberToText(defaults.stirrup))));
    m_aggregateBox->setToolTip(tr("The largest size dagg of the aggregate, mm; empty for %1 mm")
                                       .arg(shownNumber(numberToText(defaults.aggregate))));
    m_detailingNote->setText(tr("%1 Its default is used.").arg(calcText(kDetailingSizeRule)));
    // The meaning last, where a narrow page cuts it rather than the value.
    m_designTable->setHorizontalHeaderLabels(
            {tr("Symbol"), tr("Value"), tr("Unit"), tr("Meaning")});
    m_barSetsHeaders = QStringList{tr("Bars for As,req"), tr("Area (mm²)"), tr("Chord needed (mm)"),
                                   tr("Chord at d (mm)"), tr("One layer"),  QString()};
    m_barSetsTable->setHorizontalHeaderLabels(m_barSetsHeaders);
    showDesignMomentNote();
}

DesignRequest DesignPage::designRequest() const
{
    DesignRequest request;
    const QByteArray key = m_codeBox->currentData().toString().toLatin1();
    request.code = parseDesignCode(std::string_view(key.constData(), std::size_t(key.size())))
                           .value_or(kDefaultDesignCode);
    request.MuKNm = readDesignMomentText(m_momentBox->text()).MuKNm;
    const BarDetailing defaults;
    const auto size = [](const QLineEdit *box, double byDefault) {
        return readDetailingSizeText(box->text()).mm.value_or(byDefault);
    };
    request.detailing.cover = size(m_coverBox, defaults.cover);
    request.detailing.stirrup = size(m_stirrupBox, defaults.stirrup);
    request.detailing.aggregate = size(m_aggregateBox, defaults.aggregate);
    return request;
}

void DesignPage::setDesignRequest(const DesignRequest &request)
{
    m_codeBox->setCurrentIndex(
            m_codeBox->findData(QString::fromLatin1(designCodeInfo(request.code).key)));
    // The box keeps what the user typed where it reads as the moment asked for.
    if (readDesignMomentText(m_momentBox->text()).MuKNm != request.MuKNm)
        m_momentBox->setText(request.MuKNm ? numberToQString(*request.MuKNm) : QString());
    const std::pair<QLineEdit *, double> sizes[] = {
            {m_coverBox, request.detailing.cover},
            {m_stirrupBox, request.detailing.stirrup},
            {m_aggregateBox, request.detailing.aggregate},
    };
    for (const auto &[box, mm] : sizes) {
        if (readDetailingSizeText(box->text()).mm != mm)
            box->setText(numberToQString(mm));
    }
    showDesignMomentNote();
    showDetailingNote();
}

void DesignPage::setRequestChanged(std::function<void()> requestChanged)
{
    m_requestChanged = std::move(requestChanged);
}

void DesignPage::showDetailingNote()
{
    const QLineEdit *const boxes[] = {m_coverBox, m_stirrupBox, m_aggregateBox};
    const bool valid = std::all_of(std::begin(boxes), std::end(boxes), [](const QLineEdit *box) {
        return readDetailingSizeText(box->text()).valid;
    });
    m_detailingNote->setVisible(!valid);
}

void DesignPage::showDesignMomentNote()
{
    const bool valid = readDesignMomentText(m_momentBox->text()).valid;
    m_momentNote->setText(tr("%1 No Mu is used.").arg(calcText(kDesignMomentRule)));
    m_momentNote->setVisible(!valid);
}

void DesignPage::setCalculation(const Calculation *calc, const Report *report)
{
    const DesignCheck *check = calc && calc->design ? &*calc->design : nullptr;
    m_designTable->setRowCount(0);
    m_barSetsTable->setRowCount(0);
    m_notes->clear();
    if (!check) {
        setVerdict(m_verdict, Verdict::None,
                   calc ? tr("No design check was asked for with this calculation.")
                        : WorkingWindow::noCalculationText());
        m_barSetsTable->hide();
        m_chart->setChart(designChart(calc));
        return;
    }

    const DesignReport &design = *report->design;
    showVerdict(design);
    // The notes in three paragraphs: As,req and its bars; the code's rules beside the window's;
    // the cracking moment and the minimum steel.
    QStringList required = fillDesignTable(design);
    fillBarSets(*check, design, required);
    QStringList rules = rulesNotes(*windowDifference(*calc), design);
    QStringList cracking = crackingNotes(design);
    QStringList cautions = cautionNotes(design);
    QStringList scope{shownNoteText(design, DesignNote::Kind::Scope)};
    QStringList notes;
    for (const QStringList *paragraph : {&cautions, &required, &rules, &cracking, &scope}) {
        if (!paragraph->isEmpty())
            notes << engineersText(paragraph->join(QLatin1Char(' ')));
    }
    m_notes->setText(notes.join(QLatin1Char('\n')));

    m_chart->setChart(designChart(calc));
}

void DesignPage::showVerdict(const DesignReport &design)
{
    QStringList failures;
    for (const CalcText &failure : design.failures)
        failures << calcText(failure);
    if (const Row *ok = rowWithValue(design.rows, RowId::Ok)) {
        const QString word = calcText(*design.verdict);
        QString text = QStringLiteral("<b style=\"font-size: large\">%1</b>").arg(word);
        for (const QString &failure : failures)
            text += QStringLiteral("<br>") + failure.toHtmlEscaped();
        setVerdict(m_verdict, ok->value.flag ? Verdict::Ok : Verdict::NotOk, text);
    } else if (!failures.isEmpty()) {
        setVerdict(m_verdict, Verdict::NotOk,
                   failures.join(QLatin1Char('\n'))
                           .toHtmlEscaped()
                           .replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    } else {
        setVerdict(m_verdict, Verdict::None,
                   tr("The beam limit, the minimum steel and the bars as given hold. Type Mu "
                      "for the check against the design moment and the least tension steel."));
    }
}

QStringList DesignPage::fillDesignTable(const DesignReport &design)
{
    QStringList required;
    const DesignNote *requiredArea = findNote(design.notes, DesignNote::Kind::RequiredArea);
    if (requiredArea && !englishText(requiredArea->text).empty()) {
        // A note that names As,req itself is shown as it is, in every language.
        const QString note = calcText(requiredArea->text);
        // A sentence of its own in the paragraph.
        required << (std::string_view(requiredArea->text.source).starts_with("As,req")
                             ? note
                             : tr("As,req: %1").arg(note))
                        + (note.endsWith(u'.') ? QString() : QStringLiteral("."));
    }
    for (const Row &row : design.rows) {
        // The note on As,req is said below the table.
        if (row.id == RowId::AsRequiredNote)
            continue;
        const RowInfo &info = row.info();
        const bool isNumber = row.value.kind == RowValue::Kind::Number;
        const int at = m_designTable->rowCount();
        m_designTable->insertRow(at);
        const auto item = [&](int column, const QString &text) {
            auto *cell = new QTableWidgetItem(text);
            if (column == 1 && isNumber)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_designTable->setItem(at, column, cell);
            return cell;
        };
        item(0, QString::fromUtf8(info.symbol))
                ->setData(kDesignKeyRole, QString::fromLatin1(info.key));
        // The words of a row (a code's name, a strain class, holds or not) are the calculation's
        // marked texts; a number is no text of a language, but a power of ten is written raised.
        QTableWidgetItem *value
                = item(1, isNumber ? engineersText(shownRowText(row)) : shownRowText(row));
        item(2, row.value.isBlank() ? QString() : shownUnit(info.unit));
        // The meaning with the clause of its rule.
        QString meaning = calcText(row.meaning);
        if (row.clause)
            meaning = tr("%1 (%2)").arg(meaning, calcText(row.clause));
        meaning = engineersText(meaning);
        item(3, meaning)->setToolTip(meaning);
        if (row.value.kind == RowValue::Kind::Flag) {
            QFont bold = value->font();
            bold.setBold(true);
            value->setFont(bold);
            value->setForeground(row.value.flag ? QColor(0x1b, 0x5e, 0x20)
                                                : QColor(0xb7, 0x1c, 0x1c));
        }
    }
    return required;
}

void DesignPage::fillBarSets(const DesignCheck &check, const DesignReport &design,
                             QStringList &required)
{
    // Every bar set that gives As,req: the one proposed first and marked, then the others by
    // bar size.
    const std::vector<BarSet> none;
    const std::vector<BarSet> &all = check.requiredBars ? check.requiredBars->sets : none;
    const BarSet *proposed = proposedBarSet(all);
    std::vector<const BarSet *> sets;
    if (proposed)
        sets.push_back(proposed);
    for (const BarSet &set : all) {
        if (&set != proposed)
            sets.push_back(&set);
    }
    m_barSetsTable->setRowCount(int(sets.size()));
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const BarSet &set = *sets[i];
        const QString cells[] = {
                QStringLiteral("%1 D%2").arg(set.count).arg(set.db),
                shownNumber(formatFixed(set.area, 0)),
                shownNumber(formatFixed(set.chordNeeded, 1)),
                set.chord ? shownNumber(formatFixed(*set.chord, 1)) : QString::fromUtf8(kNoValue),
                set.fitsOneLayer ? tr("fits") : tr("does not fit"),
                &set == proposed ? tr("\u2190 proposed") : QString(),
        };
        for (int column = 0; column < 6; ++column) {
            auto *cell = new QTableWidgetItem(cells[column]);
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
    for (const DesignNote::Kind kind :
         {DesignNote::Kind::NoBarSetFits, DesignNote::Kind::BarSets}) {
        if (const DesignNote *note = findNote(design.notes, kind))
            required << calcText(asSentence(note->text));
    }
}

void DesignPage::fitTables()
{
    fitRowHeight(m_designTable);
    fitRowHeight(m_barSetsTable);
    for (const int column : {0, 1, 2})
        m_designTable->resizeColumnToContents(column);
    wrapBarSetsHeader();
    m_barSetsTable->resizeColumnsToContents();
    // The Mu box as wide as a long moment or the word for none, in its face.
    const QFontMetrics boxMetrics = m_momentBox->fontMetrics();
    m_momentBox->setMaximumWidth(
            std::max(boxMetrics.horizontalAdvance(QStringLiteral("0000000.000")),
                     boxMetrics.horizontalAdvance(m_momentBox->placeholderText()))
            + 16);
    m_split->setFirstWidth(resultsWidth());
    // The page never narrower than its results with every column whole.
    m_scroll->setMinimumWidth(m_split->minimumSizeHint().width()
                              + m_scroll->verticalScrollBar()->sizeHint().width());
    fitHeights();
}

void DesignPage::wrapBarSetsHeader()
{
    // A header's words on as many lines as keep it no wider than its column's texts, or than its
    // longest word: the bar sets take no more width than their numbers need.
    const QTableWidget *table = m_barSetsTable;
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 1;
    const QFontMetrics header(table->horizontalHeader()->font());
    for (int column = 0; column < table->columnCount(); ++column) {
        int widest = 0;
        for (int row = 0; row < table->rowCount(); ++row) {
            const QTableWidgetItem *cell = table->item(row, column);
            widest = std::max(widest,
                              QFontMetrics(cell->font()).horizontalAdvance(cell->text()) + margins);
        }
        const QStringList words = m_barSetsHeaders.value(column).split(QLatin1Char(' '));
        QStringList lines;
        for (const QString &word : words) {
            const QString longer = lines.isEmpty() ? word : lines.last() + QLatin1Char(' ') + word;
            if (!lines.isEmpty() && header.horizontalAdvance(longer) <= widest)
                lines.last() = longer;
            else
                lines << word;
        }
        m_barSetsTable->horizontalHeaderItem(column)->setText(lines.join(QLatin1Char('\n')));
    }
}

void DesignPage::fitHeights()
{
    // Each table as high as its rows, each row as high as its texts at the width its columns
    // have now.
    bool changed = false;
    for (QTableWidget *table : {m_designTable, m_barSetsTable}) {
        table->resizeRowsToContents();
        int height = 2 * table->frameWidth() + table->horizontalHeader()->sizeHint().height();
        for (int row = 0; row < table->rowCount(); ++row)
            height += table->rowHeight(row);
        if (table->minimumHeight() != height || table->maximumHeight() != height) {
            table->setFixedHeight(height);
            changed = true;
        }
    }
    // The verdict and the notes wrap: each as high as its lines at the width it has, for the
    // page's least height counts what their sizes ask for, not the lines at that width.
    for (QLabel *label : {m_verdict, m_notes}) {
        const int height = label->text().isEmpty() ? 0 : label->heightForWidth(label->width());
        if (label->minimumHeight() != height || label->maximumHeight() != height) {
            label->setFixedHeight(height);
            changed = true;
        }
    }
    // The page takes the results' new height: the scroll area lays out what it holds anew.
    if (changed) {
        m_split->updateGeometry();
        QCoreApplication::postEvent(m_scroll, new QEvent(QEvent::LayoutRequest));
    }
}

void DesignPage::fitHeightsSoon()
{
    if (m_fitPending)
        return;
    m_fitPending = true;
    QMetaObject::invokeMethod(
            this,
            [this] {
                m_fitPending = false;
                fitHeights();
            },
            Qt::QueuedConnection);
}

bool DesignPage::eventFilter(QObject *watched, QEvent *event)
{
    // Another width wraps the notes onto another number of lines.
    if (event->type() == QEvent::Resize
        && static_cast<QResizeEvent *>(event)->oldSize().width()
                != static_cast<QResizeEvent *>(event)->size().width())
        fitHeights();
    return QWidget::eventFilter(watched, event);
}

int DesignPage::resultsWidth() const
{
    // The design table's symbols, values and units whole, and room for a meaning, which shows
    // whole in its tooltip where it is longer; every column of the bar sets whole.
    const int design
            = tableWidth(m_designTable,
                         kLeastMeaningCharacters * m_designTable->fontMetrics().averageCharWidth());
    const int barSets = tableWidth(m_barSetsTable,
                                   m_barSetsTable->columnWidth(m_barSetsTable->columnCount() - 1));
    return std::max(design, m_barSetsTable->rowCount() > 0 ? barSets : 0);
}

QString DesignPage::copyText() const
{
    QString text = TableCopy::selectedRowsText(m_designTable);
    if (m_barSetsTable->rowCount() > 0)
        text += QLatin1Char('\n') + TableCopy::allRowsText(m_barSetsTable->model());
    return text;
}
