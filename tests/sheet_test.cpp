// The calculation sheet, read back from its PDF with poppler's tools as an engineer's reader
// would: one page of the locale's paper, fonts embedded, the inputs, the working and the
// result as the working window shows them.
#include "sheet.h"

#include "report.h"
#include "support/files.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <csignal>
#include <memory>

using namespace tarvo;

namespace {

// What a poppler tool prints for file, or a failure.
QString popplerOutput(const char *tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(QLatin1String(tool));
    if (program.isEmpty())
        qFatal("%s is missing: make test installs poppler-utils", tool);
    // waitForFinished is false both when the tool cannot start and when it runs past 30 seconds.
    // qFatal ends the whole test program here, because QVERIFY returns without a value and so
    // cannot be used in a function that returns a QString.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("%s failed: %s", tool, process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of the PDF at path, its words separated by single spaces.
QString pdfText(const QString &path)
{
    // The "-" makes pdftotext write to standard output. Joining the words with single spaces lets
    // a test match a phrase even where the page breaks it across cells or lines.
    return popplerOutput("pdftotext", {path, QStringLiteral("-")}).simplified();
}

// Values in order: b, h, d', A's, d, As, fy, fc, in mm, mm2 and MPa. The expected figures below
// depend on them.
const SectionData kFirstCase = sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25});

} // namespace

// Qt Test calls init before and cleanup after each test function, and again for each data row, so
// no test sees another's files or locale.
class SheetTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sheetOfAWorkedCaseHoldsTheWholeCalculation();
    void sheetWithoutResultGivesTheReasonAndNoMoment();
    void paperFollowsTheLocale();
    void failedSaveLeavesTheEarlierFile();
    void suggestedNamesSayOrientationAndResult_data();
    void suggestedNamesSayOrientationAndResult();

private:
    QString path(const char *name) const { return m_dir->filePath(QLatin1String(name)); }

    // Held by pointer so that init can replace it; destroying the old QTemporaryDir removes its
    // files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void SheetTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // writeSheetPdf takes no locale and follows the default one, so fixing it keeps the A4 check
    // independent of the machine's settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void SheetTest::cleanup()
{
    // Runs even after a failed check, so paperFollowsTheLocale can switch to the US locale without
    // restoring it.
    QLocale::setDefault(QLocale::system());
}

void SheetTest::sheetOfAWorkedCaseHoldsTheWholeCalculation()
{
    const Calculation calculation = calculate(kFirstCase, SectionType::Tipe1);
    const QString file = path("sheet.pdf");
    const WriteOutcome written = writeSheetPdf(file, calculation);
    QVERIFY2(written.ok, qPrintable(written.error));

    const QString info = popplerOutput("pdfinfo", {file});
    // The newline after the 1 keeps counts such as 10 or 12 from matching.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("595 x 842 pts (A4)")), qPrintable(info));
    // Every font is embedded: the "emb" column of pdffonts says yes on every font line.
    const QStringList fonts = popplerOutput("pdffonts", {file}).split(u'\n', Qt::SkipEmptyParts);
    // pdffonts prints two heading lines first. More than two lines means at least one font is
    // listed; otherwise the loop would check nothing, and sliced(2) needs two entries.
    QVERIFY(fonts.size() > 2);
    for (const QString &font : fonts.sliced(2))
        QVERIFY2(font.contains(QStringLiteral(" yes ")), qPrintable(font));

    const QString text = pdfText(file);
    // Each string is one input row read across: symbol, meaning, value, unit. It doubles as the
    // failure message.
    for (const char *input :
         {"b width of the triangle's base 400 mm", "h height of the triangle 600 mm",
          "d' depth of the compression steel A's 60 mm",
          "A's area of the compression steel 226 mm2", "d depth of the tension steel As 520 mm",
          "As area of the tension steel 942 mm2", "fy yield strength of the steel 400 MPa",
          "fc compressive strength of the concrete 25 MPa"})
        QVERIFY2(text.contains(QLatin1String(input)), input);
    QVERIFY(text.contains(QStringLiteral("Tipe 1: the apex is the compression fibre")));
    QVERIFY(text.contains(QStringLiteral("Mn = 152.12 kN-m")));
    QVERIFY(text.contains(QStringLiteral("Under-reinforced Section")));
    QVERIFY(text.contains(QStringLiteral("under-reinforced up to As = ")));
    // c and a as the working window shows them, from the same rows.
    for (const ReportRow &row : reportRows(calculation.result)) {
        // Comparing through string_view compares characters, not pointers.
        if (row.key == std::string_view("c") || row.key == std::string_view("a")) {
            const QString shown = QStringLiteral("%1 %2").arg(QString::fromStdString(row.text),
                                                              QLatin1String(row.unit));
            QVERIFY2(text.contains(shown), qPrintable(shown));
        }
    }
    // Fixed figures as well, since the loop above would pass if no row had these keys. They agree
    // with each other: 0.85 x 236.56 = 201.08.
    QVERIFY(text.contains(QStringLiteral("236.56 mm")));
    QVERIFY(text.contains(QStringLiteral("201.08 mm")));
}

void SheetTest::sheetWithoutResultGivesTheReasonAndNoMoment()
{
    SectionData s = kFirstCase;
    // A negative steel area leaves the section without a balance, yet the sheet must still be
    // written and show the input as entered.
    s.As = -942;
    const QString file = path("no-result.pdf");
    QVERIFY(writeSheetPdf(file, s, SectionType::Tipe2).ok);
    const QString text = pdfText(file);
    QVERIFY(text.contains(QStringLiteral("No result: no balance")));
    QVERIFY(text.contains(QStringLiteral("As area of the tension steel -942 mm2")));
    QVERIFY(text.contains(QStringLiteral("As is below 0")));
    QVERIFY(!text.contains(QStringLiteral("Mn =")));
    QVERIFY(!text.contains(QStringLiteral("kN-m")));
    QVERIFY(!text.contains(QStringLiteral("Under-reinforced Section")));
}

void SheetTest::paperFollowsTheLocale()
{
    QCOMPARE(sheetPageSize(QLocale(QLocale::English, QLocale::UnitedStates)).id(),
             QPageSize::Letter);
    QCOMPARE(sheetPageSize(QLocale(QLocale::Indonesian, QLocale::Indonesia)).id(), QPageSize::A4);
    QCOMPARE(sheetPageSize(QLocale(QLocale::German, QLocale::Germany)).id(), QPageSize::A4);

    // The checks above pass a locale directly; this part proves that the written file follows the
    // default one. Letter is 8.5 x 11 inches, at 72 points each 612 x 792.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString file = path("letter.pdf");
    QVERIFY(writeSheetPdf(file, kFirstCase, SectionType::Tipe1).ok);
    QVERIFY(popplerOutput("pdfinfo", {file}).contains(QStringLiteral("612 x 792 pts (letter)")));
}

// A write past the file-size limit fails as on a full disk: the user is told why and the sheet
// saved before under that name keeps its bytes.
void SheetTest::failedSaveLeavesTheEarlierFile()
{
    const QString file = path("sheet.pdf");
    const QByteArray earlier("%PDF-1.4 an earlier sheet");
    QVERIFY(test::writeAll(file, earlier));

    // By default this signal kills the process; ignored, it lets the oversized write return an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit tiny = saved;
    // Only the soft limit drops, so it can be raised again without privileges. The earlier 25-byte
    // file was written before this.
    tiny.rlim_cur = 1000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const WriteOutcome written = writeSheetPdf(file, kFirstCase, SectionType::Tipe1);
    // Restored before any check, because a failing QVERIFY returns at once and would leave the
    // limit on later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);

    QVERIFY(!written.ok);
    QVERIFY(!written.error.isEmpty());
    QCOMPARE(test::readAll(file), earlier);
    // Hidden files are listed too, so a leftover temporary file would fail the comparison.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("sheet.pdf")});
}

void SheetTest::suggestedNamesSayOrientationAndResult_data()
{
    // Column names and types must match the QFETCH calls exactly, hence 942.0 rather than 942.
    QTest::addColumn<double>("As");
    QTest::addColumn<int>("tipe");
    QTest::addColumn<QString>("name");
    QTest::newRow("apex up, under-reinforced")
            << 942.0 << 1 << "tipe1-152.12kNm-under-reinforced.pdf";
    // Only As differs from the first row: 3000 instead of 942 mm2 turns the section
    // over-reinforced.
    QTest::newRow("apex up, over-reinforced")
            << 3000.0 << 1 << "tipe1-254.53kNm-over-reinforced.pdf";
    QTest::newRow("base up") << 942.0 << 2 << "tipe2-187.50kNm-under-reinforced.pdf";
    // Without a result the name carries neither moment nor reinforcement class.
    QTest::newRow("no result") << -942.0 << 2 << "tipe2-no-result.pdf";
}

void SheetTest::suggestedNamesSayOrientationAndResult()
{
    QFETCH(double, As);
    QFETCH(int, tipe);
    QFETCH(QString, name);
    SectionData s = kFirstCase;
    s.As = As;
    // 1 selects Tipe1, any other number Tipe2.
    QCOMPARE(suggestedSheetName(calculate(s, tipe == 1 ? SectionType::Tipe1 : SectionType::Tipe2)),
             name);
}

// The class is declared in a .cpp file with Q_OBJECT, so its moc output has to be included here,
// after the class.
QTEST_MAIN(SheetTest)
#include "sheet_test.moc"
