#include "ui/formtarvo.h"

#include "ui/appearance.h"
#include "ui/pictureview.h"
#include "ui/sheetcommands.h"
#include "ui/tabstrip.h"
#include "ui/statustexts.h"
#include "ui/workingwindow.h"

#include "data/calctext.h"
#include "calc/calculation.h"
#include "data/inputfile.h"
#include "data/language.h"
#include "data/numbertext.h"
#include "data/showntext.h"
#include "data/usersettings.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

#include <cmath>

using namespace tarvo;

namespace {

// Places a control at its stored place and size, given in twips (15 twips a pixel at 96 dpi).
void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    const auto px = [](int twips) { return int(std::lround(twips / 15.0)); };
    widget->setGeometry(px(left), px(top), px(width), px(height));
}

// A picture box: a sunken frame showing the picture of an orientation at its natural size from
// the top-left.
QFrame *pictureBox(SectionType type)
{
    auto *box = new QFrame;
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(1);
    box->setAutoFillBackground(true);
    box->setBackgroundRole(QPalette::Base);
    // Clicks on the picture are not the tab strip's.
    box->setAttribute(Qt::WA_NoMousePropagation);
    auto *drawing = new PictureView(type, box);
    drawing->setGeometry(QRect(QPoint(box->frameWidth(), box->frameWidth()), drawing->sizeHint()));
    return box;
}

// The key that opens the working window, F4: Qt binds no standard key to it (only Ctrl+F4 and
// Alt+F4 close windows on Windows), a line box edits nothing with it, and it is none of the
// focus walk's Tab, Enter and Escape, so it works from inside a box and changes nothing there.
const QKeySequence kWorkingKey(Qt::Key_F4);

// The key that opens the context menu from the keyboard where there is no Menu key.
const QKeySequence kMenuKey(Qt::SHIFT | Qt::Key_F10);

QString workingHint()
{
    return formTarvo::tr("Double-click, or press %1, for the working of this calculation.")
            .arg(kWorkingKey.toString(QKeySequence::NativeText));
}

} // namespace

formTarvo::formTarvo(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("formTarvo"));
    setWindowTitle(QStringLiteral("Triangle beam with double rebar (numerical programming)"));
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
    createMenuKey();
    createLanguageMenu();
    retranslate();
    load();
    m_boxes.front()->setFocus();
}

namespace {

enum class Kind { TabStrip, Picture, Frame, Label, Box, Button };

// One stored control: its name, kind, caption (none for a picture, which shows its tab's
// orientation; for a box, the label that names it), container and place in twips.
struct StoredControl
{
    const char *name;
    Kind kind;
    const char *caption;
    const char *container;
    int left, top, width, height;
};

// The window's controls as stored, containers before what they hold.
constexpr StoredControl kControls[] = {
        {"SSTab1", Kind::TabStrip, "", "formTarvo", 60, 60, 5055, 5595},
        {"Picture1", Kind::Picture, "", "SSTab1", 105, 525, 4845, 4845},
        {"Picture2", Kind::Picture, "", "SSTab1", 105, 525, 4845, 4845},
        {"Frame1", Kind::Frame, "Section", "formTarvo", 5220, 60, 2700, 2655},
        {"Label1", Kind::Label, "b (mm)", "Frame1", 540, 345, 735, 285},
        {"Text1", Kind::Box, "Label1", "Frame1", 1200, 315, 1335, 285},
        {"Label2", Kind::Label, "h (mm)", "Frame1", 525, 735, 645, 330},
        {"Text2", Kind::Box, "Label2", "Frame1", 1200, 690, 1335, 285},
        {"Label3", Kind::Label, "d' (mm)", "Frame1", 525, 1125, 735, 285},
        {"Text3", Kind::Box, "Label3", "Frame1", 1200, 1065, 1335, 285},
        {"Label4", Kind::Label, "A's (mm2)", "Frame1", 400, 1500, 855, 285},
        {"Text4", Kind::Box, "Label4", "Frame1", 1200, 1440, 1335, 285},
        {"Label5", Kind::Label, "d (mm)", "Frame1", 525, 1850, 645, 285},
        {"Text5", Kind::Box, "Label5", "Frame1", 1200, 1815, 1335, 285},
        {"Label6", Kind::Label, "As (mm2)", "Frame1", 420, 2295, 750, 225},
        {"Text6", Kind::Box, "Label6", "Frame1", 1200, 2205, 1335, 330},
        {"Frame2", Kind::Frame, "Material", "formTarvo", 5220, 2790, 2700, 1065},
        {"Label7", Kind::Label, "fy (MPa)", "Frame2", 450, 315, 645, 240},
        {"Text7", Kind::Box, "Label7", "Frame2", 1200, 270, 1335, 285},
        {"Label8", Kind::Label, "fc (MPa)", "Frame2", 450, 630, 600, 195},
        {"Text8", Kind::Box, "Label8", "Frame2", 1200, 570, 1335, 285},
        {"Frame3", Kind::Frame, "Momen Nominal (kN-m)", "formTarvo", 5220, 3900, 2700, 1275},
        {"Label9", Kind::Label, "Label9", "Frame3", 210, 315, 2325, 540},
        {"Label10", Kind::Label, "Kondisi keruntuhan penampang.", "Frame3", 210, 945, 2325, 225},
        {"Command1", Kind::Button, "RUN", "formTarvo", 5220, 5265, 2700, 375},
};

} // namespace

void formTarvo::createControls()
{
    const QColor face = QPalette().color(QPalette::Window);
    // The controls made so far, by name, and the window itself as a container.
    QHash<QLatin1String, QWidget *> made{{QLatin1String("formTarvo"), this}};
    int tab = 0;
    for (const StoredControl &stored : kControls) {
        QWidget *container = made.value(QLatin1String(stored.container));
        Q_ASSERT(container);
        const QString caption = QString::fromUtf8(stored.caption);
        QWidget *control = nullptr;
        switch (stored.kind) {
        case Kind::TabStrip: {
            auto *strip = new TabStrip(container);
            QPalette p = strip->palette();
            p.setColor(QPalette::Window, p.color(QPalette::Button));
            strip->setPalette(p);
            strip->setAutoFillBackground(true);
            for (const OrientationInfo &orientation : kOrientations)
                strip->addTab(QString::fromUtf8(orientation.caption));
            control = strip;
            break;
        }
        case Kind::Picture: {
            QFrame *box = pictureBox(formTarvo::sectionTypeOfTab(tab));
            static_cast<TabStrip *>(container)->addToTab(tab++, box);
            control = box;
            break;
        }
        case Kind::Frame: {
            auto *frame = new QGroupBox(caption, container);
            QPalette p = frame->palette();
            p.setColor(QPalette::Window, face);
            frame->setPalette(p);
            frame->setAutoFillBackground(true);
            control = frame;
            break;
        }
        case Kind::Label: {
            // Labels show their text from the top-left corner of their stored box.
            auto *label = new QLabel(caption, container);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            control = label;
            break;
        }
        case Kind::Box: {
            auto *box = new QLineEdit(QLatin1String(stored.name), container);
            static_cast<QLabel *>(made.value(QLatin1String(stored.caption)))->setBuddy(box);
            control = box;
            break;
        }
        case Kind::Button: {
            auto *button = new QPushButton(caption, container);
            // Enter in a box does not press it.
            button->setAutoDefault(false);
            button->setDefault(false);
            control = button;
            break;
        }
        }
        control->setObjectName(QLatin1String(stored.name));
        placeTwips(control, stored.left, stored.top, stored.width, stored.height);
        made.insert(QLatin1String(stored.name), control);
    }

    const auto take = [&made](auto *&member, const char *name) {
        member = static_cast<std::remove_reference_t<decltype(member)>>(
                made.value(QLatin1String(name)));
    };
    take(SSTab1, "SSTab1");
    take(Label9, "Label9");
    take(Label10, "Label10");
    take(Command1, "Command1");
    for (int i = 0; i < kInputCount; ++i)
        take(m_boxes[std::size_t(i)], qPrintable(QStringLiteral("Text%1").arg(i + 1)));

    Label9->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label9->setLineWidth(1);
    Label9->setAlignment(Qt::AlignCenter);
    Label9->setFont(momentFont());
}

void formTarvo::setTabOrder()
{
    const auto box = [this](int number) { return m_boxes[std::size_t(number - 1)]; };
    const QList<QWidget *> order{box(1), box(2), box(3), box(7),   box(8),
                                 box(4), box(5), SSTab1, Command1, box(6)};
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void formTarvo::connectHandlers()
{
    // The box-change rule: a box's value is the leading number of its text at all times;
    // a value other than 0 makes the shown result stale.
    const auto &boxes = m_boxes;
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
    connect(Command1, &QPushButton::clicked, this, &formTarvo::Hitung);
    connect(SSTab1, &TabStrip::currentChanged, this, &formTarvo::Hitung);
    connect(SSTab1, &TabStrip::doubleClicked, this, &formTarvo::Kosongkan);
}

void formTarvo::load()
{
    // What a save cut off by a kill left behind; a save under way is never so old.
    const QString fileName = QString::fromLatin1(kInputFileName);
    removeStaleTemporaries(fileName);
    removeStaleTemporaries(fileName + QLatin1String(kBackupSuffix));
    const ReadOutcome read = bacaData(m_section);
    // Its text is kept before the first save writes the values over it.
    m_keepFileText = read.readable && !read.whole;
    std::size_t valuesToShow = kInputFields.size();
    if (read.missing) {
        // The very first start: an example section to begin from.
        m_section = sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25});
    } else if (!read.ok) {
        valuesToShow = std::size_t(read.valuesRead);
    }

    const auto &boxes = m_boxes;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->setText(i < valuesToShow ? numberToQString(m_section.*kInputFields[i])
                                           : QString());
    }

    if (read.ok || read.missing) {
        Hitung();
        return;
    }
    // The file is left as it is until the user calculates.
    Label9->clear();
    if (!read.readable)
        m_fileStatus = kCannotReadDefaultFile;
    else if (read.empty)
        m_fileStatus = kDefaultFileEmpty;
    else
        m_fileStatus = kDefaultFilePartlyRead;
    m_fileValuesRead = read.valuesRead;
    showFileStatus();
    Label10->setToolTip(read.error);
}

void formTarvo::showFileStatus()
{
    QString text = QCoreApplication::translate(kStatusTextContext, m_fileStatus);
    if (m_fileStatus == kDefaultFilePartlyRead)
        text = text.arg(m_fileValuesRead).arg(kInputCount);
    Label10->setText(text);
}

void formTarvo::Hitung()
{
    auto calculation = std::make_shared<const Calculation>(
            calculate(m_section, sectionTypeOfTab(SSTab1->currentIndex()), m_designRequest));
    const CapacityResult &result = calculation->result;
    if (result.hasResult) {
        m_section.Mn = result.Mn;
        m_section.Kondisi = result.Kondisi;
    }
    Label9->setText(QString::fromStdString(result.momentText));
    Label10->setText(shownStatusText(result));
    Label10->setToolTip(QString());
    m_fileStatus = nullptr;

    m_calculation = std::move(calculation);
    m_calculationCurrent = true;
    m_resultShown = true;
    showWarningCue();
    if (m_workingWindow)
        m_workingWindow->showCalculation(m_calculation);
    emit calculated();

    if (m_keepFileText) {
        const WriteOutcome kept = backUpData();
        if (!kept.ok) {
            warnNotSaved(tr("its text, not read whole, cannot be kept in default.txt.bak: %1")
                                 .arg(kept.error));
            return;
        }
        m_keepFileText = false;
        m_fileTextKept = true;
        showWarningCue();
    }
    const WriteOutcome saved = saveData(m_section);
    if (!saved.ok)
        warnNotSaved(saved.error);
}

void formTarvo::Kosongkan()
{
    Label9->setText(QString());
    Label10->setText(QString());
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
    Label9->installEventFilter(this);
    Label10->installEventFilter(this);
    // The boxes keep their edit menus, with the window's entries below; the pictures, which
    // keep their clicks from the tab strip, show the window's menu.
    for (QLineEdit *box : m_boxes)
        box->installEventFilter(this);
    for (const char *name : {"Picture1", "Picture2"})
        findChild<QWidget *>(QLatin1String(name))->installEventFilter(this);

    // The warning sign sits at the right end of Frame3's title line, clear of its title and of
    // Label9.
    QWidget *frame = Label9->parentWidget();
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
        connect(this, &formTarvo::calculated, action, [action] { action->setEnabled(true); });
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

void formTarvo::createLanguageMenu()
{
    // Its title is in both languages, whichever is in place, so that anyone finds it.
    m_languageMenu = new QMenu(QStringLiteral("Language / Bahasa"), this);
    m_languageMenu->setObjectName(QStringLiteral("languageMenu"));
    m_languageMenu->menuAction()->setObjectName(QStringLiteral("languageAction"));
    auto *choices = new QActionGroup(m_languageMenu);
    choices->setExclusive(true);
    for (const Language language : kLanguages) {
        QAction *choice = m_languageMenu->addAction(languageName(language));
        choice->setObjectName(QStringLiteral("language_") + languageCode(language));
        choice->setCheckable(true);
        choice->setData(QVariant::fromValue(int(language)));
        choices->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, language] {
            const WriteOutcome kept = chooseLanguage(language);
            m_languageNotSaved = kept.ok ? QString() : kept.error;
            showWarningCue();
        });
    }
    addAction(m_languageMenu->menuAction());
}

void formTarvo::retranslate()
{
    m_showWorkingAction->setText(tr("Show working\u2026"));
    m_showWorkingAction->setToolTip(workingHint());
    Label9->setToolTip(workingHint());
    m_warningCue->setAccessibleName(tr("Warnings"));
    m_saveSheetAction->setText(tr("Save calculation sheet\u2026"));
    m_printSheetAction->setText(tr("Print\u2026"));
    m_sheetDetailsAction->setText(tr("Sheet details\u2026"));
    for (QAction *choice : m_languageMenu->actions())
        choice->setChecked(Language(choice->data().toInt()) == currentLanguage());
}

void formTarvo::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || !m_languageMenu)
        return;
    // The face is sized to the status texts, which are the language's.
    setFont(controlFont());
    retranslate();
    // Label10's texts of the program follow the language; a stored verdict stays as it is.
    if (m_fileStatus)
        showFileStatus();
    else if (m_resultShown && m_calculation)
        Label10->setText(shownStatusText(m_calculation->result));
    showWarningCue();
}

void formTarvo::createMenuKey()
{
    // The Menu key reaches Qt as a context menu of its own; Shift+F10 reaches it as a key, which
    // no control of the window takes.
    auto *menuKey = new QShortcut(kMenuKey, this);
    menuKey->setObjectName(QStringLiteral("menuKey"));
    menuKey->setContext(Qt::WindowShortcut);
    connect(menuKey, &QShortcut::activated, this, &formTarvo::openMenuFromKeyboard);
}

void formTarvo::openMenuFromKeyboard()
{
    if (QApplication::activePopupWidget())
        return;
    QWidget *target = focusWidget();
    if (!target || !target->isVisible())
        target = this;
    // Where Qt opens a keyboard context menu: at the text cursor, or in the control's middle.
    const QPoint pos = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &event);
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
    // A result left on screen by an edit that blanked nothing: a box emptied or set to 0.
    if (m_resultShown && !m_calculationCurrent)
        lines << staleResultText();
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        const QString text = m_boxes[i]->text();
        const QString reason = partReadReason(text);
        if (!reason.isEmpty()) {
            lines << tr("%1 reads %2 of \u201c%3\u201d: %4")
                             .arg(QString::fromLatin1(kInputInfo[i].symbol),
                                  numberToQString(m_section.*kInputFields[i]), shownText(text),
                                  reason);
        }
    }
    if (m_resultShown && m_calculation) {
        for (const InputWarning warning : m_calculation->warnings)
            lines << calcText(warningText(warning));
        if (m_calculation->design) {
            for (const CalcText &failure : designFailureTexts(*m_calculation->design))
                lines << calcText(failure);
        }
    }
    // The files behind the window, until the program ends.
    if (m_fileTextKept)
        lines << tr("default.txt was not read whole: its text is kept in default.txt.bak");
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
        m_workingWindow->placeBeside(this);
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
        if (watched == Label9 || watched == Label10) {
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
        if (watched == Label10) {
            const QString reason = Label10->toolTip();
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                               reason.isEmpty() ? workingHint()
                                                : reason + QLatin1Char('\n') + workingHint(),
                               Label10);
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

void formTarvo::showEvent(QShowEvent *event)
{
    if (!m_shownOnce) {
        m_shownOnce = true;
        keepOnScreen();
    }
    QWidget::showEvent(event);
    if (m_warningWaits) {
        m_warningWaits = false;
        QTimer::singleShot(0, m_notSavedWarning,
                           [warning = m_notSavedWarning] { warning->open(); });
    }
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
    const QRect kept = keptInside(frame, on->availableGeometry());
    if (kept != frame)
        setGeometry(geometry().translated(kept.topLeft() - frame.topLeft()));
}

SectionType formTarvo::sectionTypeOfTab(int tabIndex)
{
    return tabIndex == 0 ? SectionType::Tipe1 : SectionType::Tipe2;
}
