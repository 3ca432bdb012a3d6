// The refusal of a start: where no one reads the standard error, a message box of its own title
// with the reason as a sentence and what to do; never a box on a platform without a screen,
// where it would wait for ever.
#include "ui/startfault.h"

#include "data/language.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace tarvo;

class StartFaultTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void boxSaysTheReasonAndWhatToDo_data();
    void boxSaysTheReasonAndWhatToDo();
    void noBoxWithoutAScreen();
};

void StartFaultTest::cleanup()
{
    setLanguage(Language::English);
}

void StartFaultTest::boxSaysTheReasonAndWhatToDo_data()
{
    QTest::addColumn<bool>("indonesian");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << false << QStringLiteral("Triangle Beam cannot start");
    QTest::newRow("Indonesian") << true
                                << QStringLiteral(
                                           "Balok Segitiga Tulangan Rangkap tidak dapat dimulai");
}

void StartFaultTest::boxSaysTheReasonAndWhatToDo()
{
    QFETCH(bool, indonesian);
    QFETCH(QString, title);
    QVERIFY(setLanguage(indonesian ? Language::Indonesian : Language::English));
    QCOMPARE(startFaultTitle(), title);
    QString shownTitle, text, informative;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Read and closed once it is open; the refusal returns once it is closed.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        shownTitle = box->windowTitle();
        text = box->text();
        informative = box->informativeText();
        icon = box->icon();
        box->accept();
    });
    const int status
            = refuseStart({QStringLiteral("cannot work in the home folder C:\\Docs\\Tarvo"),
                           QStringLiteral("Check that the folder can be written.")},
                          StartFaultBox::Yes);
    QCOMPARE(status, 1);
    QCOMPARE(shownTitle, title);
    QCOMPARE(text, QStringLiteral("Cannot work in the home folder C:\\Docs\\Tarvo."));
    QCOMPARE(informative, QStringLiteral("Check that the folder can be written."));
    QCOMPARE(icon, QMessageBox::Critical);
}

// The tests run on the offscreen platform: no one would see a box there.
void StartFaultTest::noBoxWithoutAScreen()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QCOMPARE(whereStartFaultsAreShown(), StartFaultBox::No);
    QCOMPARE(refuseStart({QStringLiteral("unknown option \"x\""), QString()}), 1);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(StartFaultTest)
#include "startfault_test.moc"
