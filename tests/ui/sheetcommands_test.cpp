// "Save calculation sheet...", "Print..." and "Sheet details...": the file dialog's suggestion
// and the print dialog's, the same file; a save that fails, and one that says where it went; a
// print of the sheet on a printer that writes a PDF file; the title block entered once,
// remembered and on every sheet after.
#include "ui/sheetcommands.h"

#include "ui/formtarvo.h"
#include "ui/working/workingwindow.h"

#include "support/files.h"
#include "support/pdftext.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QPushButton>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>

using namespace tarvo;
using tarvo::test::pdfText;

namespace {

const Calculation &firstCase()
{
    static const Calculation c = calculate(
            sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25}), SectionType::Tipe1);
    return c;
}

// Accepts the save dialog that opens next, with the name it suggests.
void acceptNextSaveDialog()
{
    QTimer::singleShot(0, [] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
            QMetaObject::invokeMethod(dialog, "accept");
    });
}

// Takes the files the program hands to the desktop to open, instead of the desktop.
class OpenedFiles : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

// The target of the link in a rich text.
QString linkIn(const QString &richText)
{
    return QRegularExpression(QStringLiteral("href=\"([^\"]*)\""))
            .match(richText)
            .captured(1)
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

} // namespace

class SheetCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void saveDialogSuggestsANameInTheWorkingFolder();
    void failedSaveIsToldWithPathAndReason();
    void printPutsTheSheetOnThePrinter();
    void windowsOfferTheSheetOfTheLatestCalculation();
    void sheetEntriesWaitForAFirstCalculation();
    void saveAndPrintProposeTheSameFile();
    void savedSheetIsToldWithAWayToOpenIt();
    void sheetSavedFromTheWorkingWindowIsToldOnItsStatusLine();
    void sheetDetailsAreRememberedAndOnEverySheet();
    void detailsDialogFollowsTheLanguageAndKeepsWhatIsTyped();
    void cancelledDetailsAreNotKept();
    void detailsDialogGoesThroughTheTitleBlockInItsOrder();
    void detailsDialogTakesAtMostTheMostCharacters();
    void storedLongDetailsKeepTheResultOnTheFirstPage();
    void detailsThatCannotBeSavedAreSaidOnceAndServeTheSession();
    void messagesShowPathsWithoutControlCharacters();
    void saveRemovesWhatAnEarlierSaveCutOffLeft();

private:
    QTemporaryDir m_settings;
    OpenedFiles m_opened;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDir;
};

// The settings the tests make stay in a folder of their own, and the desktop opens nothing.
void SheetCommandsTest::initTestCase()
{
    QVERIFY(m_settings.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_settings.path()));
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opened, "open");
}

void SheetCommandsTest::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void SheetCommandsTest::init()
{
    storeSheetDetails({});
    m_opened.urls.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void SheetCommandsTest::cleanup()
{
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

void SheetCommandsTest::saveDialogSuggestsANameInTheWorkingFolder()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QWidget window;
    window.show();
    QString suggested;
    QString folder;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        folder = dialog->directory().absolutePath();
        if (auto *name = dialog->findChild<QLineEdit *>())
            suggested = name->text();
        QMetaObject::invokeMethod(dialog, "accept");
    });
    saveSheetWithDialog(&window, firstCase());
    QCOMPARE(suggested, QStringLiteral("tipe1-152.12kNm-under-reinforced.pdf"));
    QCOMPARE(folder, QDir::current().absolutePath());
    const QString saved = QDir::current().filePath(suggested);
    QVERIFY(test::readAll(saved).startsWith("%PDF"));
    QVERIFY(pdfText(saved).contains(QStringLiteral("Mn = 152.12 kN·m")));
}

void SheetCommandsTest::failedSaveIsToldWithPathAndReason()
{
    QWidget window;
    window.show();
    // A folder where the sheet should go cannot be replaced by it.
    QVERIFY(QDir().mkdir(QStringLiteral("sheet.pdf")));
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("sheet.pdf"));
    QVERIFY(!saveSheet(&window, path, firstCase()));
    auto *warning = window.findChild<QMessageBox *>(QStringLiteral("sheetNotSavedWarning"));
    QVERIFY(warning);
    QVERIFY(warning->isVisible());
    QCOMPARE(warning->text(), QStringLiteral("The calculation sheet was not saved."));
    QVERIFY(warning->informativeText().contains(QDir::toNativeSeparators(path)));
    QVERIFY(warning->informativeText().contains(QStringLiteral("not a regular file")));
    warning->close();
    QVERIFY(QFileInfo(path).isDir());
}

void SheetCommandsTest::printPutsTheSheetOnThePrinter()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QPrinter printer(QPrinter::HighResolution);
    const QString file = QDir::current().filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QVERIFY(printSheet(printer, firstCase()));
    const QString text = pdfText(file);
    QVERIFY(text.contains(QStringLiteral("Mn = 152.12 kN·m")));
    QVERIFY(text.contains(QStringLiteral("Under-reinforced Section")));
    QVERIFY(text.contains(QStringLiteral("236.56 mm")));
}

// Both windows offer the two entries with the platform's keys; the sheet is of the values that
// were calculated, also once a box was edited after the calculation.
void SheetCommandsTest::windowsOfferTheSheetOfTheLatestCalculation()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QVERIFY(test::writeAll(QStringLiteral("default.txt"), "400,600,60,226,520,942\r\n400,25\r\n"));
    formTarvo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QAction *save = w.saveSheetAction();
    QAction *print = w.printSheetAction();
    QVERIFY(w.actions().contains(save));
    QVERIFY(w.actions().contains(print));
    QCOMPARE(save->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(print->shortcut(), QKeySequence(QKeySequence::Print));
    QVERIFY(save->isEnabled());
    QVERIFY(print->isEnabled());

    auto *b = w.findChild<QLineEdit *>(QStringLiteral("Text1"));
    b->setFocus();
    b->setText(QStringLiteral("999"));
    acceptNextSaveDialog();
    QTest::keySequence(b, QKeySequence::Save);
    // The window checks to a code, so its sheet is to that code: the worked section to SNI
    // 2847:2019, A's displacing concrete, gives Mn = 151.44 kN-m.
    const QString sheet = QStringLiteral("tipe1-151.44kNm-under-reinforced.pdf");
    QTRY_VERIFY(QFile::exists(sheet));
    const QString text = pdfText(sheet);
    QVERIFY(text.contains(QStringLiteral("b width of the triangle's base 400 mm")));
    QVERIFY(!text.contains(QStringLiteral("999")));
    QCOMPARE(b->text(), QStringLiteral("999"));

    // The working window has them as buttons.
    w.showWorking();
    auto *saveButton
            = w.workingWindow()->findChild<QPushButton *>(QStringLiteral("saveSheetActionButton"));
    auto *printButton
            = w.workingWindow()->findChild<QPushButton *>(QStringLiteral("printSheetActionButton"));
    QVERIFY(saveButton);
    QVERIFY(printButton);
    QVERIFY(saveButton->isEnabled());
    QVERIFY(QFile::remove(sheet));
    acceptNextSaveDialog();
    saveButton->click();
    QTRY_VERIFY(QFile::exists(sheet));
}

void SheetCommandsTest::sheetEntriesWaitForAFirstCalculation()
{
    QVERIFY(QDir().mkdir(QStringLiteral("default.txt")));
    formTarvo w;
    QVERIFY(!w.lastCalculation());
    QVERIFY(!w.saveSheetAction()->isEnabled());
    QVERIFY(!w.printSheetAction()->isEnabled());
    w.showWorking();
    auto *saveButton
            = w.workingWindow()->findChild<QPushButton *>(QStringLiteral("saveSheetActionButton"));
    QVERIFY(saveButton);
    QVERIFY(!saveButton->isEnabled());

    const QStringList firstCase{"400", "600", "60", "226", "520", "942", "400", "25"};
    for (int i = 0; i < 8; ++i)
        w.findChild<QLineEdit *>(QStringLiteral("Text%1").arg(i + 1))->setText(firstCase[i]);
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QVERIFY(w.saveSheetAction()->isEnabled());
    QVERIFY(w.printSheetAction()->isEnabled());
    QVERIFY(saveButton->isEnabled());
    w.findChild<QMessageBox *>()->close(); // the save of default.txt warned
}

// Print to a file proposes the very file Save proposes: the suggested name in the working
// folder, here a temporary folder outside the home folder, where Qt's dialog would propose the
// home folder.
void SheetCommandsTest::saveAndPrintProposeTheSameFile()
{
#if defined(Q_OS_WIN)
    if (QDir::currentPath().startsWith(QDir::homePath() + QLatin1Char('/')))
        QSKIP("the test's working folder lies in the home folder, as Windows' temporary folder "
              "does");
#endif
    QVERIFY(!QDir::currentPath().startsWith(QDir::homePath() + QLatin1Char('/')));
    QWidget window;
    window.show();
    QString saveProposes;
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            if (auto *name = dialog->findChild<QLineEdit *>())
                saveProposes = QDir(dialog->directory()).filePath(name->text());
            dialog->reject();
        }
    });
    saveSheetWithDialog(&window, firstCase());

    QString printProposes;
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
            if (auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
                printProposes = file->text();
            dialog->reject();
        }
    });
    printSheetWithDialog(&window, firstCase());

    const QString expected = QDir::current().absoluteFilePath(
            QStringLiteral("tipe1-152.12kNm-under-reinforced.pdf"));
    QCOMPARE(suggestedSheetPath(firstCase()), expected);
    QCOMPARE(QDir::fromNativeSeparators(saveProposes), expected);
    QCOMPARE(QDir::fromNativeSeparators(printProposes), expected);
}

// Saved over a window other than the working window, the sheet is told in a message that names
// its file and folder, and whose "Open" hands the file to the desktop.
void SheetCommandsTest::savedSheetIsToldWithAWayToOpenIt()
{
    QWidget window;
    window.show();
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("sheet.pdf"));
    QVERIFY(saveSheet(&window, path, firstCase()));
    auto *message = window.findChild<QMessageBox *>(QStringLiteral("sheetSavedMessage"));
    QVERIFY(message);
    QVERIFY(message->isVisible());
    QVERIFY(message->text().contains(QStringLiteral("sheet.pdf")));
    QVERIFY(message->text().contains(QDir::toNativeSeparators(QDir::currentPath())));
    auto *open = message->findChild<QPushButton *>(QStringLiteral("openSheetButton"));
    QVERIFY(open);
    open->click();
    QCOMPARE(m_opened.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
    QTRY_VERIFY(!window.findChild<QMessageBox *>(QStringLiteral("sheetSavedMessage")));
}

// From the working window's button the sheet is told on its status line, with a link that opens
// it; no message comes up.
void SheetCommandsTest::sheetSavedFromTheWorkingWindowIsToldOnItsStatusLine()
{
    QVERIFY(test::writeAll(QStringLiteral("default.txt"), "400,600,60,226,520,942\r\n400,25\r\n"));
    formTarvo w;
    w.show();
    w.showWorking();
    WorkingWindow *working = w.workingWindow();
    QVERIFY(QTest::qWaitForWindowActive(working));
    auto *status = working->findChild<QLabel *>(QStringLiteral("statusLine"));
    QVERIFY(status);
    QVERIFY(!status->isVisible());

    acceptNextSaveDialog();
    working->findChild<QPushButton *>(QStringLiteral("saveSheetActionButton"))->click();
    const QString sheet = QDir::current().absoluteFilePath(
            QStringLiteral("tipe1-151.44kNm-under-reinforced.pdf"));
    QTRY_VERIFY(QFile::exists(sheet));
    QTRY_VERIFY(status->isVisible());
    QVERIFY(status->text().contains(QStringLiteral("tipe1-151.44kNm-under-reinforced.pdf")));
    QCOMPARE(status->toolTip(), QDir::toNativeSeparators(sheet));
    QVERIFY(!working->findChild<QMessageBox *>(QStringLiteral("sheetSavedMessage")));
    QVERIFY(!w.findChild<QMessageBox *>(QStringLiteral("sheetSavedMessage")));
    emit status->linkActivated(linkIn(status->text()));
    QCOMPARE(m_opened.urls, QList<QUrl>{QUrl::fromLocalFile(sheet)});
}

// Entered once in the dialog of either window's entry, the details are kept for the next start
// and every sheet saved after carries them.
void SheetCommandsTest::sheetDetailsAreRememberedAndOnEverySheet()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QVERIFY(test::writeAll(QStringLiteral("default.txt"), "400,600,60,226,520,942\r\n400,25\r\n"));
    formTarvo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QAction *details = w.sheetDetailsAction();
    QVERIFY(w.actions().contains(details));
    QVERIFY(details->isEnabled());
    w.showWorking();
    QVERIFY(w.workingWindow()->findChild<QPushButton *>(
            QStringLiteral("sheetDetailsActionButton")));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    details->trigger();
    auto *dialog = w.findChild<SheetDetailsDialog *>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    const QStringList values{"Gedung Serbaguna Blok C",
                             "B-12",
                             "R. Siregar",
                             "D. Wulandari",
                             "  P2 ",
                             "S. Hartono",
                             "2 Feb 2027",
                             "STR-CAL-031",
                             "PT Rekayasa Nusantara"};
    const QStringList boxes{"projectBox",  "beamBox", "designerBox", "checkerBox", "revisionBox",
                            "approverBox", "dateBox", "documentBox", "firmBox"};
    for (qsizetype i = 0; i < boxes.size(); ++i)
        dialog->findChild<QLineEdit *>(boxes[i])->setText(values[i]);
    dialog->accept();

    const SheetDetails stored = storedSheetDetails();
    QCOMPARE(stored.project, QStringLiteral("Gedung Serbaguna Blok C"));
    QCOMPARE(stored.beam, QStringLiteral("B-12"));
    QCOMPARE(stored.designer, QStringLiteral("R. Siregar"));
    QCOMPARE(stored.checker, QStringLiteral("D. Wulandari"));
    QCOMPARE(stored.revision, QStringLiteral("P2"));
    QCOMPARE(stored.approver, QStringLiteral("S. Hartono"));
    QCOMPARE(stored.date, QStringLiteral("2 Feb 2027"));
    QCOMPARE(stored.document, QStringLiteral("STR-CAL-031"));
    QCOMPARE(stored.firm, QStringLiteral("PT Rekayasa Nusantara"));
    // A dialog opened later shows them.
    SheetDetailsDialog again;
    QCOMPARE(again.findChild<QLineEdit *>(QStringLiteral("beamBox"))->text(),
             QStringLiteral("B-12"));

    acceptNextSaveDialog();
    QTest::keySequence(&w, QKeySequence::Save);
    const QString sheet = QStringLiteral("tipe1-151.44kNm-under-reinforced.pdf");
    QTRY_VERIFY(QFile::exists(sheet));
    const QString text = pdfText(sheet);
    for (const char *field :
         {"Project: Gedung Serbaguna Blok C Beam mark: B-12", "Designed by: R. Siregar",
          "Checked by: D. Wulandari", "Revision: P2", "Approved by: S. Hartono", "Date: 2 Feb 2027",
          "Document no.: STR-CAL-031", "Firm: PT Rekayasa Nusantara"})
        QVERIFY2(text.contains(QLatin1String(field)), qPrintable(text));

    QPrinter printer(QPrinter::HighResolution);
    const QString printed = QDir::current().filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    QVERIFY(printSheet(printer, *w.lastCalculation()));
    QVERIFY(pdfText(printed).contains(QStringLiteral("Beam mark: B-12")));
}

// The fields in the order a title block is filled in, the keys moving through them so from the
// first: the project's, then this sheet's, then who signs.
void SheetCommandsTest::detailsDialogGoesThroughTheTitleBlockInItsOrder()
{
    SheetDetailsDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QStringList order{"firmBox", "projectBox",  "beamBox",    "documentBox", "revisionBox",
                            "dateBox", "designerBox", "checkerBox", "approverBox"};
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
             order.first());
    QWidget *at = dialog.findChild<QLineEdit *>(order.first());
    for (qsizetype i = 1; i < order.size(); ++i) {
        at = at->nextInFocusChain();
        while (!qobject_cast<QLineEdit *>(at))
            at = at->nextInFocusChain();
        QCOMPARE(at->objectName(), order[i]);
    }
}

void SheetCommandsTest::cancelledDetailsAreNotKept()
{
    SheetDetails kept;
    kept.project = QStringLiteral("Jembatan Penyeberangan");
    storeSheetDetails(kept);
    SheetDetailsDialog dialog;
    auto *project = dialog.findChild<QLineEdit *>(QStringLiteral("projectBox"));
    QCOMPARE(project->text(), kept.project);
    project->setText(QStringLiteral("something else"));
    dialog.reject();
    QCOMPARE(storedSheetDetails().project, kept.project);
}

namespace {

// A catalogue with one text of the dialog, its title.
class TitleTranslation : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        if (qstrcmp(context, "tarvo::SheetDetailsDialog") == 0
            && qstrcmp(source, "Sheet details") == 0)
            return QStringLiteral("Detail lembar");
        return {};
    }
};

} // namespace

void SheetCommandsTest::detailsDialogFollowsTheLanguageAndKeepsWhatIsTyped()
{
    SheetDetailsDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Sheet details"));
    auto *project = dialog.findChild<QLineEdit *>(QStringLiteral("projectBox"));
    project->setText(QStringLiteral("Gedung Serbaguna"));

    TitleTranslation translation;
    QVERIFY(QCoreApplication::installTranslator(&translation));
    QCoreApplication::processEvents();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Detail lembar"));
    QCOMPARE(project->text(), QStringLiteral("Gedung Serbaguna"));

    QCoreApplication::removeTranslator(&translation);
    QCoreApplication::processEvents();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Sheet details"));
}

// The dialog's boxes take at most 200 characters, typed or pasted, an emoji one of them: what
// comes in past them is cut from its end, and the text around it stays.
void SheetCommandsTest::detailsDialogTakesAtMostTheMostCharacters()
{
    SheetDetailsDialog dialog;
    const QString emoji = QStringLiteral("\U0001F600");
    for (const char *name : {"projectBox", "beamBox", "designerBox", "checkerBox", "revisionBox"}) {
        auto *box = dialog.findChild<QLineEdit *>(QLatin1String(name));
        QVERIFY(box);
        box->clear();
        QTest::keyClicks(box, QString(kSheetFieldMostLength + 50, u'x'));
        QCOMPARE(box->text(), QString(kSheetFieldMostLength, u'x'));

        box->clear();
        box->insert(emoji.repeated(kSheetFieldMostLength));
        QCOMPARE(box->text(), emoji.repeated(kSheetFieldMostLength));
        box->insert(emoji);
        QCOMPARE(box->text(), emoji.repeated(kSheetFieldMostLength));

        box->setText(QStringLiteral("AB"));
        box->setCursorPosition(1);
        box->insert(emoji.repeated(kSheetFieldMostLength));
        QCOMPARE(box->text(), u'A' + emoji.repeated(kSheetFieldMostLength - 2) + u'B');
    }
}

// Details longer than the dialog takes, from settings written by hand, still give a sheet whose
// result is on its first page: the project of a hundred lines is one line there.
void SheetCommandsTest::storedLongDetailsKeepTheResultOnTheFirstPage()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QString rows;
    for (int i = 1; i <= 100; ++i)
        rows += QStringLiteral("row %1\n").arg(i);
    SheetDetails details;
    details.project = rows;
    details.beam = QStringLiteral("word ").repeated(20'000);
    QVERIFY(storeSheetDetails(details).ok);
    QCOMPARE(storedSheetDetails().project, rows);

    QWidget window;
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("sheet.pdf"));
    QVERIFY(saveSheet(&window, path, firstCase()));
    QVERIFY(test::popplerOutput("pdfinfo", {path})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\n"))));
    const QString text = pdfText(path);
    QVERIFY(text.contains(QStringLiteral("Project: row 1 row 2 row 3")));
    QVERIFY(text.contains(QStringLiteral("Mn = 152.12 kN·m Under-reinforced Section")));
}

// Where the settings cannot be written, the details entered serve every sheet of the session,
// and the dialog says once that they cannot be saved.
void SheetCommandsTest::detailsThatCannotBeSavedAreSaidOnceAndServeTheSession()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    // Root writes anywhere: a folder that cannot be made stands for one that may not be written.
    const QString folder = m_settings.filePath(QStringLiteral("tarvo"));
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(test::writeAll(folder, "not a folder"));
    QWidget window;
    for (const char *project : {"Tower A", "Tower B"}) {
        auto *dialog = new SheetDetailsDialog(&window);
        dialog->findChild<QLineEdit *>(QStringLiteral("projectBox"))
                ->setText(QLatin1String(project));
        dialog->accept();
        delete dialog;
    }
    const QList<QMessageBox *> told
            = window.findChildren<QMessageBox *>(QStringLiteral("sheetDetailsNotSavedWarning"));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first()->text().startsWith(QStringLiteral("The sheet details cannot be saved: ")),
             qPrintable(told.first()->text()));
    QCOMPARE(storedSheetDetails().project, QStringLiteral("Tower B"));
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("sheet.pdf"));
    QVERIFY(saveSheet(&window, path, firstCase()));
    QVERIFY(pdfText(path).contains(QStringLiteral("Project: Tower B")));
    QVERIFY(QFile::remove(folder));
}

// A path in a message is shown with its control characters as '?': a file name may hold any.
void SheetCommandsTest::messagesShowPathsWithoutControlCharacters()
{
    QWidget window;
    const QString path
            = QDir::current().absoluteFilePath(QStringLiteral("no\x1b[2J\afolder/s.pdf"));
    QVERIFY(!saveSheet(&window, path, firstCase()));
    auto *warning = window.findChild<QMessageBox *>(QStringLiteral("sheetNotSavedWarning"));
    QVERIFY(warning);
    QVERIFY2(warning->informativeText().contains(
                     QDir::toNativeSeparators(QStringLiteral("no?[2J?folder/s.pdf"))),
             qPrintable(warning->informativeText()));
    for (const QChar c : warning->informativeText())
        QVERIFY(c == u'\n' || c.category() != QChar::Other_Control);
    warning->close();
}

// A temporary file that a save cut off by a kill left beside the sheet goes with the next save
// of that sheet, once it is older than ten minutes; a file of the user's named as the sheet with
// more after it stays, however old.
void SheetCommandsTest::saveRemovesWhatAnEarlierSaveCutOffLeft()
{
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("sheet.pdf"));
    const QString stale
            = QDir::current().absoluteFilePath(QStringLiteral(".sheet.pdf.tarvo-PqRsTu.tmp"));
    const QString young
            = QDir::current().absoluteFilePath(QStringLiteral(".sheet.pdf.tarvo-VwXyZa.tmp"));
    const QString users = path + QStringLiteral(".signed");
    for (const QString &file : {stale, young, users})
        QVERIFY(test::writeAll(file, "%PDF-1.4"));
    for (const QString &file : {stale, users}) {
        QFile old(file);
        QVERIFY(old.open(QIODevice::ReadWrite));
        QVERIFY(old.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                QFileDevice::FileModificationTime));
    }
    QWidget window;
    QVERIFY(saveSheet(&window, path, firstCase()));
    QVERIFY(!QFile::exists(stale));
    QVERIFY(QFile::exists(young));
    QCOMPARE(test::readAll(users), QByteArray("%PDF-1.4"));
}

QTEST_MAIN(SheetCommandsTest)
#include "sheetcommands_test.moc"
