// tarvo-cli on one section, as a program: its arguments, what it prints for them and the
// window's texts for the same section.
#include "ui/formtarvo.h"
#include "ui/tabstrip.h"

#include "data/version.h"

#include "cli/clirun.h"
#include "support/files.h"

#include <QDir>
#include <QLabel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvo;
using namespace tarvo::clitest;
using tarvo::test::writeAll;

// Drives the command-line program as a child process and checks what it prints and how it exits.
// One table-driven test compares standard output, standard error and status byte for byte with
// fixed texts. The other writes the same eight values where the window reads them, clicks the tab
// for the section, takes the two result labels and requires the program to print those texts.
// Status 0 means a result (or the version), 1 a section without a result, still told on standard
// output, and 2 a refusal told on standard error alone.
class CliLineTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot once for each row added by the slot of the same name ending in _data, so
    // both names have to change together.
    void arguments_data();
    void arguments();
    void textsAreTheWindows_data();
    void textsAreTheWindows();
};

void CliLineTest::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    // A row must stream exactly the column's type. A bare literal would go in as a QString, which
    // is why the expected outputs are wrapped in QByteArray.
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");

    const QByteArray apex = "Mn = 152.12 kN-m\nUnder-reinforced Section\n";
    // No --tipe here, and the same output as the next row: 1 is the default.
    QTest::newRow("apex compressed by default") << kWorked << apex << QByteArray() << 0;
    QTest::newRow("apex compressed, tipe 1")
            << QStringList{"--tipe", "1"} + kWorked << apex << QByteArray() << 0;
    QTest::newRow("base compressed, tipe 2")
            << QStringList{"--tipe", "2"} + kWorked
            << QByteArray("Mn = 187.50 kN-m\nUnder-reinforced Section\n") << QByteArray() << 0;
    // Options are also found after the eight values, and --tipe=2 counts as one argument with its
    // value inside.
    QTest::newRow("tipe after the values, in one argument")
            << kWorked + QStringList{"--tipe=2"}
            << QByteArray("Mn = 187.50 kN-m\nUnder-reinforced Section\n") << QByteArray() << 0;
    // Index 5 is As in the order b h d' A's d As fy fc, which the other replaced indices follow
    // too.
    QTest::newRow("heavy tension steel, over-reinforced")
            << with(kWorked, 5, "3000") << QByteArray("Mn = 254.53 kN-m\nOver-reinforded Section\n")
            << QByteArray() << 0;
    // The same eight numbers as the worked section in other spellings (4e2 is 400, "600." is 600,
    // +25 is 25), so the output has to be identical.
    QTest::newRow("values in exponent and fraction form")
            << QStringList{"4e2", "600.", "60", "226", "520", "942", "400", "+25"} << apex
            << QByteArray() << 0;
    // A section that can't be calculated is an answer, not a usage error: its text goes to
    // standard output and the status is 1, not 2.
    QTest::newRow("no result: d is 0")
            << with(kWorked, 4, "0") << QByteArray("No result: d is 0\n") << QByteArray() << 1;
    QTest::newRow("negative steel area is a value, not an option")
            << with(kWorked, 5, "-942") << QByteArray("No result: no balance\n") << QByteArray()
            << 1;
    // A value that begins with a dash must not stop the options behind it from being recognised.
    QTest::newRow("negative first value, option after it")
            << with(kWorked, 0, "-400") + QStringList{"--tipe", "2"}
            << QByteArray("No result: no balance\n") << QByteArray() << 1;
    QTest::newRow("values after a double dash")
            << QStringList{"--tipe", "2", "--"} + kWorked
            << QByteArray("Mn = 187.50 kN-m\nUnder-reinforced Section\n") << QByteArray() << 0;

    // The comma is neither a decimal sign nor a separator: "12,5" is refused whole instead of
    // being read as 12.5, 125 or 12.
    QTest::newRow("decimal comma") << with(kWorked, 5, "12,5") << QByteArray()
                                   << QByteArray("tarvo-cli: As: \"12,5\" is not a number\n") << 2;
    QTest::newRow("a word in the fc column")
            << with(kWorked, 7, "C25") << QByteArray()
            << QByteArray("tarvo-cli: fc: \"C25\" is not a number\n") << 2;
    QTest::newRow("infinity") << with(kWorked, 0, "inf") << QByteArray()
                              << QByteArray("tarvo-cli: b: \"inf\" is not a number\n") << 2;
    // The largest double is about 1.8e308, so 1e400 would overflow to infinity; it is refused like
    // the word "inf".
    QTest::newRow("beyond the range of a double")
            << with(kWorked, 1, "1e400") << QByteArray()
            << QByteArray("tarvo-cli: h: \"1e400\" is not a number\n") << 2;
    QTest::newRow("blank around a value")
            << with(kWorked, 2, " 60") << QByteArray()
            << QByteArray("tarvo-cli: d': \" 60\" is not a number\n") << 2;
    // Seven values leave out the last, fc. The message names the first value that is missing, so
    // with none at all, as in the next row, it names b.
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
    // The option is compared as text and not as a number, so 1.0 is refused although it equals 1.
    QTest::newRow("tipe 1.0 is not 1")
            << QStringList{"--tipe", "1.0"} + kWorked << QByteArray()
            << QByteArray("tarvo-cli: --tipe: \"1.0\" is not 1 or 2\n") << 2;
    QTest::newRow("tipe without its value")
            << kWorked + QStringList{"--tipe"} << QByteArray()
            << QByteArray("tarvo-cli: Missing value after '--tipe'.\n") << 2;
    // The dash belongs to --batch and stands for standard input; the eight values after it are the
    // ones too many.
    QTest::newRow("batch with values")
            << QStringList{"--batch", "-"} + kWorked << QByteArray()
            << QByteArray("tarvo-cli: --batch takes no values: they come from its file\n") << 2;
    QTest::newRow("batch with a tipe")
            << QStringList{"--batch", "-", "--tipe", "2"} << QByteArray()
            << QByteArray("tarvo-cli: --batch and --tipe do not go together\n") << 2;
    QTest::newRow("sheet with json")
            << QStringList{"--sheet", "out.pdf", "--json"} + kWorked << QByteArray()
            << QByteArray("tarvo-cli: --sheet and --json do not go together\n") << 2;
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
    // -h and -v are options only when they stand alone, so -hv falls through to the first value,
    // b.
    QTest::newRow("short options run together are a value")
            << with(kWorked, 0, "-hv") << QByteArray()
            << QByteArray("tarvo-cli: b: \"-hv\" is not a number\n") << 2;
    // Of the 100 characters the message repeats the first 40 and then "...", which keeps it to one
    // short line however long the argument is.
    QTest::newRow("a long value is cut")
            << with(kWorked, 7, QString(100, 'x')) << QByteArray()
            << "tarvo-cli: fc: \"" + QByteArray(40, 'x') + "...\" is not a number\n"
            << 2;
    // 120000 characters stay below the 128 KiB that Linux commonly allows for one argument, so the
    // program still starts and does the cutting itself.
    QTest::newRow("a long unknown option is cut")
            << QStringList{"--" + QString(120000, 'x')} + kWorked << QByteArray()
            << "tarvo-cli: Unknown option '" + QByteArray(40, 'x') + "...'.\n"
            << 2;
    // Three names are listed and the rest are counted: 5 - 3 = 2 more.
    QTest::newRow("many unknown options: the first few are named")
            << QStringList{"--one", "--two", "--three", "--four", "--five"} + kWorked
            << QByteArray()
            << QByteArray("tarvo-cli: Unknown options: one, two, three and 2 more.\n") << 2;
    QTest::newRow("a long --lang value is cut")
            << QStringList{"--lang", QString(100'000, u'x')} + kWorked << QByteArray()
            << "tarvo-cli: --lang: \"" + QByteArray(40, 'x') + "...\" is neither id nor en\n"
            << 2;
    // Escape and bell each become one "?", and the printable characters between them stay, so the
    // message can't change the terminal's title.
    QTest::newRow("control characters of a --lang value are shown as ?")
            << QStringList{"--lang=e\x1b]0;x\an"} + kWorked << QByteArray()
            << QByteArray("tarvo-cli: --lang: \"e?]0;x?n\" is neither id nor en\n") << 2;
    // Built from kProgramVersion, so a new version number needs no change here.
    QTest::newRow("version") << QStringList{"--version"}
                             << "tarvo-cli " + QByteArray(kProgramVersion) + "\n"
                             << QByteArray() << 0;
}

void CliLineTest::arguments()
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

void CliLineTest::textsAreTheWindows_data()
{
    QTest::addColumn<QStringList>("values");
    // The window's tab, counted from 0; the program's --tipe is one more.
    QTest::addColumn<int>("tab");

    QTest::newRow("apex compressed") << kWorked << 0;
    QTest::newRow("base compressed") << kWorked << 1;
    QTest::newRow("over-reinforced") << with(kWorked, 5, "3000") << 0;
    // This row has no expected text in the other table: the window and the program only have to
    // agree, whatever the figures are.
    QTest::newRow("base compressed, fractional inputs")
            << QStringList{"412.5", "640", "62.5", "226.2", "575.5", "1256.6", "390", "27.5"} << 1;
    QTest::newRow("no result: d is 0") << with(kWorked, 4, "0") << 0;
    QTest::newRow("no result: no balance") << with(kWorked, 5, "-942") << 1;
}

// The window shows the moment and the verdict for the values of default.txt at its start; the
// program prints the same two texts for the same values.

void CliLineTest::textsAreTheWindows()
{
    QFETCH(QStringList, values);
    QFETCH(int, tab);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The current folder belongs to the whole process. It is put back before the temporary folder
    // is removed and before the program is started.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    // Six values on the first line and two on the second, for the worked section
    // 400,600,60,226,520,942 and then 400,25. This has to be on disk before the window is
    // constructed.
    QVERIFY(writeAll(
            QStringLiteral("default.txt"),
            (values.mid(0, 6).join(',') + "\r\n" + values.mid(6).join(',') + "\r\n").toUtf8()));
    QString moment;
    QString verdict;
    {
        // The window lives only in this block, so while it exists a relative file name resolves in
        // the temporary folder. The texts are copied out because its labels go with it.
        formTarvo window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The children are found by object name; renaming SSTab1, Label9 or Label10 in the form
        // breaks this test.
        QTabBar *bar = window.findChild<TabStrip *>(QStringLiteral("SSTab1"))->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        moment = window.findChild<QLabel *>(QStringLiteral("Label9"))->text();
        verdict = window.findChild<QLabel *>(QStringLiteral("Label10"))->text();
    }
    QDir::setCurrent(previous);
    // The moment may be empty, the verdict may not: with both labels blank the expected text below
    // would be a lone line break.
    QVERIFY(!verdict.isEmpty());

    const Run run = runCli(QStringList{"--tipe", QString::number(tab + 1)} + values);
    // An empty moment means there is no result, and the verdict is then the whole output, such as
    // "No result: d is 0". Both texts go into one arg() call, so a percent sign in the first can't
    // be taken for a placeholder.
    const QString expected = moment.isEmpty()
            ? verdict + '\n'
            : QStringLiteral("Mn = %1 kN-m\n%2\n").arg(moment, verdict);
    QCOMPARE(QString::fromUtf8(run.out), expected);
    QCOMPARE(run.status, moment.isEmpty() ? 1 : 0);
}

// The window needs a QApplication, which this macro creates. The moc file is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(CliLineTest)
#include "cli_line_test.moc"
