// "Save calculation sheet..." and "Print...": the file dialog's suggestion, a save that fails,
// and a print of the sheet on a printer that writes a PDF file.
#include "sheetcommands.h"

#include "formtarvo.h"
#include "workingwindow.h"

#include "support/files.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace tarvo;

namespace {

const Calculation &firstCase()
{
    static const Calculation c = calculate(
            sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25}), SectionType::Tipe1);
    return c;
}

QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                  {path, QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// Accepts the save dialog that opens next, with the name it suggests.
void acceptNextSaveDialog()
{
    QTimer::singleShot(0, [] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
            QMetaObject::invokeMethod(dialog, "accept");
    });
}

} // namespace

class SheetCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveDialogSuggestsANameInTheWorkingFolder();
    void failedSaveIsToldWithPathAndReason();
    void printPutsTheSheetOnThePrinter();
    void windowsOfferTheSheetOfTheLatestCalculation();
    void sheetEntriesWaitForAFirstCalculation();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDir;
};

void SheetCommandsTest::init()
{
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
    QVERIFY(pdfText(saved).contains(QStringLiteral("Mn = 152.12 kN-m")));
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
    QPrinter printer(QPrinter::HighResolution);
    const QString file = QDir::current().filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QVERIFY(printSheet(printer, firstCase()));
    const QString text = pdfText(file);
    QVERIFY(text.contains(QStringLiteral("Mn = 152.12 kN-m")));
    QVERIFY(text.contains(QStringLiteral("Under-reinforced Section")));
    QVERIFY(text.contains(QStringLiteral("236.56 mm")));
}

// Both windows offer the two entries with the platform's keys; the sheet is of the values that
// were calculated, also once a box was edited after the calculation.
void SheetCommandsTest::windowsOfferTheSheetOfTheLatestCalculation()
{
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
    const QString sheet = QStringLiteral("tipe1-152.12kNm-under-reinforced.pdf");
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

QTEST_MAIN(SheetCommandsTest)
#include "sheetcommands_test.moc"
