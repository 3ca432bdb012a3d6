// The commands that put the calculation sheet on paper or on file: "Save calculation sheet...",
// "Print..." and "Sheet details...". The main window and the working window both offer them,
// for the latest calculation.
#pragma once

#include "calc/calculation.h"
#include "ui/sheetdetailsdialog.h"

#include <QString>

class QPrinter;
class QWidget;

namespace tarvo {

// Where a sheet is first proposed, by Save and by Print to a file alike: the name suggested
// from the orientation and the result, in the working folder.
QString suggestedSheetPath(const Calculation &calculation);

// Asks for a file name with the platform's file dialog, proposing the suggested path, and saves
// the sheet there with the stored details.
void saveSheetWithDialog(QWidget *parent, const Calculation &calculation);

// Saves the sheet of calculation to path. A failure is told, window-modal over parent, with the
// file's path and the system's reason; a success with where the file went (see
// tellSheetWritten). True when the sheet was saved.
bool saveSheet(QWidget *parent, const QString &path, const Calculation &calculation,
               const SheetDetails &details = storedSheetDetails());

// Tells where a sheet was written, with a way to open it in the desktop's program for it: on the
// status line of the working window when parent is the working window, else in a message over
// parent with an "Open" button.
void tellSheetWritten(QWidget *parent, const QString &path);

// Shows the platform's print dialog and prints the sheet on the printer chosen there, with the
// stored details; a sheet printed to a file is told where it went.
void printSheetWithDialog(QWidget *parent, const Calculation &calculation);

// Prints the sheet of calculation on printer, on the sheet's paper; false when the printer
// could not start.
bool printSheet(QPrinter &printer, const Calculation &calculation,
                const SheetDetails &details = storedSheetDetails());

} // namespace tarvo
