// tarvo-cli in every form: standard streams closed at the start, a full disk, the settings
// where no regular file stands, and default.txt never touched.
#include "cli/clirun.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

using namespace tarvo;
using namespace tarvo::clitest;
using tarvo::test::readAll;
using tarvo::test::writeAll;

// Runs the command-line program in surroundings that go wrong and checks that it ends with a plain
// message and the right status. The cases are a standard stream closed before the start, an output
// device that is full, and settings that are no ordinary file or are too large. A further test
// runs its main forms in a folder with default.txt and in an empty one, and requires both to stay
// as they were. Each case prepares its surroundings first and passes them to runCli as input,
// folder, output file, environment or a step done in the child.
class CliProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void reportsAClosedStandardStream_data();
    void reportsAClosedStandardStream();
    void reportsAFailedWrite_data();
    void reportsAFailedWrite();
    void neverTouchesDefaultTxt();
    void oddSettingsAreSaidOnceOnStandardError_data();
    void oddSettingsAreSaidOnceOnStandardError();
};

void CliProgramTest::reportsAClosedStandardStream_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The descriptor to close: 0 is standard input, 1 standard output.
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

void CliProgramTest::reportsAClosedStandardStream()
{
    TARVO_SKIP_WITHOUT_POSIX("a standard stream closed in the child (close after fork)");
#if defined(Q_OS_UNIX)
    QFETCH(QStringList, arguments);
    QFETCH(int, closed);
    QFETCH(QByteArray, err);
    // The lambda runs in the child after the fork, so the test's own streams stay open. POSIX
    // gives a newly opened file the lowest free descriptor, so without a check in the program its
    // next file could become number 0 or 1 and be read or written as the stream.
    const Run run
            = runCli(arguments, {}, {}, {}, sessionEnvironment(), [closed] { close(closed); });
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.status, 2);
#endif
}

void CliProgramTest::reportsAFailedWrite_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("one section") << kWorked;
    QTest::newRow("json") << QStringList{"--json"} + kWorked;
    QTest::newRow("batch") << QStringList{"--batch", "-"};
}

// A full disk: what cannot be written is no success.

void CliProgramTest::reportsAFailedWrite()
{
    QFETCH(QStringList, arguments);
    // On Linux each write to this device fails with "no space left", which stands for a full disk
    // without filling one.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    QByteArray rows;
    // 32 bytes a row, 640000 in all: the batch has far more to do than one buffer holds. The other
    // forms get the same input.
    for (int i = 0; i < 20000; ++i)
        rows += "1,400,600,60,226,520,942,400,25\n";
    const Run run = runCli(arguments, rows, {}, QStringLiteral("/dev/full"));
    QCOMPARE(run.status, 2);
    // Only the start is compared, because the rest is the system's own reason. The count below
    // then requires a single line, not one for each row that failed.
    QVERIFY2(run.err.startsWith("tarvo-cli: cannot write the output: "), run.err.constData());
    QCOMPARE(run.err.count('\n'), 1);
}

void CliProgramTest::neverTouchesDefaultTxt()
{
    // The sheet goes to a third folder, so that it doesn't count as a stray file in the one that
    // must stay empty.
    QTemporaryDir elsewhere;
    const QString sheet = elsewhere.filePath(QStringLiteral("sheet.pdf"));
    const QList<QStringList> forms{kWorked,
                                   QStringList{"--working"} + kWorked,
                                   QStringList{"--json", "--tipe", "2"} + kWorked,
                                   QStringList{"--sheet", sheet} + kWorked,
                                   {"--batch", "-"},
                                   {"--help"}};
    QTemporaryDir withFile;
    const QString file = withFile.filePath(QStringLiteral("default.txt"));
    // These values differ from the worked section.
    const QByteArray contents = "1,2,3,4,5,6\r\n7,8\r\n";
    QVERIFY(writeAll(file, contents));
    // Taken after the file is written. Comparing contents alone would miss a program that writes
    // the same bytes back.
    const QDateTime modified = QFileInfo(file).lastModified();
    QTemporaryDir without;
    for (const QStringList &arguments : forms) {
        for (const QString &dir : {withFile.path(), without.path()}) {
            const Run run = runCli(arguments, kSchedule, dir);
            // Status 1, a section without a result, is accepted because the program still did its
            // work. With 2 it would have refused or failed, and an untouched folder would prove
            // little.
            QVERIFY2(run.status == 0 || run.status == 1, run.err.constData());
        }
        QCOMPARE(readAll(file), contents);
        QCOMPARE(QFileInfo(file).lastModified(), modified);
        QCOMPARE(QDir(without.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }
}

void CliProgramTest::oddSettingsAreSaidOnceOnStandardError_data()
{
    // Adds the column and the kinds that makeNotAFile can create; the two rows below are made by
    // the test itself.
    test::addNotAFileRows();
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("file of 100 MB") << QStringLiteral("huge");
}

// Settings that are not a regular file of at most 1 MiB are not opened (a pipe would wait for
// a writer for ever, even for --help): the program runs with its defaults and says why once.

void CliProgramTest::oddSettingsAreSaidOnceOnStandardError()
{
    TARVO_SKIP_WITHOUT_POSIX("a named pipe and links to devices");
    QFETCH(QString, kind);
    QTemporaryDir configuration;
    QVERIFY(QDir(configuration.path()).mkdir(QStringLiteral("tarvo")));
    const QString settings = configuration.filePath(QStringLiteral("tarvo/tarvo.conf"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(settings));
    } else if (kind == QLatin1String("huge")) {
        QFile huge(settings);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // Valid settings at the front: if they were read, the language would change and the help
        // would no longer start with "Usage: ".
        QVERIFY(huge.write("[General]\nlanguage=id\n") > 0);
        // Growing the file keeps its first lines and passes the limit of 1048576 bytes about 95
        // times over.
        QVERIFY(huge.resize(100'000'000));
    } else {
        QVERIFY(test::makeNotAFile(kind, settings));
    }
    QProcessEnvironment environment = sessionEnvironment();
    // The program looks for tarvo/tarvo.conf below this folder, so the user's own settings play no
    // part.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration.path());
    const QByteArray said = "tarvo-cli: the settings are not read: " + settings.toUtf8()
            + (kind == QLatin1String("huge") ? " is larger than 1 MiB" : " is not a regular file")
            + "; the defaults apply\n";

    const Run help = runCli({QStringLiteral("--help")}, {}, {}, {}, environment);
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.startsWith("Usage: "));
    // Equality with the one line proves that it is said once in a run; the second run below says
    // it again.
    QCOMPARE(help.err, said);
    const Run section = runCli(kWorked, {}, {}, {}, environment);
    QCOMPARE(section.status, 0);
    QCOMPARE(section.out, QByteArray("Mn = 152.12 kN-m\nUnder-reinforced Section\n"));
    QCOMPARE(section.err, said);
    // The pipe or link must still be what it was, neither replaced nor written through. The helper
    // is asked only about kinds it made.
    if (kind != QLatin1String("folder") && kind != QLatin1String("huge"))
        QVERIFY(test::isNotAFileAsMade(kind, settings));
}

QTEST_MAIN(CliProgramTest)
#include "cli_program_test.moc"
