// The window program's command line, run as a program where there is no display: what needs
// none, the help and the version, is printed all the same.
#include "version.h"

#include <QProcess>
#include <QTest>

class AppTest : public QObject
{
    Q_OBJECT

private slots:
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void helpIsInTheLanguageOfLang();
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

QTEST_GUILESS_MAIN(AppTest)
#include "app_test.moc"
