// tarvo-cli, the command line program: one section's result, as text or JSON, its calculation
// sheet as PDF, or a batch of sections from CSV to CSV. It reads and writes no default.txt and
// needs no display.
#pragma once

#include <QStringList>

class QIODevice;

namespace tarvo::cli {

inline constexpr const char *kCommandName = "tarvo-cli";

// The exit statuses.
enum ExitStatus {
    kSuccess = 0,  // every section has a moment
    kNoResult = 1, // the section, or a row of the batch, has no moment
    kFailure = 2,  // wrong arguments, or a file that cannot be opened, read or written
};

// Whether the arguments ask for the calculation sheet, the one form that paints and so needs a
// QGuiApplication; the others need no more than a QCoreApplication.
bool wantsSheet(int argc, const char *const *argv);

// Runs the program for its arguments (the first is the program itself): "--batch -" reads in,
// everything the program prints goes to out, and its messages, one line each, to err. Gives
// the exit status.
int run(const QStringList &arguments, QIODevice &in, QIODevice &out, QIODevice &err);

} // namespace tarvo::cli
