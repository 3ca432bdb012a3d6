// tarvo-cli, run as a program: its arguments and what it prints for them, the window's texts
// for the same section, the working values, the JSON object and the calculation sheet, and the
// batch from a schedule to its rows. The batch reader's corner cases run in the process, on the
// library.
#include "batch.h"

#include "formtarvo.h"
#include "tabstrip.h"

#include "balanced.h"
#include "capacity.h"
#include "checks.h"
#include "numbertext.h"
#include "report.h"
#include "sheet.h"
#include "version.h"

#include "support/csvrecords.h"
#include "support/files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace tarvo;
using tarvo::test::readAll;
using tarvo::test::writeAll;

namespace {

using Record = QList<QByteArray>;

// The default status lets runCli return {} for a failed start, a crash or a timeout. No test
// expects -1, so such a run fails when its status is compared.
struct Run
{
    QByteArray out;
    QByteArray err;
    int status = -1; // -1 when the program crashed or did not end
};

// The test's environment, with the runtime folder a desktop session gives: without one, Qt's
// platform warns of it on stderr.
QProcessEnvironment sessionEnvironment()
{
    // Static, so the folder lasts until the test program ends and the child processes can rely on
    // its path; a local one would be deleted on return, before the child starts.
    static QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return environment;
}

// Runs tarvo-cli with the arguments, standard input and working directory given; with
// outputFile, its standard output goes to that file.
Run runCli(const QStringList &arguments, const QByteArray &input = {},
           const QString &workingDirectory = {}, const QString &outputFile = {},
           const QProcessEnvironment &environment = sessionEnvironment())
{
    QProcess process;
    process.setProgram(QStringLiteral(TARVO_CLI));
    process.setProcessEnvironment(environment);
    process.setArguments(arguments);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    // With the output sent to a file, QProcess has nothing to read back and out stays empty; a
    // test that uses outputFile can judge the run only by err and status.
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start();
    if (!process.waitForStarted())
        return {};
    // write only queues the bytes; they reach the child while waitForFinished runs. The channel
    // closes once the queue is sent, and that end of input is what lets "--batch -" finish.
    process.write(input);
    process.closeWriteChannel();
    // After 60 seconds the run counts as failed, and the destructor of process kills a child that
    // is still running, so a hanging program does not outlive its test.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.readAllStandardOutput(), process.readAllStandardError(), process.exitCode()};
}

// The records of a CSV text, or nothing when it is not CSV.
std::optional<QList<Record>> parseCsv(const QByteArray &text)
{
    const auto records
            = test::csvRecords(std::string_view(text.constData(), std::size_t(text.size())));
    if (!records)
        return std::nullopt;
    QList<Record> converted;
    // The fields are converted to QByteArray so that they can be joined and compared with literals
    // and with the raw output of a run.
    for (const test::Record &record : *records) {
        Record fields;
        for (const std::string &field : record)
            fields += QByteArray::fromStdString(field);
        converted += fields;
    }
    return converted;
}

// Taken from the library's constant, so rowsOf follows a change of the columns. The positions that
// the tests index by hand do not: 0 to 8 for the inputs, 9 for Mn, 10 for Kondisi, 11 to 15 for
// the rest.
QByteArray header()
{
    return QByteArray(cli::kBatchHeader.data(), qsizetype(cli::kBatchHeader.size()));
}

// The rows of a batch's output after its header, each checked to have every column.
QList<Record> rowsOf(const QByteArray &output)
{
    const std::optional<QList<Record>> records = parseCsv(output);
    // Joining with commas restores the header line because no column name holds a comma or needs
    // quotes. On a mismatch the list is empty, which is also what a batch without rows gives; the
    // warning tells the two apart.
    if (!records || records->isEmpty() || records->first().join(',') != header()) {
        qWarning("not the batch's CSV: %s", output.left(200).constData());
        return {};
    }
    for (const Record &record : *records) {
        if (std::size_t(record.size()) != cli::kBatchColumns) {
            qWarning("a row of %d columns: %s", int(record.size()), record.join(',').constData());
            return {};
        }
    }
    return records->mid(1);
}

// The batch of the library on a text in memory.
QByteArray batchOf(const QByteArray &input, const cli::BatchLimits &limits = {})
{
    // setData has to come before open, since QBuffer refuses new data while it is open. Both
    // buffers live in this function; the returned QByteArray keeps the output after they are gone.
    QBuffer in;
    in.setData(input);
    in.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const cli::BatchOutcome outcome = cli::runBatch(in, out, limits);
    // An error of the batch is only printed. The output written up to then is still returned, so a
    // test sees the failure as missing or different rows.
    if (!outcome.error.isEmpty())
        qWarning("%s", qPrintable(outcome.error));
    return out.data();
}

QByteArray text(const std::string &s)
{
    return QByteArray::fromStdString(s);
}

// Inputs in the order of the boxes: b, h, d', A's, d, As, fy, fc.
const QStringList kWorked{"400", "600", "60", "226", "520", "942", "400", "25"};

// values is a copy, so kWorked stays as it is and calls can be nested to change two inputs. index
// counts in the order of the boxes: 0 is b, 2 is d', 4 is d, 5 is As and 7 is fc; it must lie
// within the list.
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

// Tests the program from outside through runCli, and the finer rules of the batch in the process
// through batchOf. Qt Test runs the private slots as test functions; a slot whose name ends in
// _data fills a table first, and its partner then runs once per row, fetching the columns by name.
// Expected values come either from literals or from calling the library on the same inputs, so the
// second kind checks that the program passes the library's results on, not that those results are
// right.
class CliTest : public QObject
{
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
    void helpDocumentsEveryForm();
    void textsAreTheWindows_data();
    void textsAreTheWindows();
    void workingListsTheReportRows_data();
    void workingListsTheReportRows();
    void jsonHoldsTheWholeCalculation();
    void jsonWritesNonFiniteAsNull();

    void sheetIsTheWindowsSheet_data();
    void sheetIsTheWindowsSheet();
    void sheetReportsAFailedWrite();

    void batchGivesOneRowPerInputRow();
    void batchReadsStandardInput();
    void batchExitStatus_data();
    void batchExitStatus();
    void batchRows_data();
    void batchRows();
    void batchSkipsOnlyWhatIsNoRow();
    void batchDoesNotDependOnItsChunks();
    void batchReportsALineTooLong();

    void reportsAFailedWrite_data();
    void reportsAFailedWrite();
    void neverTouchesDefaultTxt();
};

// The rows fix three outcomes of the exit status: 0 for a result, 1 for a section that was read
// but has no result, and 2 for arguments the program refuses. With 0 and 1 the text goes to
// standard output and err stays empty; with 2 it is the other way round.
void CliTest::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");

    // Shared by the rows that must mean the same as the plain call: no --tipe, "--tipe 1", and
    // other spellings of the same numbers.
    const QByteArray apex = "Mn = 152.12 kN-m\nUnder-reinforced Section\n";
    QTest::newRow("apex compressed by default") << kWorked << apex << QByteArray() << 0;
    QTest::newRow("apex compressed, tipe 1")
            << QStringList{"--tipe", "1"} + kWorked << apex << QByteArray() << 0;
    QTest::newRow("base compressed, tipe 2")
            << QStringList{"--tipe", "2"} + kWorked
            << QByteArray("Mn = 187.50 kN-m\nUnder-reinforced Section\n") << QByteArray() << 0;
    // Options are also accepted after the values and joined to their value by "=", so the program
    // cannot stop looking for options at the first number.
    QTest::newRow("tipe after the values, in one argument")
            << kWorked + QStringList{"--tipe=2"}
            << QByteArray("Mn = 187.50 kN-m\nUnder-reinforced Section\n") << QByteArray() << 0;
    QTest::newRow("heavy tension steel, over-reinforced")
            << with(kWorked, 5, "3000") << QByteArray("Mn = 254.53 kN-m\nOver-reinforded Section\n")
            << QByteArray() << 0;
    // 4e2, "600." and +25 read as 400, 600 and 25, so the output must be that of the worked
    // section to the byte.
    QTest::newRow("values in exponent and fraction form")
            << QStringList{"4e2", "600.", "60", "226", "520", "942", "400", "+25"} << apex
            << QByteArray() << 0;
    QTest::newRow("no result: d is 0")
            << with(kWorked, 4, "0") << QByteArray("No result: d is 0\n") << QByteArray() << 1;
    // A leading minus must not turn a number into an option: -942 has to reach the calculation,
    // which then answers with status 1 and not with the 2 of an unknown option.
    QTest::newRow("negative steel area is a value, not an option")
            << with(kWorked, 5, "-942") << QByteArray("No result: no balance\n") << QByteArray()
            << 1;
    QTest::newRow("negative first value, option after it")
            << with(kWorked, 0, "-400") + QStringList{"--tipe", "2"}
            << QByteArray("No result: no balance\n") << QByteArray() << 1;
    QTest::newRow("values after a double dash")
            << QStringList{"--tipe", "2", "--"} + kWorked
            << QByteArray("Mn = 187.50 kN-m\nUnder-reinforced Section\n") << QByteArray() << 0;

    // The refused text is quoted as it was typed, after the symbol of its input, so the user can
    // find it among eight values. A decimal comma is refused rather than read as 12 or 125.
    QTest::newRow("decimal comma") << with(kWorked, 5, "12,5") << QByteArray()
                                   << QByteArray("tarvo-cli: As: \"12,5\" is not a number\n") << 2;
    QTest::newRow("a word in the fc column")
            << with(kWorked, 7, "C25") << QByteArray()
            << QByteArray("tarvo-cli: fc: \"C25\" is not a number\n") << 2;
    QTest::newRow("infinity") << with(kWorked, 0, "inf") << QByteArray()
                              << QByteArray("tarvo-cli: b: \"inf\" is not a number\n") << 2;
    // 1e400 has the form of a number but overflows a double, whose largest value is about 1.8e308.
    // It is refused like a word, so no infinity gets into the calculation this way.
    QTest::newRow("beyond the range of a double")
            << with(kWorked, 1, "1e400") << QByteArray()
            << QByteArray("tarvo-cli: h: \"1e400\" is not a number\n") << 2;
    // Blanks are refused here, while a batch row accepts them around a field; see batchRows_data.
    QTest::newRow("blank around a value")
            << with(kWorked, 2, " 60") << QByteArray()
            << QByteArray("tarvo-cli: d': \" 60\" is not a number\n") << 2;
    // The message names the first input that has no value: fc when seven are given, b when there
    // are none.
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
    // The tipe is compared as text and not as a number, so 1.0 is refused although it equals 1.
    QTest::newRow("tipe 1.0 is not 1")
            << QStringList{"--tipe", "1.0"} + kWorked << QByteArray()
            << QByteArray("tarvo-cli: --tipe: \"1.0\" is not 1 or 2\n") << 2;
    QTest::newRow("tipe without its value")
            << kWorked + QStringList{"--tipe"} << QByteArray()
            << QByteArray("tarvo-cli: Missing value after '--tipe'.\n") << 2;
    // Options that contradict each other are refused. If one were dropped silently, the output
    // would look like an answer to the whole command.
    QTest::newRow("batch with values")
            << QStringList{"--batch", "-"} + kWorked << QByteArray()
            << QByteArray("tarvo-cli: --batch takes no values: they come from its file\n") << 2;
    QTest::newRow("batch with a tipe")
            << QStringList{"--batch", "-", "--tipe", "2"} << QByteArray()
            << QByteArray("tarvo-cli: --batch and --tipe do not go together\n") << 2;
    QTest::newRow("sheet with json")
            << QStringList{"--sheet", "out.pdf", "--json"} + kWorked << QByteArray()
            << QByteArray("tarvo-cli: --sheet and --json do not go together\n") << 2;
    // The number is refused before a sheet is made, with the same message and status as without
    // --sheet.
    QTest::newRow("sheet with a bad number")
            << QStringList{"--sheet", "out.pdf"} + with(kWorked, 3, "2x") << QByteArray()
            << QByteArray("tarvo-cli: A's: \"2x\" is not a number\n") << 2;
    QTest::newRow("version") << QStringList{"--version"}
                             << "tarvo-cli " + QByteArray(kProgramVersion) + "\n"
                             << QByteArray() << 0;
}

// The output is compared before the status, so a failure shows the differing text first. The
// comparison is byte for byte, line ends included; an extra warning on standard error fails it
// too.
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

// Looks for fragments and not for the whole text, so the wording around them can change. A new
// option or form has to be added to this list by hand to be covered.
void CliTest::helpDocumentsEveryForm()
{
    const Run run = runCli({QStringLiteral("--help")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    for (const char *part :
         {"[--tipe 1|2] [--working] [--json] b h d' A's d As fy fc", "--batch FILE|-",
          "--sheet OUT.pdf [--tipe 1|2] b h d' A's d As fy fc", "--sheet <OUT.pdf>",
          "--help | --version", "--tipe <1|2>", "--working", "--json", "--batch <FILE|->",
          "-v, --version", "-h, --help", "No result: <why>", "error: <column>: <why>",
          cli::kBatchHeader.data(), "Exit status", "(5, 5., .5)"}) {
        QVERIFY2(run.out.contains(part), part);
    }
    // These texts come from the table of inputs itself, so the help has to explain each input with
    // exactly the meaning given there.
    for (const InputInfo &input : kInputInfo)
        QVERIFY2(run.out.contains(input.meaning), input.meaning);
}

// The column tab is the index in the window's tab bar, counted from 0; the program's --tipe is tab
// + 1.
void CliTest::textsAreTheWindows_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("tab");

    QTest::newRow("apex compressed") << kWorked << 0;
    QTest::newRow("base compressed") << kWorked << 1;
    QTest::newRow("over-reinforced") << with(kWorked, 5, "3000") << 0;
    // Fractions and a mixed set of sizes make it unlikely that the two texts agree only because
    // the inputs are round.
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

    // The window looks for default.txt in the current directory, so the test moves into a folder
    // of its own before it creates the window. That directory belongs to the whole process, hence
    // the return to the previous one below.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    // The file holds six values on its first line and two on its second. The worked section
    // becomes "400,600,60,226,520,942" and then "400,25", both with CR LF ends.
    QVERIFY(writeAll(
            QStringLiteral("default.txt"),
            (values.mid(0, 6).join(',') + "\r\n" + values.mid(6).join(',') + "\r\n").toUtf8()));
    QString moment;
    QString verdict;
    {
        // The inner block destroys the window before the current directory changes back, so what
        // it does with a relative path up to its end stays in the temporary folder. The two texts
        // are copied out first.
        formTarvo window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The tab is chosen by a real click at the centre of its rectangle, which takes the same
        // path as a user; the window has to be exposed by then so that the tabs are laid out.
        QTabBar *bar = window.findChild<TabStrip *>(QStringLiteral("SSTab1"))->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        moment = window.findChild<QLabel *>(QStringLiteral("Label9"))->text();
        verdict = window.findChild<QLabel *>(QStringLiteral("Label10"))->text();
    }
    QDir::setCurrent(previous);
    // A verdict is expected with and without a moment. Without this check a window that shows
    // nothing could be matched by a program that prints nothing but a line end.
    QVERIFY(!verdict.isEmpty());

    const Run run = runCli(QStringList{"--tipe", QString::number(tab + 1)} + values);
    // An empty moment label is how the window shows that there is no result. The program then
    // prints the verdict alone and ends with 1; otherwise the moment comes first, with its unit,
    // and the status is 0.
    const QString expected = moment.isEmpty()
            ? verdict + '\n'
            : QStringLiteral("Mn = %1 kN-m\n%2\n").arg(moment, verdict);
    QCOMPARE(QString::fromUtf8(run.out), expected);
    QCOMPARE(run.status, moment.isEmpty() ? 1 : 0);
}

// The rows cover a plain section, one with a warning, a search that finds no balance, and a
// section refused before the search, whose report has no rows.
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
    const CapacityResult result = computeCapacity(section, type);

    // The library is called with the same inputs in this process, and the expected lines are built
    // from its result; the numbers are not written down here.
    const Run run = runCli(QStringList{"--working", "--tipe", QString::number(tipe)} + values);
    QCOMPARE(run.status, result.hasResult ? 0 : 1);
    // Splitting "a\nb\n" gives "a", "b" and an empty last piece. Taking that piece off checks the
    // final line end and leaves one entry per line.
    QList<QByteArray> lines = run.out.split('\n');
    QCOMPARE(lines.takeLast(), QByteArray()); // the last line ends in LF too

    QList<QByteArray> expected;
    // The line with Mn is left out when there is no result, so the verdict becomes the first line.
    if (result.hasResult)
        expected += "Mn = " + text(result.momentText) + " kN-m";
    expected += text(result.statusText);
    for (const ReportRow &row : reportRows(result)) {
        QVERIFY(!row.text.empty());
        // unit is a C string that is empty for values without one; testing its first character
        // keeps a trailing blank off those lines.
        expected += QByteArray(row.key) + " = " + text(row.text)
                + (*row.unit ? QByteArray(" ") + row.unit : QByteArray());
    }
    expected += "balanced area: " + text(balancedAreaText(balancedSteelArea(section, type)));
    for (const InputWarning warning : checkInputs(section, result))
        expected += QByteArray("warning: ") + warningText(warning);
    // The lists are compared whole, so an extra, missing or moved line fails as surely as a wrong
    // value.
    QCOMPARE(lines, expected);
    // Guards against a report that is empty on both sides. With d of 0 there are the verdict, the
    // balanced area and one warning, which is 3 lines and 0 passes; a search adds rows and brings
    // the count above 3.
    QCOMPARE(lines.size() > 3, result.passes > 0);
}

// Parses the object the program prints and compares its members with the library's results for the
// same section, including the rows of the working and the texts.
void CliTest::jsonHoldsTheWholeCalculation()
{
    // d' above the section, for a warning; a fraction that only an exact number keeps.
    const QStringList values = with(with(kWorked, 2, "-10"), 0, "400.1");
    const Run run = runCli(QStringList{"--json", "--tipe", "2"} + values);
    QCOMPARE(run.status, 0);
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(run.out, &error).object();
    // A text that cannot be parsed gives an empty object whose members read as 0 or "", so the
    // parse error is checked before the members.
    QCOMPARE(error.error, QJsonParseError::NoError);

    const SectionData section = sectionOf(values);
    const CapacityResult result = computeCapacity(section, SectionType::Tipe2);
    QCOMPARE(json["tipe"].toInt(), 2);
    QCOMPARE(json["orientation"].toString(), QStringLiteral("the base is the compression fibre"));
    const QJsonObject inputs = json["inputs"].toObject();
    QCOMPARE(inputs.size(), qsizetype(kInputCount));
    // kInputInfo and kInputFields list the inputs in the same order: one gives the key, the other
    // the pointer to the member of section that holds the value.
    for (std::size_t i = 0; i < kInputCount; ++i)
        QCOMPARE(inputs[QLatin1String(kInputInfo[i].symbol)].toDouble(), section.*kInputFields[i]);
    QCOMPARE(inputs["b"].toDouble(), 400.1);
    QCOMPARE(json["hasResult"].toBool(), true);
    QCOMPARE(json["Mn"].toDouble(), result.Mn); // exactly, not to its hundredth
    QCOMPARE(json["momentText"].toString().toStdString(), result.momentText);
    QCOMPARE(json["statusText"].toString(), QStringLiteral("Under-reinforced Section"));

    const QJsonObject working = json["working"].toObject();
    const std::vector<ReportRow> rows = reportRows(result);
    // A missing or an additional key changes the size. So would two rows with the same key, since
    // an object keeps one value per key. The loop then compares the values by key, as the order of
    // the keys is not looked at.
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

    const QJsonArray warnings = json["warnings"].toArray();
    // Checks the count before the first element is read, and pins that d' of -10 causes this one
    // warning and no second one.
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings[0].toString(),
             QString::fromUtf8(warningText(InputWarning::CompressionSteelAboveSection)));
}

// JSON has no notation for infinity or NaN, so such a value has to be written as null for the
// output to be readable by a parser.
void CliTest::jsonWritesNonFiniteAsNull()
{
    // d' so deep that the moment of the compression steel is beyond the range of a double.
    const Run run = runCli(QStringList{"--json"} + with(kWorked, 2, "1e308"));
    QCOMPARE(run.status, 1);
    // Searches the raw text, since a parser would reject a bare inf or nan without saying where it
    // stood.
    QVERIFY2(!run.out.contains("inf") && !run.out.contains("nan"), run.out.constData());
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    // The default of true makes a missing hasResult fail here; with a default of false it would
    // pass unnoticed. isNull below is equally strict, as a missing key is undefined and not null.
    QCOMPARE(json["hasResult"].toBool(true), false);
    QVERIFY(json["Mn"].isNull());
    QCOMPARE(json["momentText"].toString(), QString());
    QCOMPARE(json["statusText"].toString(), QStringLiteral("No result: moment not finite"));
    QVERIFY(json["working"].toObject()["Mn_Nmm"].isNull());
    // Here the key is left out altogether, unlike Mn, which is present and null. A reader of the
    // object has to cope with both forms.
    QVERIFY(!json["balancedArea"].toObject().contains("As"));
}

// The last row shows that a section without result still gets its sheet; the status of 1 tells the
// caller, not a missing file.
void CliTest::sheetIsTheWindowsSheet_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("tipe");
    QTest::addColumn<int>("status");

    QTest::newRow("apex compressed") << kWorked << 1 << 0;
    QTest::newRow("base compressed") << kWorked << 2 << 0;
    QTest::newRow("no result: d is 0") << with(kWorked, 4, "0") << 1 << 1;
}

// Without a display and without a platform chosen, the program writes the sheet the window
// saves for the same section: the same text, but for the minute it was made.
void CliTest::sheetIsTheWindowsSheet()
{
    QFETCH(QStringList, values);
    QFETCH(int, tipe);
    QFETCH(int, status);
    // The test fails when pdftotext is not installed and does not skip, so a machine without it
    // cannot pass for one on which the sheets were compared.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QVERIFY2(!pdftotext.isEmpty(), "pdftotext is missing: make test installs poppler-utils");
    const auto textOf = [&pdftotext](const QString &pdf) {
        // The "-" makes pdftotext write the text to standard output, where readAllStandardOutput
        // picks it up once the tool has ended.
        QProcess process;
        process.start(pdftotext, {pdf, QStringLiteral("-")});
        process.waitForFinished();
        // A time such as 2000-01-01 12:30 becomes <minute> in both texts. The sheets are made one
        // after the other, so the minute can change between them.
        static const QRegularExpression minute(
                QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d"));
        return QString::fromUtf8(process.readAllStandardOutput()).replace(minute, "<minute>");
    };

    QTemporaryDir dir;
    QProcessEnvironment environment = sessionEnvironment();
    // With these variables gone the child finds no display and no chosen platform, as on a server,
    // and has to manage without them. The check of err below also catches a warning Qt would print
    // about it.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    const Run run = runCli(QStringList{"--sheet", path, "--tipe", QString::number(tipe)} + values,
                           {}, {}, {}, environment);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.status, status);
    // A PDF file begins with these bytes. The check separates a file that is missing or of another
    // kind from one whose text differs.
    QVERIFY(readAll(path).startsWith("%PDF-"));

    const QString windows = dir.filePath(QStringLiteral("window.pdf"));
    // Made in this process by sheetPdf from the same inputs. The texts are compared and not the
    // bytes, since the time of making differs.
    QVERIFY(writeAll(windows,
                     sheetPdf(calculate(sectionOf(values),
                                        tipe == 1 ? SectionType::Tipe1 : SectionType::Tipe2),
                              QDateTime::currentDateTime())));
    const QString text = textOf(path);
    // Makes sure that there is text at all: if pdftotext failed on both files, two empty texts
    // would compare equal.
    QVERIFY2(text.contains(tipe == 1 ? "Tipe 1" : "Tipe 2"), qPrintable(text));
    QCOMPARE(text, textOf(windows));
}

// Covers two ways in which the sheet cannot be written: the path is a folder, and the folder of
// the path does not exist. Both end with 2, not with the 1 of a section without result.
void CliTest::sheetReportsAFailedWrite()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("sheet.pdf"));
    // A folder takes the place of the file. It has to be refused and, as the last check of this
    // half shows, still be a folder afterwards.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sheet.pdf")));
    const Run run = runCli(QStringList{"--sheet", folder} + kWorked);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err,
             "tarvo-cli: cannot write the sheet: " + folder.toUtf8() + " is not a regular file\n");
    QVERIFY(QFileInfo(folder).isDir());

    const QString noFolder = dir.filePath(QStringLiteral("no/sheet.pdf"));
    const Run missing = runCli(QStringList{"--sheet", noFolder} + kWorked);
    QCOMPARE(missing.status, 2);
    // The reason after the colon can come from the system, so only the part before it is fixed.
    // The count of line ends keeps the message to one line.
    QVERIFY2(missing.err.startsWith("tarvo-cli: cannot write " + noFolder.toUtf8() + ": "),
             missing.err.constData());
    QCOMPARE(missing.err.count('\n'), 1);
}

// The nine lines of kSchedule give six rows: the header, the comment and the blank line give none.
// The row that cannot be read keeps its place, so the output still lines up with the schedule.
void CliTest::batchGivesOneRowPerInputRow()
{
    QTemporaryDir dir;
    const QString schedule = dir.filePath(QStringLiteral("schedule.csv"));
    QVERIFY(writeAll(schedule, kSchedule));
    const Run run = runCli({QStringLiteral("--batch"), schedule});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 1); // a row cannot be read, another has no result

    // The warning holds a comma: its field is quoted.
    QVERIFY(run.out.contains(
            ",\"d' is negative: A's lies above the compression fibre, outside the section.\"\n"));
    // The schedule has CR LF ends, while the output has LF alone; a CR carried over with the last
    // field would show up here.
    QVERIFY(!run.out.contains('\r'));
    const QList<Record> rows = rowsOf(run.out);
    QCOMPARE(rows.size(), 6);

    // The third entry has an empty field where As was "abc"; the inputs that could be read are
    // still given back.
    const QList<QByteArray> inputs{
            "1,400,600,60,226,520,942,400,25", "2,400,600,60,226,520,942,400,25",
            "1,400,600,60,226,520,,400,25",    "1,400,600,-10,226,520,942,400,25",
            "1,400,600,60,226,0,942,400,25",   "1,400,600,60,226,520,3000,400,25",
    };
    // An empty moment stands both for the row that cannot be read and for the one without result.
    // Kondisi tells them apart: the first begins with "error: ", the second with "No result: ".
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
            // Five empty fields joined by four commas: c, a, a_bal, passes and the warnings. The
            // loop goes on from here because sectionOf would read the empty As as 0 and calculate
            // a different section.
            QCOMPARE(row.mid(11).join(','), QByteArray(",,,,"));
            continue;
        }
        // The working values of the same calculation, in their shortest exact text.
        QStringList values;
        for (const QByteArray &value : row.mid(1, 8))
            values += QString::fromUtf8(value);
        const SectionData section = sectionOf(values);
        const CapacityResult result
                = computeCapacity(section, row[0] == "1" ? SectionType::Tipe1 : SectionType::Tipe2);
        QCOMPARE(row[9], text(result.momentText));
        // Holds when the field is the text numberToText gives and also reads back as the same
        // double. The first part pins the spelling, the second shows that no digits were lost.
        const auto exact = [](const QByteArray &field, double value) {
            return field == text(numberToText(value))
                    && parseStrictNumber(field.toStdString()) == value;
        };
        // c is empty exactly when the search made no pass, and a_bal exactly when there is no
        // result. A search that finds no balance can therefore leave c filled and a_bal empty.
        QCOMPARE(row[11].isEmpty(), result.passes == 0);
        QVERIFY(row[11].isEmpty() || exact(row[11], result.c));
        QVERIFY(row[12].isEmpty() || exact(row[12], result.a));
        QCOMPARE(row[13].isEmpty(), !result.hasResult);
        QVERIFY(row[13].isEmpty() || exact(row[13], result.aBal));
        QCOMPARE(row[14], QByteArray::number(result.passes));
        // Several warnings share the last field, joined by "; ". A row without warnings gives an
        // empty field, as joining an empty list does.
        QByteArrayList warnings;
        for (const InputWarning warning : checkInputs(section, result))
            warnings += warningText(warning);
        QCOMPARE(row[15], warnings.join("; "));
    }
    QCOMPARE(rows[3][15], QByteArray(warningText(InputWarning::CompressionSteelAboveSection)));
    QCOMPARE(rows[4][15], QByteArray(warningText(InputWarning::CompressionSteelNotAboveTension)));
}

// Runs the same schedule once from a file and once through "-", and asks for the same bytes from
// both.
void CliTest::batchReadsStandardInput()
{
    QTemporaryDir dir;
    const QString schedule = dir.filePath(QStringLiteral("schedule.csv"));
    QVERIFY(writeAll(schedule, kSchedule));
    const Run fromFile = runCli({QStringLiteral("--batch"), schedule});
    const Run fromInput = runCli({QStringLiteral("--batch"), QStringLiteral("-")}, kSchedule);
    QCOMPARE(fromInput.err, QByteArray());
    QCOMPARE(fromInput.status, 1);
    QCOMPARE(fromInput.out, fromFile.out);
    // Without the row count, two outputs that are both empty would satisfy the comparison above.
    QCOMPARE(rowsOf(fromInput.out).size(), 6);
}

// One bad row is enough for a status of 1, whether it has no result or cannot be read, and the
// remaining rows are still written. 2 does not appear here: a bad row is not a failure of the
// batch.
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
    QTest::newRow("a row that cannot be read")
            << QByteArray("1,400,600,60,226,520,942,400,25\n1,400,600\n") << 2 << 1;
    // With no rows there is none without a result, so a schedule that holds nothing but a header,
    // or nothing at all, ends with 0.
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

// Each entry holds one input line, the nine input fields expected back, and the expected Kondisi.
// A field that cannot be read comes back empty, so the middle column shows what the reader
// understood.
void CliTest::batchRows_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("inputs");
    QTest::addColumn<QByteArray>("kondisi");

    const QByteArray worked = "1,400,600,60,226,520,942,400,25";
    QTest::newRow("plain") << worked << worked << QByteArray(kUnderReinforced);
    // Blanks are allowed outside the quotes, as around "1", and inside them, as in " 400"; tabs
    // count as blanks too.
    QTest::newRow("quoted fields and blanks around them")
            << QByteArray(" \"1\" ,\" 400\",600 ,\t60,\"226\",520,942,400,25") << worked
            << QByteArray(kUnderReinforced);
    // Spelling is not kept: 4e2, 600.0, +60, 226. and 0520 come back as 400, 600, 60, 226 and 520.
    QTest::newRow("inputs in their shortest text")
            << QByteArray("1,4e2,600.0,+60,226.,0520,942,400,25") << worked
            << QByteArray(kUnderReinforced);
    QTest::newRow("a fraction kept exactly")
            << QByteArray("1,400,600,60,226,520,942.1,400,25.25")
            << QByteArray("1,400,600,60,226,520,942.1,400,25.25") << QByteArray(kUnderReinforced);
    QTest::newRow("a word in the As column") << QByteArray("1,400,600,60,226,520,abc,400,25")
                                             << QByteArray("1,400,600,60,226,520,,400,25")
                                             << QByteArray("error: As: \"abc\" is not a number");
    // The comma in 12,5 splits one number into two fields, which makes ten. The first nine are
    // given back as they stand, and the error is put on the line, since no single column can be
    // blamed.
    QTest::newRow("a decimal comma") << QByteArray("1,400,600,60,226,520,12,5,400,25")
                                     << QByteArray("1,400,600,60,226,520,12,5,400")
                                     << QByteArray("error: line: more than 9 fields");
    // A field that is not there is reported as missing, while one that is there but empty is
    // reported as "not a number", as in the next entry.
    QTest::newRow("the last field missing")
            << QByteArray("1,400,600,60,226,520,942,400")
            << QByteArray("1,400,600,60,226,520,942,400,") << QByteArray("error: fc: missing");
    QTest::newRow("an empty field") << QByteArray("1,400,,60,226,520,942,400,25")
                                    << QByteArray("1,400,,60,226,520,942,400,25")
                                    << QByteArray("error: h: \"\" is not a number");
    // Both b and As are emptied, but Kondisi has room for one error and names the leftmost.
    QTest::newRow("the first bad column is named")
            << QByteArray("1,x,600,60,226,520,y,400,25") << QByteArray("1,,600,60,226,520,,400,25")
            << QByteArray("error: b: \"x\" is not a number");
    QTest::newRow("tipe 3") << QByteArray("3,400,600,60,226,520,942,400,25")
                            << QByteArray(",400,600,60,226,520,942,400,25")
                            << QByteArray("error: tipe: \"3\" is not 1 or 2");
    QTest::newRow("infinity") << QByteArray("1,400,600,60,226,520,942,400,inf")
                              << QByteArray("1,400,600,60,226,520,942,400,")
                              << QByteArray("error: fc: \"inf\" is not a number");
    // Two quotes inside a quoted field stand for one, so the field reads 4"00 and the message
    // shows it in that form.
    QTest::newRow("a quote in a quoted field")
            << QByteArray("1,\"4\"\"00\",600,60,226,520,942,400,25")
            << QByteArray("1,,600,60,226,520,942,400,25")
            << QByteArray("error: b: \"4\"00\" is not a number");
    // An open quote takes the rest of the line into its field, so only the tipe is known: a 1
    // followed by eight empty fields.
    QTest::newRow("no closing quote")
            << QByteArray("1,\"400,600,60,226,520,942,400,25") << QByteArray("1,,,,,,,,")
            << QByteArray("error: b: no closing quote");
    // Here the quote is closed, so the damage ends at the next comma and the later fields are
    // still read.
    QTest::newRow("text after the closing quote")
            << QByteArray("1,\"400\"mm,600,60,226,520,942,400,25")
            << QByteArray("1,,600,60,226,520,942,400,25")
            << QByteArray("error: b: text after the closing quote");
    // Of 100 letters the message keeps 40 and adds "...", which keeps a row short when a field
    // holds a long text by mistake.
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
    // Has to come before rows[0]: rowsOf returns an empty list when the output is not as expected.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].mid(0, 9).join(','), inputs);
    QCOMPARE(rows[0][10], kondisi);
    // True for this table, whose lines either have a result or cannot be read. A line without
    // result would need another check, as its Mn is empty too while its Kondisi begins with "No
    // result".
    QCOMPARE(rows[0][9].isEmpty(), kondisi.startsWith("error"));
}

// Only blank lines, comments and a first line that is not all numbers are skipped; a header
// further down, or a first line of numbers, is a row.
void CliTest::batchSkipsOnlyWhatIsNoRow()
{
    const QByteArray worked = "1,400,600,60,226,520,942,400,25";
    // The text starts with the three bytes of the UTF-8 byte order mark, which must not hide the
    // comment behind them. Of its six lines three give rows: the worked section twice, and the
    // header that comes after a row.
    const QList<Record> rows = rowsOf(batchOf("\xEF\xBB\xBF  # a comment after blanks\n"
                                              "\t \n"
                                              + worked
                                              + "\n"
                                                "tipe,b,h,d',A's,d,As,fy,fc\n"
                                                "#\n"
                                              + worked)); // no line end at the end
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0].mid(0, 9).join(','), worked);
    // The reader no longer expects a header at this point, so the word tipe is read as a value and
    // refused.
    QCOMPARE(rows[1][10], QByteArray("error: tipe: \"tipe\" is not 1 or 2"));
    QCOMPARE(rows[2].mid(0, 9).join(','), worked);

    // A header is recognised because it is not all numbers, not by its names or their count:
    // "tipe,b" with two names is skipped as well, even directly after the byte order mark.
    const QList<Record> headed = rowsOf(batchOf("\xEF\xBB\xBFtipe,b\r\n" + worked + "\r\n"));
    QCOMPARE(headed.size(), 1);
    QCOMPARE(headed[0][10], QByteArray(kUnderReinforced));
}

// The reader hands out lines across the ends of its chunks; the rows do not depend on where
// those fall.
void CliTest::batchDoesNotDependOnItsChunks()
{
    // The result with the default limits is the reference. Its six rows are counted first, so that
    // a broken batch is not compared with itself.
    const QByteArray whole = batchOf(kSchedule);
    QCOMPARE(rowsOf(whole).size(), 6);
    // A chunk of 1 puts an end between any two bytes, CR and LF included. The longest line has 33
    // bytes with its CR, so all of them fit in the 64 given first.
    for (const std::size_t chunk : {1, 7, 33, 64}) {
        const cli::BatchLimits small{64, chunk};
        QCOMPARE(batchOf(kSchedule, small), whole);
    }
}

// Tries both sides of the limit of 65536 bytes and checks that reading goes on with the next line
// after one that is too long.
void CliTest::batchReportsALineTooLong()
{
    const QByteArray worked = "1,400,600,60,226,520,942,400,25";
    // worked has 31 bytes, so this line has 31 + 65536 = 65567. The padding is blanks, which are
    // allowed around a field, so its length is the one thing wrong with it.
    const QByteArray longLine = worked + QByteArray(qsizetype(cli::kMaxLineLength), ' ');
    const QByteArray longComment = "#" + QByteArray(3 * qsizetype(cli::kMaxLineLength), '#');
    // 31 + 65536 - 32 = 65535 bytes; the CR of its line end brings it to exactly 65536, which is
    // still accepted.
    const QByteArray justShort = worked + QByteArray(qsizetype(cli::kMaxLineLength) - 32, ' ');
    const QList<Record> rows = rowsOf(batchOf(worked + "\n" + longLine + "\r\n" + longComment + "\n"
                                              + justShort + "\r\n" + worked + "\n"));
    // Five lines give four rows: the comment of 196609 bytes is over the limit too, yet it stays a
    // comment and gives no row and no error.
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0][10], QByteArray(kUnderReinforced));
    // Nothing of a line that is too long is given back, not even its first fields, so all nine
    // inputs are empty.
    QCOMPARE(rows[1].mid(0, 9).join(','), QByteArray(",,,,,,,,"));
    QCOMPARE(rows[1][10], QByteArray("error: line: longer than 65536 bytes"));
    QCOMPARE(rows[2][10], QByteArray(kUnderReinforced)); // 65535 bytes and a CR
    QCOMPARE(rows[3][10], QByteArray(kUnderReinforced));
}

// The three ways of writing to standard output: plain text, JSON and the rows of a batch.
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
    // /dev/full refuses each write as a full disk would. Not every system has it, so the test
    // skips where it is missing.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    QByteArray rows;
    // 20000 rows of 32 bytes are 640000 bytes of input, so the batch has far more to write than a
    // small output would. The forms for one section are handed the same input, though they take
    // their values from the arguments.
    for (int i = 0; i < 20000; ++i)
        rows += "1,400,600,60,226,520,942,400,25\n";
    const Run run = runCli(arguments, rows, {}, QStringLiteral("/dev/full"));
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.startsWith("tarvo-cli: cannot write the output: "), run.err.constData());
    // One line and no more: a failing output must not bring a message for each row that could not
    // be written.
    QCOMPARE(run.err.count('\n'), 1);
}

// Runs the forms of the program once in a folder that has a default.txt and once in an empty one.
// The first file has to stay as it is, and the second folder has to stay empty.
void CliTest::neverTouchesDefaultTxt()
{
    QTemporaryDir elsewhere;
    // The sheet goes to a third folder by its full path, so that this wanted file does not count
    // as a new entry in the folders being watched.
    const QString sheet = elsewhere.filePath(QStringLiteral("sheet.pdf"));
    const QList<QStringList> forms{kWorked,
                                   QStringList{"--working"} + kWorked,
                                   QStringList{"--json", "--tipe", "2"} + kWorked,
                                   QStringList{"--sheet", sheet} + kWorked,
                                   {"--batch", "-"},
                                   {"--help"}};
    QTemporaryDir withFile;
    const QString file = withFile.filePath(QStringLiteral("default.txt"));
    const QByteArray contents = "1,2,3,4,5,6\r\n7,8\r\n";
    QVERIFY(writeAll(file, contents));
    // The time is compared as well as the contents, which also catches a program that writes the
    // same bytes back.
    const QDateTime modified = QFileInfo(file).lastModified();
    QTemporaryDir without;
    for (const QStringList &arguments : forms) {
        for (const QString &dir : {withFile.path(), without.path()}) {
            const Run run = runCli(arguments, kSchedule, dir);
            // 1 is allowed because the batch reads kSchedule, which has rows without a result. A 2
            // or a -1 would mean that the form did not do its work, and the checks below would
            // then prove little.
            QVERIFY2(run.status == 0 || run.status == 1, run.err.constData());
        }
        // Checked after each form and not once at the end, so a failure stops at the form that
        // caused it.
        QCOMPARE(readAll(file), contents);
        QCOMPARE(QFileInfo(file).lastModified(), modified);
        QCOMPARE(QDir(without.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }
}

// Supplies the application object, which the window and the mouse click in textsAreTheWindows need
// before they can be used.
QTEST_MAIN(CliTest)
#include "cli_test.moc"
