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

namespace {

// A section with a result whose a_bal = d·600·β1 / (600 + fy) is too large for a number.
const QStringList kInfiniteBalancedDepth{
        "400", "600", "60", "0", "1e300", "-942", "-599.9999999999999", "25"};

} // namespace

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
    QTest::newRow("a_bal too large for a number: fy a hair above -600, d of 1e300")
            << kInfiniteBalancedDepth << 1;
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
        const bool unit = *row.info().unit && !row.value.isBlank();
        expected += QByteArray(row.info().key) + " = " + text(rowText(row))
                + (unit ? QByteArray(" ") + row.info().unit : QByteArray());
    }
    expected += "balanced area: "
            + text(englishText(balancedAreaText(balancedSteelArea(section, type))));
    for (const InputWarning warning : checkInputs(section, result))
        expected += QByteArray("warning: ") + warningText(warning);
    QCOMPARE(lines, expected);
    QCOMPARE(lines.size() > 3, result.passes > 0);
    // A value that is no finite number is no value, as the JSON's null says: "—", no unit.
    for (const QByteArray &line : lines) {
        for (const char *notFinite : {"= inf", "= -inf", "= nan", "= -nan"})
            QVERIFY2(!line.contains(notFinite), line.constData());
    }
    if (values == kInfiniteBalancedDepth)
        QVERIFY(lines.contains("a_bal = \xe2\x80\x94"));
}

QTEST_MAIN(CliWorkingTest)
#include "cli_working_test.moc"
