#include "sheetcommands.h"

#include "sheet.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace tarvo {

void saveSheetWithDialog(QWidget *parent, const Calculation &calculation)
{
    QFileDialog dialog(parent, QObject::tr("Save calculation sheet"));
    dialog.setObjectName(QStringLiteral("saveSheetDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QObject::tr("PDF documents (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(QDir::current());
    dialog.selectFile(suggestedSheetName(calculation));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    saveSheet(parent, dialog.selectedFiles().constFirst(), calculation);
}

bool saveSheet(QWidget *parent, const QString &path, const Calculation &calculation)
{
    const WriteOutcome written = writeSheetPdf(path, calculation);
    if (written.ok)
        return true;
    auto *warning = new QMessageBox(QMessageBox::Warning, QObject::tr("Save calculation sheet"),
                                    QObject::tr("The calculation sheet was not saved."),
                                    QMessageBox::Ok, parent);
    warning->setObjectName(QStringLiteral("sheetNotSavedWarning"));
    warning->setAttribute(Qt::WA_DeleteOnClose);
    warning->setWindowModality(Qt::WindowModal);
    warning->setInformativeText(
            QObject::tr("Cannot write %1:\n%2")
                    .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()),
                         written.error));
    warning->open();
    return false;
}

void printSheetWithDialog(QWidget *parent, const Calculation &calculation)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(sheetPageLayout());
    printer.setDocName(suggestedSheetName(calculation));
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printSheetDialog"));
    if (dialog.exec() == QDialog::Accepted)
        printSheet(printer, calculation);
}

bool printSheet(QPrinter &printer, const Calculation &calculation)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    paintSheet(painter, printer, calculation, QDateTime::currentDateTime());
    return painter.end();
}

} // namespace tarvo
