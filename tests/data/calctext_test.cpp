// The calculation's texts as shown: the reasons for no result as the calculation gives them,
// translated by the catalogue in place, and the stored failure modes the same in every language.
#include "data/calctext.h"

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
    // QTranslator counts as empty when no catalogue file is loaded, and installTranslator()
    // refuses an empty one, so without this override the QVERIFY on each install would fail.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        // A null string tells Qt that this catalogue has no such text, so texts of other contexts
        // keep their source wording.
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

// Qt Test runs each private slot as a test, and one ending in _data only fills the rows for its
// namesake. Q_OBJECT in a source file is why the moc output is included at the end.
class CalcTextTest : public QObject
{
    Q_OBJECT

private slots:
    void statusTextIsTheCalculationsInEnglish_data();
    void statusTextIsTheCalculationsInEnglish();
    void statusTextIsTranslatedButTheFailureModeIsNot();
    void orientationWordsAreTranslated();
    void markedArgumentsAreTranslatedToo();
    void engineersTextIsWrittenAsOnPaper_data();
    void engineersTextIsWrittenAsOnPaper();
};

void CalcTextTest::statusTextIsTheCalculationsInEnglish_data()
{
    // Column names and types must match the QFETCH lines of the test function, or the test fails
    // at run time.
    QTest::addColumn<SectionData>("section");
    QTest::addColumn<QString>("shown");

    QTest::newRow("under-reinforced") << worked() << QStringLiteral("Under-reinforced Section");
    QTest::newRow("over-reinforced")
            << with(worked(), &SectionData::As, 3000) << QStringLiteral("Over-reinforded Section");
    QTest::newRow("b is 0") << with(worked(), &SectionData::b, 0)
                            << QStringLiteral("No result: b is 0");
    // Infinity is given the same words as NaN, which the translation test below puts into fy.
    QTest::newRow("d' is not a number")
            << with(worked(), &SectionData::dPrime, std::numeric_limits<double>::infinity())
            << QStringLiteral("No result: d' is not a number");
    // A negative area is neither 0 nor infinite, so this row gets a reason other than the two
    // above.
    QTest::newRow("no balance") << with(worked(), &SectionData::As, -942)
                                << QStringLiteral("No result: no balance");
}

void CalcTextTest::statusTextIsTheCalculationsInEnglish()
{
    QFETCH(SectionData, section);
    QFETCH(QString, shown);
    const CapacityResult r = computeCapacity(section, SectionType::Tipe1);
    QCOMPARE(shownStatusText(r), shown);
    // With no translator installed, the shown text must equal the calculation's own English,
    // whatever the row expects.
    QCOMPARE(shownStatusText(r), QString::fromStdString(englishText(statusText(r))));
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
    // The texts are already held as strings here. The catalogue goes before the comparisons
    // because a failing QCOMPARE returns at once.
    QCoreApplication::removeTranslator(&catalogue);

    QCOMPARE(over, QStringLiteral("Over-reinforded Section"));
    // One pair of brackets encloses the whole sentence; had the symbol fy been looked up by
    // itself, it would have a pair of its own.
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

void CalcTextTest::markedArgumentsAreTranslatedToo()
{
    // %2 is a marked text (a clause), %1 and %3 are numbers.
    const CalcText text{"%1 by %2: %3", {"0.62", "clause 19.2.3.1", "3.10"}, 1u << 1};
    // Bits of the mask count from 0 and places from 1, so 1u << 1 marks %2.
    QCOMPARE(calcText(text), QStringLiteral("0.62 by clause 19.2.3.1: 3.10"));
    Bracketing catalogue;
    QVERIFY(QCoreApplication::installTranslator(&catalogue));
    const QString shown = calcText(text);
    QCoreApplication::removeTranslator(&catalogue);
    // The sentence and the marked clause are each looked up, hence the nested brackets; 0.62 and
    // 3.10 go in as they are.
    QCOMPARE(shown, QStringLiteral("[0.62 by [clause 19.2.3.1]: 3.10]"));
}

void CalcTextTest::engineersTextIsWrittenAsOnPaper_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    // A no-break space can't be told from a plain one in the source, so the expected texts hold %1
    // where it belongs.
    const QString nbsp(QChar(0x00a0));
    QTest::newRow("a number and its unit kept together")
            << "d = 520 mm, As = 942 mm2" << QStringLiteral("d = 520%1mm, As = 942%1mm²").arg(nbsp);
    QTest::newRow("every unit of the program")
            << "1 mm4 2 kN-m 3 kN 4 N-mm 5 N 6 MPa"
            << QStringLiteral("1%1mm⁴ 2%1kN·m 3%1kN 4%1N·mm 5%1N 6%1MPa").arg(nbsp);
    // The N of "Nilai" and the mm of "mmx" begin like units, but a letter follows.
    QTest::newRow("a word after a number is no unit") << "2 D22 and 5 Nilai, 3 mmx"
                                                      << "2 D22 and 5 Nilai, 3 mmx";
    // The exponent loses its leading zero, e-05 becoming ⁻⁵, and the unit after it is still
    // recognised.
    QTest::newRow("a net force in exponent form")
            << "ΔF = 3.84e-05 N" << QStringLiteral("ΔF = 3.84·10⁻⁵%1N").arg(nbsp);
    // The plus sign goes, while the mantissa keeps its last zero: 2.40, not 2.4.
    QTest::newRow("a large number in exponent form")
            << "Ig = 2.40e+09 mm4" << QStringLiteral("Ig = 2.40·10⁹%1mm⁴").arg(nbsp);
    QTest::newRow("a number with the decimal comma in exponent form")
            << "Ig = 2,40e+09 mm4" << QStringLiteral("Ig = 2,40·10⁹%1mm⁴").arg(nbsp);
    QTest::newRow("a unit alone, as a table's column gives it") << "mm2"
                                                                << "mm²";
    QTest::newRow("a unit within a word is no unit") << "kN-mass mm2x"
                                                     << "kN-mass mm2x";
    // Only the exponent's minus is raised; the one before the mantissa stays a hyphen.
    QTest::newRow("a negative number in exponent form") << "-1.5e-12"
                                                        << "-1.5·10⁻¹²";
    // In turn: no digits after the e, a number that is part of a name, and no mantissa.
    QTest::newRow("an e in a word or a name is no exponent") << "the 1e section, a2e5, e-05"
                                                             << "the 1e section, a2e5, e-05";
    // The prime is added after · and √ too, but not doubled on fc′ nor put into the longer name
    // fcb.
    QTest::newRow("fc as the symbol, once primed")
            << "0.85·fc·Ac, √fc, fc = 25 MPa, fc′, fcb"
            << QStringLiteral("0.85·fc′·Ac, √fc′, fc′ = 25%1MPa, fc′, fcb").arg(nbsp);
    QTest::newRow("nothing to write otherwise") << "Under-reinforced Section"
                                                << "Under-reinforced Section";
}

void CalcTextTest::engineersTextIsWrittenAsOnPaper()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QCOMPARE(engineersText(text), written);
}

// The guiless main still creates a QCoreApplication, which installTranslator() needs.
QTEST_GUILESS_MAIN(CalcTextTest)
#include "calctext_test.moc"
