// tarvo-cli, run as a program: its arguments and what it prints for them, the window's texts
// for the same section, the working values, the JSON object and the calculation sheet, and the
// batch from a schedule to its rows. The batch reader's corner cases run in the process, on the
// library.
#include "cli/batch.h"

#include "ui/formtarvo.h"
#include "ui/tabstrip.h"

#include "calc/balanced.h"
#include "calc/capacity.h"
#include "calc/checks.h"
#include "calc/design.h"
#include "data/numbertext.h"
#include "calc/report.h"
#include "sheet/sheet.h"
#include "data/version.h"

#include "support/csvrecords.h"
#include "support/files.h"
#include "support/fulldisk.h"
#include "support/pdftext.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>
#include <set>

#include <cstdlib>
#if defined(Q_OS_UNIX)
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace tarvo;
using tarvo::test::readAll;
using tarvo::test::writeAll;

namespace {

using Record = QList<QByteArray>;

// Holds what one run of the program left. The members are filled by position in runCli's return,
// so their order is part of the contract. A default Run has empty texts and status -1, and since
// the tests expect 0, 1 or 2, a crash, a time-out or a failed start cannot pass for an expected
// end even where both texts are expected to be empty.
struct Run
{
    QByteArray out;
    QByteArray err;
    int status = -1; // -1 when the program crashed or did not end
};

// The test's environment, with the runtime folder a desktop session gives: without one, Qt's
// platform warns of it on stderr; and a folder of configuration files of its own, so that no
// settings of the user's come in.
QProcessEnvironment sessionEnvironment()
{
    // Static, so the two folders are made once at the first call and stay until the test program
    // ends. A plain local would be deleted on return, while the environment handed back still
    // names its path, and the program would start with a runtime folder that is gone.
    static QTemporaryDir runtime;
    static QTemporaryDir configuration;
    // Starts from a copy of the test's own environment, so whatever the build or the desktop set
    // still reaches the program. The two inserts replace a value that is already there. Tests that
    // need another setting take this copy, change it and hand it to runCli.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration.path());
    return environment;
}

// Runs tarvo-cli with the arguments, standard input and working directory given; with
// outputFile, its standard output goes to that file. childSetup runs in the child just before
// the program starts.
Run runCli(const QStringList &arguments, const QByteArray &input = {},
           const QString &workingDirectory = {}, const QString &outputFile = {},
           const QProcessEnvironment &environment = sessionEnvironment(),
           const std::function<void()> &childSetup = {})
{
    // A process object per run: it owns the pipes to the child and buffers what comes back until
    // the texts are taken out in the last line. Callers that need the process while it runs, or
    // the number of the signal that ended it, set up their own QProcess instead.
    QProcess process;
    process.setProgram(QStringLiteral(TARVO_CLI));
    process.setProcessEnvironment(environment);
#if defined(Q_OS_UNIX)
    // An empty std::function counts as false, so the modifier is installed only when a test gave
    // one. It runs in the child between fork and exec, after the standard streams are connected;
    // that is why a test can close or replace descriptor 0 or 1 there. The code in it should keep
    // to plain system calls such as close, dup2 and open.
    if (childSetup)
        process.setChildProcessModifier(childSetup);
#else
    // Elsewhere QProcess has no such hook. The assertion is compiled out in a release build, so a
    // new test that passes childSetup has to skip on those systems before it gets here.
    Q_ASSERT(!childSetup); // the tests that set the child up skip on other systems
#endif
    process.setArguments(arguments);
    // An empty folder leaves the child in the test's own working directory. That matters for
    // relative paths among the arguments, and for tests that look for files the program might make
    // beside itself.
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    // Once redirected, the output no longer passes through the process object: Run::out then stays
    // empty and the caller has to read the file. The sheet on standard output and the write to a
    // full device are run in this way.
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start();
    // A program that cannot be started, for instance because its path is wrong, gives the default
    // Run with status -1 rather than an exit status.
    if (!process.waitForStarted())
        return {};
    // The write only queues the bytes; they go out while the process is waited for. Closing the
    // channel then marks the end of the input once the queue is empty. Without it, a batch that
    // reads standard input to its end would wait until the time limit below.
    process.write(input);
    process.closeWriteChannel();
    // Waits up to 60,000 ms, and during the wait takes in the child's output, so that a long
    // output cannot fill a pipe and block both sides. An end by a signal counts as a crash here
    // and, like a time-out, gives the default Run; the signal's number is lost.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.readAllStandardOutput(), process.readAllStandardError(), process.exitCode()};
}

// The records of a CSV text, or nothing when it is not CSV.
std::optional<QList<Record>> parseCsv(const QByteArray &text)
{
    // The view borrows the bytes of text without copying them, and takes their length from size(),
    // so a NUL byte within the text would not end it early. The text has to outlive the call,
    // which a reference parameter does.
    const auto records
            = test::csvRecords(std::string_view(text.constData(), std::size_t(text.size())));
    // A text that is not CSV is kept apart from a text without records: the first gives no value,
    // the second an empty list. Callers test for the value before they look at the records.
    if (!records)
        return std::nullopt;
    QList<Record> converted;
    for (const test::Record &record : *records) {
        Record fields;
        for (const std::string &field : record)
            fields += QByteArray::fromStdString(field);
        converted += fields;
    }
    return converted;
}

// The batch's header as bytes without a line end, the form in which it can be compared with a
// record joined by commas. rowsOf, recordsOf and the design columns' test all take the expected
// header from here, so that a change of the constant reaches them together.
QByteArray header()
{
    return QByteArray(cli::kBatchHeader.data(), qsizetype(cli::kBatchHeader.size()));
}

// The rows of a batch's output after its header, each checked to have every column.
QList<Record> rowsOf(const QByteArray &output)
{
    // Returns an empty list, with a warning in the test log, for a text that is not CSV, has
    // another header or has a row of the wrong width. A caller therefore compares the number of
    // rows before it indexes into them.
    const std::optional<QList<Record>> records = parseCsv(output);
    // The order of the three conditions matters: the value must exist before isEmpty is asked, and
    // a first record must exist before first() is. Joining the record again drops quotes, which is
    // harmless for the header since it is compared field by field with its commas.
    if (!records || records->isEmpty() || records->first().join(',') != header()) {
        qWarning("not the batch's CSV: %s", output.left(200).constData());
        return {};
    }
    for (const Record &record : *records) {
        // The header goes through the width check too. The width is 16 columns: 0 to 8 echo tipe
        // and the eight inputs, 9 is the moment, 10 Kondisi, 11 to 13 c, a and aBal, 14 the number
        // of passes, 15 the warnings. Tests index rows by these numbers.
        if (std::size_t(record.size()) != cli::kBatchColumns) {
            qWarning("a row of %d columns: %s", int(record.size()), record.join(',').constData());
            return {};
        }
    }
    return records->mid(1);
}

// The rows of a batch's output in the dialect of its separator, after its header, which must be
// the batch's (after "mark" when marked); each checked to have every column.
QList<Record> recordsOf(const QByteArray &output, char separator, bool marked)
{
    // The column of marks is headed "mark" in the output whatever the input called it, "Beam" and
    // "ID" included. In the semicolon dialect the same header has semicolons for its commas, so
    // one replacement gives the expected line.
    QByteArray expectedHeader = (marked ? "mark," : "") + header();
    expectedHeader.replace(',', separator);
    const auto records = test::csvRecords(
            std::string_view(output.constData(), std::size_t(output.size())), separator);
    QList<Record> converted;
    // A text that cannot be read as CSV becomes an empty vector here, so the loop does nothing and
    // the check for an empty list after it reports the failure. The vector is a temporary that the
    // range-for keeps alive to the end of the loop.
    for (const test::Record &record : records.value_or(std::vector<test::Record>{})) {
        Record fields;
        for (const std::string &field : record)
            fields += QByteArray::fromStdString(field);
        // A marked row is one field wider, 17 instead of 16. This check also catches an output in
        // the other dialect: read with the wrong separator, its lines fall into another number of
        // fields before the header is looked at.
        if (std::size_t(fields.size()) != cli::kBatchColumns + (marked ? 1 : 0)) {
            qWarning("a row of %d columns: %s", int(fields.size()), fields.join('|').constData());
            return {};
        }
        converted += fields;
    }
    if (converted.isEmpty() || converted.first().join(separator) != expectedHeader) {
        qWarning("not the batch's CSV: %s", output.left(200).constData());
        return {};
    }
    return converted.mid(1);
}

// The batch of the library on a text in memory.
QByteArray batchOf(const QByteArray &input, const cli::BatchLimits &limits = {})
{
    // setData does nothing on an open buffer, so the text goes in before open. Both buffers have
    // to be open before runBatch gets them; out collects the rows in memory, which lets hundreds
    // of small cases run without starting a program.
    QBuffer in;
    in.setData(input);
    in.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    // The limits are given in the order longest line, chunk size, as the calls with {64, chunk}
    // show; an empty pair of braces takes the library's defaults. No design code is passed, so the
    // output has the plain columns.
    const cli::BatchOutcome outcome = cli::runBatch(in, out, limits);
    // A failed batch is only logged here, and what was written up to then is returned. The caller
    // sees the failure through the missing or wrong rows.
    if (!outcome.error.isEmpty())
        qWarning("%s", qPrintable(outcome.error));
    return out.data();
}

// Copies the bytes as they are, without a conversion of their encoding. It exists because QCOMPARE
// wants both sides of one type and the library's texts are std::string while the program's output
// is QByteArray.
QByteArray text(const std::string &s)
{
    return QByteArray::fromStdString(s);
}

// The text of the sheet at path as pdftotext reads it, the minute it was made in left out.
QString sheetText(const QString &path)
{
    // Two sheets of one test are made a moment apart and may fall on either side of a full minute.
    // Replacing the whole stamp, day and clock, by a fixed word makes their texts comparable. The
    // pattern is static so that it is compiled once for the many calls.
    static const QRegularExpression minute(QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d"));
    return test::pdfToText(path).replace(minute, QStringLiteral("<minute>"));
}

// Inputs in the order of the boxes: b, h, d', A's, d, As, fy, fc.
const QStringList kWorked{"400", "600", "60", "226", "520", "942", "400", "25"};

// Takes the list by value, so the shared kWorked stays as it is and calls can be nested to change
// two values. The index is 0 for b, 1 h, 2 d', 3 A's, 4 d, 5 As, 6 fy, 7 fc: with(kWorked, 5,
// "3000") is the worked section with As = 3000 mm2. It must lie within the list.
QStringList with(QStringList values, int index, const QString &value)
{
    values[index] = value;
    return values;
}

SectionData sectionOf(const QStringList &values)
{
    std::array<double, kInputCount> inputs{};
    for (std::size_t i = 0; i < kInputCount; ++i)
        inputs[i] = values[qsizetype(i)].toDouble();
    return sectionWithInputs(inputs);
}

// A schedule as a spreadsheet saves it: a header, a comment, a blank line, CR LF ends, a row
// that cannot be read in the middle, a row whose warning holds a comma, a row without result.
const QByteArray kSchedule = "tipe,b,h,d',A's,d,As,fy,fc\r\n"
                             "# the worked sections\r\n"
                             "1,400,600,60,226,520,942,400,25\r\n"
                             "\r\n"
                             "2,400,600,60,226,520,942,400,25\r\n"
                             "1,400,600,60,226,520,abc,400,25\r\n"
                             "1,400,600,-10,226,520,942,400,25\r\n"
                             "1,400,600,60,226,0,942,400,25\r\n"
                             "1,400,600,60,226,520,3000,400,25\r\n";

} // namespace

// Qt's test runner calls the private slots one by one in the order of declaration. A slot named
// X_data fills the table of X, which then runs once per row; the two are matched by name, so a
// renamed test needs its data slot renamed with it. The class has no members: what a test needs it
// makes in temporary folders of its own, so single tests can be run alone.
class CliTest : public QObject
{
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
    void reportsAClosedStandardStream_data();
    void reportsAClosedStandardStream();
    void helpDocumentsEveryForm();
    void textsAreTheWindows_data();
    void textsAreTheWindows();
    void workingListsTheReportRows_data();
    void workingListsTheReportRows();
    void jsonHoldsTheWholeCalculation();
    void jsonWritesNonFiniteAsNull();
    void jsonHasEveryKey_data();
    void jsonHasEveryKey();

    void sheetIsTheWindowsSheet_data();
    void sheetIsTheWindowsSheet();
    void sheetReportsAFailedWrite();
    void sheetCarriesTheDesignCheckAndTheTitleBlock_data();
    void sheetCarriesTheDesignCheckAndTheTitleBlock();
    void sheetSaysWhyItCannotWrite_data();
    void sheetSaysWhyItCannotWrite();
    void sheetStartsOnAnyPlatformSetting_data();
    void sheetStartsOnAnyPlatformSetting();
    void sheetTitleFieldsTakeAtMostTheMostCharacters_data();
    void sheetTitleFieldsTakeAtMostTheMostCharacters();
    void sheetGoesToStandardOutputForADash_data();
    void sheetGoesToStandardOutputForADash();
    void sheetToATerminalIsRefused();
    void sheetRemovesWhatAnEarlierSheetCutOffLeft();
    void sheetCutOffByARequestToEndLeavesNoTemporaryFile();
    void oddSettingsAreSaidOnceOnStandardError_data();
    void oddSettingsAreSaidOnceOnStandardError();

    void batchGivesOneRowPerInputRow();
    void batchReadsStandardInput();
    void batchExitStatus_data();
    void batchExitStatus();
    void batchRows_data();
    void batchRows();
    void batchSkipsOnlyWhatIsNoRow();
    void batchDoesNotDependOnItsChunks();
    void batchReportsALineTooLong();
    void batchLineLimitLeavesOutTheLineEnd_data();
    void batchLineLimitLeavesOutTheLineEnd();
    void batchTakesEmptyFieldsAtTheEndForNone();
    void batchTakesTheDialectOfItsFirstLine_data();
    void batchTakesTheDialectOfItsFirstLine();
    void batchSemicolonRowsAreTheCommaRows();
    void batchSemicolonValues_data();
    void batchSemicolonValues();
    void batchPassesTheMarkThrough_data();
    void batchPassesTheMarkThrough();
    void batchMarkedRowsAreTheUnmarkedRows();
    void batchStopsAtTheFirstFailedWrite();
    void batchEndsByTheSignalOnAClosedPipeAsFiltersDo();

    void designArgumentsAreChecked_data();
    void designArgumentsAreChecked();
    void designTextListsTheDesignRows_data();
    void designTextListsTheDesignRows();
    void designTextOfTheWorkedSectionByHand_data();
    void designTextOfTheWorkedSectionByHand();
    void detailingOptionsPlaceTheBars_data();
    void detailingOptionsPlaceTheBars();
    void jsonDesignHasExactlyItsKeys_data();
    void jsonDesignHasExactlyItsKeys();
    void withoutCodeOutputIsTheOutputWithTheCheckLeftOut_data();
    void withoutCodeOutputIsTheOutputWithTheCheckLeftOut();
    void batchDesignColumns_data();
    void batchDesignColumns();
    void batchDesignRowsAreTheCheck();

    void reportsAFailedWrite_data();
    void reportsAFailedWrite();
    void neverTouchesDefaultTxt();

    void machineOutputsAreTheSameInEveryLanguage_data();
    void machineOutputsAreTheSameInEveryLanguage();
    void languageMustBeIdOrEn_data();
    void languageMustBeIdOrEn();
    void helpIsInTheLanguageAskedFor_data();
    void helpIsInTheLanguageAskedFor();
    void helpNamesTheValuesAsTheManualPageDoes_data();
    void helpNamesTheValuesAsTheManualPageDoes();
    void messagesAreInTheLanguageAskedFor_data();
    void messagesAreInTheLanguageAskedFor();
};

// The table fixes the meaning of the exit status: 0 for a moment or a version, 1 for a section
// without a result, whose reason is an answer and goes to standard output, 2 for wrong arguments.
// With status 2 standard output is empty and one line stands on standard error; otherwise standard
// error is empty.
void CliTest::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");

    // By hand, with A's yielding: 942·400 − 226·400 = 286,400 N of concrete, and
    // 0.85·25·a²·400/(2·600) = 7.0833·a² gives a = 201.08 mm. The triangle's centroid lies at 2a/3
    // = 134.05 mm, so Mn = 286,400·385.95 + 90,400·460 = 152.12 kN-m.
    const QByteArray apex = "Mn = 152.12 kN-m\nUnder-reinforced Section\n";
    QTest::newRow("apex compressed by default") << kWorked << apex << QByteArray() << 0;
    QTest::newRow("apex compressed, tipe 1")
            << QStringList{"--tipe", "1"} + kWorked << apex << QByteArray() << 0;
    // With the base on top the compressed zone is wide and shallow: the forces balance near c =
    // 55.8 mm, which is less than d' = 60 mm. A's then lies below the neutral axis and pulls with
    // about 10.3 kN, so this row exercises stretched compression steel. The concrete's 387.1 kN at
    // a lever of 496.6 mm less 10.3 kN at 460 mm gives 187.50 kN-m.
    QTest::newRow("base compressed, tipe 2")
            << QStringList{"--tipe", "2"} + kWorked
            << QByteArray("Mn = 187.50 kN-m\nUnder-reinforced Section\n") << QByteArray() << 0;
    // One row covers two things: an option may follow the values, and its value may hang on it by
    // an equals sign. The expected text is that of the row before.
    QTest::newRow("tipe after the values, in one argument")
            << kWorked + QStringList{"--tipe=2"}
            << QByteArray("Mn = 187.50 kN-m\nUnder-reinforced Section\n") << QByteArray() << 0;
    // The balanced state has c = 600·520/1000 = 312 mm, a = 265.2 mm and 498.2 kN of concrete;
    // with A's at 90.4 kN the balanced steel area is about 1471 mm2. 3000 lies above it, the
    // worked 942 below. The output is compared byte for byte, the spelling of the verdict
    // included.
    QTest::newRow("heavy tension steel, over-reinforced")
            << with(kWorked, 5, "3000") << QByteArray("Mn = 254.53 kN-m\nOver-reinforded Section\n")
            << QByteArray() << 0;
    // Three spellings of the worked numbers: an exponent, a trailing point and a leading plus.
    // They have to give the output of the plain spelling, so the texts are compared with apex and
    // not with a text of their own.
    QTest::newRow("values in exponent and fraction form")
            << QStringList{"4e2", "600.", "60", "226", "520", "942", "400", "+25"} << apex
            << QByteArray() << 0;
    QTest::newRow("no result: d is 0")
            << with(kWorked, 4, "0") << QByteArray("No result: d is 0\n") << QByteArray() << 1;
    // Without special care a command line parser takes "-942" for a run of short options. The row
    // shows that it arrives as the value of As: the calculation answers that there is no balance,
    // with status 1, instead of an unknown option with status 2.
    QTest::newRow("negative steel area is a value, not an option")
            << with(kWorked, 5, "-942") << QByteArray("No result: no balance\n") << QByteArray()
            << 1;
    // A negative number in the first place must not end the reading of options: --tipe after the
    // eight values still has to be taken as an option and not as a ninth and tenth value.
    QTest::newRow("negative first value, option after it")
            << with(kWorked, 0, "-400") + QStringList{"--tipe", "2"}
            << QByteArray("No result: no balance\n") << QByteArray() << 1;
    QTest::newRow("values after a double dash")
            << QStringList{"--tipe", "2", "--"} + kWorked
            << QByteArray("Mn = 187.50 kN-m\nUnder-reinforced Section\n") << QByteArray() << 0;

    // From here the rows are refused. The message names the input by its symbol and repeats the
    // text between quotes, so that the user finds the place; a decimal comma is not turned into a
    // point on the command line.
    QTest::newRow("decimal comma") << with(kWorked, 5, "12,5") << QByteArray()
                                   << QByteArray("tarvo-cli: As: \"12,5\" is not a number\n") << 2;
    QTest::newRow("a word in the fc column")
            << with(kWorked, 7, "C25") << QByteArray()
            << QByteArray("tarvo-cli: fc: \"C25\" is not a number\n") << 2;
    QTest::newRow("infinity") << with(kWorked, 0, "inf") << QByteArray()
                              << QByteArray("tarvo-cli: b: \"inf\" is not a number\n") << 2;
    // The largest double is about 1.8e308. A text beyond it is refused like a word, so no infinity
    // gets into the calculation by way of an input.
    QTest::newRow("beyond the range of a double")
            << with(kWorked, 1, "1e400") << QByteArray()
            << QByteArray("tarvo-cli: h: \"1e400\" is not a number\n") << 2;
    QTest::newRow("blank around a value")
            << with(kWorked, 2, " 60") << QByteArray()
            << QByteArray("tarvo-cli: d': \" 60\" is not a number\n") << 2;
    // mid(0, 7) leaves out fc, the last value, and the message names the first one missing. With
    // no value at all, in the next row, that is b.
    QTest::newRow("a missing value")
            << kWorked.mid(0, 7) << QByteArray()
            << QByteArray("tarvo-cli: fc: missing value; give the eight values b h d' A's d As "
                          "fy fc\n")
            << 2;
    QTest::newRow("no value at all")
            << QStringList{} << QByteArray()
            << QByteArray("tarvo-cli: b: missing value; give the eight values b h d' A's d As "
                          "fy fc\n")
            << 2;
    QTest::newRow("a ninth value")
            << kWorked + QStringList{"1"} << QByteArray()
            << QByteArray("tarvo-cli: 9 values given, 8 expected: b h d' A's d As fy fc\n") << 2;
    QTest::newRow("an unknown option")
            << QStringList{"--frobnicate"} + kWorked << QByteArray()
            << QByteArray("tarvo-cli: Unknown option 'frobnicate'.\n") << 2;
    QTest::newRow("tipe 3") << QStringList{"--tipe", "3"} + kWorked << QByteArray()
                            << QByteArray("tarvo-cli: --tipe: \"3\" is not 1 or 2\n") << 2;
    // The value of --tipe is compared as text with 1 and 2, not read as a number: "1.0" equals 1
    // but is refused.
    QTest::newRow("tipe 1.0 is not 1")
            << QStringList{"--tipe", "1.0"} + kWorked << QByteArray()
            << QByteArray("tarvo-cli: --tipe: \"1.0\" is not 1 or 2\n") << 2;
    QTest::newRow("tipe without its value")
            << kWorked + QStringList{"--tipe"} << QByteArray()
            << QByteArray("tarvo-cli: Missing value after '--tipe'.\n") << 2;
    // A batch takes its sections, and with them their tipe, from its file, so values or --tipe
    // beside it would be ambiguous. The combination is refused before standard input is read.
    QTest::newRow("batch with values")
            << QStringList{"--batch", "-"} + kWorked << QByteArray()
            << QByteArray("tarvo-cli: --batch takes no values: they come from its file\n") << 2;
    QTest::newRow("batch with a tipe")
            << QStringList{"--batch", "-", "--tipe", "2"} << QByteArray()
            << QByteArray("tarvo-cli: --batch and --tipe do not go together\n") << 2;
    QTest::newRow("sheet with json")
            << QStringList{"--sheet", "out.pdf", "--json"} + kWorked << QByteArray()
            << QByteArray("tarvo-cli: --sheet and --json do not go together\n") << 2;
    // The path is relative, and this test gives no working directory, so a sheet written in spite
    // of the bad number would land where the tests run. The number is expected to be refused with
    // status 2 and a message naming A's.
    QTest::newRow("sheet with a bad number")
            << QStringList{"--sheet", "out.pdf"} + with(kWorked, 3, "2x") << QByteArray()
            << QByteArray("tarvo-cli: A's: \"2x\" is not a number\n") << 2;
    // One dash and anything but h or v is a value, refused or not; two dashes an option.
    QTest::newRow("negative infinity is a value, and no number")
            << with(kWorked, 7, "-inf") << QByteArray()
            << QByteArray("tarvo-cli: fc: \"-inf\" is not a number\n") << 2;
    QTest::newRow("a word after one dash is a value")
            << with(kWorked, 0, "-abc") << QByteArray()
            << QByteArray("tarvo-cli: b: \"-abc\" is not a number\n") << 2;
    QTest::newRow("short options run together are a value")
            << with(kWorked, 0, "-hv") << QByteArray()
            << QByteArray("tarvo-cli: b: \"-hv\" is not a number\n") << 2;
    // A message shows at most 40 characters of a value and then three dots: 100 x's become 40 and
    // "...". This keeps the line readable however long the argument is.
    QTest::newRow("a long value is cut")
            << with(kWorked, 7, QString(100, 'x')) << QByteArray()
            << "tarvo-cli: fc: \"" + QByteArray(40, 'x') + "...\" is not a number\n"
            << 2;
    // The argument is 120,002 bytes long. Linux takes at most 131,072 bytes for one argument; with
    // a longer one the program would not start and the status would be -1 instead of 2.
    QTest::newRow("a long unknown option is cut")
            << QStringList{"--" + QString(120000, 'x')} + kWorked << QByteArray()
            << "tarvo-cli: Unknown option '" + QByteArray(40, 'x') + "...'.\n"
            << 2;
    // Three of the five unknown options are named and the other 5 − 3 = 2 counted. With more than
    // one the heading is in the plural and the names stand without quotes, unlike the single
    // option further up.
    QTest::newRow("many unknown options: the first few are named")
            << QStringList{"--one", "--two", "--three", "--four", "--five"} + kWorked
            << QByteArray()
            << QByteArray("tarvo-cli: Unknown options: one, two, three and 2 more.\n") << 2;
    QTest::newRow("a long --lang value is cut")
            << QStringList{"--lang", QString(100'000, u'x')} + kWorked << QByteArray()
            << "tarvo-cli: --lang: \"" + QByteArray(40, 'x') + "...\" is neither id nor en\n"
            << 2;
    // The value holds an escape character and a bell, and each comes out as one question mark: e,
    // ESC, "]0;x", BEL, n becomes "e?]0;x?n". Sent on raw, such a sequence would be carried out by
    // the terminal that shows the message, here as a change of the window's title.
    QTest::newRow("control characters of a --lang value are shown as ?")
            << QStringList{"--lang=e\x1b]0;x\an"} + kWorked << QByteArray()
            << QByteArray("tarvo-cli: --lang: \"e?]0;x?n\" is neither id nor en\n") << 2;
    QTest::newRow("version") << QStringList{"--version"}
                             << "tarvo-cli " + QByteArray(kProgramVersion) + "\n"
                             << QByteArray() << 0;
}

// A failed comparison ends the function, so the texts are compared before the status: the log then
// shows what the program said and not just that 2 is not 0.
void CliTest::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QFETCH(int, status);
    const Run run = runCli(arguments);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
    QCOMPARE(run.status, status);
}

// The column "closed" holds the descriptor the child closes: 0 for standard input, 1 for standard
// output.
void CliTest::reportsAClosedStandardStream_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("closed");
    QTest::addColumn<QByteArray>("err");

    const QByteArray noOutput = "tarvo-cli: cannot write the output: standard output is closed\n";
    QTest::newRow("batch from a closed standard input")
            << QStringList{"--batch", "-"} << 0
            << QByteArray("tarvo-cli: cannot read the input: standard input is closed\n");
    QTest::newRow("one section to a closed standard output") << kWorked << 1 << noOutput;
    QTest::newRow("json to a closed standard output")
            << QStringList{"--json"} + kWorked << 1 << noOutput;
    QTest::newRow("batch to a closed standard output")
            << QStringList{"--batch", "-"} << 1 << noOutput;
}

// A standard stream closed at the start (<&-, >&-) is said to be closed: no file the program
// opens takes its place.
void CliTest::reportsAClosedStandardStream()
{
    TARVO_SKIP_WITHOUT_POSIX("a standard stream closed in the child (close after fork)");
#if defined(Q_OS_UNIX)
    QFETCH(QStringList, arguments);
    QFETCH(int, closed);
    QFETCH(QByteArray, err);
    // The setup runs after QProcess has put its pipes on 0, 1 and 2, so it closes the pipe the
    // program would have used. A later open takes the lowest free number; with 1 closed, the next
    // file the program opens would become its standard output, and the result would be written
    // into it. Capturing by value keeps the number with the function object.
    const Run run
            = runCli(arguments, {}, {}, {}, sessionEnvironment(), [closed] { close(closed); });
    QCOMPARE(run.err, err);
    // Also expected where just the input is closed: not even the batch's header may be printed
    // before the input is known to be there.
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.status, 2);
#endif
}

void CliTest::helpDocumentsEveryForm()
{
    const Run run = runCli({QStringLiteral("--help")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    // Each part is looked for as plain bytes, so it has to stand in the help unbroken: a text that
    // the help wraps in the middle is not found. Rewording an option, or a longer option that
    // moves the column of descriptions, may call for a change of this list. The two header
    // constants are used as C strings and must end in a NUL.
    for (const char *part : {"[--tipe 1|2] [--working] [--json] b h d' A's d As fy fc",
                             "--batch FILE|-",
                             "--sheet OUT.pdf|- [--tipe 1|2] b h d' A's d As fy fc",
                             "--sheet <OUT.pdf|->",
                             "--sheet - writes the PDF to standard output",
                             "with =, +, @, a tab or a carriage return is written with an "
                             "apostrophe",
                             "--help | --version",
                             "--tipe <1|2>",
                             "--working",
                             "--json",
                             "--batch <FILE|->",
                             "-v, --version",
                             "-h, --help",
                             "No result: <why>",
                             "error: <column>: <why>",
                             cli::kBatchHeader.data(),
                             "Exit status",
                             "(5, 5., .5)",
                             "\"-inf\" is refused",
                             "\"mark\", \"beam\" or \"id\"",
                             "separated by semicolons",
                             "decimal comma",
                             "QT_QPA_PLATFORM",
                             "--code <CODE>",
                             "--mu <MU>",
                             "--project <TEXT>",
                             "--beam <TEXT>",
                             "--designer <NAME>",
                             "--checker <NAME>",
                             "--revision <TEXT>",
                             "As_required_note",
                             cli::kBatchDesignHeader.data()}) {
        QVERIFY2(run.out.contains(part), part);
    }
    // These two loops go over the library's tables rather than a list of their own. A design code
    // or an input added there without a word in the help fails here, with its key or its meaning
    // as the message.
    for (const DesignCodeInfo &code : kDesignCodes)
        QVERIFY2(run.out.contains(code.key) && run.out.contains(code.shortName), code.key);
    for (const InputInfo &input : kInputInfo)
        QVERIFY2(run.out.contains(input.meaning), input.meaning);
}

// The tab is counted from 0 and --tipe from 1, so tab 0 stands for tipe 1 and tab 1 for tipe 2.
// Both tabs occur with and without a result, since the window and the program have to agree on the
// reason for none as well.
void CliTest::textsAreTheWindows_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("tab");

    QTest::newRow("apex compressed") << kWorked << 0;
    QTest::newRow("base compressed") << kWorked << 1;
    QTest::newRow("over-reinforced") << with(kWorked, 5, "3000") << 0;
    QTest::newRow("base compressed, fractional inputs")
            << QStringList{"412.5", "640", "62.5", "226.2", "575.5", "1256.6", "390", "27.5"} << 1;
    QTest::newRow("no result: d is 0") << with(kWorked, 4, "0") << 0;
    QTest::newRow("no result: no balance") << with(kWorked, 5, "-942") << 1;
}

// The window shows the moment and the verdict for the values of default.txt at its start; the
// program prints the same two texts for the same values.
void CliTest::textsAreTheWindows()
{
    QFETCH(QStringList, values);
    QFETCH(int, tab);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The window takes default.txt from the current folder, which belongs to the whole process. It
    // is remembered here and put back below, before the temporary folder is deleted at the end of
    // the function and before other tests use relative paths.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    // The file has two lines with CR LF ends: the first six values, b to As, and then fy and fc.
    // It has to be written before the window is made, as the window reads it when it starts.
    QVERIFY(writeAll(
            QStringLiteral("default.txt"),
            (values.mid(0, 6).join(',') + "\r\n" + values.mid(6).join(',') + "\r\n").toUtf8()));
    QString moment;
    QString verdict;
    {
        // The block ends the window's life before the current folder is changed back. The two
        // texts are declared outside it, since they are compared with the program's output after
        // the window is gone.
        formTarvo window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The widgets are found by their object names and the tab is chosen by a click in its
        // middle, the way a user does it. The labels are read after the click, so they belong to
        // the tab chosen and not to the one shown first.
        QTabBar *bar = window.findChild<TabStrip *>(QStringLiteral("SSTab1"))->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        moment = window.findChild<QLabel *>(QStringLiteral("Label9"))->text();
        verdict = window.findChild<QLabel *>(QStringLiteral("Label10"))->text();
    }
    QDir::setCurrent(previous);
    // An empty verdict would mean that the labels were not filled, and the expected text built
    // from it would be meaningless. With or without a result the window has to say something.
    QVERIFY(!verdict.isEmpty());

    const Run run = runCli(QStringList{"--tipe", QString::number(tab + 1)} + values);
    // Without a result the moment's label is empty and the program prints the verdict alone;
    // otherwise it prints both lines. The expected status below follows from the same label.
    const QString expected = moment.isEmpty()
            ? verdict + '\n'
            : QStringLiteral("Mn = %1 kN-m\n%2\n").arg(moment, verdict);
    QCOMPARE(QString::fromUtf8(run.out), expected);
    QCOMPARE(run.status, moment.isEmpty() ? 1 : 0);
}

// The rows cover a result without a warning, one with a warning, a search that ends without
// balance, and a section refused before the search. They differ in which of the optional parts of
// the output are there.
void CliTest::workingListsTheReportRows_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("tipe");

    QTest::newRow("apex compressed") << kWorked << 1;
    QTest::newRow("compression steel above the section, base compressed")
            << with(kWorked, 2, "-10") << 2;
    QTest::newRow("no result: no balance, with a warning") << with(kWorked, 5, "-942") << 1;
    QTest::newRow("no result: refused, no search") << with(kWorked, 4, "0") << 1;
}

// After the two texts, one line per row of the report the working window shows, the balanced
// steel area and the warnings, in that order and nothing else.
void CliTest::workingListsTheReportRows()
{
    QFETCH(QStringList, values);
    QFETCH(int, tipe);
    const SectionType type = tipe == 1 ? SectionType::Tipe1 : SectionType::Tipe2;
    const SectionData section = sectionOf(values);
    // The same calculation done in the process. The test does not repeat its numbers but takes
    // from it which lines are due, so it checks how the program lists the working, not the working
    // itself.
    const CapacityResult result = computeCapacity(section, type);

    const Run run = runCli(QStringList{"--working", "--tipe", QString::number(tipe)} + values);
    QCOMPARE(run.status, result.hasResult ? 0 : 1);
    QList<QByteArray> lines = run.out.split('\n');
    // Splitting a text that ends in LF leaves an empty piece at the end. Taking it off checks that
    // end and leaves one element per printed line.
    QCOMPARE(lines.takeLast(), QByteArray()); // the last line ends in LF too

    QList<QByteArray> expected;
    if (result.hasResult)
        expected += "Mn = " + text(result.momentText) + " kN-m";
    expected += text(result.statusText);
    for (const ReportRow &row : reportRows(result)) {
        QVERIFY(!row.text.empty());
        // Some rows have no unit; *row.unit is the first character of the unit, which is NUL for
        // an empty one, and then the blank before the unit is left out too. A printed line with a
        // blank at its end would therefore fail.
        expected += QByteArray(row.key) + " = " + text(row.text)
                + (*row.unit ? QByteArray(" ") + row.unit : QByteArray());
    }
    expected += "balanced area: " + text(balancedAreaText(balancedSteelArea(section, type)));
    for (const InputWarning warning : checkInputs(section, result))
        expected += QByteArray("warning: ") + warningText(warning);
    QCOMPARE(lines, expected);
    // Ties the length of the output to the search. With d = 0 there is no search: "No result: d is
    // 0", the balanced area and one warning make three lines. Once a search has run, the rows of
    // the report come on top of that. The check keeps an empty report from passing for a complete
    // one.
    QCOMPARE(lines.size() > 3, result.passes > 0);
}

void CliTest::jsonHoldsTheWholeCalculation()
{
    // d' above the section, for a warning; a fraction that only an exact number keeps.
    const QStringList values = with(with(kWorked, 2, "-10"), 0, "400.1");
    // The inner call sets d' to -10 and the outer one b to 400.1, so both changes are in one list.
    // Tipe 2 is asked for because it is not the default, which shows that the option reaches the
    // JSON.
    const Run run = runCli(QStringList{"--json", "--tipe", "2"} + values);
    QCOMPARE(run.status, 0);
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(run.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);

    const SectionData section = sectionOf(values);
    const CapacityResult result = computeCapacity(section, SectionType::Tipe2);
    QCOMPARE(json["tipe"].toInt(), 2);
    QCOMPARE(json["orientation"].toString(), QStringLiteral("the base is the compression fibre"));
    const QJsonObject inputs = json["inputs"].toObject();
    QCOMPARE(inputs.size(), qsizetype(kInputCount));
    // kInputInfo and kInputFields run in parallel: entry i of the first gives the JSON key, entry
    // i of the second the member of the section. Comparing the size first means that a key too
    // many is noticed, not just one that is missing.
    for (std::size_t i = 0; i < kInputCount; ++i)
        QCOMPARE(inputs[QLatin1String(kInputInfo[i].symbol)].toDouble(), section.*kInputFields[i]);
    QCOMPARE(inputs["b"].toDouble(), 400.1);
    QCOMPARE(json["hasResult"].toBool(), true);
    // QCOMPARE allows two doubles a relative difference of about 1e-12. That is far finer than the
    // hundredth of momentText, so a moment taken from the rounded text would not pass.
    QCOMPARE(json["Mn"].toDouble(), result.Mn); // exactly, not to its hundredth
    QCOMPARE(json["momentText"].toString().toStdString(), result.momentText);
    QCOMPARE(json["statusText"].toString(), QStringLiteral("Under-reinforced Section"));

    const QJsonObject working = json["working"].toObject();
    const std::vector<ReportRow> rows = reportRows(result);
    // First the number of keys, then each of the report's keys: together they leave no room for an
    // extra or a missing one. The order is not compared, since a QJsonObject keeps its keys sorted
    // and not as they were printed.
    QCOMPARE(std::size_t(working.size()), rows.size());
    for (const ReportRow &row : rows) {
        const QJsonValue value = working[QLatin1String(row.key)];
        if (row.isNumber)
            QCOMPARE(value.toDouble(), row.value);
        else
            QCOMPARE(value.toString().toStdString(), row.text);
    }

    const BalancedArea balanced = balancedSteelArea(section, SectionType::Tipe2);
    const QJsonObject area = json["balancedArea"].toObject();
    QCOMPARE(area["text"].toString().toStdString(), balancedAreaText(balanced));
    QCOMPARE(area["As"].toDouble(), balanced.As);

    // d' = -10 mm is expected to give exactly one warning. The text is compared with the
    // library's, so its wording can change there without a change here.
    const QJsonArray warnings = json["warnings"].toArray();
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings[0].toString(),
             QString::fromUtf8(warningText(InputWarning::CompressionSteelAboveSection)));
}

void CliTest::jsonWritesNonFiniteAsNull()
{
    // d' so deep that the moment of the compression steel is beyond the range of a double.
    const Run run = runCli(QStringList{"--json"} + with(kWorked, 2, "1e308"));
    QCOMPARE(run.status, 1);
    // JSON has no infinity and no NaN, and a bare inf or nan would make the text unreadable to a
    // parser. The search covers the whole output, words included, so no text in it may hold these
    // letters in a row.
    QVERIFY2(!run.out.contains("inf") && !run.out.contains("nan"), run.out.constData());
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    // The default is true, the opposite of what is expected, so a missing key fails instead of
    // passing as false. The isNull checks that follow have the same strength: a key that is absent
    // gives an undefined value, which is not null.
    QCOMPARE(json["hasResult"].toBool(true), false);
    QVERIFY(json["Mn"].isNull());
    QCOMPARE(json["momentText"].toString(), QString());
    QCOMPARE(json["statusText"].toString(), QStringLiteral("No result: moment not finite"));
    QVERIFY(json["working"].toObject()["Mn_Nmm"].isNull());
    QVERIFY(json["balancedArea"].toObject().contains("As"));
    QVERIFY(json["balancedArea"].toObject()["As"].isNull());
}

void CliTest::jsonHasEveryKey_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::newRow("a result, A's compressed") << kWorked;
    // At d' = 300 mm the forces balance near c = 276 mm, above the steel, so A's is stretched and
    // the report names its force differently. The worked section, with d' = 60 mm, is the
    // compressed case.
    QTest::newRow("a result, A's stretched below the neutral axis") << with(kWorked, 2, "300");
    QTest::newRow("no result: a search without balance") << with(kWorked, 5, "-942");
    QTest::newRow("no result: refused, no search") << with(kWorked, 4, "0");
}

// Every key of a section's report is there: a value the section lacks is null, not left out.
void CliTest::jsonHasEveryKey()
{
    QFETCH(QStringList, values);
    const Run run = runCli(QStringList{"--json"} + values);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    const Calculation calculation = calculate(sectionOf(values), SectionType::Tipe1);
    QCOMPARE(run.status, calculation.result.hasResult ? 0 : 1);

    // The keys of the report of a result whose A's is in the same state, compressed (as in
    // the worked section) or stretched; without a search, of both.
    const auto keysOf = [](const QStringList &withResult) {
        // Collects the keys of a report without their values. The sections passed in need a
        // result, as a section without a search has no report rows to take keys from.
        std::set<std::string> keys;
        for (const ReportRow &row :
             reportRows(computeCapacity(sectionOf(withResult), SectionType::Tipe1)))
            keys.insert(row.key);
        return keys;
    };
    const std::set<std::string> compressed = keysOf(kWorked);
    const std::set<std::string> stretched = keysOf(with(kWorked, 2, "300"));
    // Shows that the two sets do differ: the force is "Cs" in one and "Ts_prime" in the other. If
    // the library gave both reports the same keys, the comparison below would no longer tell the
    // states apart.
    QVERIFY(compressed.count("Cs") == 1 && stretched.count("Ts_prime") == 1);
    // Which keys are due depends on the search. None was made: the state of A's is unknown and the
    // keys of both states are expected, as null. It ended with A's stretched: the stretched set
    // alone. Otherwise the compressed set, which is the starting value here.
    std::set<std::string> everyKey = compressed;
    if (calculation.result.passes == 0)
        everyKey.insert(stretched.cbegin(), stretched.cend());
    else if (!calculation.result.working.compression.compressed)
        everyKey = stretched;

    const QJsonObject working = json["working"].toObject();
    std::set<std::string> keys;
    for (const QString &key : working.keys())
        keys.insert(key.toStdString());
    QCOMPARE(keys, everyKey);
    const std::vector<ReportRow> rows = reportRows(calculation.result);
    for (const std::string &key : everyKey) {
        const QJsonValue value = working[QString::fromStdString(key)];
        const auto row = std::find_if(rows.cbegin(), rows.cend(),
                                      [&key](const ReportRow &r) { return r.key == key; });
        // A key that has no row in the report, and a number that is not finite, have to be null.
        // The test for the end of the list comes first, since the iterator may be followed only
        // after it.
        if (row == rows.cend() || (row->isNumber && !std::isfinite(row->value)))
            QVERIFY2(value.isNull(), key.c_str());
        else if (row->isNumber)
            QCOMPARE(value.toDouble(), row->value);
        else
            QCOMPARE(value.toString().toStdString(), row->text);
    }

    const QJsonObject area = json["balancedArea"].toObject();
    QVERIFY(area.contains("As"));
    // The balanced area has a number only where one was found; for the other kinds the key is
    // there and null. That it is there was checked in the line before, which an isNull on its own
    // would also demand.
    if (calculation.balanced.kind == BalancedArea::Kind::Found)
        QCOMPARE(area["As"].toDouble(), calculation.balanced.As);
    else
        QVERIFY(area["As"].isNull());
    QCOMPARE(json["Mn"].isNull(), !calculation.result.hasResult);
}

void CliTest::sheetIsTheWindowsSheet_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("tipe");
    QTest::addColumn<int>("status");

    QTest::newRow("apex compressed") << kWorked << 1 << 0;
    QTest::newRow("base compressed") << kWorked << 2 << 0;
    // Also without a result a sheet is made, with the reason on it, and the exit status is 1 as
    // for the text output. So status 1 does not mean that the file is missing.
    QTest::newRow("no result: d is 0") << with(kWorked, 4, "0") << 1 << 1;
}

// Without a display and without a platform chosen, the program writes the sheet the window
// saves for the same section: the same text, but for the minute it was made.
void CliTest::sheetIsTheWindowsSheet()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QFETCH(QStringList, values);
    QFETCH(int, tipe);
    QFETCH(int, status);
    QTemporaryDir dir;
    // With these three variables gone the child has neither a chosen platform nor a display, as on
    // a server or in a scheduled job. They are removed from a copy, so the test program keeps its
    // own display.
    QProcessEnvironment environment = sessionEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    const Run run = runCli(QStringList{"--sheet", path, "--tipe", QString::number(tipe)} + values,
                           {}, {}, {}, environment);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.status, status);
    QVERIFY(readAll(path).startsWith("%PDF-"));

    const QString windows = dir.filePath(QStringLiteral("window.pdf"));
    // The comparison sheet is made in the process by the function that also serves the window.
    // Both files are read back by the same tool, so what is compared is their text, not their
    // bytes or their drawing.
    QVERIFY(writeAll(windows,
                     sheetPdf(calculate(sectionOf(values),
                                        tipe == 1 ? SectionType::Tipe1 : SectionType::Tipe2),
                              QDateTime::currentDateTime())));
    const QString text = sheetText(path);
    // Two empty texts would be equal too. That the section's type is found on the page shows that
    // the tool did read the sheet, and that --tipe arrived.
    QVERIFY2(text.contains(tipe == 1 ? "Tipe 1" : "Tipe 2"), qPrintable(text));
    QCOMPARE(text, sheetText(windows));
}

void CliTest::sheetCarriesTheDesignCheckAndTheTitleBlock_data()
{
    // The last three columns say what the options should lead to in the library's terms: the code
    // as a number of its enumeration, the moment in kN-m, and the five title fields in the order
    // project, beam, designer, checker, revision. Fields not given are empty, so the list has five
    // entries in each row.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("code");  // -1 for no check
    QTest::addColumn<double>("Mu"); // -1 for none
    QTest::addColumn<QStringList>("details");

    QTest::newRow("a code and Mu, every field of the title block")
            << QStringList{"--code",    "aci318-19",    "--mu",       "100",        "--project",
                           "Menara A",  "--beam",       "B-12",       "--designer", "R. Siregar",
                           "--checker", "D. Wulandari", "--revision", "P2"}
            << int(DesignCode::Aci318_19) << 100.0
            << QStringList{"Menara A", "B-12", "R. Siregar", "D. Wulandari", "P2"};
    // --mu without --code is a request for a check to the default code, and the expected sheet is
    // made with that code.
    QTest::newRow("Mu alone: the default code")
            << QStringList{"--mu", "120.5"} << int(kDefaultDesignCode) << 120.5
            << QStringList{"", "", "", "", ""};
    QTest::newRow("a code without Mu, a beam mark alone")
            << QStringList{"--code", "sni2847-2002", "--beam", "B1"}
            << int(DesignCode::Sni2847_2002) << -1.0 << QStringList{"", "B1", "", "", ""};
    // The quotes and the comma in the project's name have to come through as they are; the row
    // also shows that a title block on its own does not bring a design check with it.
    QTest::newRow("a title block without a check")
            << QStringList{"--project", "Gedung \"C\", lantai 2"} << -1 << -1.0
            << QStringList{"Gedung \"C\", lantai 2", "", "", "", ""};
}

// --sheet with a code puts the design check on the sheet, and the title block carries the fields
// given: the same text as the library's sheet of the same calculation and details.
void CliTest::sheetCarriesTheDesignCheckAndTheTitleBlock()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QFETCH(QStringList, options);
    QFETCH(int, code);
    QFETCH(double, Mu);
    QFETCH(QStringList, details);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    const Run run = runCli(QStringList{"--sheet", path} + options + kWorked);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);

    // Two levels of "not given": an empty request means no check at all, while a request with an
    // empty moment means a check without a demand. The type is written out in the conditional
    // because nullopt and a double have no common type.
    std::optional<DesignRequest> request;
    if (code >= 0)
        request = DesignRequest{DesignCode(code),
                                Mu < 0 ? std::nullopt : std::optional<double>(Mu)};
    // The members are filled by position from the list, in the order of the table's comment-free
    // fields: project, beam, designer, checker, revision. A new member of SheetDetails put between
    // them would shift what is compared.
    const SheetDetails sheetDetails{details[0], details[1], details[2], details[3], details[4]};
    const QString library = dir.filePath(QStringLiteral("library.pdf"));
    QVERIFY(writeAll(library,
                     sheetPdf(calculate(sectionOf(kWorked), SectionType::Tipe1, request),
                              QDateTime::currentDateTime(), sheetDetails)));
    const QString text = sheetText(path);
    QCOMPARE(text, sheetText(library));
    // The equal texts above would also hold if both sheets lacked the check. This line demands its
    // heading exactly where a code was given, and the next one the full name of that code.
    QCOMPARE(text.contains(QStringLiteral("Design check: ")), code >= 0);
    if (code >= 0)
        QVERIFY(text.contains(QString::fromUtf8(designCodeInfo(DesignCode(code)).name)));
    for (const QString &field : details) {
        // Empty fields are left out because every text contains the empty text, so the check would
        // say nothing about them.
        if (!field.isEmpty())
            QVERIFY2(text.contains(field), qPrintable(field));
    }
}

void CliTest::sheetReportsAFailedWrite()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("sheet.pdf"));
    // A folder with the sheet's own name stands in the way. It must be recognised as no regular
    // file and still be a folder afterwards: neither removed nor replaced.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sheet.pdf")));
    const Run run = runCli(QStringList{"--sheet", folder} + kWorked);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err,
             "tarvo-cli: cannot write the sheet: " + folder.toUtf8() + " is not a regular file\n");
    QVERIFY(QFileInfo(folder).isDir());

    // The folder "no" does not exist, so the file cannot be made. Only the beginning of the
    // message is compared, since the reason after the colon comes from the system; counting the
    // line ends shows that it is still a single line.
    const QString noFolder = dir.filePath(QStringLiteral("no/sheet.pdf"));
    const Run missing = runCli(QStringList{"--sheet", noFolder} + kWorked);
    QCOMPARE(missing.status, 2);
    QVERIFY2(missing.err.startsWith("tarvo-cli: cannot write " + noFolder.toUtf8() + ": "),
             missing.err.constData());
    QCOMPARE(missing.err.count('\n'), 1);
}

void CliTest::sheetSaysWhyItCannotWrite_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("no file name") << QString() << QByteArray("No such file or directory");
    // The limit stands for a full disk with a reason of its own; the sheet fills its first
    // blocks before the write stops short.
    QTest::newRow("over the file-size limit")
            << QStringLiteral("limit") << QByteArray("File too large");
    QTest::newRow("a disk with a few free blocks")
            << QStringLiteral("disk") << QByteArray("No space left on device");
}

// A sheet that cannot be written names its path, "" for none, and the system's reason.
void CliTest::sheetSaysWhyItCannotWrite()
{
    QFETCH(QString, where);
    QFETCH(QByteArray, reason);
    QTemporaryDir dir;
    QString path;
    Run run;
    // The three rows need quite different surroundings, so the test branches on the word in the
    // table, and each branch leaves the path it used in path. The comparisons after the branches
    // are common to them.
    if (where.isEmpty()) {
        run = runCli(QStringList{"--sheet", ""} + kWorked);
    } else if (where == QLatin1String("limit")) {
        TARVO_SKIP_WITHOUT_POSIX("a file-size limit (setrlimit)");
        path = dir.filePath(QStringLiteral("sheet.pdf"));
        // The limit is 4096 bytes, less than a sheet needs. It applies to the test's process and
        // is passed on when the child starts, so the object has to live until the run is over; it
        // ends with this branch, before the later comparisons.
        const test::FileSizeLimit limit(4096); // the child inherits it
        QVERIFY(limit.isSet());
        run = runCli(QStringList{"--sheet", path} + kWorked);
    } else {
        // A small file system with two free blocks of 4096 bytes, made for this case. Where it
        // cannot be set up the row is skipped and not failed, because mounting depends on the
        // rights of the user who runs the tests.
        const test::FullDisk disk(8192);
        if (!disk.isFull())
            QSKIP("no tmpfs can be mounted here (it takes root)");
        path = disk.filePath(QStringLiteral("sheet.pdf"));
        run = runCli(QStringList{"--sheet", path} + kWorked);
        // The incomplete sheet must not be left under its name, where it could be taken for a
        // finished one. It is asked for inside the branch, while the small disk is still there.
        QVERIFY(!QFile::exists(path));
    }
    const QByteArray shown = path.isEmpty() ? QByteArray("\"\"") : path.toUtf8();
    QCOMPARE(run.err, "tarvo-cli: cannot write " + shown + ": " + reason + "\n");
    QCOMPARE(run.status, 2);
    // Nothing is left in the folder, hidden names aside, so a temporary file under a longer name
    // would show up as well. In the rows that do not use the folder it is empty from the start.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void CliTest::sheetStartsOnAnyPlatformSetting_data()
{
    // A null string and an empty one mean different things in this column: null leaves the
    // variable out of the environment, while "" sets it to nothing. The distinction is kept by
    // isNull below, since isEmpty would be true for both.
    QTest::addColumn<QString>("platform"); // null: QT_QPA_PLATFORM unset
    QTest::addColumn<bool>("runtimeFolder");
    QTest::addColumn<QByteArray>("err");

    QTest::newRow("no platform chosen, no runtime folder") << QString() << false << QByteArray();
    QTest::newRow("an empty platform is none") << QStringLiteral("") << true << QByteArray();
    QTest::newRow("a blank platform is none") << QStringLiteral(" ") << true << QByteArray();
    QTest::newRow("offscreen chosen") << QStringLiteral("offscreen") << false << QByteArray();
    // The message repeats the name that was asked for, so one function makes it for xcb, which
    // exists but needs a display, and for a name no platform has. The two are expected to be told
    // in the same words.
    const auto cannotStart = [](const char *name) {
        return "tarvo-cli: QT_QPA_PLATFORM: the platform \"" + QByteArray(name)
                + "\" cannot start here; unset QT_QPA_PLATFORM to paint offscreen\n";
    };
    QTest::newRow("xcb without a display") << QStringLiteral("xcb") << true << cannotStart("xcb");
    QTest::newRow("a platform there is not")
            << QStringLiteral("nowhere") << true << cannotStart("nowhere");
}

// Without a display the sheet is painted, and nothing is said, unless a platform is chosen
// that cannot start: that ends with one line and status 2, never with an abort.
void CliTest::sheetStartsOnAnyPlatformSetting()
{
    QFETCH(QString, platform);
    QFETCH(bool, runtimeFolder);
    QFETCH(QByteArray, err);
    QProcessEnvironment environment = sessionEnvironment();
    // Besides the display variables the type of the session is removed, which Qt also looks at
    // when it chooses a platform. What is left is decided by the row alone.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        environment.remove(QLatin1String(name));
    if (!platform.isNull())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!runtimeFolder)
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    const Run run = runCli(QStringList{"--sheet", path} + kWorked, {}, {}, {}, environment);
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.status, err.isEmpty() ? 0 : 2);
    // A sheet is there exactly when nothing was said on standard error: the two expectations of a
    // row follow from one column, so a row cannot ask for a message and a file at once.
    QCOMPARE(readAll(path).startsWith("%PDF-"), err.isEmpty());
}

void CliTest::sheetTitleFieldsTakeAtMostTheMostCharacters_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("status");
    // The limit is 200 characters, as the message in the test says. A field of exactly that length
    // is taken and one of 201 refused, which pins the comparison to "longer than".
    const QString most(kSheetFieldMostLength, u'x');
    QString rows;
    // Makes "row 1" to "row 68", each with its line end. Nine lines of 6 characters and 59 of 7
    // come to 467, over the limit of 200, so the whole text is refused for its length.
    for (int i = 1; i <= 68; ++i)
        rows += QStringLiteral("row %1\n").arg(i);
    for (const char *option : {"project", "beam", "designer", "checker", "revision"}) {
        QTest::addRow("--%s of the most characters", option) << option << most << 0;
        QTest::addRow("--%s of one more", option) << option << most + u'y' << 2;
    }
    QTest::newRow("--project of 68 lines") << "project" << rows << 2;
    // The lines up to "row 25" are 9·6 + 16·7 = 166 characters, below 200, so this text is taken
    // although it has 25 lines. It is the case that shows what becomes of line breaks in a field.
    QTest::newRow("--project of 25 lines, one line on the sheet")
            << "project" << rows.first(rows.indexOf(QStringLiteral("row 26"))) << 0;
}

// A field longer than the dialog takes is refused with a message, before anything is written;
// one that is taken is one line on a one-page sheet.
void CliTest::sheetTitleFieldsTakeAtMostTheMostCharacters()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QFETCH(QString, option);
    QFETCH(QString, value);
    QFETCH(int, status);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    const Run run = runCli(QStringList{"--sheet", path, "--" + option, value} + kWorked);
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, QByteArray());
    // The refused rows end here. That no file exists shows that the length is checked before the
    // output is touched, and there is no sheet to read further on.
    if (status == 2) {
        QCOMPARE(run.err, "tarvo-cli: --" + option.toLatin1() + ": longer than 200 characters\n");
        QVERIFY(!QFile::exists(path));
        return;
    }
    QCOMPARE(run.err, QByteArray());
    const QString sheet = test::pdfToText(path, {QStringLiteral("-layout")});
    // pdftotext ends each page with a form feed, so one at the very end is normal. One that is
    // followed by the sheet's first word would be the start of another page, to which a long field
    // had pushed the contents.
    QVERIFY2(!sheet.contains(u'\f' + QStringLiteral("Triangle")), "more than one page");
    QVERIFY(sheet.contains(QStringLiteral("Mn = 152.12 kN-m")));
    // The line breaks of the field come out as single blanks on one line of the title block. Only
    // the 25-line row gets here with such a value, so the beginning of the text is enough to
    // recognise it.
    if (value.startsWith(QStringLiteral("row 1\n")))
        QVERIFY(sheet.contains(QStringLiteral("Project: row 1 row 2 row 3")));
}

void CliTest::sheetGoesToStandardOutputForADash_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("status");
    QTest::newRow("the worked section") << kWorked << 0;
    QTest::newRow("a section without a result") << with(kWorked, 4, "0") << 1;
}

// "--sheet -" writes the sheet to standard output, as "--batch -" reads standard input: the
// PDF a file of that name would hold, and no file named "-".
void CliTest::sheetGoesToStandardOutputForADash()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QFETCH(QStringList, values);
    QFETCH(int, status);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    // The working directory is the temporary folder, so a file named "-" would be made there and
    // found by the check below. Standard output goes to a file, because PDF bytes have to arrive
    // there unchanged and the tool that reads them wants a path.
    const Run run = runCli(QStringList{"--sheet", "-", "--project", "Tower A"} + values, {},
                           dir.path(), out);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, status);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("-"))));
    const QByteArray pdf = readAll(out);
    // The first bytes and the last ones: nothing may be printed before the PDF, and it has to be
    // complete to its end marker. A message or a status line on the same stream would break one or
    // the other.
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));

    const QString file = dir.filePath(QStringLiteral("file.pdf"));
    // The ordinary form with the same arguments, whose status must be the same too. Its file is
    // the measure for the one that came by way of standard output.
    QCOMPARE(runCli(QStringList{"--sheet", file, "--project", "Tower A"} + values).status, status);
    // The same sheet, to the minute it was made in.
    QVERIFY(sheetText(out).contains(QStringLiteral("Project: Tower A")));
    QCOMPARE(sheetText(out), sheetText(file));
}

// A PDF is no text for a terminal: "--sheet -" to one is refused, and nothing is written.
void CliTest::sheetToATerminalIsRefused()
{
    TARVO_SKIP_WITHOUT_POSIX("a terminal (posix_openpt)");
#if defined(Q_OS_UNIX)
    // The master side of a pseudo-terminal; what a program prints to the other side can be read
    // here. O_NOCTTY keeps it from becoming the controlling terminal of the test.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0);
    // Both calls are needed before the other side can be opened: the first sets its owner and
    // mode, the second releases its lock.
    QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
    // ptsname returns a pointer into memory it may use again. The QByteArray takes a copy, which
    // is then still good when the child opens the name.
    const QByteArray terminal = ptsname(master);
    const Run run = runCli(QStringList{"--sheet", "-"} + kWorked, {}, {}, {}, sessionEnvironment(),
                           [&terminal] {
                               // Done in the child, after its pipes are in place: the terminal
                               // takes the place of the pipe on descriptor 1. Standard error stays
                               // a pipe, so the refusal can be read in the usual way. The flag has
                               // the same purpose as for the master.
                               const int fd = open(terminal.constData(), O_WRONLY | O_NOCTTY);
                               dup2(fd, 1);
                           });
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err,
             QByteArray("tarvo-cli: --sheet -: standard output is a terminal; send the PDF to a "
                        "file or a pipe\n"));
    // Without this the read would wait for ever in the good case, where nothing was written. Now
    // it returns -1 at once when there is no byte, while a single byte of the PDF would make it
    // return 1.
    QCOMPARE(fcntl(master, F_SETFL, O_NONBLOCK), 0);
    char byte = 0;
    QCOMPARE(read(master, &byte, 1), ssize_t(-1));
    close(master);
#endif
}

// A temporary file that a sheet cut off by a kill left beside its file goes with the next sheet
// of that name, once it is ten minutes old; a younger one may be a sheet under way and stays.
void CliTest::sheetRemovesWhatAnEarlierSheetCutOffLeft()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("B1.pdf"));
    // The names follow the pattern of a temporary file beside its target: the full name, a point
    // and six letters. The third file has the same ending but belongs to another sheet, B2.pdf.
    const QString stale = path + QStringLiteral(".kLmNoP");
    const QString young = path + QStringLiteral(".QrStUv");
    const QString other = dir.filePath(QStringLiteral("B2.pdf.kLmNoP"));
    for (const QString &file : {stale, young, other}) {
        QVERIFY(writeAll(file, "%PDF-1.4\n"));
        // The file of the other sheet is aged as well. So when it stays, it stays because of its
        // name and not because it is young; the young one, in turn, differs from the stale one in
        // age alone.
        if (file != young) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Eleven minutes, just past the ten after which such a file counts as left behind. The
            // time is set after the contents are written, as a write would bring it back to now,
            // and on an open file, which setFileTime requires.
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-11 * 60),
                                  QFileDevice::FileModificationTime));
        }
    }
    QCOMPARE(runCli(QStringList{"--sheet", path} + kWorked).status, 0);
    QVERIFY(readAll(path).startsWith("%PDF-"));
    QVERIFY(!QFile::exists(stale));
    QVERIFY(QFile::exists(young));
    QVERIFY(QFile::exists(other));
}

// Where the system names the temporary file of a save (as on file systems without unnamed
// ones), a request to end the program that comes between making it and renaming it waits until
// the sheet is in place, then ends the program: no temporary file is left. A library loaded into
// the program makes the system name them and sends SIGTERM just before the rename.
void CliTest::sheetCutOffByARequestToEndLeavesNoTemporaryFile()
{
#ifndef TARVO_INTERRUPTED_RENAME
    QSKIP("the library that interrupts a rename is built on Linux only");
#else
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    QProcessEnvironment environment = sessionEnvironment();
    // The library named here is loaded into the child before the others, and its own functions
    // take the place of the system's. It goes into the copied environment alone, so the test
    // program does not run with it.
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TARVO_INTERRUPTED_RENAME));
    environment.insert(QStringLiteral("TARVO_TEST_INTERRUPTED_RENAME_TO"), path);
    // Under AddressSanitizer, whose run-time library would otherwise have to be loaded first.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS"))
                               + QStringLiteral(":verify_asan_link_order=0"));
    // runCli is of no use here: it turns an end by a signal into an empty Run, and the signal is
    // what has to be checked.
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TARVO_CLI), QStringList{"--sheet", path} + kWorked);
    QVERIFY(process.waitForFinished(60000));
    // Ended by the request, once the sheet was whole in its place.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    // On Unix QProcess gives the number of the signal as the exit code of a process that was ended
    // by one. SIGTERM here means that the held request did take effect, and not that some other
    // fault ended the program.
    QCOMPARE(process.exitCode(), SIGTERM);
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QVERIFY(readAll(path).trimmed().endsWith("%%EOF"));
    // Hidden names are included because a temporary file could begin with a point. The list is
    // compared as a whole, so one more file of whatever name fails the test.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"sheet.pdf"});
#endif
}

void CliTest::oddSettingsAreSaidOnceOnStandardError_data()
{
    // The shared helper comes first because it brings the column "kind" along: newRow needs a
    // column to fill, and none is added in this function itself.
    test::addNotAFileRows();
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("file of 100 MB") << QStringLiteral("huge");
}

// Settings that are not a regular file of at most 1 MiB are not opened (a pipe would wait for
// a writer for ever, even for --help): the program runs with its defaults and says why once.
void CliTest::oddSettingsAreSaidOnceOnStandardError()
{
    TARVO_SKIP_WITHOUT_POSIX("a named pipe and links to devices");
    QFETCH(QString, kind);
    QTemporaryDir configuration;
    QVERIFY(QDir(configuration.path()).mkdir(QStringLiteral("tarvo")));
    // The settings lie in tarvo/tarvo.conf below the configuration folder. Each run of the test
    // puts something else under that name, and the variable set further down points the program to
    // it.
    const QString settings = configuration.filePath(QStringLiteral("tarvo/tarvo.conf"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(settings));
    } else if (kind == QLatin1String("huge")) {
        QFile huge(settings);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // The head of the large file is a valid setting of Indonesian. If the file were read after
        // all, the help would not begin with the English "Usage: " below, so the test notices it
        // by more than the message.
        QVERIFY(huge.write("[General]\nlanguage=id\n") > 0);
        // Growing the file by resize writes no data; on common file systems the rest takes no room
        // on the disk. The size is 100,000,000 bytes, well beyond the 1,048,576 that are allowed.
        QVERIFY(huge.resize(100'000'000));
    } else {
        QVERIFY(test::makeNotAFile(kind, settings));
    }
    QProcessEnvironment environment = sessionEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration.path());
    const QByteArray said = "tarvo-cli: the settings are not read: " + settings.toUtf8()
            + (kind == QLatin1String("huge") ? " is larger than 1 MiB" : " is not a regular file")
            + "; the defaults apply\n";

    // The help needs no setting but the language, and it has to come all the same. For a named
    // pipe that nobody writes to, an attempt to open it would hang until runCli's time limit and
    // give status -1.
    const Run help = runCli({QStringLiteral("--help")}, {}, {}, {}, environment);
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.startsWith("Usage: "));
    QCOMPARE(help.err, said);
    const Run section = runCli(kWorked, {}, {}, {}, environment);
    QCOMPARE(section.status, 0);
    QCOMPARE(section.out, QByteArray("Mn = 152.12 kN-m\nUnder-reinforced Section\n"));
    QCOMPARE(section.err, said);
    // What stands in place of the settings is left alone as well: it is still what the helper
    // made. The folder and the large file are the test's own and not known to the helper.
    if (kind != QLatin1String("folder") && kind != QLatin1String("huge"))
        QVERIFY(test::isNotAFileAsMade(kind, settings));
}

void CliTest::batchGivesOneRowPerInputRow()
{
    QTemporaryDir dir;
    const QString schedule = dir.filePath(QStringLiteral("schedule.csv"));
    QVERIFY(writeAll(schedule, kSchedule));
    const Run run = runCli({QStringLiteral("--batch"), schedule});
    QCOMPARE(run.err, QByteArray());
    // One bad row does not stop the batch: six rows come out of the six data lines, and the status
    // 1 tells that not every one has a moment. Standard error stays empty, since the reasons stand
    // in the rows.
    QCOMPARE(run.status, 1); // a row cannot be read, another has no result

    // The warning holds a comma: its field is quoted.
    QVERIFY(run.out.contains(
            ",\"d' is negative: A's lies above the compression fibre, outside the section.\"\n"));
    // The schedule has CR LF line ends, the output LF alone. A CR that stayed on the last field of
    // a line would also show here.
    QVERIFY(!run.out.contains('\r'));
    const QList<Record> rows = rowsOf(run.out);
    QCOMPARE(rows.size(), 6);

    // The nine fields that repeat the input. In the third line As is blank, because "abc" is no
    // number and is not repeated here; the word appears in Kondisi instead.
    const QList<QByteArray> inputs{
            "1,400,600,60,226,520,942,400,25", "2,400,600,60,226,520,942,400,25",
            "1,400,600,60,226,520,,400,25",    "1,400,600,-10,226,520,942,400,25",
            "1,400,600,60,226,0,942,400,25",   "1,400,600,60,226,520,3000,400,25",
    };
    // The fourth moment can be checked from the first: with d' = -10 mm the lever of A's is 530
    // instead of 460 mm, and 90,400 N·70 mm = 6.33 kN-m more gives 158.45.
    const QList<QByteArray> moments{"152.12", "187.50", "", "158.45", "", "254.53"};
    const QList<QByteArray> kondisi{
            kUnderReinforced, kUnderReinforced,    "error: As: \"abc\" is not a number",
            kUnderReinforced, "No result: d is 0", kOverReinforced};
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Record &row = rows[i];
        QCOMPARE(row.mid(0, 9).join(','), inputs[i]);
        QCOMPARE(row[9], moments[i]);
        QCOMPARE(row[10], kondisi[i]);
        if (i == 2) { // the row that cannot be read
            // The rest of a row that cannot be read is blank from column 11 to 15, the number of
            // passes included: nothing was calculated, and a 0 there would look like a calculation
            // that was refused.
            QCOMPARE(row.mid(11).join(','), QByteArray(",,,,"));
            continue;
        }
        // The working values of the same calculation, in their shortest exact text.
        QStringList values;
        // The section is built again from the row's own fields and not from the schedule. So the
        // check also proves that the repeated inputs are enough to redo the calculation.
        for (const QByteArray &value : row.mid(1, 8))
            values += QString::fromUtf8(value);
        const SectionData section = sectionOf(values);
        const CapacityResult result
                = computeCapacity(section, row[0] == "1" ? SectionType::Tipe1 : SectionType::Tipe2);
        QCOMPARE(row[9], text(result.momentText));
        // Asks for two things: the field is the library's shortest text of the number, and that
        // text read again gives the same double. The comparison is by ==, without the tolerance of
        // QCOMPARE.
        const auto exact = [](const QByteArray &field, double value) {
            return field == text(numberToText(value))
                    && parseStrictNumber(field.toStdString()) == value;
        };
        // c stands in the row as soon as a search was made, also if it found no balance, while
        // aBal two columns further needs a result. That is why the one is tied to passes and the
        // other to hasResult.
        QCOMPARE(row[11].isEmpty(), result.passes == 0);
        QVERIFY(row[11].isEmpty() || exact(row[11], result.c));
        QVERIFY(row[12].isEmpty() || exact(row[12], result.a));
        QCOMPARE(row[13].isEmpty(), !result.hasResult);
        QVERIFY(row[13].isEmpty() || exact(row[13], result.aBal));
        QCOMPARE(row[14], QByteArray::number(result.passes));
        QByteArrayList warnings;
        for (const InputWarning warning : checkInputs(section, result))
            warnings += warningText(warning);
        // Several warnings share one field with "; " between them, in the order in which
        // checkInputs gives them. Without warnings the joined text is empty and so is the field.
        QCOMPARE(row[15], warnings.join("; "));
    }
    QCOMPARE(rows[3][15], QByteArray(warningText(InputWarning::CompressionSteelAboveSection)));
    // With d = 0 the compression steel at 60 mm is not above the tension steel. The row has a
    // warning and "No result" at once: the two are independent of each other.
    QCOMPARE(rows[4][15], QByteArray(warningText(InputWarning::CompressionSteelNotAboveTension)));
}

void CliTest::batchReadsStandardInput()
{
    QTemporaryDir dir;
    const QString schedule = dir.filePath(QStringLiteral("schedule.csv"));
    QVERIFY(writeAll(schedule, kSchedule));
    // The run from a file is the measure for the run from standard input, and both get the same
    // bytes. The outputs have to be identical to the byte, so the source of the rows leaves no
    // trace in them.
    const Run fromFile = runCli({QStringLiteral("--batch"), schedule});
    const Run fromInput = runCli({QStringLiteral("--batch"), QStringLiteral("-")}, kSchedule);
    QCOMPARE(fromInput.err, QByteArray());
    QCOMPARE(fromInput.status, 1);
    QCOMPARE(fromInput.out, fromFile.out);
    QCOMPARE(rowsOf(fromInput.out).size(), 6);
}

void CliTest::batchExitStatus_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("status");

    QTest::newRow("every row has a result")
            << QByteArray("1,400,600,60,226,520,942,400,25\n2,400,600,60,226,520,942,400,25\n") << 2
            << 0;
    QTest::newRow("a row without result")
            << QByteArray("1,400,600,60,226,520,942,400,25\n1,400,600,60,226,0,942,400,25\n") << 2
            << 1;
    // The second line has three fields. Too short a row is an error row of its own and not an end
    // of the batch, so two rows are expected.
    QTest::newRow("a row that cannot be read")
            << QByteArray("1,400,600,60,226,520,942,400,25\n1,400,600\n") << 2 << 1;
    // A schedule without rows is no failure: the header of the output is printed and the status is
    // 0. The same is expected of an input with no bytes at all.
    QTest::newRow("only a header") << QByteArray("tipe,b,h,d',A's,d,As,fy,fc\n") << 0 << 0;
    QTest::newRow("empty") << QByteArray() << 0 << 0;
}

void CliTest::batchExitStatus()
{
    QFETCH(QByteArray, input);
    QFETCH(int, rows);
    QFETCH(int, status);
    const Run run = runCli({QStringLiteral("--batch"), QStringLiteral("-")}, input);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(rowsOf(run.out).size(), rows);
    QCOMPARE(run.status, status);
}

void CliTest::batchRows_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("inputs");
    QTest::addColumn<QByteArray>("kondisi");

    const QByteArray worked = "1,400,600,60,226,520,942,400,25";
    QTest::newRow("plain") << worked << worked << QByteArray(kUnderReinforced);
    // Blanks and tabs are dropped around a quoted field as well as inside it: \" 400\" is 400.
    // Spreadsheets and people who line up columns by hand both write such fields.
    QTest::newRow("quoted fields and blanks around them")
            << QByteArray(" \"1\" ,\" 400\",600 ,\t60,\"226\",520,942,400,25") << worked
            << QByteArray(kUnderReinforced);
    // The repeated inputs are the numbers and not the texts: 4e2 comes back as 400, 600.0 as 600
    // and 0520 as 520. A leading zero does not make it octal.
    QTest::newRow("inputs in their shortest text")
            << QByteArray("1,4e2,600.0,+60,226.,0520,942,400,25") << worked
            << QByteArray(kUnderReinforced);
    QTest::newRow("a fraction kept exactly")
            << QByteArray("1,400,600,60,226,520,942.1,400,25.25")
            << QByteArray("1,400,600,60,226,520,942.1,400,25.25") << QByteArray(kUnderReinforced);
    QTest::newRow("a word in the As column") << QByteArray("1,400,600,60,226,520,abc,400,25")
                                             << QByteArray("1,400,600,60,226,520,,400,25")
                                             << QByteArray("error: As: \"abc\" is not a number");
    // In a comma schedule "12,5" is two fields, which makes ten. The first nine are repeated as
    // they fell, with As = 12, fy = 5 and fc = 400, and the row is refused for its number of
    // fields instead of being calculated with shifted values.
    QTest::newRow("a decimal comma") << QByteArray("1,400,600,60,226,520,12,5,400,25")
                                     << QByteArray("1,400,600,60,226,520,12,5,400")
                                     << QByteArray("error: line: more than 9 fields");
    QTest::newRow("the last field missing")
            << QByteArray("1,400,600,60,226,520,942,400")
            << QByteArray("1,400,600,60,226,520,942,400,") << QByteArray("error: fc: missing");
    // An empty field in the middle is there but is no number, whereas a field that is lacking at
    // the end is "missing". The two messages tell the user whether to look for a gap or for a
    // short line.
    QTest::newRow("an empty field") << QByteArray("1,400,,60,226,520,942,400,25")
                                    << QByteArray("1,400,,60,226,520,942,400,25")
                                    << QByteArray("error: h: \"\" is not a number");
    // Two columns are bad and both are blank in the output, but only the leftmost is named, as one
    // row has room for one reason.
    QTest::newRow("the first bad column is named")
            << QByteArray("1,x,600,60,226,520,y,400,25") << QByteArray("1,,600,60,226,520,,400,25")
            << QByteArray("error: b: \"x\" is not a number");
    QTest::newRow("tipe 3") << QByteArray("3,400,600,60,226,520,942,400,25")
                            << QByteArray(",400,600,60,226,520,942,400,25")
                            << QByteArray("error: tipe: \"3\" is not 1 or 2");
    QTest::newRow("infinity") << QByteArray("1,400,600,60,226,520,942,400,inf")
                              << QByteArray("1,400,600,60,226,520,942,400,")
                              << QByteArray("error: fc: \"inf\" is not a number");
    // Two quotes inside a quoted field stand for one, so the field reads 4\"00. It is repeated
    // with its single quote in the message, and the output's own quoting is undone again by
    // rowsOf.
    QTest::newRow("a quote in a quoted field")
            << QByteArray("1,\"4\"\"00\",600,60,226,520,942,400,25")
            << QByteArray("1,,600,60,226,520,942,400,25")
            << QByteArray("error: b: \"4\"00\" is not a number");
    // Without its closing quote the field runs to the end of the line and swallows the commas in
    // it. So the columns after b are blank too, and the next line starts afresh: an open quote
    // does not reach past its line.
    QTest::newRow("no closing quote")
            << QByteArray("1,\"400,600,60,226,520,942,400,25") << QByteArray("1,,,,,,,,")
            << QByteArray("error: b: no closing quote");
    QTest::newRow("text after the closing quote")
            << QByteArray("1,\"400\"mm,600,60,226,520,942,400,25")
            << QByteArray("1,,600,60,226,520,942,400,25")
            << QByteArray("error: b: text after the closing quote");
    QTest::newRow("an empty field at the end")
            << worked + "," << worked << QByteArray(kUnderReinforced);
    QTest::newRow("empty fields at the end, blank and quoted")
            << worked + ", ,\"\",\t" << worked << QByteArray(kUnderReinforced);
    // Empty fields past the ninth are dropped only as long as nothing follows them. The x makes
    // the tenth field count, although it is empty, and the line has too many.
    QTest::newRow("a tenth field after an empty one")
            << worked + ",,x" << worked << QByteArray("error: line: more than 9 fields");
    QTest::newRow("a long word is cut")
            << QByteArray("1,400,600,60,226,520," + QByteArray(100, 'x') + ",400,25")
            << QByteArray("1,400,600,60,226,520,,400,25")
            << "error: As: \"" + QByteArray(40, 'x') + "...\" is not a number";
}

// Each line gives its row: the inputs as read, in their shortest text, and its Kondisi.
void CliTest::batchRows()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, inputs);
    QFETCH(QByteArray, kondisi);
    // After a header: a first line that is not all numbers would be one.
    const QList<Record> rows = rowsOf(batchOf("tipe,b,h,d',A's,d,As,fy,fc\n" + line + "\n"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].mid(0, 9).join(','), inputs);
    QCOMPARE(rows[0][10], kondisi);
    // An error row has no moment and each of the other rows has one; sections that can be read but
    // have no result do not occur in this table.
    QCOMPARE(rows[0][9].isEmpty(), kondisi.startsWith("error"));
}

// Only blank lines, comments and a first line that is not all numbers are skipped; a header
// further down, or a first line of numbers, is a row.
void CliTest::batchSkipsOnlyWhatIsNoRow()
{
    const QByteArray worked = "1,400,600,60,226,520,942,400,25";
    // The byte-order mark has to be removed before the first line is judged: with it, the comment
    // would begin with other bytes than blanks and a number sign. The comment, the blank line and
    // the later lone number sign give no rows.
    const QList<Record> rows = rowsOf(batchOf("\xEF\xBB\xBF  # a comment after blanks\n"
                                              "\t \n"
                                              + worked
                                              + "\n"
                                                "tipe,b,h,d',A's,d,As,fy,fc\n"
                                                "#\n"
                                              + worked)); // no line end at the end
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0].mid(0, 9).join(','), worked);
    // The header in the third place is treated as data, and its first field, the word \"tipe\", is
    // what the row is refused for. Only the first line that is neither blank nor a comment can be
    // a header.
    QCOMPARE(rows[1][10], QByteArray("error: tipe: \"tipe\" is not 1 or 2"));
    QCOMPARE(rows[2].mid(0, 9).join(','), worked);

    // The header here names only two columns. It is known by not being all numbers and not by its
    // words or their number, so a shortened one is skipped as well.
    const QList<Record> headed = rowsOf(batchOf("\xEF\xBB\xBFtipe,b\r\n" + worked + "\r\n"));
    QCOMPARE(headed.size(), 1);
    QCOMPARE(headed[0][10], QByteArray(kUnderReinforced));
}

// The reader hands out lines across the ends of its chunks; the rows do not depend on where
// those fall.
void CliTest::batchDoesNotDependOnItsChunks()
{
    const QByteArray whole = batchOf(kSchedule);
    QCOMPARE(rowsOf(whole).size(), 6);
    // A chunk of 1 byte splits whatever can be split, the CR LF pairs included; 7 and 33 fall at
    // changing places within the lines, and 64 is as long as the limit. The limit of 64 bytes is
    // above the longest line of the schedule, so no row may turn into an error by it.
    for (const std::size_t chunk : {1, 7, 33, 64}) {
        const cli::BatchLimits small{64, chunk};
        QCOMPARE(batchOf(kSchedule, small), whole);
    }
}

void CliTest::batchReportsALineTooLong()
{
    const QByteArray worked = "1,400,600,60,226,520,942,400,25";
    // The worked row is 31 bytes long, so this line has 31 + 65,536 = 65,567 bytes, blanks that
    // would otherwise be ignored. The comment below is about three times the limit and must be
    // passed over silently, since comments give no rows however long they are.
    const QByteArray longLine = worked + QByteArray(qsizetype(cli::kMaxLineLength), ' ');
    const QByteArray longComment = "#" + QByteArray(3 * qsizetype(cli::kMaxLineLength), '#');
    // 31 + 65,536 − 32 = 65,535 bytes. With the CR that follows it in the input the line fills the
    // limit of 65,536 exactly.
    const QByteArray justShort = worked + QByteArray(qsizetype(cli::kMaxLineLength) - 32, ' ');
    const QList<Record> rows = rowsOf(batchOf(worked + "\n" + longLine + "\r\n" + longComment + "\n"
                                              + justShort + "\r\n" + worked + "\n"));
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0][10], QByteArray(kUnderReinforced));
    // A line that is too long is not taken apart, so not even its tipe is repeated. The rows after
    // it are read normally again: the reader has to find the end of the long line first.
    QCOMPARE(rows[1].mid(0, 9).join(','), QByteArray(",,,,,,,,"));
    QCOMPARE(rows[1][10], QByteArray("error: line: longer than 65536 bytes"));
    QCOMPARE(rows[2][10], QByteArray(kUnderReinforced)); // 65535 bytes and a CR
    QCOMPARE(rows[3][10], QByteArray(kUnderReinforced));
}

void CliTest::batchLineLimitLeavesOutTheLineEnd_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QByteArray>("line"); // with its line end, if any
    QTest::addColumn<bool>("tooLong");

    const QByteArray worked = "1,400,600,60,226,520,942,400,25";
    // The worked row, padded with blanks to length bytes.
    const auto padded
            = [&worked](int length) { return worked + QByteArray(length - worked.size(), ' '); };
    for (const int limit : {int(cli::kMaxLineLength), 64}) {
        // Returns the row with its first column already filled, so the lines below add just the
        // other two. The limit is part of the name, which keeps the names of the two rounds of the
        // loop apart.
        const auto row = [limit](const char *name) -> QTestData & {
            return QTest::addRow("%s, limit %d", name, limit) << limit;
        };
        row("LF line of the limit") << padded(limit) + "\n" << false;
        row("CR LF line of the limit") << padded(limit) + "\r\n" << false;
        row("last line of the limit") << padded(limit) << false;
        // A CR at the very end of the input counts as part of a line end although no LF follows.
        // In the last row of the loop a blank comes after the CR: there it is a byte of the line,
        // which then has two bytes more than the limit.
        row("last line of the limit and a CR") << padded(limit) + "\r" << false;
        row("LF line one byte longer") << padded(limit + 1) + "\n" << true;
        row("CR LF line one byte longer") << padded(limit + 1) + "\r\n" << true;
        row("last line one byte longer") << padded(limit + 1) << true;
        row("a CR with more after it is part of the line") << padded(limit) + "\r \n" << true;
    }
}

// A line may be as long as the limit, without its line end: LF, CR LF, or none at the end.
void CliTest::batchLineLimitLeavesOutTheLineEnd()
{
    QFETCH(int, limit);
    QFETCH(QByteArray, line);
    QFETCH(bool, tooLong);
    const QByteArray input = "tipe,b,h,d',A's,d,As,fy,fc\n" + line;
    // Chunks of 1 and 7 bytes split line ends from their lines; 65 is one more than the smaller
    // limit, and 262,144 holds the whole input of either limit at once. The verdict must not
    // depend on how much the reader sees at a time.
    for (const std::size_t chunk :
         {std::size_t(1), std::size_t(7), std::size_t(65), std::size_t(1) << 18}) {
        const QList<Record> rows = rowsOf(batchOf(input, {std::size_t(limit), chunk}));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0][10],
                 tooLong ? "error: line: longer than " + QByteArray::number(limit) + " bytes"
                         : QByteArray(kUnderReinforced));
    }
}

// Empty fields after the last column are none, also in a first line, which is then a row.
void CliTest::batchTakesEmptyFieldsAtTheEndForNone()
{
    const QByteArray worked = "1,400,600,60,226,520,942,400,25";
    // The first line is the delicate one: were the empty field after its last comma counted, the
    // line would not be all numbers and would be skipped as a header, and the batch would lose a
    // section without a word.
    const QList<Record> rows = rowsOf(batchOf(worked + ",\n" + worked + ",,,\n"));
    QCOMPARE(rows.size(), 2);
    for (const Record &row : rows) {
        QCOMPARE(row.mid(0, 9).join(','), worked);
        QCOMPARE(row[10], QByteArray(kUnderReinforced));
    }
}

// A schedule as a comma-decimal spreadsheet saves it: the comma rows with semicolons between
// the fields and a decimal comma.
QByteArray semicolonTwin(const QByteArray &commaText)
{
    // Works on the plain text, splitting at commas without regard to quotes, so it suits only
    // schedules without quoted fields. Each point becomes a comma, in words too, and a CR stays at
    // the end of the last field. Line ends and comments therefore keep their places.
    QByteArrayList lines;
    for (const QByteArray &line : commaText.split('\n')) {
        QByteArrayList fields = line.split(',');
        for (QByteArray &field : fields)
            field.replace('.', ',');
        lines += fields.join(';');
    }
    return lines.join('\n');
}

void CliTest::batchTakesTheDialectOfItsFirstLine_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<char>("separator");
    QTest::addColumn<int>("rows");

    QTest::newRow("comma header") << kSchedule << ',' << 6;
    QTest::newRow("semicolon header") << semicolonTwin(kSchedule) << ';' << 6;
    QTest::newRow("semicolon first row, no header")
            << QByteArray("1;400;600;60;226;520;942,5;400;25\n") << ';' << 1;
    // The line has eight semicolons and eight commas. Counting the two against each other would
    // not settle it; that it contains a semicolon outside quotes does.
    QTest::newRow("a decimal comma in every value")
            << QByteArray("1;400,5;600,5;60,5;226,5;520,5;942,5;400,5;25,5\n") << ';' << 1;
    // The semicolon stands inside quotes and so belongs to a name. It must not decide the dialect,
    // or the nine columns of this header would be taken for a single one.
    QTest::newRow("a semicolon in a quoted name of a comma header")
            << QByteArray("tipe,\"b; width\",h,d',A's,d,As,fy,fc\n"
                          "1,400,600,60,226,520,942,400,25\n")
            << ',' << 1;
    QTest::newRow("a comment with semicolons before a comma row")
            << QByteArray("# b; h; d\n\n1,400,600,60,226,520,942,400,25\n") << ',' << 1;
    QTest::newRow("a comment and a blank line before a semicolon header")
            << QByteArray("# schedule\n\t\ntipe;b;h;d';A's;d;As;fy;fc\n"
                          "1;400;600;60;226;520;942;400;25\n")
            << ';' << 1;
    QTest::newRow("a byte-order mark before a semicolon header")
            << QByteArray("\xEF\xBB\xBFtipe;b;h;d';A's;d;As;fy;fc\r\n"
                          "1;400;600;60;226;520;942;400;25\r\n")
            << ';' << 1;
    // A line with neither separator says nothing about the dialect, and the comma is then assumed.
    // The line is a word, so it is skipped as a header and one row is left.
    QTest::newRow("a first line of one field") << QByteArray("schedule\n"
                                                             "1,400,600,60,226,520,942,400,25\n")
                                               << ',' << 1;
}

// The first line that is neither blank nor a comment sets the dialect of the whole output.
void CliTest::batchTakesTheDialectOfItsFirstLine()
{
    QFETCH(QByteArray, input);
    QFETCH(char, separator);
    QFETCH(int, rows);
    const Run run = runCli({QStringLiteral("--batch"), QStringLiteral("-")}, input);
    QCOMPARE(run.err, QByteArray());
    // recordsOf compares the header in the dialect asked for and the width of each row. An output
    // in the other dialect gives an empty list, so the number of rows is all that needs comparing.
    QCOMPARE(recordsOf(run.out, separator, false).size(), rows);
}

// A semicolon schedule gives the rows of its comma twin: the same texts, and every number with
// a decimal comma where the comma rows have a point.
void CliTest::batchSemicolonRowsAreTheCommaRows()
{
    // Adds to the six rows one with fractions throughout, one with two warnings and one with an
    // exponent, nine in all. The fractions are what makes the decimal comma visible in the inputs
    // as well as in the results.
    const QByteArray commas = kSchedule
            + "2,412.5,640,62.5,226.2,575.5,1256.6,390,27.5\r\n"
              "1,400,600,-10,-226,520,942,400,25\r\n" // two warnings, joined by "; "
              "1,1e2,600,60,226,520,942,400,25\r\n";
    const QList<Record> commaRows = rowsOf(batchOf(commas));
    const QList<Record> semicolonRows = recordsOf(batchOf(semicolonTwin(commas)), ';', false);
    QCOMPARE(semicolonRows.size(), commaRows.size());
    QCOMPARE(commaRows.size(), 9);
    // Guards the row that matters most: its warnings are joined by a semicolon, which in the other
    // dialect is the separator. The field has to be quoted there, or the row would fall into more
    // columns than it has.
    QVERIFY(commaRows[7][15].contains("; "));
    for (qsizetype i = 0; i < commaRows.size(); ++i) {
        for (qsizetype column = 0; column < commaRows[i].size(); ++column) {
            QByteArray expected = commaRows[i][column];
            // Column 10, Kondisi, and column 15, the warnings, are sentences. Their periods stay
            // periods and their texts are the same in both dialects; only the numbers change their
            // mark.
            if (column != 10 && column != 15) // the numbers, all but Kondisi and the warnings
                expected.replace('.', ',');
            QCOMPARE(semicolonRows[i][column], expected);
        }
    }
}

void CliTest::batchSemicolonValues_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("inputs");
    QTest::addColumn<QByteArray>("kondisi");

    const QByteArray worked = "1;400;600;60;226;520;942;400;25";
    QTest::newRow("a decimal comma")
            << QByteArray("1;400;600;60;226;520;942,5;400;25")
            << QByteArray("1;400;600;60;226;520;942,5;400;25") << QByteArray(kUnderReinforced);
    // The forms accepted with a decimal comma are those accepted with a point: \"600,0\" and
    // \"226,\" are read and come back in their shortest text, 600 and 226.
    QTest::newRow("inputs in their shortest text")
            << QByteArray("1;4e2;600,0;+60;226,;0520;942;400;25") << worked
            << QByteArray(kUnderReinforced);
    QTest::newRow("quoted fields and blanks around them")
            << QByteArray(" \"1\" ;\" 400\";600 ;\t60;\"226\";520;942;400;25") << worked
            << QByteArray(kUnderReinforced);
    // In this dialect \"1.500\" could be meant as fifteen hundred or as one and a half. It is
    // refused, so neither reading can slip into a calculation; the field is blank in the row and
    // repeated in the message.
    QTest::newRow("a period is no decimal mark")
            << QByteArray("1;400;600;60;226;520;1.500;400;25")
            << QByteArray("1;400;600;60;226;520;;400;25")
            << QByteArray("error: As: \"1.500\" is not a number");
    QTest::newRow("a period and a comma") << QByteArray("1;400;600;60;226;520;1.500,5;400;25")
                                          << QByteArray("1;400;600;60;226;520;;400;25")
                                          << QByteArray("error: As: \"1.500,5\" is not a number");
    QTest::newRow("two decimal commas") << QByteArray("1;400;600;60;226;520;942,5,5;400;25")
                                        << QByteArray("1;400;600;60;226;520;;400;25")
                                        << QByteArray("error: As: \"942,5,5\" is not a number");
    QTest::newRow("a tenth field") << QByteArray("1;400;600;60;226;520;942;400;25;7") << worked
                                   << QByteArray("error: line: more than 9 fields");
    QTest::newRow("an empty field at the end")
            << worked + ";" << worked << QByteArray(kUnderReinforced);
}

void CliTest::batchSemicolonValues()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, inputs);
    QFETCH(QByteArray, kondisi);
    // The line follows a semicolon header, so the dialect is settled before it is read. Its own
    // commas and periods then have no say in it.
    const QList<Record> rows
            = recordsOf(batchOf("tipe;b;h;d';A's;d;As;fy;fc\n" + line + "\n"), ';', false);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].mid(0, 9).join(';'), inputs);
    QCOMPARE(rows[0][10], kondisi);
}

void CliTest::batchPassesTheMarkThrough_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<char>("separator");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QByteArrayList>("marks"); // of the rows, when marked
    QTest::addColumn<QByteArrayList>("kondisi");

    const QByteArray worked = "1,400,600,60,226,520,942,400,25";
    const QByteArray columns = "tipe,b,h,d',A's,d,As,fy,fc\n";
    const QByteArrayList under{kUnderReinforced};
    // The second mark contains the separator and is quoted in the input. It has to come back
    // whole, which takes quoting in the output too.
    QTest::newRow("mark") << "mark," + columns + "B1," + worked
                    + "\n\"B2, left\",2,400,600,60,226,520,942,400,25\n"
                          << ',' << true << QByteArrayList{"B1", "B2, left"}
                          << QByteArrayList{kUnderReinforced, kUnderReinforced};
    // The name of the column is recognised without regard to case, as this row and the next show.
    // recordsOf still expects \"mark\" as the heading of the output.
    QTest::newRow("Beam") << "Beam," + columns + "B1," + worked + "\n"
                          << ',' << true << QByteArrayList{"B1"} << under;
    QTest::newRow("ID") << "ID," + columns + "7," + worked + "\n"
                        << ',' << true << QByteArrayList{"7"} << under;
    QTest::newRow("blanks and quotes around the name")
            << " \"mark\" ," + columns + "B1," + worked + "\n"
            << ',' << true << QByteArrayList{"B1"} << under;
    QTest::newRow("semicolons") << QByteArray(
            "mark;tipe;b;h;d';A's;d;As;fy;fc\nB1;1;400;600;60;226;520;942,5;400;25\n")
                                << ';' << true << QByteArrayList{"B1"} << under;
    QTest::newRow("an empty mark") << "mark," + columns + "," + worked + "\n"
                                   << ',' << true << QByteArrayList{""} << under;
    // The line has nine fields where ten are due. They are read from the left: 1 becomes the mark
    // and 400 the tipe, and the latter is what the row is refused for. A forgotten mark is thus
    // noticed and does not shift the values unseen.
    QTest::newRow("a row without its mark") << "mark," + columns + worked + "\n"
                                            << ',' << true << QByteArrayList{"1"}
                                            << QByteArrayList{"error: tipe: \"400\" is not 1 or 2"};
    QTest::newRow("a mark that cannot be read")
            << "mark," + columns + "\"B1\"x," + worked + "\n"
            << ',' << true << QByteArrayList{""}
            << QByteArrayList{"error: mark: text after the closing quote"};
    // The line has 70,034 bytes, more than the limit, so it is not taken apart. Its mark is lost
    // with the rest, and the first column is blank.
    QTest::newRow("a line too long")
            << "mark," + columns + "B1," + worked + QByteArray(70000, ' ') + "\n"
            << ',' << true << QByteArrayList{""}
            << QByteArrayList{"error: line: longer than 65536 bytes"};
    // \"marks\" is not one of the known names, so the header is an ordinary one, the output has no
    // column of marks, and B1 is read as the tipe.
    QTest::newRow("a first column of another name is no mark")
            << "marks," + columns + "B1," + worked + "\n"
            << ',' << false << QByteArrayList{}
            << QByteArrayList{"error: tipe: \"B1\" is not 1 or 2"};
    QTest::newRow("no header, no mark") << worked + "\n"
                                        << ',' << false << QByteArrayList{} << under;

    // Marks as a spreadsheet takes them for text, not for formulas; and no control character
    // reaches a terminal or the spreadsheet.
    const auto safe = [&](const char *name, const QByteArray &mark, const QByteArray &shown) {
        QTest::newRow(name) << "mark," + columns + mark + "," + worked + "\n"
                            << ',' << true << QByteArrayList{shown} << under;
    };
    safe("a formula that runs a program", "=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0");
    safe("a mark that begins with +", "+B1", "'+B1");
    safe("a mark that begins with @", "@SUM(A1:A2)", "'@SUM(A1:A2)");
    // The carriage return at the front earns the apostrophe and is then itself shown as a question
    // mark. The expected text has both, so the decision about the apostrophe has to rest on the
    // mark as it was read.
    safe("a mark that begins with a carriage return", "\rB1", "'?B1");
    // The tab is removed as a blank before the mark is judged. What is left begins with an equals
    // sign and gets its apostrophe; judged the other way round, the tab would have covered it.
    safe("a tab before =, inside the quotes, is a blank around the field", "\"\t=B1\"", "'=B1");
    safe("an escape sequence", "B\x1b[31m1", "B?[31m1");
    // The two bytes after the bell are one character in UTF-8, the control character U+009B. They
    // give one question mark together, so the mark ends in two and not in three.
    safe("a bell and a C1 control", "B1\a\xc2\x9b", "B1??");
    // A minus sign at the front is not among the characters that are given an apostrophe; the mark
    // comes out as it went in.
    safe("a minus first is passed through", "-B1", "-B1");
    safe("an equals sign inside is passed through", "B=1", "B=1");
    // The literal is split before the 1 because a hexadecimal escape takes in as many digits as
    // follow: \\x9c1 would be read as one number too large for a character.
    safe("letters of any script are passed through",
         "Balok \xc3\x9c"
         "1",
         "Balok \xc3\x9c"
         "1");
}

// A header whose first column is the mark passes each row's mark through as its first column.
void CliTest::batchPassesTheMarkThrough()
{
    QFETCH(QByteArray, input);
    QFETCH(char, separator);
    QFETCH(bool, marked);
    QFETCH(QByteArrayList, marks);
    QFETCH(QByteArrayList, kondisi);
    const QList<Record> rows = recordsOf(batchOf(input), separator, marked);
    QCOMPARE(rows.size(), kondisi.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (marked)
            QCOMPARE(rows[i][0], marks[i]);
        // A mark moves the columns one to the right, so Kondisi is at 11 instead of 10. The list
        // of marks is empty in the rows without them and is not touched there.
        QCOMPARE(rows[i][marked ? 11 : 10], kondisi[i]);
    }
}

// After its mark, a marked row is the row without it.
void CliTest::batchMarkedRowsAreTheUnmarkedRows()
{
    QByteArrayList marked;
    int row = 0;
    for (const QByteArray &line : kSchedule.split('\n')) {
        // The header gets the name of the new column, comments and blank lines stay as they are,
        // and each other line gets a quoted mark with a comma in it. The numbers count data lines
        // only, so row i of the output belongs to mark B(i + 1).
        if (line.startsWith("tipe"))
            marked += "Mark," + line;
        else if (line.startsWith('#') || line.trimmed().isEmpty())
            marked += line;
        else
            marked += "\"B" + QByteArray::number(++row) + ", level 2\"," + line;
    }
    const QList<Record> plain = rowsOf(batchOf(kSchedule));
    const QList<Record> withMarks = recordsOf(batchOf(marked.join('\n')), ',', true);
    QCOMPARE(withMarks.size(), plain.size());
    for (qsizetype i = 0; i < plain.size(); ++i) {
        QCOMPARE(withMarks[i][0], "B" + QByteArray::number(i + 1) + ", level 2");
        // Compares everything after the mark as one list. The row that cannot be read is among
        // them, so its error text must not depend on the mark either.
        QCOMPARE(withMarks[i].mid(1), plain[i]);
    }
}

// With SIGPIPE ignored, a write to a pipe whose reader has gone fails, and the batch ends at
// the first such write with its reason: it reads no further, however much input follows. The
// reader takes the first bytes and goes, as `head -1` does.
void CliTest::batchStopsAtTheFirstFailedWrite()
{
    TARVO_SKIP_WITHOUT_POSIX("a pipe whose reader has gone, and SIGPIPE");
#if defined(Q_OS_UNIX)
    int ends[2];
    QCOMPARE(pipe(ends), 0);
    QProcess process;
    process.setProgram(QStringLiteral(TARVO_CLI));
    process.setProcessEnvironment(sessionEnvironment());
    process.setArguments({QStringLiteral("--batch"), QStringLiteral("-")});
    // Runs in the child before the program is loaded. A signal that is ignored stays ignored in
    // the program loaded then, which is how a shell or a service can pass this state on. The pipe
    // replaces the standard output, and both original descriptors are closed.
    process.setChildProcessModifier([&ends] {
        std::signal(SIGPIPE, SIG_IGN);
        dup2(ends[1], 1);
        // This one has to go: as long as the child itself holds the reading end open, the pipe
        // still has a reader, and its writes would block when the pipe is full instead of failing.
        close(ends[0]);
        close(ends[1]);
    });
    process.start();
    QVERIFY(process.waitForStarted());
    // Closes the test's own copy of the writing end, which the child no longer needs once it has
    // started. Closing it earlier would leave the child nothing to copy.
    close(ends[1]);
    // The loop below looks for output between two pieces of input. A blocking read would stop
    // there before the program has anything to write, and the program would in turn wait for input
    // that never comes.
    QCOMPARE(fcntl(ends[0], F_SETFL, O_NONBLOCK), 0);

    // Fed in pieces smaller than a pipe holds, the reader looking in between: the program
    // writes once it has a chunk of output, and waits for the reader then.
    QByteArray rows;
    // 500 rows of 32 bytes are 16,000 bytes. A pipe on Linux holds 65,536 by default.
    for (int i = 0; i < 500; ++i)
        rows += "1,400,600,60,226,520,942,400,25\n";
    // 64·2^20 = 67,108,864 bytes at 32 bytes a row are 2,097,152 rows. The bound ends the loop if
    // the program should go on reading, and the last check of the test tells that case from the
    // good one.
    constexpr qint64 kMost = 64 << 20; // bytes, some two million rows
    qint64 fed = 0;
    bool readerGone = false;
    // Goes on as long as the program runs. The state changes only when the process object handles
    // events, which waitForBytesWritten does along with the sending, so the loop ends soon after
    // the program does.
    while (process.state() == QProcess::Running && fed < kMost) {
        char first[16];
        // Once some bytes have come the reader goes away. The flag comes first in the condition,
        // because after the close the number no longer belongs to this pipe and must not be read
        // from again.
        if (!readerGone && read(ends[0], first, sizeof first) > 0) {
            close(ends[0]);
            readerGone = true;
        }
        process.write(rows);
        process.waitForBytesWritten(100);
        fed += rows.size();
    }
    if (!readerGone)
        close(ends[0]);
    process.closeWriteChannel();
    // waitForFinished returns false for a process that has already ended, so the state is asked
    // first. Without that, the usual case, where the loop noticed the end, would fail.
    QVERIFY(process.state() == QProcess::NotRunning || process.waitForFinished(60000));
    QVERIFY(readerGone);
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.readAllStandardError(),
             QByteArray("tarvo-cli: cannot write the output: Broken pipe\n"));
    QCOMPARE(process.exitCode(), 2);
    QVERIFY2(fed < kMost, "the batch read all its input");
#endif
}

// With SIGPIPE at its default, a write to a pipe whose reader has gone ends the program by the
// signal, with no message, as Unix filters end under `| head -1`.
void CliTest::batchEndsByTheSignalOnAClosedPipeAsFiltersDo()
{
    TARVO_SKIP_WITHOUT_POSIX("a pipe whose reader has gone, and SIGPIPE");
#if defined(Q_OS_UNIX)
    int ends[2];
    QCOMPARE(pipe(ends), 0);
    // Closed before the child is made, so the child inherits only the writing end and its very
    // first write meets a pipe without a reader.
    close(ends[0]); // the reader is gone before the first write
    QProcess process;
    process.setProgram(QStringLiteral(TARVO_CLI));
    process.setProcessEnvironment(sessionEnvironment());
    process.setArguments({QStringLiteral("--batch"), QStringLiteral("-")});
    process.setChildProcessModifier([&ends] {
        // An ignored signal would be inherited by the program, so the default is set explicitly
        // instead of relying on the state of the test process. It is the one difference from the
        // test before that decides between a message and an end by the signal.
        std::signal(SIGPIPE, SIG_DFL);
        dup2(ends[1], 1);
        close(ends[1]);
    });
    process.start();
    QVERIFY(process.waitForStarted());
    close(ends[1]);
    // One row and the end of the input are enough here. The header alone already has to be
    // written, and it cannot be.
    process.write("1,400,600,60,226,520,942,400,25\n");
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(60000));
    // CrashExit is how QProcess reports an end by a signal, and the exit code then holds its
    // number. The empty standard error matters too: a pipeline cut short by its reader should not
    // leave complaints.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(process.exitCode(), SIGPIPE);
    QCOMPARE(process.readAllStandardError(), QByteArray());
#endif
}

void CliTest::designArgumentsAreChecked_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("err");

    // The list of codes as the messages give it, in their order. A new code changes this one text
    // and not each of the rows that use it.
    const QByteArray codes = "sni2847-2019, aci318-19 or sni2847-2002";
    QTest::newRow("an unknown code") << QStringList{"--code", "aci318-14"} + kWorked
                                     << "tarvo-cli: --code: \"aci318-14\" is not " + codes + "\n";
    QTest::newRow("a code in capitals") << QStringList{"--code", "SNI2847-2019"}
                    + kWorked << "tarvo-cli: --code: \"SNI2847-2019\" is not " + codes + "\n";
    // With the equals sign an option can be given an empty value. It is refused as a wrong code,
    // unlike an option with nothing after it, which Qt reports as missing its value.
    QTest::newRow("an empty code")
            << QStringList{"--code="} + kWorked << "tarvo-cli: --code: \"\" is not " + codes + "\n";
    QTest::newRow("a decimal comma in Mu") << QStringList{"--code", "aci318-19", "--mu", "12,5"}
                    + kWorked << QByteArray("tarvo-cli: --mu: \"12,5\" is not a number\n");
    QTest::newRow("Mu with its unit") << QStringList{"--mu", "100kNm"}
                    + kWorked << QByteArray("tarvo-cli: --mu: \"100kNm\" is not a number\n");
    QTest::newRow("Mu empty") << QStringList{"--mu="} + kWorked
                              << QByteArray("tarvo-cli: --mu: \"\" is not a number\n");
    QTest::newRow("Mu infinite") << QStringList{"--mu", "inf"} + kWorked
                                 << QByteArray("tarvo-cli: --mu: \"inf\" is not a number\n");
    QTest::newRow("Mu beyond a double") << QStringList{"--mu", "1e400"}
                    + kWorked << QByteArray("tarvo-cli: --mu: \"1e400\" is not a number\n");
    // \"-5\" is taken as the value of --mu and not as an option, and it is a number. It fails on
    // its range, so the message repeats the number and gives the rule; zero would be allowed.
    QTest::newRow("Mu negative")
            << QStringList{"--code", "sni2847-2002", "--mu", "-5"} + kWorked
            << QByteArray("tarvo-cli: --mu: \"-5\": Mu is a number of 0 kN-m or more.\n");
    QTest::newRow("Mu without its value") << kWorked + QStringList{"--mu"}
                                          << QByteArray("tarvo-cli: Missing value after '--mu'.\n");
    QTest::newRow("Mu with a batch, whose Mu is a column")
            << QStringList{"--batch", "-", "--code", "aci318-19", "--mu", "100"}
            << QByteArray("tarvo-cli: --batch and --mu do not go together\n");
    QTest::newRow("a cover with its unit") << QStringList{"--cover", "40mm"}
                    + kWorked << QByteArray("tarvo-cli: --cover: \"40mm\" is not a number\n");
    // A size of the detailing has its own rule with its own text, in mm. The value can be read, so
    // this is again a message on the range and not on the form.
    QTest::newRow("a negative stirrup")
            << QStringList{"--code", "aci318-19", "--stirrup", "-10"} + kWorked
            << QByteArray("tarvo-cli: --stirrup: \"-10\": A size of the bars' detailing (cc, ds, "
                          "dagg) is a number of 0 mm or more.\n");
    QTest::newRow("an aggregate beyond a double") << QStringList{"--aggregate", "1e400"}
                    + kWorked << QByteArray("tarvo-cli: --aggregate: \"1e400\" is not a number\n");
    // A batch is checked to a code but has no place in its columns for bars, so the options that
    // detail them are refused as --mu is.
    QTest::newRow("a cover with a batch, which proposes no bars")
            << QStringList{"--batch", "-", "--code", "aci318-19", "--cover", "50"}
            << QByteArray("tarvo-cli: --batch and --cover do not go together\n");
    QTest::newRow("an unknown code with a batch")
            << QStringList{"--batch", "-", "--code", "x"}
            << "tarvo-cli: --code: \"x\" is not " + codes + "\n";
    // The title block exists on the sheet alone. Silently dropping the text would leave the user
    // to find out later, so the option is refused.
    QTest::newRow("a project without a sheet") << QStringList{"--project", "Tower A"}
                    + kWorked << QByteArray("tarvo-cli: --project goes only with --sheet\n");
    QTest::newRow("a revision with a batch")
            << QStringList{"--batch", "-", "--revision", "B"}
            << QByteArray("tarvo-cli: --revision goes only with --sheet\n");
}

// A wrong code or Mu is one line and the status of wrong arguments, and nothing is printed.
void CliTest::designArgumentsAreChecked()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, err);
    // A schedule waits on standard input in each row. In the batch rows it would produce output at
    // once, so the empty output shows that the arguments are judged before the input is read.
    const Run run = runCli(arguments, kSchedule);
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.status, 2);
}

void CliTest::designTextListsTheDesignRows_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("Mu"); // -1 for none

    const auto codeOf = [](DesignCode code) { return int(code); };
    // Goes over the library's table of codes, so a new code gets its four rows without a change
    // here: no moment, an ordinary one, one no steel area can carry, and a section without a
    // result.
    for (const DesignCodeInfo &info : kDesignCodes) {
        const QString key = QLatin1String(info.key);
        QTest::addRow("%s, no Mu", info.key)
                << QStringList{"--code", key} << kWorked << codeOf(info.code) << -1.0;
        QTest::addRow("%s, Mu 100 kN-m", info.key) << QStringList{"--code", key, "--mu", "100"}
                                                   << kWorked << codeOf(info.code) << 100.0;
        QTest::addRow("%s, Mu no area can carry", info.key)
                << QStringList{"--mu", "1e6", "--code", key} << kWorked << codeOf(info.code) << 1e6;
        QTest::addRow("%s, no result", info.key)
                << QStringList{"--code", key, "--mu", "100"} << with(kWorked, 4, "0")
                << codeOf(info.code) << 100.0;
    }
    // A moment of zero is a given moment and not a missing one. It asks for the check, here to the
    // default code, and the table tells the two apart by -1 for none.
    QTest::newRow("Mu without a code: the default code")
            << QStringList{"--mu", "0"} << kWorked << codeOf(kDefaultDesignCode) << 0.0;
    QTest::newRow("base compressed, fc above 28 MPa")
            << QStringList{"--tipe", "2", "--code", "aci318-19", "--mu", "150.5"}
            << with(kWorked, 7, "40") << codeOf(DesignCode::Aci318_19) << 150.5;
    // The arguments ask for the working and the check together. The order of the two parts in the
    // output is settled by how the expected lines are put together in the test.
    QTest::newRow("with the working, the design rows come first")
            << QStringList{"--working", "--code", "sni2847-2002"} << kWorked
            << codeOf(DesignCode::Sni2847_2002) << -1.0;
}

// After the window's two texts, one "<key> = <value> <unit>" line per design row of the
// check, in their order, the rows for people included; then the working when asked for.
void CliTest::designTextListsTheDesignRows()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, values);
    QFETCH(int, code);
    QFETCH(double, Mu);
    const bool working = arguments.contains("--working");
    // The table uses --tipe with the value 2 alone, so its presence decides the type. A row with
    // \"--tipe\", \"1\" would need the value read here.
    const SectionType type = arguments.contains("--tipe") ? SectionType::Tipe2 : SectionType::Tipe1;
    const Run run = runCli(arguments + values);
    // The same section without a code. Its lines are the frame into which the design rows are
    // expected, so the test does not repeat how the moment, the verdict and the working are
    // printed.
    const Run plain = runCli(QStringList{"--tipe", type == SectionType::Tipe1 ? "1" : "2"}
                             + (working ? QStringList{"--working"} : QStringList()) + values);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, plain.status);

    const DesignCheck check = checkDesign(sectionOf(values), type, DesignCode(code),
                                          Mu < 0 ? std::nullopt : std::optional<double>(Mu));
    QList<QByteArray> plainLines = plain.out.split('\n');
    // The design rows follow the window's texts: after two lines where there is a moment, after
    // one where the reason for none stands alone.
    const qsizetype windowLines = plainLines.first().startsWith("Mn = ") ? 2 : 1;
    QList<QByteArray> expected = plainLines.mid(0, windowLines);
    qsizetype shownForPeople = 0;
    for (const DesignRow &row : designRows(check)) {
        // A row without a value prints a dash, and a unit after it would make no sense; so the
        // unit is left out for that kind as well as where it is empty.
        expected += QByteArray(row.key) + " = " + text(row.text)
                + (*row.unit && row.kind != DesignRow::Kind::Null ? QByteArray(" ") + row.unit
                                                                  : QByteArray());
        shownForPeople += row.inJson ? 0 : 1;
    }
    expected += plainLines.mid(windowLines);
    QCOMPARE(run.out.split('\n'), expected);
    // Counts the rows that the text has and the JSON has not. There is exactly one, and a second
    // one would be a value that readers of the JSON are not given.
    QCOMPARE(shownForPeople, 1); // 1.2·Mcr
    QVERIFY(run.out.contains("\ncode = " + QByteArray(designCodeInfo(DesignCode(code)).name)
                             + "\n"));
}

void CliTest::designTextOfTheWorkedSectionByHand_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArrayList>("lines");

    // The worked section to a code, fc = 25 MPa: β1 = 0.85 for every code, both steels yield and
    // A's lies inside the block, where it displaces concrete: 7.0833·a² + 226·(400 − 21.25) =
    // 942·400 gives a = 202.76 mm, c = a/0.85 = 238.54 mm, and Mn = 7.0833·a²·(520 − 2a/3) +
    // 85597.5·460 = 151.44 kN-m (the window's, with A's·fy: 152.12 kN-m, c = 236.56 mm). So εt =
    // 0.003·(520 − 238.54)/238.54 = 0.003540, εty = 400/200000 = 0.002.
    // SNI 2847:2019: φ = 0.65 + 0.25·(0.003540 − 0.002)/(0.005 − 0.002) = 0.778, φMn = 117.87.
    // ACI 318-19: the tension-controlled limit is εty + 0.003 = 0.005, the same φ.
    // SNI 03-2847-2002: φ = 0.80, φMn = 0.8·151.438 = 121.15.
    // fr = 0.62·√25 = 3.10 MPa, Ig = 400·600³/36 = 2.4e9 mm4, yt = 600/3 = 200 mm: Mcr =
    // 3.1·2.4e9/200 N-mm = 37.20 kN-m, 1.2·Mcr = 44.64; to SNI 03-2847-2002 fr = 0.7·√25 = 3.50
    // MPa and Mcr = 42.00 kN-m.
    const QByteArrayList current{"beta1 = 0.8500",
                                 "Mn = 151.44 kN-m",
                                 "c = 238.54 mm",
                                 "eps_t = 0.003540",
                                 "eps_ty = 0.002000",
                                 "phi = 0.778",
                                 "phiMn = 117.87 kN-m",
                                 "class = transition",
                                 "limit = net tensile strain εt ≥ 0.004",
                                 "limit_ok = does not hold",
                                 "As_max = —",
                                 "fr = 3.10 MPa",
                                 "Ig = 2.400e+09 mm4",
                                 "yt = 200.00 mm",
                                 "Mcr = 37.20 kN-m",
                                 "Mcr_1_2 = 44.64 kN-m"};
    // The demand is met, 100/117.87 = 0.848, and the answer is still NOT OK: the strain of
    // 0.003540 is below the limit of 0.004. Strength and limit both have to hold for OK.
    QTest::newRow("SNI 2847:2019, Mu 100: the limit fails")
            << QStringList{"--code", "sni2847-2019", "--mu", "100"}
            << QByteArrayList{"code = SNI 2847:2019 (follows ACI 318M-14)"} + current
                    + QByteArrayList{"Mu = 100.00 kN-m", "ratio = 0.848", "ok = NOT OK",
                                     "As_required = 646 mm2"};
    // Without a moment there is nothing to compare, so the ratio, the verdict and the required
    // area are dashes, while the capacity and the limit are given all the same.
    QTest::newRow("ACI 318-19, no Mu") << QStringList{"--code", "aci318-19"}
                                       << QByteArrayList{"code = ACI 318-19"} + current
                    + QByteArrayList{"Mu = —", "ratio = —", "ok = —", "As_required = —"};
    // As,max = (0.75·Cc,b + Cs,b)/fy with c_b = 600·520/1000 = 312 mm, a_b = 265.2 mm: the
    // apex block 400·265.2²/(2·600) = 23443.68 mm2, Cc,b = 0.85·25·23443.68 = 498178.2 N;
    // f's,b = min(600·(312 − 60)/312, 400) = 400, A's inside the block, Cs,b = 226·(400 − 21.25)
    // = 85597.5 N: (373633.65 + 85597.5)/400 = 1148.08 mm2 ≥ 942, so the limit holds, and
    // 121.15 ≥ 120.
    QTest::newRow("SNI 03-2847-2002, Mu 120: OK")
            << QStringList{"--code", "sni2847-2002", "--mu", "120"}
            << QByteArrayList{"code = SNI 03-2847-2002",
                              "c = 238.54 mm",
                              "phi = 0.800",
                              "phiMn = 121.15 kN-m",
                              "class = —",
                              "limit = As ≤ As,max = (0.75·Cc,b + Cs,b)/fy",
                              "limit_ok = holds",
                              "As_max = 1148.1 mm2",
                              "fr = 3.50 MPa",
                              "Mcr = 42.00 kN-m",
                              "Mu = 120.00 kN-m",
                              "ratio = 0.991",
                              "ok = OK"};
}

// The worked section's design lines against the hand calculation.
void CliTest::designTextOfTheWorkedSectionByHand()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArrayList, lines);
    const Run run = runCli(arguments + kWorked);
    QCOMPARE(run.status, 0);
    const QByteArrayList printed = run.out.split('\n');
    // The first two lines stay the window's, with 152.12 kN-m, although the check below them has
    // 151.44. The two calculations differ in the concrete that A's displaces and are both printed.
    QCOMPARE(printed.mid(0, 2), (QByteArrayList{"Mn = 152.12 kN-m", "Under-reinforced Section"}));
    // Asks only that each line is there. Their order and that there are no others is what
    // designTextListsTheDesignRows checks.
    for (const QByteArray &line : lines)
        QVERIFY2(printed.contains(line), line.constData());
}

void CliTest::detailingOptionsPlaceTheBars_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<BarDetailing>("detailing");
    QTest::addColumn<int>("tipe");
    QTest::addColumn<QString>("bars"); // the JSON's "bars", compact, or "null"

    // As,req = 646 mm2 to SNI 2847:2019 with Mu = 100 kN-m (A's displacing concrete). Apex up
    // with the defaults every size fits, and of the fewest bars, two, D22 has the least area:
    // 2·π·22²/4 = 760.27 mm2. With cc = 60 mm the bars' centres must lie h − r = 600 − (60 + 10
    // + db/2) above the base at least: 519 mm for D22, less than d = 520 mm, so D22 and larger
    // lie outside the inset section, and D19, whose chord at d is 346.667 − 2·79.5·1.0541 =
    // 179.1 mm, holds three bars in 2·45.667 = 91.3 mm: 3 D19 = 850.59 mm2. With cc = 100 and
    // ds = 16 mm no size lies inside (600 − 122.5 < 520 for D13). Base up the chord at d is
    // negative whatever the detailing: no set.
    QTest::newRow("the defaults, apex up") << QStringList{} << BarDetailing{} << 1
                                           << R"({"area":760.26542216873,"count":2,"diameter":22})";
    // The row differs from the first in the cover alone, 60 mm, and the proposal changes from two
    // bars of 22 mm to three of 19 mm. The expected BarDetailing has the members cover, stirrup
    // and aggregate in that order, with 10 and 20 mm as the values not given.
    QTest::newRow("a deeper cover: the larger bars lie below the inset section")
            << QStringList{"--cover", "60"} << BarDetailing{60, 10, 20} << 1
            << R"({"area":850.5862109594364,"count":3,"diameter":19})";
    QTest::newRow("a deep cover, a thick stirrup and a coarse aggregate: no set")
            << QStringList{"--cover", "100", "--stirrup", "16", "--aggregate", "25.5"}
            << BarDetailing{100, 16, 25.5} << 1 << "null";
    QTest::newRow("base up: no set fits")
            << QStringList{"--cover", "25"} << BarDetailing{25, 10, 20} << 2 << "null";
}

// --cover, --stirrup and --aggregate detail the bars of the check as its library does, and
// the JSON gives the proposed set, or null where none fits.
void CliTest::detailingOptionsPlaceTheBars()
{
    QFETCH(QStringList, options);
    QFETCH(BarDetailing, detailing);
    QFETCH(int, tipe);
    QFETCH(QString, bars);
    // The options of the row are put between the fixed arguments and the values. --cover and its
    // like take one value each, so the eight inputs after them are still read as inputs.
    const QStringList arguments = QStringList{"--json", "--code", "sni2847-2019",       "--mu",
                                              "100",    "--tipe", QString::number(tipe)}
            + options + kWorked;
    const Run run = runCli(arguments);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    const QJsonObject design = QJsonDocument::fromJson(run.out).object()["design"].toObject();
    const QJsonValue proposed = design["bars"];
    // The object is turned back into text in its compact form, with its keys sorted, and compared
    // with the table's text. This fixes the names, the absence of other keys and the area to its
    // last printed digit in one comparison.
    QCOMPARE(proposed.isObject() ? QString::fromUtf8(
                     QJsonDocument(proposed.toObject()).toJson(QJsonDocument::Compact))
                                 : QStringLiteral("null"),
             bars);
    const SectionType type = tipe == 1 ? SectionType::Tipe1 : SectionType::Tipe2;
    const DesignCheck check
            = checkDesign(sectionOf(kWorked), type, DesignCode::Sni2847_2019, 100.0, detailing);
    // Confirms that the library keeps the detailing it was given. The proposed set is then looked
    // up in the same check; a null pointer means that no size fits, and the JSON must be null
    // exactly then.
    QCOMPARE(check.detailing, detailing);
    const BarSet *set = proposedBarSet(check.barSets);
    QCOMPARE(set != nullptr, proposed.isObject());
    // The same check as the sheet's and the text's: --cover alone asks for the default code.
    const Run text = runCli(QStringList{"--tipe", QString::number(tipe)} + options + kWorked);
    // Neither a code nor a moment is given in this run. The row without options therefore prints
    // no check, and in the others the detailing alone has to bring it about.
    QCOMPARE(text.out.contains("\ncode = SNI 2847:2019"), !options.isEmpty());
}

void CliTest::jsonDesignHasExactlyItsKeys_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("SNI 2847:2019, Mu 100")
            << QStringList{"--code", "sni2847-2019", "--mu", "100"} << kWorked;
    QTest::newRow("ACI 318-19, no Mu") << QStringList{"--code", "aci318-19"} << kWorked;
    QTest::newRow("SNI 03-2847-2002, Mu 120")
            << QStringList{"--code", "sni2847-2002", "--mu", "120"} << kWorked;
    QTest::newRow("Mu no area can carry")
            << QStringList{"--code", "aci318-19", "--mu", "1e6"} << kWorked;
    QTest::newRow("no result: refused, no search")
            << QStringList{"--code", "sni2847-2019", "--mu", "100"} << with(kWorked, 4, "0");
    QTest::newRow("no result, no Mu")
            << QStringList{"--code", "sni2847-2002"} << with(kWorked, 5, "-942");
}

// "design" holds exactly its keys, each the check's value to the last bit, null where the
// check has none; without a result all are null but the code, the limit's words, Mu as given,
// ok (false) and the note.
void CliTest::jsonDesignHasExactlyItsKeys()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, values);
    const Run run = runCli(QStringList{"--json"} + arguments + values);
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(run.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject design = json["design"].toObject();

    const QStringList keys{
            "code",  "beta1", "Mn",    "c",        "eps_t",  "eps_ty",      "phi",
            "phiMn", "class", "limit", "limit_ok", "As_max", "fr",          "Ig",
            "yt",    "Mcr",   "Mu",    "ratio",    "ok",     "As_required", "As_required_note",
            "bars"};
    // QJsonObject gives its keys in sorted order, so the list, which is written in the order of
    // the output, is sorted before it is compared. Comparing whole lists finds a key too many as
    // well as one that is lacking.
    QStringList sortedKeys = keys;
    sortedKeys.sort();
    QCOMPARE(design.keys(), sortedKeys);

    // The value follows its option in the list. Each row of the table gives a code that exists,
    // which is what permits the lookup without a test and the use of the parsed code without
    // asking whether there is one.
    const qsizetype codeAt = arguments.indexOf("--code") + 1;
    const DesignCode code = *parseDesignCode(arguments[codeAt].toStdString());
    const qsizetype muAt = arguments.indexOf("--mu");
    const std::optional<double> Mu
            = muAt < 0 ? std::nullopt : std::optional<double>(arguments[muAt + 1].toDouble());
    const DesignCheck check = checkDesign(sectionOf(values), SectionType::Tipe1, code, Mu);
    // QCOMPARE leaves the function it stands in when it fails, here the lambda. The failure is
    // recorded all the same, but the lines after the call still run, so one run may report several
    // wrong keys.
    const auto number = [&design](const char *key, const std::optional<double> &value) {
        if (value)
            QCOMPARE(design[key].toDouble(), *value);
        else
            QVERIFY2(design[key].isNull(), key);
    };
    const auto flag = [&design](const char *key, const std::optional<bool> &value) {
        if (value)
            QCOMPARE(design[key].toBool(), *value);
        else
            QVERIFY2(design[key].isNull(), key);
    };
    QCOMPARE(design["code"].toString(), QLatin1String(designCodeInfo(code).key));
    number("beta1", check.beta1);
    number("Mn", check.Mn);
    number("c", check.c);
    number("eps_t", check.epsT);
    number("eps_ty", check.epsTy);
    number("phi", check.phi);
    number("phiMn", check.phiMn);
    if (check.strainClass)
        QCOMPARE(design["class"].toString(), QLatin1String(strainClassWord(*check.strainClass)));
    else
        QVERIFY(design["class"].isNull());
    QCOMPARE(design["limit"].toString().toStdString(), beamLimitWords(code));
    flag("limit_ok", check.limitOk);
    number("As_max", check.AsMax);
    // Takes a pointer to a member because the three values live in one optional structure: without
    // a cracking moment all three are absent together and their keys have to be null.
    const auto cracking = [&check](double CrackingMoment::*value) -> std::optional<double> {
        return check.cracking ? std::optional<double>((*check.cracking).*value) : std::nullopt;
    };
    number("fr", cracking(&CrackingMoment::fr));
    number("Ig", cracking(&CrackingMoment::Ig));
    number("yt", cracking(&CrackingMoment::yt));
    number("Mcr", check.Mcr);
    number("Mu", Mu);
    number("ratio", check.ratio);
    std::optional<double> AsRequired;
    // The required area is a whole number of mm2 in the library. JSON has only one kind of number,
    // so it is compared as a double.
    if (check.required.As)
        AsRequired = double(*check.required.As);
    number("As_required", AsRequired);
    QCOMPARE(design["As_required_note"].toString().toStdString(), check.required.note);
    // The note has a text in each of the cases of the table, also where an area was found. A
    // reader of the JSON can thus rely on a reason wherever As_required is null.
    QVERIFY(!design["As_required_note"].toString().isEmpty());
    // The bars proposed for As,req: {count, diameter, area}, or null.
    if (const BarSet *bars = proposedBarSet(check.barSets)) {
        const QJsonObject set = design["bars"].toObject();
        QCOMPARE(set.keys(), (QStringList{"area", "count", "diameter"}));
        QCOMPARE(set["count"].toInteger(), bars->count);
        QCOMPARE(set["diameter"].toInt(), bars->db);
        QCOMPARE(set["area"].toDouble(), bars->area);
    } else {
        QVERIFY(design["bars"].isNull());
    }

    const bool hasResult = json["hasResult"].toBool();
    if (!hasResult) {
        // The whole value is compared, not toBool, because null read as a bool is false too. A
        // section without a result has failed the check, which is something else than a check that
        // was not asked for.
        QCOMPARE(design["ok"], QJsonValue(false));
        for (const char *key : {"beta1", "Mn", "c", "eps_t", "phi", "phiMn", "limit_ok", "Mcr",
                                "ratio", "As_required"})
            QVERIFY2(design[key].isNull(), key);
    } else {
        flag("ok", check.ok);
        QCOMPARE(design["ok"].isNull(), !Mu.has_value());
        // fc ≤ 28 MPa: every code's Mn is the window's to the last bit where A's lies outside
        // the block; inside, it displaces concrete and Mn is less.
        QCOMPARE(design["Mn"].toDouble() == json["Mn"].toDouble(),
                 !check.capacity.working.compression.displacesConcrete);
        // The older SNI has no classes of strain but an upper limit of the steel area; with the
        // other codes it is the reverse. So one of these two keys is null in each result.
        QCOMPARE(design["class"].isNull(), code == DesignCode::Sni2847_2002);
        QCOMPARE(design["As_max"].isNull(), code != DesignCode::Sni2847_2002);
    }
}

void CliTest::withoutCodeOutputIsTheOutputWithTheCheckLeftOut_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("the two texts") << QStringList();
    QTest::newRow("the working") << QStringList{"--working", "--tipe", "2"};
    QTest::newRow("json") << QStringList{"--json"};
}

// The design check adds to what is printed and changes nothing of it: left out again, the
// output with --code is byte for byte the output without.
void CliTest::withoutCodeOutputIsTheOutputWithTheCheckLeftOut()
{
    QFETCH(QStringList, options);
    // Three sections that print differently: a moment, an over-reinforced one, and a reason for no
    // result. For the last one the check still adds its lines, most of them dashes.
    for (const QStringList &values : {kWorked, with(kWorked, 5, "3000"), with(kWorked, 4, "0")}) {
        const Run plain = runCli(options + values);
        const Run checked
                = runCli(options + QStringList{"--code", "aci318-19", "--mu", "90"} + values);
        QCOMPARE(checked.status, plain.status);
        // If --code had no effect, leaving nothing out would give equal texts and the test would
        // pass for the wrong reason.
        QVERIFY(checked.out != plain.out);
        QByteArray leftOut;
        if (options.contains("--json")) {
            QJsonObject object = QJsonDocument::fromJson(checked.out).object();
            QVERIFY(object.contains("design"));
            object.remove("design");
            // Writing the object again gives the program's bytes only if the program prints in the
            // same indented form, with the sorted keys a QJsonObject has. That is part of what is
            // tested here.
            leftOut = QJsonDocument(object).toJson(QJsonDocument::Indented);
        } else {
            QByteArrayList lines = checked.out.split('\n');
            const qsizetype first = lines.first().startsWith("Mn = ") ? 2 : 1;
            // The check has the same number of rows for each section, since rows without a value
            // are printed as dashes. An empty check is therefore enough to tell how many lines to
            // take out after the window's texts.
            lines.remove(first, qsizetype(designRows(DesignCheck{}).size()));
            leftOut = lines.join('\n');
        }
        QCOMPARE(leftOut, plain.out);
    }
    const QByteArray rows = batchOf(kSchedule);
    QByteArray coded;
    {
        // batchOf has no parameter for a code, so the buffers are set up again here and the code
        // is passed as the fourth argument. The order is as there: fill the buffer, open it, then
        // run.
        QBuffer in;
        in.setData(kSchedule);
        in.open(QIODevice::ReadOnly);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(cli::runBatch(in, out, {}, DesignCode::Sni2847_2002).error.isEmpty());
        coded = out.data();
    }
    const auto codedRecords = parseCsv(coded);
    QVERIFY(codedRecords);
    QByteArrayList firstColumns;
    for (const Record &record : *codedRecords) {
        QCOMPARE(std::size_t(record.size()), cli::kBatchColumns + cli::kBatchDesignColumns);
        Record cut = record.mid(0, qsizetype(cli::kBatchColumns));
        for (QByteArray &field : cut) {
            // Reading the records took the quotes away, and they have to be put back to compare
            // bytes. A field is quoted if it holds a comma or a quote, and quotes inside it are
            // doubled. In this schedule that concerns the warnings and the message with \"abc\".
            if (field.contains(',') || field.contains('"'))
                field = '"' + field.replace("\"", "\"\"") + '"';
        }
        firstColumns += cut.join(',');
    }
    // The header is among the records, so it takes part in the comparison: the design columns come
    // after the old ones and leave their names and places alone.
    QCOMPARE(firstColumns.join('\n') + '\n', rows);
}

void CliTest::batchDesignColumns_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QByteArray>("kondisi");
    QTest::addColumn<QByteArray>("Mu");

    const QByteArray header = "tipe,b,h,d',A's,d,As,fy,fc,Mu\n";
    const QByteArray worked = "1,400,600,60,226,520,942,400,25";
    QTest::newRow("a Mu") << header + worked + ",100\n"
                          << QByteArray("sni2847-2019") << QByteArray(kUnderReinforced)
                          << QByteArray("100");
    // The moment comes back in its shortest text, 150, like the other inputs. Quotes around it are
    // taken off as they are in the other columns.
    QTest::newRow("a Mu quoted, in exponent form")
            << header + worked + ",\"1.5e2\"\n"
            << QByteArray("aci318-19") << QByteArray(kUnderReinforced) << QByteArray("150");
    // An empty field, or none, is a check without a demand and no error. The capacity is still
    // given, and Kondisi is the usual one.
    QTest::newRow("an empty Mu: none")
            << header + worked + ",\n"
            << QByteArray("sni2847-2002") << QByteArray(kUnderReinforced) << QByteArray();
    QTest::newRow("no Mu field: none")
            << header + worked + "\n"
            << QByteArray("sni2847-2002") << QByteArray(kUnderReinforced) << QByteArray();
    // The name of the column is recognised in capitals too. The moment is 0, a demand that has
    // been given, so a ratio and a verdict are due.
    QTest::newRow("Mu in any case")
            << "tipe,b,h,d',A's,d,As,fy,fc,MU\n" + worked + ",0\n"
            << QByteArray("aci318-19") << QByteArray(kUnderReinforced) << QByteArray("0");
    QTest::newRow("a Mu that is no number")
            << header + worked + ",abc\n"
            << QByteArray("aci318-19") << QByteArray("error: Mu: \"abc\" is not a number")
            << QByteArray();
    QTest::newRow("a negative Mu")
            << header + worked + ",-1\n"
            << QByteArray("aci318-19")
            << QByteArray("error: Mu: \"-1\": Mu is a number of 0 kN-m or more.") << QByteArray();
    // Both As and Mu cannot be read, and the message names As, which stands further left. The
    // moment is not looked at before the section is known to be readable.
    QTest::newRow("a bad input before a bad Mu: the first is named")
            << header + "1,400,600,60,226,520,x,400,25,y\n"
            << QByteArray("aci318-19") << QByteArray("error: As: \"x\" is not a number")
            << QByteArray();
    // With the column for the moment a line may have ten fields. The message gives the limit that
    // applies to this schedule, 10 here and 9 in the next row.
    QTest::newRow("a field after Mu")
            << header + worked + ",100,7\n"
            << QByteArray("aci318-19") << QByteArray("error: line: more than 10 fields")
            << QByteArray();
    QTest::newRow("without a Mu column, a tenth field is too many")
            << "tipe,b,h,d',A's,d,As,fy,fc\n" + worked + ",100\n"
            << QByteArray("aci318-19") << QByteArray("error: line: more than 9 fields")
            << QByteArray();
    QTest::newRow("a column after fc named otherwise is no Mu")
            << "tipe,b,h,d',A's,d,As,fy,fc,Mr\n" + worked + ",100\n"
            << QByteArray("aci318-19") << QByteArray("error: line: more than 9 fields")
            << QByteArray();
    // Without a header there is nothing to name a tenth column, so the rows have nine fields and
    // no moment.
    QTest::newRow("no header, no Mu column")
            << worked + "\n"
            << QByteArray("sni2847-2019") << QByteArray(kUnderReinforced) << QByteArray();
    // The window's search closes in on c = 0, where A's at the compression fibre takes no
    // strain and no force; to the code it displaces concrete all the same, so no depth
    // balances.
    QTest::newRow("no tension steel, c all but 0: a result only in the window")
            << header + "1,400,600,0,226,5230,0,400,40,100\n"
            << QByteArray("aci318-19") << QByteArray(kUnderReinforced) << QByteArray("100");
    QTest::newRow("no result") << header + "1,400,600,60,226,0,942,400,25,100\n"
                               << QByteArray("sni2847-2019") << QByteArray("No result: d is 0")
                               << QByteArray("100");
}

// The design columns after warnings: the check of the row's section to the code, with the Mu
// of its column; a Mu that cannot be read makes an error row, which gives the code alone.
void CliTest::batchDesignColumns()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, code);
    QFETCH(QByteArray, kondisi);
    QFETCH(QByteArray, Mu);
    const Run run = runCli({"--batch", "-", "--code", QString::fromLatin1(code)}, input);
    QCOMPARE(run.err, QByteArray());
    const auto records = parseCsv(run.out);
    // One header and one row, not more. The test for the value has to come first, as the size can
    // only be asked of records that could be read.
    QVERIFY(records && records->size() == 2);
    QCOMPARE(records->at(0).join(','), header() + ',' + QByteArray(cli::kBatchDesignHeader.data()));
    const Record &row = records->at(1);
    QCOMPARE(std::size_t(row.size()), cli::kBatchColumns + cli::kBatchDesignColumns);
    QCOMPARE(row[10], kondisi);
    // The design columns on their own, counted from 0: code, phi, phiMn, the strain, its class,
    // whether the limit holds, Mu, the ratio, the verdict, the required area. The indices below
    // follow this order.
    const Record design = row.mid(qsizetype(cli::kBatchColumns));
    QCOMPARE(design[0], code);
    QCOMPARE(design[6], Mu);
    const bool error = kondisi.startsWith("error");
    // Over-reinforced sections do not occur in this table, so Kondisi alone tells the status. It
    // does not depend on the verdict of the check.
    QCOMPARE(run.status, kondisi == kUnderReinforced ? 0 : 1);
    if (error) {
        // A list made from a number holds that many empty fields. Beside the code nothing else is
        // given in an error row, not even a moment that could be read.
        QCOMPARE(design.mid(1), Record(qsizetype(cli::kBatchDesignColumns - 1)));
        return;
    }
    const DesignCheck check
            = checkDesign(sectionOf(QString::fromLatin1(row.mid(1, 8).join(',')).split(',')),
                          SectionType::Tipe1, *parseDesignCode(code.toStdString()),
                          Mu.isEmpty() ? std::nullopt : std::optional<double>(Mu.toDouble()));
    const auto number = [](const std::optional<double> &value) {
        // A value that is absent and one that is not finite both give an empty field, where the
        // text output would show a dash and the JSON null. The other values are in their shortest
        // exact text.
        return value && std::isfinite(*value) ? text(numberToText(*value)) : QByteArray();
    };
    const auto flag = [](const std::optional<bool> &value) {
        return value ? QByteArray(*value ? "true" : "false") : QByteArray();
    };
    QCOMPARE(design[1], number(check.phi));
    QCOMPARE(design[2], number(check.phiMn));
    QCOMPARE(design[3], number(check.epsT));
    QCOMPARE(design[4],
             check.strainClass ? QByteArray(strainClassWord(*check.strainClass)) : QByteArray());
    QCOMPARE(design[5], flag(check.limitOk));
    QCOMPARE(design[7], number(check.ratio));
    QCOMPARE(design[8], flag(check.ok));
    QCOMPARE(design[9],
             check.required.As ? QByteArray::number(qint64(*check.required.As)) : QByteArray());
    QCOMPARE(design[3].isEmpty(), !check.epsT || !std::isfinite(*check.epsT));
    if (check.capacity.hasResult) {
        // A section with a result always has a reduction factor and an answer on the limit here.
        // The verdict in column 8 depends on the moment: without a demand there is neither OK nor
        // its opposite.
        QVERIFY(!design[1].isEmpty() && !design[5].isEmpty());
        QCOMPARE(design[8].isEmpty(), Mu.isEmpty());
    }
}

// A marked schedule in the semicolon dialect: the Mu column after fc, its decimal comma, and
// every number of the design columns with a decimal comma; the rows are those of the comma
// dialect without a mark.
void CliTest::batchDesignRowsAreTheCheck()
{
    // The third line writes its moment with a period, which in this dialect is no number. The
    // comma schedule has no counterpart to it, so there are three records in the one and four in
    // the other, headers included.
    const QByteArray semicolons = "Mark;tipe;b;h;d';A's;d;As;fy;fc;Mu\n"
                                  "B1;1;400;600;60;226;520;942;400;25;100,5\n"
                                  "B2;2;400;600;60;226;520;942;400;25;\n"
                                  "B3;1;400;600;60;226;520;942;400;25;100.5\n";
    const QByteArray commas = "tipe,b,h,d',A's,d,As,fy,fc,Mu\n"
                              "1,400,600,60,226,520,942,400,25,100.5\n"
                              "2,400,600,60,226,520,942,400,25,\n";
    const Run marked = runCli({"--batch", "-", "--code", "sni2847-2019"}, semicolons);
    const Run plain = runCli({"--batch", "-", "--code", "sni2847-2019"}, commas);
    QCOMPARE(marked.status, 1); // the third row's Mu has a period
    const auto markedRecords = test::csvRecords(marked.out.toStdString(), ';');
    const auto plainRecords = parseCsv(plain.out);
    QVERIFY(markedRecords && plainRecords);
    QCOMPARE(markedRecords->size(), std::size_t(4));
    QCOMPARE(plainRecords->size(), qsizetype(3));
    for (std::size_t i = 0; i < 3; ++i) {
        const test::Record &row = (*markedRecords)[i];
        QCOMPARE(row.size(), 1 + cli::kBatchColumns + cli::kBatchDesignColumns);
        Record asCommas;
        for (std::size_t column = 1; column < row.size(); ++column) {
            QByteArray field = QByteArray::fromStdString(row[column]);
            // No number may keep a point. The header and column 11, which is Kondisi behind a
            // mark, are exempt, being words.
            QVERIFY2(i == 0 || column == 11 || !field.contains('.'), field.constData());
            // Turns the row back into the comma dialect, so that it can be compared as a whole.
            // This goes for all fields alike and is right only because the texts of these rows
            // contain no comma.
            asCommas += field.replace(',', '.');
        }
        QCOMPARE(asCommas, plainRecords->at(qsizetype(i)));
    }
    QCOMPARE((*markedRecords)[1][0], std::string("B1"));
    // Index 23 is the mark, the 16 plain columns and the seventh design column: 1 + 16 + 6. The
    // moment is printed with the comma it came with.
    QCOMPARE((*markedRecords)[1][23], std::string("100,5"));
    QCOMPARE((*markedRecords)[3][11], std::string("error: Mu: \"100.5\" is not a number"));
}

void CliTest::reportsAFailedWrite_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("one section") << kWorked;
    QTest::newRow("json") << QStringList{"--json"} + kWorked;
    QTest::newRow("batch") << QStringList{"--batch", "-"};
}

// A full disk: what cannot be written is no success.
void CliTest::reportsAFailedWrite()
{
    QFETCH(QStringList, arguments);
    // A device of Linux on which each write fails for lack of space. Elsewhere there is no
    // equivalent, so the test is skipped.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    QByteArray rows;
    // 20,000 rows of 32 bytes, 640,000 in all. The batch has far more output than it would hold
    // back before its first write; the other two forms ignore this input and have to notice the
    // failure with a few lines.
    for (int i = 0; i < 20000; ++i)
        rows += "1,400,600,60,226,520,942,400,25\n";
    const Run run = runCli(arguments, rows, {}, QStringLiteral("/dev/full"));
    QCOMPARE(run.status, 2);
    // The reason after the colon is the system's and may be worded differently. One line end shows
    // that the failure is reported once and not for each row that could not be written.
    QVERIFY2(run.err.startsWith("tarvo-cli: cannot write the output: "), run.err.constData());
    QCOMPARE(run.err.count('\n'), 1);
}

void CliTest::neverTouchesDefaultTxt()
{
    QTemporaryDir elsewhere;
    const QString sheet = elsewhere.filePath(QStringLiteral("sheet.pdf"));
    // One of each form of the command. The sheet goes to a third folder, as its file would
    // otherwise be found in the folder that has to stay empty.
    const QList<QStringList> forms{kWorked,
                                   QStringList{"--working"} + kWorked,
                                   QStringList{"--json", "--tipe", "2"} + kWorked,
                                   QStringList{"--sheet", sheet} + kWorked,
                                   {"--batch", "-"},
                                   {"--help"}};
    QTemporaryDir withFile;
    const QString file = withFile.filePath(QStringLiteral("default.txt"));
    // Values that none of the commands is given, in the two-line form the window uses. If the
    // program wrote its own section there, the contents would differ.
    const QByteArray contents = "1,2,3,4,5,6\r\n7,8\r\n";
    QVERIFY(writeAll(file, contents));
    const QDateTime modified = QFileInfo(file).lastModified();
    QTemporaryDir without;
    for (const QStringList &arguments : forms) {
        // Run once where the file exists and once where it does not: the first finds a change, the
        // second a file made anew. Status 0 or 1 is asked for, because a form that failed early
        // would leave the folders untouched without proving anything.
        for (const QString &dir : {withFile.path(), without.path()}) {
            const Run run = runCli(arguments, kSchedule, dir);
            QVERIFY2(run.status == 0 || run.status == 1, run.err.constData());
        }
        QCOMPARE(readAll(file), contents);
        // Equal contents could have been written again. The time of the last change shows that the
        // file was not even rewritten.
        QCOMPARE(QFileInfo(file).lastModified(), modified);
        QCOMPARE(QDir(without.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }
}

void CliTest::machineOutputsAreTheSameInEveryLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");

    const QStringList design{"--code", "sni2847-2019", "--mu", "100"};
    QTest::newRow("the moment and the verdict") << kWorked << QByteArray() << 0;
    QTest::newRow("over-reinforced") << with(kWorked, 5, "3000") << QByteArray() << 0;
    QTest::newRow("no result") << with(kWorked, 4, "0") << QByteArray() << 1;
    QTest::newRow("no result with the working")
            << QStringList{"--working"} + with(kWorked, 5, "-942") << QByteArray() << 1;
    QTest::newRow("the working values") << QStringList{"--working"} + kWorked << QByteArray() << 0;
    QTest::newRow("the working values with warnings")
            << QStringList{"--working"} + with(kWorked, 2, "-10") << QByteArray() << 0;
    QTest::newRow("JSON") << QStringList{"--json", "--tipe", "2"} + kWorked << QByteArray() << 0;
    QTest::newRow("the design check") << design + kWorked << QByteArray() << 0;
    // A moment of 500 kN-m is far beyond the 117.87 the section carries, and the status is still
    // 0. The exit status tells whether there is a result, not whether the check is passed.
    QTest::newRow("the design check that fails")
            << QStringList{"--code", "sni2847-2019", "--mu", "500"} + kWorked << QByteArray() << 0;
    QTest::newRow("JSON with the design check")
            << QStringList{"--json"} + design + kWorked << QByteArray() << 0;
    QTest::newRow("the batch") << QStringList{"--batch", "-"} << kSchedule << 1;
    QTest::newRow("the batch with the design check")
            << QStringList{"--batch", "-", "--code", "aci318-19"} << kSchedule << 1;
}

void CliTest::machineOutputsAreTheSameInEveryLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    // The language is given in both ways an option can take its value, once as the next argument
    // and once behind an equals sign.
    const Run english = runCli(QStringList{"--lang", "en"} + arguments, input);
    const Run indonesian = runCli(QStringList{"--lang=id"} + arguments, input);
    QCOMPARE(english.status, status);
    QCOMPARE(english.err, QByteArray());
    // Two empty outputs would be equal as well. With the status and the empty standard error this
    // makes sure that there is something to compare.
    QVERIFY(!english.out.isEmpty());
    QCOMPARE(indonesian.status, status);
    QCOMPARE(indonesian.err, QByteArray());
    // A script that reads the output must not depend on the user's language. Here it is the bytes
    // that are compared, the verdict, the warnings and the notes of the check included.
    QCOMPARE(indonesian.out, english.out);
}

void CliTest::languageMustBeIdOrEn_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("a code of no language") << QStringList{"--lang", "xx"} + kWorked;
    QTest::newRow("a code in capitals") << QStringList{"--lang", "ID"} + kWorked;
    QTest::newRow("a locale, not a code") << QStringList{"--lang=id_ID"} + kWorked;
    QTest::newRow("an empty code") << QStringList{"--lang="} + kWorked;
    // Even with --help a wrong language is an error: the help is not printed in some other
    // language instead.
    QTest::newRow("with the help") << QStringList{"--lang", "fr", "--help"};
    QTest::newRow("with the batch") << QStringList{"--batch", "-", "--lang", "de"};
    QTest::newRow("no code at all") << QStringList{"--lang"};
    // The line break must not get into the message as it is, since the test asks for a single
    // line. The value would otherwise split the message in two.
    QTest::newRow("a code with a line break in it") << QStringList{"--lang", "id\nen"} + kWorked;
}

void CliTest::languageMustBeIdOrEn()
{
    QFETCH(QStringList, arguments);
    const Run run = runCli(arguments, kSchedule);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.startsWith("tarvo-cli: ") && run.err.contains("lang"), run.err.constData());
    // The wording differs between the rows: with no value at all the message is Qt's. So the test
    // asks for the beginning, the name of the option somewhere in it, and exactly one line.
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY(run.err.endsWith('\n'));
}

void CliTest::helpIsInTheLanguageAskedFor_data()
{
    // A text of the English help, which the Indonesian help gives in Indonesian.
    QTest::addColumn<QByteArray>("english");
    QTest::newRow("the option --lang") << QByteArray("The language of the texts");
    QTest::newRow("the description") << QByteArray("Nominal moment Mn of a doubly reinforced");
    QTest::newRow("the exit status") << QByteArray("Exit status:");
    QTest::newRow("an option") << QByteArray("Print this help.");
    QTest::newRow("the orientations") << QByteArray("the apex is the compression fibre");
    QTest::newRow("an input's meaning") << QByteArray("width of the triangle's base, mm");
    // These last rows are texts that come from Qt and not from the program. They are translated by
    // other means than the program's own, so they can be missing where the others are right.
    QTest::newRow("Qt's usage line") << QByteArray("Usage:");
    QTest::newRow("Qt's heading of the options") << QByteArray("Options:");
    QTest::newRow("Qt's heading of the values") << QByteArray("Arguments:");
    QTest::newRow("Qt's mark of the options") << QByteArray("[options]");
}

void CliTest::helpIsInTheLanguageAskedFor()
{
    QFETCH(QByteArray, english);
    const Run inEnglish = runCli({"--lang", "en", "--help"});
    const Run inIndonesian = runCli({"--lang", "id", "--help"});
    QCOMPARE(inEnglish.status, 0);
    QCOMPARE(inIndonesian.status, 0);
    QVERIFY2(inEnglish.out.contains(english), inEnglish.out.constData());
    // Says only that the English text is gone, not what stands in its place. The check before it
    // makes sure that the text does occur in English, so a misspelt row cannot pass here.
    QVERIFY2(!inIndonesian.out.contains(english), english.constData());
    // The forms of the command and the examples are the same in both.
    for (const QByteArray &form :
         {QByteArray("tarvo-cli [--tipe 1|2] [--working] [--json] b h d' A's d As fy fc"),
          QByteArray("tarvo-cli --batch schedule.csv --code sni2847-2019"),
          QByteArray("--lang <id|en>")})
        QVERIFY2(inIndonesian.out.contains(form), form.constData());
}

void CliTest::helpNamesTheValuesAsTheManualPageDoes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::newRow("English") << QStringLiteral("en")
                             << QStringLiteral(TARVO_PACKAGING_DIR "/tarvo-cli.1.in");
    QTest::newRow("Bahasa Indonesia")
            << QStringLiteral("id") << QStringLiteral(TARVO_PACKAGING_DIR "/id/tarvo-cli.1.in");
}

// Each option's value in the help has the name the manual page of the language gives it in its
// synopsis ("--batch BERKAS|-" there, "--batch <BERKAS|->" here), in the forms of the command
// too.
void CliTest::helpNamesTheValuesAsTheManualPageDoes()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    QFile file(page);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // Opened as text, so that line ends are LF on each system, and read as UTF-8, as the names of
    // the values may have letters beyond ASCII.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // The synopsis: an option on one line, its value in italics on the next.
    static const QRegularExpression option(QStringLiteral("\\\\-\\\\-([a-z]+)\\s*$"));
    QHash<QString, QString> values;
    // Looks at pairs of lines, hence the bound of one before the last. It stops in front of the
    // heading that begins with DESC; a page without such a heading is read to its end.
    for (qsizetype i = 0; i + 1 < lines.size() && !lines[i + 1].startsWith(".SH DESC"); ++i) {
        const QRegularExpressionMatch match = option.match(lines[i]);
        if (!match.hasMatch() || !lines[i + 1].startsWith(QLatin1String(".I")))
            continue;
        // Takes what follows the macro's name, drops the blanks between its parts and undoes the
        // escaped hyphen: a line \".IR FILE |\\-\" gives \"FILE|-\". The closing brackets and dots
        // of an optional or repeated argument are then cut from the end.
        QString value = lines[i + 1].section(QLatin1Char(' '), 1);
        value.remove(QLatin1Char(' ')).replace(QLatin1String("\\-"), QLatin1String("-"));
        while (value.endsWith(QLatin1Char(']')) || value.endsWith(QLatin1Char('.')))
            value.chop(1);
        // If an option occurs more than once, the last value replaces the earlier one.
        values.insert(match.captured(1), value);
    }
    // The names that have to be found. Without this check a change in the layout of the page could
    // leave the table empty, and the loop over it would pass without comparing anything.
    for (const char *name : {"batch", "sheet", "code", "mu", "project", "beam", "designer",
                             "checker", "revision", "lang"})
        QVERIFY2(values.contains(QLatin1String(name)), name);

    const Run run = runCli({"--lang", language, "--help"});
    QCOMPARE(run.status, 0);
    const QString help = QString::fromUtf8(run.out);
    // Compares what was found on the page with the help's list of options, where the value stands
    // between angle brackets. Options found on the page beyond the list above are compared as
    // well.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString named = QStringLiteral("--%1 <%2>").arg(it.key(), it.value());
        QVERIFY2(help.contains(named), qPrintable(named + QStringLiteral(" not in:\n") + help));
    }
    // In the forms of the command the value stands without brackets. These two options begin a
    // form of their own, so their values occur in a second place that has to agree.
    for (const char *form : {"batch", "sheet"}) {
        const QString named = QStringLiteral("tarvo-cli --%1 %2").arg(form, values.value(form));
        QVERIFY2(help.contains(named), qPrintable(named));
    }
}

void CliTest::messagesAreInTheLanguageAskedFor_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("a value that is no number") << with(kWorked, 5, "12,5");
    QTest::newRow("a value missing") << kWorked.first(7);
    QTest::newRow("a tipe that is neither") << QStringList{"--tipe", "3"} + kWorked;
    QTest::newRow("options that do not go together") << QStringList{"--batch", "-", "--json"};
    QTest::newRow("a title block field without the sheet")
            << QStringList{"--project", "Tower A"} + kWorked;
    // The misspelt option is followed by a 2 and the eight values. The unknown option has to be
    // reported, and not the nine values that are left.
    QTest::newRow("an unknown option") << QStringList{"--tpie", "2"} + kWorked;
    QTest::newRow("an option without its value, Qt's message") << QStringList{"--sheet"};
    QTest::newRow("a code that is none") << QStringList{"--code", "eurocode"} + kWorked;
    QTest::newRow("a file that cannot be opened")
            << QStringList{"--batch", "/nonexistent/schedule.csv"};
}

void CliTest::messagesAreInTheLanguageAskedFor()
{
    QFETCH(QStringList, arguments);
    const Run english = runCli(QStringList{"--lang", "en"} + arguments);
    const Run indonesian = runCli(QStringList{"--lang", "id"} + arguments);
    // Both runs have to meet the same demands: status 2, nothing on standard output and one line
    // that begins with the program's name. The name is the same in each language, so scripts can
    // look for it.
    for (const Run &run : {english, indonesian}) {
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith("tarvo-cli: "), run.err.constData());
        QCOMPARE(run.err.count('\n'), 1);
    }
    // Asks only for a difference. What the Indonesian message says is not fixed here, so a
    // translation can be improved without touching the test; one that is lacking shows up as two
    // equal texts.
    QVERIFY2(indonesian.err != english.err, english.err.constData());
}

// Makes the application object and runs the slots. The window and the sheets made in this process
// need that object. The include after it brings in the code moc generates for a class declared in
// a source file.
QTEST_MAIN(CliTest)
#include "cli_test.moc"
