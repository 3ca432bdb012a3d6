// The calculation's texts as shown: the reasons for no result as the calculation gives them,
// translated by the catalogue in place, and the stored failure modes the same in every language.
#include "calctext.h"

#include "support/sections.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <limits>

using namespace tarvo;

namespace {

// A catalogue that puts every text of the calculation in brackets.
class Bracketing : public QTranslator
{
public:
    // An untouched QTranslator counts as empty because no file is loaded, and installTranslator()
    // returns false for an empty one, which would fail the QVERIFY in the tests below.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        // The contexts are compared by content, not by pointer. The null string tells Qt that this
        // catalogue has no entry, so texts of other contexts keep their source wording.
        if (qstrcmp(context, kTextContext) != 0)
            return {};
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }
};

// Inputs in the order of the boxes: b, h, d', A's, d, As, fy, fc.
SectionData worked()
{
    return sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25});
}

using test::with;

} // namespace

class CalcTextTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the two slots by the _data suffix: this one fills the table, then the test
    // runs once for each row.
    void statusTextIsTheCalculationsInEnglish_data();
    void statusTextIsTheCalculationsInEnglish();
    void statusTextIsTranslatedButTheFailureModeIsNot();
    void orientationWordsAreTranslated();
};

void CalcTextTest::statusTextIsTheCalculationsInEnglish_data()
{
    QTest::addColumn<SectionData>("section");
    QTest::addColumn<QString>("shown");

    // The block depth a is about 201 mm here, below the balanced 265.2 mm; As = 3000 in the next
    // row raises it to about 310 mm, past the balance.
    QTest::newRow("under-reinforced") << worked() << QStringLiteral("Under-reinforced Section");
    QTest::newRow("over-reinforced")
            << with(worked(), &SectionData::As, 3000) << QStringLiteral("Over-reinforded Section");
    QTest::newRow("b is 0") << with(worked(), &SectionData::b, 0)
                            << QStringLiteral("No result: b is 0");
    // An infinity gets the same reason as a NaN.
    QTest::newRow("d' is not a number")
            << with(worked(), &SectionData::dPrime, std::numeric_limits<double>::infinity())
            << QStringLiteral("No result: d' is not a number");
    // A negative area turns the steel's pull into a push, so the net force stays below 0 and the
    // search closes in on depth 0.
    QTest::newRow("no balance") << with(worked(), &SectionData::As, -942)
                                << QStringLiteral("No result: no balance");
}

void CalcTextTest::statusTextIsTheCalculationsInEnglish()
{
    // QFETCH looks the column up by the variable's name, so name and type must match addColumn.
    QFETCH(SectionData, section);
    QFETCH(QString, shown);
    const CapacityResult r = computeCapacity(section, SectionType::Tipe1);
    QCOMPARE(shownStatusText(r), shown);
    QCOMPARE(shownStatusText(r), QString::fromStdString(r.statusText));
}

void CalcTextTest::statusTextIsTranslatedButTheFailureModeIsNot()
{
    Bracketing catalogue;
    QVERIFY(QCoreApplication::installTranslator(&catalogue));
    const QString over = shownStatusText(
            computeCapacity(with(worked(), &SectionData::As, 3000), SectionType::Tipe1));
    const QString notANumber = shownStatusText(computeCapacity(
            with(worked(), &SectionData::fy, std::numeric_limits<double>::quiet_NaN()),
            SectionType::Tipe2));
    const QString zero = shownStatusText(
            computeCapacity(with(worked(), &SectionData::h, 0), SectionType::Tipe1));
    // A failing QCOMPARE leaves the function at once, so the catalogue goes first and no brackets
    // reach the next test.
    QCoreApplication::removeTranslator(&catalogue);

    QCOMPARE(over, QStringLiteral("Over-reinforded Section"));
    // One pair of brackets around the whole reason: the symbol inside is not translated
    // separately.
    QCOMPARE(notANumber, QStringLiteral("[No result: fy is not a number]"));
    QCOMPARE(zero, QStringLiteral("[No result: h is 0]"));
}

void CalcTextTest::orientationWordsAreTranslated()
{
    QCOMPARE(orientationCompressed(SectionType::Tipe1), QStringLiteral("apex compressed"));
    QCOMPARE(orientationDescription(SectionType::Tipe2),
             QStringLiteral("the base is the compression fibre"));
    Bracketing catalogue;
    QVERIFY(QCoreApplication::installTranslator(&catalogue));
    const QString compressed = orientationCompressed(SectionType::Tipe2);
    QCoreApplication::removeTranslator(&catalogue);
    QCOMPARE(compressed, QStringLiteral("[base compressed]"));
}

// installTranslator() needs an application object; this main creates a QCoreApplication, with no
// display required.
QTEST_GUILESS_MAIN(CalcTextTest)
#include "calctext_test.moc"
