// The calculation sheet, read back from its PDF with poppler's tools as an engineer's reader
// would: one page of the locale's paper where it fits, fonts embedded, the inputs, the working
// and the result as the working window shows them, nothing cut off, the title block, and the
// drawing under one heading with its scale.
#include "sheet/sheet.h"

#include "data/calctext.h"
#include "draw/designchart.h"
#include "data/language.h"
#include "report/format.h"
#include "report/rows.h"
#include "report/sheettexts.h"
#include "report/vocabulary.h"
#include "support/rows.h"
#include "support/sections.h"
#include "support/composedtexts.h"
#include "support/files.h"
#include "support/layoutchecks.h"
#include "support/pdftext.h"

#include <QBuffer>
#include <QImage>
#include <QCoreApplication>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <cmath>
#include <memory>
#include <optional>

using namespace tarvo;
using tarvo::test::pdfText;
using tarvo::test::pdfToText;
using tarvo::test::popplerOutput;

Q_DECLARE_METATYPE(tarvo::SheetDetails)

namespace {

// A sheet and a chart show the check's curve, which a calculation holds when asked for.
constexpr CalculationOptions kWithChart{.curve = true};

// The text of the PDF at path with its lines as they stand on the page.
QString layoutText(const QString &path)
{
    return pdfToText(path, {QStringLiteral("-layout")});
}

const SectionData kFirstCase = sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25});

// The verdict the sheet of calculation states, of the calculation it shows (to its code where it
// has a check), as the report words it.
QString sheetVerdictOf(const Calculation &calculation)
{
    const Calculation shown = calculation.design && !calculation.rulesOf
            ? calculationToCode(calculation)
            : calculation;
    return engineersText(calcText(sheetVerdictText(shown, buildReport(shown))));
}

using Inputs = std::array<double, kInputCount>;

// Whether text holds part, with the words broken at their hyphens or after a slash at the end of
// a line read joined.
bool holds(QString text, QString part)
{
    text.remove(u'-').replace(QStringLiteral("/ "), QStringLiteral("/"));
    return text.contains(part.remove(u'-'));
}

// The sheet's rule of the minimum tension steel to code, with its clauses, in English.
QString minimumSteelRule(DesignCode code)
{
    const CodeClauses &clauses = designCodeInfo(code).clauses;
    return QStringLiteral("Minimum tension steel (%1; %2): φMn ≥ 1.2·Mcr, or with Mu As ≥ 4/3·As,s")
            .arg(QString::fromUtf8(clauses.minimumSteel),
                 QString::fromUtf8(clauses.minimumSteelClauses));
}

// The text of one page of the PDF at path.
QString pageText(const QString &path, int page)
{
    const QString number = QString::number(page);
    return pdfToText(path, {QStringLiteral("-f"), number, QStringLiteral("-l"), number})
            .simplified();
}

int pageCount(const QString &path)
{
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                                  .match(popplerOutput("pdfinfo", {path}));
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

// The words of the PDF at path that stand outside the margins of its pages (those of the sheet's
// page layout, 15 mm and 10 mm at the foot, with half a point for the rounding of the boxes), as
// "word at y": what would be cut by the paper's edge or run into the margin.
QStringList wordsOutsideTheMargins(const QString &path)
{
    const QString boxes = pdfToText(path, {QStringLiteral("-bbox")});
    const QMarginsF margins = tarvo::sheetPageLayout().margins(QPageLayout::Point);
    const auto lessRounding = [](double points) { return points - 0.5; };
    QStringList outside;
    static const QRegularExpression page(
            QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    static const QRegularExpression word(
            QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                           "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    double width = 0;
    double height = 0;
    for (const QString &line : boxes.split(u'\n')) {
        const QRegularExpressionMatch p = page.match(line);
        if (p.hasMatch()) {
            width = p.captured(1).toDouble();
            height = p.captured(2).toDouble();
            continue;
        }
        const QRegularExpressionMatch w = word.match(line);
        if (!w.hasMatch())
            continue;
        if (w.captured(1).toDouble() < lessRounding(margins.left())
            || w.captured(2).toDouble() < lessRounding(margins.top())
            || w.captured(3).toDouble() > width - lessRounding(margins.right())
            || w.captured(4).toDouble() > height - lessRounding(margins.bottom()))
            outside << QStringLiteral("%1 at %2").arg(w.captured(5), w.captured(2));
    }
    return outside;
}

// A full title block as an Indonesian firm fills it: long names with their titles.
SheetDetails longIndonesianDetails()
{
    SheetDetails details;
    details.firm = QStringLiteral("PT Konsultan Rekayasa Struktur Nusantara Sejahtera Abadi");
    details.project = QStringLiteral("Pembangunan Gedung Rumah Sakit Umum Daerah Kabupaten "
                                     "Sidoarjo Tahap II, Blok C Lantai 3 sampai Lantai 5");
    details.beam = QStringLiteral("BS-3 (as C/4–5), balok segitiga tepi atap");
    details.document = QStringLiteral("DED/RSUD-SDA/STR/2027/BLK-C/KAL-031");
    details.revision = QStringLiteral("Rev. 0 – Untuk Persetujuan Konsultan Pengawas");
    details.date = QStringLiteral("4 Januari 2027");
    details.designer = QStringLiteral("Ir. Bambang Sulistyo Wibowo Hadiningrat, S.T., M.T., IPM");
    details.checker = QStringLiteral("Dr. Ir. Siti Nurhaliza Purnamasari Kusumawardhani, M.Eng.");
    details.approver = QStringLiteral("Prof. Dr. Ir. Hendrawan Setiabudi Kartanegara, M.Sc.");
    return details;
}

} // namespace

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
    void resultAndEveryWarningAreOnTheSheet_data();
    void resultAndEveryWarningAreOnTheSheet();
    void timeIsLocalWithItsOffsetFromUtc_data();
    void timeIsLocalWithItsOffsetFromUtc();
    void drawingHasOneHeadingWithItsScale_data();
    void drawingHasOneHeadingWithItsScale();
    void drawingOnTheSheetStandsClear_data();
    void drawingOnTheSheetStandsClear();
    void titleBlockGivesTheDetails();
    void bidiControlsInTheDetailsReorderNothing();
    void emptyDetailsAreLeftBlank();
    void titleFieldIsOneLine_data();
    void titleFieldIsOneLine();
    void titleBlockNeverPushesTheResultOffTheFirstPage_data();
    void titleBlockNeverPushesTheResultOffTheFirstPage();
    void designCheckIsOnTheSheet_data();
    void designCheckIsOnTheSheet();
    void designCheckWithEveryWarningKeepsTheVerdicts_data();
    void designCheckWithEveryWarningKeepsTheVerdicts();
    void designChartFollowsTheCheck_data();
    void designChartFollowsTheCheck();
    void chartOfACalculationMadeWithoutTheCurveHasItsCurves();
    void sheetWithoutDesignCheckHasNone();
    void codesCautionsAreAmongTheWarnings();
    void sheetToACodeIsOneCalculation_data();
    void sheetToACodeIsOneCalculation();
    void limitsAreOnPageOneInOneLine_data();
    void limitsAreOnPageOneInOneLine();
    void clausesOfTheCodeAreOnTheSheet_data();
    void clausesOfTheCodeAreOnTheSheet();
    void numbersAreWrittenAsOnPaper_data();
    void numbersAreWrittenAsOnPaper();
    void methodStatesTheCalculationsConstants();
    void sheetSpeaksTheLanguageInPlace_data();
    void sheetSpeaksTheLanguageInPlace();
    void titleAndVerdictAreInTheLanguageInPlace_data();
    void titleAndVerdictAreInTheLanguageInPlace();
    void composedTextsAreInTheLanguageInPlace_data();
    void composedTextsAreInTheLanguageInPlace();
    void paperFollowsTheLocaleNotTheLanguage();
    void pagesAreAsTheHelpSays_data();
    void pagesAreAsTheHelpSays();
    void sheetOfLongIndonesianNamesReadsWhole_data();
    void sheetOfLongIndonesianNamesReadsWhole();

private:
    QString path(const char *name) const { return m_dir->filePath(QLatin1String(name)); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void SheetTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void SheetTest::cleanup()
{
    QLocale::setDefault(QLocale::system());
    setLanguage(Language::English);
}

void SheetTest::sheetOfAWorkedCaseHoldsTheWholeCalculation()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    const Calculation calculation = calculate(kFirstCase, SectionType::Tipe1);
    const QString file = path("sheet.pdf");
    const WriteOutcome written = writeSheetPdf(file, calculation);
    QVERIFY2(written.ok, qPrintable(written.error));

    const QString info = popplerOutput("pdfinfo", {file});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("595 x 842 pts (A4)")), qPrintable(info));
    // Every font is embedded: the "emb" column of pdffonts says yes on every font line.
    const QStringList fonts = popplerOutput("pdffonts", {file}).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(fonts.size() > 2);
    for (const QString &font : fonts.sliced(2))
        QVERIFY2(font.contains(QStringLiteral(" yes ")), qPrintable(font));

    const QString text = pdfText(file);
    for (const char *input :
         {"b width of the triangle's base 400 mm", "h height of the triangle 600 mm",
          "d' depth of the compression steel A's 60 mm",
          "A's area of the compression steel 226 mm²", "d depth of the tension steel As 520 mm",
          "As area of the tension steel 942 mm²", "fy yield strength of the steel 400 MPa",
          "fc′ compressive strength of the concrete 25 MPa"})
        QVERIFY2(text.contains(QString::fromUtf8(input)), input);
    QVERIFY(text.contains(QStringLiteral("Tipe 1: the apex is the compression fibre")));
    QVERIFY(text.contains(QStringLiteral("Mn = 152.12 kN·m")));
    QVERIFY(text.contains(QStringLiteral("Under-reinforced Section")));
    QVERIFY(text.contains(QStringLiteral("under-reinforced up to As = ")));
    // c and a as the working window shows them, from the same rows.
    for (const Row &row : test::workingRows(calculation.result)) {
        if (row.id == RowId::C || row.id == RowId::A) {
            const QString shown = QStringLiteral("%1 %2").arg(QString::fromStdString(rowText(row)),
                                                              shownUnit(row.info().unit));
            QVERIFY2(text.contains(shown), qPrintable(shown));
        }
    }
    QVERIFY(text.contains(QStringLiteral("236.56 mm")));
    QVERIFY(text.contains(QStringLiteral("201.08 mm")));
}

void SheetTest::sheetWithoutResultGivesTheReasonAndNoMoment()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    SectionData s = kFirstCase;
    s.As = -942;
    const QString file = path("no-result.pdf");
    QVERIFY(writeSheetPdf(file, s, SectionType::Tipe2).ok);
    const QString text = pdfText(file);
    QVERIFY(text.contains(QStringLiteral("No result: no balance")));
    QVERIFY(text.contains(QStringLiteral("As area of the tension steel -942 mm²")));
    QVERIFY(text.contains(QStringLiteral("As is below 0")));
    QVERIFY(!text.contains(QStringLiteral("Mn =")));
    QVERIFY(!text.contains(QStringLiteral("kN·m")));
    QVERIFY(!text.contains(QStringLiteral("Under-reinforced Section")));
}

void SheetTest::paperFollowsTheLocale()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QCOMPARE(sheetPageSize(QLocale(QLocale::English, QLocale::UnitedStates)).id(),
             QPageSize::Letter);
    QCOMPARE(sheetPageSize(QLocale(QLocale::Indonesian, QLocale::Indonesia)).id(), QPageSize::A4);
    QCOMPARE(sheetPageSize(QLocale(QLocale::German, QLocale::Germany)).id(), QPageSize::A4);

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString file = path("letter.pdf");
    QVERIFY(writeSheetPdf(file, kFirstCase, SectionType::Tipe1).ok);
    QVERIFY(popplerOutput("pdfinfo", {file}).contains(QStringLiteral("612 x 792 pts (letter)")));
}

// A write past the file-size limit fails as on a full disk: the user is told why and the sheet
// saved before under that name keeps its bytes.
void SheetTest::failedSaveLeavesTheEarlierFile()
{
    TARVO_SKIP_WITHOUT_POSIX("a file-size limit (setrlimit)");
    const QString file = path("sheet.pdf");
    const QByteArray earlier("%PDF-1.4 an earlier sheet");
    QVERIFY(test::writeAll(file, earlier));

    auto limit = std::make_unique<test::FileSizeLimit>(1000);
    QVERIFY(limit->isSet());
    const WriteOutcome written = writeSheetPdf(file, kFirstCase, SectionType::Tipe1);
    limit.reset();

    QVERIFY(!written.ok);
    QVERIFY(!written.error.isEmpty());
    QCOMPARE(test::readAll(file), earlier);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("sheet.pdf")});
}

void SheetTest::suggestedNamesSayOrientationAndResult_data()
{
    QTest::addColumn<double>("As");
    QTest::addColumn<int>("tipe");
    QTest::addColumn<QString>("name");
    QTest::newRow("apex up, under-reinforced")
            << 942.0 << 1 << "tipe1-152.12kNm-under-reinforced.pdf";
    QTest::newRow("apex up, over-reinforced")
            << 3000.0 << 1 << "tipe1-254.53kNm-over-reinforced.pdf";
    QTest::newRow("base up") << 942.0 << 2 << "tipe2-187.50kNm-under-reinforced.pdf";
    QTest::newRow("no result") << -942.0 << 2 << "tipe2-no-result.pdf";
}

void SheetTest::suggestedNamesSayOrientationAndResult()
{
    QFETCH(double, As);
    QFETCH(int, tipe);
    QFETCH(QString, name);
    SectionData s = kFirstCase;
    s.As = As;
    QCOMPARE(suggestedSheetName(calculate(s, tipe == 1 ? SectionType::Tipe1 : SectionType::Tipe2)),
             name);
}

void SheetTest::resultAndEveryWarningAreOnTheSheet_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<int>("tipe");
    QTest::addColumn<bool>("letter");
    QTest::addColumn<bool>("onePage");
    const struct
    {
        const char *name;
        Inputs inputs;
        int tipe;
        bool onePage;
    } cases[] = {
            {"worked section, apex up", {400, 600, 60, 226, 520, 942, 400, 25}, 1, true},
            {"worked section, base up", {400, 600, 60, 226, 520, 942, 400, 25}, 2, true},
            {"three warnings: A's below the section, negative and not above As",
             {400, 600, 650, -226, 520, 942, 400, 25},
             1,
             false},
            {"the warning of three lines: a block deeper than the section",
             {400, 600, 60, 226, 1500, 20000, 400, 25},
             1,
             false},
            {"all ten warnings, with a result", {400, -600, -10, -226, -20, -942, 0, 0}, 1, false},
            {"nine warnings and no result", {400, -600, -10, -226, -20, -942, -400, -25}, 2, false},
            {"no result without a warning", {400, 600, 60, 226, 0, 942, 400, 25}, 1, true},
    };
    for (const auto &c : cases) {
        for (const bool letter : {false, true}) {
            QTest::addRow("%s, %s", c.name, letter ? "Letter" : "A4")
                    << c.inputs << c.tipe << letter << c.onePage;
        }
    }
}

// The moment and the verdict (or the reason there is none) stand whole on the first page, every
// warning and every working value is on the sheet, and no word runs past the margins: what does
// not fit on the first page goes on to the next, and the worked section keeps to one page.
void SheetTest::resultAndEveryWarningAreOnTheSheet()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QFETCH(Inputs, inputs);
    QFETCH(int, tipe);
    QFETCH(bool, letter);
    QFETCH(bool, onePage);
    if (letter)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const Calculation calculation = calculate(sectionWithInputs(inputs),
                                              tipe == 1 ? SectionType::Tipe1 : SectionType::Tipe2);
    const QString file = path("sheet.pdf");
    QVERIFY(writeSheetPdf(file, calculation).ok);

    QVERIFY(popplerOutput("pdfinfo", {file})
                    .contains(letter ? QStringLiteral("612 x 792 pts (letter)")
                                     : QStringLiteral("595 x 842 pts (A4)")));
    const int pages = pageCount(file);
    if (onePage)
        QCOMPARE(pages, 1);
    QVERIFY(pages >= 1);
    const QStringList outside = wordsOutsideTheMargins(file);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral(", "))));

    const CapacityResult &r = calculation.result;
    const QString first = pageText(file, 1);
    if (r.hasResult) {
        QVERIFY2(first.contains(QStringLiteral("Result Mn = %1 kN·m %2")
                                        .arg(QString::fromStdString(momentText(r)),
                                             sheetVerdictOf(calculation))),
                 qPrintable(first));
    } else {
        // The heading and the reason, which a reader may take apart from it.
        QVERIFY(first.contains(QStringLiteral("Result ")));
        QVERIFY(first.contains(QString::fromStdString(englishText(statusText(r)))));
        QVERIFY(!first.contains(QStringLiteral("kN·m")));
    }
    const QString all = pdfText(file);
    for (const InputWarning warning : calculation.warnings) {
        const QString sentence = engineersText(QString::fromUtf8(warningText(warning)));
        QVERIFY2(all.contains(sentence), qPrintable(sentence));
    }
    // A table is read column by column, so each cell on its own; without a result the sheet
    // has no working. Forces stand in kN but the net force, which the search takes to 0.0001 N,
    // as a power of ten.
    for (const Row &row : r.hasResult ? test::workingRows(r) : std::vector<Row>()) {
        // The search's figures stand in the line below the table, the moment in the result.
        if (row.id == RowId::Passes || row.id == RowId::DeltaF || row.id == RowId::MnNmm
            || row.id == RowId::Mn) {
            if (row.id == RowId::MnNmm)
                QVERIFY(!all.contains(QStringLiteral("N·mm")));
            continue;
        }
        // A bar's state in the words a checker reads: in tension or in compression, yielded or
        // not.
        const auto state = [](const SteelLayer &layer) {
            return QStringLiteral("in %1, %2")
                    .arg(QLatin1String(layer.compressed ? "compression" : "tension"),
                         QLatin1String(layer.yielded ? "yielded" : "not yielded"));
        };
        const bool force = std::string_view(row.info().unit) == "N";
        const QString value = row.id == RowId::StateS ? state(r.working.tension)
                : row.id == RowId::StateSPrime        ? state(r.working.compression)
                : force ? QString::number(row.value.number / 1000, 'f', 2)
                        : QString::fromStdString(powerOfTenText(rowText(row)));
        for (const QString &cell : {engineersText(calcText(row.meaning)), value})
            QVERIFY2(all.contains(cell), qPrintable(cell));
    }
    if (r.hasResult) {
        const QString search
                = QStringLiteral("Search by bisection: n = %1 passes; at the last, "
                                 "ΔF = ΣT − ΣC = %2 N.")
                          .arg(r.passes)
                          .arg(QString::fromStdString(formatPowerOfTen(r.working.deltaF, 3)));
        QVERIFY2(all.contains(search), qPrintable(search));
    }
    // A sheet of more pages says so on each, and on each page before the last where it goes on.
    for (int page = 1; page <= pages && pages > 1; ++page) {
        const QString text = pageText(file, page);
        QVERIFY(text.contains(QStringLiteral("Sheet %1 of %2").arg(page).arg(pages)));
        if (page < pages)
            QVERIFY(text.contains(QStringLiteral("Continued on page %1.").arg(page + 1)));
        // Every page under the whole title block.
        QVERIFY(text.startsWith(QStringLiteral("Doubly reinforced triangular beam: flexural "
                                               "strength Triangle beam with double rebar ")));
        QVERIFY(text.contains(QStringLiteral("Approved by:")));
    }
}

void SheetTest::timeIsLocalWithItsOffsetFromUtc_data()
{
    QTest::addColumn<QByteArray>("zone"); // a zone's name, or none for the offset alone
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("indonesian");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("date");
    QTest::newRow("Jakarta by its name")
            << QByteArray("Asia/Jakarta") << 0 << false << "23 December 2026, 19:22 WIB"
            << "23 December 2026";
    QTest::newRow("Jakarta by its name, in Indonesian")
            << QByteArray("Asia/Jakarta") << 0 << true << "23 Desember 2026, 19.22 WIB"
            << "23 Desember 2026";
    QTest::newRow("seven hours ahead, a zone without a name")
            << QByteArray() << 7 * 3600 << false << "23 December 2026, 19:22 UTC+07:00"
            << "23 December 2026";
    QTest::newRow("an offset with minutes")
            << QByteArray() << 5 * 3600 + 30 * 60 << false << "23 December 2026, 19:22 UTC+05:30"
            << "23 December 2026";
    QTest::newRow("behind UTC") << QByteArray() << -(3 * 3600 + 30 * 60) << true
                                << "23 Desember 2026, 19.22 UTC-03:30"
                                << "23 Desember 2026";
    QTest::newRow("UTC itself") << QByteArray("UTC") << 0 << false << "23 December 2026, 19:22 UTC"
                                << "23 December 2026";
}

// The sheet gives the time it was made as the clock on the wall read it, in the language's form,
// with its zone's name or its offset; the title block's date, unless one is given, is that day.
void SheetTest::timeIsLocalWithItsOffsetFromUtc()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QFETCH(QByteArray, zone);
    QFETCH(int, offset);
    QFETCH(bool, indonesian);
    QFETCH(QString, text);
    QFETCH(QString, date);
    if (indonesian)
        QVERIFY(setLanguage(Language::Indonesian));
    const QTimeZone timeZone = zone.isEmpty() ? QTimeZone(offset) : QTimeZone(zone);
    QVERIFY(timeZone.isValid());
    const QDateTime made(QDate(2026, 12, 23), QTime(19, 22, 41), timeZone);
    QCOMPARE(sheetTimeText(made), text);
    QCOMPARE(sheetDateText(made), date);
    const QString file = path("sheet.pdf");
    QVERIFY(test::writeAll(file, sheetPdf(calculate(kFirstCase, SectionType::Tipe1), made)));
    const QString sheetText = pdfText(file);
    QVERIFY2(sheetText.contains(text), qPrintable(sheetText));
    QVERIFY(sheetText.contains(QStringLiteral(" %1 ").arg(date)));

    // Made now, it is the local time.
    const QDateTime now = QDateTime::currentDateTime();
    QVERIFY(sheetTimeText(now).contains(
            now.toString(indonesian ? QStringLiteral("HH.mm") : QStringLiteral("HH:mm"))));
}

void SheetTest::drawingHasOneHeadingWithItsScale_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<int>("tipe");
    QTest::addColumn<QString>("heading");
    // The section, 600 mm deep, is 60 mm on the page at 1:10; 1:5 would take 120 mm. With As
    // below it at 1500 mm the drawing shows 1028 mm of depth: 51 mm at 1:20, 103 mm at 1:10.
    QTest::newRow("apex up") << Inputs{400, 600, 60, 226, 520, 942, 400, 25} << 1
                             << "Section at equilibrium, c = 236.56 mm (scale 1:10)";
    QTest::newRow("base up") << Inputs{400, 600, 60, 226, 520, 942, 400, 25} << 2
                             << "Section at equilibrium, c = 55.78 mm (scale 1:10)";
    QTest::newRow("a deep neutral axis") << Inputs{400, 600, 60, 226, 1500, 20000, 400, 25} << 1
                                         << "Section at equilibrium, c = 1028.40 mm (scale 1:20)";
}

// The drawing is the section at equilibrium, with its neutral-axis depth and its scale in one
// heading; its values carry their dimensions.
void SheetTest::drawingHasOneHeadingWithItsScale()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QFETCH(Inputs, inputs);
    QFETCH(int, tipe);
    QFETCH(QString, heading);
    const QString file = path("sheet.pdf");
    QVERIFY(writeSheetPdf(file, sectionWithInputs(inputs),
                          tipe == 1 ? SectionType::Tipe1 : SectionType::Tipe2)
                    .ok);
    const QString text = pdfText(file);
    QVERIFY2(text.contains(heading), qPrintable(text));
    QCOMPARE(text.count(QStringLiteral("Section at")), 1);
    QVERIFY(!text.contains(QStringLiteral("balance, to scale")));
    QVERIFY(!text.contains(QStringLiteral("Section, Tipe")));
    for (const char *value : {"b = 400 mm", "h = 600 mm", "d' = 60 mm"})
        QVERIFY2(text.contains(QLatin1String(value)), value);
}

void SheetTest::drawingOnTheSheetStandsClear_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<int>("tipe");
    QTest::addColumn<double>("widthMm");
    const struct
    {
        const char *name;
        Inputs inputs;
        int tipe;
    } cases[] = {
            {"worked section, apex up", {400, 600, 60, 226, 520, 942, 400, 25}, 1},
            {"worked section, base up", {400, 600, 60, 226, 520, 942, 400, 25}, 2},
            {"A's on the neutral axis", {400, 600, 271, 226, 520, 942, 400, 25}, 1},
            {"A's below the section", {400, 600, 650, 226, 520, 942, 400, 25}, 1},
            {"shallow block, base up", {400, 600, 60, 226, 520, 300, 400, 25}, 2},
            // At the height its scale needs, 1:10 for 380 mm, the texts of its five depths
            // would have no room.
            {"shallow section with five depths close together",
             {540, 380, 130, 3120, 355, 780, 440, 31},
             1},
            {"As below the drawing's reach", {400, 600, 60, 226, 1500, 20000, 400, 25}, 1},
    };
    // The width of the page within its margins: A4 and Letter.
    for (const auto &c : cases) {
        QTest::addRow("%s, A4", c.name) << c.inputs << c.tipe << 210.0 - 30;
        QTest::addRow("%s, Letter", c.name) << c.inputs << c.tipe << 215.9 - 30;
    }
}

// The drawing on the sheet is at a standard scale, no higher than its most, and every text in it
// stands clear of the others and of every line.
void SheetTest::drawingOnTheSheetStandsClear()
{
    QFETCH(Inputs, inputs);
    QFETCH(int, tipe);
    QFETCH(double, widthMm);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QPdfWriter page(&buffer);
    page.setResolution(600);
    const double mm = 600 / 25.4;
    const SectionDrawingLayout layout
            = sheetDrawingLayout(calculate(sectionWithInputs(inputs),
                                           tipe == 1 ? SectionType::Tipe1 : SectionType::Tipe2),
                                 page, widthMm * mm);
    QVERIFY(!layout.geometry.scaleText().isEmpty());
    QVERIFY(layout.geometry.rect.height() <= 100 * mm);
    const QStringList faults = test::textsInTheWay(layout);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// The title block names the project, the beam, who designed and who checked it, and the
// revision, each after its name.
void SheetTest::titleBlockGivesTheDetails()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    SheetDetails details;
    details.project = QStringLiteral("Gedung Serbaguna Blok C");
    details.beam = QStringLiteral("B-12");
    details.designer = QStringLiteral("R. Siregar");
    details.checker = QStringLiteral("D. Wulandari");
    details.revision = QStringLiteral("P2");
    const QString file = path("sheet.pdf");
    QVERIFY(writeSheetPdf(file, kFirstCase, SectionType::Tipe1, details).ok);
    details.approver = QStringLiteral("S. Hartono");
    details.date = QStringLiteral("2 Feb 2027");
    details.document = QStringLiteral("STR-CAL-031");
    details.firm = QStringLiteral("PT Rekayasa Nusantara");
    QVERIFY(writeSheetPdf(file, kFirstCase, SectionType::Tipe1, details).ok);
    const QString text = pdfText(file);
    for (const char *field :
         {"Firm: PT Rekayasa Nusantara", "Project: Gedung Serbaguna Blok C", "Beam mark: B-12",
          "Document no.: STR-CAL-031", "Revision: P2", "Date: 2 Feb 2027", "Sheet 1 of 1",
          "Designed by: R. Siregar", "Checked by: D. Wulandari", "Approved by: S. Hartono"})
        QVERIFY2(text.contains(QLatin1String(field)), qPrintable(text));
    // A box for the signature or the initials of each of them.
    QCOMPARE(text.count(QStringLiteral("signature / initials")), 3);
    QCOMPARE(pageCount(file), 1);
}

// A field that holds bidirectional controls (an override, an embedding, an isolate left open)
// cannot reorder the sheet's labels and the other fields: they read as without them, in their
// order, on the first page and in the heading of the second.
void SheetTest::bidiControlsInTheDetailsReorderNothing()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    SheetDetails details;
    details.project = QStringLiteral("\u202eTower A");
    details.beam = QStringLiteral("B-12\u202e");
    details.designer = QStringLiteral("\u2067R. Siregar");
    details.checker = QStringLiteral("D. Wulandari\u202b");
    details.revision = QStringLiteral("P\u202d2\u202c");
    const QString file = path("sheet.pdf");
    // With the design check, whose chart goes on the second page.
    const Calculation calculation
            = calculate(kFirstCase, SectionType::Tipe1,
                        DesignRequest{DesignCode::Sni2847_2019, 100.0}, kWithChart);
    QVERIFY(writeSheetPdf(file, calculation, details).ok);
    QCOMPARE(pageCount(file), 2);
    for (int page = 1; page <= 2; ++page) {
        const QString text = pageText(file, page);
        for (const char *field : {"Project: Tower A Beam mark: B-12", "Revision: P2",
                                  "Designed by: R. Siregar", "Checked by: D. Wulandari"})
            QVERIFY2(text.contains(QLatin1String(field)), qPrintable(text));
    }
}

// A field left empty is blank on the sheet: its name and nothing after it.
void SheetTest::emptyDetailsAreLeftBlank()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    SheetDetails details;
    details.beam = QStringLiteral("B-12");
    const QString file = path("sheet.pdf");
    QVERIFY(writeSheetPdf(file, kFirstCase, SectionType::Tipe1, details).ok);
    const QString text = pdfText(file);
    QVERIFY2(text.contains(QStringLiteral("fibre. Firm: Project: Beam mark: B-12 ")),
             qPrintable(text));
    for (const char *name :
         {"Designed by:", "Checked by:", "Approved by:", "Document no.: Revision: Date: "})
        QVERIFY2(text.contains(QLatin1String(name)), qPrintable(text));
}

void SheetTest::titleFieldIsOneLine_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("line");
    const QString most(kSheetFieldMostLength, u'x');
    QTest::newRow("a field as it is") << "Tower A"
                                      << "Tower A";
    QTest::newRow("line feeds") << "row 1\nrow 2\n"
                                << "row 1 row 2 ";
    QTest::newRow("CR LF as one space") << "row 1\r\nrow 2"
                                        << "row 1 row 2";
    QTest::newRow("a CR alone") << "row 1\rrow 2"
                                << "row 1 row 2";
    QTest::newRow("tabs") << "B\t12"
                          << "B 12";
    QTest::newRow("other control characters") << "B\x1b[1m12\a"
                                              << "B [1m12 ";
    QTest::newRow("line and paragraph separators") << "a\u2028b\u2029c"
                                                   << "a b c";
    QTest::newRow("bidirectional controls are left out")
            << "\u202e1B\u202c \u2067x\u2069 \u200fy\u200e"
            << "1B x y";
    QTest::newRow("letters of a right-to-left script keep their order") << "\u05d2\u05e9\u05e8 12"
                                                                        << "\u05d2\u05e9\u05e8 12";
    const QString emoji
            = QString(kSheetFieldMostLength, u'x').replace(u'x', QStringLiteral("\U0001F600"));
    QTest::newRow("the most characters outside the BMP") << emoji << emoji;
    QTest::newRow("one more of them is cut, never inside one")
            << emoji + QStringLiteral("\U0001F600") << emoji;
    QTest::newRow("the most characters") << most << most;
    QTest::newRow("one character more is cut, with no ellipsis") << most + u'y' << most;
    QTest::newRow("100 kB is cut") << QString(100'000, u'x') << most;
}

void SheetTest::titleFieldIsOneLine()
{
    QFETCH(QString, field);
    QFETCH(QString, line);
    QCOMPARE(sheetFieldLine(field), line);
}

void SheetTest::titleBlockNeverPushesTheResultOffTheFirstPage_data()
{
    QTest::addColumn<SheetDetails>("details");
    QTest::addColumn<bool>("everyWarning"); // with every warning and a design check

    QString rows;
    for (int i = 1; i <= 68; ++i)
        rows += QStringLiteral("row %1\n").arg(i);
    SheetDetails lines;
    lines.project = rows;
    const QString words = QStringLiteral("word ").repeated(20'000);
    const SheetDetails large{words, words, words, words, words, words, words, words, words};
    SheetDetails short_;
    short_.project = QStringLiteral("Tower A\r\nlevel 2");
    short_.beam = QStringLiteral("B\t12");
    SheetDetails unbroken;
    unbroken.designer = QString(kSheetFieldMostLength, u'W');
    unbroken.checker = QStringLiteral("B. Checker");
    unbroken.firm = QString(kSheetFieldMostLength, u'F');
    const SheetDetails names = longIndonesianDetails();

    // Fields of these sizes come only from settings written by hand: the dialog and the
    // command line take at most 200 characters.
    QTest::newRow("a project of 68 lines") << lines << false;
    QTest::newRow("nine fields of 100 kB") << large << false;
    QTest::newRow("nine fields of 100 kB, every warning, a design check") << large << true;
    QTest::newRow("line breaks and tabs in short fields") << short_ << false;
    QTest::newRow("names of 200 letters without a blank") << unbroken << false;
    QTest::newRow("long names with titles") << names << false;
}

// Each field wraps onto as many lines as it needs, whole to its first 200 characters, never cut
// with "…" nor beyond the margins; the result stays on the first page, and every page has the
// title block.
void SheetTest::titleBlockNeverPushesTheResultOffTheFirstPage()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QFETCH(SheetDetails, details);
    QFETCH(bool, everyWarning);
    const Calculation calculation = everyWarning
            ? calculate(sectionWithInputs({400, -600, -10, -226, -20, -942, 0, 0}),
                        SectionType::Tipe1, DesignRequest{DesignCode::Aci318_19, 50.0}, kWithChart)
            : calculate(kFirstCase, SectionType::Tipe1);
    const QString file = path("sheet.pdf");
    QVERIFY(writeSheetPdf(file, calculation, details).ok);
    const CapacityResult &r = calculation.result;
    QVERIFY(pageText(file, 1).contains(
            QStringLiteral("Result Mn = %1 kN·m %2")
                    .arg(QString::fromStdString(momentText(r)), sheetVerdictOf(calculation))));
    const QStringList outside = wordsOutsideTheMargins(file);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral(", "))));
    const QString all = pdfText(file);
    QVERIFY(!all.contains(u'\u2026'));
    // Each field whole, its words read in their order however it wraps.
    QString read = all;
    read.remove(u' ');
    for (const SheetField &field : kSheetFields) {
        QString shown = sheetFieldLine(details.*field.member);
        QVERIFY2(read.contains(shown.remove(u' ')), field.name);
    }
    for (int page = 1; page <= pageCount(file); ++page)
        QVERIFY(pageText(file, page).contains(QStringLiteral("Sheet %1 of ").arg(page)));
}

void SheetTest::designCheckIsOnTheSheet_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<int>("tipe");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("Mu"); // -1 for none
    QTest::addColumn<bool>("letter");
    QTest::addColumn<bool>("onePage");
    const Inputs worked{400, 600, 60, 226, 520, 942, 400, 25};
    const struct
    {
        const char *name;
        Inputs inputs;
        int tipe;
        DesignCode code;
        double Mu;
        bool onePage;
    } cases[] = {
            {"worked section, SNI 2847:2019, Mu 100: the limit fails", worked, 1,
             DesignCode::Sni2847_2019, 100, true},
            {"worked section, ACI 318-19, Mu 100", worked, 1, DesignCode::Aci318_19, 100, true},
            {"worked section, SNI 03-2847-2002, Mu 100: A's cannot sit at d'", worked, 1,
             DesignCode::Sni2847_2002, 100, true},
            {"A's at d' 189, SNI 03-2847-2002, Mu 100: OK",
             {400, 600, 189, 226, 520, 942, 400, 25},
             1,
             DesignCode::Sni2847_2002,
             100,
             true},
            {"worked section, SNI 03-2847-2002, Mu 130: phiMn too low", worked, 1,
             DesignCode::Sni2847_2002, 130, true},
            {"worked section, no Mu", worked, 1, DesignCode::Sni2847_2019, -1, true},
            {"worked section base up, tension-controlled, Mu 150: no set fits", worked, 2,
             DesignCode::Aci318_19, 150, true},
            {"worked section, Mu no area can carry", worked, 1, DesignCode::Aci318_19, 1e6, true},
            {"little steel: below cracking, exempt by 4/3 of As,s",
             {400, 600, 60, 226, 520, 200, 400, 25},
             1,
             DesignCode::Sni2847_2019,
             20,
             true},
            {"little steel base up: no set fits in one layer",
             {400, 600, 60, 226, 520, 200, 400, 25},
             2,
             DesignCode::Sni2847_2019,
             20,
             true},
            {"fc 40 MPa: the code's own beta1",
             {400, 600, 60, 226, 520, 942, 400, 40},
             1,
             DesignCode::Sni2847_2019,
             100,
             true},
            {"no result",
             {400, 600, 60, 226, 0, 942, 400, 25},
             1,
             DesignCode::Sni2847_2019,
             100,
             true},
    };
    for (const auto &c : cases) {
        for (const bool letter : {false, true}) {
            QTest::addRow("%s, %s", c.name, letter ? "Letter" : "A4")
                    << c.inputs << c.tipe << int(c.code) << c.Mu << letter << c.onePage;
        }
    }
}

// A calculation that carries a design check puts it on the sheet: the code, the verdict with
// φMn and Mu, why it fails, every value that applies, As,req with its best bar set and the
// notes; the result and the design check stay whole on the first page, and the design chart
// follows them, there or on the next page.
void SheetTest::designCheckIsOnTheSheet()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QFETCH(Inputs, inputs);
    QFETCH(int, tipe);
    QFETCH(int, code);
    QFETCH(double, Mu);
    QFETCH(bool, letter);
    QFETCH(bool, onePage);
    if (letter)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const DesignRequest request{DesignCode(code),
                                Mu < 0 ? std::nullopt : std::optional<double>(Mu)};
    const Calculation calculation
            = calculate(sectionWithInputs(inputs),
                        tipe == 1 ? SectionType::Tipe1 : SectionType::Tipe2, request, kWithChart);
    QVERIFY(calculation.design);
    const DesignCheck &check = *calculation.design;
    const QString file = path("sheet.pdf");
    QVERIFY(writeSheetPdf(file, calculation).ok);
    const QStringList outside = wordsOutsideTheMargins(file);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral(", "))));

    // The result is the check's: the calculation to the code.
    const CapacityResult &r = check.capacity;
    const QString first = pageText(file, 1);
    if (r.hasResult) {
        QVERIFY(first.contains(
                QStringLiteral("Result Mn = %1 kN·m %2")
                        .arg(QString::fromStdString(momentText(r)), sheetVerdictOf(calculation))));
    }
    // The design check's verdict and values on the first page, its notes after them there or
    // on the next with its chart.
    const QString chartTitle = QStringLiteral("\u03c6Mn and Mn against As, ")
            + QString::fromUtf8(designCodeInfo(DesignCode(code)).shortName);
    if (onePage) {
        QVERIFY(first.contains(QStringLiteral("Design check: ")));
        QVERIFY(holds(first + QLatin1Char(' ') + pageText(file, pageCount(file)),
                      minimumSteelRule(DesignCode(code))));
        const int pages = pageCount(file);
        QVERIFY(pages == 1 || pages == 2);
        if (r.hasResult) {
            const QString chartPage = pageText(file, pages);
            QVERIFY(chartPage.contains(chartTitle));
            QVERIFY(chartPage.contains(QStringLiteral("As (mm²)")));
            if (pages == 2)
                QVERIFY(!chartPage.contains(QStringLiteral("Design check")));
        } else {
            QCOMPARE(pages, 1);
            QVERIFY(!pdfText(file).contains(chartTitle));
        }
    }
    // A word broken at its hyphen at the end of a line reads joined, so hyphens are left out;
    // one broken after a slash reads with a blank there.
    const QString text = pdfText(file);
    const QString unhyphenated
            = QString(text).remove(u'-').replace(QStringLiteral("/ "), QStringLiteral("/"));
    const auto has = [&unhyphenated](const QString &part) {
        // As an engineer writes it on paper: the units as mm², a blank for the non-breaking one.
        const bool found
                = unhyphenated.contains(engineersText(part).remove(u'-').replace(u'\u00a0', u' '));
        if (!found)
            qWarning("missing: %s", qPrintable(part));
        return found;
    };
    QVERIFY(has(QStringLiteral("Design check: ")
                + QString::fromUtf8(designCodeInfo(DesignCode(code)).name)));
    const QString verdict = !check.ok ? QStringLiteral("No Mu given")
            : *check.ok               ? QStringLiteral("OK")
                                      : QStringLiteral("NOT OK");
    // The frame: φMn (or why there is none) and Mu on the left, the verdict on the right, on
    // one line of the page.
    QString strength = check.phiMn ? QStringLiteral("φMn = %1 kN·m").arg(*check.phiMn, 0, 'f', 2)
                                   : QString::fromStdString(englishText(statusText(r)));
    if (check.Mu)
        strength += QStringLiteral(", Mu = %1 kN·m").arg(*check.Mu, 0, 'f', 2);
    const QRegularExpression framed(
            QStringLiteral("^\\s*%1\\s{2,}%2\\s*$")
                    .arg(QRegularExpression::escape(strength), QRegularExpression::escape(verdict)),
            QRegularExpression::MultilineOption);
    QVERIFY2(framed.match(layoutText(file)).hasMatch(), qPrintable(strength));
    QCOMPARE(check.ok == false, text.contains(QStringLiteral("NOT OK")));
    for (const CalcText &failure : designFailureTexts(check))
        QVERIFY(has(QString::fromStdString(englishText(failure))));
    // The case names say which is below cracking.
    QCOMPARE(check.phiMn && check.McrFactored && *check.phiMn < *check.McrFactored,
             QByteArray(QTest::currentDataTag()).contains("below cracking"));
    const bool noneFits = QByteArray(QTest::currentDataTag()).contains("no set fits");
    QCOMPARE(check.requiredBars && !check.requiredBars->fits(), noneFits);
    // The minimum steel with its clauses and whether it holds, the bars as given, and what the
    // check leaves out.
    QVERIFY(has(minimumSteelRule(check.code)));
    if (check.minimumSteelOk) {
        QVERIFY(has(*check.minimumSteelOk ? QStringLiteral("it holds.")
                                          : QStringLiteral("it does not hold.")));
    }
    if (check.required.strengthAs) {
        QVERIFY(has(QStringLiteral("here As,s = %1 mm² and 4/3·As,s = %2 mm²")
                            .arg(*check.required.strengthAs)
                            .arg(*check.required.exemptAs)));
    }
    if (check.tensionBars) {
        QVERIFY(has(QStringLiteral("Bars as given, one layer each: As, %1")
                            .arg(check.tensionBars->proposed
                                         ? calcText(barSetText(*check.tensionBars->proposed))
                                         : QStringLiteral("no set fits"))));
    }
    QVERIFY(has(QString::fromUtf8(kScopeLine)));
    // The rule of the beam limit, whether it holds or not, and the cracking moment with its
    // inputs.
    const CodeClauses &clauses = designCodeInfo(DesignCode(code)).clauses;
    QVERIFY(has(QStringLiteral("Beam limit of %1 (%2): %3")
                        .arg(QString::fromUtf8(designCodeInfo(DesignCode(code)).shortName),
                             QString::fromUtf8(DesignCode(code) == DesignCode::Sni2847_2002
                                                       ? clauses.maximumSteel
                                                       : clauses.strainLimit),
                             engineersText(calcText(beamLimitText(check))))));
    if (check.cracking)
        QVERIFY(has(engineersText(calcText(crackingMomentText(check, calculation.section)))));

    // Each value that applies as its statement; the strain class by its word.
    for (const Row &row : test::designRows(check)) {
        const std::string_view key = row.info().key;
        if (row.value.kind != RowValue::Kind::Number || key == "phiMn" || key == "Mu" || key == "fr"
            || key == "Ig" || key == "yt" || key == "Mcr")
            continue;
        QString statement = QStringLiteral("%1 = %2").arg(QString::fromUtf8(row.info().symbol),
                                                          QString::fromStdString(rowText(row)));
        if (*row.info().unit)
            statement += QLatin1Char(' ') + shownUnit(row.info().unit);
        QVERIFY(has(statement));
    }
    if (check.strainClass)
        QVERIFY(has(QString::fromUtf8(strainClassWord(*check.strainClass))));
    if (check.required.As) {
        QVERIFY(has(QStringLiteral("As,req = %1 mm²").arg(*check.required.As)));
        if (check.requiredBars->proposed) {
            QVERIFY(has(QStringLiteral("bars: %1 in one layer.")
                                .arg(calcText(barSetText(*check.requiredBars->proposed)))));
        } else {
            QVERIFY(has(calcText(asSentence(noBarSetFitsText(*check.requiredBars)))));
        }
        // With the clauses of the cover and of the spacing.
        const CodeClauses &named = designCodeInfo(DesignCode(code)).clauses;
        QVERIFY(has(
                calcText(barSetNoteText()).chopped(1)
                + QStringLiteral(" (%1; %2).")
                          .arg(QString::fromUtf8(named.cover), QString::fromUtf8(named.spacing))));
    } else {
        QVERIFY(!text.contains(QStringLiteral("As,req =")));
        // The note as a sentence of its own, its first letter a capital.
        if (check.Mu)
            QVERIFY(has(calcText(requiredAreaText(check.required)).mid(1) + QLatin1Char('.')));
    }
}

void SheetTest::designCheckWithEveryWarningKeepsTheVerdicts_data()
{
    QTest::addColumn<bool>("letter");
    QTest::newRow("A4") << false;
    QTest::newRow("Letter") << true;
}

// With all ten warnings and a design check the sheet takes two pages: the result stays on the
// first, and the design check, its verdict with it, goes on after it.
void SheetTest::designCheckWithEveryWarningKeepsTheVerdicts()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QFETCH(bool, letter);
    if (letter)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const Calculation calculation
            = calculate(sectionWithInputs({400, -600, -10, -226, -20, -942, 0, 0}),
                        SectionType::Tipe1, DesignRequest{DesignCode::Aci318_19, 50.0}, kWithChart);
    QCOMPARE(calculation.warnings.size(), std::size_t(10));
    QVERIFY(calculation.design && calculation.result.hasResult);
    const QString file = path("sheet.pdf");
    QVERIFY(writeSheetPdf(file, calculation).ok);
    const int pages = pageCount(file);
    QVERIFY(pages >= 2);
    const QStringList outside = wordsOutsideTheMargins(file);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral(", "))));
    const CapacityResult &r = calculation.design->capacity;
    QVERIFY(pageText(file, 1).contains(
            QStringLiteral("Result Mn = %1 kN·m %2")
                    .arg(QString::fromStdString(momentText(r)), sheetVerdictOf(calculation))));
    const QString text = pdfText(file);
    QVERIFY(text.contains(QStringLiteral("Design check: ACI 318-19")));
    const DesignCheck &check = *calculation.design;
    QVERIFY(check.ok.has_value());
    QVERIFY(text.contains(*check.ok ? QStringLiteral("kN·m OK") : QStringLiteral("kN·m NOT OK")));
    QVERIFY(text.contains(minimumSteelRule(DesignCode::Aci318_19)));
    for (const InputWarning warning : calculationToCode(calculation).warnings)
        QVERIFY(text.contains(engineersText(QString::fromUtf8(warningText(warning)))));
}

namespace {

// The words of one page of the PDF at path with their boxes, in points.
std::vector<std::pair<QString, QRectF>> wordBoxes(const QString &path, int page)
{
    const QString number = QString::number(page);
    const QString boxes = pdfToText(
            path,
            {QStringLiteral("-bbox"), QStringLiteral("-f"), number, QStringLiteral("-l"), number});
    static const QRegularExpression word(
            QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                           "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<std::pair<QString, QRectF>> words;
    for (const QString &line : boxes.split(u'\n')) {
        const QRegularExpressionMatch w = word.match(line);
        if (w.hasMatch())
            words.emplace_back(w.captured(5),
                               QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                      QPointF(w.captured(3).toDouble(), w.captured(4).toDouble())));
    }
    return words;
}

} // namespace

void SheetTest::designChartFollowsTheCheck_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("pages");
    // A4 and Letter hold the worked section's check on the first page and its chart on the next;
    // A3 holds both.
    QTest::newRow("A4: the chart on the second page") << int(QPageSize::A4) << 2;
    QTest::newRow("Letter: the chart on the second page") << int(QPageSize::Letter) << 2;
    QTest::newRow("A3: the chart on the first page") << int(QPageSize::A3) << 1;
}

// The design chart after the design check, where it fits on the check's page, else alone on the
// next page, which says that it continues the sheet; every line and band named in its legend,
// and no word of it on another.
void SheetTest::designChartFollowsTheCheck()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QFETCH(int, paper);
    QFETCH(int, pages);
    const Calculation calculation
            = calculate(kFirstCase, SectionType::Tipe1,
                        DesignRequest{DesignCode::Sni2847_2019, 100.0}, kWithChart);
    // The paper with the sheet's own margins.
    const QPageLayout layout(QPageSize(QPageSize::PageSizeId(paper)), QPageLayout::Portrait,
                             sheetPageLayout().margins(QPageLayout::Millimeter),
                             QPageLayout::Millimeter);
    const QString file = path("sheet.pdf");
    QVERIFY(tarvo::test::writeAll(file,
                                  sheetPdf(calculation, QDateTime::currentDateTime(), {}, layout)));
    QCOMPARE(pageCount(file), pages);
    const QStringList outside = wordsOutsideTheMargins(file);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral(", "))));

    const QString first = pageText(file, 1);
    const QString last = pageText(file, pages);
    QVERIFY(first.contains(
            QStringLiteral("Result Mn = %1 kN·m")
                    .arg(QString::fromStdString(momentText(calculation.design->capacity)))));
    // The notes after the check, on the first page where it has room for them, else on the next.
    QVERIFY(holds(first + QLatin1Char(' ') + last, minimumSteelRule(DesignCode::Sni2847_2019)));
    const Chart chart = designChart(&calculation);
    QVERIFY(last.contains(chart.title));
    for (const ChartLine &line : chart.lines)
        QVERIFY2(last.contains(line.name), qPrintable(line.name));
    for (const ChartBand &band : chart.bands)
        QVERIFY2(last.contains(band.name), qPrintable(band.name));
    QVERIFY(last.contains(chart.x.title));
    if (pages == 2) {
        QVERIFY(!first.contains(chart.title));
        QVERIFY(first.contains(QStringLiteral("Continued on page 2.")));
        QVERIFY(first.contains(QStringLiteral("Sheet 1 of 2")));
        QVERIFY(last.contains(QStringLiteral("Sheet 2 of 2")));
        QVERIFY(last.startsWith(QStringLiteral("Doubly reinforced triangular beam: flexural "
                                               "strength Triangle beam with double rebar ")));
        QVERIFY2(!last.contains(QStringLiteral("Design check")), qPrintable(last));
    }
    // No word on another, the chart's ones among them.
    const std::vector<std::pair<QString, QRectF>> words = wordBoxes(file, pages);
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            const QRectF overlap = words[i].second.intersected(words[j].second);
            QVERIFY2(overlap.width() < 0.3 || overlap.height() < 0.3,
                     qPrintable(words[i].first + QStringLiteral(" on ") + words[j].first));
        }
    }
}

// A sheet made of a calculation that holds no curve makes the curve for its chart: its pages
// look and read as those of the sheet of the calculation that asked for it.
void SheetTest::chartOfACalculationMadeWithoutTheCurveHasItsCurves()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    const DesignRequest request{DesignCode::Aci318_19, 100.0};
    const Calculation asked = calculate(kFirstCase, SectionType::Tipe1, request, kWithChart);
    const Calculation without = calculate(kFirstCase, SectionType::Tipe1, request);
    QVERIFY(!without.codeRun->curve);
    const QDateTime made = QDateTime::currentDateTime();
    const QString askedFile = path("asked.pdf");
    const QString withoutFile = path("without.pdf");
    QVERIFY(tarvo::test::writeAll(askedFile, sheetPdf(asked, made)));
    QVERIFY(tarvo::test::writeAll(withoutFile, sheetPdf(without, made)));
    const int pages = pageCount(askedFile);
    QCOMPARE(pageCount(withoutFile), pages);
    for (int page = 1; page <= pages; ++page) {
        QCOMPARE(pageText(withoutFile, page), pageText(askedFile, page));
        QImage images[2];
        for (int i = 0; i < 2; ++i) {
            const QString file = i == 0 ? askedFile : withoutFile;
            const QString number = QString::number(page);
            const QString image = file + QStringLiteral("-") + number;
            popplerOutput("pdftoppm",
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"),
                           QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                           QStringLiteral("-singlefile"), file, image});
            QVERIFY(images[i].load(image + QStringLiteral(".png")));
        }
        QVERIFY2(images[1] == images[0], qPrintable(QStringLiteral("page %1").arg(page)));
    }
}

// A calculation without a design check has no Design check block, and its sheet keeps the
// drawing at the scale it has without one.
void SheetTest::sheetWithoutDesignCheckHasNone()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    const QString file = path("sheet.pdf");
    QVERIFY(writeSheetPdf(file, calculate(kFirstCase, SectionType::Tipe1)).ok);
    const QString text = pdfText(file);
    QVERIFY(!text.contains(QStringLiteral("Design check")));
    QVERIFY(!text.contains(minimumSteelRule(DesignCode::Sni2847_2019)));
    QVERIFY(text.contains(QStringLiteral("(scale 1:10)")));
    QCOMPARE(pageCount(file), 1);
}

// fc′ below the current codes' 17 MPa is said under Warnings, and the check goes on; SNI
// 03-2847-2002 names no such bound. What the check leaves out is said with it.
void SheetTest::codesCautionsAreAmongTheWarnings()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    SectionData weak = kFirstCase;
    weak.fc = 15;
    for (const DesignCode code : {DesignCode::Sni2847_2019, DesignCode::Sni2847_2002}) {
        const QString file = path("sheet.pdf");
        QVERIFY(writeSheetPdf(
                        file,
                        calculate(weak, SectionType::Tipe1, DesignRequest{code, 50.0}, kWithChart))
                        .ok);
        const QString text = pdfText(file).simplified();
        const bool current = code == DesignCode::Sni2847_2019;
        QCOMPARE(text.contains(QStringLiteral("Warnings")), current);
        QCOMPARE(text.contains(QStringLiteral("is below 17 MPa, the least strength of structural "
                                              "concrete (Table 19.2.1.1)")),
                 current);
        QVERIFY(text.contains(QStringLiteral("Design check: ")));
        QVERIFY(holds(text, QString::fromUtf8(kScopeLine)));
    }
}

void SheetTest::sheetToACodeIsOneCalculation_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<int>("tipe");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("beta1");  // of the sheet, four decimals
    QTest::addColumn<QString>("depth");  // c of the sheet, mm
    QTest::addColumn<QString>("moment"); // Mn of the sheet, kN·m
    // The result's verdict: the code's strain class, with εt = 0.003·(d − c)/c after it, or, to
    // SNI 03-2847-2002, the failure mode.
    QTest::addColumn<QString>("verdict");
    const Inputs worked{400, 600, 60, 226, 520, 942, 400, 25};
    Inputs strong = worked;
    strong[7] = 35;
    // fc = 35 MPa: the code's β1 = 0.85 − 0.05·7/7 = 0.80, the window's 0.85 − 0.05·5/7 =
    // 0.8143; A's inside the block displaces concrete.
    QTest::newRow("fc 35 MPa to SNI 2847:2019, apex up")
            << strong << 1 << int(DesignCode::Sni2847_2019) << "0.8000"
            << "214.91"
            << "157.32"
            << "transition";
    // Base up A's is stretched, so only the factor parts the two.
    QTest::newRow("fc 35 MPa to SNI 2847:2019, base up")
            << strong << 2 << int(DesignCode::Sni2847_2019) << "0.8000"
            << "45.50"
            << "190.96"
            << "tension-controlled";
    // The same factor, and A's inside the block.
    QTest::newRow("fc 25 MPa to SNI 03-2847-2002, apex up")
            << worked << 1 << int(DesignCode::Sni2847_2002) << "0.8500"
            << "238.54"
            << "151.44"
            << "Under-reinforced Section";
    // The same factor and A's stretched: the window's result is the sheet's.
    QTest::newRow("fc 25 MPa to SNI 2847:2019, base up")
            << worked << 2 << int(DesignCode::Sni2847_2019) << "0.8500"
            << "55.78"
            << "187.50"
            << "tension-controlled";
}

// With a code the sheet is one calculation to it: one β1 and one c wherever it states them (the
// method, the drawing, the working, the result and the design check), one Mn, the code's verdict
// in the result, and nothing of the window's own result.
void SheetTest::sheetToACodeIsOneCalculation()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QFETCH(Inputs, inputs);
    QFETCH(int, tipe);
    QFETCH(int, code);
    QFETCH(QString, beta1);
    QFETCH(QString, depth);
    QFETCH(QString, moment);
    QFETCH(QString, verdict);
    const Calculation calculation = calculate(sectionWithInputs(inputs),
                                              tipe == 1 ? SectionType::Tipe1 : SectionType::Tipe2,
                                              DesignRequest{DesignCode(code), 100.0}, kWithChart);
    const QString file = path("sheet.pdf");
    QVERIFY(writeSheetPdf(file, calculation).ok);
    // One page, but for the design chart, which follows on the next.
    QVERIFY(pageCount(file) <= 2);
    QVERIFY(holds(pdfText(file), minimumSteelRule(DesignCode(code))));
    const QString text = pdfText(file);
    QVERIFY(!text.contains(QStringLiteral("window")));
    // One Mn, the code's, and after it in the result the code's verdict.
    static const QRegularExpression momentStatement(
            QStringLiteral("(?<![\\wφ])Mn = ([\\d.]+) kN·m"));
    QStringList moments;
    for (const QRegularExpressionMatch &m : momentStatement.globalMatch(text))
        moments << m.captured(1);
    QCOMPARE(QSet<QString>(moments.begin(), moments.end()), QSet<QString>{moment});
    const QString first = pageText(file, 1);
    const qsizetype result = first.indexOf(QStringLiteral("Result Mn = ") + moment
                                           + QStringLiteral(" kN·m ") + verdict);
    QVERIFY2(result >= 0, qPrintable(first));
    if (DesignCode(code) != DesignCode::Sni2847_2002) {
        static const QRegularExpression strain(QStringLiteral("^, εt = (0\\.\\d{6})"));
        const QRegularExpressionMatch m
                = strain.match(first.mid(result + 12 + moment.size() + 6 + verdict.size()));
        QVERIFY2(m.hasMatch(), qPrintable(first.mid(result, 80)));
        const double c = depth.toDouble();
        const double d = inputs[4];
        QVERIFY(std::abs(m.captured(1).toDouble() - 0.003 * (d - c) / c) < 1e-5);
    }

    QStringList beta1s;
    static const QRegularExpression beta1Statement(QStringLiteral("β1 = (\\d+\\.\\d{4})"));
    for (const QRegularExpressionMatch &m : beta1Statement.globalMatch(text))
        beta1s << m.captured(1);
    QStringList depths;
    static const QRegularExpression depthStatement(QStringLiteral("(?<![\\w'])c = ([\\d.]+) mm"));
    for (const QRegularExpressionMatch &m : depthStatement.globalMatch(text))
        depths << m.captured(1);
    QVERIFY(beta1s.size() >= 1);
    QVERIFY(depths.size() >= 2); // the drawing's heading and the design check
    QCOMPARE(QSet<QString>(beta1s.begin(), beta1s.end()), QSet<QString>{beta1});
    QCOMPARE(QSet<QString>(depths.begin(), depths.end()), QSet<QString>{depth});
    // The working values, a table the text gives column by column.
    QVERIFY(text.contains(QLatin1Char(' ') + beta1 + QLatin1Char(' ')));
    QVERIFY(text.contains(QLatin1Char(' ') + depth + QStringLiteral(" mm")));
    QVERIFY(text.contains(QStringLiteral("Section at equilibrium, c = ") + depth));
    QVERIFY(text.contains(QStringLiteral("Result Mn = ") + moment));

    // The method is the code's: its β1 and the concrete that A's displaces.
    const DesignCode rules = DesignCode(code);
    QVERIFY(text.contains(QStringLiteral("Method to ")
                          + QString::fromUtf8(designCodeInfo(rules).shortName)));
    QVERIFY(text.contains(engineersText(calcText(kDisplacedConcreteRule))));
    QCOMPARE(text.contains(QStringLiteral("β1 = 0.85 up to fc′ = 28 MPa, less 0.05 per 7 MPa, "
                                          "0.65 from 55 MPa")),
             rules != DesignCode::Sni2847_2002);
    QCOMPARE(text.contains(QStringLiteral("β1 = 0.85 up to fc′ = 30 MPa")),
             rules == DesignCode::Sni2847_2002);

    // The name it suggests names the moment it shows.
    QVERIFY(suggestedSheetName(calculation).contains(moment + QStringLiteral("kNm")));
}

void SheetTest::limitsAreOnPageOneInOneLine_data()
{
    QTest::addColumn<int>("tipe");
    QTest::addColumn<int>("code");
    QTest::addColumn<Language>("language");
    for (const Language language : {Language::English, Language::Indonesian}) {
        for (const DesignCodeInfo &code : kDesignCodes) {
            for (const int tipe : {1, 2}) {
                QTest::addRow("worked section, %s, tipe %d, %s", code.shortName, tipe,
                              language == Language::English ? "English" : "Indonesian")
                        << tipe << int(code.code) << language;
            }
        }
    }
}

// The worked section's sheet to each code, in each orientation and language, gives the limits of
// the areas on page 1 in the design block, in one line read left to right: As,req, As and the
// code's limit with each relation as the numbers are, then the verdict and, where As passes the
// limit, what to do. The sheet has one Mn and no "…".
void SheetTest::limitsAreOnPageOneInOneLine()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QFETCH(int, tipe);
    QFETCH(int, code);
    QFETCH(Language, language);
    QVERIFY(setLanguage(language));
    const bool english = language == Language::English;
    const Calculation calculation
            = calculate(kFirstCase, tipe == 1 ? SectionType::Tipe1 : SectionType::Tipe2,
                        DesignRequest{DesignCode(code), 100.0}, kWithChart);
    QVERIFY(calculation.design && calculation.design->required.As);
    const QString file = path("sheet.pdf");
    QVERIFY(writeSheetPdf(file, calculation).ok);
    const QString first = pageText(file, 1).simplified();
    const QString number = english ? QStringLiteral("[\\d.]+") : QStringLiteral("[\\d,]+");
    static const QString limitName = QStringLiteral("As,max (?:\\(εt = %1\\)|= 0[.,]75·As,b)");
    const QRegularExpression line(
            QStringLiteral("%1 = (\\d+) mm² ([≤>]) %2 = 942 mm² ([≤>]) %3 = (\\d+) mm² → (%4)(: "
                           "(\\S+))?")
                    .arg(english ? QStringLiteral("As,req") : QStringLiteral("As,perlu"),
                         english ? QStringLiteral("As") : QStringLiteral("As,terpasang"),
                         limitName.arg(number),
                         english ? QStringLiteral("OK|NOT OK") : QStringLiteral("OK|TIDAK OK")));
    const QRegularExpressionMatch m = line.match(first);
    QVERIFY2(m.hasMatch(), qPrintable(first));
    const double required = m.captured(1).toDouble();
    const double limit = m.captured(4).toDouble();
    QCOMPARE(required, double(*calculation.design->required.As));
    QCOMPARE(m.captured(2), required <= 942 ? QStringLiteral("≤") : QStringLiteral(">"));
    QCOMPARE(m.captured(3), 942 <= limit ? QStringLiteral("≤") : QStringLiteral(">"));
    // More steel than the limit: the check fails and says what to do.
    if (942 > limit)
        QCOMPARE(m.captured(7), english ? QStringLiteral("reduce") : QStringLiteral("kurangi"));
    // The chart's level of the limit is the same area, to the rounding of its legend.
    static const QRegularExpression chartLimit(QStringLiteral("As = (\\d+) mm²"));
    const QString second = pageText(file, 2).simplified();
    const qsizetype legend
            = second.indexOf(english ? QStringLiteral("beam limit") : QStringLiteral("batas"));
    if (legend >= 0) {
        const QRegularExpressionMatch chart = chartLimit.match(second, legend);
        QVERIFY(chart.hasMatch());
        QVERIFY(std::abs(chart.captured(1).toDouble() - limit) <= 1);
    }
    const QString text = pdfText(file);
    QVERIFY(!text.contains(u'…'));
    static const QRegularExpression momentStatement(
            QStringLiteral("(?<![\\wφ])Mn = (%1) kN·m").arg(QStringLiteral("[\\d.,]+")));
    QSet<QString> moments;
    for (const QRegularExpressionMatch &mn : momentStatement.globalMatch(text))
        moments << mn.captured(1);
    QCOMPARE(moments.size(), 1);
}

void SheetTest::clausesOfTheCodeAreOnTheSheet_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("clauses");
    const QStringList current{"clause 22.2.2.1",   "clause 22.2.2.4.1",
                              "Table 22.2.2.4.3",  "Table 21.2.2",
                              "clause 9.3.3.1",    "clause 19.2.3.1",
                              "clause 20.2.2.2",   "clause 22.2.1.1",
                              "clause 20.2.2.1",   "clauses 9.6.1.1 to 9.6.1.3",
                              "clause 20.6.1.3.1", "clause 25.2.1"};
    QTest::newRow("SNI 2847:2019") << int(DesignCode::Sni2847_2019) << current;
    QTest::newRow("ACI 318-19") << int(DesignCode::Aci318_19) << current;
    QTest::newRow("SNI 03-2847-2002") << int(DesignCode::Sni2847_2002)
                                      << QStringList{"clause 12.2.7.3", "clause 11.3.2.1",
                                                     "clause 12.3.3",   "clause 11.5.2.3",
                                                     "clause 12.2.3",   "clause 12.2.7.1",
                                                     "clause 10.5.2",   "clause 12.2.2",
                                                     "clause 9.7.1",    "clauses 12.5.1 and 12.5.3",
                                                     "clause 9.6.1"};
}

// Each rule of the code on the sheet names its clause, and the other codes' clauses are not
// there; in Indonesian they are "pasal" and "Tabel".
void SheetTest::clausesOfTheCodeAreOnTheSheet()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QFETCH(int, code);
    QFETCH(QStringList, clauses);
    QStringList others;
    for (const DesignCodeInfo &info : kDesignCodes) {
        const CodeClauses &c = info.clauses;
        for (const char *clause :
             {c.concreteStrain, c.stressBlock, c.beta1, c.phi, c.strainLimit, c.maximumSteel,
              c.modulusOfRupture, c.steelModulus, c.planeSections, c.steelStress,
              c.minimumSteelClauses, c.cover, c.spacing}) {
            if (clause && !clauses.contains(QLatin1String(clause)))
                others << QLatin1String(clause);
        }
    }
    for (const Language language : {Language::English, Language::Indonesian}) {
        QVERIFY(setLanguage(language));
        const QString file = path("clauses.pdf");
        QVERIFY(writeSheetPdf(file,
                              calculate(kFirstCase, SectionType::Tipe1,
                                        DesignRequest{DesignCode(code), 100.0}, kWithChart))
                        .ok);
        const QString text = pdfText(file);
        for (const QString &clause : clauses) {
            const QString shown = calcText(qPrintable(clause));
            QVERIFY2(text.contains(shown), qPrintable(shown));
            if (language == Language::Indonesian)
                QVERIFY2(shown.startsWith(QLatin1String("pasal "))
                                 || shown.startsWith(QLatin1String("Tabel ")),
                         qPrintable(shown));
        }
        // A clause, not the start of a longer number ("9.6.1" of "9.6.1.1").
        for (const QString &other : others) {
            const QRegularExpression named(QRegularExpression::escape(calcText(qPrintable(other)))
                                           + QStringLiteral("(?!\\.?\\d)"));
            QVERIFY2(!text.contains(named), qPrintable(other));
        }
    }
}

void SheetTest::numbersAreWrittenAsOnPaper_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<int>("code"); // -1 for none
    QTest::addColumn<bool>("powerOfTen");
    QTest::newRow("worked section") << Inputs{400, 600, 60, 226, 520, 942, 400, 25} << -1 << true;
    QTest::newRow("worked section to SNI 2847:2019") << Inputs{400, 600, 60, 226, 520, 942, 400, 25}
                                                     << int(DesignCode::Sni2847_2019) << true;
    QTest::newRow("all ten warnings to ACI 318-19")
            << Inputs{400, -600, -10, -226, -20, -942, 0, 0} << int(DesignCode::Aci318_19) << true;
    // Its net force happens to be 0 N.
    QTest::newRow("a section far beyond any beam")
            << Inputs{4e6, 6e6, 6e5, 2.26e9, 5.2e6, 9.42e9, 400, 25} << int(DesignCode::Aci318_19)
            << false;
}

// Wherever the sheet gives a number a person reads it as on paper: no exponent form (the net
// force as a power of ten), forces in kN, fc as fc′ but in no stored caption, and a number kept
// with its unit by a non-breaking space, which the sheet's fonts carry.
void SheetTest::numbersAreWrittenAsOnPaper()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QFETCH(Inputs, inputs);
    QFETCH(int, code);
    QFETCH(bool, powerOfTen);
    std::optional<DesignRequest> request;
    if (code >= 0)
        request = DesignRequest{DesignCode(code), 50.0};
    const Calculation calculation
            = calculate(sectionWithInputs(inputs), SectionType::Tipe1, request, kWithChart);
    const QString file = path("numbers.pdf");
    QVERIFY(writeSheetPdf(file, calculation).ok);
    const QString text = pdfText(file);
    static const QRegularExpression exponent(QStringLiteral("\\de[+-]?\\d"));
    QVERIFY2(!text.contains(exponent), qPrintable(exponent.match(text).captured()));
    QCOMPARE(text.contains(QStringLiteral("·10")), powerOfTen);
    // In N only the tolerance of the search and the net force, a power of ten.
    const Calculation shown = calculationToCode(calculation);
    QString netForce;
    for (const Row &row : test::workingRows(shown.result)) {
        if (row.id == RowId::DeltaF)
            netForce = QString::fromStdString(powerOfTenText(rowText(row)));
    }
    static const QRegularExpression inNewtons(QStringLiteral("(\\S+) N(?![\\w.-])"));
    for (const QRegularExpressionMatch &m : inNewtons.globalMatch(text)) {
        QVERIFY2(m.captured(1) == QLatin1String("0.0001") || m.captured(1) == netForce,
                 qPrintable(m.captured()));
    }
    QCOMPARE(text.contains(QStringLiteral(" kN ")), calculation.result.hasResult);
    static const QRegularExpression bareFc(QStringLiteral("\\bfc\\b(?!′)"));
    QVERIFY2(!text.contains(bareFc), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("fc′ compressive strength of the concrete")));

    // The fonts map a glyph to U+00A0: a non-breaking space is painted (the text tools read it
    // as a space).
    const QByteArray pdf = test::readAll(file);
    QVERIFY(pdf.contains("<00A0>") || pdf.contains("<00a0>"));
}

void SheetTest::methodStatesTheCalculationsConstants()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    // The constants of the rectangular stress block method as the codes give them: a reader
    // checks the sheet's method against them.
    QVERIFY(setLanguage(Language::English));
    const QString file = path("method.pdf");
    QVERIFY(writeSheetPdf(file, calculate(kFirstCase, SectionType::Tipe1)).ok);
    const QString text = pdfText(file);
    for (const char *statement :
         {"the concrete strain is 0.003 at the compression fibre",
          "the equivalent stress block of 0.85 fc′",
          "with β1 = 0.85 up to fc′ = 30 MPa, falling by 0.05 per 7 MPa to 0.65 above 58 MPa",
          "Es = 200000 MPa", "below 0.0001 N", "a_bal = d · 600 β1 / (600 + fy)"})
        QVERIFY2(text.contains(QString::fromUtf8(statement)), statement);
}

void SheetTest::sheetSpeaksTheLanguageInPlace_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("English") << Language::English;
    QTest::newRow("Bahasa Indonesia") << Language::Indonesian;
}

void SheetTest::sheetSpeaksTheLanguageInPlace()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QFETCH(Language, language);
    QVERIFY(setLanguage(language));
    const QString file = path("language.pdf");
    QVERIFY(writeSheetPdf(file, calculate(kFirstCase, SectionType::Tipe1)).ok);
    const QString text = pdfText(file);

    // Headings of the sheet, the meaning of an input and the orientation's description, each
    // as the catalogue of the language gives it, and in Indonesian not the English.
    const QList<std::pair<QString, QString>> words{
            {QStringLiteral("Inputs"), QCoreApplication::translate("Sheet", "Inputs")},
            {QStringLiteral("Method"), QCoreApplication::translate("Sheet", "Method")},
            {QStringLiteral("Intermediate values (last pass)"),
             QCoreApplication::translate("Sheet", "Intermediate values (last pass)")},
            {QStringLiteral("width of the triangle's base"), calcText(kInputInfo[0].meaning)},
            {QStringLiteral("the apex is the compression fibre"),
             orientationDescription(SectionType::Tipe1)},
    };
    for (const auto &[english, shown] : words) {
        if (language == Language::English) {
            QCOMPARE(shown, english);
        } else {
            QVERIFY2(shown != english, qPrintable(english + QStringLiteral(" is not translated")));
            QVERIFY2(!text.contains(english), qPrintable(english));
        }
        QVERIFY2(text.contains(shown), qPrintable(shown));
    }

    // The stored verdict in English, in Indonesian words in Indonesian; the numbers with the
    // language's decimal mark: Mn of the worked section by hand, 152.12 kN·m.
    QVERIFY(text.contains(QStringLiteral("Mn = %1 kN·m").arg(shownNumber("152.12"))));
    QCOMPARE(text.contains(QStringLiteral("Under-reinforced Section")),
             language == Language::English);
    QVERIFY(text.contains(QStringLiteral("%1 mm").arg(shownNumber("236.56"))));
    QCOMPARE(text.contains(QStringLiteral("152,12")), language == Language::Indonesian);
    QVERIFY(text.contains(QStringLiteral("Tipe 1")));
}

void SheetTest::titleAndVerdictAreInTheLanguageInPlace_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<double>("As"); // mm²
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("verdict");
    const QString english = QStringLiteral("Doubly reinforced triangular beam: flexural strength");
    const QString indonesian = QStringLiteral("Balok segitiga bertulangan rangkap: kuat lentur");
    QTest::newRow("English, under-reinforced")
            << Language::English << 942.0 << english << QStringLiteral("Under-reinforced Section");
    QTest::newRow("English, over-reinforced, spelled right")
            << Language::English << 3000.0 << english << QStringLiteral("Over-reinforced Section");
    QTest::newRow("Indonesian, under-reinforced") << Language::Indonesian << 942.0 << indonesian
                                                  << QStringLiteral("Penampang bertulangan lemah");
    QTest::newRow("Indonesian, over-reinforced") << Language::Indonesian << 3000.0 << indonesian
                                                 << QStringLiteral("Penampang bertulangan kuat");
}

// The sheet's heading and the PDF's title are in the language, the program's name in the
// version line as it is; the verdict is spelled right in English, and in Indonesian the sheet
// states it in Indonesian words.
void SheetTest::titleAndVerdictAreInTheLanguageInPlace()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QFETCH(Language, language);
    QFETCH(double, As);
    QFETCH(QString, title);
    QFETCH(QString, verdict);
    QVERIFY(setLanguage(language));
    SectionData section = kFirstCase;
    section.As = As;
    const Calculation calculation = calculate(section, SectionType::Tipe1);
    const QString file = path("title.pdf");
    QVERIFY(writeSheetPdf(file, calculation).ok);

    const QStringList lines = layoutText(file).split(u'\n');
    QCOMPARE(lines.value(0).trimmed(), title);
    QVERIFY2(lines.value(1).startsWith(QStringLiteral("Triangle beam with double rebar 1.0, ")),
             qPrintable(lines.value(1)));
    const QString info = popplerOutput("pdfinfo", {file});
    QVERIFY2(info.contains(QRegularExpression(
                     QStringLiteral("Title:\\s+%1\\n").arg(QRegularExpression::escape(title)))),
             qPrintable(info));

    const QString text = pdfText(file);
    QVERIFY2(text.contains(QStringLiteral("Mn = %1 kN·m %2")
                                   .arg(shownNumber(momentText(calculation.result)), verdict)),
             qPrintable(text));
    // The verdict once; the stored misspelling the window keeps never on a sheet.
    QCOMPARE(text.count(verdict), 1);
    QVERIFY(!text.contains(QStringLiteral("reinforded")));
}

void SheetTest::composedTextsAreInTheLanguageInPlace_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("English") << Language::English;
    QTest::newRow("Bahasa Indonesia") << Language::Indonesian;
}

// The texts the calculation puts together from a template and numbers (the balanced area, a
// design failure, the state of the steel) are in the language in place, the numbers with the
// period; in English as they always were.
void SheetTest::composedTextsAreInTheLanguageInPlace()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QFETCH(Language, language);
    QVERIFY(setLanguage(language));
    const Calculation calculation
            = calculate(kFirstCase, SectionType::Tipe1,
                        DesignRequest{DesignCode::Sni2847_2019, std::nullopt}, kWithChart);
    QCOMPARE(calculation.balanced.kind, BalancedArea::Kind::Found);
    const QString file = path("composed.pdf");
    QVERIFY(writeSheetPdf(file, calculation).ok);
    const QString text = pdfText(file);

    // The sheet is to the code, its balanced area too.
    const BalancedArea balanced = calculationToCode(calculation).balanced;
    QCOMPARE(balanced.kind, BalancedArea::Kind::Found);
    const QString balancedArea = QString::number(std::floor(balanced.As * 10) / 10, 'f', 1);
    // The bars' states, the last two, the sheet words in its own way (in tension, yielded).
    const auto texts = test::composedTextsOfTheFirstCase(balancedArea).first(2);
    for (const auto &[english, shown] : texts) {
        if (language == Language::English) {
            QCOMPARE(shown, english);
        } else {
            QVERIFY2(shown != english, qPrintable(english + QStringLiteral(" is not translated")));
            QVERIFY2(!text.contains(english), qPrintable(english));
        }
        QVERIFY2(text.contains(engineersText(shown).replace(u'\u00a0', u' ')),
                 qPrintable(shown + QStringLiteral(" not in: ") + text));
    }
}

void SheetTest::paperFollowsTheLocaleNotTheLanguage()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    // Indonesian words on the paper of a US locale: the paper is Letter still.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(setLanguage(Language::Indonesian));
    const QString file = path("letter.pdf");
    QVERIFY(writeSheetPdf(file, calculate(kFirstCase, SectionType::Tipe1)).ok);
    const QString info = popplerOutput("pdfinfo", {file});
    QVERIFY2(info.contains(QStringLiteral("612 x 792 pts (letter)")), qPrintable(info));
}

void SheetTest::pagesAreAsTheHelpSays_data()
{
    QTest::addColumn<int>("tipe");
    QTest::addColumn<int>("code"); // -1 for none
    QTest::addColumn<bool>("letter");
    for (const bool letter : {false, true}) {
        for (const int tipe : {1, 2}) {
            QTest::addRow("Tipe %d without a code%s", tipe, letter ? ", Letter" : "")
                    << tipe << -1 << letter;
            for (const DesignCodeInfo &info : kDesignCodes) {
                QTest::addRow("Tipe %d to %s%s", tipe, info.shortName, letter ? ", Letter" : "")
                        << tipe << int(info.code) << letter;
            }
        }
    }
}

// As tarvo-cli --help, the READMEs and the manual pages say: the worked section's sheet has one
// page without a design check, two with one, the chart on the second, on A4 and on Letter.
void SheetTest::pagesAreAsTheHelpSays()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QFETCH(int, tipe);
    QFETCH(int, code);
    QFETCH(bool, letter);
    if (letter)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    std::optional<DesignRequest> request;
    if (code >= 0)
        request = DesignRequest{DesignCode(code), 100.0};
    const Calculation calculation = calculate(
            kFirstCase, tipe == 1 ? SectionType::Tipe1 : SectionType::Tipe2, request, kWithChart);
    const QString file = path("pages.pdf");
    QVERIFY(writeSheetPdf(file, calculation).ok);
    QCOMPARE(pageCount(file), code >= 0 ? 2 : 1);
    if (code >= 0)
        QVERIFY(pageText(file, 2).contains(designChart(&calculation).title));
}

void SheetTest::sheetOfLongIndonesianNamesReadsWhole_data()
{
    QTest::addColumn<int>("tipe");
    QTest::addColumn<int>("code");
    QTest::addColumn<Language>("language");
    for (const Language language : {Language::English, Language::Indonesian}) {
        for (const int tipe : {1, 2}) {
            for (const DesignCodeInfo &info : kDesignCodes) {
                QTest::addRow("Tipe %d to %s in %s", tipe, info.shortName,
                              language == Language::English ? "English" : "Indonesian")
                        << tipe << int(info.code) << language;
            }
        }
    }
}

// The worked section with a full title block of long Indonesian names, in both orientations, to
// each code, in both languages: nothing cut ("…") anywhere, every field whole and the title block
// on every page, numbers with the language's decimal mark, the units as an engineer writes them.
void SheetTest::sheetOfLongIndonesianNamesReadsWhole()
{
    TARVO_SKIP_WITHOUT_HOST_TOOLS("poppler's tools");
    QFETCH(int, tipe);
    QFETCH(int, code);
    QFETCH(Language, language);
    QVERIFY(setLanguage(language));
    const SheetDetails details = longIndonesianDetails();
    const Calculation calculation
            = calculate(kFirstCase, tipe == 1 ? SectionType::Tipe1 : SectionType::Tipe2,
                        DesignRequest{DesignCode(code), 100.0}, kWithChart);
    const QString file = path("long.pdf");
    QVERIFY(writeSheetPdf(file, calculation, details).ok);
    const QStringList outside = wordsOutsideTheMargins(file);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral(", "))));
    const QString all = pdfText(file);
    QVERIFY(!all.contains(u'\u2026'));
    const int pages = pageCount(file);
    QVERIFY(pages >= 2);
    for (int page = 1; page <= pages; ++page) {
        QString read = pageText(file, page);
        QVERIFY(read.contains(
                QCoreApplication::translate("Sheet", "Sheet %1 of %2").arg(page).arg(pages)));
        read.remove(u' ');
        for (const SheetField &field : kSheetFields) {
            QVERIFY2(read.contains(QString(details.*field.member).remove(u' ')),
                     qPrintable(QStringLiteral("page %1: %2").arg(page).arg(field.name)));
        }
    }
    // The check's moment, c and εt in the language's form, never in the other.
    const DesignCheck &check = *calculation.design;
    const bool comma = language == Language::Indonesian;
    for (const std::string &number :
         {formatFixed(*check.Mn, 2), formatFixed(*check.c, 2), formatFixed(*check.epsT, 6)}) {
        const QString period = QString::fromStdString(number);
        QString decimalComma = period;
        decimalComma.replace(u'.', u',');
        QVERIFY2(all.contains(comma ? decimalComma : period), qPrintable(period));
        QVERIFY2(!all.contains(comma ? period : decimalComma), qPrintable(period));
    }
    QVERIFY(all.contains(
            QStringLiteral("Mn = %1 kN·m").arg(shownNumber(momentText(check.capacity)))));
    for (const char *ascii : {" mm2", " mm4", "kN-m", "N-mm"})
        QVERIFY2(!all.contains(QLatin1String(ascii)), ascii);
}

QTEST_MAIN(SheetTest)
#include "sheet_test.moc"
