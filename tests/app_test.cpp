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
};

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

QTEST_GUILESS_MAIN(AppTest)
#include "app_test.moc"
