// tarvo-cli --working: the window's texts, then every row of the report and the warnings.
#include "calc/balanced.h"
#include "calc/capacity.h"
#include "calc/checks.h"
#include "report/findings.h"
#include "report/format.h"
#include "report/rows.h"
#include "report/vocabulary.h"
#include "support/rows.h"

#include "cli/clirun.h"

#include <QTest>

using namespace tarvo;
using namespace tarvo::clitest;

class CliWorkingTest : public QObject
{
    Q_OBJECT

private slots:
    void workingListsTheReportRows_data();
    void workingListsTheReportRows();
};

void CliWorkingTest::workingListsTheReportRows_data()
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

void CliWorkingTest::workingListsTheReportRows()
{
    QFETCH(QStringList, values);
    QFETCH(int, tipe);
    const SectionType type = tipe == 1 ? SectionType::Tipe1 : SectionType::Tipe2;
    const SectionData section = sectionOf(values);
    const CapacityResult result = computeCapacity(section, type);

    const Run run = runCli(QStringList{"--working", "--tipe", QString::number(tipe)} + values);
    QCOMPARE(run.status, result.hasResult ? 0 : 1);
    QList<QByteArray> lines = run.out.split('\n');
    QCOMPARE(lines.takeLast(), QByteArray()); // the last line ends in LF too

    QList<QByteArray> expected;
    if (result.hasResult)
        expected += "Mn = " + text(momentText(result)) + " kN-m";
    expected += text(englishText(statusText(result)));
    for (const Row &row : test::workingRows(result)) {
        QVERIFY(!rowText(row).empty());
        expected += QByteArray(row.info().key) + " = " + text(rowText(row))
                + (*row.info().unit ? QByteArray(" ") + row.info().unit : QByteArray());
    }
    expected += "balanced area: "
            + text(englishText(balancedAreaText(balancedSteelArea(section, type))));
    for (const InputWarning warning : checkInputs(section, result))
        expected += QByteArray("warning: ") + warningText(warning);
    QCOMPARE(lines, expected);
    QCOMPARE(lines.size() > 3, result.passes > 0);
}

QTEST_MAIN(CliWorkingTest)
#include "cli_working_test.moc"
