// The two commands that put the calculation sheet on paper or on file: "Save calculation
// sheet..." and "Print...". The main window and the working window both offer them, for the
// latest calculation.
#pragma once

#include "calculation.h"

#include <QString>

class QPrinter;
class QWidget;

namespace tarvo {

// Asks for a file name with the platform's file dialog, suggesting one from the orientation
// and the result in the working folder, and saves the sheet there.
void saveSheetWithDialog(QWidget *parent, const Calculation &calculation);

// Saves the sheet of calculation to path; a failure is told, window-modal over parent, with the
// file's path and the system's reason. True when the sheet was saved.
bool saveSheet(QWidget *parent, const QString &path, const Calculation &calculation);

// Shows the platform's print dialog and prints the sheet on the printer chosen there.
void printSheetWithDialog(QWidget *parent, const Calculation &calculation);

// Prints the sheet of calculation on printer, on the sheet's paper; false when the printer
// could not start.
bool printSheet(QPrinter &printer, const Calculation &calculation);

} // namespace tarvo
