// What the tests of tarvo-cli share: the program run with its arguments, standard input and
// environment, the worked section and a schedule, and the batch's CSV read back.
#pragma once

#include "calc/section.h"
#include "cli/batch.h"

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

namespace tarvo::clitest {

// One record of a CSV text, its fields.
using Record = QList<QByteArray>;

// What a run of tarvo-cli gave.
struct Run
{
    QByteArray out;
    QByteArray err;
    int status = -1; // -1 when the program crashed or did not end
};

// The test's environment, with the runtime folder a desktop session gives: without one, Qt's
// platform warns of it on stderr; and a folder of configuration files of its own, so that no
// settings of the user's come in.
QProcessEnvironment sessionEnvironment();

// Runs tarvo-cli with the arguments, standard input and working directory given; with
// outputFile, its standard output goes to that file. childSetup runs in the child just before
// the program starts.
Run runCli(const QStringList &arguments, const QByteArray &input = {},
           const QString &workingDirectory = {}, const QString &outputFile = {},
           const QProcessEnvironment &environment = sessionEnvironment(),
           const std::function<void()> &childSetup = {});

// The records of a CSV text, or nothing when it is not CSV.
std::optional<QList<Record>> parseCsv(const QByteArray &text);

// The batch's header line, without its line end.
QByteArray header();

// The batch's header, and its design columns, as the help and the manual page give them.
inline const QByteArray kBatchHeader
        = "tipe,b,h,d',A's,d,As,fy,fc,Mn,Kondisi,c,a,a_bal,passes,warnings";
inline const QByteArray kBatchDesignHeader
        = "code,phi,phiMn,eps_t,class,limit_ok,Mu,ratio,ok,As_required,min_steel_ok,As_fits,"
          "As_prime_fits";

// The rows of a batch's output after its header, each checked to have every column.
QList<Record> rowsOf(const QByteArray &output);

// The rows of a batch's output in the dialect of its separator, after its header, which must be
// the batch's (after "mark" when marked); each checked to have every column.
QList<Record> recordsOf(const QByteArray &output, char separator, bool marked);

// The batch of the library on a text in memory.
QByteArray batchOf(const QByteArray &input, const cli::BatchLimits &limits = {});

// The bytes of s.
QByteArray text(const std::string &s);

// Inputs in the order of the boxes: b, h, d', A's, d, As, fy, fc.
inline const QStringList kWorked{"400", "600", "60", "226", "520", "942", "400", "25"};

// The values with the one at index replaced by value.
QStringList with(QStringList values, int index, const QString &value);

// The section of the eight values, read as numbers.
SectionData sectionOf(const QStringList &values);

// A schedule as a spreadsheet saves it: a header, a comment, a blank line, CR LF ends, a row
// that cannot be read in the middle, a row whose warning holds a comma, a row without result.
inline const QByteArray kSchedule = "tipe,b,h,d',A's,d,As,fy,fc\r\n"
                                    "# the worked sections\r\n"
                                    "1,400,600,60,226,520,942,400,25\r\n"
                                    "\r\n"
                                    "2,400,600,60,226,520,942,400,25\r\n"
                                    "1,400,600,60,226,520,abc,400,25\r\n"
                                    "1,400,600,-10,226,520,942,400,25\r\n"
                                    "1,400,600,60,226,0,942,400,25\r\n"
                                    "1,400,600,60,226,520,3000,400,25\r\n";

} // namespace tarvo::clitest
