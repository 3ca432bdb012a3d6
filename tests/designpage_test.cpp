// The Design page of the working window and the design settings of the main window: the check
// of the latest calculation to the code chosen, shown against the check itself and by hand; the
// code remembered across windows, Mu for the session; the chart; the warning sign when the
// check fails. Each case runs in a working directory and with user settings of its own.
#include "formtarvo.h"
#include "workingwindow.h"

#include "calculation.h"
#include "designmomenttext.h"
#include "language.h"
#include "report.h"
#include "usersettings.h"
#include "support/files.h"
#include "support/window.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

using namespace tarvo;
using namespace tarvo::test;

// Inputs are found by object name: box(w, 6) asks for "Text6", which the tests below use for As.
// The name built here is a temporary that lasts until the end of the full expression, so the
// pointer is valid for the lookup but must not be kept.
QLineEdit *box(const QWidget &w, int number)
{
    return control<QLineEdit>(w, qPrintable(QStringLiteral("Text%1").arg(number)));
}

// Setting the text of a box leaves the latest calculation as it was, so a test that changes an
// input calls this before it reads new results.
void run(const QWidget &w)
{
    QTest::mouseClick(control(w, "Command1"), Qt::LeftButton);
}

// Chooses the code on the Design page as a user does, from the keyboard.
void chooseCode(const WorkingWindow &working, DesignCode code)
{
    auto *codeBox = control<QComboBox>(working, "codeBox");
    // The entry is found by the key stored as its data, so the test does not depend on the order
    // or the wording of the entries.
    const int index = codeBox->findData(QString::fromLatin1(designCodeInfo(code).key));
    // A failed QVERIFY returns from this helper; the test that called it goes on, marked as
    // failed.
    QVERIFY(index >= 0);
    // Home goes to the first entry from whichever code is current, so the number of Down keys
    // equals the index: index 2 takes Home and then Down twice. The entries in between are passed
    // on the way.
    QTest::keyClick(codeBox, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(codeBox, Qt::Key_Down);
    QCOMPARE(codeBox->currentIndex(), index);
}

void typeDesignMoment(const WorkingWindow &working, const QString &text)
{
    // Replaces the whole text as a user would, key by key, so the box passes through "1" and "10"
    // on the way to "100". With an empty text no key follows Delete, and the box is left empty.
    auto *momentBox = control<QLineEdit>(working, "designMomentBox");
    // Select before Delete; otherwise Delete would take away one character at most.
    momentBox->selectAll();
    QTest::keyClick(momentBox, Qt::Key_Delete);
    QTest::keyClicks(momentBox, text);
}

// The shown value of the design row keyed key (DesignRow::key), or a null string.
QString shownDesignValue(const WorkingWindow &working, const char *key)
{
    const auto *table = control<QTableWidget>(working, "designTable");
    for (int row = 0; row < table->rowCount(); ++row) {
        // Column 0 carries the key of its row as user data, so rows are found whatever symbol or
        // language is shown; column 1 holds the value.
        if (table->item(row, 0)->data(Qt::UserRole).toString() == QLatin1String(key))
            return table->item(row, 1)->text();
    }
    return {};
}

// The text of the row keyed key of check, as designRows writes it.
QString rowText(const DesignCheck &check, const char *key)
{
    for (const DesignRow &row : designRows(check)) {
        // The string_view makes this a comparison of characters; two plain char pointers would be
        // compared by address.
        if (std::string_view(row.key) == key)
            return QString::fromStdString(row.text);
    }
    return {};
}

// The chart owns the series, so the list is asked for again after each change of the page instead
// of being kept across it.
QList<QAbstractSeries *> designSeries(const WorkingWindow &working)
{
    return control<QChartView>(working, "designChart")->chart()->series();
}

// Names carry values, as in "As = 942 mm2", so the start is enough to find one. The first match
// wins: "As = " does not find "As,req = ", and "Mn" does not find "φMn". The result is null when
// no name matches, which the tests use to show that there is no Mu line, and also when the match
// is not a line series.
QLineSeries *seriesNamed(const WorkingWindow &working, const QString &start)
{
    for (QAbstractSeries *series : designSeries(working)) {
        if (series->name().startsWith(start))
            return qobject_cast<QLineSeries *>(series);
    }
    return nullptr;
}

// Keeps the order the series have in the chart, because the tests compare the list as a whole.
QStringList bandNames(const WorkingWindow &working)
{
    QStringList names;
    for (QAbstractSeries *series : designSeries(working)) {
        if (series->type() == QAbstractSeries::SeriesTypeArea)
            names << series->name();
    }
    return names;
}

QString cueText(const formTarvo &w)
{
    return control<QLabel>(w, "warningCue")->toolTip();
}

// isVisible is true only while the window itself is shown too, so callers show the window first.
// The checks on the working window use isVisibleTo instead, which does not depend on that window
// being on screen.
bool cueShown(const formTarvo &w)
{
    return control<QLabel>(w, "warningCue")->isVisible();
}

const SectionData kWorked = sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25});

} // namespace

// Qt Test runs each private slot as a test, apart from init and cleanup, which it calls around
// every data row, and the slots ending in _data, which supply the rows for the test of the same
// name.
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
    void requiredSteelShowsEveryBarSetWithTheBestMarked();
    void recheckLeavesResultLabelsAndFileAlone();
    void warningSignSaysWhyTheCheckFails();
    void warningSignHidesWhenTheCheckPasses_data();
    void warningSignHidesWhenTheCheckPasses();
    void chartHasTheCurvesTheMarksAndTheBands_data();
    void chartHasTheCurvesTheMarksAndTheBands();
    void pageFollowsRunTheTabsAndKosongkan();
    void copyGivesTheDesignRowsAndTheBarSets();
    void calculationWithoutACheckSaysSo();
    void pageIsInTheLanguageInPlace();

private:
    // Resolved against the current directory, so it points into m_dir once init has run.
    QString file() const { return QDir::current().filePath(QStringLiteral("default.txt")); }
    // A main window on the worked section, shown, with its working window open on the Design
    // page.
    std::unique_ptr<formTarvo> openedOnWorkedSection();

    // Owns the working directory of one test; resetting it deletes the directory with the
    // default.txt inside.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_settings;
    // Where cleanup goes back to before m_dir is deleted.
    QString m_previousDir;
};

void DesignPageTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Read before the change of directory below, or the way back would be lost.
    m_previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    m_settings = std::make_unique<QTemporaryDir>();
    QVERIFY(m_settings->isValid());
    // Set before a window is made, so that a code or language stored by an earlier test, or by the
    // person running the tests, does not change the starting state.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_settings->path()));
}

void DesignPageTest::cleanup()
{
    // The language holds for the whole process, and most tests compare English texts, so it is put
    // back here, where it happens even after a test has failed halfway.
    setLanguage(Language::English);
    // Leave the temporary directory before deleting it; some platforms refuse to remove the
    // current directory of a process.
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
    m_settings.reset();
}

// The caller owns the main window and reaches the working window through it, so references to the
// working window last no longer than the returned pointer.
std::unique_ptr<formTarvo> DesignPageTest::openedOnWorkedSection()
{
    // The file has to be in place before the window is made, so that the window starts on these
    // inputs. Failures stop the program with qFatal, because QVERIFY returns without a value and
    // cannot be used in a function that returns one.
    if (!writeAll(file(), kFirstCase))
        qFatal("cannot write default.txt");
    auto w = std::make_unique<formTarvo>();
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        qFatal("the window is not shown");
    // Opens the working window, which the next line dereferences.
    w->showWorking();
    // Tab 3 is the Design page; pageIsInTheLanguageInPlace checks the title of that tab.
    control<QTabWidget>(*w->workingWindow(), "pages")->setCurrentIndex(3);
    return w;
}

void DesignPageTest::pageShowsTheCheckToEachCode_data()
{
    // The code travels as an int, which needs no metatype declaration, and is cast back in the
    // test. The rows come from kDesignCodes itself, so a code added there is tested too.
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

    // Makes sure there is a check before the next line dereferences it.
    QVERIFY(w->lastCalculation()->design);
    QCOMPARE(int(w->lastCalculation()->design->code), code);
    // The expected rows come straight from the calculation, past the window, with the same Mu as
    // typed; a difference then lies in how the page passes the request on or shows the answer.
    const DesignCheck check = checkDesign(kWorked, SectionType::Tipe1, DesignCode(code), 100.0);
    const std::vector<DesignRow> rows = designRows(check);
    int shown = 0;
    for (const DesignRow &row : rows) {
        // This row stands in words below the table, so it is neither looked up nor counted here.
        if (std::string_view(row.key) == "As_required_note")
            continue;
        QCOMPARE(shownDesignValue(working, row.key), QString::fromStdString(row.text));
        ++shown;
    }
    // The count catches rows the page shows beyond those of the check, which the loop over the
    // check could not notice.
    QCOMPARE(control<QTableWidget>(working, "designTable")->rowCount(), shown);
    // The finding about As,req in words below the table.
    QVERIFY(control<QLabel>(working, "designNotes")
                    ->text()
                    .contains(QString::fromStdString(check.required.note)));
    QCOMPARE(control<QChartView>(working, "designChart")->chart()->title(),
             QStringLiteral("\u03c6Mn and Mn against As, ")
                     + QString::fromUtf8(designCodeInfo(DesignCode(code)).shortName));
}

// The worked section by hand: c = 236.56 mm, εt = 0.003·(520 − 236.56)/236.56 = 0.0036 in the
// transition between εty = 400/200000 = 0.002 and 0.005, φ = 0.65 + 0.25·(0.0036 − 0.002)/0.003
// = 0.783, φMn = 0.783·152.12 = 119.09 kN-m; SNI 03-2847-2002: φ = 0.80, φMn = 121.70 kN-m.
void DesignPageTest::workedSectionMatchesTheHandCalculation()
{
    const auto w = openedOnWorkedSection();
    const WorkingWindow &working = *w->workingWindow();
    QCOMPARE(control<QComboBox>(working, "codeBox")->currentText(),
             QStringLiteral("SNI 2847:2019 (follows ACI 318M-14)"));
    // Mn follows by hand: a = 0.85·236.56 = 201.08 mm, where the section is 400·201.08/600 =
    // 134.05 mm wide, so the concrete carries 0.5·201.08·134.05·0.85·25 = 286.4 kN and the 226 mm2
    // of steel at 400 MPa 90.4 kN, together 942·400 = 376.8 kN. About d, 286.4·(0.520 − 0.13405) +
    // 90.4·(0.520 − 0.060) = 152.12 kN-m.
    QCOMPARE(shownDesignValue(working, "beta1"), QStringLiteral("0.8500"));
    QCOMPARE(shownDesignValue(working, "c"), QStringLiteral("236.56"));
    // The page shows more digits than the hand calculation: 0.0035945 becomes 35.945, then 36,
    // then 0.0036.
    QCOMPARE(std::round(shownDesignValue(working, "eps_t").toDouble() * 1e4) / 1e4, 0.0036);
    QCOMPARE(shownDesignValue(working, "eps_ty"), QStringLiteral("0.002000"));
    QCOMPARE(shownDesignValue(working, "class"), QStringLiteral("transition"));
    QCOMPARE(shownDesignValue(working, "phi"), QStringLiteral("0.783"));
    QCOMPARE(shownDesignValue(working, "Mn"), QStringLiteral("152.12"));
    // φ goes into the product unrounded: 0.65 + 0.25·0.0015945/0.003 = 0.78288, and 0.78288·152.12
    // = 119.09. The rounded 0.783 would give 119.11.
    QCOMPARE(shownDesignValue(working, "phiMn"), QStringLiteral("119.09"));
    QCOMPARE(shownDesignValue(working, "limit_ok"), QStringLiteral("does not hold"));
    // No Mu has been typed in this test, so the row is there without a value.
    QCOMPARE(shownDesignValue(working, "Mu"), QString::fromUtf8(kNoValue));
    // The verdict is rich text, so "<" is expected as an entity; the tooltip of the warning sign
    // is compared with a plain "<".
    QVERIFY(control<QLabel>(working, "designVerdict")
                    ->text()
                    .contains(QStringLiteral("εt = 0.0036 &lt; 0.004, not allowed for a beam")));

    // The same section under a code without strain classes: the class has no value, φ is a flat
    // 0.80, and 0.80·152.12 = 121.696 is shown as 121.70. The beam limit holds here although εt is
    // still 0.0036.
    chooseCode(working, DesignCode::Sni2847_2002);
    QCOMPARE(shownDesignValue(working, "phi"), QStringLiteral("0.800"));
    QCOMPARE(shownDesignValue(working, "phiMn"), QStringLiteral("121.70"));
    QCOMPARE(shownDesignValue(working, "class"), QString::fromUtf8(kNoValue));
    QCOMPARE(shownDesignValue(working, "limit_ok"), QStringLiteral("holds"));
}

void DesignPageTest::codeIsRememberedAcrossWindows()
{
    {
        // The inner block destroys the first window before the second is made, so the second can
        // know the code only from what was stored.
        const auto w = openedOnWorkedSection();
        // The settings directory is fresh, so the first window starts with the default code.
        QCOMPARE(w->designRequest().code, kDefaultDesignCode);
        chooseCode(*w->workingWindow(), DesignCode::Aci318_19);
        // A Mu is typed so that its absence in the second window shows that it was not stored.
        typeDesignMoment(*w->workingWindow(), QStringLiteral("80"));
        QCOMPARE(w->designRequest().code, DesignCode::Aci318_19);
    }
    // In the user's settings, where the language is kept too.
    QCOMPARE(QSettings(m_settings->path() + QStringLiteral("/tarvo/tarvo.conf"),
                       QSettings::IniFormat)
                     .value(QStringLiteral("designCode"))
                     .toString(),
             QStringLiteral("aci318-19"));

    formTarvo again;
    QCOMPARE(again.designRequest().code, DesignCode::Aci318_19);
    // Mu is for the session only.
    QVERIFY(!again.designRequest().MuKNm);
    // The check to the remembered code is already there at the start, before the working window is
    // opened.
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
    // A negative number can stand for none because a negative moment is refused as input.
    QTest::addColumn<double>("Mu"); // -1 for none

    // An empty box is a valid answer meaning that there is no Mu; the refused texts below give no
    // Mu either, but with valid false.
    QTest::newRow("empty is no Mu") << "" << true << -1.0;
    QTest::newRow("blanks only are no Mu") << "   " << true << -1.0;
    QTest::newRow("whole number") << "150" << true << 150.0;
    QTest::newRow("decimal period") << "150.5" << true << 150.5;
    QTest::newRow("decimal comma") << "150,5" << true << 150.5;
    QTest::newRow("blanks around") << " 99,25 " << true << 99.25;
    // Zero is a moment like any other and has to come back as a value, not as none.
    QTest::newRow("zero") << "0" << true << 0.0;
    QTest::newRow("exponent") << "1.5e2" << true << 150.0;
    QTest::newRow("negative") << "-5" << false << -1.0;
    // Either mark is a decimal mark and neither groups thousands, so a number with both is
    // refused.
    QTest::newRow("two decimal marks") << "1,5.2" << false << -1.0;
    QTest::newRow("a unit after the number") << "100 kN-m" << false << -1.0;
    QTest::newRow("a word") << "abc" << false << -1.0;
    // Many number parsers accept this word, so a reader has to refuse values that are not finite
    // as well as text that is not a number.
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
    // Covers both ways to have no Mu, the empty text and the refused one; the line above tells
    // them apart.
    QCOMPARE(read.MuKNm.has_value(), Mu >= 0);
    if (Mu >= 0)
        QCOMPARE(*read.MuKNm, Mu);
}

void DesignPageTest::designMomentTypedIsCheckedAgainst_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("Mu"); // -1 for none
    // Whether the note with the rule for Mu appears. Emptying the box is allowed, so it gives no
    // note, while a refused text does.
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
    // A good Mu goes in first, so the refused and empty rows show that the earlier value is
    // dropped; without it they would pass with a page that ignored the typing.
    typeDesignMoment(working, QStringLiteral("50"));
    typeDesignMoment(working, typed);

    // Taken after the last keystroke, because a new Mu replaces the latest calculation together
    // with its check.
    const DesignCheck &check = *w->lastCalculation()->design;
    QCOMPARE(check.Mu.has_value(), Mu >= 0);
    QCOMPARE(w->designRequest().MuKNm.has_value(), Mu >= 0);
    QCOMPARE(control<QLabel>(working, "designMomentNote")->isVisibleTo(&working), noted);
    if (noted) {
        QVERIFY(control<QLabel>(working, "designMomentNote")
                        ->text()
                        .contains(QString::fromUtf8(kDesignMomentRule)));
    }
    // Without Mu there is nothing to compare: the verdict row has no value, the chart has no Mu
    // line, and the numbers below do not apply.
    if (Mu < 0) {
        QCOMPARE(shownDesignValue(working, "Mu"), QString::fromUtf8(kNoValue));
        QCOMPARE(shownDesignValue(working, "ok"), QString::fromUtf8(kNoValue));
        QVERIFY(!seriesNamed(working, QStringLiteral("Mu")));
        return;
    }
    QCOMPARE(*check.Mu, Mu);
    QCOMPARE(shownDesignValue(working, "Mu"), QStringLiteral("100.50"));
    // 121.70 kN-m carries 100.50 kN-m, and the beam limit holds.
    QCOMPARE(shownDesignValue(working, "ok"), QStringLiteral("OK"));
    // Mu over φMn: 100.50/121.696 = 0.826.
    QCOMPARE(shownDesignValue(working, "ratio"), QStringLiteral("0.826"));
    // The angle brackets ask for OK as the whole text of an element, so a longer phrase that
    // contains it does not pass.
    QVERIFY(control<QLabel>(working, "designVerdict")->text().contains(QStringLiteral(">OK<")));
    QVERIFY(seriesNamed(working, QStringLiteral("Mu")));
}

void DesignPageTest::requiredSteelShowsEveryBarSetWithTheBestMarked()
{
    const auto w = openedOnWorkedSection();
    const WorkingWindow &working = *w->workingWindow();
    typeDesignMoment(working, QStringLiteral("100"));
    // Read after the moment is typed and not used again once the box is emptied below, since that
    // replaces the calculation it belongs to.
    const DesignCheck &check = *w->lastCalculation()->design;
    QVERIFY(check.required.As);
    QCOMPARE(shownDesignValue(working, "As_required"), QString::number(*check.required.As));

    const auto *bars = control<QTableWidget>(working, "barSetsTable");
    QVERIFY(bars->isVisibleTo(&working));
    QCOMPARE(bars->rowCount(), int(kBarDiameters.size()));
    // Points into check.barSets, which is why the loop below can leave the best set out by
    // comparing addresses.
    const BarSet *best = bestBarSet(check.barSets);
    // Checked before the pointer goes into the order and is dereferenced.
    QVERIFY(best);
    // The best first, marked; then the others by bar size.
    std::vector<const BarSet *> order{best};
    for (const BarSet &set : check.barSets) {
        if (&set != best)
            order.push_back(&set);
    }
    for (int row = 0; row < bars->rowCount(); ++row) {
        const BarSet &set = *order[std::size_t(row)];
        QCOMPARE(bars->item(row, 0)->text(), QString::fromStdString(set.text));
        QCOMPARE(bars->item(row, 2)->text(),
                 set.fitsOneLayer ? QStringLiteral("fits") : QStringLiteral("does not fit"));
        // Column 3 holds the mark of the best set, so it has text in the first row and in no
        // other; the bold type follows the same rule.
        QCOMPARE(!bars->item(row, 3)->text().isEmpty(), row == 0);
        QCOMPARE(bars->item(row, 0)->font().bold(), row == 0);
    }
    // By hand, As,req = 643 mm2 and the section 400·520/600 = 346.7 mm wide at d = 520 mm: one
    // D29 (660.5 mm2) is the least area that reaches it and fits; 9 D10 (707 mm2) need
    // 9·10 + 8·25 + 80 = 370 mm and do not fit.
    QCOMPARE(shownDesignValue(working, "As_required"), QStringLiteral("643"));
    QVERIFY(bars->item(0, 0)->text().startsWith(QStringLiteral("1 D29 = ")));
    QCOMPARE(bars->item(0, 2)->text(), QStringLiteral("fits"));
    // One D10 has 78.5 mm2, and 643/78.5 = 8.2, so nine bars are needed.
    QVERIFY(bars->item(1, 0)->text().startsWith(QStringLiteral("9 D10 = ")));
    QCOMPARE(bars->item(1, 1)->text(), QStringLiteral("370"));
    QCOMPARE(bars->item(1, 2)->text(), QStringLiteral("does not fit"));
    const QString notes = control<QLabel>(working, "designNotes")->text();
    QVERIFY(notes.contains(QString::fromStdString(barSetNote())));
    QVERIFY(notes.contains(QStringLiteral("346.7 mm")));
    QVERIFY(notes.contains(QString::fromUtf8(kMinimumSteelNote)));

    // Without Mu, no bar sets.
    typeDesignMoment(working, QString());
    // Emptying Mu takes away As,req, and with it the table: it is hidden and also cleared, so no
    // old sets are left in it.
    QVERIFY(!bars->isVisibleTo(&working));
    QCOMPARE(bars->rowCount(), 0);
}

// Another code or Mu checks the latest calculation again, with the same working: the result
// labels, default.txt and the other pages stay as they are.
void DesignPageTest::recheckLeavesResultLabelsAndFileAlone()
{
    const auto w = openedOnWorkedSection();
    const WorkingWindow &working = *w->workingWindow();
    const Calculation *before = w->lastCalculation();
    // Copied, because the recheck puts another Calculation object in place of this one.
    const std::vector<SearchPass> trace = before->trace;
    const double Mn = before->result.Mn;
    const QString label9 = caption(*w, "Label9");
    const QString label10 = caption(*w, "Label10");
    // A file that RUN would write otherwise.
    QVERIFY(writeAll(file(), QByteArray("kept as it is\r\n")));

    chooseCode(working, DesignCode::Aci318_19);
    typeDesignMoment(working, QStringLiteral("150"));
    const Calculation *after = w->lastCalculation();
    // A new object shows that a recheck took place; the comparisons after it show that the working
    // was carried over.
    QVERIFY(after != before);
    // Both windows refer to the same object, so page and main window cannot show different checks.
    QCOMPARE(working.calculation(), after);
    QCOMPARE(after->result.Mn, Mn);
    QCOMPARE(after->trace.size(), trace.size());
    QCOMPARE(after->design->code, DesignCode::Aci318_19);
    QCOMPARE(*after->design->Mu, 150.0);
    // The same request again, typed otherwise, checks nothing again.
    QTest::keyClicks(control<QLineEdit>(working, "designMomentBox"), QStringLiteral(",0"));
    // The box now reads "150,0", which is again 150, so the request is unchanged; the same address
    // shows that no new calculation was put in place.
    QCOMPARE(w->lastCalculation(), after);
    QCOMPARE(caption(*w, "Label9"), label9);
    QCOMPARE(caption(*w, "Label10"), label10);
    QCOMPARE(readAll(file()), QByteArray("kept as it is\r\n"));
}

void DesignPageTest::warningSignSaysWhyTheCheckFails()
{
    // The default code at the very first start: the worked section fails the beam limit.
    formTarvo w;
    // There is no default.txt in the fresh directory, so the window shows the inputs it starts
    // with by itself, which are the worked section.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(cueShown(w));
    QVERIFY(cueText(w).contains(
            QStringLiteral("SNI 2847:2019: \u03b5t = 0.0036 < 0.004, not allowed for a beam")));
    // The stored result stays.
    QCOMPARE(caption(w, "Label9"), QStringLiteral("152.12"));

    w.showWorking();
    const WorkingWindow &working = *w.workingWindow();
    chooseCode(working, DesignCode::Sni2847_2002);
    // This code accepts the section and no Mu has been typed, so neither reason for the sign is
    // left.
    QVERIFY(!cueShown(w));
    // φMn = 121.70 kN-m below Mu.
    typeDesignMoment(working, QStringLiteral("150"));
    QVERIFY(cueShown(w));
    QVERIFY(cueText(w).contains(
            QStringLiteral("SNI 03-2847-2002: \u03c6Mn = 121.70 kN-m < Mu = 150.00 kN-m")));
    // Both reasons under a current code, one line each.
    chooseCode(working, DesignCode::Aci318_19);
    // The tooltip has one reason per line. Looking for whole lines, not for parts of the text,
    // shows that the reasons are not run together, whatever their order.
    const QStringList lines = cueText(w).split(QLatin1Char('\n'));
    QVERIFY(lines.contains(
            QStringLiteral("ACI 318-19: \u03b5t = 0.0036 < 0.004, not allowed for a beam")));
    QVERIFY(lines.contains(
            QStringLiteral("ACI 318-19: \u03c6Mn = 119.09 kN-m < Mu = 150.00 kN-m")));
}

void DesignPageTest::warningSignHidesWhenTheCheckPasses_data()
{
    // Empty Mu means that only the beam limit is checked; 942 mm2 is the worked section itself.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("As");
    QTest::addColumn<QString>("Mu");

    QTest::newRow("worked section to SNI 03-2847-2002") << int(DesignCode::Sni2847_2002) << "942"
                                                        << "";
    // φMn = 0.80·152.12 = 121.696 kN-m.
    QTest::newRow("worked section to SNI 03-2847-2002, Mu just carried")
            << int(DesignCode::Sni2847_2002) << "942"
            << "121,69";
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
    // The new As counts only after RUN; the code and Mu then check that calculation again.
    box(*w, 6)->setText(As);
    run(*w);
    chooseCode(working, DesignCode(code));
    typeDesignMoment(working, Mu);
    const DesignCheck &check = *w->lastCalculation()->design;
    QVERIFY(designFailures(check).empty());
    // limitOk is optional, so it is compared with a true that is present: a check that reached no
    // verdict on the limit would fail here.
    QCOMPARE(check.limitOk, std::optional<bool>(true));
    QVERIFY(!cueShown(*w));
    if (!Mu.isEmpty())
        QCOMPARE(shownDesignValue(working, "ok"), QStringLiteral("OK"));
}

void DesignPageTest::chartHasTheCurvesTheMarksAndTheBands_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("bands");

    QTest::newRow("SNI 2847:2019, from tension-controlled to compression-controlled")
            << int(DesignCode::Sni2847_2019)
            << QStringList{"tension-controlled", "transition", "compression-controlled"};
    QTest::newRow("ACI 318-19, from tension-controlled to compression-controlled")
            << int(DesignCode::Aci318_19)
            << QStringList{"tension-controlled", "transition", "compression-controlled"};
    // No bands are expected, because this code does not sort sections by strain.
    QTest::newRow("SNI 03-2847-2002, no classes") << int(DesignCode::Sni2847_2002) << QStringList();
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
    // Worked out apart from the page and without Mu, which has no part in the curve; it gives the
    // expected ends of the bands and the expected points.
    const DesignCurve curve = designCurve(kWorked, SectionType::Tipe1, DesignCode(code));

    QCOMPARE(bandNames(working), bands);
    // The bands side by side, each from one class area to the next.
    const QList<QAbstractSeries *> all = designSeries(working);
    std::vector<std::pair<double, double>> spans;
    for (QAbstractSeries *series : all) {
        // The upper edge of a band runs from its first to its second point, so their x values are
        // the As where the band starts and ends.
        if (const auto *band = qobject_cast<QAreaSeries *>(series))
            spans.emplace_back(band->upperSeries()->at(0).x(), band->upperSeries()->at(1).x());
    }
    // Under a code without classes the curve need not have the two class limits, so they are not
    // dereferenced.
    if (!bands.isEmpty()) {
        // Stops the test before the indexing below if a band is absent.
        QCOMPARE(spans.size(), std::size_t(3));
        QCOMPARE(spans[0].first, 0.0);
        QCOMPARE(spans[0].second, *curve.AsTensionControlled);
        QCOMPARE(spans[1].first, *curve.AsTensionControlled);
        QCOMPARE(spans[1].second, *curve.AsCompressionControlled);
        QCOMPARE(spans[2].first, *curve.AsCompressionControlled);
    }

    // φMn and Mn at every point of the curve.
    const QLineSeries *design = seriesNamed(working, QStringLiteral("\u03c6Mn"));
    const QLineSeries *nominal = seriesNamed(working, QStringLiteral("Mn"));
    QVERIFY(design && nominal);
    // Compared first, so that the indexes in the loop fit the points of the curve as well.
    QCOMPARE(design->count(), int(curve.points.size()));
    for (int i = 0; i < design->count(); ++i) {
        QCOMPARE(design->at(i).x(), curve.points[std::size_t(i)].As);
        QCOMPARE(design->at(i).y(), curve.points[std::size_t(i)].phiMn);
        QCOMPARE(nominal->at(i).y(), curve.points[std::size_t(i)].Mn);
    }
    // The current As, As,req, the beam limit upright; Mu level.
    const QLineSeries *As = seriesNamed(working, QStringLiteral("As = 942 mm2"));
    QVERIFY(As);
    // The same x at both ends makes the line upright; for Mu below, the same y at both ends makes
    // it level.
    QCOMPARE(As->at(0).x(), 942.0);
    QCOMPARE(As->at(1).x(), 942.0);
    const QLineSeries *required = seriesNamed(working, QStringLiteral("As,req = "));
    QVERIFY(required);
    // The required area is a whole number of mm2, while the chart works in doubles, hence the
    // conversion.
    QCOMPARE(required->at(0).x(), double(*check.required.As));
    const QLineSeries *limit = seriesNamed(working, QStringLiteral("beam limit"));
    QVERIFY(limit);
    QCOMPARE(limit->at(0).x(), *curve.AsBeamLimit);
    const QLineSeries *Mu = seriesNamed(working, QStringLiteral("Mu = 100.00 kN-m"));
    QVERIFY(Mu);
    QCOMPARE(Mu->at(0).y(), 100.0);
    QCOMPARE(Mu->at(1).y(), 100.0);
    // Each in the legend below the chart.
    const QString legend = control<QLabel>(working, "designLegend")->text();
    for (QAbstractSeries *series : all) {
        // Repeats how the legend writes a name: HTML escapes, then no-break spaces and no-break
        // hyphens, which keep a name on one line. Escaping comes first, or the ampersand of
        // "&nbsp;" would itself be escaped.
        const QString name = series->name()
                                     .toHtmlEscaped()
                                     .replace(QLatin1Char(' '), QStringLiteral("&nbsp;"))
                                     .replace(QLatin1Char('-'), QStringLiteral("\u2011"));
        QVERIFY2(legend.contains(name), qPrintable(series->name()));
    }
}

// One long sequence in which each step starts from the state the step before left, so the steps
// cannot be put in another order.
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
    // Compares the unrounded values too, since two moments that differ slightly could be shown
    // alike.
    QCOMPARE(w->lastCalculation()->design->phiMn, expected.phiMn);

    // The other tab.
    clickTab(*w, 1);
    // RUN is not pressed after the change of tab: the change alone calculates the same inputs as
    // the other section type.
    expected = checkDesign(sectionWithInputs({400, 600, 60, 226, 520, 600, 400, 25}),
                           SectionType::Tipe2, kDefaultDesignCode, 100.0);
    QCOMPARE(w->lastCalculation()->type, SectionType::Tipe2);
    QCOMPARE(shownDesignValue(working, "phiMn"),
             QString::fromStdString(formatFixed(*expected.phiMn, 2)));
    QCOMPARE(shownDesignValue(working, "c"), QString::fromStdString(formatFixed(*expected.c, 2)));

    // An edit: the page keeps the check, stale; another code checks it again, still stale.
    box(*w, 6)->setText(QStringLiteral("700"));
    // The check on the page still belongs to As = 600 while the box says 700, and the note says
    // so.
    QVERIFY(control<QLabel>(working, "staleNote")->isVisibleTo(&working));
    chooseCode(working, DesignCode::Sni2847_2002);
    QVERIFY(control<QLabel>(working, "staleNote")->isVisibleTo(&working));
    // Choosing a code checks the calculation at hand and does not read the boxes, so As is still
    // 600.
    QCOMPARE(w->lastCalculation()->section.As, 600.0);
    QCOMPARE(shownDesignValue(working, "phi"), QStringLiteral("0.800"));
    // Kosongkan, a double click on the tab strip: the page keeps the check, stale.
    TabStrip *tabs = control<TabStrip>(*w, "SSTab1");
    doubleClick(tabs->tabBar(), tabs->tabBar()->tabRect(1).center());
    // The empty label shows that the result was cleared on the main window, while the working
    // window goes on showing the last check.
    QVERIFY(caption(*w, "Label9").isEmpty());
    QVERIFY(control<QLabel>(working, "staleNote")->isVisibleTo(&working));
    QCOMPARE(shownDesignValue(working, "phi"), QStringLiteral("0.800"));
    // Clearing leaves the inputs in their boxes, so RUN now takes up the 700 typed earlier and the
    // page is no longer stale.
    run(*w);
    QVERIFY(!control<QLabel>(working, "staleNote")->isVisibleTo(&working));
    QCOMPARE(w->lastCalculation()->section.As, 700.0);
    // The chosen code outlives the clearing and the new calculation.
    QCOMPARE(w->lastCalculation()->design->code, DesignCode::Sni2847_2002);
}

void DesignPageTest::copyGivesTheDesignRowsAndTheBarSets()
{
    const auto w = openedOnWorkedSection();
    WorkingWindow &working = *w->workingWindow();
    typeDesignMoment(working, QStringLiteral("100"));
    QTest::mouseClick(control<QPushButton>(working, "copyButton"), Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    // Columns are separated by tabs and rows by line breaks. With value(0) an empty clipboard
    // gives a failed comparison instead of an index out of range.
    QCOMPARE(lines.value(0), QStringLiteral("Symbol\tValue\tUnit\tMeaning"));
    QVERIFY(lines.contains(
            QStringLiteral("\u03c6Mn\t119.09\tkN-m\tdesign strength \u03c6\u00b7Mn")));
    const DesignCheck &check = *w->lastCalculation()->design;
    // The tab at the end belongs to a fourth column without a heading, the one for the mark of the
    // best set.
    QVERIFY(lines.contains(QStringLiteral("Bars for As,req\tLayer width (mm)\tOne layer\t")));
    // The tab after the text makes sure that the whole first column matches, not just the start of
    // a longer one.
    for (const BarSet &set : check.barSets) {
        bool found = false;
        for (const QString &line : lines)
            found = found || line.startsWith(QString::fromStdString(set.text) + QLatin1Char('\t'));
        QVERIFY2(found, set.text.c_str());
    }
}

void DesignPageTest::calculationWithoutACheckSaysSo()
{
    // A working window on its own, without a main window to give it a calculation: first with
    // nothing to show, then with a result that has no check.
    WorkingWindow working;
    working.show();
    QCOMPARE(control<QLabel>(working, "designVerdict")->text(), WorkingWindow::noCalculationText());
    // calculate gives the result without a design check, so the page has to cope with a
    // calculation whose design is absent.
    working.showCalculation(
            std::make_shared<const Calculation>(calculate(kWorked, SectionType::Tipe1)));
    QCOMPARE(control<QTableWidget>(working, "designTable")->rowCount(), 0);
    QVERIFY(control<QLabel>(working, "designVerdict")
                    ->text()
                    .startsWith(QStringLiteral("No design")));
    QVERIFY(designSeries(working).isEmpty());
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
    // Keyed by the row's key, so the comparison does not depend on the order of the rows.
    QHash<QString, QString> meanings;
    const auto *table = control<QTableWidget>(working, "designTable");
    for (int row = 0; row < table->rowCount(); ++row)
        meanings.insert(table->item(row, 0)->data(Qt::UserRole).toString(),
                        table->item(row, 3)->text());
    return meanings;
}

// The meanings of the check's rows as the calculation marks them, in the language in place.
QHash<QString, QString> markedMeanings(const DesignCheck &check)
{
    // The expected side: the check carries its meanings as source texts, and these are translated
    // here, when the function is called, so the result follows the language at that moment.
    QHash<QString, QString> meanings;
    for (const DesignRow &row : designRows(check)) {
        // Left out because the table does not show this row; with it the two maps could not be
        // equal.
        if (row.key != std::string_view("As_required_note"))
            meanings.insert(QString::fromLatin1(row.key),
                            QCoreApplication::translate(kTextContext, row.meaning));
    }
    return meanings;
}

} // namespace

// The page's headers and the meanings of the check are in the language in place, at once when
// it changes; the numbers stay as they are.
void DesignPageTest::pageIsInTheLanguageInPlace()
{
    // Before the window is made, so the page is built in Indonesian from the start; the change to
    // English further down then tests a page that is already open.
    QVERIFY(setLanguage(Language::Indonesian));
    const auto w = openedOnWorkedSection();
    const WorkingWindow &working = *w->workingWindow();
    // Used again after the change of language, which relies on that change leaving the latest
    // calculation in place.
    const DesignCheck &check = *w->lastCalculation()->design;
    const auto *table = control<QTableWidget>(working, "designTable");
    // The English headers are also the source texts under which the translations are looked up.
    const QStringList sources{"Symbol", "Value", "Unit", "Meaning"};
    QStringList translated;
    for (const QString &source : sources)
        translated << QCoreApplication::translate("WorkingWindow", qPrintable(source));
    QCOMPARE(headerTexts(table), translated);
    // translate returns the source when there is no translation, and then the comparison above
    // would pass with an untranslated page; this makes sure a translation is there.
    for (qsizetype i = 0; i < sources.size(); ++i)
        QVERIFY2(translated[i] != sources[i], qPrintable(sources[i]));
    QCOMPARE(control<QTabWidget>(working, "pages")->tabText(3),
             QCoreApplication::translate("WorkingWindow", "Design"));
    QCOMPARE(shownMeanings(working), markedMeanings(check));
    const QString moment = shownDesignValue(working, "Mn");
    // A row that is not found gives a null string, and two of those would compare as equal at the
    // end of the test.
    QVERIFY(!moment.isEmpty());

    QVERIFY(setLanguage(Language::English));
    // Lets events posted by the change of language reach the widgets before their texts are read.
    QCoreApplication::processEvents();
    QCOMPARE(headerTexts(table), sources);
    QCOMPARE(shownMeanings(working), markedMeanings(check));
    QCOMPARE(shownMeanings(working).value(QStringLiteral("Mn")), QStringLiteral("nominal moment"));
    // The moment is the same text in both languages: only words are translated, and the number
    // keeps its decimal period.
    QCOMPARE(shownDesignValue(working, "Mn"), moment);
}

// Supplies main with the application object that widgets need and runs the slots of the class. The
// .moc file is included after it because the class with Q_OBJECT is declared in a source file, not
// in a header.
QTEST_MAIN(DesignPageTest)
#include "designpage_test.moc"
