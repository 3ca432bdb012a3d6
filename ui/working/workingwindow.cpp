/*
 * Shows one calculation on four tabbed pages and does the work of filling them only when the
 * window can be seen. showCalculation stores the calculation and fills at once if visible;
 * otherwise showEvent does it later, with m_filled telling whether it is still due. Each filling
 * builds one report, shares it among the summary, the values and the design page, and then fits
 * the tables. Marking the values stale only shows a note and leaves the pages as they are. The
 * window's frame is stored per screen when it is hidden, and placeBeside reads it back.
 */
#include "ui/working/workingwindow.h"

#include "ui/appearance.h"
#include "ui/working/designpage.h"
#include "ui/working/pageparts.h"
#include "ui/working/searchpage.h"
#include "ui/working/sectionview.h"
#include "ui/working/valuespage.h"

#include "data/calctext.h"
#include "data/usersettings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

using namespace tarvo;

namespace {

// These are tab indexes, so their order must be that of the addTab calls in the constructor;
// retranslate and copyPage rely on it.
enum Page { ValuesPageIndex, SectionPageIndex, SearchPageIndex, DesignPageIndex };

// The orientation with its stored caption: "Tipe 1 (apex compressed)".
QString orientationText(SectionType type)
{
    return WorkingWindow::tr("%1 (%2)").arg(QString::fromUtf8(orientationInfo(type).caption),
                                            orientationCompressed(type));
}

} // namespace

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
    m_warnings->setStyleSheet(warningStyle());
    m_warnings->hide();

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    // The pages are made without a parent, since addTab gives them to the tab widget. Their titles
    // stay empty until retranslate sets them.
    m_valuesPage = new ValuesPage;
    m_pages->addTab(m_valuesPage, QString());
    m_sectionPage = new SectionView;
    m_sectionPage->setObjectName(QStringLiteral("sectionView"));
    m_pages->addTab(m_sectionPage, QString());
    m_searchPage = new SearchPage;
    m_pages->addTab(m_searchPage, QString());
    m_designPage = new DesignPage;
    m_designPage->setObjectName(QStringLiteral("designPage"));
    m_designPage->setRequestChanged([this] { emit designRequestChanged(designRequest()); });
    m_pages->addTab(m_designPage, QString());

    m_copyButton = new QPushButton(this);
    m_copyButton->setObjectName(QStringLiteral("copyButton"));
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    connect(m_copyButton, &QPushButton::clicked, this, &WorkingWindow::copyPage);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    // A plain window, unlike a dialog, does not close at the cancel key by itself.
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("statusLine"));
    m_status->setTextFormat(Qt::RichText);
    m_status->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_status->setWordWrap(true);
    // The label does not open links on its own, so a clicked one is passed to the desktop here.
    connect(m_status, &QLabel::linkActivated, this,
            [](const QString &link) { QDesktopServices::openUrl(QUrl(link)); });
    m_status->hide();

    auto *buttons = new QHBoxLayout;
    m_buttons = buttons;
    buttons->addStretch();
    buttons->addWidget(m_copyButton);
    buttons->addWidget(m_closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_staleNote);
    layout->addWidget(m_warnings);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_status);
    layout->addLayout(buttons);

    resize(880, 640);
    // Has to come after all the widgets are made, as it sets their texts. The call after it only
    // resets the state, because the window is not visible yet; the first show fills the pages.
    retranslate();
    showCalculation(nullptr);
}

void WorkingWindow::retranslate()
{
    setWindowTitle(tr("Working \u2013 Triangle beam with double rebar"));
    m_staleNote->setText(staleText());
    m_pages->setTabText(ValuesPageIndex, tr("Values"));
    m_pages->setTabText(SectionPageIndex, tr("Section"));
    m_pages->setTabText(SearchPageIndex, tr("Search"));
    m_pages->setTabText(DesignPageIndex, tr("Design"));
    m_copyButton->setText(tr("Copy"));
    m_copyButton->setToolTip(tr("Copies the table shown as tab-separated text for a spreadsheet "
                                "(its selected rows, or all), or the drawing as a picture"));
    m_closeButton->setText(tr("Close"));
    m_valuesPage->retranslate();
    m_designPage->retranslate();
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
        // The button is the context of the connection, so the connection ends with the button and
        // the captured pointer is not used after it is gone.
        connect(action, &QAction::changed, button, follow);
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        // With the stretch at 0 and Copy at 1, two actions go in at 1 and 2 and push Copy to 3.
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

void WorkingWindow::showCalculation(std::shared_ptr<const Calculation> calculation)
{
    m_calculation = std::move(calculation);
    m_stale = false;
    // Cleared even while the window is hidden, so that the next showEvent knows the pages still
    // hold the previous calculation.
    m_filled = false;
    showStale();
    if (isVisible())
        fill();
}

void WorkingWindow::markStale()
{
    // Without a calculation there are no values to be out of date, so the note stays hidden.
    m_stale = m_calculation != nullptr;
    showStale();
}

void WorkingWindow::showStale()
{
    m_staleNote->setVisible(m_stale);
}

void WorkingWindow::showEvent(QShowEvent *event)
{
    // Show events also come when a minimized window is restored; m_filled keeps those from
    // building the report again.
    QWidget::showEvent(event);
    if (!m_filled)
        fill();
}

void WorkingWindow::fill()
{
    m_filled = true;
    // Holds the report for this call only: the pointer passed to the pages is valid until fill
    // returns, and is null when there is no calculation.
    std::optional<Report> made;
    if (m_calculation)
        made = buildReport(*m_calculation);
    const Report *report = made ? &*made : nullptr;
    m_sectionPage->setCalculation(m_calculation);
    m_searchPage->setCalculation(m_calculation);
    fillSummary(report);
    m_valuesPage->setCalculation(m_calculation.get(), report);
    m_designPage->setCalculation(m_calculation.get(), report);
    // Comes last because the widths are measured from the texts just filled in.
    fitTables();
}

void WorkingWindow::fillSummary(const Report *made)
{
    const Calculation *calc = m_calculation.get();
    if (!calc || !made) {
        m_summary->setText(noCalculationText());
        m_warnings->hide();
        return;
    }

    const Report &report = *made;
    QString summary = orientationText(calc->type) + QStringLiteral(": ");
    // Without a result there is no moment to state, so the orientation is followed by the status
    // alone.
    if (calc->result.hasResult)
        summary += QStringLiteral("%1, %2").arg(
                QString::fromStdString(momentStatement(shownNumber(report.moment).toStdString(),
                                                       {.writtenUnit = true})),
                calcText(report.status));
    else
        summary += calcText(report.status);
    m_summary->setText(summary);

    QStringList warnings;
    for (const CalcText &warning : report.warnings)
        warnings << QStringLiteral("\u26a0 ") + engineersText(calcText(warning));
    m_warnings->setText(warnings.join(QLatin1Char('\n')));
    // Follows the new list, so warnings of an earlier calculation do not linger when this one has
    // none.
    m_warnings->setVisible(!warnings.isEmpty());
}

void WorkingWindow::fitTables()
{
    m_valuesPage->fitTable();
    m_designPage->fitTables();
    m_searchPage->fitTable();
}

void WorkingWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Another face or style, the desktop's or the user's: the texts take other widths.
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) && m_filled)
        fitTables();
    // Another language: every text of the window, and its pages filled anew in it.
    if (event->type() == QEvent::LanguageChange && m_pages) {
        // The fixed texts change at once. The pages' contents are made again by fill, now if the
        // window is visible and otherwise at its next show. The calculation and its stale mark are
        // kept.
        retranslate();
        m_filled = false;
        if (isVisible())
            fill();
    }
}

DesignRequest WorkingWindow::designRequest() const
{
    return m_designPage->designRequest();
}

void WorkingWindow::setDesignRequest(const DesignRequest &request)
{
    m_designPage->setDesignRequest(request);
}

void WorkingWindow::copyPage()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    switch (m_pages->currentIndex()) {
    case ValuesPageIndex:
        clipboard->setText(m_valuesPage->copyText());
        break;
    case SectionPageIndex:
        // Ratio 2 gives the picture twice the widget's pixels each way, whatever the ratio of the
        // screen.
        clipboard->setImage(m_sectionPage->picture(2));
        break;
    case SearchPageIndex:
        clipboard->setText(m_searchPage->copyText());
        break;
    case DesignPageIndex:
        clipboard->setText(m_designPage->copyText());
        break;
    default:
        break;
    }
}

namespace {

// The margins of a window's frame around its client area; none while the window system has
// not framed it.
QMargins frameMargins(const QWidget *window)
{
    // A frame starting at x = 100 around a client area starting at 108 gives a left margin of 8.
    // QRect's right and bottom name the last pixel inside, for both rectangles alike, so their
    // differences need no correction.
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

} // namespace

QString WorkingWindow::placeKey(const QScreen *screen)
{
    // A screen's name may hold the settings' separators ("\\.\DISPLAY1" on Windows).
    const QString name = QString::fromLatin1(
            QUrl::toPercentEncoding(QStringLiteral("%1 %2x%3")
                                            .arg(screen->name())
                                            .arg(screen->geometry().width())
                                            .arg(screen->geometry().height())));
    // A screen "DP 1" of 1920 by 1080 gives "workingWindow/place-DP%201%201920x1080". The size is
    // part of the key, so a place kept at one resolution is not used at another.
    return QStringLiteral("workingWindow/place-") + name;
}

void WorkingWindow::placeBeside(const QWidget *window, const QRect &clear)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    // Before this window is first shown its frame is not known; the main window's, framed by
    // the same window system, stands for it.
    const QMargins margins = isVisible() ? frameMargins(this) : frameMargins(window);
    const QRect room = availableRoom(*screen);
    // From here on sizes include the frame: a minimum of 400 by 300 with margins of 8, 31, 8 and 8
    // becomes 416 by 339. The stored rectangle is a frame as well, so the two can be compared.
    const QSize least = minimumSizeHint().expandedTo(minimumSize()).grownBy(margins);
    QRect frame;
    if (const QRect last = userSettingValue(placeKey(screen)).toRect(); last.isValid()) {
        // Where it was, as large as it was, within the screen.
        frame = keptInside(
                QRect(last.topLeft(), last.size().expandedTo(least).boundedTo(room.size())), room);
    } else {
        frame = frameBeside(window->frameGeometry(), clear, size().grownBy(margins), least, room);
    }
    // setGeometry takes the client area, so the margins added above come off again; leaving them
    // on would make the window grow by its frame at each placing.
    setGeometry(frame.marginsRemoved(margins));
    m_placed = true;
}

// Stores the frame only once placeBeside has run, so a position the window system chose by itself
// is not kept. The key is that of the screen this window is on when it is hidden.
void WorkingWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // What the user made of it, not a place of a window the system hides on its own.
    if (m_placed && !event->spontaneous() && screen())
        keepUserSettingValues({{placeKey(screen()), frameGeometry()}});
}

// Tries the right of the main window, then its left, then the left of the clear area, and takes
// the first with room for the least width. In the third case the window may cover part of the main
// window but not the clear area.
QRect WorkingWindow::frameBeside(const QRect &main, const QRect &clear, QSize wanted, QSize least,
                                 const QRect &room)
{
    const int gap = 8;
    const QSize size = wanted.boundedTo(room.size());
    // size is already held to the room, so on a screen narrower than the least width the demand
    // shrinks with it.
    const int leastWidth = std::min(least.width(), size.width());
    // With a room from 0 to 1919 and a main window from 200 to 1199, this gives 1919 - 1199 - 8 =
    // 712. A wanted width of 896 is cut to 712 and starts at 1208, so the frame ends exactly at
    // 1919.
    const int rightRoom = room.right() - main.right() - gap;
    const int leftRoom = main.left() - gap - room.left();
    const int clearRoom = clear.left() - gap - room.left();
    QRect frame(QPoint(room.left(), main.top()), size);
    if (rightRoom >= leastWidth) {
        frame.setWidth(std::min(size.width(), rightRoom));
        frame.moveLeft(main.right() + 1 + gap);
    } else if (leftRoom >= leastWidth) {
        frame.setWidth(std::min(size.width(), leftRoom));
        frame.moveRight(main.left() - 1 - gap);
    } else if (clearRoom >= leastWidth) {
        frame.setWidth(std::min(size.width(), clearRoom));
        frame.moveRight(clear.left() - 1 - gap);
    } else {
        // No place is wide enough, so the window overlaps the main one at its least width, on the
        // side with more room. The frame already starts at the room's left edge, so only the right
        // side needs a move.
        frame.setWidth(leastWidth);
        if (rightRoom > leftRoom)
            frame.moveRight(room.right());
    }
    return keptInside(frame, room);
}
