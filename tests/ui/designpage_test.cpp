// The Design page of the working window and the design settings of the main window: the check
// of the latest calculation to the code chosen, shown against the check itself and by hand; the
// code remembered across windows, Mu for the session; the chart; the warning sign when the
// check fails. Each case runs in a working directory and with user settings of its own.
#include "ui/chartview.h"
#include "ui/formtarvo.h"
#include "ui/working/designpage.h"
#include "ui/working/workingwindow.h"

#include "data/calctext.h"
#include "calc/calculation.h"
#include "data/designmomenttext.h"
#include "data/language.h"
#include "report/format.h"
#include "report/rows.h"
#include "report/vocabulary.h"
#include "data/usersettings.h"
#include "support/chartchecks.h"
#include "support/files.h"
#include "support/rows.h"
#include "support/window.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

using namespace tarvo;
using namespace tarvo::test;

QLineEdit *box(const QWidget &w, int number)
{
    return control<QLineEdit>(w, qPrintable(QStringLiteral("Text%1").arg(number)));
}

void run(const QWidget &w)
{
    QTest::mouseClick(control(w, "Command1"), Qt::LeftButton);
}

// Chooses the code on the Design page as a user does, from the keyboard.
void chooseCode(const WorkingWindow &working, DesignCode code)
{
    auto *codeBox = control<QComboBox>(working, "codeBox");
    const int index = codeBox->findData(QString::fromLatin1(designCodeInfo(code).key));
    QVERIFY(index >= 0);
    QTest::keyClick(codeBox, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(codeBox, Qt::Key_Down);
    QCOMPARE(codeBox->currentIndex(), index);
}

void typeDesignMoment(const WorkingWindow &working, const QString &text)
{
    auto *momentBox = control<QLineEdit>(working, "designMomentBox");
    momentBox->selectAll();
    QTest::keyClick(momentBox, Qt::Key_Delete);
    QTest::keyClicks(momentBox, text);
}

// Bars detailed without cover and stirrup, so that the worked section's A's, one D19 at d' = 60
// mm, sits in the apex corner (9.5·√10 = 30 mm deep) and the check turns on strength and the
// beam limit alone.
void detailWithoutCover(const WorkingWindow &working)
{
    for (const char *name : {"coverBox", "stirrupBox"}) {
        auto *box = control<QLineEdit>(working, name);
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("0"));
    }
}

// The shown value of the design row keyed key (RowInfo::key), or a null string.
QString shownDesignValue(const WorkingWindow &working, const char *key)
{
    const auto *table = control<QTableWidget>(working, "designTable");
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0)->data(Qt::UserRole).toString() == QLatin1String(key))
            return table->item(row, 1)->text();
    }
    return {};
}

// The text of the row keyed key of check, as the row table writes it.
QString rowText(const DesignCheck &check, const char *key)
{
    const std::vector<Row> rows = test::designRows(check);
    const Row *row = test::rowOfKey(rows, key);
    return row ? QString::fromStdString(rowText(*row)) : QString();
}

const Chart &designChartOf(const WorkingWindow &working)
{
    return control<ChartView>(working, "designChart")->chart();
}

// The first line of the design chart whose name starts so; null without one.
const ChartLine *lineNamed(const WorkingWindow &working, const QString &start)
{
    for (const ChartLine &line : designChartOf(working).lines) {
        if (line.name.startsWith(start))
            return &line;
    }
    return nullptr;
}

QStringList bandNames(const WorkingWindow &working)
{
    QStringList names;
    for (const ChartBand &band : designChartOf(working).bands)
        names << band.name;
    return names;
}

QString cueText(const formTarvo &w)
{
    return control<QLabel>(w, "warningCue")->toolTip();
}

bool cueShown(const formTarvo &w)
{
    return control<QLabel>(w, "warningCue")->isVisible();
}

const SectionData kWorked = sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25});

} // namespace

class DesignPageTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pageShowsTheCheckToEachCode_data();
    void pageShowsTheCheckToEachCode();
    void workedSectionMatchesTheHandCalculation();
    void codeIsRememberedAcrossWindows();
    void designMomentIsReadWithACommaOrAPeriod_data();
    void designMomentIsReadWithACommaOrAPeriod();
    void designMomentTypedIsCheckedAgainst_data();
    void designMomentTypedIsCheckedAgainst();
    void requiredSteelShowsEveryBarSetWithTheProposedMarked();
    void detailingIsTypedAndRemembered();
    void notesCompareTheCodesRulesWithTheWindows_data();
    void notesCompareTheCodesRulesWithTheWindows();
    void symbolColumnHoldsNoEnglishKey();
    void recheckLeavesResultLabelsAndFileAlone();
    void warningSignSaysWhyTheCheckFails();
    void warningSignHidesWhenTheCheckPasses_data();
    void warningSignHidesWhenTheCheckPasses();
    void chartHasTheCurvesTheMarksAndTheBands_data();
    void chartHasTheCurvesTheMarksAndTheBands();
    void pageFollowsRunTheTabsAndKosongkan();
    void copyGivesTheDesignRowsAndTheBarSets();
    void calculationWithoutACheckSaysSo();
    void cautionsOfTheCodeAreNoted();
    void pageIsInTheLanguageInPlace();
    void everyValueShowsWholeAtTheFirstSize_data();
    void everyValueShowsWholeAtTheFirstSize();
    void partsStandApartWithEveryRowInReach_data();
    void partsStandApartWithEveryRowInReach();

private:
    QString file() const { return QDir::current().filePath(QStringLiteral("default.txt")); }
    // A main window on the worked section, shown, with its working window open on the Design
    // page.
    std::unique_ptr<formTarvo> openedOnWorkedSection();

    CaseFolders m_folders;
};

void DesignPageTest::init()
{
    QVERIFY(m_folders.enter());
}

void DesignPageTest::cleanup()
{
    setLanguage(Language::English);
    m_folders.leave();
}

std::unique_ptr<formTarvo> DesignPageTest::openedOnWorkedSection()
{
    if (!writeAll(file(), kFirstCase))
        qFatal("cannot write default.txt");
    auto w = std::make_unique<formTarvo>();
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        qFatal("the window is not shown");
    w->showWorking();
    control<QTabWidget>(*w->workingWindow(), "pages")->setCurrentIndex(3);
    return w;
}

void DesignPageTest::pageShowsTheCheckToEachCode_data()
{
    QTest::addColumn<int>("code");
    for (const DesignCodeInfo &info : kDesignCodes)
        QTest::newRow(info.key) << int(info.code);
}

// Every row of the check, as the check of the section to that code writes it.
void DesignPageTest::pageShowsTheCheckToEachCode()
{
    QFETCH(int, code);
    const auto w = openedOnWorkedSection();
    const WorkingWindow &working = *w->workingWindow();
    chooseCode(working, DesignCode(code));
    typeDesignMoment(working, QStringLiteral("100"));

    QVERIFY(w->lastCalculation()->design);
    QCOMPARE(int(w->lastCalculation()->design->code), code);
    const DesignCheck check = checkDesign(kWorked, SectionType::Tipe1, DesignCode(code), 100.0);
    const std::vector<Row> rows = test::designRows(check);
    int shown = 0;
    for (const Row &row : rows) {
        if (row.id == RowId::AsRequiredNote)
            continue;
        // A number as written (Ig as a power of ten), a word in the language in place.
        QCOMPARE(shownDesignValue(working, row.info().key),
                 row.value.kind == RowValue::Kind::Number
                         ? engineersText(QString::fromStdString(rowText(row)))
                         : shownRowText(row));
        ++shown;
    }
    QCOMPARE(control<QTableWidget>(working, "designTable")->rowCount(), shown);
    // The finding about As,req in words below the table.
    QVERIFY(control<QLabel>(working, "designNotes")
                    ->text()
                    .contains(calcText(requiredAreaText(check.required))));
    QCOMPARE(designChartOf(working).title,
             QStringLiteral("\u03c6Mn and Mn against As, ")
                     + QString::fromUtf8(designCodeInfo(DesignCode(code)).shortName));
}

// The worked section by hand, A's inside the block displacing concrete: a = √((942·400 −
// 226·(400 − 21.25))/7.0833) = 202.76 mm, c = 202.76/0.85 = 238.54 mm, εt = 0.003·(520 −
// 238.54)/238.54 = 0.0035 in the transition between εty = 400/200000 = 0.002 and 0.005, φ =
// 0.65 + 0.25·(0.00354 − 0.002)/0.003 = 0.778, Mn = 151.44 kN-m, φMn = 0.778·151.44 = 117.87
// kN-m; SNI 03-2847-2002: φ = 0.80, φMn = 121.15 kN-m. (The window's c = 236.56 mm, Mn =
// 152.12 kN-m, with A's·fy.)
void DesignPageTest::workedSectionMatchesTheHandCalculation()
{
    const auto w = openedOnWorkedSection();
    const WorkingWindow &working = *w->workingWindow();
    QCOMPARE(control<QComboBox>(working, "codeBox")->currentText(),
             QStringLiteral("SNI 2847:2019 (follows ACI 318M-14)"));
    QCOMPARE(shownDesignValue(working, "beta1"), QStringLiteral("0.8500"));
    QCOMPARE(shownDesignValue(working, "c"), QStringLiteral("238.54"));
    QCOMPARE(std::round(shownDesignValue(working, "eps_t").toDouble() * 1e4) / 1e4, 0.0035);
    QCOMPARE(shownDesignValue(working, "eps_ty"), QStringLiteral("0.002000"));
    QCOMPARE(shownDesignValue(working, "class"), QStringLiteral("transition"));
    QCOMPARE(shownDesignValue(working, "phi"), QStringLiteral("0.778"));
    QCOMPARE(shownDesignValue(working, "Mn"), QStringLiteral("151.44"));
    QCOMPARE(shownDesignValue(working, "phiMn"), QStringLiteral("117.87"));
    QCOMPARE(shownDesignValue(working, "limit_ok"), QStringLiteral("does not hold"));
    QCOMPARE(shownDesignValue(working, "Mu"), QString::fromUtf8(kNoValue));
    QVERIFY(control<QLabel>(working, "designVerdict")
                    ->text()
                    .contains(QStringLiteral("εt = 0.0035 &lt; 0.004, not allowed for a beam")));
    // The cracking moment with its inputs: fr = 0.62·√25 = 3.10 MPa, Ig = 400·600³/36 =
    // 2.40·10⁹ mm4, yt = 600/3 = 200 mm.
    QCOMPARE(shownDesignValue(working, "Ig"), QStringLiteral("2.40·10⁹"));
    QVERIFY(control<QLabel>(working, "designNotes")
                    ->text()
                    .contains(engineersText(QStringLiteral(
                            "fr = 0.62·√25 = 3.10 MPa (clause 19.2.3.1), Ig = b·h³/36 = 2.40·10⁹ "
                            "mm4, yt = 200 mm, Mcr = fr·Ig/yt = 37.20 kN-m."))));

    chooseCode(working, DesignCode::Sni2847_2002);
    QCOMPARE(shownDesignValue(working, "phi"), QStringLiteral("0.800"));
    QCOMPARE(shownDesignValue(working, "phiMn"), QStringLiteral("121.15"));
    // fr = 0.7·√25 = 3.50 MPa: Mcr = 3.5·2.4e9/200 = 42 kN-m.
    QCOMPARE(shownDesignValue(working, "fr"), QStringLiteral("3.50"));
    QCOMPARE(shownDesignValue(working, "Mcr"), QStringLiteral("42.00"));
    QCOMPARE(shownDesignValue(working, "class"), QString::fromUtf8(kNoValue));
    QCOMPARE(shownDesignValue(working, "limit_ok"), QStringLiteral("holds"));
}

void DesignPageTest::codeIsRememberedAcrossWindows()
{
    {
        const auto w = openedOnWorkedSection();
        QCOMPARE(w->designRequest().code, kDefaultDesignCode);
        chooseCode(*w->workingWindow(), DesignCode::Aci318_19);
        typeDesignMoment(*w->workingWindow(), QStringLiteral("80"));
        QCOMPARE(w->designRequest().code, DesignCode::Aci318_19);
    }
    // In the user's settings, where the language is kept too.
    QCOMPARE(QSettings(m_folders.settingsPath() + QStringLiteral("/tarvo/tarvo.conf"),
                       QSettings::IniFormat)
                     .value(QStringLiteral("designCode"))
                     .toString(),
             QStringLiteral("aci318-19"));

    formTarvo again;
    QCOMPARE(again.designRequest().code, DesignCode::Aci318_19);
    // Mu is for the session only.
    QVERIFY(!again.designRequest().MuKNm);
    QVERIFY(again.lastCalculation()->design);
    QCOMPARE(again.lastCalculation()->design->code, DesignCode::Aci318_19);
    again.showWorking();
    QCOMPARE(control<QComboBox>(*again.workingWindow(), "codeBox")->currentText(),
             QStringLiteral("ACI 318-19"));
    QVERIFY(control<QLineEdit>(*again.workingWindow(), "designMomentBox")->text().isEmpty());
}

void DesignPageTest::designMomentIsReadWithACommaOrAPeriod_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("Mu"); // -1 for none

    QTest::newRow("empty is no Mu") << "" << true << -1.0;
    QTest::newRow("blanks only are no Mu") << "   " << true << -1.0;
    QTest::newRow("whole number") << "150" << true << 150.0;
    QTest::newRow("decimal period") << "150.5" << true << 150.5;
    QTest::newRow("decimal comma") << "150,5" << true << 150.5;
    QTest::newRow("blanks around") << " 99,25 " << true << 99.25;
    QTest::newRow("zero") << "0" << true << 0.0;
    QTest::newRow("exponent") << "1.5e2" << true << 150.0;
    QTest::newRow("negative") << "-5" << false << -1.0;
    QTest::newRow("two decimal marks") << "1,5.2" << false << -1.0;
    QTest::newRow("a unit after the number") << "100 kN-m" << false << -1.0;
    QTest::newRow("a word") << "abc" << false << -1.0;
    QTest::newRow("infinity") << "inf" << false << -1.0;
    QTest::newRow("too large for a double") << "1e400" << false << -1.0;
}

void DesignPageTest::designMomentIsReadWithACommaOrAPeriod()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, Mu);
    const DesignMomentText read = readDesignMomentText(text);
    QCOMPARE(read.valid, valid);
    QCOMPARE(read.MuKNm.has_value(), Mu >= 0);
    if (Mu >= 0)
        QCOMPARE(*read.MuKNm, Mu);
}

void DesignPageTest::designMomentTypedIsCheckedAgainst_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("Mu"); // -1 for none
    QTest::addColumn<bool>("noted");

    QTest::newRow("decimal comma") << "100,5" << 100.5 << false;
    QTest::newRow("decimal period") << "100.5" << 100.5 << false;
    QTest::newRow("not a number") << "100 kN" << -1.0 << true;
    QTest::newRow("negative") << "-100" << -1.0 << true;
    QTest::newRow("emptied") << "" << -1.0 << false;
}

void DesignPageTest::designMomentTypedIsCheckedAgainst()
{
    QFETCH(QString, typed);
    QFETCH(double, Mu);
    QFETCH(bool, noted);
    const auto w = openedOnWorkedSection();
    const WorkingWindow &working = *w->workingWindow();
    chooseCode(working, DesignCode::Sni2847_2002);
    detailWithoutCover(working);
    typeDesignMoment(working, QStringLiteral("50"));
    typeDesignMoment(working, typed);

    const DesignCheck &check = *w->lastCalculation()->design;
    QCOMPARE(check.Mu.has_value(), Mu >= 0);
    QCOMPARE(w->designRequest().MuKNm.has_value(), Mu >= 0);
    QCOMPARE(control<QLabel>(working, "designMomentNote")->isVisibleTo(&working), noted);
    if (noted) {
        QVERIFY(control<QLabel>(working, "designMomentNote")
                        ->text()
                        .contains(QString::fromUtf8(kDesignMomentRule)));
    }
    if (Mu < 0) {
        QCOMPARE(shownDesignValue(working, "Mu"), QString::fromUtf8(kNoValue));
        QCOMPARE(shownDesignValue(working, "ok"), QString::fromUtf8(kNoValue));
        QVERIFY(!lineNamed(working, QStringLiteral("Mu")));
        return;
    }
    QCOMPARE(*check.Mu, Mu);
    QCOMPARE(shownDesignValue(working, "Mu"), QStringLiteral("100.50"));
    // 121.15 kN-m carries 100.50 kN-m, the beam limit, the minimum steel (1.2·Mcr = 50.40 kN-m)
    // and the bars hold: 100.50/121.150 = 0.830.
    QCOMPARE(shownDesignValue(working, "ok"), QStringLiteral("OK"));
    QCOMPARE(shownDesignValue(working, "ratio"), QStringLiteral("0.830"));
    QVERIFY(control<QLabel>(working, "designVerdict")->text().contains(QStringLiteral(">OK<")));
    QVERIFY(lineNamed(working, QStringLiteral("Mu")));
}

void DesignPageTest::requiredSteelShowsEveryBarSetWithTheProposedMarked()
{
    const auto w = openedOnWorkedSection();
    const WorkingWindow &working = *w->workingWindow();
    typeDesignMoment(working, QStringLiteral("100"));
    const DesignCheck &check = *w->lastCalculation()->design;
    QVERIFY(check.required.As);
    QCOMPARE(shownDesignValue(working, "As_required"), QString::number(*check.required.As));

    const auto *bars = control<QTableWidget>(working, "barSetsTable");
    QVERIFY(bars->isVisibleTo(&working));
    QCOMPARE(bars->rowCount(), int(kBarDiameters.size()));
    QVERIFY(check.requiredBars);
    const std::vector<BarSet> &sets = check.requiredBars->sets;
    const BarSet *proposed = proposedBarSet(sets);
    QVERIFY(proposed);
    // The proposed first, marked; then the others by bar size.
    std::vector<const BarSet *> order{proposed};
    for (const BarSet &set : sets) {
        if (&set != proposed)
            order.push_back(&set);
    }
    for (int row = 0; row < bars->rowCount(); ++row) {
        const BarSet &set = *order[std::size_t(row)];
        QCOMPARE(bars->item(row, 0)->text(), QStringLiteral("%1 D%2").arg(set.count).arg(set.db));
        QCOMPARE(bars->item(row, 4)->text(),
                 set.fitsOneLayer ? QStringLiteral("fits") : QStringLiteral("does not fit"));
        QCOMPARE(!bars->item(row, 5)->text().isEmpty(), row == 0);
        QCOMPARE(bars->item(row, 0)->font().bold(), row == 0);
    }
    // By hand, As,req = 646 mm2 (A's displacing concrete) and, apex up, the chord at d = 520 mm
    // of the section inset by r = 40 + 10 + db/2 is 346.667 − 2·r·√(1 + 1/9): 218.1 mm for D22,
    // where two bars need 22 + 26.7 = 48.7 mm. The fewest bars that fit are two, of D22 and up,
    // and the least area of those 2 D22 = 760 mm2. Five D13 (664 mm2) need 4·(13 + 26.7) =
    // 158.7 mm of 227.6 mm.
    QCOMPARE(shownDesignValue(working, "As_required"), QStringLiteral("646"));
    const QStringList proposedRow{"2 D22", "760", "48.7", "218.1", "fits"};
    for (int column = 0; column < 5; ++column)
        QCOMPARE(bars->item(0, column)->text(), proposedRow[column]);
    const QStringList smallest{"5 D13", "664", "158.7", "227.6", "fits"};
    for (int column = 0; column < 5; ++column)
        QCOMPARE(bars->item(1, column)->text(), smallest[column]);
    const QString notes = control<QLabel>(working, "designNotes")->text();
    QVERIFY(notes.contains(engineersText(calcText(barSetNoteText()))));
    QVERIFY(notes.contains(
            engineersText(calcText(minimumSteelNoteText(DesignCode::Sni2847_2019)))));
    QVERIFY(notes.contains(QString::fromUtf8(kScopeLine)));
    QVERIFY(!notes.contains(QStringLiteral("No set fits")));

    // Base up the chord at d is negative for every size: no set is proposed, and the page says
    // what to do.
    clickTab(*w, 1);
    QCOMPARE(bars->rowCount(), int(kBarDiameters.size()));
    for (int row = 0; row < bars->rowCount(); ++row) {
        QVERIFY(bars->item(row, 3)->text().startsWith(u'-'));
        QCOMPARE(bars->item(row, 4)->text(), QStringLiteral("does not fit"));
        QVERIFY(bars->item(row, 5)->text().isEmpty());
    }
    QVERIFY(control<QLabel>(working, "designNotes")
                    ->text()
                    .contains(engineersText(QStringLiteral(
                            "No set fits in one layer at d = 520 mm: reduce d and calculate "
                            "again."))));

    // Without Mu, no bar sets.
    typeDesignMoment(working, QString());
    QVERIFY(!bars->isVisibleTo(&working));
    QCOMPARE(bars->rowCount(), 0);
}

void DesignPageTest::detailingIsTypedAndRemembered()
{
    {
        const auto w = openedOnWorkedSection();
        WorkingWindow &working = *w->workingWindow();
        typeDesignMoment(working, QStringLiteral("100"));
        const auto *bars = control<QTableWidget>(working, "barSetsTable");
        QCOMPARE(bars->item(1, 3)->text(), QStringLiteral("227.6")); // 5 D13, cc = 40 mm
        // A cover of 60 mm moves every face 20 mm further in: the chord is 2·20·1.0541 = 42.2
        // mm shorter.
        auto *cover = control<QLineEdit>(working, "coverBox");
        cover->selectAll();
        QTest::keyClicks(cover, QStringLiteral("60"));
        QCOMPARE(w->designRequest().detailing.cover, 60.0);
        QCOMPARE(w->lastCalculation()->design->detailing.cover, 60.0);
        QCOMPARE(bars->item(1, 3)->text(), QStringLiteral("185.4"));
        // A coarser aggregate, 30 mm, widens the clear spacing to 4/3·30 = 40 mm, with a comma.
        auto *aggregate = control<QLineEdit>(working, "aggregateBox");
        aggregate->selectAll();
        QTest::keyClicks(aggregate, QStringLiteral("30,0"));
        QCOMPARE(w->designRequest().detailing.aggregate, 30.0);
        QCOMPARE(bars->item(1, 2)->text(), QStringLiteral("212.0")); // 4·(13 + 40)
        // A size that is not one is marked, and its default is used.
        auto *stirrup = control<QLineEdit>(working, "stirrupBox");
        stirrup->selectAll();
        QTest::keyClicks(stirrup, QStringLiteral("-8"));
        QVERIFY(control<QLabel>(working, "detailingNote")->isVisibleTo(&working));
        QVERIFY(control<QLabel>(working, "detailingNote")
                        ->text()
                        .contains(QString::fromUtf8(kDetailingSizeRule)));
        QCOMPARE(w->designRequest().detailing.stirrup, BarDetailing().stirrup);
        stirrup->selectAll();
        QTest::keyClicks(stirrup, QStringLiteral("12"));
        QVERIFY(!control<QLabel>(working, "detailingNote")->isVisibleTo(&working));
    }
    // Kept with the code for the next runs.
    formTarvo again;
    QCOMPARE(again.designRequest().detailing, (BarDetailing{60, 12, 30}));
    again.showWorking();
    QCOMPARE(control<QLineEdit>(*again.workingWindow(), "coverBox")->text(), QStringLiteral("60"));
    QCOMPARE(control<QLineEdit>(*again.workingWindow(), "stirrupBox")->text(),
             QStringLiteral("12"));
    QCOMPARE(control<QLineEdit>(*again.workingWindow(), "aggregateBox")->text(),
             QStringLiteral("30"));
}

void DesignPageTest::notesCompareTheCodesRulesWithTheWindows_data()
{
    QTest::addColumn<double>("fc");
    QTest::addColumn<int>("tipe");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("beta1Line");     // empty where the factors agree
    QTest::addColumn<QString>("displacedLine"); // empty where A's lies outside the block
    // fc = 35 MPa: the code's β1 = 0.80, the window's 0.8143.
    QTest::newRow("fc 35 MPa to SNI 2847:2019, apex up")
            << 35.0 << 1 << int(DesignCode::Sni2847_2019)
            << "SNI 2847:2019 takes β1 = 0.8000 (Table 22.2.2.4.3) where the window takes "
               "0.8143: c = 214.91 mm in this check, 208.70 mm in the window's result."
            << "Here A's lies inside the stress block (d' = 60 mm < a = 171.93 mm).";
    QTest::newRow("fc 25 MPa to SNI 2847:2019, apex up")
            << 25.0 << 1 << int(DesignCode::Sni2847_2019) << ""
            << "Here A's lies inside the stress block (d' = 60 mm < a = 202.76 mm): c = 238.54 "
               "mm in this check, 236.56 mm in the window's result.";
    QTest::newRow("fc 35 MPa to SNI 03-2847-2002, the program's factor")
            << 35.0 << 1 << int(DesignCode::Sni2847_2002) << ""
            << "Here A's lies inside the stress block (d' = 60 mm < a = 171.93 mm): c = 211.14 "
               "mm in this check, 208.70 mm in the window's result.";
    QTest::newRow("fc 35 MPa to ACI 318-19, base up: A's stretched")
            << 35.0 << 2 << int(DesignCode::Aci318_19)
            << "ACI 318-19 takes β1 = 0.8000 (Table 22.2.2.4.3) where the window takes 0.8143: "
               "c = 45.50 mm in this check, 44.94 mm in the window's result."
            << "";
    QTest::newRow("fc 25 MPa to SNI 2847:2019, base up: the window's forces")
            << 25.0 << 2 << int(DesignCode::Sni2847_2019) << ""
            << "";
}

// The notes say the rule of the concrete that A's displaces, and, where the check's rules part
// it from the window's result, by the factor or by that concrete, both neutral-axis depths.
void DesignPageTest::notesCompareTheCodesRulesWithTheWindows()
{
    QFETCH(double, fc);
    QFETCH(int, tipe);
    QFETCH(int, code);
    QFETCH(QString, beta1Line);
    QFETCH(QString, displacedLine);
    const auto w = openedOnWorkedSection();
    const WorkingWindow &working = *w->workingWindow();
    box(*w, 8)->setText(QString::number(fc));
    run(*w);
    if (tipe == 2)
        clickTab(*w, 1);
    chooseCode(working, DesignCode(code));
    const QString notes = control<QLabel>(working, "designNotes")->text();
    QVERIFY(notes.contains(engineersText(calcText(kDisplacedConcreteRule))));
    QCOMPARE(notes.contains(QStringLiteral(" takes β1 = ")), !beta1Line.isEmpty());
    if (!beta1Line.isEmpty())
        QVERIFY2(notes.contains(engineersText(beta1Line)), qPrintable(notes));
    QCOMPARE(notes.contains(QStringLiteral("Here A's lies inside")), !displacedLine.isEmpty());
    if (!displacedLine.isEmpty())
        QVERIFY2(notes.contains(engineersText(displacedLine)), qPrintable(notes));
}

// The Symbol column holds symbols or nothing, in either language: never a key of the JSON.
void DesignPageTest::symbolColumnHoldsNoEnglishKey()
{
    for (const Language language : {Language::English, Language::Indonesian}) {
        QVERIFY(setLanguage(language));
        const auto w = openedOnWorkedSection();
        const WorkingWindow &working = *w->workingWindow();
        for (const DesignCodeInfo &info : kDesignCodes) {
            chooseCode(working, info.code);
            typeDesignMoment(working, QStringLiteral("100"));
            for (const char *name : {"designTable", "valuesTable"}) {
                const auto *table = control<QTableWidget>(working, name);
                QVERIFY(table->rowCount() > 10);
                for (int row = 0; row < table->rowCount(); ++row) {
                    const QString symbol = table->item(row, 0)->text();
                    for (const char *key : {"code", "class", "limit", "axis", "check"})
                        QVERIFY2(symbol != QLatin1String(key), qPrintable(symbol));
                }
            }
        }
    }
}

// Another code or Mu checks the latest calculation again, with the same working: the result
// labels, default.txt and the other pages stay as they are.
void DesignPageTest::recheckLeavesResultLabelsAndFileAlone()
{
    const auto w = openedOnWorkedSection();
    const WorkingWindow &working = *w->workingWindow();
    const Calculation *before = w->lastCalculation();
    const std::vector<SearchPass> trace = before->trace;
    const double Mn = before->result.Mn;
    const QString label9 = caption(*w, "Label9");
    const QString label10 = caption(*w, "Label10");
    // A file that RUN would write otherwise.
    QVERIFY(writeAll(file(), QByteArray("kept as it is\r\n")));

    chooseCode(working, DesignCode::Aci318_19);
    typeDesignMoment(working, QStringLiteral("150"));
    const Calculation *after = w->lastCalculation();
    QVERIFY(after != before);
    QCOMPARE(working.calculation(), after);
    QCOMPARE(after->result.Mn, Mn);
    QCOMPARE(after->trace.size(), trace.size());
    QCOMPARE(after->design->code, DesignCode::Aci318_19);
    QCOMPARE(*after->design->Mu, 150.0);
    // The same request again, typed otherwise, checks nothing again.
    QTest::keyClicks(control<QLineEdit>(working, "designMomentBox"), QStringLiteral(",0"));
    QCOMPARE(w->lastCalculation(), after);
    QCOMPARE(caption(*w, "Label9"), label9);
    QCOMPARE(caption(*w, "Label10"), label10);
    QCOMPARE(readAll(file()), QByteArray("kept as it is\r\n"));
}

void DesignPageTest::warningSignSaysWhyTheCheckFails()
{
    // The default code at the very first start: the worked section fails the beam limit.
    formTarvo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(cueShown(w));
    QVERIFY(cueText(w).contains(
            QStringLiteral("SNI 2847:2019: \u03b5t = 0.0035 < 0.004, not allowed for a beam")));
    // The stored result stays.
    QCOMPARE(caption(w, "Label9"), QStringLiteral("152.12"));

    // One D19 of A's needs d' ≥ 59.5·√10 = 188.16 mm.
    const QString barsOfCompressionSteel = QStringLiteral(
            "A's = 226 mm2 cannot sit at d' = 60 mm: 1 D19 needs d' \u2265 189 mm");
    QVERIFY(cueText(w).contains(QStringLiteral("SNI 2847:2019: ") + barsOfCompressionSteel));

    w.showWorking();
    const WorkingWindow &working = *w.workingWindow();
    chooseCode(working, DesignCode::Sni2847_2002);
    QCOMPARE(cueText(w).split(QLatin1Char('\n')).first(),
             QStringLiteral("SNI 03-2847-2002: ") + barsOfCompressionSteel);
    detailWithoutCover(working);
    QVERIFY(!cueShown(w));
    // φMn = 121.15 kN-m below Mu.
    typeDesignMoment(working, QStringLiteral("150"));
    QVERIFY(cueShown(w));
    QVERIFY(cueText(w).contains(
            QStringLiteral("SNI 03-2847-2002: \u03c6Mn = 121.15 kN-m < Mu = 150.00 kN-m")));
    // Both reasons under a current code, one line each, strength first.
    chooseCode(working, DesignCode::Aci318_19);
    const QStringList lines = cueText(w).split(QLatin1Char('\n'));
    const qsizetype strength = lines.indexOf(
            QStringLiteral("ACI 318-19: \u03c6Mn = 117.87 kN-m < Mu = 150.00 kN-m"));
    const qsizetype limit
            = lines.indexOf(QStringLiteral("ACI 318-19: \u03b5t = 0.0035 < \u03b5ty + 0.003 = "
                                           "0.0050, not allowed: a beam must be "
                                           "tension-controlled"));
    QVERIFY(strength >= 0 && limit == strength + 1);
}

void DesignPageTest::warningSignHidesWhenTheCheckPasses_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("As");
    QTest::addColumn<QString>("Mu");

    QTest::newRow("worked section to SNI 03-2847-2002") << int(DesignCode::Sni2847_2002) << "942"
                                                        << "";
    // φMn = 0.80·151.438 = 121.150 kN-m.
    QTest::newRow("worked section to SNI 03-2847-2002, Mu just carried")
            << int(DesignCode::Sni2847_2002) << "942"
            << "121,15";
    // As = 500 mm2: εt well above 0.005.
    QTest::newRow("tension-controlled section to SNI 2847:2019")
            << int(DesignCode::Sni2847_2019) << "500"
            << "";
    QTest::newRow("tension-controlled section to ACI 318-19, Mu carried")
            << int(DesignCode::Aci318_19) << "500"
            << "50";
}

void DesignPageTest::warningSignHidesWhenTheCheckPasses()
{
    QFETCH(int, code);
    QFETCH(QString, As);
    QFETCH(QString, Mu);
    const auto w = openedOnWorkedSection();
    const WorkingWindow &working = *w->workingWindow();
    box(*w, 6)->setText(As);
    run(*w);
    chooseCode(working, DesignCode(code));
    detailWithoutCover(working);
    typeDesignMoment(working, Mu);
    const DesignCheck &check = *w->lastCalculation()->design;
    QVERIFY(designFailureTexts(check).empty());
    QCOMPARE(check.limitOk, std::optional<bool>(true));
    QCOMPARE(check.minimumSteelOk, std::optional<bool>(true));
    QVERIFY(!cueShown(*w));
    if (!Mu.isEmpty())
        QCOMPARE(shownDesignValue(working, "ok"), QStringLiteral("OK"));
}

void DesignPageTest::chartHasTheCurvesTheMarksAndTheBands_data()
{
    addDesignChartBandRows();
}

void DesignPageTest::chartHasTheCurvesTheMarksAndTheBands()
{
    QFETCH(int, code);
    QFETCH(QStringList, bands);
    const auto w = openedOnWorkedSection();
    const WorkingWindow &working = *w->workingWindow();
    chooseCode(working, DesignCode(code));
    typeDesignMoment(working, QStringLiteral("100"));
    const DesignCheck &check = *w->lastCalculation()->design;
    const DesignCurve curve = designCurve(kWorked, SectionType::Tipe1, DesignCode(code));

    QCOMPARE(bandNames(working), bands);
    // The bands side by side, each from one class area to the next.
    const std::vector<ChartBand> &spans = designChartOf(working).bands;
    if (!bands.isEmpty()) {
        QCOMPARE(spans.size(), std::size_t(3));
        QCOMPARE(spans[0].from, 0.0);
        QCOMPARE(spans[0].to, *curve.AsTensionControlled);
        QCOMPARE(spans[1].from, *curve.AsTensionControlled);
        QCOMPARE(spans[1].to, *curve.AsCompressionControlled);
        QCOMPARE(spans[2].from, *curve.AsCompressionControlled);
    }

    // φMn and Mn at every point of the curve.
    const ChartLine *design = lineNamed(working, QStringLiteral("\u03c6Mn"));
    const ChartLine *nominal = lineNamed(working, QStringLiteral("Mn"));
    QVERIFY(design && nominal);
    QCOMPARE(design->points.size(), curve.points.size());
    for (std::size_t i = 0; i < design->points.size(); ++i) {
        QCOMPARE(design->points[i].x(), curve.points[i].As);
        QCOMPARE(design->points[i].y(), curve.points[i].phiMn);
        QCOMPARE(nominal->points[i].y(), curve.points[i].Mn);
    }
    // The current As, As,req, the beam limit upright; Mu level.
    const ChartLine *As = lineNamed(working, QStringLiteral("As = 942 mm²"));
    QVERIFY(As);
    QCOMPARE(As->kind, ChartLine::Kind::Upright);
    QCOMPARE(As->at, 942.0);
    const ChartLine *required = lineNamed(working, QStringLiteral("As,req = "));
    QVERIFY(required);
    QCOMPARE(required->at, double(*check.required.As));
    const ChartLine *limit = lineNamed(working, QStringLiteral("beam limit"));
    QVERIFY(limit);
    QCOMPARE(limit->at, *curve.AsBeamLimit);
    const ChartLine *Mu = lineNamed(working, QStringLiteral("Mu = 100.00 kN·m"));
    QVERIFY(Mu);
    QCOMPARE(Mu->kind, ChartLine::Kind::Level);
    QCOMPARE(Mu->at, 100.0);
    // Each in the legend of the chart as the page paints it, whole, every text clear.
    const ChartView *view = control<ChartView>(working, "designChart");
    QVERIFY(view->isVisible());
    const ChartLayout layout = view->chartLayout();
    QStringList legend;
    for (const ChartLegendEntry &entry : layout.legend)
        legend << entry.name;
    for (const ChartLine &line : layout.chart.lines)
        QVERIFY2(legend.contains(line.name), qPrintable(line.name));
    for (const QString &band : bands)
        QVERIFY2(legend.contains(band), qPrintable(band));
    const QStringList faults = chartFaults(layout);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void DesignPageTest::pageFollowsRunTheTabsAndKosongkan()
{
    const auto w = openedOnWorkedSection();
    const WorkingWindow &working = *w->workingWindow();
    typeDesignMoment(working, QStringLiteral("100"));

    // RUN with other inputs: checked to the same request.
    box(*w, 6)->setText(QStringLiteral("600"));
    run(*w);
    DesignCheck expected = checkDesign(sectionWithInputs({400, 600, 60, 226, 520, 600, 400, 25}),
                                       SectionType::Tipe1, kDefaultDesignCode, 100.0);
    QCOMPARE(shownDesignValue(working, "phiMn"), rowText(expected, "phiMn"));
    QCOMPARE(w->lastCalculation()->design->phiMn, expected.phiMn);

    // The other tab.
    clickTab(*w, 1);
    expected = checkDesign(sectionWithInputs({400, 600, 60, 226, 520, 600, 400, 25}),
                           SectionType::Tipe2, kDefaultDesignCode, 100.0);
    QCOMPARE(w->lastCalculation()->type, SectionType::Tipe2);
    QCOMPARE(shownDesignValue(working, "phiMn"),
             QString::fromStdString(formatFixed(*expected.phiMn, 2)));
    QCOMPARE(shownDesignValue(working, "c"), QString::fromStdString(formatFixed(*expected.c, 2)));

    // An edit: the page keeps the check, stale; another code checks it again, still stale.
    box(*w, 6)->setText(QStringLiteral("700"));
    QVERIFY(control<QLabel>(working, "staleNote")->isVisibleTo(&working));
    chooseCode(working, DesignCode::Sni2847_2002);
    QVERIFY(control<QLabel>(working, "staleNote")->isVisibleTo(&working));
    QCOMPARE(w->lastCalculation()->section.As, 600.0);
    QCOMPARE(shownDesignValue(working, "phi"), QStringLiteral("0.800"));
    // Kosongkan, a double click on the tab strip: the page keeps the check, stale.
    TabStrip *tabs = control<TabStrip>(*w, "SSTab1");
    doubleClick(tabs->tabBar(), tabs->tabBar()->tabRect(1).center());
    QVERIFY(caption(*w, "Label9").isEmpty());
    QVERIFY(control<QLabel>(working, "staleNote")->isVisibleTo(&working));
    QCOMPARE(shownDesignValue(working, "phi"), QStringLiteral("0.800"));
    run(*w);
    QVERIFY(!control<QLabel>(working, "staleNote")->isVisibleTo(&working));
    QCOMPARE(w->lastCalculation()->section.As, 700.0);
    QCOMPARE(w->lastCalculation()->design->code, DesignCode::Sni2847_2002);
}

void DesignPageTest::copyGivesTheDesignRowsAndTheBarSets()
{
    const auto w = openedOnWorkedSection();
    WorkingWindow &working = *w->workingWindow();
    typeDesignMoment(working, QStringLiteral("100"));
    QTest::mouseClick(control<QPushButton>(working, "copyButton"), Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("Symbol\tValue\tUnit\tMeaning"));
    QVERIFY(lines.contains(
            QStringLiteral("\u03c6Mn\t117.87\tkN·m\tdesign strength \u03c6\u00b7Mn")));
    const DesignCheck &check = *w->lastCalculation()->design;
    QVERIFY(lines.contains(QStringLiteral("Bars for As,req\tArea (mm²)\tChord needed (mm)\tChord "
                                          "at d (mm)\tOne layer\t")));
    for (const BarSet &set : check.requiredBars->sets) {
        const QString start = QStringLiteral("%1 D%2\t").arg(set.count).arg(set.db);
        const bool found = std::any_of(lines.cbegin(), lines.cend(), [&start](const QString &line) {
            return line.startsWith(start);
        });
        QVERIFY2(found, qPrintable(calcText(barSetText(set))));
    }
}

void DesignPageTest::calculationWithoutACheckSaysSo()
{
    WorkingWindow working;
    working.show();
    QCOMPARE(control<QLabel>(working, "designVerdict")->text(), WorkingWindow::noCalculationText());
    working.showCalculation(
            std::make_shared<const Calculation>(calculate(kWorked, SectionType::Tipe1)));
    QCOMPARE(control<QTableWidget>(working, "designTable")->rowCount(), 0);
    QVERIFY(control<QLabel>(working, "designVerdict")
                    ->text()
                    .startsWith(QStringLiteral("No design")));
    QVERIFY(designChartOf(working).lines.empty());
    QVERIFY(designChartOf(working).bands.empty());
}

// fy above 550 MPa lies outside SNI 2847:2019: the notes say so first, marked as a caution, and
// the check is made all the same; SNI 03-2847-2002 names no such bound.
void DesignPageTest::cautionsOfTheCodeAreNoted()
{
    SectionData strong = kWorked;
    strong.fy = 600;
    for (const DesignCode code : {DesignCode::Sni2847_2019, DesignCode::Sni2847_2002}) {
        WorkingWindow working;
        working.show();
        working.showCalculation(std::make_shared<const Calculation>(
                calculate(strong, SectionType::Tipe1, DesignRequest{code, {}})));
        const QString notes = control<QLabel>(working, "designNotes")->text();
        const bool current = code == DesignCode::Sni2847_2019;
        QCOMPARE(notes.startsWith(QStringLiteral("\u26a0 SNI 2847:2019: fy = 600\u00a0MPa is above "
                                                 "550\u00a0MPa")),
                 current);
        QCOMPARE(notes.contains(QStringLiteral("Table 20.2.2.4a")), current);
        QVERIFY(notes.contains(QString::fromUtf8(kScopeLine)));
        QVERIFY(!shownDesignValue(working, "phiMn").isEmpty());
    }
}

namespace {

QStringList headerTexts(const QTableWidget *table)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->horizontalHeaderItem(column)->text();
    return texts;
}

// The meaning shown beside each row of the check, by its key.
QHash<QString, QString> shownMeanings(const WorkingWindow &working)
{
    QHash<QString, QString> meanings;
    const auto *table = control<QTableWidget>(working, "designTable");
    for (int row = 0; row < table->rowCount(); ++row)
        meanings.insert(table->item(row, 0)->data(Qt::UserRole).toString(),
                        table->item(row, 3)->text());
    return meanings;
}

// The meanings of the check's rows as the calculation marks them, each with the clause of its
// rule, in the language in place.
QHash<QString, QString> markedMeanings(const DesignCheck &check)
{
    QHash<QString, QString> meanings;
    for (const Row &row : test::designRows(check)) {
        if (row.id == RowId::AsRequiredNote)
            continue;
        QString meaning = calcText(row.meaning);
        if (row.clause)
            meaning = QCoreApplication::translate("WorkingWindow", "%1 (%2)")
                              .arg(meaning, QCoreApplication::translate(kTextContext, row.clause));
        meanings.insert(QString::fromLatin1(row.info().key), engineersText(meaning));
    }
    return meanings;
}

} // namespace

// The page's headers and the meanings of the check are in the language in place, at once when
// it changes; the numbers stay as they are.
void DesignPageTest::pageIsInTheLanguageInPlace()
{
    QVERIFY(setLanguage(Language::Indonesian));
    const auto w = openedOnWorkedSection();
    const WorkingWindow &working = *w->workingWindow();
    const DesignCheck &check = *w->lastCalculation()->design;
    const auto *table = control<QTableWidget>(working, "designTable");
    const QStringList sources{"Symbol", "Value", "Unit", "Meaning"};
    QStringList translated;
    for (const QString &source : sources)
        translated << QCoreApplication::translate("WorkingWindow", qPrintable(source));
    QCOMPARE(headerTexts(table), translated);
    for (qsizetype i = 0; i < sources.size(); ++i)
        QVERIFY2(translated[i] != sources[i], qPrintable(sources[i]));
    QCOMPARE(control<QTabWidget>(working, "pages")->tabText(3),
             QCoreApplication::translate("WorkingWindow", "Design"));
    QCOMPARE(shownMeanings(working), markedMeanings(check));
    // Numbers with the decimal comma in Indonesian, the period in English.
    const QString moment = shownDesignValue(working, "Mn");
    QCOMPARE(moment, QStringLiteral("151,44"));

    QVERIFY(setLanguage(Language::English));
    QCoreApplication::processEvents();
    QCOMPARE(headerTexts(table), sources);
    QCOMPARE(shownMeanings(working), markedMeanings(check));
    QCOMPARE(shownMeanings(working).value(QStringLiteral("Mn")),
             QStringLiteral("nominal moment (clause 22.2.2.4.1)"));
    QCOMPARE(shownDesignValue(working, "Mn"), QStringLiteral("151.44"));
}

namespace {

// A working window at its first-start size showing calculation on its Design page, its face
// scale times the desktop's.
std::unique_ptr<WorkingWindow> designPageAt(qreal scale, const Calculation &calculation)
{
    auto working = std::make_unique<WorkingWindow>();
    const QSize first = working->size();
    QFont face = working->font();
    face.setPointSizeF(face.pointSizeF() * scale);
    working->setFont(face);
    working->showCalculation(std::make_shared<const Calculation>(calculation));
    control<QTabWidget>(*working, "pages")->setCurrentIndex(3);
    working->resize(first);
    working->show();
    if (!QTest::qWaitForWindowExposed(working.get()))
        qFatal("the working window is not shown");
    QTest::qWait(0);
    return working;
}

// The largest face, in steps of an eighth of the desktop's, at which the working window's
// least size keeps within its first-start size.
qreal largestFaceAllowed(const Calculation &calculation)
{
    qreal largest = 1;
    for (qreal scale = 1.125; scale <= 4; scale += 0.125) {
        const auto working = designPageAt(scale, calculation);
        const QSize least = working->minimumSizeHint().expandedTo(working->minimumSize());
        if (least.width() > working->size().width() || least.height() > working->size().height()
            || working->size() != WorkingWindow().size())
            break;
        largest = scale;
    }
    return largest;
}

// What of a table's texts its cells cut, one line each: a cell is cut where its column does not
// show whole in the table's viewport, or its text with the style's margins is wider than the
// column; a meaning may be cut where its tooltip holds it whole.
QStringList cutTexts(const QTableWidget *table, int meaningColumn)
{
    QStringList cut;
    const QRect viewport = table->viewport()->rect();
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1)
            + (table->showGrid() ? 1 : 0);
    for (int column = 0; column < table->columnCount(); ++column) {
        const int left = table->columnViewportPosition(column);
        const int width = table->columnWidth(column);
        const QString header = table->horizontalHeaderItem(column)->text();
        if (left < viewport.left() || left + width > viewport.right() + 1)
            cut << QStringLiteral("column %1 (%2) shows in part").arg(column).arg(header);
        if (table->horizontalHeader()->sectionSizeHint(column) > width && column != meaningColumn)
            cut << QStringLiteral("header %1 is cut").arg(header);
        for (int row = 0; row < table->rowCount(); ++row) {
            const QTableWidgetItem *cell = table->item(row, column);
            if (!cell || cell->text().isEmpty())
                continue;
            const int needed = QFontMetrics(cell->font()).horizontalAdvance(cell->text()) + margins;
            if (needed <= width)
                continue;
            if (column == meaningColumn && cell->toolTip() == cell->text())
                continue;
            cut << QStringLiteral("%1 needs %2 px of %3").arg(cell->text()).arg(needed).arg(width);
        }
    }
    return cut;
}

} // namespace

void DesignPageTest::everyValueShowsWholeAtTheFirstSize_data()
{
    QTest::addColumn<bool>("indonesian");
    QTest::addColumn<bool>("largest");
    QTest::addColumn<int>("tipe");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("Mu"); // -1 for none
    const struct
    {
        const char *name;
        int tipe;
        DesignCode code;
        double Mu;
    } cases[] = {
            {"worked section to SNI 2847:2019, Mu 100", 1, DesignCode::Sni2847_2019, 100},
            {"worked section base up to ACI 318-19, Mu 150", 2, DesignCode::Aci318_19, 150},
            {"worked section to SNI 03-2847-2002, no Mu", 1, DesignCode::Sni2847_2002, -1},
    };
    for (const auto &c : cases) {
        for (const bool indonesian : {false, true}) {
            for (const bool largest : {false, true})
                QTest::addRow("%s, %s, %s", c.name, indonesian ? "Indonesian" : "English",
                              largest ? "the largest face allowed" : "the desktop's face")
                        << indonesian << largest << c.tipe << int(c.code) << c.Mu;
        }
    }
}

// At the working window's first-start size, no value, unit or meaning of the Design page is cut,
// in either language, with the desktop's face and with the largest the window allows at that
// size: every column of its tables shows whole, each text in its cell; a meaning too long for its
// column shows whole in its tooltip. The chart's texts stand whole and clear too.
void DesignPageTest::everyValueShowsWholeAtTheFirstSize()
{
    QFETCH(bool, indonesian);
    QFETCH(bool, largest);
    QFETCH(int, tipe);
    QFETCH(int, code);
    QFETCH(double, Mu);
    QVERIFY(setLanguage(indonesian ? Language::Indonesian : Language::English));
    const Calculation calculation = calculate(
            kWorked, tipe == 1 ? SectionType::Tipe1 : SectionType::Tipe2,
            DesignRequest{DesignCode(code), Mu < 0 ? std::nullopt : std::optional<double>(Mu)});
    qreal scale = 1;
    if (largest) {
        scale = largestFaceAllowed(calculation);
        // The page is made for faces up to half as large again as the desktop's at the least.
        QVERIFY2(scale >= 1.5, qPrintable(QString::number(scale)));
        qInfo("the largest face allowed: %g times the desktop's", scale);
    }
    const auto working = designPageAt(scale, calculation);
    QCOMPARE(working->size(), WorkingWindow().size());

    const QRect window = working->rect();
    const auto *scroll = control<QScrollArea>(*working, "designScroll");
    const QRect page(scroll->viewport()->mapTo(working.get(), QPoint(0, 0)),
                     scroll->viewport()->size());
    QVERIFY(window.contains(page));
    for (const char *name : {"designTable", "barSetsTable"}) {
        const auto *table = control<QTableWidget>(*working, name);
        if (!table->isVisibleTo(working.get()))
            continue;
        QVERIFY(table->rowCount() > 0);
        // The whole table across the page.
        const QRect placed(table->mapTo(working.get(), QPoint(0, 0)), table->size());
        QVERIFY2(placed.left() >= page.left() && placed.right() <= page.right(), name);
        const QStringList cut = cutTexts(table, QByteArray(name) == "designTable" ? 3 : -1);
        QVERIFY2(cut.isEmpty(),
                 qPrintable(QString::fromLatin1(name) + QStringLiteral(": ")
                            + cut.join(QStringLiteral("; "))));
    }
    const ChartView *chart = control<ChartView>(*working, "designChart");
    QVERIFY(chart->width() >= chart->minimumSizeHint().width());
    const QStringList faults = chartFaults(chart->chartLayout());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void DesignPageTest::partsStandApartWithEveryRowInReach_data()
{
    QTest::addColumn<bool>("indonesian");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("moreRows"); // rows and notes added to the check's own
    // The working window's first size on a wide screen, and the sizes it opens at on a laptop's
    // 1366 x 768 at 125 % and 150 % (beside the boxes, over the pictures).
    const struct
    {
        const char *name;
        QSize size;
    } sizes[] = {
            {"first size", QSize(880, 640)},
            {"1366 x 768 at 125 %", QSize(569, 553)},
            {"1366 x 768 at 150 %", QSize(569, 456)},
    };
    for (const auto &size : sizes) {
        for (const bool indonesian : {false, true}) {
            for (const int more : {0, 40}) {
                QTest::addRow("%s, %s, %d more rows", size.name,
                              indonesian ? "Indonesian" : "English", more)
                        << indonesian << size.size << more;
            }
        }
    }
}

// The Design page lays out its parts one below the other, none over another, whatever the number
// of its rows and notes: each table at its whole height with every meaning wrapped whole in its
// row, the notes below the tables, and the page scrolling to its last row and note.
void DesignPageTest::partsStandApartWithEveryRowInReach()
{
    QFETCH(bool, indonesian);
    QFETCH(QSize, size);
    QFETCH(int, moreRows);
    QVERIFY(setLanguage(indonesian ? Language::Indonesian : Language::English));
    const auto working = designPageAt(
            1,
            calculate(kWorked, SectionType::Tipe1, DesignRequest{DesignCode::Sni2847_2019, 100}));
    auto *table = control<QTableWidget>(*working, "designTable");
    auto *notes = control<QLabel>(*working, "designNotes");
    if (moreRows > 0) {
        // Rows with long meanings and a long paragraph of notes, as a check with more items has.
        for (int i = 0; i < moreRows; ++i) {
            const int at = table->rowCount();
            table->insertRow(at);
            table->setItem(at, 0, new QTableWidgetItem(QStringLiteral("x%1").arg(i)));
            table->setItem(at, 1, new QTableWidgetItem(QStringLiteral("%1.00").arg(i)));
            table->setItem(at, 2, new QTableWidgetItem(QStringLiteral("mm")));
            table->setItem(at, 3,
                           new QTableWidgetItem(QStringLiteral("a value of the check whose meaning "
                                                               "runs on over several lines (%1)")
                                                        .arg(i)));
        }
        notes->setText(notes->text() + QLatin1Char('\n')
                       + QStringLiteral("A further note of the check. ").repeated(moreRows));
        static_cast<DesignPage *>(control(*working, "designPage"))->fitTables();
    }
    working->resize(size);
    QTest::qWait(0);
    QCoreApplication::processEvents();

    const auto *scroll = control<QScrollArea>(*working, "designScroll");
    const QWidget *page = scroll->widget();
    QList<const QWidget *> parts;
    for (const char *name :
         {"designVerdict", "designTable", "barSetsTable", "designNotes", "designChart"}) {
        const QWidget *part = control(*working, name);
        if (part->isVisibleTo(page) && part->height() > 0)
            parts << part;
    }
    const auto placed = [page](const QWidget *part) {
        return QRect(part->mapTo(page, QPoint(0, 0)), part->size());
    };
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QVERIFY2(page->rect().contains(placed(parts[i])), qPrintable(parts[i]->objectName()));
        for (qsizetype j = i + 1; j < parts.size(); ++j) {
            QVERIFY2(!placed(parts[i]).intersects(placed(parts[j])),
                     qPrintable(parts[i]->objectName() + QStringLiteral(" overlaps ")
                                + parts[j]->objectName()));
        }
    }
    QVERIFY(placed(notes).top() >= placed(table).bottom());

    // Every row inside its table, every meaning whole on its lines.
    for (const char *name : {"designTable", "barSetsTable"}) {
        const auto *shown = control<QTableWidget>(*working, name);
        if (!shown->isVisibleTo(page))
            continue;
        const int last = shown->rowCount() - 1;
        QVERIFY2(shown->viewport()->rect().contains(
                         shown->visualRect(shown->model()->index(last, 0))),
                 name);
    }
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 1;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *meaning = table->item(row, 3);
        const QRect wrapped
                = QFontMetrics(meaning->font())
                          .boundingRect(QRect(0, 0, table->columnWidth(3) - margins, 10000),
                                        Qt::TextWordWrap, meaning->text());
        QVERIFY2(wrapped.height() <= table->rowHeight(row)
                         && wrapped.width() <= table->columnWidth(3) - margins,
                 qPrintable(meaning->text()));
    }
    QVERIFY(table->columnViewportPosition(3) + table->columnWidth(3) <= table->viewport()->width());

    // The page scrolls to its foot: the notes come into view; and to the table's last row, which
    // comes into view whole.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const QRect viewport(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size());
    QVERIFY(QRect(notes->mapToGlobal(QPoint(0, 0)), notes->size()).bottom() <= viewport.bottom());
    const QRect lastRow = table->visualRect(table->model()->index(table->rowCount() - 1, 3));
    const QPoint lastRowOnPage = table->viewport()->mapTo(page, lastRow.topLeft());
    scroll->verticalScrollBar()->setValue(lastRowOnPage.y());
    QCoreApplication::processEvents();
    QVERIFY(viewport.contains(
            QRect(table->viewport()->mapToGlobal(lastRow.topLeft()), lastRow.size())));
}

QTEST_MAIN(DesignPageTest)
#include "designpage_test.moc"
