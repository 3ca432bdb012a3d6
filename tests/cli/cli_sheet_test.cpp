// tarvo-cli --sheet: the window's calculation sheet, with the design check and the title block,
// written to a file or to standard output, and what is said when it cannot be written.
#include "calc/calculation.h"
#include "calc/design.h"
#include "sheet/sheet.h"

#include "cli/clirun.h"
#include "support/files.h"
#include "support/fulldisk.h"
#include "support/pdftext.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <cstdlib>
#if defined(Q_OS_UNIX)
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace tarvo;
using namespace tarvo::clitest;
using tarvo::test::readAll;
using tarvo::test::writeAll;

namespace {

// A sheet and a chart show the check's curve, which a calculation holds when asked for.
constexpr CalculationOptions kWithChart{.curve = true};

// The text of the sheet at path as pdftotext reads it, the minute it was made in left out.
QString sheetText(const QString &path)
{
    static const QRegularExpression minute(QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d"));
    return test::pdfToText(path).replace(minute, QStringLiteral("<minute>"));
}

#ifdef TARVO_INTERRUPTED_RENAME
// Starts the sheet of the worked section to path with the library that sends the program signal
// (SIGTERM or SIGKILL) just before it renames the sheet's temporary file over path.
void startSheetInterruptedAtRename(QProcess &process, const QString &path, int signal)
{
    QProcessEnvironment environment = sessionEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TARVO_INTERRUPTED_RENAME));
    environment.insert(QStringLiteral("TARVO_TEST_INTERRUPTED_RENAME_TO"), path);
    if (signal == SIGKILL)
        environment.insert(QStringLiteral("TARVO_TEST_KILLED_AT_RENAME"), QStringLiteral("1"));
    // Under AddressSanitizer, whose run-time library would otherwise have to be loaded first.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS"))
                               + QStringLiteral(":verify_asan_link_order=0"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TARVO_CLI), QStringList{"--sheet", path} + kWorked);
}
#endif

} // namespace

class CliSheetTest : public QObject
{
    Q_OBJECT

private slots:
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
    void sheetKilledLeavesATemporaryFileNamedAsNoOneNamesAFile();
};

void CliSheetTest::sheetIsTheWindowsSheet_data()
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

void CliSheetTest::sheetIsTheWindowsSheet()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QFETCH(QStringList, values);
    QFETCH(int, tipe);
    QFETCH(int, status);
    QTemporaryDir dir;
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
    QVERIFY(writeAll(windows,
                     sheetPdf(calculate(sectionOf(values),
                                        tipe == 1 ? SectionType::Tipe1 : SectionType::Tipe2),
                              QDateTime::currentDateTime())));
    const QString text = sheetText(path);
    QVERIFY2(text.contains(tipe == 1 ? "Tipe 1" : "Tipe 2"), qPrintable(text));
    QCOMPARE(text, sheetText(windows));
}

void CliSheetTest::sheetReportsAFailedWrite()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sheet.pdf")));
    const Run run = runCli(QStringList{"--sheet", folder} + kWorked);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err,
             "tarvo-cli: cannot write the sheet: " + folder.toUtf8() + " is not a regular file\n");
    QVERIFY(QFileInfo(folder).isDir());

    const QString noFolder = dir.filePath(QStringLiteral("no/sheet.pdf"));
    const Run missing = runCli(QStringList{"--sheet", noFolder} + kWorked);
    QCOMPARE(missing.status, 2);
    QVERIFY2(missing.err.startsWith("tarvo-cli: cannot write " + noFolder.toUtf8() + ": "),
             missing.err.constData());
    QCOMPARE(missing.err.count('\n'), 1);
}

void CliSheetTest::sheetCarriesTheDesignCheckAndTheTitleBlock_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("code");  // -1 for no check
    QTest::addColumn<double>("Mu"); // -1 for none
    QTest::addColumn<QStringList>("details");

    QTest::newRow("a code and Mu, every field of the title block")
            << QStringList{"--code",     "aci318-19",
                           "--mu",       "100",
                           "--project",  "Menara A",
                           "--beam",     "B-12",
                           "--designer", "R. Siregar",
                           "--checker",  "D. Wulandari",
                           "--revision", "P2",
                           "--approver", "S. Hartono",
                           "--date",     "2 Feb 2027",
                           "--document", "STR-CAL-031",
                           "--firm",     "PT Rekayasa Nusantara"}
            << int(DesignCode::Aci318_19) << 100.0
            << QStringList{"Menara A",   "B-12",       "R. Siregar",  "D. Wulandari",         "P2",
                           "S. Hartono", "2 Feb 2027", "STR-CAL-031", "PT Rekayasa Nusantara"};
    QTest::newRow("Mu alone: the default code")
            << QStringList{"--mu", "120.5"} << int(kDefaultDesignCode) << 120.5
            << QStringList{"", "", "", "", ""};
    QTest::newRow("a code without Mu, a beam mark alone")
            << QStringList{"--code", "sni2847-2002", "--beam", "B1"}
            << int(DesignCode::Sni2847_2002) << -1.0 << QStringList{"", "B1", "", "", ""};
    QTest::newRow("a title block without a check")
            << QStringList{"--project", "Gedung \"C\", lantai 2"} << -1 << -1.0
            << QStringList{"Gedung \"C\", lantai 2", "", "", "", ""};
}

// --sheet with a code puts the design check on the sheet, and the title block carries the fields
// given: the same text as the library's sheet of the same calculation and details.

void CliSheetTest::sheetCarriesTheDesignCheckAndTheTitleBlock()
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

    std::optional<DesignRequest> request;
    if (code >= 0)
        request = DesignRequest{DesignCode(code),
                                Mu < 0 ? std::nullopt : std::optional<double>(Mu)};
    SheetDetails sheetDetails;
    for (qsizetype i = 0; i < details.size(); ++i)
        sheetDetails.*kSheetFields[std::size_t(i)].member = details[i];
    const QString library = dir.filePath(QStringLiteral("library.pdf"));
    QVERIFY(writeAll(
            library,
            sheetPdf(calculate(sectionOf(kWorked), SectionType::Tipe1, request, kWithChart),
                     QDateTime::currentDateTime(), sheetDetails)));
    const QString text = sheetText(path);
    QCOMPARE(text, sheetText(library));
    QCOMPARE(text.contains(QStringLiteral("Design check: ")), code >= 0);
    if (code >= 0)
        QVERIFY(text.contains(QString::fromUtf8(designCodeInfo(DesignCode(code)).name)));
    for (const QString &field : details) {
        if (!field.isEmpty())
            QVERIFY2(text.contains(field), qPrintable(field));
    }
}

void CliSheetTest::sheetSaysWhyItCannotWrite_data()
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

void CliSheetTest::sheetSaysWhyItCannotWrite()
{
    QFETCH(QString, where);
    QFETCH(QByteArray, reason);
    QTemporaryDir dir;
    QString path;
    Run run;
    if (where.isEmpty()) {
        run = runCli(QStringList{"--sheet", ""} + kWorked);
    } else if (where == QLatin1String("limit")) {
        TARVO_SKIP_WITHOUT_POSIX("a file-size limit (setrlimit)");
        path = dir.filePath(QStringLiteral("sheet.pdf"));
        const test::FileSizeLimit limit(4096); // the child inherits it
        QVERIFY(limit.isSet());
        run = runCli(QStringList{"--sheet", path} + kWorked);
    } else {
        const test::FullDisk disk(8192);
        if (!disk.isFull())
            QSKIP("no tmpfs can be mounted here (it takes root)");
        path = disk.filePath(QStringLiteral("sheet.pdf"));
        run = runCli(QStringList{"--sheet", path} + kWorked);
        QVERIFY(!QFile::exists(path));
    }
    const QByteArray shown = path.isEmpty() ? QByteArray("\"\"") : path.toUtf8();
    QCOMPARE(run.err, "tarvo-cli: cannot write " + shown + ": " + reason + "\n");
    QCOMPARE(run.status, 2);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void CliSheetTest::sheetStartsOnAnyPlatformSetting_data()
{
    QTest::addColumn<QString>("platform"); // null: QT_QPA_PLATFORM unset
    QTest::addColumn<bool>("runtimeFolder");
    QTest::addColumn<QByteArray>("err");

    QTest::newRow("no platform chosen, no runtime folder") << QString() << false << QByteArray();
    QTest::newRow("an empty platform is none") << QStringLiteral("") << true << QByteArray();
    QTest::newRow("a blank platform is none") << QStringLiteral(" ") << true << QByteArray();
    QTest::newRow("offscreen chosen") << QStringLiteral("offscreen") << false << QByteArray();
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

void CliSheetTest::sheetStartsOnAnyPlatformSetting()
{
    QFETCH(QString, platform);
    QFETCH(bool, runtimeFolder);
    QFETCH(QByteArray, err);
    QProcessEnvironment environment = sessionEnvironment();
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
    QCOMPARE(readAll(path).startsWith("%PDF-"), err.isEmpty());
}

void CliSheetTest::sheetTitleFieldsTakeAtMostTheMostCharacters_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("refusal"); // empty where it is taken
    const QString most(kSheetFieldMostLength, u'x');
    QString rows;
    for (int i = 1; i <= 68; ++i)
        rows += QStringLiteral("row %1\n").arg(i);
    const QByteArray longer = "longer than 200 characters";
    for (const SheetField &field : kSheetFields) {
        QTest::addRow("--%s of the most characters", field.name)
                << field.name << most << QByteArray();
        QTest::addRow("--%s of one more", field.name) << field.name << most + u'y' << longer;
    }
    const QString emoji = QStringLiteral("\U0001F600");
    QTest::newRow("--beam of the most emoji, two UTF-16 units each")
            << "beam" << emoji.repeated(kSheetFieldMostLength) << QByteArray();
    QTest::newRow("--beam of one emoji more")
            << "beam" << emoji.repeated(kSheetFieldMostLength + 1) << longer;
    QTest::newRow("--project of 68 lines") << "project" << rows << longer;
    QTest::newRow("--project of 2 lines")
            << "project" << QStringLiteral("row 1\nrow 2") << QByteArray("more than one line");
    QTest::newRow("--date with a CR")
            << "date" << QStringLiteral("1 May\r") << QByteArray("more than one line");
    QTest::newRow("--firm with a line separator")
            << "firm" << QStringLiteral("PT A\u2028PT B") << QByteArray("more than one line");
}

// A field longer than the dialog takes, or of more than one line, is refused with a message,
// before anything is written; one that is taken is on the sheet whole.

void CliSheetTest::sheetTitleFieldsTakeAtMostTheMostCharacters()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QFETCH(QString, option);
    QFETCH(QString, value);
    QFETCH(QByteArray, refusal);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    const Run run = runCli(QStringList{"--sheet", path, "--" + option, value} + kWorked);
    QCOMPARE(run.out, QByteArray());
    if (!refusal.isEmpty()) {
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, "tarvo-cli: --" + option.toLatin1() + ": " + refusal + "\n");
        QVERIFY(!QFile::exists(path));
        return;
    }
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    // The field whole, however it wraps, and the result on the first page.
    const QString sheet = test::pdfToText(path, {QStringLiteral("-layout")});
    QVERIFY(sheet.section(u'\f', 0, 0).contains(QStringLiteral("Mn = 152.12 kN·m")));
    if (value.front().unicode() < 0x80)
        QVERIFY(test::pdfToText(path, {}).simplified().remove(u' ').contains(
                QString(value).remove(u' ')));
}

void CliSheetTest::sheetGoesToStandardOutputForADash_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("status");
    QTest::newRow("the worked section") << kWorked << 0;
    QTest::newRow("a section without a result") << with(kWorked, 4, "0") << 1;
}

// "--sheet -" writes the sheet to standard output, as "--batch -" reads standard input: the
// PDF a file of that name would hold, and no file named "-".

void CliSheetTest::sheetGoesToStandardOutputForADash()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QFETCH(QStringList, values);
    QFETCH(int, status);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    const Run run = runCli(QStringList{"--sheet", "-", "--project", "Tower A"} + values, {},
                           dir.path(), out);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, status);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("-"))));
    const QByteArray pdf = readAll(out);
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));

    const QString file = dir.filePath(QStringLiteral("file.pdf"));
    QCOMPARE(runCli(QStringList{"--sheet", file, "--project", "Tower A"} + values).status, status);
    // The same sheet, to the minute it was made in.
    QVERIFY(sheetText(out).contains(QStringLiteral("Project: Tower A")));
    QCOMPARE(sheetText(out), sheetText(file));
}

// A PDF is no text for a terminal: "--sheet -" to one is refused, and nothing is written.

void CliSheetTest::sheetToATerminalIsRefused()
{
    TARVO_SKIP_WITHOUT_POSIX("a terminal (posix_openpt)");
#if defined(Q_OS_UNIX)
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0);
    QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
    const QByteArray terminal = ptsname(master);
    const Run run = runCli(QStringList{"--sheet", "-"} + kWorked, {}, {}, {}, sessionEnvironment(),
                           [&terminal] {
                               const int fd = open(terminal.constData(), O_WRONLY | O_NOCTTY);
                               dup2(fd, 1);
                           });
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err,
             QByteArray("tarvo-cli: --sheet -: standard output is a terminal; send the PDF to a "
                        "file or a pipe\n"));
    QCOMPARE(fcntl(master, F_SETFL, O_NONBLOCK), 0);
    char byte = 0;
    QCOMPARE(read(master, &byte, 1), ssize_t(-1));
    close(master);
#endif
}

// A temporary file that a sheet cut off by a kill left beside its file goes with the next sheet
// of that name, once it is ten minutes old; a younger one may be a sheet under way and stays.
// Files of the user's beside it stay, whatever their names.

void CliSheetTest::sheetRemovesWhatAnEarlierSheetCutOffLeft()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("B1.pdf"));
    const QString stale = dir.filePath(QStringLiteral(".B1.pdf.tarvo-kLmNoP.tmp"));
    const QString young = dir.filePath(QStringLiteral(".B1.pdf.tarvo-QrStUv.tmp"));
    QStringList kept{dir.filePath(QStringLiteral(".B2.pdf.tarvo-kLmNoP.tmp"))};
    for (const char *name : {"B1.pdf.signed", "B1.pdf.review", "B1.pdf.2024v1", "B1.pdf.kLmNoP"})
        kept << dir.filePath(QLatin1String(name));
    for (const QString &file : kept + QStringList{stale, young}) {
        QVERIFY(writeAll(file, "%PDF-1.4\n"));
        if (file != young) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-11 * 60),
                                  QFileDevice::FileModificationTime));
        }
    }
    QCOMPARE(runCli(QStringList{"--sheet", path} + kWorked).status, 0);
    QVERIFY(readAll(path).startsWith("%PDF-"));
    QVERIFY(!QFile::exists(stale));
    QVERIFY(QFile::exists(young));
    for (const QString &file : kept)
        QCOMPARE(readAll(file), QByteArray("%PDF-1.4\n"));
}

// A request to end the program that comes between making the temporary file of a save and
// renaming it waits until the sheet is in place, then ends the program: no temporary file is
// left. A library loaded into the program sends SIGTERM just before the rename.

void CliSheetTest::sheetCutOffByARequestToEndLeavesNoTemporaryFile()
{
#ifndef TARVO_INTERRUPTED_RENAME
    QSKIP("the library that interrupts a rename is built on Linux only");
#else
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    QProcess process;
    startSheetInterruptedAtRename(process, path, SIGTERM);
    QVERIFY(process.waitForFinished(60000));
    // Ended by the request, once the sheet was whole in its place.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(process.exitCode(), SIGTERM);
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QVERIFY(readAll(path).trimmed().endsWith("%%EOF"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"sheet.pdf"});
#endif
}

// A sheet killed just before its temporary file is renamed leaves that file, hidden and named as
// no one names a file of their own; the next sheet of that name takes it away once it is ten
// minutes old.

void CliSheetTest::sheetKilledLeavesATemporaryFileNamedAsNoOneNamesAFile()
{
#ifndef TARVO_INTERRUPTED_RENAME
    QSKIP("the library that interrupts a rename is built on Linux only");
#else
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    QProcess process;
    startSheetInterruptedAtRename(process, path, SIGKILL);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(process.exitCode(), SIGKILL);

    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left.size(), 1);
    static const QRegularExpression form(
            QStringLiteral("^\\.sheet\\.pdf\\.tarvo-[A-Za-z0-9]{6}\\.tmp$"));
    QVERIFY2(form.match(left.constFirst()).hasMatch(), qPrintable(left.constFirst()));
    QVERIFY(readAll(dir.filePath(left.constFirst())).trimmed().endsWith("%%EOF"));

    QFile temporary(dir.filePath(left.constFirst()));
    QVERIFY(temporary.open(QIODevice::ReadWrite));
    QVERIFY(temporary.setFileTime(QDateTime::currentDateTime().addSecs(-11 * 60),
                                  QFileDevice::FileModificationTime));
    temporary.close();
    QCOMPARE(runCli(QStringList{"--sheet", path} + kWorked).status, 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"sheet.pdf"});
#endif
}

QTEST_MAIN(CliSheetTest)
#include "cli_sheet_test.moc"
