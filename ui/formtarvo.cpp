#include "ui/formtarvo.h"

#include "ui/aboutbox.h"
#include "ui/appearance.h"
#include "ui/languagemenu.h"
#include "ui/menukey.h"
#include "ui/sheetcommands.h"
#include "ui/statustexts.h"
#include "ui/storedlayout.h"
#include "ui/tabstrip.h"
#include "ui/working/workingwindow.h"

#include "report/report.h"
#include "data/calctext.h"
#include "calc/calculation.h"
#include "data/inputfile.h"
#include "data/language.h"
#include "data/platform.h"
#include "data/numbertext.h"
#include "data/showntext.h"
#include "data/usersettings.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

using namespace tarvo;

namespace {

// The key that opens the working window, F4: Qt binds no standard key to it (only Ctrl+F4 and
// Alt+F4 close windows on Windows), a line box edits nothing with it, and it is none of the
// focus walk's Tab, Enter and Escape, so it works from inside a box and changes nothing there.
const QKeySequence kWorkingKey(Qt::Key_F4);

QString workingHint()
{
    return formTarvo::tr("Double-click, or press %1, for the working of this calculation.")
            .arg(kWorkingKey.toString(QKeySequence::NativeText));
}

} // namespace

formTarvo::formTarvo(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("formTarvo"));
    setWindowIcon(programIcon());
    setFont(controlFont());
    // The window's own colour, white, shows in the margins between the controls; the frames
    // keep the usual face colour.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    setGeometry(233, 175, 533, 381);
    m_settingsFault = userSettingsFault();
    m_designRequest.code = rememberedDesignCode().value_or(kDefaultDesignCode);
    m_designRequest.detailing = rememberedBarDetailing();

    createControls();
    setTabOrder();
    connectHandlers();
    createWorkingAccess();
    createSheetAccess();
    addMenuKey(this);
    createLanguageMenu();
    createAbout();
    retranslate();
    load();
    m_inputBoxes.front()->setFocus();
}

void formTarvo::createControls()
{
    createStoredControls(this);
    // The controls the handlers use, by their stored names.
    const auto take = [this](auto *&member, const char *name) {
        member = findChild<std::remove_reference_t<decltype(member)>>(QLatin1String(name));
        Q_ASSERT(member);
    };
    take(m_orientationTabs, "SSTab1");
    take(m_momentLabel, "Label9");
    take(m_statusLabel, "Label10");
    take(m_runButton, "Command1");
    for (int i = 0; i < kInputCount; ++i)
        take(m_inputBoxes[std::size_t(i)], qPrintable(QStringLiteral("Text%1").arg(i + 1)));
}

void formTarvo::setTabOrder()
{
    // The stored order: Text1, Text2, Text3, Text7, Text8, Text4, Text5, SSTab1, Command1, Text6.
    QList<QWidget *> order;
    for (const int number : {1, 2, 3, 7, 8, 4, 5})
        order << m_inputBoxes[std::size_t(number - 1)];
    order << m_orientationTabs << m_runButton << m_inputBoxes[5];
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void formTarvo::connectHandlers()
{
    // The box-change rule: a box's value is the leading number of its text at all times;
    // a value other than 0 makes the shown result stale.
    const auto &boxes = m_inputBoxes;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto value = kInputFields[i];
        connect(boxes[i], &QLineEdit::textChanged, this, [this, value](const QString &text) {
            markOutdated();
            m_section.*value = parseLeadingNumber(text);
            if (m_section.*value != 0)
                Kosongkan();
            showWarningCue();
        });
    }
    connect(m_runButton, &QPushButton::clicked, this, &formTarvo::Hitung);
    connect(m_orientationTabs, &TabStrip::currentChanged, this, &formTarvo::Hitung);
    connect(m_orientationTabs, &TabStrip::doubleClicked, this, &formTarvo::Kosongkan);
}

void formTarvo::load()
{
    // What a save cut off by a kill left behind; a save under way is never so old.
    const QString fileName = QString::fromLatin1(kInputFileName);
    removeStaleTemporaries(fileName);
    removeStaleTemporaries(fileName + QLatin1String(kBackupSuffix));
    const ReadOutcome read = bacaData(m_section);
    // Its text is kept before the first save writes the values over it.
    if (read.readable && !read.whole)
        m_textToKeep = read.text;
    std::size_t valuesToShow = kInputFields.size();
    if (read.missing) {
        // The very first start: an example section to begin from.
        m_section = sectionWithInputs(kFirstStartInputs);
    } else if (!read.ok) {
        valuesToShow = std::size_t(read.valuesRead);
    }

    const auto &boxes = m_inputBoxes;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->setText(i < valuesToShow ? numberToQString(m_section.*kInputFields[i])
                                           : QString());
    }

    if (read.ok || read.missing) {
        Hitung();
        return;
    }
    // The file is left as it is until the user calculates.
    m_momentLabel->clear();
    if (!read.readable)
        m_fileStatus = kCannotReadDefaultFile;
    else if (read.empty)
        m_fileStatus = kDefaultFileEmpty;
    else
        m_fileStatus = kDefaultFilePartlyRead;
    m_fileValuesRead = read.valuesRead;
    showFileStatus();
    m_statusLabel->setToolTip(read.error);
}

void formTarvo::showFileStatus()
{
    QString text = QCoreApplication::translate(kStatusTextContext, m_fileStatus);
    if (m_fileStatus == kDefaultFilePartlyRead)
        text = text.arg(m_fileValuesRead).arg(kInputCount);
    m_statusLabel->setText(text);
}

void formTarvo::Hitung()
{
    auto calculation = std::make_shared<const Calculation>(calculate(
            m_section, sectionTypeOfTab(m_orientationTabs->currentIndex()), m_designRequest));
    const CapacityResult &result = calculation->result;
    m_momentLabel->setText(QString::fromStdString(momentText(result)));
    m_statusLabel->setText(statusCaption(result));
    m_statusLabel->setToolTip(QString());
    m_fileStatus = nullptr;

    m_calculation = std::move(calculation);
    m_calculationCurrent = true;
    m_resultShown = true;
    showWarningCue();
    if (m_workingWindow)
        m_workingWindow->showCalculation(m_calculation);
    emit calculated();

    if (m_textToKeep) {
        const KeepOutcome kept = keepReadData(*m_textToKeep);
        if (!kept.ok && !kept.changed) {
            warnNotSaved(tr("its text, not read whole, cannot be kept in default.txt.bak: %1")
                                 .arg(kept.error));
            return;
        }
        m_textToKeep.reset();
        m_fileTextKept = kept.ok;
        m_fileChangedBeforeKept = kept.changed;
        showWarningCue();
    }
    const WriteOutcome saved = saveData(m_section);
    if (!saved.ok)
        warnNotSaved(saved.error);
}

void formTarvo::Kosongkan()
{
    m_momentLabel->setText(QString());
    m_statusLabel->setText(QString());
    m_resultShown = false;
    m_fileStatus = nullptr;
    markOutdated();
    showWarningCue();
}

void formTarvo::markOutdated()
{
    if (!m_calculationCurrent)
        return;
    m_calculationCurrent = false;
    if (m_workingWindow)
        m_workingWindow->markStale();
    emit calculationOutdated();
}

void formTarvo::setDesignRequest(const DesignRequest &request)
{
    // A Mu typed on to the same number ("150" to "150,0") asks for nothing new.
    const bool sameDetailing = request.detailing == m_designRequest.detailing;
    if (request.code == m_designRequest.code && request.MuKNm == m_designRequest.MuKNm
        && sameDetailing)
        return;
    if (request.code != m_designRequest.code) {
        const WriteOutcome kept = rememberDesignCode(request.code);
        m_designCodeNotSaved = kept.ok ? QString() : kept.error;
    }
    if (!sameDetailing) {
        const WriteOutcome kept = rememberBarDetailing(request.detailing);
        m_detailingNotSaved = kept.ok ? QString() : kept.error;
    }
    m_designRequest = request;
    if (!m_calculation) {
        showWarningCue();
        return;
    }
    auto checked = std::make_shared<Calculation>(*m_calculation);
    checkDesign(*checked, m_designRequest);
    m_calculation = std::move(checked);
    showWarningCue();
    if (m_workingWindow) {
        m_workingWindow->showCalculation(m_calculation);
        if (!m_calculationCurrent)
            m_workingWindow->markStale();
    }
}

void formTarvo::createWorkingAccess()
{
    // The entry of the context menu, and its shortcut anywhere in the window.
    m_showWorkingAction = new QAction(this);
    m_showWorkingAction->setObjectName(QStringLiteral("showWorkingAction"));
    m_showWorkingAction->setShortcut(kWorkingKey);
    m_showWorkingAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_showWorkingAction, &QAction::triggered, this, &formTarvo::showWorking);
    addAction(m_showWorkingAction);

    // A double click on either result label opens it too. Label10's own tooltip is the reason
    // why default.txt was not read, so the hint is added to it only when it shows.
    m_momentLabel->installEventFilter(this);
    m_statusLabel->installEventFilter(this);
    // The boxes keep their edit menus, with the window's entries below; the pictures, which
    // keep their clicks from the tab strip, show the window's menu.
    for (QLineEdit *box : m_inputBoxes)
        box->installEventFilter(this);
    for (const char *name : {"Picture1", "Picture2"})
        findChild<QWidget *>(QLatin1String(name))->installEventFilter(this);

    // The warning sign sits at the right end of Frame3's title line, clear of its title and of
    // Label9.
    QWidget *frame = m_momentLabel->parentWidget();
    const int side = 12;
    m_warningCue = new QLabel(frame);
    m_warningCue->setObjectName(QStringLiteral("warningCue"));
    m_warningCue->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(side, side));
    m_warningCue->setGeometry(frame->width() - side - 8, 1, side, side);
    m_warningCue->setCursor(Qt::PointingHandCursor);
    m_warningCue->installEventFilter(this);
    m_warningCue->hide();
}

void formTarvo::createSheetAccess()
{
    const auto sheetAction = [this](const char *name, QKeySequence::StandardKey key, auto command) {
        auto *action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(m_calculation != nullptr);
        connect(action, &QAction::triggered, this, [this, command] {
            if (m_calculation)
                command(activeWindowOfMine(), *m_calculation);
        });
        connect(this, &formTarvo::calculated, action, [this, action] {
            action->setEnabled(true);
            updateSystemMenu();
        });
        addAction(action);
        return action;
    };
    m_saveSheetAction = sheetAction("saveSheetAction", QKeySequence::Save, &saveSheetWithDialog);
    m_printSheetAction
            = sheetAction("printSheetAction", QKeySequence::Print, &printSheetWithDialog);
    m_sheetDetailsAction = new QAction(this);
    m_sheetDetailsAction->setObjectName(QStringLiteral("sheetDetailsAction"));
    connect(m_sheetDetailsAction, &QAction::triggered, this,
            [this] { editSheetDetails(activeWindowOfMine()); });
    addAction(m_sheetDetailsAction);
}

void formTarvo::updateSystemMenu()
{
    // Only Windows has one, and only a window of its own platform (not of the offscreen one).
    if (QGuiApplication::platformName() != QLatin1String("windows") || !m_shownOnce)
        return;
    m_systemMenuActions.clear();
    const auto entry = [this](QAction *action) {
        m_systemMenuActions.append(action);
        QString text = action->text();
        // Its first letter is its access key, unless the text names one.
        if (!text.contains(QLatin1Char('&')))
            text.prepend(QLatin1Char('&'));
        if (!action->shortcut().isEmpty())
            text += QLatin1Char('\t') + action->shortcut().toString(QKeySequence::NativeText);
        return SystemMenuEntry{.command = int(m_systemMenuActions.size()),
                               .text = text,
                               .checked = action->isChecked(),
                               .enabled = action->isEnabled(),
                               .submenu = {}};
    };
    QList<SystemMenuEntry> entries{entry(m_showWorkingAction), entry(m_saveSheetAction),
                                   entry(m_printSheetAction), entry(m_sheetDetailsAction)};
    SystemMenuEntry languages{.command = 0,
                              .text = QLatin1Char('&') + m_languageMenu->title(),
                              .checked = false,
                              .enabled = true,
                              .submenu = {}};
    for (QAction *language : m_languageMenu->actions())
        languages.submenu.append(entry(language));
    entries << languages << entry(m_aboutAction);
    setSystemMenuEntries(quintptr(winId()), entries);
}

bool formTarvo::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    const int chosen = chosenSystemMenuEntry(eventType, message);
    if (chosen > 0 && chosen <= m_systemMenuActions.size()) {
        m_systemMenuActions[chosen - 1]->trigger();
        *result = 0;
        return true;
    }
    return QWidget::nativeEvent(eventType, message, result);
}

void formTarvo::createAbout()
{
    m_aboutAction = new QAction(this);
    m_aboutAction->setObjectName(QStringLiteral("aboutAction"));
    connect(m_aboutAction, &QAction::triggered, this, [this] { showAbout(activeWindowOfMine()); });
    addAction(m_aboutAction);
}

QMenu *formTarvo::languageMenu() const
{
    return m_languageMenu;
}

void formTarvo::createLanguageMenu()
{
    m_languageMenu = new LanguageMenu(this);
    connect(m_languageMenu, &LanguageMenu::chosen, this, [this](const WriteOutcome &kept) {
        m_languageNotSaved = kept.ok ? QString() : kept.error;
        showWarningCue();
    });
    addAction(m_languageMenu->menuAction());
}

void formTarvo::retranslate()
{
    // The stored captions: in English exactly as stored.
    setWindowTitle(tr("Triangle beam with double rebar (numerical programming)"));
    retranslateStoredControls(this);
    m_aboutAction->setText(tr("About %1\u2026").arg(programName()));
    m_showWorkingAction->setText(tr("Show working\u2026"));
    m_showWorkingAction->setToolTip(workingHint());
    m_momentLabel->setToolTip(workingHint());
    m_warningCue->setAccessibleName(tr("Warnings"));
    m_saveSheetAction->setText(tr("Save calculation sheet\u2026"));
    m_printSheetAction->setText(tr("Print\u2026"));
    m_sheetDetailsAction->setText(tr("Sheet details\u2026"));
    m_languageMenu->showCurrent();
    updateSystemMenu();
}

void formTarvo::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || !m_languageMenu)
        return;
    // The face is sized to the status texts, which are the language's.
    setFont(controlFont());
    retranslate();
    // Label10's texts follow the language.
    if (m_fileStatus)
        showFileStatus();
    else if (m_resultShown && m_calculation)
        m_statusLabel->setText(statusCaption(m_calculation->result));
    showWarningCue();
}

QWidget *formTarvo::activeWindowOfMine()
{
    if (m_workingWindow && m_workingWindow->isActiveWindow())
        return m_workingWindow;
    return this;
}

void formTarvo::showWarningCue()
{
    if (!m_warningCue)
        return;
    QStringList lines;
    // First, what a box reads of a text it reads in part ("27,5" as 27), which is its own
    // tooltip too.
    for (std::size_t i = 0; i < m_inputBoxes.size(); ++i) {
        const QString text = m_inputBoxes[i]->text();
        const QString reason = partReadReason(text);
        QString reading;
        if (!reason.isEmpty()) {
            reading = tr("%1 reads %2 of \u201c%3\u201d: %4")
                              .arg(QString::fromLatin1(kInputInfo[i].symbol),
                                   numberToQString(m_section.*kInputFields[i]), shownText(text),
                                   reason);
            lines << reading;
        }
        m_inputBoxes[i]->setToolTip(reading);
    }
    // A result left on screen by an edit that blanked nothing: a box emptied or set to 0.
    if (m_resultShown && !m_calculationCurrent)
        lines << staleResultText();
    // The warnings on the inputs and why the design check fails, as the report gathers them.
    if (m_resultShown && m_calculation) {
        for (const CalcText &caution : cautions(*m_calculation))
            lines << calcText(caution);
    }
    // The files behind the window, until the program ends.
    if (m_fileTextKept)
        lines << tr("default.txt was not read whole: its text is kept in default.txt.bak");
    if (m_fileChangedBeforeKept) {
        lines << tr("default.txt was not read whole, and another program wrote it before its "
                    "text could be kept: default.txt.bak is left as it was");
    }
    if (!m_settingsFault.isEmpty())
        lines << tr("The settings are not read: %1. The defaults apply.").arg(m_settingsFault);
    if (!m_languageNotSaved.isEmpty())
        lines << tr("The language choice cannot be saved: %1").arg(m_languageNotSaved);
    if (!m_designCodeNotSaved.isEmpty())
        lines << tr("The design code choice cannot be saved: %1").arg(m_designCodeNotSaved);
    if (!m_detailingNotSaved.isEmpty())
        lines << tr("The bar detailing cannot be saved: %1").arg(m_detailingNotSaved);
    const QString text = lines.join(QLatin1Char('\n'));
    m_warningCue->setToolTip(text + QStringLiteral("\n\n") + tr("Click for the working."));
    m_warningCue->setAccessibleDescription(text);
    m_warningCue->setVisible(!lines.isEmpty());
}

QString formTarvo::staleResultText()
{
    return tr("The boxes have changed since this result: press RUN");
}

QString formTarvo::partReadReason(const QString &text)
{
    // What follows the number read, up to the next letter or digit: a digit there means more
    // number that is not read; a letter, a unit or a remark.
    const qsizetype read = leadingNumberLength(text);
    qsizetype next = read;
    while (next < text.size() && !text.at(next).isLetterOrNumber())
        ++next;
    if (next == text.size() || !text.at(next).isDigit())
        return {};
    const QStringView between = QStringView(text).sliced(read, next - read);
    if (between.contains(QLatin1Char(',')))
        return tr("the decimal point is a period");
    if (between.contains(QLatin1Char('.')))
        return tr("a number has one decimal point");
    return tr("a box reads one number");
}

void formTarvo::showWorking()
{
    if (!m_workingWindow) {
        m_workingWindow = new WorkingWindow(this);
        m_workingWindow->addCommandButtons(
                {m_saveSheetAction, m_printSheetAction, m_sheetDetailsAction});
        m_workingWindow->setDesignRequest(m_designRequest);
        connect(m_workingWindow, &WorkingWindow::designRequestChanged, this,
                &formTarvo::setDesignRequest);
        m_workingWindow->showCalculation(m_calculation);
        if (!m_calculationCurrent)
            m_workingWindow->markStale();
        m_workingWindow->placeBeside(this, inputColumn());
    }
    m_workingWindow->show();
    m_workingWindow->raise();
    m_workingWindow->activateWindow();
}

void formTarvo::contextMenuEvent(QContextMenuEvent *event)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("contextMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(actions());
    menu->popup(event->globalPos());
    event->accept();
}

bool formTarvo::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        if (watched == m_momentLabel || watched == m_statusLabel) {
            showWorking();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (watched == m_warningCue
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            showWorking();
            return true;
        }
        break;
    case QEvent::ToolTip:
        if (watched == m_statusLabel) {
            const QString reason = m_statusLabel->toolTip();
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                               reason.isEmpty() ? workingHint()
                                                : reason + QLatin1Char('\n') + workingHint(),
                               m_statusLabel);
            return true;
        }
        break;
    case QEvent::ContextMenu: {
        auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        if (auto *box = qobject_cast<QLineEdit *>(watched)) {
            QMenu *menu = box->createStandardContextMenu();
            menu->setObjectName(QStringLiteral("boxContextMenu"));
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->addSeparator();
            menu->addActions(actions());
            menu->popup(menuEvent->globalPos());
            return true;
        }
        if (watched->objectName().startsWith(QLatin1String("Picture"))) {
            contextMenuEvent(menuEvent);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void formTarvo::warnNotSaved(const QString &reason)
{
    // One warning at a time: a later failure only updates it.
    if (!m_notSavedWarning) {
        m_notSavedWarning
                = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                  tr("The values were not saved."), QMessageBox::Ok, this);
        m_notSavedWarning->setObjectName(QStringLiteral("notSavedWarning"));
        m_notSavedWarning->setWindowModality(Qt::WindowModal);
    }
    m_notSavedWarning->setInformativeText(
            tr("Cannot write %1:\n%2")
                    .arg(shownPath(QDir::toNativeSeparators(QDir::current().absoluteFilePath(
                                 QString::fromLatin1(kInputFileName)))),
                         reason));
    // A warning of the start's save waits until the window is on screen, to open over it.
    if (isVisible())
        m_notSavedWarning->open();
    else
        m_warningWaits = true;
}

void formTarvo::closeEvent(QCloseEvent *event)
{
    // The working window goes with it, and remembers its place.
    if (m_workingWindow)
        m_workingWindow->close();
    QWidget::closeEvent(event);
}

void formTarvo::showEvent(QShowEvent *event)
{
    if (!m_shownOnce) {
        m_shownOnce = true;
        keepOnScreen();
        updateSystemMenu();
    }
    QWidget::showEvent(event);
    if (m_warningWaits) {
        m_warningWaits = false;
        QTimer::singleShot(0, m_notSavedWarning,
                           [warning = m_notSavedWarning] { warning->open(); });
    }
}

QRect formTarvo::inputColumn() const
{
    // From the top of Frame1 to the foot of RUN, in global coordinates.
    QRect column;
    for (const char *name : {"Frame1", "Frame2", "Frame3", "Command1"}) {
        const auto *control = findChild<QWidget *>(QLatin1String(name));
        column |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    }
    return column;
}

void formTarvo::keepOnScreen()
{
    // The window system's frame is known once the window exists, as it does when it is shown.
    const QRect frame = frameGeometry();
    const QScreen *on = QGuiApplication::screenAt(frame.center());
    if (!on)
        on = screen();
    if (!on)
        return;
    const QRect kept = keptInside(frame, availableRoom(*on));
    if (kept != frame)
        setGeometry(geometry().translated(kept.topLeft() - frame.topLeft()));
}

QString formTarvo::statusCaption(const CapacityResult &result)
{
    return result.hasResult ? windowVerdict(result.failureMode) : shownStatusText(result);
}

SectionType formTarvo::sectionTypeOfTab(int tabIndex)
{
    return tabIndex == 0 ? SectionType::Tipe1 : SectionType::Tipe2;
}
