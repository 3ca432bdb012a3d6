// "Save calculation sheet..." and "Print...": the file dialog's suggestion, a save that fails,
// and a print of the sheet on a printer that writes a PDF file.
#include "sheetcommands.h"

#include "support/files.h"

#include <QApplication>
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

// Calculated on the first call and kept in a static, so the three tests share one result and the
// returned reference stays valid until the program ends.
const Calculation &firstCase()
{
    static const Calculation c = calculate(
            sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25}), SectionType::Tipe1);
    return c;
}

// Runs pdftotext with "-" as its output, which sends the text to standard output. simplified()
// turns line breaks and runs of spaces into single spaces, so a phrase is found however the page
// spaces it. When the tool does not start or finish within 30 s the text is empty, and the
// caller's contains() check fails.
QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                  {path, QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

} // namespace

class SheetCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs init before and cleanup after each test function below, a failed one included.
    void init();
    void cleanup();

    void saveDialogSuggestsANameInTheWorkingFolder();
    void failedSaveIsToldWithPathAndReason();
    void printPutsTheSheetOnThePrinter();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDir;
};

void SheetCommandsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Noted before the folder changes, as cleanup() returns to it.
    m_previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void SheetCommandsTest::cleanup()
{
    // Left before it is removed, since some systems refuse to delete a process's current folder.
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

void SheetCommandsTest::saveDialogSuggestsANameInTheWorkingFolder()
{
    QWidget window;
    window.show();
    QString suggested;
    QString folder;
    // Queued before saveSheetWithDialog, because the dialog opens inside that call and the lambda
    // runs from its event loop. If no file dialog is up, both strings stay empty and the
    // comparisons below fail.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        folder = dialog->directory().absolutePath();
        if (auto *name = dialog->findChild<QLineEdit *>())
            suggested = name->text();
        // Invoked by name because QFileDialog::accept is protected.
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
    // saveSheet has already returned while the warning is still open, so it can be examined here
    // without a timer.
    auto *warning = window.findChild<QMessageBox *>(QStringLiteral("sheetNotSavedWarning"));
    QVERIFY(warning);
    QVERIFY(warning->isVisible());
    QCOMPARE(warning->text(), QStringLiteral("The calculation sheet was not saved."));
    QVERIFY(warning->informativeText().contains(QDir::toNativeSeparators(path)));
    QVERIFY(warning->informativeText().contains(QStringLiteral("not a regular file")));
    warning->close();
    // The failed save must leave the folder in place.
    QVERIFY(QFileInfo(path).isDir());
}

void SheetCommandsTest::printPutsTheSheetOnThePrinter()
{
    QPrinter printer(QPrinter::HighResolution);
    const QString file = QDir::current().filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QVERIFY(printSheet(printer, firstCase()));
    // Read while the printer still exists, so printSheet must have completed the file by the time
    // it returns.
    const QString text = pdfText(file);
    QVERIFY(text.contains(QStringLiteral("Mn = 152.12 kN-m")));
    QVERIFY(text.contains(QStringLiteral("Under-reinforced Section")));
    // The neutral axis depth c. The tension steel then strains 0.003·(520 − 236.56)/236.56 =
    // 0.0036, beyond yield at 400/200000 = 0.002, hence under-reinforced.
    QVERIFY(text.contains(QStringLiteral("236.56 mm")));
}

QTEST_MAIN(SheetCommandsTest)
#include "sheetcommands_test.moc"
