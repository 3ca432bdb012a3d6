// The window: its stored layout, its focus order and tabs, and what loading, editing, "RUN",
// the tab strip and every failure do to the boxes, the result labels and default.txt. Each
// case runs in a working directory of its own.
#include "ui/formtarvo.h"
#include "ui/appearance.h"
#include "ui/tabstrip.h"

#include "calc/calculation.h"
#include "data/language.h"
#include "report/vocabulary.h"
#include "ui/statustexts.h"

#include "support/files.h"
#include "support/window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalSpy>
#include <QTabBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <limits>
#include <memory>

namespace {

using namespace tarvo;
using namespace tarvo::test;

} // namespace

// Drives one window per case, or several, through the controls it looks up by object name, and
// compares what the labels, the boxes and default.txt then hold. Qt Test runs each private slot as
// a case, once per row where a slot with the same name and _data fills a table, with init() before
// and cleanup() after every row. The window reads default.txt, calculates and saves while it is
// being constructed, so a case must put its file in place before it declares a formTarvo.
class FormTarvoTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Layout
    void controlsHaveTheirStoredPlaces_data();
    void controlsHaveTheirStoredPlaces();
    void windowHasItsStoredLook();
    void captionsFitTheirBoxes();
    void captionsFitTheirBoxesInEveryFace_data();
    void captionsFitTheirBoxesInEveryFace();
    void tabKeyWalksTheFocusOrder();
    void enterInABoxDoesNotPressRun();
    void secondTabShowsItsPictureInTheSamePlace();
    void resizingLeavesEveryControlInPlace();
    void boxesAreNamedByTheirLabels();
    void keptInsideMovesAWindowOnlyAsFarAsItMust_data();
    void keptInsideMovesAWindowOnlyAsFarAsItMust();
    void windowOpensAtItsStoredPlaceWhereItFits();
    void windowMovesOntoAScreenTooSmallForItsPlace();

    // Behaviour
    void loadShowsTheFileAndItsResult();
    void loadRewritesAHandWrittenFile();
    void firstStartShowsTheExampleSection();
    void typingBlanksTheResultAtTheFirstNonZeroNumber_data();
    void typingBlanksTheResultAtTheFirstNonZeroNumber();
    void savesTheParsedValuesNotTheTexts();
    void runTwiceShowsTheSameResultAndSavesEachTime();
    void switchingTabsRecomputesForTheOrientation();
    void doubleClickOnTheStripBlanksTheResult();
    void closingAfterAnEditKeepsTheLastCalculation();
    void calculationWithoutResultShowsTheReasonAndSaves();
    void unreadableFileShowsWhyAndIsLeftAlone();
    void shortFileShowsWhatWasReadAndIsLeftAlone();
    void failedSaveShowsTheResultAndWarns();
    void tabIndexGivesTheOrientation();
    void doubleClickOnAPictureLeavesTheResult();
    void doubleClickOnTheStripsOwnAreaBlanksTheResult();
    void startLeavesWhatIsNotAFileAlone_data();
    void startLeavesWhatIsNotAFileAlone();
    void emptyFileIsSaidToBeEmpty();
    void fileFromAWindowsEditorKeepsItsValues_data();
    void fileFromAWindowsEditorKeepsItsValues();
    void failedSaveAtStartWarnsOverTheShownWindow();
    void fileNotReadWholeIsKeptBeforeItIsWritten_data();
    void fileNotReadWholeIsKeptBeforeItIsWritten();
    void fileReadWholeIsNotKept_data();
    void fileReadWholeIsNotKept();
    void shortFileNotReadWholeIsKeptAtTheFirstRun();
    void fileThatCannotBeKeptIsNotWritten();
    void secondWindowOnTheSameFileLeavesItsKeptTextAlone();
    void startRemovesWhatSavesCutOffLeft();
    void oddSettingsAreSaidInTheWarningSign_data();
    void oddSettingsAreSaidInTheWarningSign();
    void choicesThatCannotBeSavedAreSaidOnce();

    // Languages
    void storedTextsAreEnglishAsStoredAndIndonesianInIndonesian_data();
    void storedTextsAreEnglishAsStoredAndIndonesianInIndonesian();
    void defaultFileTextFollowsTheLanguage();
    void contextMenuIsInTheLanguageInPlace_data();
    void contextMenuIsInTheLanguageInPlace();
    void languageChoiceIsRememberedAndFollowedAtOnce();

    // Documents
    void manPageNamesEveryKeyAndMenuEntry();
    void readmeNamesEveryReasonForNoResult_data();
    void readmeNamesEveryReasonForNoResult();
    void readmeQuotesTheWarningSign();

private:
    // The path is worked out from the current directory at each call, so it is the case's own
    // default.txt only between init() and cleanup().
    QString file() const { return QDir::current().filePath(QStringLiteral("default.txt")); }

    // Entered in init() and left in cleanup(). The cases about settings also take from it the
    // folder in which the settings of the case are looked for.
    CaseFolders m_folders;
};

// Each case in a working directory and with user settings of its own, none chosen yet.
void FormTarvoTest::init()
{
    QVERIFY(m_folders.enter());
}

void FormTarvoTest::cleanup()
{
    // The language belongs to the whole process and not to one window. A case that put Indonesian
    // in place and stopped at a failed check would otherwise pass it on to the next case, which
    // compares English texts.
    setLanguage(Language::English);
    m_folders.leave();
}

void FormTarvoTest::controlsHaveTheirStoredPlaces_data()
{
    // The table gives positions and sizes in twips relative to the container, not to the window:
    // Text1 at 1200, 315 is measured from the corner of Frame1.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("twips");

    // The control's name also serves as the row's tag, so a failure names the control it is about.
    const auto row = [](const char *name, const char *container, int l, int t, int w, int h) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(container)
                            << QRect(l, t, w, h);
    };
    row("SSTab1", "formTarvo", 60, 60, 5055, 5595);
    // Both pictures have the same rectangle in the strip and lie on top of each other; which one
    // is seen depends on the selected tab alone.
    row("Picture1", "SSTab1", 105, 525, 4845, 4845);
    row("Picture2", "SSTab1", 105, 525, 4845, 4845);
    row("Frame1", "formTarvo", 5220, 60, 2700, 2655);
    row("Label1", "Frame1", 540, 345, 735, 285);
    row("Text1", "Frame1", 1200, 315, 1335, 285);
    row("Label2", "Frame1", 525, 735, 645, 330);
    row("Text2", "Frame1", 1200, 690, 1335, 285);
    row("Label3", "Frame1", 525, 1125, 735, 285);
    row("Text3", "Frame1", 1200, 1065, 1335, 285);
    // The left edge here, 400, and the top of Label5, 1850, are the two values of the table that
    // 15 does not divide. 400 / 15 is 26.67 and gives 27 px, 1850 / 15 is 123.33 and gives 123 px,
    // so these rows would show a conversion that cuts off or rounds up.
    row("Label4", "Frame1", 400, 1500, 855, 285);
    row("Text4", "Frame1", 1200, 1440, 1335, 285);
    row("Label5", "Frame1", 525, 1850, 645, 285);
    row("Text5", "Frame1", 1200, 1815, 1335, 285);
    row("Label6", "Frame1", 420, 2295, 750, 225);
    row("Text6", "Frame1", 1200, 2205, 1335, 330);
    row("Frame2", "formTarvo", 5220, 2790, 2700, 1065);
    row("Label7", "Frame2", 450, 315, 645, 240);
    row("Text7", "Frame2", 1200, 270, 1335, 285);
    row("Label8", "Frame2", 450, 630, 600, 195);
    row("Text8", "Frame2", 1200, 570, 1335, 285);
    row("Frame3", "formTarvo", 5220, 3900, 2700, 1275);
    row("Label9", "Frame3", 210, 315, 2325, 540);
    row("Label10", "Frame3", 210, 945, 2325, 225);
    row("Command1", "formTarvo", 5220, 5265, 2700, 375);
}

void FormTarvoTest::controlsHaveTheirStoredPlaces()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, twips);

    formTarvo w;
    const QWidget *c = control(w, name.toLatin1().constData());
    // The parent is checked first because geometry() is relative to it: the right numbers inside
    // the wrong container would be another place on screen.
    QCOMPARE(c->parentWidget()->objectName(), container);
    // 15 twips a pixel, rounded to the nearest pixel.
    const auto px = [](int v) { return int(std::lround(v / 15.0)); };
    // Position and size are rounded each on its own. The right edge is the rounded left plus the
    // rounded width, not a rounded edge of its own.
    QCOMPARE(c->geometry(),
             QRect(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height())));
}

void FormTarvoTest::windowHasItsStoredLook()
{
    formTarvo w;
    QCOMPARE(w.windowTitle(),
             QStringLiteral("Triangle beam with double rebar (numerical programming)"));
    QCOMPARE(w.size(), QSize(533, 381));
    // The window is not shown in this case, so pos() is the place it was given, before any frame
    // is put around it and before it can be moved to fit a screen.
    QCOMPARE(w.pos(), QPoint(233, 175));
    QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(w.findChildren<QMenuBar *>().isEmpty());
    // The program's icon, with the images drawn for 16 and 32 pixels, not the section picture.
    const QList<QSize> iconSizes = w.windowIcon().availableSizes();
    // A size missing from the list would still yield a pixmap, scaled from another image, so the
    // list is checked before the pixels are compared.
    for (const QSize size : {QSize(16, 16), QSize(32, 32), QSize(256, 256)}) {
        QVERIFY2(iconSizes.contains(size), qPrintable(QString::number(size.width())));
        // Read when first asked for, each size the image drawn for it.
        const auto image = [](const QImage &i) { return i.convertToFormat(QImage::Format_ARGB32); };
        // Both images are brought to one pixel format first, because QImage also compares the
        // format, and a pixmap's image need not have the one the PNG was loaded in.
        QCOMPARE(image(w.windowIcon().pixmap(size).toImage()),
                 image(QImage(QStringLiteral(":/icon/%1.png").arg(size.width()))));
    }

    const auto *strip = control<TabStrip>(w, "SSTab1");
    QCOMPARE(strip->count(), 2);
    QCOMPARE(strip->tabBar()->tabText(0), QStringLiteral("Tipe 1"));
    QCOMPARE(strip->tabBar()->tabText(1), QStringLiteral("Tipe 2"));
    QCOMPARE(strip->currentIndex(), 0);
    // Picture1 must belong to tab 0 and Picture2 to tab 1; with the two exchanged, each
    // orientation would be calculated beside the other's drawing.
    QCOMPARE(strip->tabOf(control(w, "Picture1")), 0);
    QCOMPARE(strip->tabOf(control(w, "Picture2")), 1);

    const auto *moment = control<QLabel>(w, "Label9");
    QCOMPARE(moment->alignment(), Qt::AlignCenter);
    QCOMPARE(moment->frameShape(), QFrame::Panel);
    QCOMPARE(moment->frameShadow(), QFrame::Sunken);
    QCOMPARE(moment->font().pointSizeF(), 14.25);
    // QFont holds what was asked for and QFontInfo the face the system found for it. Where Arial
    // Black is installed the weight asked for is checked; where another face stands in, that face
    // itself has to be at least bold.
    const QFontInfo face(moment->font());
    if (face.family() == QLatin1String("Arial Black"))
        QCOMPARE(moment->font().weight(), QFont::Bold);
    else
        QVERIFY(face.weight() >= QFont::Bold);
    QVERIFY(!face.italic());
    QVERIFY(!moment->font().underline());

    const auto *kondisi = control<QLabel>(w, "Label10");
    // The alignment is a set of flags that can hold a vertical part as well, so only the left bit
    // is tested.
    QVERIFY(kondisi->alignment() & Qt::AlignLeft);
    QCOMPARE(kondisi->frameShape(), QFrame::NoFrame);
    QCOMPARE(kondisi->font(), w.font());

    const auto *run = control<QPushButton>(w, "Command1");
    QCOMPARE(run->text(), QStringLiteral("RUN"));
    // A default button, or an autoDefault one in a dialog, can be pressed by Enter from another
    // control. Both are off, so that Enter in a box does not start a calculation.
    QVERIFY(!run->isDefault());
    QVERIFY(!run->autoDefault());
}

void FormTarvoTest::captionsFitTheirBoxes()
{
    formTarvo w;
    // The room is contentsRect(), which leaves out a label's frame, and the height is that of a
    // whole line of the font, so accents and descenders fit whatever the text is.
    const auto fits = [](const QWidget *box, const QFont &font, const QString &s) {
        const QFontMetrics m(font);
        return m.horizontalAdvance(s) <= box->contentsRect().width()
                && m.height() <= box->contentsRect().height();
    };
    for (const char *name :
         {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8"}) {
        const auto *label = control<QLabel>(w, name);
        QVERIFY2(fits(label, label->font(), label->text()), name);
    }
    const auto *kondisi = control<QLabel>(w, "Label10");
    // These are the longer kinds of text the second result label can show: both verdicts, reasons
    // for having no result, and the messages about the file. A longer message added to the program
    // belongs in this list and in the one of the next case.
    for (const char *s :
         {"Under-reinforced Section", "Over-reinforded Section", "No result: fy is -600",
          "No result: no balance", "No result: moment not finite", "default.txt: 7 of 8 values",
          "Cannot read default.txt"})
        QVERIFY2(fits(kondisi, kondisi->font(), QString::fromLatin1(s)), s);
    const auto *moment = control<QLabel>(w, "Label9");
    // The moment has a larger font of its own, so it is measured apart, with six digits before the
    // decimal point and two after it.
    QVERIFY(fits(moment, moment->font(), QStringLiteral("123456.79")));
    for (const char *name : {"Frame1", "Frame2", "Frame3"}) {
        const auto *frame = control<QGroupBox>(w, name);
        // The title is drawn into the frame's top edge; 16 px of the width are kept free for the
        // ends of that edge, which leaves 164 of the 180 px of these frames.
        QVERIFY2(QFontMetrics(frame->font()).horizontalAdvance(frame->title())
                         < frame->width() - 16,
                 name);
    }
}

void FormTarvoTest::captionsFitTheirBoxesInEveryFace_data()
{
    // The face the window is shown in; none for the program's own choice.
    QTest::addColumn<QString>("family");
    // Says whether the face must come out at 7.5 points, the stored size, or smaller. It is read
    // only in rows that name a family.
    QTest::addColumn<bool>("atStoredSize");

    // An empty family skips the block that sets a font, so the false in this row is not compared
    // with anything.
    QTest::newRow("the program's own face") << QString() << false;
    QTest::newRow("Liberation Sans at the stored size") << "Liberation Sans" << true;
    QTest::newRow("DejaVu Sans, wider, still at the stored size") << "DejaVu Sans" << true;
    QTest::newRow("DejaVu Sans Mono, wider still, at a smaller size")
            << "DejaVu Sans Mono" << false;
}

void FormTarvoTest::captionsFitTheirBoxesInEveryFace()
{
    QFETCH(QString, family);
    QFETCH(bool, atStoredSize);

    formTarvo w;
    if (!family.isEmpty()) {
        // A face that is not installed would be replaced by another one, and the row would then
        // measure the wrong letters, so the row is skipped.
        if (!QFontDatabase::families().contains(family))
            QSKIP("the face is not installed");
        const QFont face = tarvo::controlFont(family);
        QCOMPARE(QFontInfo(face).family(), family);
        QCOMPARE(face.pointSizeF() == 7.5, atStoredSize);
        w.setFont(face);
    }
    // The first caption that does not fit its box in the controls' face font; none when all do.
    const auto overflow = [&w](const QFont &font) -> QString {
        // The metrics come from the font passed in and not from the controls, so a larger size can
        // be tried against the same boxes without putting it on the window.
        const QFontMetrics m(font);
        const auto fits = [&m](const QWidget *box, const QString &s) {
            return m.horizontalAdvance(s) <= box->contentsRect().width()
                    && m.height() <= box->contentsRect().height();
        };
        for (const char *name :
             {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8"}) {
            if (!fits(control<QLabel>(w, name), caption(w, name)))
                return QLatin1String(name);
        }
        const auto *kondisi = control<QLabel>(w, "Label10");
        for (const char *s :
             {"Under-reinforced Section", "Over-reinforded Section", "No result: fy is -600",
              "No result: no balance", "No result: moment not finite", "default.txt: 7 of 8 values",
              "Cannot read default.txt"}) {
            if (!fits(kondisi, QLatin1String(s)))
                return QLatin1String(s);
        }
        for (const char *name : {"Frame1", "Frame2", "Frame3"}) {
            const auto *frame = control<QGroupBox>(w, name);
            if (m.horizontalAdvance(frame->title()) > frame->width() - 16)
                return QLatin1String(name);
        }
        return {};
    };
    // The measuring above uses one font for all these controls. That holds only while they take
    // over the window's font, so a sample of labels and a frame is checked for it.
    for (const char *name : {"Label1", "Label8", "Label10", "Frame1"})
        QCOMPARE(control(w, name)->font(), w.font());
    QCOMPARE(overflow(w.font()), QString());
    // The largest size that fits: a quarter point more overflows a box.
    if (w.font().pointSizeF() < 7.5) {
        // Runs only below 7.5 points. At the stored size there may be room to spare, and a quarter
        // point more need not overflow anything; below it, the size must have been cut no further
        // than the boxes demand.
        QFont larger = w.font();
        larger.setPointSizeF(larger.pointSizeF() + 0.25);
        QVERIFY(!overflow(larger).isEmpty());
    }

    // Label9 does not take over the window's font, so changing that font must not make the moment
    // outgrow its box either; it is measured here in the font it has now.
    const auto *moment = control<QLabel>(w, "Label9");
    const QFontMetrics m(moment->font());
    QVERIFY(m.horizontalAdvance(QStringLiteral("123456.79")) <= moment->contentsRect().width());
    QVERIFY(m.height() <= moment->contentsRect().height());
}

void FormTarvoTest::tabKeyWalksTheFocusOrder()
{
    formTarvo w;
    w.show();
    // Keyboard focus is given only in the active window. Without this wait focusWidget() could
    // still be null and the key presses below would have no target.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), control(w, "Text1"));

    // The strip takes the focus through its tab bar, so the bar is the widget to expect in the
    // walk.
    const QWidget *strip = control<TabStrip>(w, "SSTab1")->tabBar();
    // The order is not that of the boxes on screen: from Text3 it goes to the second frame, comes
    // back for Text4 and Text5, and reaches Text6 only after the strip and the button. Text1 at
    // the end shows that the round closes.
    const QList<const QWidget *> order{control(w, "Text2"),
                                       control(w, "Text3"),
                                       control(w, "Text7"),
                                       control(w, "Text8"),
                                       control(w, "Text4"),
                                       control(w, "Text5"),
                                       strip,
                                       control(w, "Command1"),
                                       control(w, "Text6"),
                                       control(w, "Text1")};
    for (const QWidget *next : order) {
        // Each press goes to the widget that has the focus now, so the walk tests the real chain;
        // the first wrong step ends the case.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

// No default.txt is written here, so the window starts with its example section and shows 152.12.
// That result has to remain after both keys: Return is the main key and Enter the one on the
// number pad, and Qt reports them as different keys.
void FormTarvoTest::enterInABoxDoesNotPressRun()
{
    formTarvo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QSignalSpy clicks(control<QPushButton>(w, "Command1"), &QPushButton::clicked);
    auto *box = control<QLineEdit>(w, "Text5");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(caption(w, "Label9"), QStringLiteral("152.12"));
}

void FormTarvoTest::secondTabShowsItsPictureInTheSamePlace()
{
    formTarvo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QWidget *first = control(w, "Picture1");
    const QWidget *second = control(w, "Picture2");
    QVERIFY(first->isVisible());
    QVERIFY(!second->isVisible());

    clickTab(w, 1);
    QVERIFY(!first->isVisible());
    QVERIFY(second->isVisible());
    // A hidden widget keeps its geometry, so the two places can be compared although only one
    // picture is visible.
    QCOMPARE(second->geometry(), first->geometry());
    // Both tabs in one row, 529 twips high, sharing the strip's width.
    const QTabBar *bar = control<TabStrip>(w, "SSTab1")->tabBar();
    // 337 px is the strip's width of 5055 twips, and 529 twips are 35.27, rounded to 35 px.
    QCOMPARE(bar->geometry(), QRect(0, 0, 337, 35));
    QCOMPARE(bar->tabRect(0).top(), bar->tabRect(1).top());
    QCOMPARE(bar->tabRect(0).height(), 35);
    // The second tab has to end beyond 300 of the 337 px. Tabs only as wide as their short texts
    // would leave much of the strip empty and fail here.
    QVERIFY(bar->tabRect(1).right() > 300);

    clickTab(w, 0);
    QVERIFY(first->isVisible());
    QVERIFY(!second->isVisible());
}

void FormTarvoTest::resizingLeavesEveryControlInPlace()
{
    formTarvo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The places are kept by object name, so widgets without a name are left out and each control
    // can be looked up again after the resizing.
    QHash<QString, QRect> before;
    for (const QWidget *c : w.findChildren<QWidget *>()) {
        if (!c->objectName().isEmpty())
            before.insert(c->objectName(), c->geometry());
    }
    // The stored layout has 25 named controls. The check keeps the comparison at the end from
    // passing because few or no places were gathered.
    QVERIFY(before.size() >= 25);

    w.resize(1000, 800);
    // Lets the waiting events be handled, so that a layout reacting to the new size would have
    // moved something before the next change.
    QTest::qWait(0);
    w.resize(200, 150);
    QTest::qWait(0);
    w.showMaximized();
    QTest::qWait(0);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(control(w, it.key().toLatin1().constData())->geometry(), it.value());
}

void FormTarvoTest::boxesAreNamedByTheirLabels()
{
    formTarvo w;
    // Each input label is paired with the box of the same number. The box has no text of its own
    // that says what it is for; a screen reader gets that from the label set as its buddy.
    const std::pair<const char *, const char *> pairs[] = {
            {"Label1", "Text1"}, {"Label2", "Text2"}, {"Label3", "Text3"}, {"Label4", "Text4"},
            {"Label5", "Text5"}, {"Label6", "Text6"}, {"Label7", "Text7"}, {"Label8", "Text8"},
    };
    for (const auto &[label, box] : pairs) {
        QCOMPARE(control<QLabel>(w, label)->buddy(), control(w, box));
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(control(w, box));
        QVERIFY(read);
        // The buddy alone is a property of the label. This asks the interface a screen reader uses
        // and so shows that the name really arrives at the box.
        QCOMPARE(read->text(QAccessible::Name), caption(w, label));
    }
    // The result labels are read by what they show.
    QAccessibleInterface *moment = QAccessible::queryAccessibleInterface(control(w, "Label9"));
    QVERIFY(moment);
    QCOMPARE(moment->text(QAccessible::Name), QStringLiteral("152.12"));
}

void FormTarvoTest::keptInsideMovesAWindowOnlyAsFarAsItMust_data()
{
    // Frame is the window with its border before the move, room the free area of the screen, and
    // kept the frame expected afterwards.
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QRect>("kept");

    // The stored place, 233, 175 with a frame of 2 px around 533 x 381.
    const QRect stored(231, 173, 537, 385);
    QTest::newRow("room for it stays") << stored << QRect(0, 0, 1366, 768) << stored;
    // 231 + 537 is 768 and 173 + 385 is 558, so the frame touches the right and bottom edges
    // without crossing them and must not move.
    QTest::newRow("exactly room for it stays") << stored << QRect(0, 0, 768, 558) << stored;
    // 1600 x 1000 at twice the scale: the bottom 58 px off, raised by as much.
    QTest::newRow("bottom off is raised")
            << stored << QRect(0, 0, 800, 500) << QRect(231, 115, 537, 385);
    // The right edge would be at 1237, so the left moves to 1024 - 537 = 487. The top stays at
    // 100, since 485 is within the height of 768.
    QTest::newRow("right side off moves left")
            << QRect(700, 100, 537, 385) << QRect(0, 0, 1024, 768) << QRect(487, 100, 537, 385);
    // The room starts 27 px down, as under a panel at the top of the screen: the top goes to 27
    // and not to 0.
    QTest::newRow("above and left of the room moves in")
            << QRect(-40, -10, 537, 385) << QRect(0, 27, 1024, 741) << QRect(0, 27, 537, 385);
    // The room need not begin at 0. The left edge moves 100 px to the right, to 1600, and the top
    // keeps its 173.
    QTest::newRow("on a second screen to the right")
            << QRect(1500, 173, 537, 385) << QRect(1600, 0, 1280, 1024)
            << QRect(1600, 173, 537, 385);
    // Larger than the room: not resized, its top-left corner with the title bar in view.
    QTest::newRow("larger than the room keeps its size at the top left")
            << stored << QRect(0, 24, 400, 300) << QRect(0, 24, 537, 385);
}

void FormTarvoTest::keptInsideMovesAWindowOnlyAsFarAsItMust()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, room);
    QFETCH(QRect, kept);
    QCOMPARE(tarvo::keptInside(frame, room), kept);
}

// On the tests' screen, 800 x 800 px, the stored place fits: the window is shown there.
void FormTarvoTest::windowOpensAtItsStoredPlaceWhereItFits()
{
    formTarvo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect room = w.screen()->availableGeometry();
    QVERIFY(room.contains(w.frameGeometry()));
    // geometry() is the window without its frame, so these are the stored numbers themselves, not
    // the frame's 231, 173 seen in the table above.
    QCOMPARE(w.geometry(), QRect(233, 175, 533, 381));
}

// Run on a screen that does not hold the stored place (tests/CMakeLists.txt: 1600 x 1000 px at
// twice the scale, 800 x 500 for the window): the whole window is on the screen, moved as far
// as it must be, with its stored size and its controls in their places.
void FormTarvoTest::windowMovesOntoAScreenTooSmallForItsPlace()
{
    formTarvo w;
    // Taken before the window is shown, to be compared after a possible move: the button's place
    // is relative to the window and must not change with it.
    const QRect run = control(w, "Command1")->geometry();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect room = w.screen()->availableGeometry();
    const QRect frame = w.frameGeometry();
    // The width of the border is up to the platform, so it is measured on the shown window, each
    // side as the distance between the frame's edge and the inner edge.
    const QMargins margins(w.geometry().left() - frame.left(), w.geometry().top() - frame.top(),
                           frame.right() - w.geometry().right(),
                           frame.bottom() - w.geometry().bottom());
    // The frame as it would be at the stored place. It decides whether the screen is too small and
    // which edges would have been outside.
    const QRect stored = QRect(233, 175, 533, 381).marginsAdded(margins);
    if (room.contains(stored))
        QSKIP("the screen holds the stored place");

    QVERIFY2(room.contains(frame),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())));
    QCOMPARE(w.size(), QSize(533, 381));
    QCOMPARE(control(w, "Command1")->geometry(), run);
    // A side that fitted must not have moved. In a room 800 px wide the stored window ends at 766
    // plus its border, so the left stays at 233.
    if (stored.right() <= room.right())
        QCOMPARE(w.geometry().left(), 233);
    // Where the bottom was outside, the frame has to end exactly at the room's bottom: raised far
    // enough, and no further.
    if (stored.bottom() > room.bottom())
        QCOMPARE(frame.bottom(), room.bottom());
}

void FormTarvoTest::loadShowsTheFileAndItsResult()
{
    // The file is in the very form the program writes, so the save at the start leaves the same
    // bytes, as the comparison further down expects.
    QVERIFY(writeAll(file(), "400,600,60,226,520,942\r\n400,22.5\r\n"));
    formTarvo w;
    const QStringList expected{"400", "600", "60", "226", "520", "942", "400", "22.5"};
    // The eight values fill Text1 to Text8 in the order of the file, with the line end after the
    // sixth counting as a separator like a comma.
    for (int i = 0; i < 8; ++i)
        QCOMPARE(text(w, qPrintable(QStringLiteral("Text%1").arg(i + 1))), expected[i]);
    const tarvo::SectionData &s = w.sectionData();
    // The first and the last value are looked at as numbers, to show that the data behind the
    // boxes was filled along with their texts.
    QCOMPARE(s.b, 400.0);
    QCOMPARE(s.fc, 22.5);
    QVERIFY(!caption(w, "Label9").isEmpty());
    QCOMPARE(caption(w, "Label10"), QStringLiteral("Under-reinforced Section"));
    QCOMPARE(readAll(file()), QByteArray("400,600,60,226,520,942\r\n400,22.5\r\n"));
    QCOMPARE(control<TabStrip>(w, "SSTab1")->currentIndex(), 0);
    QVERIFY(w.findChildren<QMessageBox *>().isEmpty());
}

void FormTarvoTest::loadRewritesAHandWrittenFile()
{
    // One value a line is read like values between commas. The ninth number, 99, has no box and is
    // missing from the file written back.
    QVERIFY(writeAll(file(), "400\n600\n60\n226\n520\n942\n400\n25\n99\n"));
    formTarvo w;
    QCOMPARE(caption(w, "Label9"), QStringLiteral("152.12"));
    QCOMPARE(readAll(file()), kFirstCase);
}

void FormTarvoTest::firstStartShowsTheExampleSection()
{
    // The folder is new and has no default.txt. The window then shows an example that is
    // calculated and saved at once, so the file exists after the first start.
    QVERIFY(!QFile::exists(file()));
    formTarvo w;
    QCOMPARE(text(w, "Text1"), QStringLiteral("400"));
    QCOMPARE(text(w, "Text8"), QStringLiteral("25"));
    QCOMPARE(caption(w, "Label9"), QStringLiteral("152.12"));
    QCOMPARE(caption(w, "Label10"), QStringLiteral("Under-reinforced Section"));
    QCOMPARE(readAll(file()), kFirstCase);
}

void FormTarvoTest::typingBlanksTheResultAtTheFirstNonZeroNumber_data()
{
    // Both columns are read letter by letter in step, so a row's second text must be as long as
    // its first.
    QTest::addColumn<QString>("typed");
    // One letter a keystroke: s the result still shows, b it is blank.
    QTest::addColumn<QString>("after");

    QTest::newRow("zero keeps the result") << "0"
                                           << "s";
    QTest::newRow("zero with a fraction keeps the result") << "0.0"
                                                           << "sss";
    // The value stays 0 after "0" and after "0."; the 5 makes it 0.5, the first number other than
    // 0, and blanks the result.
    QTest::newRow("half blanks at its last digit") << "0.5"
                                                   << "ssb";
    QTest::newRow("first digit blanks") << "350"
                                        << "bbb";
    QTest::newRow("a word is no number") << "ab"
                                         << "ss";
    // A minus sign by itself still counts as 0 and keeps the result; with the 4 the value is -4,
    // which is not 0 and blanks it.
    QTest::newRow("minus sign alone is no number") << "-4"
                                                   << "sb";
}

void FormTarvoTest::typingBlanksTheResultAtTheFirstNonZeroNumber()
{
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QVERIFY(writeAll(file(), kFirstCase));
    formTarvo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *box = control<QLineEdit>(w, "Text2");
    box->setFocus();
    // The whole text is selected so that one Delete empties the box. The rows then start from
    // nothing and not behind the 600 from the file.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    // Emptying the box gives 0 and keeps the result.
    QCOMPARE(w.sectionData().h, 0.0);
    QCOMPARE(caption(w, "Label9"), QStringLiteral("152.12"));

    // The result is looked at after each keystroke, because what matters is the moment at which it
    // disappears and not only the end. Both result labels have to go together.
    for (qsizetype i = 0; i < typed.size(); ++i) {
        QTest::keyClick(box, typed.at(i).toLatin1());
        const bool blank = after.at(i) == QLatin1Char('b');
        QCOMPARE(caption(w, "Label9").isEmpty(), blank);
        QCOMPARE(caption(w, "Label10").isEmpty(), blank);
    }
    // The box keeps what was typed even where it is no number; only the value behind it is read as
    // 0.
    QCOMPARE(box->text(), typed);
}

void FormTarvoTest::savesTheParsedValuesNotTheTexts()
{
    QVERIFY(writeAll(file(), kFirstCase));
    formTarvo w;
    // setText() sends textChanged and not textEdited, so these lines work only while the window
    // follows the former.
    control<QLineEdit>(w, "Text8")->setText(QStringLiteral("25 MPa"));
    control<QLineEdit>(w, "Text7")->setText(QStringLiteral("12,5"));
    control<QLineEdit>(w, "Text1")->setText(QStringLiteral("22.50"));
    control<QLineEdit>(w, "Text6")->setText(QStringLiteral("12abc"));
    control<QLineEdit>(w, "Text3")->setText(QString());
    QTest::mouseClick(control(w, "Command1"), Qt::LeftButton);
    // Reading stops at the first character that cannot belong to the number: "25 MPa" gives 25,
    // "12,5" gives 12 and "12abc" gives 12. The empty box gives 0, and "22.50" is written in its
    // shortest form, 22.5.
    QCOMPARE(readAll(file()), QByteArray("22.5,600,0,226,520,12\r\n12,25\r\n"));
}

void FormTarvoTest::runTwiceShowsTheSameResultAndSavesEachTime()
{
    QVERIFY(writeAll(file(), kFirstCase));
    formTarvo w;
    auto *run = control(w, "Command1");
    for (int i = 0; i < 2; ++i) {
        // With the file gone before each click, its return proves that this very click saved, even
        // though the values have not changed since the last time.
        QVERIFY(QFile::remove(file()));
        QTest::mouseClick(run, Qt::LeftButton);
        QCOMPARE(caption(w, "Label9"), QStringLiteral("152.12"));
        QCOMPARE(caption(w, "Label10"), QStringLiteral("Under-reinforced Section"));
        QCOMPARE(readAll(file()), kFirstCase);
    }
}

void FormTarvoTest::switchingTabsRecomputesForTheOrientation()
{
    QVERIFY(writeAll(file(), kFirstCase));
    formTarvo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The window starts on the first tab, so the clicks go to tabs 1, 0 and 1, as (i + 1) % 2
    // gives for i of 0, 1 and 2. The same section has 187.50 on the second tab and 152.12 on the
    // first.
    const QStringList moments{"187.50", "152.12", "187.50"};
    for (int i = 0; i < moments.size(); ++i) {
        QVERIFY(QFile::remove(file()));
        clickTab(w, (i + 1) % 2);
        QCOMPARE(caption(w, "Label9"), moments[i]);
        QCOMPARE(caption(w, "Label10"), QStringLiteral("Under-reinforced Section"));
        // The tab is not part of the file: the bytes are the same after a calculation for either
        // orientation.
        QCOMPARE(readAll(file()), kFirstCase);
    }
}

void FormTarvoTest::doubleClickOnTheStripBlanksTheResult()
{
    QVERIFY(writeAll(file(), kFirstCase));
    formTarvo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *strip = control<TabStrip>(w, "SSTab1");
    QTabBar *bar = strip->tabBar();

    // On the selected tab.
    doubleClick(bar, bar->tabRect(0).center());
    // A double click on the tab already selected changes no index, so nothing is calculated again
    // and the blanked result stays blank.
    QCOMPARE(strip->currentIndex(), 0);
    QVERIFY(caption(w, "Label9").isEmpty());
    QVERIFY(caption(w, "Label10").isEmpty());

    // On the other tab: its first click selects it and calculates, the double click blanks.
    QTest::mouseClick(control(w, "Command1"), Qt::LeftButton);
    // RUN has just written the file, so it is removed. That it is back after the double click
    // shows that the first click calculated and saved before the result was blanked, although the
    // labels are empty in the end.
    QVERIFY(QFile::remove(file()));
    doubleClick(bar, bar->tabRect(1).center());
    QCOMPARE(strip->currentIndex(), 1);
    QVERIFY(caption(w, "Label9").isEmpty());
    QVERIFY(caption(w, "Label10").isEmpty());
    QCOMPARE(readAll(file()), kFirstCase);
}

void FormTarvoTest::closingAfterAnEditKeepsTheLastCalculation()
{
    QVERIFY(writeAll(file(), kFirstCase));
    {
        formTarvo w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The edit alone saves nothing; the switch to the other tab calculates with 999 and writes
        // it, and closing has nothing to add.
        control<QLineEdit>(w, "Text1")->setText(QStringLiteral("999"));
        clickTab(w, 1);
        QVERIFY(w.close());
    }
    QCOMPARE(readAll(file()), QByteArray("999,600,60,226,520,942\r\n400,25\r\n"));
    {
        formTarvo w;
        // This edit is followed by no calculation, so closing the window drops the 12, and the
        // next window still reads 999.
        control<QLineEdit>(w, "Text1")->setText(QStringLiteral("12"));
        QVERIFY(w.close());
    }
    formTarvo w;
    QCOMPARE(text(w, "Text1"), QStringLiteral("999"));
    // The first window was closed on the second tab. A new one starts on the first again, since
    // the file holds only the eight values.
    QCOMPARE(control<TabStrip>(w, "SSTab1")->currentIndex(), 0);
}

void FormTarvoTest::calculationWithoutResultShowsTheReasonAndSaves()
{
    QVERIFY(writeAll(file(), kFirstCase));
    formTarvo w;
    // With 0 in the box the calculation gives a reason instead of a moment. The reason takes the
    // verdict's place in Label10, and the values are saved all the same.
    control<QLineEdit>(w, "Text5")->setText(QStringLiteral("0"));
    QTest::mouseClick(control(w, "Command1"), Qt::LeftButton);
    QCOMPARE(caption(w, "Label9"), QString());
    QCOMPARE(caption(w, "Label10"), QStringLiteral("No result: d is 0"));
    QCOMPARE(readAll(file()), QByteArray("400,600,60,226,0,942\r\n400,25\r\n"));

    // The other value is put right in the next line, so this calculation gets past the check for 0
    // and fails for a reason of its own, the negative sixth value.
    control<QLineEdit>(w, "Text6")->setText(QStringLiteral("-942"));
    control<QLineEdit>(w, "Text5")->setText(QStringLiteral("520"));
    QTest::mouseClick(control(w, "Command1"), Qt::LeftButton);
    QCOMPARE(caption(w, "Label9"), QString());
    QCOMPARE(caption(w, "Label10"), QStringLiteral("No result: no balance"));
    QCOMPARE(readAll(file()), QByteArray("400,600,60,226,520,-942\r\n400,25\r\n"));
}

void FormTarvoTest::unreadableFileShowsWhyAndIsLeftAlone()
{
    // A folder named default.txt exists but cannot be read as a file, which is a different case
    // from no file at all: there the example section would appear.
    QVERIFY(QDir().mkdir(QStringLiteral("default.txt")));
    formTarvo w;
    for (int i = 1; i <= 8; ++i)
        QCOMPARE(text(w, qPrintable(QStringLiteral("Text%1").arg(i))), QString());
    QCOMPARE(caption(w, "Label9"), QString());
    QCOMPARE(caption(w, "Label10"), QStringLiteral("Cannot read default.txt"));
    QVERIFY(control(w, "Label10")->toolTip().contains(QStringLiteral("default.txt")));
    QVERIFY(QFileInfo(file()).isDir());
    // The start does not try to save after a failed reading, so there is no failed save to warn
    // about; the label and its tooltip say enough.
    QVERIFY(w.findChildren<QMessageBox *>().isEmpty());
}

void FormTarvoTest::shortFileShowsWhatWasReadAndIsLeftAlone()
{
    const QByteArray shortFile("400,600,60,226,520\r\n");
    QVERIFY(writeAll(file(), shortFile));
    formTarvo w;
    QCOMPARE(text(w, "Text5"), QStringLiteral("520"));
    // Boxes without a value in the file stay empty and do not show 0, so that what was read can be
    // told from what is missing.
    QCOMPARE(text(w, "Text6"), QString());
    QCOMPARE(text(w, "Text8"), QString());
    QCOMPARE(caption(w, "Label9"), QString());
    QCOMPARE(caption(w, "Label10"), QStringLiteral("default.txt: 5 of 8 values"));
    QVERIFY(control(w, "Label10")->toolTip().contains(QStringLiteral("5 of 8")));
    // Fewer than eight values are neither calculated nor saved at the start. Writing them back
    // would put zeros in the place of the missing ones.
    QCOMPARE(readAll(file()), shortFile);

    // The user completes the values; the next calculation writes a whole file.
    control<QLineEdit>(w, "Text6")->setText(QStringLiteral("942"));
    control<QLineEdit>(w, "Text7")->setText(QStringLiteral("400"));
    control<QLineEdit>(w, "Text8")->setText(QStringLiteral("25"));
    QTest::mouseClick(control(w, "Command1"), Qt::LeftButton);
    QCOMPARE(caption(w, "Label9"), QStringLiteral("152.12"));
    // The tooltip belonged to the message about the file and has to go with it, or it would
    // explain a verdict with an old failure.
    QVERIFY(control(w, "Label10")->toolTip().isEmpty());
    QCOMPARE(readAll(file()), kFirstCase);
}

void FormTarvoTest::failedSaveShowsTheResultAndWarns()
{
    QVERIFY(writeAll(file(), kFirstCase));
    formTarvo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The file is replaced by a folder only after the window has read it, so the calculation has
    // its values and only the save can fail.
    QVERIFY(QFile::remove(file()));
    QVERIFY(QDir().mkdir(QStringLiteral("default.txt")));

    // The second click fails in the same way. It has to show the result again and must not open
    // another message box on top of the first.
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(control(w, "Command1"), Qt::LeftButton);
        QCOMPARE(caption(w, "Label9"), QStringLiteral("152.12"));
        QCOMPARE(caption(w, "Label10"), QStringLiteral("Under-reinforced Section"));
    }
    // One warning, however often the save failed.
    const QList<QMessageBox *> warnings = w.findChildren<QMessageBox *>();
    QCOMPARE(warnings.size(), 1);
    QMessageBox *warning = warnings.first();
    QVERIFY(warning->isVisible());
    QCOMPARE(warning->text(), QStringLiteral("The values were not saved."));
    QVERIFY(warning->informativeText().contains(QDir::toNativeSeparators(file())));
    // The text must hold more than the path: at least nine characters beyond its length, which
    // leaves room for the reason the save failed.
    QVERIFY(warning->informativeText().size() > file().size() + 8);
    warning->close();
    QVERIFY(QFileInfo(file()).isDir());
}

void FormTarvoTest::tabIndexGivesTheOrientation()
{
    using tarvo::SectionType;
    QCOMPARE(formTarvo::sectionTypeOfTab(0), SectionType::Tipe1);
    QCOMPARE(formTarvo::sectionTypeOfTab(1), SectionType::Tipe2);
    // Qt uses -1 for no selected tab. Only index 0 gives the first type; this one and one beyond
    // the last tab both give the second.
    QCOMPARE(formTarvo::sectionTypeOfTab(-1), SectionType::Tipe2);
    QCOMPARE(formTarvo::sectionTypeOfTab(7), SectionType::Tipe2);
}

void FormTarvoTest::doubleClickOnAPictureLeavesTheResult()
{
    QVERIFY(writeAll(file(), kFirstCase));
    formTarvo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QWidget *picture = control(w, "Picture1");
    // The picture lies inside the strip, where a double click beside the picture blanks the
    // result, so an event passed on from the picture to its parent would be noticed here.
    doubleClick(picture, picture->rect().center());
    QCOMPARE(caption(w, "Label9"), QStringLiteral("152.12"));
    QCOMPARE(caption(w, "Label10"), QStringLiteral("Under-reinforced Section"));
}

void FormTarvoTest::doubleClickOnTheStripsOwnAreaBlanksTheResult()
{
    QVERIFY(writeAll(file(), kFirstCase));
    formTarvo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *strip = control<TabStrip>(w, "SSTab1");
    // Below the pictures, inside the strip's frame.
    const QPoint below(strip->width() / 2, strip->height() - 3);
    // Confirms that no child covers the point. If one did, the double click would be sent to the
    // strip although a user could never hit it there.
    QCOMPARE(strip->childAt(below), nullptr);
    doubleClick(strip, below);
    QVERIFY(caption(w, "Label9").isEmpty());
    QVERIFY(caption(w, "Label10").isEmpty());
}

void FormTarvoTest::startLeavesWhatIsNotAFileAlone_data()
{
    // The rows and their "kind" column are shared with the settings case below, so both places
    // meet the same kinds of things that are not files.
    tarvo::test::addNotAFileRows();
}

// The window opens at once, says why it read nothing, and neither the start nor a later
// calculation replaces the thing in place of default.txt; a later save warns.
void FormTarvoTest::startLeavesWhatIsNotAFileAlone()
{
    TARVO_SKIP_WITHOUT_POSIX("a named pipe and links to devices");
    QFETCH(QString, kind);
    QVERIFY(tarvo::test::makeNotAFile(kind, file()));

    // Opening a named pipe to read waits until something opens it to write. A start that did so
    // would hang in this line.
    formTarvo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (int i = 1; i <= 8; ++i)
        QCOMPARE(text(w, qPrintable(QStringLiteral("Text%1").arg(i))), QString());
    QCOMPARE(caption(w, "Label10"), QStringLiteral("Cannot read default.txt"));
    QVERIFY(control(w, "Label10")->toolTip().contains(QStringLiteral("not a regular file")));
    QVERIFY(w.findChildren<QMessageBox *>().isEmpty());

    // Filling in the boxes by hand gives a complete section, so the calculation succeeds and the
    // one thing that can fail is the save.
    const QStringList firstCase{"400", "600", "60", "226", "520", "942", "400", "25"};
    for (int i = 0; i < 8; ++i)
        control<QLineEdit>(w, qPrintable(QStringLiteral("Text%1").arg(i + 1)))
                ->setText(firstCase[i]);
    QTest::mouseClick(control(w, "Command1"), Qt::LeftButton);
    QCOMPARE(caption(w, "Label9"), QStringLiteral("152.12"));
    const QList<QMessageBox *> warnings = w.findChildren<QMessageBox *>();
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.first()->isVisible());
    QVERIFY(warnings.first()->informativeText().contains(QStringLiteral("not a regular file")));
    warnings.first()->close();

    // The same kind that was made must still be there. A save that renames a new file over the old
    // name would have replaced the pipe or the link.
    QVERIFY(tarvo::test::isNotAFileAsMade(kind, file()));
}

void FormTarvoTest::emptyFileIsSaidToBeEmpty()
{
    QVERIFY(writeAll(file(), QByteArray()));
    formTarvo w;
    QCOMPARE(caption(w, "Label9"), QString());
    QCOMPARE(caption(w, "Label10"), QStringLiteral("default.txt is empty"));
    QCOMPARE(text(w, "Text1"), QString());
    // The empty file stays empty. It is handled as a file without values and not as a first start,
    // which would have filled it with the example.
    QCOMPARE(QFileInfo(file()).size(), 0);
}

void FormTarvoTest::fileFromAWindowsEditorKeepsItsValues_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xef\xbb\xbf") + kFirstCase;
    QByteArray le("\xff\xfe");
    QByteArray be("\xfe\xff");
    // Each character of the plain text becomes two bytes behind the mark: '4', 0x34, is 34 00 in
    // little-endian order and 00 34 in big-endian order.
    for (const char ch : kFirstCase) {
        le.append(ch).append('\0');
        be.append('\0').append(ch);
    }
    QTest::newRow("UTF-16 little-endian") << le;
    QTest::newRow("UTF-16 big-endian") << be;
}

// The values are read, calculated and saved back in the usual plain form.
void FormTarvoTest::fileFromAWindowsEditorKeepsItsValues()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(writeAll(file(), bytes));
    formTarvo w;
    QCOMPARE(text(w, "Text1"), QStringLiteral("400"));
    QCOMPARE(text(w, "Text8"), QStringLiteral("25"));
    QCOMPARE(caption(w, "Label9"), QStringLiteral("152.12"));
    // The mark and the wide characters are gone after the save at the start; the bytes are those
    // of a file the program wrote itself.
    QCOMPARE(readAll(file()), kFirstCase);
}

// A save that fails at the start, on a full disk, warns once the window is on screen, over it,
// and the file keeps its bytes.
void FormTarvoTest::failedSaveAtStartWarnsOverTheShownWindow()
{
    TARVO_SKIP_WITHOUT_POSIX("a file-size limit (setrlimit)");
    // All eight values stand on one line, so the start calculates and tries to save. The program's
    // own form has two lines, so a save that went through would change these bytes.
    const QByteArray handWritten("400,600,60,226,520,942,400,25\r\n");
    QVERIFY(writeAll(file(), handWritten));

    // 10 bytes are fewer than the 32 the program has to write, so the write fails part of the way.
    // The limit is held by a pointer so that it can be lifted as soon as the window has been
    // constructed.
    auto limit = std::make_unique<tarvo::test::FileSizeLimit>(10);
    QVERIFY(limit->isSet());
    formTarvo w;
    limit.reset();

    QCOMPARE(caption(w, "Label9"), QStringLiteral("152.12"));
    QCOMPARE(readAll(file()), handWritten);
    const QList<QMessageBox *> warnings = w.findChildren<QMessageBox *>();
    QCOMPARE(warnings.size(), 1);
    // The save failed inside the constructor, when there was no window on screen to put a message
    // over. The message box exists already but has to wait for it.
    QVERIFY(!warnings.first()->isVisible());

    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The warning appears from the event loop some time after the window does, so the check is
    // repeated until it holds or the time runs out.
    QTRY_VERIFY(warnings.first()->isVisible());
    QCOMPARE(warnings.first()->parentWidget(), &w);
    QVERIFY(warnings.first()->informativeText().contains(QDir::toNativeSeparators(file())));
    warnings.first()->close();
}

namespace {

// The lines of the warning sign's tooltip, with the click hint after them left out.
QStringList warningLines(const formTarvo &w)
{
    const QLabel *cue = control<QLabel>(w, "warningCue");
    // isVisibleTo() says whether the sign would show if the window did, so these helpers also work
    // on windows that are never shown.
    if (!cue->isVisibleTo(&w))
        return {};
    return cue->toolTip().section(QStringLiteral("\n\n"), 0, 0).split(QLatin1Char('\n'));
}

// Compared as a whole line, so a change of this text in the program has to be followed here.
const QString kKeptLine
        = QStringLiteral("default.txt was not read whole: its text is kept in default.txt.bak");

// The lines of the warning sign that start with start.
QStringList warningLinesStarting(const formTarvo &w, const QString &start)
{
    // For lines that end in a path or a reason that differs from system to system: only their
    // beginning is compared, and the number of lines left tells how often something was said.
    QStringList lines = warningLines(w);
    lines.removeIf([&start](const QString &line) { return !line.startsWith(start); });
    return lines;
}

} // namespace

void FormTarvoTest::fileNotReadWholeIsKeptBeforeItIsWritten_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fc"); // as the box shows it
    // The empty field counts as the fifth value, 0, and pushes the rest back by one: the eighth
    // value is then the 400 of the second line, and the 25 is a ninth that no box takes.
    QTest::newRow("an empty field shifts the values, fc is dropped")
            << QByteArray("400,600,60,226,,520,942\r\n400,25") << "400";
    QTest::newRow("a ninth value and a third line")
            << QByteArray("400,600,60,226,520,942\r\n400,25,99\r\n1,2\r\n") << "25";
    // The comma separates values, so "27,5" is read as 27 and then 5. The 5 is a ninth value and
    // would be lost without the copy.
    QTest::newRow("a decimal comma")
            << QByteArray("400,600,60,226,520,942\r\n400,27,5\r\n") << "27";
    // "400 mm" gives 400 and "fy" gives 0. There are eight values all the same, so it is the lost
    // words and not the count that call for the copy.
    QTest::newRow("words and units")
            << QByteArray("400 mm,600,60,226,520,942\r\nfy,25\r\n") << "25";
    // The largest double is about 1.8e308, so 1e400 cannot be held and is read as 0.
    QTest::newRow("a number beyond the range of a double")
            << QByteArray("400,600,60,226,520,942\r\n400,1e400\r\n") << "0";
}

// The reading stays as it is, and the start writes the values read, as always; but first the
// file as it was goes to default.txt.bak, and the warning sign says so.
void FormTarvoTest::fileNotReadWholeIsKeptBeforeItIsWritten()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fc);
    QVERIFY(writeAll(file(), bytes));
    formTarvo w;
    QCOMPARE(text(w, "Text8"), fc);
    // The copy has to match byte for byte, since it is all that remains of what the reading could
    // not take in.
    QCOMPARE(readAll(file() + QStringLiteral(".bak")), bytes);
    const QByteArray written = readAll(file());
    QVERIFY(written != bytes);
    QVERIFY(written.endsWith(fc.toLatin1() + "\r\n"));
    QVERIFY2(warningLines(w).contains(kKeptLine), qPrintable(warningLines(w).join(u'|')));

    // Once kept, the later saves write the file alone; the line stays for the session.
    control<QPushButton>(w, "Command1")->click();
    QCOMPARE(readAll(file() + QStringLiteral(".bak")), bytes);
    QVERIFY(warningLines(w).contains(kKeptLine));
}

void FormTarvoTest::fileReadWholeIsNotKept_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("as the program writes it") << kFirstCase;
    QTest::newRow("on one line, LF only") << QByteArray("400,600,60,226,520,942,400,25\n");
    // 4e2 is 400, 600.0 is 600 and "25." is 25, and the empty line holds nothing. Only the
    // spelling of the numbers is lost when the file is written over, so there is nothing to keep.
    QTest::newRow("other forms of the same numbers")
            << QByteArray(" 4e2,600.0,60,226,520,942\r\n\r\n400,25.\r\n");
}

// A file whose values give back all it holds is written over as before; a backup made earlier
// stays as it is.
void FormTarvoTest::fileReadWholeIsNotKept()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(writeAll(file(), bytes));
    // The earlier backup does two things here: if it changes, a copy was made without need, and it
    // is itself a file of the user's that has to survive.
    const QByteArray earlier("an earlier backup\n");
    QVERIFY(writeAll(file() + QStringLiteral(".bak"), earlier));
    formTarvo w;
    QCOMPARE(readAll(file()), kFirstCase);
    QCOMPARE(readAll(file() + QStringLiteral(".bak")), earlier);
    QVERIFY(!warningLines(w).contains(kKeptLine));
}

// A file that gives fewer than eight values is not written at the start; RUN keeps its text
// first.
void FormTarvoTest::shortFileNotReadWholeIsKeptAtTheFirstRun()
{
    const QByteArray bytes("400,600,sixty\r\n");
    QVERIFY(writeAll(file(), bytes));
    formTarvo w;
    QCOMPARE(readAll(file()), bytes);
    // The copy is made only when the file is about to be written. The start leaves a short file
    // alone, so there is no backup yet.
    QVERIFY(!QFile::exists(file() + QStringLiteral(".bak")));
    control<QPushButton>(w, "Command1")->click();
    QCOMPARE(readAll(file() + QStringLiteral(".bak")), bytes);
    // "sixty" is read as 0 and is saved as such. The word itself is now only in the backup.
    QVERIFY(readAll(file()).startsWith("400,600,0,"));
    QVERIFY(warningLines(w).contains(kKeptLine));
}

// Where its text cannot be kept, the file is not written: the values stay on screen and the
// warning says why.
void FormTarvoTest::fileThatCannotBeKeptIsNotWritten()
{
    const QByteArray bytes("400,600,60,226,,520,942\r\n400,25");
    QVERIFY(writeAll(file(), bytes));
    // A folder under the backup's name cannot be written over with a file, which makes keeping the
    // text fail while default.txt itself could still be written.
    QVERIFY(QDir().mkdir(file() + QStringLiteral(".bak")));
    formTarvo w;
    // The fifth field is empty and read as 0. The window calculates with the values as read and
    // shows its reason, whether or not they can be saved.
    QCOMPARE(caption(w, "Label10"), QStringLiteral("No result: d is 0"));
    QCOMPARE(readAll(file()), bytes);
    QVERIFY(!warningLines(w).contains(kKeptLine));
    const QList<QMessageBox *> warnings = w.findChildren<QMessageBox *>();
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first()->informativeText().contains(QStringLiteral("default.txt.bak")),
             qPrintable(warnings.first()->informativeText()));
}

// Two windows open on the same short file, neither writing it yet. RUN in the first keeps its
// text and writes the values; RUN in the second finds the file written since, so the text both
// read stays in default.txt.bak, and the second window's warning sign says why it kept nothing.
void FormTarvoTest::secondWindowOnTheSameFileLeavesItsKeptTextAlone()
{
    const QByteArray bytes("400,600,sixty\r\n");
    QVERIFY(writeAll(file(), bytes));
    // Both windows are constructed before either saves, so both have read the same short file and
    // both expect to have to keep its text.
    formTarvo first;
    formTarvo second;
    control<QPushButton>(first, "Command1")->click();
    QCOMPARE(readAll(file() + QStringLiteral(".bak")), bytes);
    // A value of its own for the second window, so that the file shows below whose save came last.
    control<QLineEdit>(second, "Text1")->setText(QStringLiteral("300"));
    control<QPushButton>(second, "Command1")->click();

    QCOMPARE(readAll(file() + QStringLiteral(".bak")), bytes);
    // The second save does go through and replaces the first window's values; only the backup is
    // left alone. That is why there is a line in the sign and no message box.
    QVERIFY(readAll(file()).startsWith("300,600,0,"));
    QVERIFY(warningLines(first).contains(kKeptLine));
    const QStringList lines = warningLines(second);
    QVERIFY2(!lines.contains(kKeptLine), qPrintable(lines.join(u'|')));
    QVERIFY2(lines.contains(QStringLiteral("default.txt was not read whole, and another program "
                                           "wrote it before its text could be kept: "
                                           "default.txt.bak is left as it was")),
             qPrintable(lines.join(u'|')));
    QVERIFY(second.findChildren<QMessageBox *>().isEmpty());
}

// Temporary files of the window's own saves that a kill left behind are removed at the start;
// one younger than ten minutes may be a save under way, in another window, and stays. Files
// the user keeps beside the program stay whatever their names, their age or their permissions.
void FormTarvoTest::startRemovesWhatSavesCutOffLeft()
{
    QVERIFY(writeAll(file(), kFirstCase));
    // The names of the window's own temporary files: a leading dot, the file's name, ".tarvo-",
    // six characters and ".tmp". The backup is written by way of such a file too.
    const QStringList stale{QStringLiteral(".default.txt.tarvo-QwErTy.tmp"),
                            QStringLiteral(".default.txt.bak.tarvo-AsDfGh.tmp")};
    const QStringList young{QStringLiteral(".default.txt.tarvo-ZxCvBn.tmp")};
    // Several of these end in a dot and six characters, like the random part of a temporary name.
    // A looser pattern for the removal would take them along.
    const QStringList users{
            QStringLiteral("default.txt.QwErTy"),     QStringLiteral("default.txt.backup"),
            QStringLiteral("default.txt.before"),     QStringLiteral("default.txt.020124"),
            QStringLiteral("default.txt.final1"),     QStringLiteral("default.txt.oldest"),
            QStringLiteral("default.txt.bak.backup"), QStringLiteral("default.txt.bak.AsDfGh"),
            QStringLiteral("notes.txt.QwErTy")};
    for (const QString &name : stale + young + users)
        QVERIFY(writeAll(name, kFirstCase));
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    // The user's files are made just as old as the stale ones, so it must be their names that save
    // them and not their age.
    for (const QString &name : stale + users) {
        QFile f(name);
        // The time can be set only through an open file, and it has to be set after the writing,
        // which would bring it back to now.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(hourAgo, QFileDevice::FileModificationTime));
    }
    // Comes after the loop, because a file its owner may only read could not be opened for writing
    // there.
    QVERIFY(QFile::setPermissions(QStringLiteral("default.txt.bak.backup"),
                                  QFileDevice::ReadOwner | QFileDevice::ReadUser));
    formTarvo w;
    for (const QString &name : stale)
        QVERIFY2(!QFile::exists(name), qPrintable(name));
    for (const QString &name : young + users) {
        QVERIFY2(QFile::exists(name), qPrintable(name));
        QCOMPARE(readAll(name), kFirstCase);
    }
}

void FormTarvoTest::oddSettingsAreSaidInTheWarningSign_data()
{
    addNotAFileRows();
    // A folder can be made on every system, so this row runs also where the shared ones are
    // skipped.
    QTest::newRow("folder") << QStringLiteral("folder");
}

// The window starts with its defaults, says why once in its warning sign, and leaves the
// settings' place as it is, also when a choice is made.
void FormTarvoTest::oddSettingsAreSaidInTheWarningSign()
{
    QFETCH(QString, kind);
    if (kind != QLatin1String("folder"))
        TARVO_SKIP_WITHOUT_POSIX("a named pipe and links to devices");
    QVERIFY(writeAll(file(), kFirstCase));
    const QString settings
            = QDir(m_folders.settingsPath()).filePath(QStringLiteral("tarvo/tarvo.conf"));
    // The settings file lies in a folder of its own, which has to exist before something else can
    // be put in the file's place.
    QVERIFY(QDir(m_folders.settingsPath()).mkdir(QStringLiteral("tarvo")));
    QVERIFY(kind == QLatin1String("folder") ? QDir().mkdir(settings)
                                            : makeNotAFile(kind, settings));
    formTarvo w;
    QCOMPARE(caption(w, "Label9"), QStringLiteral("152.12"));
    const QStringList lines
            = warningLinesStarting(w, QStringLiteral("The settings are not read: ") + settings);
    QCOMPARE(lines.size(), 1);
    // Choosing a language would normally write the settings. The trigger comes from English to
    // English, so the other texts of the window stay comparable.
    control<QAction>(w, "language_en")->trigger();
    // An empty folder shows that no file, not even a temporary one, was written into the place of
    // the settings.
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(settings).isEmpty());
    else
        QVERIFY(isNotAFileAsMade(kind, settings));
}

// A choice that cannot be kept in the settings is said once in the warning sign, in the language
// in place, however often it is made; the choice holds for the session.
void FormTarvoTest::choicesThatCannotBeSavedAreSaidOnce()
{
    QVERIFY(writeAll(file(), kFirstCase));
    // Root writes anywhere: a folder that cannot be made stands for one that may not be written.
    QVERIFY(writeAll(QDir(m_folders.settingsPath()).filePath(QStringLiteral("tarvo")),
                     "not a folder"));
    formTarvo w;
    const QString language = QStringLiteral("The language choice cannot be saved: ");
    const QString code = QStringLiteral("The design code choice cannot be saved: ");
    // Nothing is said before a choice is made: the failure is one of saving and not of starting.
    QCOMPARE(warningLinesStarting(w, language), QStringList());
    // Four choices, each of which fails to be saved, ending in English because the sign is written
    // in the language in place and the beginnings compared here are English.
    for (const char *choice : {"language_id", "language_en", "language_id", "language_en"})
        control<QAction>(w, choice)->trigger();
    QCOMPARE(currentLanguage(), Language::English);
    QCOMPARE(warningLinesStarting(w, language).size(), 1);
    QVERIFY2(warningLinesStarting(w, language).first().contains(m_folders.settingsPath()),
             qPrintable(warningLinesStarting(w, language).first()));

    // The design code is a second choice with a message of its own. It is changed and changed
    // back, so two saves fail and one line is expected.
    DesignRequest request = w.designRequest();
    request.code = DesignCode::Aci318_19;
    w.setDesignRequest(request);
    request.code = DesignCode::Sni2847_2002;
    w.setDesignRequest(request);
    QCOMPARE(w.designRequest().code, DesignCode::Sni2847_2002);
    QCOMPARE(warningLinesStarting(w, code).size(), 1);
    // The new line stands beside the one about the language and neither replaces it nor makes it
    // appear again.
    QCOMPARE(warningLinesStarting(w, language).size(), 1);
}

// The manual page names each entry of the window's context menu and each key of the window: the
// entries' shortcuts, the working window's key, and Shift+F10 for the menu itself.
namespace {

// Every text the stored controls show: the captions, the tabs, the frames' titles, the button
// and the two result labels.
QStringList storedTexts(const formTarvo &w)
{
    // The order is relied on by position further down: 0 to 9 are Label1 to Label10, 10 to 12 the
    // titles of the frames, 13 the button, 14 and 15 the tabs. Texts put in between would shift
    // the indexes used there.
    QStringList texts;
    for (int i = 1; i <= 10; ++i)
        texts << caption(w, qPrintable(QStringLiteral("Label%1").arg(i)));
    for (const char *frame : {"Frame1", "Frame2", "Frame3"})
        texts << control<QGroupBox>(w, frame)->title();
    texts << control<QPushButton>(w, "Command1")->text();
    const QTabBar *tabs = control<TabStrip>(w, "SSTab1")->tabBar();
    for (int tab = 0; tab < tabs->count(); ++tab)
        texts << tabs->tabText(tab);
    return texts;
}

// A text of the main window in the language in place, which must be a translation.
QString translatedWindowText(const char *source)
{
    const QString translated = QCoreApplication::translate(kStatusTextContext, source);
    // Qt gives back the source text where it finds no translation. The warning in the log tells a
    // missing translation from a window that failed to follow the language.
    if (translated == QString::fromUtf8(source))
        qWarning("no translation of %s", source);
    return translated;
}

} // namespace

void FormTarvoTest::storedTextsAreEnglishAsStoredAndIndonesianInIndonesian_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("indonesianVerdict");
    QTest::newRow("the first case, apex compressed")
            << kFirstCase << 0 << QString::fromLatin1(kUnderReinforced)
            << QStringLiteral("Penampang bertulangan lemah");
    QTest::newRow("the first case, base compressed")
            << kFirstCase << 1 << QString::fromLatin1(kUnderReinforced)
            << QStringLiteral("Penampang bertulangan lemah");
    // Ten times the tension steel of the first case.
    QTest::newRow("much tension steel, over-reinforced")
            << QByteArray("400,600,60,226,520,9420\r\n400,25\r\n") << 0
            << QString::fromLatin1(kOverReinforced) << QStringLiteral("Penampang bertulangan kuat");
}

// The stored window's captions are exactly as stored in English and Indonesian in Indonesian,
// in a window opened in it and in one open while the language changes; the symbols of the boxes'
// labels, the tabs and the moment are the same in both, and no control moves or changes its
// size.
void FormTarvoTest::storedTextsAreEnglishAsStoredAndIndonesianInIndonesian()
{
    QFETCH(QByteArray, file);
    QFETCH(int, tab);
    QFETCH(QString, verdict);
    QFETCH(QString, indonesianVerdict);
    // The fetched column is also called file and hides the method, hence this->file().
    QVERIFY(writeAll(this->file(), file));
    formTarvo english;
    if (tab != 0)
        clickTab(english, tab);
    const QStringList texts = storedTexts(english);
    QCOMPARE(english.windowTitle(),
             QStringLiteral("Triangle beam with double rebar (numerical programming)"));
    // Four texts from position 10: the titles of the three frames and the button.
    QCOMPARE(texts.mid(10, 4),
             (QStringList{QStringLiteral("Section"), QStringLiteral("Material"),
                          QStringLiteral("Momen Nominal (kN-m)"), QStringLiteral("RUN")}));
    QCOMPARE(caption(english, "Label10"), verdict);
    QVERIFY(!caption(english, "Label9").isEmpty());
    // Places are gathered from every child widget, named or not. The two lists can be compared
    // since findChildren() goes through the same children in the same order.
    QList<QRect> places;
    for (const QWidget *control : english.findChildren<QWidget *>())
        places << control->geometry();

    // The Indonesian captions: every one but the symbols, the tabs and the moment.
    QStringList indonesian = texts;
    indonesian[9] = indonesianVerdict;
    indonesian.replace(10, QStringLiteral("Penampang"));
    indonesian.replace(11, QStringLiteral("Bahan"));
    indonesian.replace(13, QStringLiteral("HITUNG"));
    const QString indonesianTitle
            = QStringLiteral("Balok segitiga bertulangan rangkap (pemrograman numerik)");
    QVERIFY(setLanguage(Language::Indonesian));
    // Qt tells open windows about a new translator with events that wait in the queue. Until they
    // are handled the window still shows the old texts.
    QCoreApplication::processEvents();
    QCOMPARE(storedTexts(english), indonesian);
    QCOMPARE(english.windowTitle(), indonesianTitle);
    QList<QRect> placesInIndonesian;
    for (const QWidget *control : english.findChildren<QWidget *>())
        placesInIndonesian << control->geometry();
    QCOMPARE(placesInIndonesian, places);

    QVERIFY(writeAll(this->file(), file));
    // A window constructed with Indonesian in place takes another path than one that is told of
    // the change, so both are compared with the same list.
    formTarvo opened;
    if (tab != 0)
        clickTab(opened, tab);
    QCOMPARE(storedTexts(opened), indonesian);
    QCOMPARE(opened.windowTitle(), indonesianTitle);

    QVERIFY(setLanguage(Language::English));
    QCoreApplication::processEvents();
    // This window never showed English before, so its English texts must come from the
    // translation's sources and not from texts it remembered.
    QCOMPARE(storedTexts(opened), texts);
}

// "default.txt: 3 of 8 values" is the program's own text, not the stored window's: it is
// translated, in a window already open too.
void FormTarvoTest::defaultFileTextFollowsTheLanguage()
{
    QVERIFY(writeAll(file(), "400,600,60\r\n"));
    formTarvo w;
    QCOMPARE(caption(w, "Label10"), QStringLiteral("default.txt: 3 of 8 values"));

    QVERIFY(setLanguage(Language::Indonesian));
    QCoreApplication::processEvents();
    // The numbers are put in after the translation, so a translated text must hold the same two
    // places for them.
    const QString translated = translatedWindowText(kDefaultFilePartlyRead).arg(3).arg(8);
    // Without a translation both sides of the next comparison could be the English text, and it
    // would prove nothing.
    QVERIFY(translated != QStringLiteral("default.txt: 3 of 8 values"));
    QCOMPARE(caption(w, "Label10"), translated);

    QVERIFY(setLanguage(Language::English));
    QCoreApplication::processEvents();
    QCOMPARE(caption(w, "Label10"), QStringLiteral("default.txt: 3 of 8 values"));
}

void FormTarvoTest::contextMenuIsInTheLanguageInPlace_data()
{
    QTest::addColumn<bool>("remembered");
    QTest::newRow("put in place for the run") << false;
    QTest::newRow("chosen in an earlier run") << true;
}

// The context menu's entries are translated; "Language / Bahasa" is the same in both, so that
// anyone finds it, and checks the language in place.
void FormTarvoTest::contextMenuIsInTheLanguageInPlace()
{
    QFETCH(bool, remembered);
    // Two ways to the same state: a choice read back from the settings at the start of a run, and
    // a language put in place without being stored. The arguments hold only the program's name, so
    // they ask for no language.
    if (remembered) {
        rememberLanguage(Language::Indonesian);
        QVERIFY(setLanguageOfRun({QStringLiteral("tarvo")}).isEmpty());
    } else {
        QVERIFY(setLanguage(Language::Indonesian));
    }
    // Declared after the language is in place, so the entries are checked as they are made and not
    // as they are changed later.
    const formTarvo w;
    const std::pair<const QAction *, const char *> entries[] = {
            {w.showWorkingAction(), "Show working\u2026"},
            {w.saveSheetAction(), "Save calculation sheet\u2026"},
            {w.printSheetAction(), "Print\u2026"},
    };
    for (const auto &[action, source] : entries) {
        // The source has to match the program's text letter by letter, including the single
        // ellipsis character, or the lookup finds nothing and the next check fails.
        const QString translated = QCoreApplication::translate("formTarvo", source);
        QVERIFY2(translated != QString::fromUtf8(source), source);
        QCOMPARE(action->text(), translated);
        QVERIFY(w.actions().contains(action));
    }

    const QMenu *menu = w.languageMenu();
    QVERIFY(w.actions().contains(menu->menuAction()));
    QCOMPARE(menu->title(), QStringLiteral("Language / Bahasa"));
    QStringList names;
    QStringList checked;
    for (const QAction *choice : menu->actions()) {
        names << choice->text();
        if (choice->isChecked())
            checked << choice->text();
    }
    // Each language is named in itself and the order is fixed, whatever language is in place; only
    // the check mark moves.
    QCOMPARE(names, QStringList({QStringLiteral("English"), QStringLiteral("Bahasa Indonesia")}));
    QCOMPARE(checked, QStringList{QStringLiteral("Bahasa Indonesia")});
}

// Choosing a language puts it in place at once and keeps it for the next runs.
void FormTarvoTest::languageChoiceIsRememberedAndFollowedAtOnce()
{
    const formTarvo w;
    QCOMPARE(rememberedLanguage(), std::nullopt);
    const QString english = w.showWorkingAction()->text();
    QCOMPARE(english, QStringLiteral("Show working\u2026"));

    // The entry is found by its object name and triggered, which is what a click in the menu does.
    control<QAction>(w, "language_id")->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(currentLanguage(), Language::Indonesian);
    // What is in place and what is remembered are two things: the first changes the texts now, the
    // second is what later runs read.
    QCOMPARE(rememberedLanguage(), Language::Indonesian);
    QCOMPARE(w.showWorkingAction()->text(),
             QCoreApplication::translate("formTarvo", "Show working\u2026"));
    QVERIFY(w.showWorkingAction()->text() != english);
    QVERIFY(control<QAction>(w, "language_id")->isChecked());
    // The two entries exclude each other, so choosing one has to clear the other's mark.
    QVERIFY(!control<QAction>(w, "language_en")->isChecked());

    control<QAction>(w, "language_en")->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(currentLanguage(), Language::English);
    QCOMPARE(rememberedLanguage(), Language::English);
    QCOMPARE(w.showWorkingAction()->text(), english);
    QVERIFY(control<QAction>(w, "language_en")->isChecked());
}

void FormTarvoTest::manPageNamesEveryKeyAndMenuEntry()
{
    const QString page = QString::fromUtf8(readAll(QStringLiteral(TARVO_MAN_PAGE)));
    QVERIFY(page.contains(QStringLiteral(".SH DESCRIPTION")));
    formTarvo w;
    QStringList keys;
    QStringList entries;
    for (const QAction *action : w.actions()) {
        // Brings an entry to the form used on the page: without the '&' that marks the access key,
        // and with three dots for the ellipsis character.
        entries << action->text()
                           .remove(QLatin1Char('&'))
                           .replace(QChar(0x2026), QStringLiteral("..."));
        for (const QKeySequence &key : action->shortcuts())
            keys << key.toString(QKeySequence::PortableText);
    }
    // Keys that are bound to a shortcut object and to no menu entry are missing from actions(), so
    // they are gathered separately.
    for (const QShortcut *shortcut : w.findChildren<QShortcut *>())
        keys << shortcut->key().toString(QKeySequence::PortableText);
    // The loops below would pass on empty lists. These three checks make sure that both kinds of
    // keys and the entries were really found.
    QVERIFY(keys.contains(QStringLiteral("F4")));
    QVERIFY(keys.contains(QStringLiteral("Shift+F10")));
    QVERIFY(entries.contains(QStringLiteral("Show working...")));
    // The line end belongs to what is searched for: the key must be all there is on its line, so
    // that F1 would not be found in F10.
    for (const QString &key : keys)
        QVERIFY2(page.contains(QStringLiteral(".B ") + key + QLatin1Char('\n')), qPrintable(key));
    for (const QString &entry : entries)
        QVERIFY2(page.contains(QLatin1Char('"') + entry + QLatin1Char('"')), qPrintable(entry));
    QVERIFY(page.contains(QStringLiteral(".SS The working window")));
    QVERIFY(page.contains(QStringLiteral(".SS The context menu")));
}

void FormTarvoTest::readmeNamesEveryReasonForNoResult_data()
{
    QTest::addColumn<QList<double>>("inputs");
    QTest::addColumn<QString>("reason");

    // The worked section in the order of the boxes. Each row changes one value of it by its index,
    // counted from 0, so index 4 is what Text5 holds.
    const QList<double> worked{400, 600, 60, 226, 520, 942, 400, 25};
    const auto with = [&worked](int i, double value) {
        QList<double> inputs = worked;
        inputs[i] = value;
        return inputs;
    };
    QTest::newRow("b of 0") << with(0, 0) << "b is 0";
    QTest::newRow("h of 0") << with(1, 0) << "h is 0";
    QTest::newRow("d of 0") << with(4, 0) << "d is 0";
    QTest::newRow("fy of -600") << with(6, -600) << "fy is -600";
    QTest::newRow("a negative steel area") << with(5, -942) << "no balance";
    // This is the smallest positive double. Half of it already rounds to 0, so a depth that is not
    // 0 itself can still lead to a trial depth of 0.
    QTest::newRow("the smallest depth there is") << with(4, 5e-324) << "the trial depth is 0";
    // At the other end of the range, multiplying the value by anything much above 1 goes beyond
    // what a double holds, and the moment ends up not finite.
    QTest::newRow("the largest depth there is")
            << with(4, std::numeric_limits<double>::max()) << "moment not finite";
    QTest::newRow("a strength that is no number")
            << with(7, std::numeric_limits<double>::quiet_NaN()) << "fc is not a number";
}

// Each reason the calculation gives for having no result, as the window shows it, is in the
// README's list of them.
void FormTarvoTest::readmeNamesEveryReasonForNoResult()
{
    QFETCH(QList<double>, inputs);
    QFETCH(QString, reason);
    // The array starts with zeros and takes the eight inputs in order; a longer list in a row
    // would be copied past its end.
    std::array<double, tarvo::kInputCount> values{};
    std::copy(inputs.cbegin(), inputs.cend(), values.begin());
    const tarvo::Calculation calculation
            = tarvo::calculate(tarvo::sectionWithInputs(values), tarvo::SectionType::Tipe1);
    const QString shown = QString::fromStdString(englishText(statusText(calculation.result)));
    // Compared with the row first, so that each row is known to reach the reason it is named after
    // before that reason is looked for in the README.
    QCOMPARE(shown, QStringLiteral("No result: ") + reason);
    // Its lines wrapped anywhere.
    const QString readme = QString::fromUtf8(readAll(QStringLiteral(TARVO_README))).simplified();
    // The backquotes belong to the search: the whole message has to stand there as code, not just
    // as a part of a longer sentence.
    QVERIFY2(readme.contains(QLatin1Char('`') + shown + QLatin1Char('`')), qPrintable(shown));
}

// The README quotes the warning sign as the window writes it.
void FormTarvoTest::readmeQuotesTheWarningSign()
{
    // Its lines wrapped anywhere.
    const QString readme = QString::fromUtf8(readAll(QStringLiteral(TARVO_README))).simplified();
    QVERIFY(readme.contains(QLatin1Char('"') + formTarvo::staleResultText() + QLatin1Char('"')));
    QVERIFY(writeAll(file(), kFirstCase));
    formTarvo w;
    // The text gives 27 and leaves ",5" unread. The sign says so at once, without a calculation.
    control<QLineEdit>(w, "Text8")->setText(QStringLiteral("27,5"));
    // The tooltip can go on with further lines, so only the first is taken.
    const QString line = control(w, "warningCue")->toolTip().section(QLatin1Char('\n'), 0, 0);
    QCOMPARE(line,
             QStringLiteral("fc reads 27 of \u201c27,5\u201d: the decimal point is a period"));
    QVERIFY(readme.contains(QLatin1Char('"') + line + QLatin1Char('"')));
}

// Makes the application object the widgets need and runs all the slots. The moc output is included
// below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(FormTarvoTest)
#include "formtarvo_test.moc"
