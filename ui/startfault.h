// How the window program tells why it does not start: a wrong argument, a working folder it
// cannot use. Every such refusal goes through refuseStart, so that it reads the same whatever
// the cause and reaches the user however the program was started.
#pragma once

#include <QString>

namespace tarvo {

// Why the window program does not start, and what the user can do about it, in the language in
// place: the reason as the standard error has it after "tarvo: " ("cannot work in the folder
// C:\Users\Ani\Documents\Tarvo"), the remedy a sentence or two.
struct StartFault
{
    QString reason;
    QString remedy;
};

// Where a refusal is told. On the standard error always, as "tarvo: " and the reason; in a
// message box too where no one reads the standard error: where it is no terminal (Windows: no
// console), as for a program started from a menu, a shortcut or Explorer. Never in a box on a
// platform without a screen (offscreen, minimal), where no one would see it or close it.
enum class StartFaultBox { No, Yes };
StartFaultBox whereStartFaultsAreShown();

// The title of the message box, by which the user (and a test) finds it: "Triangle Beam
// cannot start", in the language in place.
QString startFaultTitle();

// Tells fault as whereStartFaultsAreShown() says, or as box says, and returns the exit status
// of a start refused, 1. The box is modal and waits for the user; it needs the QApplication.
int refuseStart(const StartFault &fault, StartFaultBox box = whereStartFaultsAreShown());

} // namespace tarvo
