// How much of a text the leading-number parse reads, counted by hand for each text; that start
// alone parses to the number of the whole text.
#include "data/numbertext.h"
#include "data/numbertext.h"

#include <QTest>

#include <bit>
#include <cstdint>
#include <string>

using namespace tarvo;

// Runs a table of texts through leadingNumberLength and parseLeadingNumber and checks that the two
// agree. Qt Test calls the _data slot first, then the test slot once for each row. The row's
// length must hold for the text as a QString and as UTF-8, and the text cut to that length must
// parse to the same double as the whole.
class LeadingNumberTest : public QObject
{
    Q_OBJECT

private slots:
    void lengthIsWhatTheParseReads_data();
    void lengthIsWhatTheParseReads();
};

void LeadingNumberTest::lengthIsWhatTheParseReads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");

    QTest::newRow("whole number") << "300" << 3;
    QTest::newRow("fraction") << "22.5" << 4;
    QTest::newRow("period at the end") << "5." << 2;
    QTest::newRow("no digit before the point") << ".5" << 2;
    // Leading blanks count towards the length: two blanks, the sign and two digits make 5.
    QTest::newRow("blanks and a sign") << " \t-40" << 5;
    QTest::newRow("exponent") << "2.5e3" << 5;
    QTest::newRow("an e without digits is no exponent") << "1e" << 1;
    QTest::newRow("unit after a blank") << "25 MPa" << 2;
    QTest::newRow("unit at once") << "12abc" << 2;
    QTest::newRow("decimal comma") << "27,5" << 2;
    QTest::newRow("second point") << "1.2.3" << 3;
    QTest::newRow("two numbers") << "4 5" << 1;
    QTest::newRow("beyond the range, read as 0 to its end") << "1e400" << 5;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("blanks alone") << "   " << 0;
    QTest::newRow("word") << "abc" << 0;
    QTest::newRow("sign alone") << "-" << 0;
    QTest::newRow("sign and a blank before the digits") << "- 5" << 0;
    QTest::newRow("decimal comma without a whole part") << ",5" << 0;
    QTest::newRow("infinity is no number here") << "inf" << 0;
    // The last character is one QString unit but two UTF-8 bytes; it lies past the number, so 2
    // holds for both.
    QTest::newRow("a letter beyond ASCII after it") << "25\u00b0" << 2;
}

void LeadingNumberTest::lengthIsWhatTheParseReads()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QCOMPARE(leadingNumberLength(text), qsizetype(length));
    const std::string utf8 = text.toStdString();
    QCOMPARE(leadingNumberLength(utf8), std::size_t(length));
    // The start that is read gives the number of the whole text, to the bit.
    const double whole = parseLeadingNumber(text);
    const double start = parseLeadingNumber(text.left(length));
    // QCOMPARE on two doubles is fuzzy and takes 0.0 and -0.0 as equal; their bit patterns differ.
    QCOMPARE(std::bit_cast<std::uint64_t>(start), std::bit_cast<std::uint64_t>(whole));
}

QTEST_GUILESS_MAIN(LeadingNumberTest)
#include "leadingnumber_test.moc"
