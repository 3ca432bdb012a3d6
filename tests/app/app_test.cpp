// The window program's command line, run as a program where there is no display: what needs
// none, the help and the version, is printed all the same.
#include "data/version.h"

#include "support/files.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

class AppTest : public QObject
{
    Q_OBJECT

private slots:
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void helpIsInTheLanguageOfLang();
    void helpDoesNotWaitForASettingsPipe();
    void messagesQuoteAShortTextWithoutControlCharacters_data();
    void messagesQuoteAShortTextWithoutControlCharacters();
    void startedInItsOwnFolderItWorksInTheHomeFolder();
    void homeFolderThatCannotBeUsedIsRefused();
};

namespace {

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the window program with arguments where there is no display.
Run runWithoutDisplay(const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TARVO_APP), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

void AppTest::answersWithoutADisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("startOfOutput");

    const QByteArray version = "tarvo " + QByteArray(tarvo::kProgramVersion) + "\n";
    QTest::newRow("--help") << QStringLiteral("--help") << QByteArray("Usage: ");
    QTest::newRow("-h") << QStringLiteral("-h") << QByteArray("Usage: ");
    QTest::newRow("--version") << QStringLiteral("--version") << version;
    QTest::newRow("-v") << QStringLiteral("-v") << version;
}

// On X11's platform without a display, the window cannot start; the help and the version need
// no window.
void AppTest::answersWithoutADisplay()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, startOfOutput);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TARVO_APP), {option});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    const QByteArray out = process.readAllStandardOutput();
    QVERIFY2(out.startsWith(startOfOutput), out.constData());
    if (startOfOutput.startsWith("Usage"))
        QVERIFY2(out.contains("--home") && out.contains("default.txt"), out.constData());
    else
        QCOMPARE(out, startOfOutput);
    QCOMPARE(process.readAllStandardError(), QByteArray());
}

// --lang puts its language in place before the help is written; a value that names no language
// is reported, and the help still comes.
void AppTest::helpIsInTheLanguageOfLang()
{
    const Run english = runWithoutDisplay(
            {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--help")});
    QCOMPARE(english.exitCode, 0);
    QVERIFY2(english.out.startsWith("Usage: "), english.out.constData());
    QVERIFY2(english.out.contains("--lang <id|en>"), english.out.constData());
    QVERIFY2(english.out.contains("The language of the texts"), english.out.constData());
    QCOMPARE(english.err, QByteArray());

    // The program's words and Qt's own ("Usage:", the help and version options) in Indonesian.
    const Run indonesian = runWithoutDisplay(
            {QStringLiteral("--lang"), QStringLiteral("id"), QStringLiteral("--help")});
    QCOMPARE(indonesian.exitCode, 0);
    QVERIFY2(indonesian.out.startsWith("Penggunaan: "), indonesian.out.constData());
    QVERIFY2(indonesian.out.contains("--lang <id|en>"), indonesian.out.constData());
    for (const char *text : {"The language of the texts", "Usage:", "Options:", "Displays"})
        QVERIFY2(!indonesian.out.contains(text), text);
    QCOMPARE(indonesian.err, QByteArray());

    const Run unknown = runWithoutDisplay({QStringLiteral("--lang=xx"), QStringLiteral("--help")});
    QCOMPARE(unknown.exitCode, 0);
    QVERIFY2(unknown.out.contains("--lang"), unknown.out.constData());
    QVERIFY2(unknown.err.contains("\"xx\""), unknown.err.constData());
}

// A named pipe in place of the settings file is not opened, which would wait for a writer for
// ever: the help comes at once, in the system's language.
void AppTest::helpDoesNotWaitForASettingsPipe()
{
    TARVO_SKIP_WITHOUT_POSIX("a named pipe");
#if defined(Q_OS_UNIX)
    QTemporaryDir configuration;
    QVERIFY(QDir(configuration.path()).mkdir(QStringLiteral("tarvo")));
    QVERIFY(mkfifo(QFile::encodeName(configuration.filePath(QStringLiteral("tarvo/tarvo.conf"))),
                   0600)
            == 0);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration.path());
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LC_ALL"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TARVO_APP), {QStringLiteral("--help")});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(process.readAllStandardOutput().contains("The language of the texts"));
#endif
}

void AppTest::messagesQuoteAShortTextWithoutControlCharacters_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");
    const QByteArray forty(40, 'x');
    QTest::newRow("a --lang of 100 kB, with --help")
            << QStringList{QStringLiteral("--lang"), QString(100'000, u'x'), QStringLiteral("-h")}
            << "tarvo: --lang: \"" + forty + "...\" is neither id nor en\n"
            << 0;
    QTest::newRow("a long unknown option")
            << QStringList{QStringLiteral("--") + QString(1000, u'x')}
            << "tarvo: unknown option \"" + forty + "...\"\n"
            << 1;
    QTest::newRow("control characters in an argument")
            << QStringList{QStringLiteral("a\x1b[2J\ab")}
            << QByteArray("tarvo: unexpected argument \"a?[2J?b\"\n") << 1;
    // The window does not start in a language it was not asked for.
    QTest::newRow("a --lang that names no language")
            << QStringList{QStringLiteral("--lang"), QStringLiteral("xx")}
            << QByteArray("tarvo: --lang: \"xx\" is neither id nor en\n") << 1;
    QTest::newRow("a --lang of 100 kB")
            << QStringList{QStringLiteral("--lang"), QString(100'000, u'x')}
            << "tarvo: --lang: \"" + forty + "...\" is neither id nor en\n"
            << 1;
    QTest::newRow("a --lang without its value, said once")
            << QStringList{QStringLiteral("--lang")}
            << QByteArray("tarvo: Missing value after '--lang'.\n") << 1;
    QTest::newRow("a --lang that names a right-to-left override")
            << QStringList{QStringLiteral("--lang=\u202eid")}
            << QByteArray("tarvo: --lang: \"?id\" is neither id nor en\n") << 1;
}

// A message of the window program quotes at most 40 bytes of what was typed, with "...", and
// shows its control characters and format characters as '?', as tarvo-cli does; a wrong
// argument, --lang among them, is refused before the window starts.
void AppTest::messagesQuoteAShortTextWithoutControlCharacters()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, err);
    QFETCH(int, status);
#if defined(Q_OS_WIN)
    if (arguments.join(QLatin1Char(' ')).size() > 32767)
        QSKIP("a command line longer than the 32,767 characters Windows takes");
#endif
    QTemporaryDir dir;
    QTemporaryDir runtime; // as a desktop session gives, else Qt's platform warns of it
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(TARVO_APP), arguments);
    // A window that starts stays until it is closed: it was not refused.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        QFAIL("the window started");
    }
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.readAllStandardError(), err);
    QCOMPARE(process.exitCode(), status);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("default.txt"))));
}

namespace {

// The environment of a headless start with home as the home folder and settings of its own.
QProcessEnvironment headless(const QString &home, const QTemporaryDir &settings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), settings.path());
    return environment;
}

} // namespace

// Started with its own folder as the working folder, as a double click in a file manager starts
// it, the window works in the user's folder, as --home does: no default.txt among the program's
// files.
void AppTest::startedInItsOwnFolderItWorksInTheHomeFolder()
{
#if defined(Q_OS_WIN)
    QSKIP("the user's folder there is Documents\\Tarvo, which a child's environment does not "
          "move; the installed window's test starts it so under wine");
#endif
    const QString programFolder = QFileInfo(QStringLiteral(TARVO_APP)).absolutePath();
    const QString left = QDir(programFolder).filePath(QStringLiteral("default.txt"));
    QVERIFY2(!QFile::exists(left), qPrintable(left));
    QTemporaryDir home;
    QTemporaryDir settings;
    QProcess process;
    process.setProcessEnvironment(headless(home.path(), settings));
    process.setWorkingDirectory(programFolder);
    process.start(QStringLiteral(TARVO_APP), {});
    QVERIFY(process.waitForStarted());
    const QString written = QDir(home.path()).filePath(QStringLiteral("default.txt"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(written), 20000);
    QCOMPARE(process.state(), QProcess::Running);
    process.kill();
    process.waitForFinished();
    QVERIFY(!QFile::exists(left));
    QCOMPARE(tarvo::test::readAll(written), QByteArray("400,600,60,226,520,942\r\n400,25\r\n"));
}

// A home folder that is no folder: the start is refused with the reason on the standard error
// and status 1, at once, without a box on a platform without a screen.
void AppTest::homeFolderThatCannotBeUsedIsRefused()
{
#if defined(Q_OS_WIN)
    QSKIP("the home folder there is Documents\\Tarvo, which a child's environment does not "
          "move; the installed window's test makes it unusable under wine");
#endif
    QTemporaryDir dir;
    QTemporaryDir settings;
    const QString notAFolder = dir.filePath(QStringLiteral("home"));
    QVERIFY(tarvo::test::writeAll(notAFolder, "a file"));
    QProcess process;
    process.setProcessEnvironment(headless(notAFolder, settings));
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(TARVO_APP), {QStringLiteral("--home")});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(process.readAllStandardError(),
             "tarvo: cannot work in the home folder " + QFile::encodeName(notAFolder) + "\n");
}

QTEST_GUILESS_MAIN(AppTest)
#include "app_test.moc"
