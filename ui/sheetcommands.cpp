/*
 * Takes a calculation's sheet to a PDF file or a printer. Both dialog commands propose the same
 * suggested name and, once accepted, go on to saveSheet or printSheet, which also work without a
 * dialog. A PDF written by either route is announced by tellSheetWritten, as a status line in the
 * working window or as a message box over another parent. Cancelling either dialog ends the
 * command with nothing written.
 */
#include "ui/sheetcommands.h"

#include "data/safesave.h"
#include "sheet/sheet.h"
#include "data/showntext.h"
#include "ui/working/workingwindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>

namespace tarvo {

namespace {

// The print dialog for the sheet of calculation: printing to a file proposes the suggested
// path.
void prepareSheetPrintDialog(QPrintDialog &dialog, const Calculation &calculation)
{
    dialog.setObjectName(QStringLiteral("printSheetDialog"));
    // Qt's own dialog proposes its file in the working folder only when that lies in the home
    // folder; the printer keeps no file name of its own, so that it starts on the usual
    // printer rather than on a file.
    if (auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename")))
        file->setText(QDir::toNativeSeparators(suggestedSheetPath(calculation)));
}

} // namespace

QString suggestedSheetPath(const Calculation &calculation)
{
    // Resolved against the working folder at the time of the call, so the proposal follows a
    // change of that folder.
    return QDir::current().absoluteFilePath(suggestedSheetName(calculation));
}

void saveSheetWithDialog(QWidget *parent, const Calculation &calculation)
{
    QFileDialog dialog(parent, QObject::tr("Save calculation sheet"));
    dialog.setObjectName(QStringLiteral("saveSheetDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QObject::tr("PDF documents (*.pdf)"));
    // Completes a name typed without an extension: "beam" is saved as "beam.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    const QFileInfo proposed(suggestedSheetPath(calculation));
    dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    saveSheet(parent, dialog.selectedFiles().constFirst(), calculation);
}

bool saveSheet(QWidget *parent, const QString &path, const Calculation &calculation,
               const SheetDetails &details)
{
    // What an earlier save there left behind when it was cut off.
    removeStaleTemporaries(path);
    const WriteOutcome written = writeSheetPdf(path, calculation, details);
    if (written.ok) {
        tellSheetWritten(parent, path);
        return true;
    }
    // Allocated on the heap because open() returns at once and the box outlives this function;
    // WA_DeleteOnClose frees it.
    auto *warning = new QMessageBox(QMessageBox::Warning, QObject::tr("Save calculation sheet"),
                                    QObject::tr("The calculation sheet was not saved."),
                                    QMessageBox::Ok, parent);
    warning->setObjectName(QStringLiteral("sheetNotSavedWarning"));
    warning->setAttribute(Qt::WA_DeleteOnClose);
    warning->setWindowModality(Qt::WindowModal);
    // Both values go into one arg call, so a path that itself contains "%2" is not substituted
    // again.
    warning->setInformativeText(
            QObject::tr("Cannot write %1:\n%2")
                    .arg(shownPath(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
                         written.error));
    warning->open();
    return false;
}

void tellSheetWritten(QWidget *parent, const QString &path)
{
    const QFileInfo file(path);
    const QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    const QString folder = shownPath(QDir::toNativeSeparators(file.absolutePath()));
    const QString name = shownPath(file.fileName());
    // The cast gives null for another kind of parent, and for no parent at all, which leads to the
    // message box below.
    if (auto *working = qobject_cast<WorkingWindow *>(parent)) {
        // The folder shortened in its middle where it is long; its path in the tooltip.
        const QString shown = working->fontMetrics().elidedText(
                folder, Qt::ElideMiddle, working->fontMetrics().averageCharWidth() * 50);
        // The status text is markup because of its link, so names are escaped: "A&B.pdf" goes in
        // as "A&amp;B.pdf". The link's percent codes, such as %20 for a blank, survive because its
        // two values are filled in by a single arg call.
        working->showStatus(
                QObject::tr("Saved %1 in %2.").arg(name.toHtmlEscaped(), shown.toHtmlEscaped())
                        + QStringLiteral(" <a href=\"%1\">%2</a>")
                                  .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                                       QObject::tr("Open")),
                shownPath(QDir::toNativeSeparators(file.absoluteFilePath())));
        return;
    }
    auto *message = new QMessageBox(
            QMessageBox::Information, QObject::tr("Calculation sheet"),
            QObject::tr("The calculation sheet was saved as %1 in %2.").arg(name, folder),
            QMessageBox::Close, parent);
    message->setObjectName(QStringLiteral("sheetSavedMessage"));
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->setWindowModality(Qt::WindowModal);
    QPushButton *open = message->addButton(QObject::tr("Open"), QMessageBox::AcceptRole);
    open->setObjectName(QStringLiteral("openSheetButton"));
    // The url is captured by value, since the click comes after this function has returned.
    QObject::connect(open, &QPushButton::clicked, message,
                     [url] { QDesktopServices::openUrl(url); });
    message->setDefaultButton(QMessageBox::Close);
    message->open();
}

void printSheetWithDialog(QWidget *parent, const Calculation &calculation)
{
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog is built on this printer, so that it opens with the sheet's page
    // layout.
    printer.setPageLayout(sheetPageLayout());
    printer.setDocName(suggestedSheetName(calculation));
    QPrintDialog dialog(&printer, parent);
    prepareSheetPrintDialog(dialog, calculation);
    // Printing starts only after acceptance, as the second test is skipped otherwise.
    if (dialog.exec() != QDialog::Accepted || !printSheet(printer, calculation))
        return;
    // Only PDF output to a named file leaves something to open; a job sent to a real printer gets
    // no message.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        tellSheetWritten(parent, printer.outputFileName());
}

bool printSheet(QPrinter &printer, const Calculation &calculation, const SheetDetails &details)
{
    QPainter painter;
    // Fails when the printer cannot start, for example on an output file that cannot be written.
    if (!painter.begin(&printer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    paintSheet(painter, printer, calculation, QDateTime::currentDateTime(), details);
    // Ending explicitly finishes the print job here and lets its result reach the caller, which
    // the painter's destructor could not report.
    return painter.end();
}

} // namespace tarvo
