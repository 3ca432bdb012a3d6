// The working window and its ways in from the main window: how it opens, how it follows RUN,
// the tabs and Kosongkan, what its pages show against the calculation itself, its copy for a
// spreadsheet, and the main window's warning sign. Each case runs in a working directory of
// its own.
#include "ui/chartview.h"
#include "ui/formtarvo.h"
#include "ui/working/searchtablemodel.h"
#include "ui/tabstrip.h"
#include "ui/working/workingwindow.h"

#include "data/language.h"
#include "data/numbertext.h"
#include "data/usersettings.h"
#include "report/findings.h"
#include "report/format.h"
#include "report/rows.h"
#include "report/vocabulary.h"
#include "support/chartchecks.h"
#include "support/composedtexts.h"
#include "support/files.h"
#include "support/rows.h"
#include "support/window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaEnum>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <memory>

namespace {

using namespace tarvo::test;

QLineEdit *box(const QWidget &w, int number)
{
    return control<QLineEdit>(w, qPrintable(QStringLiteral("Text%1").arg(number)));
}

void run(const QWidget &w)
{
    QTest::mouseClick(control(w, "Command1"), Qt::LeftButton);
}

// The value column of the values table in the row of a symbol, or a null string.
QString shownValue(const WorkingWindow &working, const char *symbol)
{
    const auto *table = control<QTableWidget>(working, "valuesTable");
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0)->text() == QString::fromUtf8(symbol))
            return table->item(row, 2)->text();
    }
    return {};
}

QString reportText(const tarvo::Calculation &calculation, const char *key)
{
    const std::vector<tarvo::Row> rows = tarvo::test::workingRows(calculation.result);
    const tarvo::Row *row = tarvo::test::rowOfKey(rows, key);
    return row ? QString::fromStdString(rowText(*row)) : QString();
}

QString summaryOf(const WorkingWindow &working)
{
    return control<QLabel>(working, "summary")->text();
}

bool staleShown(const WorkingWindow &working)
{
    return control<QLabel>(working, "staleNote")->isVisibleTo(&working);
}

// The menu that pops up, once it is there.
QMenu *poppedUpMenu()
{
    QMenu *menu = nullptr;
    const bool popped = QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        return menu != nullptr;
    });
    return popped ? menu : nullptr;
}

} // namespace

class WorkingWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensInEachOfItsWays_data();
    void opensInEachOfItsWays();
    void boxesKeepTheirEditMenuWithTheWindowsEntries();
    void shiftF10OpensTheContextMenuAnywhere_data();
    void shiftF10OpensTheContextMenuAnywhere();
    void shortcutIsNoKeyOfTheBoxesOrOfThePlatform();
    void resultLabelsSayHowToOpenIt();
    void followsRunTheTabsAndKosongkan();
    void valuesAreTheRowsOfTheWorking();
    void searchTableAndChartShowEveryPass_data();
    void searchTableAndChartShowEveryPass();
    void searchColumnsFitTheirTextsInAnyFaceAndStyle_data();
    void searchColumnsFitTheirTextsInAnyFaceAndStyle();
    void calculationWithoutResultShowsItsReasonAndTrace();
    void refusedInputsShowWhyTheSearchDidNotRun();
    void noCalculationYetIsSaid();
    void copyGivesTabSeparatedRows();
    void warningSignShowsTheWarningsOfTheResult();
    void warningSignSaysABoxIsReadInPart_data();
    void warningSignSaysABoxIsReadInPart();
    void boxReadInPartSaysSoInIndonesian();
    void warningSignSaysTheResultNoLongerMatchesTheBoxes_data();
    void warningSignSaysTheResultNoLongerMatchesTheBoxes();
    void frameBesideTheMainWindow_data();
    void frameBesideTheMainWindow();
    void opensBesideTheMainWindowWithinTheScreen();
    void comesBackWhereItWasLeft();
    void pagesAreInTheLanguageInPlace_data();
    void pagesAreInTheLanguageInPlace();
    void composedTextsAreInTheLanguageInPlace_data();
    void composedTextsAreInTheLanguageInPlace();

private:
    QString file() const { return QDir::current().filePath(QStringLiteral("default.txt")); }
    // A main window on the first worked case, shown, with its working window open.
    std::unique_ptr<formTarvo> openedOnFirstCase();

    CaseFolders m_folders;
};

// Each case in a working directory and with user settings of its own. The design check is to
// SNI 03-2847-2002, under which the worked section's strength and limit pass, with the bars
// detailed without cover, stirrup or aggregate, so that one D19 of A's sits in the apex corner
// at d' = 60 mm (9.5·√10 = 30 mm deep): the warning sign shows only what a case is about (the
// design check's own cases are in designpage_test).
void WorkingWindowTest::init()
{
    QVERIFY(m_folders.enter());
    tarvo::rememberDesignCode(tarvo::DesignCode::Sni2847_2002);
    tarvo::rememberBarDetailing({0, 0, 0});
}

void WorkingWindowTest::cleanup()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    tarvo::setLanguage(tarvo::Language::English);
    m_folders.leave();
}

std::unique_ptr<formTarvo> WorkingWindowTest::openedOnFirstCase()
{
    if (!writeAll(file(), kFirstCase))
        qFatal("cannot write default.txt");
    auto w = std::make_unique<formTarvo>();
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        qFatal("the window is not shown");
    w->showWorking();
    return w;
}

void WorkingWindowTest::opensInEachOfItsWays_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("context menu entry, from the keyboard") << "menu";
    QTest::newRow("context menu of a picture") << "picture menu";
    QTest::newRow("shortcut pressed in a box") << "shortcut";
    QTest::newRow("double click on the moment") << "Label9";
    QTest::newRow("double click on the failure mode") << "Label10";
    QTest::newRow("click on the warning sign") << "warningCue";
}

void WorkingWindowTest::opensInEachOfItsWays()
{
    QFETCH(QString, way);
    // d deeper than h, so that the warning sign shows.
    QVERIFY(writeAll(file(),
                     way == QLatin1String("warningCue")
                             ? QByteArray("400,600,60,226,650,942\r\n400,25\r\n")
                             : kFirstCase));
    formTarvo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.workingWindow(), nullptr);
    const QString moment = control<QLabel>(w, "Label9")->text();

    if (way == QLatin1String("menu") || way == QLatin1String("picture menu")) {
        // Shift+F10 or the Menu key on the RUN button; a right click on the picture.
        QWidget *target
                = way == QLatin1String("menu") ? control(w, "Command1") : control(w, "Picture1");
        const QPoint pos = target->rect().center();
        QContextMenuEvent event(way == QLatin1String("menu") ? QContextMenuEvent::Keyboard
                                                             : QContextMenuEvent::Mouse,
                                pos, target->mapToGlobal(pos));
        QApplication::sendEvent(target, &event);
        QMenu *menu = poppedUpMenu();
        QVERIFY(menu);
        QVERIFY(menu->actions().contains(w.showWorkingAction()));
        menu->close();
        w.showWorkingAction()->trigger();
    } else if (way == QLatin1String("shortcut")) {
        QLineEdit *b = box(w, 5);
        b->setFocus();
        b->setCursorPosition(1);
        QTest::keyClick(b, w.showWorkingAction()->shortcut()[0].key(),
                        w.showWorkingAction()->shortcut()[0].keyboardModifiers());
        QCOMPARE(b->text(), QStringLiteral("520"));
        QCOMPARE(b->cursorPosition(), 1);
    } else {
        QWidget *target = control(w, qPrintable(way));
        QVERIFY(target->isVisible());
        if (way == QLatin1String("warningCue"))
            QTest::mouseClick(target, Qt::LeftButton);
        else
            doubleClick(target, target->rect().center());
    }

    WorkingWindow *working = w.workingWindow();
    QVERIFY(working);
    QTRY_VERIFY(working->isVisible());
    QVERIFY(working->isWindow());
    QCOMPARE(working->windowModality(), Qt::NonModal);
    QCOMPARE(working->parentWidget(), &w);
    QVERIFY(working->windowTitle().contains(QStringLiteral("Working")));
    QVERIFY(working->windowTitle().contains(QStringLiteral("Triangle beam")));
    // The main window's result is left as it was.
    QCOMPARE(control<QLabel>(w, "Label9")->text(), moment);

    // One working window, however often it is opened.
    w.showWorkingAction()->trigger();
    QCOMPARE(w.findChildren<WorkingWindow *>().size(), 1);
}

void WorkingWindowTest::boxesKeepTheirEditMenuWithTheWindowsEntries()
{
    QVERIFY(writeAll(file(), kFirstCase));
    formTarvo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QLineEdit *b = box(w, 2);
    const QPoint pos = b->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, b->mapToGlobal(pos));
    QApplication::sendEvent(b, &event);
    QMenu *menu = poppedUpMenu();
    QVERIFY(menu);
    // The line box's own entries, by their texts without mnemonics and keys.
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    for (const char *entry : {"Cut", "Copy", "Paste", "Select All"})
        QVERIFY2(texts.contains(QLatin1String(entry)), qPrintable(texts.join(u',')));
    QVERIFY(menu->actions().contains(w.showWorkingAction()));
    menu->close();
    QCOMPARE(w.workingWindow(), nullptr);
}

void WorkingWindowTest::shiftF10OpensTheContextMenuAnywhere_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("menu");
    QTest::newRow("in a box, its edit menu") << "Text5"
                                             << "boxContextMenu";
    QTest::newRow("on the RUN button, the window's menu") << "Command1"
                                                          << "contextMenu";
    QTest::newRow("on the tab strip, the window's menu") << "SSTab1"
                                                         << "contextMenu";
}

// Shift+F10 opens the menu of the control with the focus, where the Menu key would, with the
// window's entries; a box's text is left as it is.
void WorkingWindowTest::shiftF10OpensTheContextMenuAnywhere()
{
    QFETCH(QString, focus);
    QFETCH(QString, menu);
    QVERIFY(writeAll(file(), kFirstCase));
    formTarvo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QWidget *target = control(w, qPrintable(focus));
    if (auto *strip = qobject_cast<TabStrip *>(target))
        target = strip->tabBar();
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);

    QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
    QMenu *popped = poppedUpMenu();
    QVERIFY(popped);
    QCOMPARE(popped->objectName(), menu);
    QVERIFY(popped->actions().contains(w.showWorkingAction()));
    QVERIFY(popped->actions().contains(w.saveSheetAction()));
    // It opens over the control, its top at the control's middle or text cursor, moved left as
    // far as the screen's edge makes it.
    const QRect onScreen(target->mapToGlobal(QPoint()), target->size());
    QVERIFY(popped->geometry().intersects(onScreen));
    QVERIFY(popped->y() >= onScreen.top() && popped->y() <= onScreen.bottom());
    popped->close();
    QCOMPARE(text(w, "Text5"), QStringLiteral("520"));
    QCOMPARE(w.workingWindow(), nullptr);
}

// The shortcut is bound to no standard key on this platform, to none of the focus walk, and a
// line box alone leaves it to the window: it neither claims it nor changes its text for it.
void WorkingWindowTest::shortcutIsNoKeyOfTheBoxesOrOfThePlatform()
{
    QVERIFY(writeAll(file(), kFirstCase));
    formTarvo w;
    const QKeySequence shortcut = w.showWorkingAction()->shortcut();
    QCOMPARE(shortcut.count(), 1);
    QCOMPARE(w.showWorkingAction()->shortcutContext(), Qt::WindowShortcut);

    const QMetaEnum keys = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (int i = 0; i < keys.keyCount(); ++i) {
        const auto key = QKeySequence::StandardKey(keys.value(i));
        QVERIFY2(!QKeySequence::keyBindings(key).contains(shortcut), keys.key(i));
    }
    for (const Qt::Key key :
         {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QVERIFY(shortcut != QKeySequence(key));

    QLineEdit alone(QStringLiteral("12.5"));
    alone.show();
    QVERIFY(QTest::qWaitForWindowExposed(&alone));
    alone.setCursorPosition(2);
    const QKeyCombination combination = shortcut[0];
    QKeyEvent override(QEvent::ShortcutOverride, combination.key(),
                       combination.keyboardModifiers());
    override.ignore();
    QApplication::sendEvent(&alone, &override);
    QVERIFY(!override.isAccepted());
    QTest::keyClick(&alone, combination.key(), combination.keyboardModifiers());
    QCOMPARE(alone.text(), QStringLiteral("12.5"));
    QCOMPARE(alone.cursorPosition(), 2);
    QVERIFY(!alone.hasSelectedText());
}

// Label9's tooltip names the ways in; Label10 shows the same hint while its own tooltip, the
// reason why default.txt was not read, stays as it is.
void WorkingWindowTest::resultLabelsSayHowToOpenIt()
{
    QVERIFY(writeAll(file(), kFirstCase));
    formTarvo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QString key = w.showWorkingAction()->shortcut().toString(QKeySequence::NativeText);
    const QString hint = control(w, "Label9")->toolTip();
    QVERIFY(hint.contains(key));
    QVERIFY(hint.contains(QStringLiteral("Double-click")));

    QWidget *kondisi = control(w, "Label10");
    QHelpEvent help(QEvent::ToolTip, kondisi->rect().center(),
                    kondisi->mapToGlobal(kondisi->rect().center()));
    QApplication::sendEvent(kondisi, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().contains(key));
    QVERIFY(kondisi->toolTip().isEmpty());
    QToolTip::hideText();
}

void WorkingWindowTest::followsRunTheTabsAndKosongkan()
{
    const auto w = openedOnFirstCase();
    WorkingWindow &working = *w->workingWindow();
    QCOMPARE(shownValue(working, "c"), QStringLiteral("236.56"));
    QVERIFY(summaryOf(working).contains(QStringLiteral("Tipe 1")));
    QVERIFY(summaryOf(working).contains(QStringLiteral("152.12")));
    QVERIFY(!staleShown(working));

    // An edit: the last working stays, said to be stale.
    box(*w, 6)->setText(QStringLiteral("1500"));
    QVERIFY(staleShown(working));
    QCOMPARE(control<QLabel>(working, "staleNote")->text(), WorkingWindow::staleText());
    QCOMPARE(shownValue(working, "c"), QStringLiteral("236.56"));
    QVERIFY(!w->lastCalculationIsCurrent());

    // RUN: the working of the new values.
    run(*w);
    QVERIFY(!staleShown(working));
    QVERIFY(w->lastCalculationIsCurrent());
    QCOMPARE(working.calculation(), w->lastCalculation());
    QCOMPARE(w->lastCalculation()->section.As, 1500.0);
    const QString moment = control<QLabel>(*w, "Label9")->text();
    QVERIFY(summaryOf(working).contains(moment));
    QCOMPARE(shownValue(working, "c"), reportText(*w->lastCalculation(), "c"));
    QVERIFY(shownValue(working, "c") != QStringLiteral("236.56"));

    // A tab: the other orientation.
    clickTab(*w, 1);
    QCOMPARE(w->lastCalculation()->type, tarvo::SectionType::Tipe2);
    QVERIFY(summaryOf(working).contains(QStringLiteral("Tipe 2")));
    QCOMPARE(shownValue(working, "c"), reportText(*w->lastCalculation(), "c"));
    QCOMPARE(w->lastCalculation()->trace.size(),
             std::size_t(control<QTableView>(working, "searchTable")->model()->rowCount()));

    // Kosongkan, by a double click on the strip: stale, the working kept.
    const QString kept = shownValue(working, "c");
    QTabBar *bar = control<TabStrip>(*w, "SSTab1")->tabBar();
    doubleClick(bar, bar->tabRect(1).center());
    QVERIFY(control<QLabel>(*w, "Label9")->text().isEmpty());
    QVERIFY(staleShown(working));
    QCOMPARE(shownValue(working, "c"), kept);
    QVERIFY(w->lastCalculation());
}

// Each row of the values table is a row of the working, as it shows it, and the balanced
// area is the calculation's.
void WorkingWindowTest::valuesAreTheRowsOfTheWorking()
{
    const auto w = openedOnFirstCase();
    const WorkingWindow &working = *w->workingWindow();
    const tarvo::Calculation &calculation = *w->lastCalculation();
    const std::vector<tarvo::Row> rows = tarvo::test::workingRows(calculation.result);
    const auto *table = control<QTableWidget>(working, "valuesTable");
    QCOMPARE(std::size_t(table->rowCount()), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = int(i);
        QCOMPARE(table->item(row, 0)->text(), QString::fromUtf8(rows[i].info().symbol));
        QCOMPARE(table->item(row, 1)->text(), calcText(rows[i].meaning));
        QCOMPARE(table->item(row, 2)->text(), QString::fromStdString(rowText(rows[i])));
        QCOMPARE(table->item(row, 3)->text(), tarvo::shownUnit(rows[i].info().unit));
    }
    QCOMPARE(shownValue(working, "c"), QStringLiteral("236.56"));
    QCOMPARE(shownValue(working, "a"), QStringLiteral("201.08"));
    // As an engineer writes it: "1471.4 mm²", the number and its unit kept together.
    QVERIFY(control<QLabel>(working, "balancedArea")
                    ->text()
                    .contains(tarvo::engineersText(QString::fromStdString(
                            englishText(balancedAreaText(calculation.balanced))))));
    QVERIFY(control<QLabel>(working, "inputs")->text().contains(QStringLiteral("d = 520 mm")));
    QVERIFY(!control<QLabel>(working, "warnings")->isVisibleTo(&working));
}

void WorkingWindowTest::searchTableAndChartShowEveryPass_data()
{
    QTest::addColumn<QByteArray>("values");
    QTest::addColumn<int>("unplotted");
    QTest::newRow("apex-up worked section") << kFirstCase << 0;
    QTest::newRow("longest search, without a result")
            << QByteArray("400,600,60,226,1e150,-942\r\n400,25\r\n") << 0;
    // No steel and no concrete: the first pass balances with a net force of exactly 0.
    QTest::newRow("net force of 0") << QByteArray("400,600,60,0,520,0\r\n400,0\r\n") << 1;
}

// One table row a pass, its last the depth of the result; one chart point a pass a log scale
// can show, and the tolerance across them.
void WorkingWindowTest::searchTableAndChartShowEveryPass()
{
    QFETCH(QByteArray, values);
    QFETCH(int, unplotted);
    QVERIFY(writeAll(file(), values));
    formTarvo w;
    w.showWorking();
    const WorkingWindow &working = *w.workingWindow();
    const tarvo::Calculation &calculation = *w.lastCalculation();
    const int passes = calculation.result.passes;
    QVERIFY(passes > 0);

    const QAbstractItemModel *model = control<QTableView>(working, "searchTable")->model();
    QCOMPARE(model->rowCount(), passes);
    const QModelIndex lastDepth = model->index(passes - 1, SearchTableModel::Depth);
    QCOMPARE(lastDepth.data(SearchTableModel::ValueRole).toDouble(), calculation.result.c);
    QCOMPARE(model->index(passes - 1, SearchTableModel::Pass).data().toString(),
             QString::number(passes));
    QCOMPARE(model->index(0, SearchTableModel::NetForce).data(SearchTableModel::ValueRole),
             QVariant(calculation.trace.front().deltaF));

    const ChartView *view = control<ChartView>(working, "searchChart");
    const tarvo::Chart &chart = view->chart();
    QCOMPARE(chart.lines.size(), std::size_t(2));
    const tarvo::ChartLine &forces = chart.lines[0];
    const tarvo::ChartLine &tolerance = chart.lines[1];
    QCOMPARE(int(forces.points.size()), passes - unplotted);
    for (const QPointF &point : forces.points)
        QCOMPARE(point.y(), std::abs(calculation.trace[std::size_t(point.x()) - 1].deltaF));
    QCOMPARE(tolerance.kind, tarvo::ChartLine::Kind::Level);
    QCOMPARE(tolerance.at, 0.0001);
    QCOMPARE(!control<QLabel>(working, "chartNote")->isHidden(), unplotted > 0);
    // As it is painted on the page, every text whole and clear of the others.
    control<QTabWidget>(working, "pages")->setCurrentIndex(2);
    QVERIFY(view->isVisible());
    const QStringList faults = chartFaults(view->chartLayout());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void WorkingWindowTest::searchColumnsFitTheirTextsInAnyFaceAndStyle_data()
{
    QTest::addColumn<QByteArray>("values");
    // The face set on the working window once it is open, none for the desktop's, at a scale of
    // its size; and the style of the program, none for the desktop's.
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QString>("style");

    const QByteArray longest("400,600,60,226,1e150,-942\r\n400,25\r\n");
    QTest::newRow("worked section") << kFirstCase << QString() << 1.0 << QString();
    QTest::newRow("worked section, a face twice the size")
            << kFirstCase << QString() << 2.0 << QString();
    QTest::newRow("longest search, its widest depths") << longest << QString() << 1.0 << QString();
    QTest::newRow("longest search, a face twice the size")
            << longest << QString() << 2.0 << QString();
    QTest::newRow("longest search, a wide face")
            << longest << QStringLiteral("DejaVu Sans Mono") << 1.25 << QString();
    QTest::newRow("longest search, another style")
            << longest << QString() << 1.0 << QStringLiteral("Windows");
    QTest::newRow("worked section, another style and a large face")
            << kFirstCase << QString() << 1.5 << QStringLiteral("Windows");
}

// Every cell and header of the search table fits its column, in the window at its narrowest,
// whatever the face and the style: the cell's text with the style's margins, as its delegate
// asks, and the text in the table's face with the margins of Qt's styles.
void WorkingWindowTest::searchColumnsFitTheirTextsInAnyFaceAndStyle()
{
    QFETCH(QByteArray, values);
    QFETCH(QString, family);
    QFETCH(qreal, scale);
    QFETCH(QString, style);
    const QString desktopStyle = QApplication::style()->name();
    const auto restoreStyle = qScopeGuard([&desktopStyle] {
        if (QApplication::style()->name() != desktopStyle)
            QApplication::setStyle(desktopStyle);
    });
    if (!style.isEmpty()) {
        QVERIFY(QStyleFactory::keys().contains(style));
        QApplication::setStyle(style);
    }

    QVERIFY(writeAll(file(), values));
    formTarvo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.showWorking();
    WorkingWindow &working = *w.workingWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&working));
    QFont face = working.font();
    if (!family.isEmpty()) {
        if (!QFontDatabase::families().contains(family))
            QSKIP("the face is not installed");
        face.setFamily(family);
    }
    face.setPointSizeF(face.pointSizeF() * scale);
    working.setFont(face);
    control<QTabWidget>(working, "pages")->setCurrentIndex(2);
    working.resize(working.minimumSizeHint());
    QTest::qWait(0);

    const auto *table = control<QTableView>(working, "searchTable");
    const QAbstractItemModel *model = table->model();
    QVERIFY(model->rowCount() > 0);
    const QFontMetrics metrics(table->font());
    QCOMPARE(metrics.height(), QFontMetrics(face).height());
    const int grid = table->showGrid() ? 1 : 0;
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    const QHeaderView *header = table->horizontalHeader();
    for (int column = 0; column < model->columnCount(); ++column) {
        const int width = table->columnWidth(column);
        QVERIFY2(header->sectionSizeHint(column) <= width, qPrintable(QString::number(column)));
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, column);
            const QString text = index.data().toString();
            QVERIFY2(table->sizeHintForIndex(index).width() + grid <= width, qPrintable(text));
            QVERIFY2(metrics.horizontalAdvance(text) + margins + grid <= width, qPrintable(text));
        }
        QVERIFY(table->sizeHintForIndex(model->index(0, column)).height() <= table->rowHeight(0));
    }
}

void WorkingWindowTest::calculationWithoutResultShowsItsReasonAndTrace()
{
    QVERIFY(writeAll(file(), "400,600,60,226,520,-942\r\n400,25\r\n"));
    formTarvo w;
    w.showWorking();
    const WorkingWindow &working = *w.workingWindow();
    const tarvo::Calculation &calculation = *w.lastCalculation();
    QVERIFY(!calculation.result.hasResult);
    QVERIFY(summaryOf(working).contains(QStringLiteral("No result: no balance")));
    QVERIFY(control<QLabel>(working, "searchSummary")
                    ->text()
                    .contains(QStringLiteral("No result: no balance")));
    const QAbstractItemModel *model = control<QTableView>(working, "searchTable")->model();
    QCOMPARE(model->rowCount(), calculation.result.passes);
    QCOMPARE(model->index(model->rowCount() - 1, SearchTableModel::Depth)
                     .data(SearchTableModel::ValueRole)
                     .toDouble(),
             calculation.trace.back().c);
    // The working of the pass where it stopped, and the warning on the area.
    QCOMPARE(shownValue(working, "c"), reportText(calculation, "c"));
    QVERIFY(control<QLabel>(working, "warnings")->text().contains(QStringLiteral("As is below 0")));
}

void WorkingWindowTest::refusedInputsShowWhyTheSearchDidNotRun()
{
    QVERIFY(writeAll(file(), "400,600,60,226,0,942\r\n400,25\r\n"));
    formTarvo w;
    w.showWorking();
    const WorkingWindow &working = *w.workingWindow();
    QVERIFY(summaryOf(working).contains(QStringLiteral("No result: d is 0")));
    QVERIFY(control<QLabel>(working, "searchSummary")
                    ->text()
                    .contains(QStringLiteral("did not run: No result: d is 0")));
    QCOMPARE(control<QTableWidget>(working, "valuesTable")->rowCount(), 0);
    QCOMPARE(control<QTableView>(working, "searchTable")->model()->rowCount(), 0);
}

// The start could not read default.txt: the window says there is nothing yet, and shows the
// first calculation once there is one.
void WorkingWindowTest::noCalculationYetIsSaid()
{
    QVERIFY(QDir().mkdir(QStringLiteral("default.txt")));
    formTarvo w;
    QCOMPARE(w.lastCalculation(), nullptr);
    w.showWorking();
    const WorkingWindow &working = *w.workingWindow();
    QCOMPARE(summaryOf(working), WorkingWindow::noCalculationText());
    QVERIFY(!staleShown(working));
    QCOMPARE(control<QTableView>(working, "searchTable")->model()->rowCount(), 0);

    const QStringList firstCase{"400", "600", "60", "226", "520", "942", "400", "25"};
    for (int i = 0; i < 8; ++i)
        box(w, i + 1)->setText(firstCase[i]);
    QVERIFY(!staleShown(working));
    run(w);
    QCOMPARE(shownValue(working, "c"), QStringLiteral("236.56"));
    const QList<QWidget *> warnings = w.findChildren<QWidget *>(QStringLiteral("notSavedWarning"));
    for (QWidget *warning : warnings)
        warning->close();
}

void WorkingWindowTest::copyGivesTabSeparatedRows()
{
    const auto w = openedOnFirstCase();
    WorkingWindow &working = *w->workingWindow();
    QClipboard *clipboard = QGuiApplication::clipboard();

    // The values page by the button: every row, under a header.
    clipboard->clear();
    control<QTabWidget>(working, "pages")->setCurrentIndex(0);
    QTest::mouseClick(control(working, "copyButton"), Qt::LeftButton);
    const QStringList lines = clipboard->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const auto rowCount = control<QTableWidget>(working, "valuesTable")->rowCount();
    QCOMPARE(lines.size(), rowCount + 1);
    QCOMPARE(lines.first(), QStringLiteral("Symbol\tMeaning\tValue\tUnit"));
    QVERIFY(lines.contains(QStringLiteral("c\tneutral-axis depth\t236.56\tmm")));

    // The search table by the copy key: the rows selected.
    control<QTabWidget>(working, "pages")->setCurrentIndex(2);
    auto *search = control<QTableView>(working, "searchTable");
    const int passes = search->model()->rowCount();
    search->selectRow(passes - 1);
    search->setFocus();
    QTest::keySequence(search, QKeySequence::Copy);
    const QStringList searchLines = clipboard->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(searchLines.size(), 2);
    const QStringList cells = searchLines[1].split(QLatin1Char('\t'));
    QCOMPARE(cells.size(), 5);
    QCOMPARE(cells[0], QString::number(passes));
    QCOMPARE(cells[3].toDouble(), std::round(w->lastCalculation()->result.c * 1e6) / 1e6);
}

// The sign is shown with the warnings of the result on screen, in its tooltip and accessible
// description, and hidden without warnings or once the result is blanked; the result labels
// keep the calculation's own texts.
void WorkingWindowTest::warningSignShowsTheWarningsOfTheResult()
{
    QVERIFY(writeAll(file(), kFirstCase));
    formTarvo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QLabel *cue = control<QLabel>(w, "warningCue");
    QVERIFY(!cue->isVisible());

    box(w, 5)->setText(QStringLiteral("650"));
    run(w);
    QVERIFY(cue->isVisible());
    const QString warning = QStringLiteral("d is deeper than h: As lies below the section.");
    QVERIFY(cue->toolTip().contains(warning));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(cue);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Warnings"));
    QVERIFY(accessible->text(QAccessible::Description).contains(warning));
    const tarvo::CapacityResult &result = w.lastCalculation()->result;
    QCOMPARE(control<QLabel>(w, "Label9")->text(), QString::fromStdString(momentText(result)));
    QCOMPARE(control<QLabel>(w, "Label10")->text(),
             QString::fromStdString(englishText(statusText(result))));

    // Within Frame3, clear of Label9 and of the frame's title.
    const QWidget *frame = control(w, "Frame3");
    QCOMPARE(cue->parentWidget(), frame);
    QVERIFY(frame->rect().contains(cue->geometry()));
    QVERIFY(!cue->geometry().intersects(control(w, "Label9")->geometry()));
    const QFontMetrics title(frame->font());
    QVERIFY(cue->geometry().left()
            > 8 + title.horizontalAdvance(QStringLiteral("Momen Nominal (kN-m)")));

    box(w, 5)->setText(QStringLiteral("655"));
    QVERIFY(!cue->isVisible());
    box(w, 5)->setText(QStringLiteral("520"));
    run(w);
    QVERIFY(!cue->isVisible());
}

void WorkingWindowTest::warningSignSaysABoxIsReadInPart_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    // The line of the sign's tooltip for the box; none where the box is read in full.
    QTest::addColumn<QString>("line");

    QTest::newRow("decimal comma")
            << 8 << "27,5" << 27.0
            << "fc reads 27 of \u201c27,5\u201d: the decimal point is a period";
    QTest::newRow("thousands separated by a comma")
            << 6 << "1,500" << 1.0
            << "As reads 1 of \u201c1,500\u201d: the decimal point is a period";
    QTest::newRow("decimal comma without a whole part")
            << 3 << ",5" << 0.0 << "d' reads 0 of \u201c,5\u201d: the decimal point is a period";
    QTest::newRow("second decimal point")
            << 1 << "1.2.3" << 1.2
            << "b reads 1.2 of \u201c1.2.3\u201d: a number has one decimal point";
    QTest::newRow("two numbers") << 7 << "4 5" << 4.0
                                 << "fy reads 4 of \u201c4 5\u201d: a box reads one number";
    QTest::newRow("a range") << 5 << "500 - 520" << 500.0
                             << "d reads 500 of \u201c500 - 520\u201d: a box reads one number";
    QTest::newRow("a long text is quoted cut after 40 bytes")
            << 8 << "27,5 is what the drawing says, near enough" << 27.0
            << "fc reads 27 of \u201c27,5 is what the drawing says, near enou...\u201d: the "
               "decimal point is a period";
    QTest::newRow("a text of 40 bytes is quoted whole")
            << 8 << "27,5 is what the drawing says, near enou" << 27.0
            << "fc reads 27 of \u201c27,5 is what the drawing says, near enou\u201d: the decimal "
               "point is a period";
    QTest::newRow("control characters are quoted as question marks")
            << 8 << "27,5\x1b[31m\a" << 27.0
            << "fc reads 27 of \u201c27,5?[31m?\u201d: the decimal point is a period";
    // The rest of the line, and the lines after it, would read backwards after a U+202E.
    QTest::newRow("bidirectional controls are quoted as question marks")
            << 8 << "27,5\u202e cm\u2067" << 27.0
            << "fc reads 27 of \u201c27,5? cm?\u201d: the decimal point is a period";
    QTest::newRow("unit after a blank") << 8 << "25 MPa" << 25.0 << QString();
    QTest::newRow("unit with a digit in it") << 4 << "226 mm2" << 226.0 << QString();
    QTest::newRow("letters at once") << 6 << "12abc" << 12.0 << QString();
    QTest::newRow("remark in brackets") << 8 << "25 (C25)" << 25.0 << QString();
    QTest::newRow("a number alone") << 8 << "22.5" << 22.5 << QString();
    QTest::newRow("exponent") << 6 << "9.42e2" << 942.0 << QString();
}

// The sign shows while a box's text goes on with digits after the number it reads, before RUN
// and after it, until the box is read in full; the box keeps the number read.
void WorkingWindowTest::warningSignSaysABoxIsReadInPart()
{
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, line);
    QVERIFY(writeAll(file(), kFirstCase));
    formTarvo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QLabel *cue = control<QLabel>(w, "warningCue");
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(cue);
    QVERIFY(accessible);
    const auto lines = [cue] { return cue->toolTip().split(QLatin1Char('\n')); };
    const auto namesABox = [cue] { return cue->toolTip().contains(QStringLiteral(" reads ")); };

    box(w, number)->setText(typed);
    QCOMPARE(w.sectionData().*tarvo::kInputFields[std::size_t(number - 1)], value);
    for (const char *when : {"before RUN", "after RUN"}) {
        // The box's own tooltip says it too; the reading and the box's look stay as stored.
        QCOMPARE(box(w, number)->toolTip(), line);
        if (line.isEmpty()) {
            QVERIFY2(!namesABox(), when);
        } else {
            QVERIFY2(cue->isVisible(), when);
            QCOMPARE(lines().constFirst(), line);
            QVERIFY(accessible->text(QAccessible::Description).contains(line));
        }
        run(w);
    }
    QCOMPARE(box(w, number)->styleSheet(), QString());
    QCOMPARE(box(w, number)->palette(), box(w, number == 1 ? 2 : 1)->palette());

    box(w, number)->setText(tarvo::numberToQString(value));
    QVERIFY(!namesABox());
    QVERIFY(box(w, number)->toolTip().isEmpty());
}

// In Indonesian, the box's tooltip and the sign's first line say the reading in Indonesian, a
// result no longer matching the boxes after it.
void WorkingWindowTest::boxReadInPartSaysSoInIndonesian()
{
    QVERIFY(writeAll(file(), kFirstCase));
    QVERIFY(tarvo::setLanguage(tarvo::Language::Indonesian));
    formTarvo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // fc first, which blanks the result; then A's emptied, which leaves the new one on screen.
    box(w, 8)->setText(QStringLiteral("27,5"));
    run(w);
    box(w, 4)->setText(QStringLiteral("0"));
    const QString line
            = QStringLiteral("fc terbaca 27 dari \u201c27,5\u201d: tanda desimal adalah titik");
    QCOMPARE(box(w, 8)->toolTip(), line);
    const QStringList lines = control<QLabel>(w, "warningCue")->toolTip().split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), line);
    QCOMPARE(lines.value(1), formTarvo::staleResultText());
    QCOMPARE(w.sectionData().fc, 27.0);
    QCOMPARE(w.sectionData().AsPrime, 0.0);
}

void WorkingWindowTest::warningSignSaysTheResultNoLongerMatchesTheBoxes_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::newRow("a box emptied") << 3 << QString();
    QTest::newRow("a box set to 0") << 4 << "0";
    QTest::newRow("a box set to 0.0") << 6 << "0.0";
    QTest::newRow("a word in a box") << 7 << "abc";
}

// An edit to a value of 0 leaves the result on screen, as it always has; the sign says that
// the boxes have changed since, until the result is calculated again or blanked.
void WorkingWindowTest::warningSignSaysTheResultNoLongerMatchesTheBoxes()
{
    QFETCH(int, number);
    QFETCH(QString, typed);
    QVERIFY(writeAll(file(), kFirstCase));
    formTarvo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QLabel *cue = control<QLabel>(w, "warningCue");
    const QString stale = QStringLiteral("The boxes have changed since this result: press RUN");
    QCOMPARE(formTarvo::staleResultText(), stale);
    const auto saysStale = [cue, &stale] {
        return cue->isVisible() && cue->toolTip().split(QLatin1Char('\n')).contains(stale);
    };
    QVERIFY(!cue->isVisible());

    box(w, number)->setText(typed);
    QCOMPARE(caption(w, "Label9"), QStringLiteral("152.12"));
    QCOMPARE(caption(w, "Label10"), QStringLiteral("Under-reinforced Section"));
    QVERIFY(saysStale());
    run(w);
    QVERIFY(!saysStale());

    // Blanked by a double click on the strip: there is no result left to be stale.
    box(w, number)->setText(QStringLiteral("0"));
    box(w, number)->setText(QString());
    QVERIFY(saysStale());
    QTabBar *bar = control<TabStrip>(w, "SSTab1")->tabBar();
    doubleClick(bar, bar->tabRect(0).center());
    QVERIFY(caption(w, "Label9").isEmpty());
    QVERIFY(!saysStale());

    // An edit that blanks the result: none either.
    run(w);
    box(w, number)->setText(QStringLiteral("5"));
    QVERIFY(caption(w, "Label9").isEmpty());
    QVERIFY(!saysStale());
}

void WorkingWindowTest::frameBesideTheMainWindow_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("clear"); // the main window's boxes, result and RUN
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QRect>("frame");

    // The main window at its stored place with a frame of 2 px, its column of boxes 348 px
    // right of its client area's left and 4 px below its top; the working window's frame
    // 884 x 644 at its first size, 545 x 384 at its least. The laptop's 1366 x 768 has a task
    // bar of 40 px; at 125 % and 150 % its available area is 1093 x 582 and 911 x 485.
    const auto column = [](const QRect &main) {
        return QRect(main.topLeft() + QPoint(2 + 348, 2 + 4), QSize(180, 372));
    };
    const QRect stored(231, 173, 537, 385);
    QTest::newRow("to the right on a wide screen")
            << stored << column(stored) << QRect(0, 0, 1920, 1080) << QRect(776, 173, 884, 644);
    QTest::newRow("narrower to the right")
            << stored << column(stored) << QRect(0, 0, 1440, 900) << QRect(776, 173, 664, 644);
    QTest::newRow("1366 x 768 at 100 %: narrower to the right, raised to keep its foot in view")
            << stored << column(stored) << QRect(0, 0, 1366, 728) << QRect(776, 84, 590, 644);
    QTest::newRow("1366 x 768 at 125 %: over the pictures, the boxes, result and RUN in view")
            << stored << column(stored) << QRect(0, 0, 1093, 582) << QRect(0, 0, 573, 582);
    const QRect raised(231, 100, 537, 385);
    QTest::newRow("1366 x 768 at 150 %, the main window raised onto the screen")
            << raised << column(raised) << QRect(0, 0, 911, 485) << QRect(0, 0, 573, 485);
    QTest::newRow("to the left where the right has no room")
            << QRect(1300, 100, 537, 385) << column(QRect(1300, 100, 537, 385))
            << QRect(0, 0, 1920, 1080) << QRect(408, 100, 884, 644);
    QTest::newRow("raised to keep its bottom on the screen")
            << QRect(231, 600, 537, 385) << column(QRect(231, 600, 537, 385))
            << QRect(0, 0, 1920, 1080) << QRect(776, 436, 884, 644);
    // Where not even the pictures leave room for its least width: over the main window from
    // the side with more room, at its least width.
    QTest::newRow("over the main window from the right where that side has more room")
            << QRect(0, 0, 537, 385) << column(QRect(0, 0, 537, 385)) << QRect(0, 0, 1000, 700)
            << QRect(455, 0, 545, 644);
    QTest::newRow("on a second screen to the left")
            << QRect(-1600, 173, 537, 385) << column(QRect(-1600, 173, 537, 385))
            << QRect(-1920, 0, 1920, 1080) << QRect(-1055, 173, 884, 644);
}

void WorkingWindowTest::frameBesideTheMainWindow()
{
    QFETCH(QRect, main);
    QFETCH(QRect, clear);
    QFETCH(QRect, room);
    QFETCH(QRect, frame);
    const QRect placed
            = WorkingWindow::frameBeside(main, clear, QSize(884, 644), QSize(545, 384), room);
    QCOMPARE(placed, frame);
    QVERIFY(room.contains(placed));
    QVERIFY(!placed.intersects(clear) || placed.width() == 545);
}

// Also run on a screen too small for both windows (tests/CMakeLists.txt): the working window,
// frame and all, lies on the screen, beside the main window where there is room for it, and
// never over its boxes, result and RUN where the pictures leave room for it.
void WorkingWindowTest::opensBesideTheMainWindowWithinTheScreen()
{
    const auto w = openedOnFirstCase();
    WorkingWindow &working = *w->workingWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&working));
    const QRect room = w->screen()->availableGeometry();
    const QRect frame = working.frameGeometry();
    QVERIFY(room.contains(frame));
    QRect column;
    for (const char *name : {"Frame1", "Frame2", "Frame3", "Command1"}) {
        const QWidget *part = control(*w, name);
        column |= QRect(part->mapToGlobal(QPoint(0, 0)), part->size());
    }
    QVERIFY2(!frame.intersects(column),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())));
    QVERIFY(frame.width() >= working.minimumWidth());
}

// The working window comes back where the user left it on that screen, as large as it was;
// a place off the screen, from a larger screen, comes back inside it.
void WorkingWindowTest::comesBackWhereItWasLeft()
{
    QPoint left;
    QSize size;
    {
        const auto w = openedOnFirstCase();
        WorkingWindow &working = *w->workingWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&working));
        const QRect room = w->screen()->availableGeometry();
        working.resize(working.minimumSizeHint().expandedTo(QSize(600, 420)));
        working.move(room.topLeft() + QPoint(20, 30));
        QCoreApplication::processEvents();
        left = working.frameGeometry().topLeft();
        size = working.size();
        w->close();
    }
    {
        const auto w = openedOnFirstCase();
        QTRY_COMPARE(w->workingWindow()->frameGeometry().topLeft(), left);
        QCOMPARE(w->workingWindow()->size(), size);
    }
    // As if left on a larger screen of the same name and size: far to the right and below.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect room = screen->availableGeometry();
    QVERIFY(tarvo::keepUserSettingValues(
                    {{WorkingWindow::placeKey(screen),
                      QRect(room.right() + 500, room.bottom() + 300, 700, 500)}})
                    .ok);
    const auto w = openedOnFirstCase();
    WorkingWindow &working = *w->workingWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&working));
    QTRY_VERIFY(room.contains(working.frameGeometry()));
}

namespace {

// The texts of the working window's own that name its parts: the pages' titles, the headers of
// the table of values, the buttons.
QStringList partNames(const WorkingWindow &working)
{
    QStringList names;
    const auto *pages = control<QTabWidget>(working, "pages");
    for (int page = 0; page < pages->count(); ++page)
        names << pages->tabText(page);
    const auto *values = control<QTableWidget>(working, "valuesTable");
    for (int column = 0; column < values->columnCount(); ++column)
        names << values->horizontalHeaderItem(column)->text();
    names << control<QPushButton>(working, "copyButton")->text()
          << control<QPushButton>(working, "closeButton")->text();
    return names;
}

} // namespace

void WorkingWindowTest::pagesAreInTheLanguageInPlace_data()
{
    QTest::addColumn<bool>("openBefore");
    QTest::newRow("opened in Indonesian") << false;
    QTest::newRow("open while the language changes") << true;
}

// The working window speaks the language in place, and follows a change of it at once; the
// verdict in its summary is the stored one in every language.
void WorkingWindowTest::pagesAreInTheLanguageInPlace()
{
    QFETCH(bool, openBefore);
    const QStringList english{"Values",  "Section", "Search", "Design", "Symbol",
                              "Meaning", "Value",   "Unit",   "Copy",   "Close"};
    std::unique_ptr<formTarvo> w;
    if (openBefore) {
        w = openedOnFirstCase();
        QCOMPARE(partNames(*w->workingWindow()), english);
    }
    QVERIFY(tarvo::setLanguage(tarvo::Language::Indonesian));
    QCoreApplication::processEvents();
    if (!openBefore)
        w = openedOnFirstCase();
    const WorkingWindow &working = *w->workingWindow();

    QStringList indonesian;
    for (const QString &source : english)
        indonesian << QCoreApplication::translate("WorkingWindow", qPrintable(source));
    QCOMPARE(partNames(working), indonesian);
    // Texts translated already: each of them is a word of Indonesian, not the English one.
    for (const char *source : {"Values", "Section", "Search", "Symbol", "Copy", "Close"}) {
        QVERIFY2(QCoreApplication::translate("WorkingWindow", source) != QLatin1String(source),
                 source);
    }
    QVERIFY(summaryOf(working).endsWith(QLatin1String(tarvo::kUnderReinforced)));
    // The decimal comma in Indonesian.
    QCOMPARE(shownValue(working, "c"), QStringLiteral("236,56"));

    QVERIFY(tarvo::setLanguage(tarvo::Language::English));
    QCoreApplication::processEvents();
    QCOMPARE(partNames(working), english);
}

void WorkingWindowTest::composedTextsAreInTheLanguageInPlace_data()
{
    QTest::addColumn<bool>("indonesian");
    QTest::newRow("English") << false;
    QTest::newRow("Bahasa Indonesia") << true;
}

// The texts the calculation puts together from a template and numbers are in the language in
// place: the balanced area on the values page, the state of the steel in the table of values,
// the design failure in the verdict of the Design page and in the main window's warning sign;
// in English as they always were.
void WorkingWindowTest::composedTextsAreInTheLanguageInPlace()
{
    QFETCH(bool, indonesian);
    tarvo::rememberDesignCode(tarvo::DesignCode::Sni2847_2019);
    QVERIFY(tarvo::setLanguage(indonesian ? tarvo::Language::Indonesian
                                          : tarvo::Language::English));
    const auto w = openedOnFirstCase();
    const WorkingWindow &working = *w->workingWindow();

    // The section of kFirstCase, for its balanced area.
    const tarvo::Calculation calculation
            = tarvo::calculate(tarvo::sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25}),
                               tarvo::SectionType::Tipe1);
    QCOMPARE(calculation.balanced.kind, tarvo::BalancedArea::Kind::Found);
    const QString balancedArea
            = QString::number(std::floor(calculation.balanced.As * 10) / 10, 'f', 1);
    const auto texts = tarvo::test::composedTextsOfTheFirstCase(balancedArea);
    QCOMPARE(texts.size(), 4);
    for (const auto &[english, shown] : texts) {
        if (indonesian)
            QVERIFY2(shown != english, qPrintable(english + QStringLiteral(" is not translated")));
        else
            QCOMPARE(shown, english);
    }
    const QString balanced = control<QLabel>(working, "balancedArea")->text();
    QVERIFY2(balanced.contains(tarvo::engineersText(texts[0].second)), qPrintable(balanced));
    const QString verdict = control<QLabel>(working, "designVerdict")->text();
    QVERIFY2(verdict.contains(texts[1].second.toHtmlEscaped()), qPrintable(verdict));
    const QString cue = control(*w, "warningCue")->toolTip();
    QVERIFY2(cue.contains(texts[1].second), qPrintable(cue));
    QCOMPARE(shownValue(working, "A's"), texts[2].second);
    QCOMPARE(shownValue(working, "As"), texts[3].second);
    // The beam limit of SNI 2847:2019 in the table of the Design page, its number filled in.
    const QString limit = QCoreApplication::translate("Calculation", "net tensile strain εt ≥ %1")
                                  .arg(tarvo::shownNumber("0.004"));
    const auto *design = control<QTableWidget>(working, "designTable");
    QString shownLimit;
    for (int row = 0; row < design->rowCount(); ++row) {
        if (design->item(row, 0)->data(Qt::UserRole).toString() == QLatin1String("limit"))
            shownLimit = design->item(row, 1)->text();
    }
    QCOMPARE(shownLimit, limit);
    QCOMPARE(limit != QStringLiteral("net tensile strain εt ≥ 0.004"), indonesian);
    if (indonesian) {
        QVERIFY(!balanced.contains(texts[0].first));
        QVERIFY(!verdict.contains(texts[1].first.toHtmlEscaped()));
    }
}

QTEST_MAIN(WorkingWindowTest)
#include "workingwindow_test.moc"
