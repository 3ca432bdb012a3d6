// The report of a calculation: the row table's rows each named, measured and meant for someone,
// the batch's header the keys of its columns, and the findings gathered once: the design notes
// each at most once in their order, the failures after the warnings on the window's sign.
#include "calc/calculation.h"
#include "report/designwords.h"
#include "report/findings.h"
#include "report/report.h"
#include "report/sheettexts.h"
#include "report/vocabulary.h"

#include "support/sections.h"
#include "support/tablerow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>

using namespace tarvo;

namespace {

using test::with;

SectionData workedSection()
{
    return sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25});
}

// Every row has a key for scripts, is for someone, and has a unit the program writes; a row a
// person reads has a meaning, and a number of it a notation. Keys are ASCII and unique in their
// group (Mn stands in the result, the working and the check, each its own).
TEST(RowTable, EveryRowHasItsKeyUnitAndAudience)
{
    const std::set<std::string_view> units{"", "mm", "mm2", "mm4", "N", "N-mm", "kN-m", "MPa"};
    std::set<std::pair<int, std::string_view>> keys;
    for (std::size_t i = 0; i < kRowCount; ++i) {
        const RowInfo &row = rowInfo(RowId(i));
        const std::string_view key = row.key;
        EXPECT_EQ(row.id, RowId(i));
        ASSERT_FALSE(key.empty()) << i;
        EXPECT_TRUE(std::all_of(key.begin(), key.end(), [](char c) {
            return c > ' ' && c < 127 && c != ',';
        })) << key;
        EXPECT_TRUE(keys.insert({int(row.group), key}).second) << "twice in a group: " << key;
        EXPECT_NE(row.audience & (kForPerson | kForJson | kForCsv), 0) << key;
        EXPECT_TRUE(units.contains(row.unit)) << key << ": " << row.unit;
        if (row.audience & kForPerson) {
            EXPECT_TRUE(row.meaning && *row.meaning) << key;
        }
    }
}

// The batch's header is the keys of its columns, in their order, as the help gives them.
TEST(RowTable, CsvHeaderIsTheKeysOfItsColumns)
{
    EXPECT_EQ(columnHeader(kCsvSectionColumns, ','), "tipe,b,h,d',A's,d,As,fy,fc");
    EXPECT_EQ(columnHeader(kCsvResultColumns, ';'), "Mn;Kondisi;c;a;a_bal;passes;warnings");
    EXPECT_EQ(columnHeader(kCsvDesignColumns, ','),
              "code,phi,phiMn,eps_t,class,limit_ok,Mu,ratio,ok,As_required,min_steel_ok,As_fits,"
              "As_prime_fits");
    for (const auto &columns :
         {std::span<const RowId>(kCsvSectionColumns), std::span<const RowId>(kCsvResultColumns),
          std::span<const RowId>(kCsvDesignColumns)}) {
        for (const RowId id : columns)
            EXPECT_TRUE(rowInfo(id).audience & kForCsv) << rowInfo(id).key;
    }
}

// Inputs refused before the search: no moment, the reason as the status, every working row
// there without a value (the JSON's nulls), both names of the force of A's among them.
TEST(Report, OfRefusedInputsHasRowsWithoutValues)
{
    const Report report
            = buildReport(calculate(with(workedSection(), &SectionData::d, 0), SectionType::Tipe1));
    EXPECT_TRUE(report.moment.empty());
    EXPECT_EQ(englishText(report.status), "No result: d is 0");
    ASSERT_FALSE(report.working.empty());
    for (const Row &row : report.working)
        EXPECT_FALSE(row.hasValue()) << row.info().key;
    EXPECT_TRUE(findRow(report.working, RowId::Cs));
    EXPECT_TRUE(findRow(report.working, RowId::TsPrime));
    EXPECT_FALSE(report.design);
}

struct NotesCase
{
    const char *name;
    SectionData section;
    std::optional<double> Mu;
    DesignNote::Kind shows; // the note the case is there for
};

class DesignNotes : public testing::TestWithParam<NotesCase>
{
};

// One set of notes for every view: each kind at most once, in the order of the kinds; the
// proposed bars or why none fit only with bar sets for As,req, and the notes on the minimum
// steel and on what the check leaves out always.
TEST_P(DesignNotes, EachOnceInTheirOrder)
{
    using Kind = DesignNote::Kind;
    const Calculation calculation = calculate(GetParam().section, SectionType::Tipe1,
                                              DesignRequest{kDefaultDesignCode, GetParam().Mu});
    const Report report = buildReport(calculation);
    ASSERT_TRUE(report.design);
    const std::vector<DesignNote> &notes = report.design->notes;
    const DesignCheck &check = *calculation.design;
    for (std::size_t i = 1; i < notes.size(); ++i)
        EXPECT_LT(int(notes[i - 1].kind), int(notes[i].kind));
    const auto has = [&notes](Kind kind) { return findNote(notes, kind) != nullptr; };
    EXPECT_TRUE(has(Kind::RequiredArea));
    EXPECT_TRUE(has(Kind::MinimumSteel));
    EXPECT_TRUE(has(Kind::Scope));
    EXPECT_EQ(has(Kind::BarSets), check.requiredBars.has_value());
    EXPECT_EQ(has(Kind::ProposedBars), check.requiredBars && check.requiredBars->fits());
    EXPECT_EQ(has(Kind::NoBarSetFits), check.requiredBars && !check.requiredBars->fits());
    EXPECT_EQ(has(Kind::CrackingMoment), check.cracking.has_value());
    EXPECT_EQ(report.design->verdict.has_value(), check.ok.has_value());
    EXPECT_TRUE(has(GetParam().shows));
}

INSTANTIATE_TEST_SUITE_P(
        Report, DesignNotes,
        testing::Values(NotesCase{"worked_section_with_mu", workedSection(), 100.0,
                                  DesignNote::Kind::ProposedBars},
                        NotesCase{"worked_section_without_mu", workedSection(), std::nullopt,
                                  DesignNote::Kind::CrackingMoment},
                        NotesCase{"mu_no_area_can_carry", workedSection(), 1e6,
                                  DesignNote::Kind::RequiredArea},
                        NotesCase{"light_steel_below_cracking",
                                  sectionWithInputs({400, 600, 60, 0, 520, 100, 400, 25}), 10.0,
                                  DesignNote::Kind::Scope},
                        NotesCase{"narrow_base_no_bar_set_fits",
                                  with(workedSection(), &SectionData::b, 150), 40.0,
                                  DesignNote::Kind::NoBarSetFits},
                        NotesCase{"no_result", with(workedSection(), &SectionData::d, 0), 80.0,
                                  DesignNote::Kind::MinimumSteel}),
        test::rowName);

// The window's warning sign: the warnings on the inputs, the code's cautions on its range, then
// why the check fails, each once. The report's warnings are the inputs' alone, as the batch's
// column gives them; the design report holds the cautions, which the JSON's warnings add.
TEST(Report, CautionsAreTheWarningsThenTheFailures)
{
    // d' above the section warns, and fy above 550 MPa lies outside ACI 318-19; Mu beyond φMn
    // fails the check.
    const Calculation calculation = calculate(
            with(with(workedSection(), &SectionData::dPrime, -10), &SectionData::fy, 600),
            SectionType::Tipe1, DesignRequest{DesignCode::Aci318_19, 500.0});
    const Report report = buildReport(calculation);
    ASSERT_EQ(report.warnings.size(), 1u);
    ASSERT_EQ(report.design->cautions.size(), 1u);
    EXPECT_EQ(englishText(report.design->cautions[0]),
              "ACI 318-19: fy = 600 MPa is above 550 MPa, the greatest strength of reinforcement "
              "for flexure (Table 20.2.2.4a); the check is made all the same");
    const std::vector<CalcText> failures = designFailureTexts(*calculation.design);
    ASSERT_FALSE(failures.empty());
    std::vector<std::string> expected{englishText(report.warnings[0]),
                                      englishText(report.design->cautions[0])};
    for (const CalcText &failure : failures)
        expected.push_back(englishText(failure));
    std::vector<std::string> shown;
    for (const CalcText &caution : cautions(calculation))
        shown.push_back(englishText(caution));
    EXPECT_EQ(shown, expected);
}

// The search in one line: its passes, the tolerance and where it ended; where it stopped without
// a result, why; where it never ran, why. One pass is said so.
TEST(Report, SearchSummarySaysThePassesAndWhereTheSearchEnded)
{
    EXPECT_EQ(englishText(passCountText(1)), "1 pass");
    EXPECT_EQ(englishText(passCountText(30)), "30 passes");
    const Calculation worked = calculate(workedSection(), SectionType::Tipe1);
    EXPECT_EQ(englishText(searchSummaryText(worked)),
              std::to_string(worked.trace.size())
                      + " passes of bisection on c between 0 and d, until |ΔF| < 0.0001 N; the "
                        "last gives c = 236.564047 mm.");
    const Calculation unbalanced
            = calculate(with(workedSection(), &SectionData::As, -942), SectionType::Tipe1);
    ASSERT_FALSE(unbalanced.trace.empty());
    const std::string stopped = englishText(searchSummaryText(unbalanced));
    EXPECT_TRUE(stopped.find(" of bisection on c between 0 and d; the search stopped without a "
                             "result at c = ")
                != std::string::npos)
            << stopped;
    EXPECT_TRUE(stopped.ends_with(" mm: No result: no balance.")) << stopped;
    const Calculation refused
            = calculate(with(workedSection(), &SectionData::d, 0), SectionType::Tipe1);
    ASSERT_TRUE(refused.trace.empty());
    EXPECT_EQ(englishText(searchSummaryText(refused)),
              "The search did not run: No result: d is 0.");
}

// The failure mode on a sheet: spelled right in English (the window keeps its stored text), in
// the language's words in another, and the reason without a result in either.
TEST(Report, SheetVerdictIsTheFailureModeSpelledRight)
{
    const Translate bracketed
            = [](const char *marked) { return std::string("[").append(marked).append("]"); };
    const CapacityResult under = calculate(workedSection(), SectionType::Tipe1).result;
    EXPECT_EQ(englishText(sheetVerdictText(under)), "Under-reinforced Section");
    EXPECT_EQ(translatedText(sheetVerdictText(under), bracketed), "[Under-reinforced Section]");
    const CapacityResult over
            = calculate(with(workedSection(), &SectionData::As, 3000), SectionType::Tipe1).result;
    EXPECT_EQ(englishText(statusText(over)), "Over-reinforded Section");
    EXPECT_EQ(englishText(sheetVerdictText(over)), "Over-reinforced Section");
    const CapacityResult none
            = calculate(with(workedSection(), &SectionData::b, 0), SectionType::Tipe1).result;
    EXPECT_EQ(translatedText(sheetVerdictText(none), bracketed),
              translatedText(statusText(none), bracketed));
}

// The verdict of a sheet is that of its one calculation: to a current code the code's strain
// class with εt, to SNI 03-2847-2002 the failure mode its As,b decides, without a code the
// failure mode.
TEST(Report, SheetVerdictIsTheOneCalculations)
{
    const auto verdict = [](const SectionData &section, std::optional<DesignCode> code) {
        const Calculation calculation = code
                ? calculationToCode(
                        calculate(section, SectionType::Tipe1, DesignRequest{*code, 100.0}))
                : calculate(section, SectionType::Tipe1);
        return englishText(sheetVerdictText(calculation, buildReport(calculation)));
    };
    // The worked section: c = 238.54 mm, εt = 0.003·(520 − c)/c, between εty and 0.005.
    EXPECT_EQ(verdict(workedSection(), DesignCode::Sni2847_2019), "transition, εt = 0.003540");
    EXPECT_EQ(verdict(workedSection(), DesignCode::Aci318_19), "transition, εt = 0.003540");
    EXPECT_EQ(verdict(workedSection(), DesignCode::Sni2847_2002), "Under-reinforced Section");
    EXPECT_EQ(verdict(with(workedSection(), &SectionData::As, 3000), DesignCode::Sni2847_2002),
              "Over-reinforced Section");
    // Little steel: the block shallow, εt far past 0.005.
    EXPECT_TRUE(verdict(with(workedSection(), &SectionData::As, 300), DesignCode::Sni2847_2019)
                        .starts_with("tension-controlled, εt = "));
    EXPECT_EQ(verdict(workedSection(), std::nullopt), "Under-reinforced Section");
}

// The moment of a sheet is its calculation's one Mn, the report's, with the view's decimal mark;
// a sheet without a result states none.
TEST(Report, SheetMomentIsTheReportsWithTheViewsMark)
{
    const Translate asIs = [](const char *marked) { return std::string(marked); };
    const Calculation toCode = calculationToCode(calculate(
            workedSection(), SectionType::Tipe1, DesignRequest{DesignCode::Sni2847_2019, 100.0}));
    const Report report = buildReport(toCode);
    const std::optional<CalcText> moment = sheetMomentText(report);
    ASSERT_TRUE(moment);
    EXPECT_EQ(englishText(*moment), "Mn = " + report.moment + " kN-m");
    std::string withComma = report.moment;
    std::replace(withComma.begin(), withComma.end(), '.', ',');
    ASSERT_NE(withComma, report.moment) << "a moment with a fraction";
    EXPECT_EQ(translatedText(*moment, asIs, DecimalMark::Comma), "Mn = " + withComma + " kN-m");
    const Calculation none
            = calculate(with(workedSection(), &SectionData::b, 0), SectionType::Tipe1);
    EXPECT_FALSE(sheetMomentText(buildReport(none)));
}

} // namespace
