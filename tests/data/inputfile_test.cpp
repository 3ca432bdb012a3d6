// Reading and writing default.txt, and the number text both directions go through.
#include "data/inputfile.h"
#include "data/numbertext.h"

#include "calc/capacity.h"
#include "report/format.h"
#include "support/files.h"
#include "support/fulldisk.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimeZone>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <random>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include <chrono>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

using namespace tarvo;

namespace {

using Values = QList<double>;

Values inputsOf(const SectionData &s)
{
    Values values;
    for (const auto field : kInputFields)
        values.append(s.*field);
    return values;
}

SectionData sectionOf(const Values &v)
{
    std::array<double, 8> inputs{};
    std::copy(v.cbegin(), v.cend(), inputs.begin());
    return sectionWithInputs(inputs);
}

using test::readAll;

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// UTF-16 of an ASCII text, with its byte-order mark.
QByteArray utf16(const QByteArray &ascii, QSysInfo::Endian order)
{
    QByteArray bytes
            = order == QSysInfo::LittleEndian ? QByteArray("\xff\xfe") : QByteArray("\xfe\xff");
    for (const char ch : ascii) {
        if (order == QSysInfo::LittleEndian)
            bytes.append(ch).append('\0');
        else
            bytes.append('\0').append(ch);
    }
    return bytes;
}

#if defined(Q_OS_UNIX)
// Runs body in a child process and gives its exit status, or -1 when it did not exit.
template<typename Body> int inChild(Body body)
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// The text of a set of values as default.txt holds it.
QByteArray fileTextOf(const Values &v)
{
    QByteArray text;
    for (qsizetype i = 0; i < v.size(); ++i) {
        text += QByteArray::fromStdString(numberToText(v[i]));
        text += i == 5 || i == 7 ? "\r\n" : ",";
    }
    return text;
}

// A folder that takes no new file, holding a default.txt that may be written, and a way to
// work there as another user: root passes every permission, so a body that must meet the
// refusal runs as nobody.
class LockedFolder
{
public:
    explicit LockedFolder(const QString &parent)
        : m_folder(parent + QStringLiteral("/locked")),
          m_file(m_folder + QStringLiteral("/default.txt"))
    {
        m_made = QDir().mkdir(m_folder) && test::writeAll(m_file, QByteArray())
                && chmod(parent.toLocal8Bit().constData(), 0755) == 0
                && chmod(m_file.toLocal8Bit().constData(), 0666) == 0
                && chmod(m_folder.toLocal8Bit().constData(), 0555) == 0;
    }
    ~LockedFolder() { chmod(m_folder.toLocal8Bit().constData(), 0755); }
    LockedFolder(const LockedFolder &) = delete;
    LockedFolder &operator=(const LockedFolder &) = delete;

    bool isMade() const { return m_made; }
    const QString &folder() const { return m_folder; }
    const QString &file() const { return m_file; }

    // Makes this process that user, in a child: 0, or 3 when it cannot become the user and 4
    // when the folder still takes new files (there would be nothing to show).
    int becomeOtherUser() const
    {
        const uid_t nobody = 65534;
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0))
            return 3;
        return access(m_folder.toLocal8Bit().constData(), W_OK) == 0 ? 4 : 0;
    }

    // The status of body run in a child process as that user, or that of becomeOtherUser.
    template<typename Body> int asOtherUser(Body body) const
    {
        return inChild([&] {
            const int failed = becomeOtherUser();
            return failed ? failed : body();
        });
    }

private:
    QString m_folder;
    QString m_file;
    bool m_made = false;
};
#endif

} // namespace

class InputFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void parsesLeadingNumber_data();
    void parsesLeadingNumber();
    void parsesStrictNumber_data();
    void parsesStrictNumber();
    void tellsNumberText_data();
    void tellsNumberText();
    void writesNumberText_data();
    void writesNumberText();

    void readsFile_data();
    void readsFile();
    void tellsWhetherTheFileIsReadWhole_data();
    void tellsWhetherTheFileIsReadWhole();
    void backupIsTheTextAsReadByteForByte();
    void backupIsLeftAloneWhereTheFileChangedSinceItWasRead();
    void backupReplacesALinkInItsPlace_data();
    void backupReplacesALinkInItsPlace();
    void temporaryFilesAreNamedAsNoOneNamesAFile_data();
    void temporaryFilesAreNamedAsNoOneNamesAFile();
    void removesOnlyStaleTemporariesOfTheFile_data();
    void removesOnlyStaleTemporariesOfTheFile();
    void reportsShortFile();
    void reportsMissingFile();
    void reportsDirectoryInPlaceOfFile();
    void reportsEmptyFile();
    void readsOnlyTheStartOfALongFile_data();
    void readsOnlyTheStartOfALongFile();
    void leavesWhatIsNotARegularFileAlone_data();
    void leavesWhatIsNotARegularFileAlone();
    void failedWriteOnAFullDiskKeepsTheEarlierFile();
    void writesThroughALinkToTheFile();
    void writesInPlaceWhereTheFolderTakesNoNewFile();
    void writesInPlaceOverAnyOldText_data();
    void writesInPlaceOverAnyOldText();
    void inPlaceWriteThatCannotGrowKeepsTheFile();
    void inPlaceWriteKilledAtAnyMomentLeavesAWholeSet();
    void failedWriteGivesTheSystemsReason_data();
    void failedWriteGivesTheSystemsReason();

    void writesTwoLinesWithCrLf();
    void leavesAFileThatHoldsTheTextAlone_data();
    void leavesAFileThatHoldsTheTextAlone();
    void roundTripsAwkwardValues();
    void usesTheWorkingDirectory();

    void ignoresCommaDecimalLocale();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("default.txt")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void InputFileTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void InputFileTest::parsesLeadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("whole number") << "300" << 300.0;
    QTest::newRow("fraction") << "22.5" << 22.5;
    QTest::newRow("no digit before the point") << ".5" << 0.5;
    QTest::newRow("negative") << "-40" << -40.0;
    QTest::newRow("decimal comma stops the number") << "12,5" << 12.0;
    QTest::newRow("unit after the number") << "25 MPa" << 25.0;
    QTest::newRow("word") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("leading blanks") << "  \t7" << 7.0;
    QTest::newRow("plus sign") << "+3" << 3.0;
    QTest::newRow("exponent") << "1.5e3" << 1500.0;
    QTest::newRow("incomplete exponent") << "2e" << 2.0;
    QTest::newRow("trailing garbage") << "12abc" << 12.0;
    QTest::newRow("infinity is a word") << "inf" << 0.0;
    QTest::newRow("nan is a word") << "nan" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("two signs") << "--5" << 0.0;
    QTest::newRow("hexadecimal is not read") << "0x1A" << 0.0;
    QTest::newRow("beyond the range of a double") << "1e400" << 0.0;
    QTest::newRow("below the range of a double") << "1e-400" << 0.0;
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("\xd9\xa3") << 0.0;
}

void InputFileTest::parsesLeadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(parseLeadingNumber(text), value);
}

void InputFileTest::parsesStrictNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");

    QTest::newRow("whole number") << QByteArray("300") << true << 300.0;
    QTest::newRow("fraction") << QByteArray("22.5") << true << 22.5;
    QTest::newRow("no digit before the point") << QByteArray(".5") << true << 0.5;
    QTest::newRow("no digit after the point") << QByteArray("5.") << true << 5.0;
    QTest::newRow("negative") << QByteArray("-942") << true << -942.0;
    QTest::newRow("negative fraction without leading digit") << QByteArray("-.25") << true << -0.25;
    QTest::newRow("plus sign") << QByteArray("+3") << true << 3.0;
    QTest::newRow("exponent") << QByteArray("1.5e3") << true << 1500.0;
    QTest::newRow("capital exponent with sign") << QByteArray("25E-1") << true << 2.5;
    QTest::newRow("leading zeros") << QByteArray("0012") << true << 12.0;
    QTest::newRow("smallest double") << QByteArray("5e-324") << true << 5e-324;
    QTest::newRow("zero with a huge exponent") << QByteArray("0e-999") << true << 0.0;
    QTest::newRow("decimal comma") << QByteArray("12,5") << false << 0.0;
    QTest::newRow("unit after the number") << QByteArray("25MPa") << false << 0.0;
    QTest::newRow("blank before") << QByteArray(" 7") << false << 0.0;
    QTest::newRow("blank after") << QByteArray("7 ") << false << 0.0;
    QTest::newRow("empty") << QByteArray("") << false << 0.0;
    QTest::newRow("sign alone") << QByteArray("+") << false << 0.0;
    QTest::newRow("two signs") << QByteArray("-+5") << false << 0.0;
    QTest::newRow("point alone") << QByteArray(".") << false << 0.0;
    QTest::newRow("incomplete exponent") << QByteArray("2e") << false << 0.0;
    QTest::newRow("exponent with a fraction") << QByteArray("1e2.5") << false << 0.0;
    QTest::newRow("infinity") << QByteArray("inf") << false << 0.0;
    QTest::newRow("negative infinity") << QByteArray("-infinity") << false << 0.0;
    QTest::newRow("nan") << QByteArray("nan") << false << 0.0;
    QTest::newRow("hexadecimal") << QByteArray("0x1A") << false << 0.0;
    QTest::newRow("beyond the range of a double") << QByteArray("1e400") << false << 0.0;
    QTest::newRow("rounds to zero") << QByteArray("1e-400") << false << 0.0;
    QTest::newRow("zero byte after the number") << QByteArray("5\0", 2) << false << 0.0;
}

void InputFileTest::parsesStrictNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const std::optional<double> parsed
            = parseStrictNumber(std::string_view(text.constData(), std::size_t(text.size())));
    QCOMPARE(parsed.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*parsed, value);
}

void InputFileTest::tellsNumberText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("isNumberText");

    QTest::newRow("whole number") << QByteArray("820") << true;
    QTest::newRow("zero") << QByteArray("0") << true;
    QTest::newRow("negative fraction") << QByteArray("-0.25") << true;
    QTest::newRow("fifteen significant digits") << QByteArray("123456.789012345") << true;
    QTest::newRow("fifteen digits after zeros") << QByteArray("0.0000123456789012345") << true;
    QTest::newRow("smallest plain magnitude") << QByteArray("0.00001") << true;
    QTest::newRow("sixteen significant digits") << QByteArray("1234567.890123456") << false;
    QTest::newRow("sixteen digit whole number") << QByteArray("1234567890123456") << false;
    QTest::newRow("below the plain magnitudes") << QByteArray("0.000001") << false;
    QTest::newRow("negative zero") << QByteArray("-0") << false;
    QTest::newRow("zero at the end of the fraction") << QByteArray("158.0") << false;
    QTest::newRow("leading zero") << QByteArray("012") << false;
    QTest::newRow("no digit before the point") << QByteArray(".5") << false;
    QTest::newRow("point at the end") << QByteArray("5.") << false;
    QTest::newRow("plus sign") << QByteArray("+5") << false;
    QTest::newRow("exponent") << QByteArray("1e3") << false;
    QTest::newRow("word") << QByteArray("abc") << false;
    QTest::newRow("empty") << QByteArray("") << false;
}

// A text said to be the number text of its value is written so; the test may say no to a few
// that are, as to the sixteen digits.
void InputFileTest::tellsNumberText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, isNumberText);
    const std::string_view view(text.constData(), std::size_t(text.size()));
    QCOMPARE(tarvo::isNumberText(view), isNumberText);
    if (isNumberText) {
        const std::optional<double> value = parseStrictNumber(view);
        QVERIFY(value);
        QCOMPARE(QByteArray::fromStdString(numberToText(*value)), text);
    }
}

void InputFileTest::writesNumberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole number has no point") << 300.0 << "300";
    QTest::newRow("fraction") << 22.5 << "22.5";
    QTest::newRow("tenth") << 0.1 << "0.1";
    QTest::newRow("negative") << -40.0 << "-40";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("ten digit area") << 10000000000.0 << "10000000000";
    QTest::newRow("fifteen significant digits") << 123456.789012345 << "123456.789012345";
    QTest::newRow("very large") << 1e300 << "1e+300";
    QTest::newRow("very small") << 1e-7 << "1e-07";
}

void InputFileTest::writesNumberText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(numberToQString(value), text);
}

void InputFileTest::readsFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Values>("values");

    const Values plain{300, 600, 50, 400, 540, 1500, 400, 25};
    QTest::newRow("two lines CR LF")
            << QByteArray("300,600,50,400,540,1500\r\n400,25\r\n") << plain;
    QTest::newRow("two lines LF only") << QByteArray("300,600,50,400,540,1500\n400,25\n") << plain;
    QTest::newRow("no line end at the end")
            << QByteArray("300,600,50,400,540,1500\r\n400,25") << plain;
    QTest::newRow("one line") << QByteArray("300,600,50,400,540,1500,400,25\r\n") << plain;
    QTest::newRow("one value per line")
            << QByteArray("300\r\n600\r\n50\r\n400\r\n540\r\n1500\r\n400\r\n25\r\n") << plain;
    QTest::newRow("ninth value and third line")
            << QByteArray("300,600,50,400,540,1500\r\n400,25,99\r\n1,2,3\r\n") << plain;
    QTest::newRow("blank line between")
            << QByteArray("300,600,50,400,540,1500\r\n\r\n400,25\r\n") << plain;
    QTest::newRow("fractions") << QByteArray("300.5,600,50,400,540,1500\r\n400,22.5\r\n")
                               << Values{300.5, 600, 50, 400, 540, 1500, 400, 22.5};
    QTest::newRow("decimal comma shifts the later values")
            << QByteArray("300,600,50,400,540,1500\r\n400,22,5\r\n")
            << Values{300, 600, 50, 400, 540, 1500, 400, 22};
    QTest::newRow("decimal comma on line one")
            << QByteArray("300,600,50,400,540,1500,5\r\n400,25\r\n")
            << Values{300, 600, 50, 400, 540, 1500, 5, 400};
    QTest::newRow("words and empty fields") << QByteArray("abc,,50 mm,400,540,1500\r\n400,25\r\n")
                                            << Values{0, 0, 50, 400, 540, 1500, 400, 25};
    QTest::newRow("empty last field after a comma") << QByteArray("300,600,50,400,540,1500\r\n400,")
                                                    << Values{300, 600, 50, 400, 540, 1500, 400, 0};
    // What an in-place write leaves for a moment: the old text with the room for a longer new
    // one after it, or the new text over a longer old one whose tail is not yet cut.
    QTest::newRow("zero bytes after the last value")
            << QByteArray("300,600,50,400,540,1500\r\n400,25") + QByteArray(20, '\0') << plain;
    QTest::newRow("zero bytes after the last line end")
            << QByteArray("300,600,50,400,540,1500\r\n400,25\r\n") + QByteArray(20, '\0') << plain;
    QTest::newRow("old tail after the last line end")
            << QByteArray("300,600,50,400,540,1500\r\n400,25\r\n0.75,1500.125,400,22.5\r\n")
            << plain;
    const QByteArray file("300,600,50,400,540,1500\r\n400,25\r\n");
    QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xef\xbb\xbf") + file << plain;
    QTest::newRow("UTF-16 little-endian") << utf16(file, QSysInfo::LittleEndian) << plain;
    QTest::newRow("UTF-16 big-endian") << utf16(file, QSysInfo::BigEndian) << plain;
    QTest::newRow("values just within the read limit")
            << QByteArray(kReadLimit - file.size(), ' ') + file << plain;
}

void InputFileTest::readsFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Values, values);
    writeAll(path(), bytes);

    SectionData s;
    const ReadOutcome outcome = readInputFile(path(), s);
    QVERIFY2(outcome.ok, qPrintable(outcome.error));
    QCOMPARE(outcome.valuesRead, 8);
    QVERIFY(outcome.error.isEmpty());
    QCOMPARE(inputsOf(s), values);

    SectionData fromText;
    const std::string text = bytes.toStdString();
    QVERIFY(readInputText(text, fromText, path()).ok);
    QCOMPARE(inputsOf(fromText), values);
}

void InputFileTest::tellsWhetherTheFileIsReadWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("whole"); // writing the values read loses nothing of the file

    const QByteArray file("300,600,50,400,540,1500\r\n400,25\r\n");
    QTest::newRow("two lines CR LF") << file << true;
    QTest::newRow("two lines LF only") << QByteArray("300,600,50,400,540,1500\n400,25\n") << true;
    QTest::newRow("no line end at the end")
            << QByteArray("300,600,50,400,540,1500\r\n400,25") << true;
    QTest::newRow("one line") << QByteArray("300,600,50,400,540,1500,400,25\r\n") << true;
    QTest::newRow("one value per line")
            << QByteArray("300\r\n600\r\n50\r\n400\r\n540\r\n1500\r\n400\r\n25\r\n") << true;
    QTest::newRow("blank line between")
            << QByteArray("300,600,50,400,540,1500\r\n\r\n400,25\r\n") << true;
    QTest::newRow("blanks around the values")
            << QByteArray(" 300 ,600,\t50,400,540,1500\r\n400 , 25\r\n") << true;
    QTest::newRow("other forms of the same numbers")
            << QByteArray("3e2,600.0,+50,400,540,1500\r\n400,25.\r\n") << true;
    QTest::newRow("fewer values, each whole") << QByteArray("300,600,50\r\n") << true;
    QTest::newRow("empty file") << QByteArray() << true;
    QTest::newRow("zero bytes after the last value")
            << QByteArray("300,600,50,400,540,1500\r\n400,25") + QByteArray(20, '\0') << true;
    QTest::newRow("zero bytes after the last line end") << file + QByteArray(20, '\0') << true;
    QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xef\xbb\xbf") + file << true;
    QTest::newRow("UTF-16 little-endian") << utf16(file, QSysInfo::LittleEndian) << true;

    // The probe's case: the empty field is read as a value, the eight shift, and fc is dropped.
    QTest::newRow("an empty field shifts the values")
            << QByteArray("400,600,60,226,,520,942\r\n400,25") << false;
    QTest::newRow("ninth value and third line")
            << QByteArray("300,600,50,400,540,1500\r\n400,25,99\r\n1,2,3\r\n") << false;
    QTest::newRow("decimal comma")
            << QByteArray("300,600,50,400,540,1500\r\n400,22,5\r\n") << false;
    QTest::newRow("words and empty fields")
            << QByteArray("abc,,50 mm,400,540,1500\r\n400,25\r\n") << false;
    QTest::newRow("empty last field after a comma")
            << QByteArray("300,600,50,400,540,1500\r\n400,") << false;
    QTest::newRow("a comma after the last value")
            << QByteArray("300,600,50,400,540,1500\r\n400,25,\r\n") << false;
    QTest::newRow("a unit after a value")
            << QByteArray("300,600,50,400,540,1500\r\n400 MPa,25\r\n") << false;
    QTest::newRow("a number beyond the range of a double")
            << QByteArray("300,600,50,400,540,1e400\r\n400,25\r\n") << false;
    QTest::newRow("a number that rounds to zero")
            << QByteArray("300,600,50,400,540,1e-400\r\n400,25\r\n") << false;
    QTest::newRow("hexadecimal") << QByteArray("0x1A,600,50,400,540,1500\r\n400,25\r\n") << false;
    QTest::newRow("old tail after the last line end")
            << file + QByteArray("0.75,1500.125,400,22.5\r\n") << false;
    QTest::newRow("fewer values, one a word") << QByteArray("300,abc\r\n") << false;
}

// Whether the values read give back all the file holds is told apart from what is read, which
// stays as it was; the file and its text agree.
void InputFileTest::tellsWhetherTheFileIsReadWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, whole);
    writeAll(path(), bytes);
    SectionData s;
    const ReadOutcome outcome = readInputFile(path(), s);
    QCOMPARE(outcome.whole, whole);
    SectionData fromText;
    QCOMPARE(readInputText(bytes.toStdString(), fromText, path()).whole, whole);
    // A text that is the start of a longer file is never whole.
    QVERIFY(!readInputText(bytes.toStdString(), fromText, path(), true).whole);
}

// The text as read goes to the backup byte for byte, and replaces the one before.
void InputFileTest::backupIsTheTextAsReadByteForByte()
{
    const QString backup = path() + QStringLiteral(".bak");
    const QByteArray odd("400,600,60,226,,520,942\r\n400,25");
    writeAll(path(), odd);
    SectionData s;
    KeepOutcome kept = keepReadText(path(), readInputFile(path(), s).text);
    QVERIFY2(kept.ok, qPrintable(kept.error));
    QVERIFY(!kept.changed);
    QCOMPARE(test::readAll(backup), odd);

    // Longer than the part that is read, with every byte value: copied whole.
    QByteArray large(kReadLimit + 300'000, Qt::Uninitialized);
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = char(i * 7);
    writeAll(path(), large);
    const ReadText read = readInputFile(path(), s).text;
    QVERIFY(read.cutShort);
    kept = keepReadText(path(), read);
    QVERIFY2(kept.ok, qPrintable(kept.error));
    QCOMPARE(test::readAll(backup), large);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // What is no regular file is not replaced.
    QVERIFY(QFile::remove(backup));
    QVERIFY(QDir().mkdir(backup));
    writeAll(path(), odd);
    kept = keepReadText(path(), readInputFile(path(), s).text);
    QVERIFY(!kept.ok);
    QVERIFY(!kept.changed);
    QVERIFY2(kept.error.contains(QStringLiteral("is not a regular file")), qPrintable(kept.error));
    QVERIFY(QFileInfo(backup).isDir());
}

// Two windows read the same file that is not read whole; the first keeps its text and writes
// its values over it. When the second is about to do the same, the file no longer holds what
// it read: the backup the first made, the text both read, stays. So it goes whatever wrote the
// file in between, and also for a file too long to be read whole.
void InputFileTest::backupIsLeftAloneWhereTheFileChangedSinceItWasRead()
{
    const QString backup = path() + QStringLiteral(".bak");
    const QByteArray original("400,600,60,226,,520,942\r\n400,25");
    writeAll(path(), original);
    SectionData first;
    SectionData second;
    const ReadOutcome firstRead = readInputFile(path(), first);
    const ReadOutcome secondRead = readInputFile(path(), second);
    QVERIFY(!firstRead.whole);

    const KeepOutcome firstKept = keepReadText(path(), firstRead.text);
    QVERIFY2(firstKept.ok, qPrintable(firstKept.error));
    QVERIFY(writeInputFile(path(), first).ok);
    const KeepOutcome secondKept = keepReadText(path(), secondRead.text);
    QVERIFY(!secondKept.ok);
    QVERIFY(secondKept.changed);
    QCOMPARE(test::readAll(backup), original);

    // The file removed since: nothing to keep either.
    QVERIFY(QFile::remove(path()));
    QVERIFY(keepReadText(path(), secondRead.text).changed);
    QCOMPARE(test::readAll(backup), original);

    // A long file whose first mebibyte is the same, but whose length is not.
    QByteArray large(kReadLimit + 10, '1');
    writeAll(path(), large);
    const ReadText read = readInputFile(path(), first).text;
    writeAll(path(), large + "2");
    QVERIFY(keepReadText(path(), read).changed);
    QCOMPARE(test::readAll(backup), original);
}

void InputFileTest::backupReplacesALinkInItsPlace_data()
{
    QTest::addColumn<QString>("to"); // where default.txt.bak links to
    QTest::newRow("a link to default.txt") << QStringLiteral("default.txt");
    QTest::newRow("a link to a file elsewhere") << QStringLiteral("elsewhere/kept.txt");
    QTest::newRow("a link to no file") << QStringLiteral("elsewhere/missing.txt");
}

// A link named default.txt.bak is replaced by the backup: nothing is written where it points,
// and the text read is kept whatever the link pointed to.
void InputFileTest::backupReplacesALinkInItsPlace()
{
    TARVO_SKIP_WITHOUT_POSIX("a symbolic link made without privileges");
    QFETCH(QString, to);
    const QString backup = path() + QStringLiteral(".bak");
    const QString target = m_dir->filePath(to);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("elsewhere")));
    const QByteArray theirs("a file of the user's\n");
    if (to.endsWith(QLatin1String("kept.txt")))
        writeAll(target, theirs);
    const QByteArray original("400,600,60,226,520,942\r\n400,25,99\r\n");
    writeAll(path(), original);
    QVERIFY(QFile::link(target, backup));

    SectionData s;
    const ReadOutcome read = readInputFile(path(), s);
    const KeepOutcome kept = keepReadText(path(), read.text);
    QVERIFY2(kept.ok, qPrintable(kept.error));
    QVERIFY(writeInputFile(path(), s).ok);

    QVERIFY(!QFileInfo(backup).isSymLink());
    QCOMPARE(test::readAll(backup), original);
    QCOMPARE(test::readAll(path()), QByteArray("400,600,60,226,520,942\r\n400,25\r\n"));
    if (to.endsWith(QLatin1String("kept.txt")))
        QCOMPARE(test::readAll(target), theirs);
    if (to.endsWith(QLatin1String("missing.txt")))
        QVERIFY(!QFileInfo::exists(target));
}

void InputFileTest::temporaryFilesAreNamedAsNoOneNamesAFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("default.txt") << QStringLiteral("default.txt");
    QTest::newRow("its backup") << QStringLiteral("default.txt.bak");
    QTest::newRow("a sheet") << QStringLiteral("B1.pdf");
}

// The one name a temporary file of a save has: hidden, named for its file, and told apart from
// every other name, those the user may give a copy of the file among them.
void InputFileTest::temporaryFilesAreNamedAsNoOneNamesAFile()
{
    QFETCH(QString, target);
    const QString at = m_dir->filePath(target);
    const QString temporary = temporaryPathFor(at);
    const QFileInfo info(temporary);
    QCOMPARE(info.absolutePath(), QFileInfo(at).absolutePath());
    QVERIFY2(info.fileName().startsWith(u'.' + target + QStringLiteral(".tarvo-")),
             qPrintable(temporary));
    QVERIFY2(info.fileName().endsWith(QStringLiteral(".tmp")), qPrintable(temporary));
    QVERIFY(isTemporaryOf(info.fileName(), target));
    QVERIFY(temporaryPathFor(at) != temporary);
    for (const QString &name :
         {target, target + QStringLiteral(".AbCdEf"), target + QStringLiteral(".backup"),
          target + QStringLiteral(".tarvo-AbCdEf.tmp"), u'.' + target + QStringLiteral(".tmp"),
          u'.' + target + QStringLiteral(".tarvo-AbCdE.tmp"),
          u'.' + target + QStringLiteral(".tarvo-AbCdEfG.tmp"),
          u'.' + target + QStringLiteral(".tarvo-Ab-dEf.tmp"),
          u'.' + target + QStringLiteral(".tarvo-AbCdEf.tmp~"),
          QStringLiteral(".other.txt.tarvo-AbCdEf.tmp")})
        QVERIFY2(!isTemporaryOf(name, target), qPrintable(name));
}

void InputFileTest::removesOnlyStaleTemporariesOfTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minutesOld");
    QTest::addColumn<QString>("kind"); // file, read-only, folder, link, not the user's
    QTest::addColumn<bool>("removed");

    const QString file = QStringLiteral("file");
    QTest::newRow("left by a save cut off")
            << ".default.txt.tarvo-AbCdEf.tmp" << 11 << file << true;
    QTest::newRow("letters and digits") << ".default.txt.tarvo-a1B2c3.tmp" << 60 << file << true;
    QTest::newRow("of the backup") << ".default.txt.bak.tarvo-a1B2c3.tmp" << 60 << file << false;
    QTest::newRow("a save under way") << ".default.txt.tarvo-AbCdEf.tmp" << 0 << file << false;
    QTest::newRow("a save of nine minutes ago")
            << ".default.txt.tarvo-AbCdEf.tmp" << 9 << file << false;
    QTest::newRow("a folder of that name")
            << ".default.txt.tarvo-AbCdEf.tmp" << 60 << QStringLiteral("folder") << false;
    QTest::newRow("a link of that name")
            << ".default.txt.tarvo-AbCdEf.tmp" << 60 << QStringLiteral("link") << false;
    QTest::newRow("another user's file of that name")
            << ".default.txt.tarvo-AbCdEf.tmp" << 60 << QStringLiteral("not the user's") << false;
    QTest::newRow("of a file whose name ends the same")
            << ".my-default.txt.tarvo-AbCdEf.tmp" << 60 << file << false;
    QTest::newRow("the file itself") << "default.txt" << 60 << file << false;
    // Names of the user's that an earlier rule took for temporary files: never removed.
    for (const char *name :
         {"default.txt.AbCdEf", "default.txt.backup", "default.txt.before", "default.txt.020124",
          "default.txt.final1", "default.txt.oldest", "default.txt.bak.backup"})
        QTest::newRow(name) << name << 60 << file << false;
    QTest::newRow("a read-only default.txt.backup")
            << "default.txt.backup" << 60 << QStringLiteral("read-only") << false;
}

void InputFileTest::removesOnlyStaleTemporariesOfTheFile()
{
    TARVO_SKIP_WITHOUT_POSIX("a file aged by utimensat, links and another owner (chown)");
#if defined(Q_OS_UNIX)
    QFETCH(QString, name);
    QFETCH(int, minutesOld);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    const QString at = m_dir->filePath(name);
    const QByteArray text("300,600,50,400,540,1500\r\n400,25\r\n");
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(at));
    } else if (kind == QLatin1String("link")) {
        writeAll(m_dir->filePath(QStringLiteral("values.txt")), text);
        QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("values.txt")), at));
    } else {
        writeAll(at, text);
    }
    if (kind == QLatin1String("read-only"))
        QCOMPARE(chmod(QFile::encodeName(at).constData(), 0444), 0);
    if (kind == QLatin1String("not the user's")) {
        if (lchown(QFile::encodeName(at).constData(), geteuid() + 1, getegid()) != 0)
            QSKIP("another owner takes root (chown)");
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const timespec times[2]{{now.toSecsSinceEpoch() - 60 * minutesOld, 0},
                            {now.toSecsSinceEpoch() - 60 * minutesOld, 0}};
    QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(at).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
    QCOMPARE(removeStaleTemporaries(path(), now), removed ? 1 : 0);
    QCOMPARE(QFileInfo(at).exists() || QFileInfo(at).isSymLink(), !removed);
    if (!removed && kind != QLatin1String("folder") && kind != QLatin1String("link"))
        QCOMPARE(test::readAll(at), text);
#endif
}

void InputFileTest::reportsShortFile()
{
    writeAll(path(), "300,600,50,400,540\r\n");
    SectionData s;
    s.As = -1;
    s.fc = -1;
    const ReadOutcome outcome = readInputFile(path(), s);
    QVERIFY(!outcome.ok);
    QVERIFY(!outcome.missing);
    QCOMPARE(outcome.valuesRead, 5);
    QVERIFY2(outcome.error.contains(QStringLiteral("5 of 8")), qPrintable(outcome.error));
    QCOMPARE(inputsOf(s), (Values{300, 600, 50, 400, 540, -1, 0, -1}));

    SectionData fromText;
    const ReadOutcome textOutcome = readInputText("300,600,50,400,540\r\n", fromText, path());
    QVERIFY(!textOutcome.ok);
    QCOMPARE(textOutcome.valuesRead, 5);
    QCOMPARE(textOutcome.error, outcome.error);
}

void InputFileTest::reportsMissingFile()
{
    SectionData s;
    const ReadOutcome outcome = readInputFile(path(), s);
    QVERIFY(!outcome.ok);
    QVERIFY(outcome.missing);
    QCOMPARE(outcome.valuesRead, 0);
    QVERIFY(!outcome.error.isEmpty());
}

void InputFileTest::reportsDirectoryInPlaceOfFile()
{
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("default.txt")));
    SectionData s;
    const ReadOutcome read = readInputFile(path(), s);
    QVERIFY(!read.ok);
    QVERIFY(!read.missing);
    QVERIFY(!read.error.isEmpty());

    const WriteOutcome write = writeInputFile(path(), s);
    QVERIFY(!write.ok);
    QVERIFY(!write.error.isEmpty());
    QVERIFY(QFileInfo(path()).isDir());
}

void InputFileTest::reportsEmptyFile()
{
    writeAll(path(), QByteArray());
    SectionData s;
    const ReadOutcome outcome = readInputFile(path(), s);
    QVERIFY(!outcome.ok);
    QVERIFY(outcome.readable);
    QVERIFY(outcome.empty);
    QCOMPARE(outcome.valuesRead, 0);
    QVERIFY(outcome.error.contains(QStringLiteral("empty")));
}

void InputFileTest::readsOnlyTheStartOfALongFile_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<int>("valuesRead");

    QTest::newRow("8 GiB of zero bytes") << (qint64(8) << 30) << QByteArray() << 0;
    QTest::newRow("seven values, then zero bytes past the limit")
            << 2 * kReadLimit << QByteArray("1,2,3,4,5,6\r\n7,") << 7;
    // The eighth value starts just before the limit and is cut by it.
    QTest::newRow("value cut by the limit")
            << kReadLimit + 10
            << QByteArray("1,2,3,4,5,6\r\n7,") + QByteArray(kReadLimit - 17, ' ') + "8" << 7;
}

// Only the start of a file is read, however long it is: a file that has not given its values
// within the limit is short, and memory stays flat.
void InputFileTest::readsOnlyTheStartOfALongFile()
{
    QFETCH(qint64, size);
    QFETCH(QByteArray, start);
    QFETCH(int, valuesRead);
    {
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(start), start.size());
        QVERIFY(f.resize(size)); // the rest is a hole of zero bytes
    }
    // The peak memory of the process is measured where the system tells it (getrusage).
#if defined(Q_OS_UNIX)
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
#endif
    SectionData s;
    const ReadOutcome outcome = readInputFile(path(), s);
#if defined(Q_OS_UNIX)
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    QVERIFY2(after.ru_maxrss - before.ru_maxrss < 64 * 1024, "memory grew by over 64 MiB");
#endif

    QVERIFY(!outcome.ok);
    QVERIFY(outcome.readable);
    QVERIFY(!outcome.empty);
    QVERIFY(!outcome.whole);
    QCOMPARE(outcome.valuesRead, valuesRead);
    QVERIFY2(outcome.error.contains(QStringLiteral("first 1 MiB")), qPrintable(outcome.error));
    QCOMPARE(QFileInfo(path()).size(), size);
}

void InputFileTest::leavesWhatIsNotARegularFileAlone_data()
{
    tarvo::test::addNotAFileRows();
}

// A pipe would block the open for ever and a device never ends; neither is read, and a write
// leaves it as it is.
void InputFileTest::leavesWhatIsNotARegularFileAlone()
{
    TARVO_SKIP_WITHOUT_POSIX("a named pipe and links to devices");
    QFETCH(QString, kind);
    QVERIFY(tarvo::test::makeNotAFile(kind, path()));

    SectionData s = sectionOf({1, 2, 3, 4, 5, 6, 7, 8});
    const ReadOutcome read = readInputFile(path(), s);
    QVERIFY(!read.ok);
    QVERIFY(!read.missing);
    QVERIFY(!read.readable);
    QVERIFY2(read.error.contains(QStringLiteral("not a regular file")), qPrintable(read.error));
    QCOMPARE(inputsOf(s), (Values{1, 2, 3, 4, 5, 6, 7, 8}));

    const WriteOutcome write = writeInputFile(path(), s);
    QVERIFY(!write.ok);
    QVERIFY(write.error.contains(QStringLiteral("not a regular file")));
    QVERIFY(tarvo::test::isNotAFileAsMade(kind, path()));
}

// A write that meets a full disk fails, says why, and leaves the file as it was, or, where
// there was none, no file at all. The file-size limit makes any write past 10 bytes fail as a
// full disk does.
void InputFileTest::failedWriteOnAFullDiskKeepsTheEarlierFile()
{
    TARVO_SKIP_WITHOUT_POSIX("a file-size limit (setrlimit)");
    const QByteArray earlier("400,600,60,226,520,942\r\n400,25\r\n");
    writeAll(path(), earlier);
    const QString absent = m_dir->filePath(QStringLiteral("new.txt"));

    auto limit = std::make_unique<test::FileSizeLimit>(10);
    QVERIFY(limit->isSet());
    const WriteOutcome replaced
            = writeInputFile(path(), sectionOf({300, 600, 50, 400, 540, 1500, 400, 22.5}));
    const WriteOutcome created = writeInputFile(absent, sectionOf({1, 2, 3, 4, 5, 6, 7, 8}));
    limit.reset();

    QVERIFY(!replaced.ok);
    QVERIFY(!replaced.error.isEmpty());
    QCOMPARE(readAll(path()), earlier);
    QVERIFY(!created.ok);
    QVERIFY(!QFile::exists(absent));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("default.txt")});
}

void InputFileTest::writesThroughALinkToTheFile()
{
    TARVO_SKIP_WITHOUT_POSIX("a symbolic link made without privileges");
    const QString target = m_dir->filePath(QStringLiteral("values.txt"));
    writeAll(target, "1,2,3,4,5,6\r\n7,8\r\n");
    QVERIFY(QFile::link(target, path()));
    SectionData s;
    QVERIFY(readInputFile(path(), s).ok);
    QCOMPARE(inputsOf(s), (Values{1, 2, 3, 4, 5, 6, 7, 8}));
    s.fc = 25;
    QVERIFY(writeInputFile(path(), s).ok);
    QVERIFY(QFileInfo(path()).isSymLink());
    QCOMPARE(readAll(target), QByteArray("1,2,3,4,5,6\r\n7,25\r\n"));
}

// A file the user may write in a folder where they may not make a new one: the safe save
// has nowhere to put its temporary file, so the file is written in place. Root passes every
// permission, so the write runs as another user.
void InputFileTest::writesInPlaceWhereTheFolderTakesNoNewFile()
{
    TARVO_SKIP_WITHOUT_POSIX("a folder closed to a user other than root (chmod, setuid, fork)");
#if defined(Q_OS_UNIX)
    const QString folder = m_dir->filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkdir(folder));
    const QString file = folder + QStringLiteral("/default.txt");
    writeAll(file, "1,2,3,4,5,6\r\n7,8\r\n");
    const QByteArray folderName = folder.toLocal8Bit();
    const QByteArray fileName = file.toLocal8Bit();
    const bool root = geteuid() == 0;
    const uid_t other = 65534; // nobody
    QCOMPARE(chmod(m_dir->path().toLocal8Bit().constData(), 0755), 0);
    QCOMPARE(chmod(folderName.constData(), 0555), 0);
    QCOMPARE(chmod(fileName.constData(), 0666), 0);

    const int status = inChild([&] {
        if (root && (setgid(other) != 0 || setuid(other) != 0))
            return 3;
        if (access(folderName.constData(), W_OK) == 0)
            return 4; // the folder still takes new files: nothing to show
        return writeInputFile(file, sectionOf({1, 2, 3, 4, 5, 6, 7, 25})).ok ? 0 : 1;
    });
    chmod(folderName.constData(), 0755);
    QCOMPARE(status, 0);
    QCOMPARE(readAll(file), QByteArray("1,2,3,4,5,6\r\n7,25\r\n"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("default.txt")});
#endif
}

void InputFileTest::writesInPlaceOverAnyOldText_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("shorter") << QByteArray("1,2,3,4,5,6\r\n7,8\r\n");
    QTest::newRow("shorter, no line end at the end") << QByteArray("1,2,3,4,5,6\r\n7,8");
    QTest::newRow("longer") << QByteArray("3000.5,6000.25,500.125,4000.0625,5400.5,15000.75\r\n"
                                          "4000.5,220.5\r\n");
    QTest::newRow("UTF-16 with its byte-order mark")
            << utf16("1,2,3,4,5,6\r\n7,8\r\n", QSysInfo::LittleEndian);
    QTest::newRow("long past the values")
            << QByteArray("1,2,3,4,5,6\r\n7,8\r\n") + QByteArray(100000, ' ');
}

// Whatever the file held, written in place it holds the new text, byte for byte.
void InputFileTest::writesInPlaceOverAnyOldText()
{
    TARVO_SKIP_WITHOUT_POSIX("a folder closed to a user other than root (chmod, setuid, fork)");
#if defined(Q_OS_UNIX)
    QFETCH(QByteArray, old);
    const LockedFolder locked(m_dir->path());
    QVERIFY(locked.isMade());
    QVERIFY(test::writeAll(locked.file(), old));
    const Values values{300, 600, 50, 400, 540, 1500, 400, 22.5};
    const int status = locked.asOtherUser(
            [&] { return writeInputFile(locked.file(), sectionOf(values)).ok ? 0 : 1; });
    QCOMPARE(status, 0);
    QCOMPARE(readAll(locked.file()), fileTextOf(values));
    QCOMPARE(QDir(locked.folder()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("default.txt")});
#endif
}

// Where the file cannot grow to the new text's length (the file-size limit stands for a full
// disk), the write fails with the system's reason and leaves the old file byte for byte.
void InputFileTest::inPlaceWriteThatCannotGrowKeepsTheFile()
{
    TARVO_SKIP_WITHOUT_POSIX("a folder closed to a user other than root and a file-size limit");
#if defined(Q_OS_UNIX)
    const LockedFolder locked(m_dir->path());
    QVERIFY(locked.isMade());
    const QByteArray old("1,2,3,4,5,6\r\n7,8\r\n");
    QVERIFY(test::writeAll(locked.file(), old));
    const int status = locked.asOtherUser([&] {
        const test::FileSizeLimit limit(old.size());
        const WriteOutcome written = writeInputFile(
                locked.file(), sectionOf({300, 600, 50, 400, 540, 1500, 400, 22.5}));
        if (written.ok)
            return 1;
        if (written.error != QStringLiteral("File too large")) {
            qWarning("reason: %s", qPrintable(written.error));
            return 2;
        }
        return 0;
    });
    QCOMPARE(status, 0);
    QCOMPARE(readAll(locked.file()), old);
#endif
}

// A program that writes default.txt in place again and again, killed at random moments, never
// leaves less than a whole set of values, and a reader meanwhile never finds less either. The
// two sets differ in length, so the file both grows and shrinks.
void InputFileTest::inPlaceWriteKilledAtAnyMomentLeavesAWholeSet()
{
    TARVO_SKIP_WITHOUT_POSIX("a folder closed to a user other than root, fork and SIGKILL");
#if defined(Q_OS_UNIX)
    const LockedFolder locked(m_dir->path());
    QVERIFY(locked.isMade());
    const Values shortSet{1, 2, 3, 4, 5, 6, 7, 8};
    const Values longSet{300.5, 600.25, 50.125, 400.0625, 540.5, 1500.75, 400.5, 22.5};
    QVERIFY(test::writeAll(locked.file(), fileTextOf(longSet)));

    // Nothing when the file reads as one of the two sets now, or what is wrong.
    const auto badRead = [&]() -> QByteArray {
        SectionData s;
        const ReadOutcome read = readInputFile(locked.file(), s);
        const Values values = inputsOf(s);
        if (read.ok && (values == shortSet || values == longSet))
            return {};
        return read.error.toUtf8();
    };

    std::mt19937 random(20240601); // the same moments every run
    std::uniform_int_distribution<int> microseconds(0, 2000);
    constexpr int kKills = 250;
    int reads = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t pid = fork();
        if (pid == 0) {
            if (const int failed = locked.becomeOtherUser())
                _exit(failed);
            for (int i = 0;; ++i) {
                if (!writeInputFile(locked.file(), sectionOf(i % 2 ? shortSet : longSet)).ok)
                    _exit(1);
            }
        }
        QVERIFY(pid > 0);
        const auto until = std::chrono::steady_clock::now()
                + std::chrono::microseconds(microseconds(random));
        QByteArray bad;
        while (bad.isEmpty() && std::chrono::steady_clock::now() < until) {
            bad = badRead();
            ++reads;
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        QCOMPARE(waitpid(pid, &status, 0), pid);
        QVERIFY2(WIFSIGNALED(status),
                 qPrintable(QStringLiteral("the writer ended with %1").arg(WEXITSTATUS(status))));
        QVERIFY2(bad.isEmpty(), qPrintable(QStringLiteral("read while writing: ") + bad));
        bad = badRead();
        QVERIFY2(bad.isEmpty(), qPrintable(QStringLiteral("after kill %1: ").arg(kill + 1) + bad));
    }
    QVERIFY(reads > kKills);
    QCOMPARE(QDir(locked.folder()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("default.txt")});
#endif
}

void InputFileTest::failedWriteGivesTheSystemsReason_data()
{
    QTest::addColumn<QString>("disk");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("reason");

    // A file-size limit of 10 bytes refuses as a full disk does, with a reason of its own.
    QTest::newRow("default.txt over the file-size limit")
            << QStringLiteral("limit") << 35 << QStringLiteral("File too large");
    QTest::newRow("a sheet over the file-size limit")
            << QStringLiteral("limit") << 100000 << QStringLiteral("File too large");
    QTest::newRow("default.txt on a full disk")
            << QStringLiteral("full") << 35 << QStringLiteral("No space left on device");
    // Part of the file fits: the first write stops short with no reason.
    QTest::newRow("a sheet on a disk with a few free blocks")
            << QStringLiteral("few free blocks") << 100000
            << QStringLiteral("No space left on device");
}

// A save that fails says the system's reason, whether its first write fails or stops short.
void InputFileTest::failedWriteGivesTheSystemsReason()
{
    TARVO_SKIP_WITHOUT_POSIX("a file-size limit (setrlimit) or a full tmpfs");
    QFETCH(QString, disk);
    QFETCH(int, size);
    QFETCH(QString, reason);
    const QByteArray bytes(size, '7');

    WriteOutcome written;
    if (disk == QLatin1String("limit")) {
        const QString path = m_dir->filePath(QStringLiteral("saved"));
        const test::FileSizeLimit limit(10);
        QVERIFY(limit.isSet());
        written = saveWholeFile(path, bytes);
        QVERIFY(!QFile::exists(path));
    } else {
        const test::FullDisk full(disk == QLatin1String("full") ? 0 : 8192);
        if (!full.isFull())
            QSKIP("no tmpfs can be mounted here (it takes root)");
        const QString path = full.filePath(QStringLiteral("saved"));
        written = saveWholeFile(path, bytes);
        QVERIFY(!QFile::exists(path));
    }
    QVERIFY(!written.ok);
    QCOMPARE(written.error, reason);
}

void InputFileTest::writesTwoLinesWithCrLf()
{
    writeAll(path(), "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\r\n");
    QVERIFY(writeInputFile(path(), sectionOf({300, 600, 50, 400, 540, 1500, 400, 22.5})).ok);
    QCOMPARE(readAll(path()), QByteArray("300,600,50,400,540,1500\r\n400,22.5\r\n"));
}

void InputFileTest::leavesAFileThatHoldsTheTextAlone_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("written");
    QTest::newRow("the very text")
            << QByteArray("300,600,50,400,540,1500\r\n400,22.5\r\n") << false;
    QTest::newRow("the same values with LF line ends")
            << QByteArray("300,600,50,400,540,1500\n400,22.5\n") << true;
    QTest::newRow("the text and more after it")
            << QByteArray("300,600,50,400,540,1500\r\n400,22.5\r\n\r\n") << true;
    QTest::newRow("one byte of the text other")
            << QByteArray("300,600,50,400,540,1500\r\n400,22.6\r\n") << true;
}

// The file is not written again when it holds the very text already, so a start, which
// writes the values it has just read, waits for no disk; any other file is written.
void InputFileTest::leavesAFileThatHoldsTheTextAlone()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, written);
    writeAll(path(), before);
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6), QTimeZone::utc());
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    QVERIFY(writeInputFile(path(), sectionOf({300, 600, 50, 400, 540, 1500, 400, 22.5})).ok);
    QCOMPARE(readAll(path()), QByteArray("300,600,50,400,540,1500\r\n400,22.5\r\n"));
    QCOMPARE(QFileInfo(path()).lastModified().toUTC() != old, written);
}

void InputFileTest::roundTripsAwkwardValues()
{
    const Values awkward{0.1, 1.0 / 3.0, -40, 123456.789012345, 1e-300, 1e300, 5e-324, -0.0};
    QVERIFY(writeInputFile(path(), sectionOf(awkward)).ok);
    SectionData s;
    QVERIFY(readInputFile(path(), s).ok);
    QCOMPARE(inputsOf(s), awkward);
}

void InputFileTest::usesTheWorkingDirectory()
{
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    SectionData s = sectionOf({1, 2, 3, 4, 5, 6, 7, 8});
    const WriteOutcome written = saveData(s);
    SectionData back;
    const ReadOutcome read = bacaData(back);
    QDir::setCurrent(before);
    QVERIFY(written.ok);
    QVERIFY(read.ok);
    QCOMPARE(readAll(path()), QByteArray("1,2,3,4,5,6\r\n7,8\r\n"));
    QCOMPARE(inputsOf(back), inputsOf(s));
}

// A Qt program adopts the user's locale; Indonesian and German write a decimal comma. Neither
// the file nor the moment may follow it.
void InputFileTest::ignoresCommaDecimalLocale()
{
    // The C library's names on Linux, then on Windows.
    const char *names[]
            = {"id_ID.UTF-8", "de_DE.UTF-8", "Indonesian_Indonesia.1252", "German_Germany.1252"};
    const char *found = nullptr;
    for (const char *name : names) {
        if (std::setlocale(LC_ALL, name)) {
            found = name;
            break;
        }
    }
    QVERIFY2(found, "no comma-decimal locale is installed (make deps generates one)");
#if !defined(Q_OS_WIN)
    // The C++ library of mingw-w64 has no locale but "C".
    std::locale::global(std::locale(found));
#endif
    QLocale::setDefault(QLocale(QLocale::German));

    writeAll(path(), "300.5,600,50,400,540,1500\r\n400,22.5\r\n");
    SectionData s;
    const ReadOutcome read = readInputFile(path(), s);
    const WriteOutcome written = writeInputFile(path(), s);
    const std::string moment = formatMoment(152.1192);
    const double parsed = parseLeadingNumber(QStringLiteral("22.5"));

    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());

    QVERIFY(read.ok);
    QCOMPARE(inputsOf(s), (Values{300.5, 600, 50, 400, 540, 1500, 400, 22.5}));
    QVERIFY(written.ok);
    QCOMPARE(readAll(path()), QByteArray("300.5,600,50,400,540,1500\r\n400,22.5\r\n"));
    QCOMPARE(moment, std::string("152.12"));
    QCOMPARE(parsed, 22.5);
}

QTEST_GUILESS_MAIN(InputFileTest)
#include "inputfile_test.moc"
