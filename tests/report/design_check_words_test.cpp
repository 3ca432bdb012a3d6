// The words of the design check against hand calculations: the note on As,req and why there is
// none, the bar sets as they are detailed and where bars go elsewhere, every failure of the
// hand-worked verdicts in order, and the codes' ranges of strengths. The numbers behind them
// are the cases' own (tests/calc/design_test.cpp holds the check's numbers alone).
#include "calc/design.h"
#include "report/designwords.h"
#include "report/findings.h"
#include "report/format.h"
#include "report/vocabulary.h"

#include "support/sections.h"
#include "support/tablerow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

using namespace tarvo;

namespace {

using test::PrintTo;
using test::with;

// Inputs in the order of the boxes: b, h, d', A's, d, As, fy, fc.
SectionData workedSection()
{
    return test::firstWorkedCase();
}

// The words the report gives for the check's findings, in English.
std::string note(const RequiredArea &required)
{
    return englishText(requiredAreaText(required));
}

std::string text(const BarSet &set)
{
    return englishText(barSetText(set));
}

std::vector<std::string> designFailures(const DesignCheck &check)
{
    std::vector<std::string> failures;
    for (const CalcText &failure : designFailureTexts(check))
        failures.push_back(englishText(failure));
    return failures;
}

constexpr DesignCode sni2019 = DesignCode::Sni2847_2019;
constexpr DesignCode aci = DesignCode::Aci318_19;
constexpr DesignCode sni2002 = DesignCode::Sni2847_2002;

// The worked section with Mu = 100 kN-m (the numbers: tests/calc's
// Design.LeastAreaOfTheWorkedSectionByHand): the rule of its least area, its sets 5 D13,
// 3 D19 and the proposed 2 D22.
TEST(Design, LeastAreaOfTheWorkedSectionSaysItsRuleAndItsSets)
{
    const DesignCheck check = checkDesign(workedSection(), SectionType::Tipe1, sni2019, 100.0);
    EXPECT_EQ(note(check.required),
              "the least whole area of tension steel, the other inputs as they are, for which "
              "φMn ≥ Mu, the beam limit holds and the minimum steel holds (φMn ≥ 1.2·Mcr, or As "
              "≥ 4/3·As,s)");
    ASSERT_TRUE(check.requiredBars);
    const std::vector<BarSet> &sets = check.requiredBars->sets;
    ASSERT_EQ(sets.size(), 7u);
    EXPECT_EQ(text(sets[0]), "5 D13 = 664 mm2");
    EXPECT_EQ(text(sets[2]), "3 D19 = 851 mm2");
    ASSERT_TRUE(check.requiredBars->proposed);
    EXPECT_EQ(text(*check.requiredBars->proposed), "2 D22 = 760 mm2");
}

// Mu = 150 kN-m, more than φMn at the worked section's beam limit (tests/calc's
// Design.MuNoAreaCanCarry): what to do instead.
TEST(Design, MuNoAreaCanCarrySaysWhatToDo)
{
    const DesignCheck check = checkDesign(workedSection(), SectionType::Tipe1, sni2019, 150.0);
    EXPECT_EQ(note(check.required),
              "Mu is more than φMn at the beam limit, 113.8 kN-m: add compression steel or "
              "deepen the section");
}

// fy = 0 and fc = 0 to SNI 03-2847-2002, As,max no finite number (tests/calc's
// Design.MaximumSteelThatIsNoFiniteNumber): every failure said, in order.
TEST(Design, MaximumSteelThatIsNoFiniteNumberIsSaidAmongTheFailures)
{
    const SectionData bare = with(with(workedSection(), &SectionData::fy, 0), &SectionData::fc, 0);
    const DesignCheck none = checkDesign(bare, SectionType::Tipe1, sni2002, 10.0);
    EXPECT_EQ(designFailures(none),
              std::vector<std::string>({"SNI 03-2847-2002: φMn = 0.00 kN-m < Mu = 10.00 kN-m",
                                        "SNI 03-2847-2002: As,max is no finite number, not "
                                        "allowed for a beam",
                                        "SNI 03-2847-2002: A's = 226 mm2 cannot sit at d' = 60 "
                                        "mm: 1 D19 needs d' ≥ 189 mm"}));
}

struct NoAreaCase
{
    const char *name;
    SectionData input;
    SectionType type;
    DesignCode code;
    std::optional<double> Mu;
    RequiredAreaKind kind;
    const char *note;
};

class NoRequiredArea : public testing::TestWithParam<NoAreaCase>
{
};

TEST_P(NoRequiredArea, SaysWhy)
{
    const NoAreaCase &row = GetParam();
    const DesignCheck check = checkDesign(row.input, row.type, row.code, row.Mu);
    EXPECT_EQ(check.required.kind, row.kind);
    EXPECT_EQ(check.required.As, std::nullopt);
    EXPECT_EQ(note(check.required), row.note);
}

INSTANTIATE_TEST_SUITE_P(
        Design, NoRequiredArea,
        testing::Values(
                NoAreaCase{"without_mu", workedSection(), SectionType::Tipe1, sni2019, std::nullopt,
                           RequiredAreaKind::NoDesignMoment, "As,req needs a design moment Mu"},
                NoAreaCase{"negative_mu_is_no_mu", workedSection(), SectionType::Tipe1, sni2019,
                           -1.0, RequiredAreaKind::NoDesignMoment,
                           "As,req needs a design moment Mu"},
                NoAreaCase{"section_without_result", with(workedSection(), &SectionData::d, 0),
                           SectionType::Tipe1, aci, 100.0, RequiredAreaKind::NoResult,
                           "no As,req: the section has no result"},
                // A's deep below the neutral axis pulls it down past 0.4·d without any As.
                NoAreaCase{"limit_fails_without_tension_steel",
                           sectionWithInputs({400, 600, 500, 3000, 520, 942, 400, 25}),
                           SectionType::Tipe1, sni2019, 10.0, RequiredAreaKind::NoAreaMeetsLimit,
                           "no area of tension steel meets the beam limit, not even As = 0"},
                // So stretched at c_b that As,max is below 0.
                NoAreaCase{"sni2002_maximum_below_zero",
                           sectionWithInputs({400, 600, 500, 3000, 520, 942, 400, 25}),
                           SectionType::Tipe1, sni2002, 10.0, RequiredAreaKind::NoAreaMeetsLimit,
                           "no area of tension steel meets the beam limit, not even As = 0"},
                // Base up, far shallower than d: larger areas drive the block past 2h, where no
                // depth balances, while εt is still above the limit.
                NoAreaCase{"larger_areas_give_no_result",
                           sectionWithInputs({400, 130, 60, 0, 520, 500, 400, 25}),
                           SectionType::Tipe2, sni2019, 1e6, RequiredAreaKind::AreaWithoutResult,
                           "no As,req: some tension steel areas up to the beam limit give no "
                           "result"},
                // Steel so weak that no area up to 1e12 mm2 brings εt down to the limit, nor
                // carries Mu.
                NoAreaCase{"steel_too_weak_for_any_area",
                           with(workedSection(), &SectionData::fy, 1e-78), SectionType::Tipe1,
                           sni2019, 100.0, RequiredAreaKind::BeyondLargestArea,
                           "Mu is more than φMn for every As up to 1000000000000 mm2"},
                // A steel strength a hair below 0: every trial area takes a long search, and
                // the search for As,req stops at its bound.
                NoAreaCase{"search_stops_at_its_bound",
                           with(workedSection(), &SectionData::fy, -1e-30), SectionType::Tipe1,
                           sni2019, 100.0, RequiredAreaKind::SearchTooLong,
                           "no As,req: the search stopped at its bound of 20000 passes of the "
                           "calculation or 1000 trial areas"}),
        test::rowName);

struct BarSetRow
{
    int db;
    int count;          // the fewest bars, at least 2 (1 at the apex), that reach the area
    double chordNeeded; // (n − 1)·(db + s), s = max(25, db, 4/3·dagg)
    double chord;       // the inset chord at d; NAN where d is outside its range
    bool fits;
};

struct BarSetCase
{
    const char *name;
    SectionData section;
    SectionType type;
    double area;
    BarDetailing detailing;
    std::vector<BarSetRow> rows; // D13 to D32
    const char *proposed;        // null where none fits
    // The depth and side of the layer where it is not As at d.
    std::optional<double> depth = std::nullopt;
    std::optional<BarSide> side = std::nullopt;
};

class BarSets : public testing::TestWithParam<BarSetCase>
{
};

TEST_P(BarSets, FitInOneLayerByTheInsetChord)
{
    const BarSetCase &c = GetParam();
    const std::vector<BarSet> sets
            = barSets(c.section, c.type, c.area, c.depth.value_or(c.section.d),
                      c.side.value_or(tensionSide(c.type)), c.detailing);
    ASSERT_EQ(sets.size(), c.rows.size());
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const BarSet &set = sets[i];
        const BarSetRow &row = c.rows[i];
        SCOPED_TRACE(row.db);
        const double one = std::numbers::pi * row.db * row.db / 4;
        EXPECT_EQ(set.db, row.db);
        EXPECT_EQ(set.count, row.count);
        EXPECT_GE(double(set.count) * one, c.area);
        EXPECT_TRUE(set.count == leastBars(c.side.value_or(tensionSide(c.type)))
                    || double(set.count - 1) * one < c.area);
        EXPECT_NEAR(set.area, double(set.count) * one, 1e-9);
        EXPECT_NEAR(set.chordNeeded, row.chordNeeded, 1e-3);
        EXPECT_EQ(set.chord.has_value(), !std::isnan(row.chord));
        if (set.chord) {
            EXPECT_NEAR(*set.chord, row.chord, 1e-3);
        }
        EXPECT_EQ(set.fitsOneLayer, row.fits);
    }
    const BarSet *proposed = proposedBarSet(sets);
    EXPECT_EQ(proposed ? text(*proposed) : std::string(), c.proposed ? c.proposed : "");
}

// As,req = 850 mm2. The fewest bars of each size by π·db²/4: 7 D13 (929.1 mm2), 5 D16, 3 D19
// (850.6), 3 D22, then 2 of D25, D29 and D32. The clear spacing s = max(25, db, 4/3·20) is
// 26.667 mm up to D25, db for D29 and D32; the chord needed is (n − 1)·(db + s): 6·39.667 =
// 238.000 for D13, 4·42.667 = 170.667 for D16, 2·45.667, 2·48.667, 51.667, 58 and 64. Of those
// that fit apex up the fewest bars are 2, and the least area of those 2 D25 = 982 mm2. Base up
// every chord is negative. With dagg = 40 mm, s = 53.333 mm: D16 needs 4·69.333 = 277.333 mm.
// With d = 560 mm apex up, deeper than h − r for every size (600 − 56.5 = 543.5 for D13), no
// bar has a chord.
INSTANTIATE_TEST_SUITE_P(Design, BarSets,
                         testing::Values(BarSetCase{"worked_section_apex_up",
                                                    workedSection(),
                                                    SectionType::Tipe1,
                                                    850,
                                                    {},
                                                    {{13, 7, 238.000, 227.554, false},
                                                     {16, 5, 170.667, 224.392, true},
                                                     {19, 3, 91.333, 221.230, true},
                                                     {22, 3, 97.333, 218.067, true},
                                                     {25, 2, 51.667, 214.905, true},
                                                     {29, 2, 58.000, 210.689, true},
                                                     {32, 2, 64.000, 207.526, true}},
                                                    "2 D25 = 982 mm2"},
                                         BarSetCase{"worked_section_base_up_where_no_set_fits",
                                                    workedSection(),
                                                    SectionType::Tipe2,
                                                    850,
                                                    {},
                                                    {{13, 7, 238.000, -65.779, false},
                                                     {16, 5, 170.667, -68.941, false},
                                                     {19, 3, 91.333, -72.104, false},
                                                     {22, 3, 97.333, -75.266, false},
                                                     {25, 2, 51.667, -78.428, false},
                                                     {29, 2, 58.000, -82.645, false},
                                                     {32, 2, 64.000, -85.807, false}},
                                                    nullptr},
                                         BarSetCase{"coarse_aggregate_widens_the_spacing",
                                                    workedSection(),
                                                    SectionType::Tipe1,
                                                    850,
                                                    {40, 10, 40},
                                                    {{13, 7, 398.000, 227.554, false},
                                                     {16, 5, 277.333, 224.392, false},
                                                     {19, 3, 144.667, 221.230, true},
                                                     {22, 3, 150.667, 218.067, true},
                                                     {25, 2, 78.333, 214.905, true},
                                                     {29, 2, 82.333, 210.689, true},
                                                     {32, 2, 85.333, 207.526, true}},
                                                    "2 D25 = 982 mm2"},
                                         BarSetCase{"tension_steel_below_the_inset_section",
                                                    with(workedSection(), &SectionData::d, 560),
                                                    SectionType::Tipe1,
                                                    850,
                                                    {},
                                                    {{13, 7, 238.000, NAN, false},
                                                     {16, 5, 170.667, NAN, false},
                                                     {19, 3, 91.333, NAN, false},
                                                     {22, 3, 97.333, NAN, false},
                                                     {25, 2, 51.667, NAN, false},
                                                     {29, 2, 58.000, NAN, false},
                                                     {32, 2, 64.000, NAN, false}},
                                                    nullptr},
                                         // As,req = 10 mm2: two bars of each size all the same.
                                         BarSetCase{"two_bars_at_least",
                                                    workedSection(),
                                                    SectionType::Tipe1,
                                                    10,
                                                    {},
                                                    {{13, 2, 39.667, 227.554, true},
                                                     {16, 2, 42.667, 224.392, true},
                                                     {19, 2, 45.667, 221.230, true},
                                                     {22, 2, 48.667, 218.067, true},
                                                     {25, 2, 51.667, 214.905, true},
                                                     {29, 2, 58.000, 210.689, true},
                                                     {32, 2, 64.000, 207.526, true}},
                                                    "2 D13 = 265 mm2"},
                                         // Base up As = 380 mm2 at d = 400 mm lies on the apex
                                         // side, where one bar does: 1 D22 = 380.13 mm2 needs no
                                         // width, and the chord there is 400·200/600 − 2·61·
                                         // 1.0540926 = 4.734 mm; 1 D29 finds −2.645 mm.
                                         BarSetCase{"one_bar_in_the_apex_corner",
                                                    with(workedSection(), &SectionData::d, 400),
                                                    SectionType::Tipe2,
                                                    380,
                                                    {},
                                                    {{13, 3, 79.333, 14.221, false},
                                                     {16, 2, 42.667, 11.058, false},
                                                     {19, 2, 45.667, 7.896, false},
                                                     {22, 1, 0, 4.734, true},
                                                     {25, 1, 0, 1.571, true},
                                                     {29, 1, 0, -2.645, false},
                                                     {32, 1, 0, -5.807, false}},
                                                    "1 D22 = 380 mm2"},
                                         // Apex up A's = 226 mm2 at d' = 189 mm: the chord is
                                         // 400·189/600 − 2·59.5·1.0540926 = 0.563 mm for one D19,
                                         // its corner r/sin α = 59.5·√10 = 188.16 mm deep; at
                                         // d' = 60 mm no chord is wide enough.
                                         BarSetCase{"compression_steel_in_the_apex_corner",
                                                    workedSection(),
                                                    SectionType::Tipe1,
                                                    226,
                                                    {},
                                                    {{13, 2, 39.667, 6.888, false},
                                                     {16, 2, 42.667, 3.725, false},
                                                     {19, 1, 0, 0.563, true},
                                                     {22, 1, 0, -2.599, false},
                                                     {25, 1, 0, -5.762, false},
                                                     {29, 1, 0, -9.978, false},
                                                     {32, 1, 0, -13.140, false}},
                                                    "1 D19 = 284 mm2",
                                                    189,
                                                    BarSide::Apex},
                                         BarSetCase{"compression_steel_too_near_the_apex",
                                                    workedSection(),
                                                    SectionType::Tipe1,
                                                    226,
                                                    {},
                                                    {{13, 2, 39.667, -79.112, false},
                                                     {16, 2, 42.667, -82.275, false},
                                                     {19, 1, 0, -85.437, false},
                                                     {22, 1, 0, -88.599, false},
                                                     {25, 1, 0, -91.762, false},
                                                     {29, 1, 0, -95.978, false},
                                                     {32, 1, 0, -99.140, false}},
                                                    nullptr,
                                                    60,
                                                    BarSide::Apex},
                                         // 2^53 bars and more of every size: no set at all.
                                         BarSetCase{"no_set_of_more_bars_than_doubles_count",
                                                    workedSection(),
                                                    SectionType::Tipe1,
                                                    1e300,
                                                    {},
                                                    {},
                                                    nullptr}),
                         test::rowName);

struct ElsewhereCase
{
    const char *name;
    SectionData section;
    SectionType type;
    double area;
    double depth;
    BarSide side;
    const char *set;   // the set that would fit, "1 D19"; null where none does anywhere
    double wholeDepth; // mm, where it would
    BarsElsewhere where;
};

class BarsElsewhereThan : public testing::TestWithParam<ElsewhereCase>
{
};

// Where no set fits at the depth given, the set taken first (fewest bars, then least area)
// that fits at some whole depth, and the whole depth nearest the one given: it fits there, and
// one mm further from the fitting range it does not.
TEST_P(BarsElsewhereThan, TheDepthGiven)
{
    const ElsewhereCase &c = GetParam();
    const BarLayer layer = barLayer(c.section, c.type, c.area, c.depth, c.side);
    EXPECT_FALSE(layer.fits());
    EXPECT_EQ(layer.elsewhereIs, c.where);
    if (!c.set) {
        EXPECT_FALSE(layer.elsewhere);
        EXPECT_FALSE(layer.elsewhereDepth);
        return;
    }
    ASSERT_TRUE(layer.elsewhere && layer.elsewhereDepth);
    EXPECT_EQ(barsText(*layer.elsewhere), c.set);
    EXPECT_EQ(*layer.elsewhereDepth, c.wholeDepth);
    // The set named, at a depth: its size's set there.
    const auto namedFitsAt = [&](double depth) {
        for (const BarSet &set : barSets(c.section, c.type, c.area, depth, c.side)) {
            if (set.db == layer.elsewhere->db)
                return set.fitsOneLayer;
        }
        return false;
    };
    const double beyond = c.where == BarsElsewhere::Deeper ? -1 : 1;
    EXPECT_TRUE(namedFitsAt(c.wholeDepth));
    EXPECT_FALSE(namedFitsAt(c.wholeDepth + beyond));
}

// 1 D19 in the apex corner is 59.5·√10 = 188.16 mm deep, so 189 mm whole. Base up, 2 D25 (r =
// 62.5 mm) need 51.667 mm between their centres: b·(h − y)/h ≥ 51.667 + 2·62.5·1.0540926 =
// 183.428 mm down to y = 600 − 275.14 = 324.86 mm. Apex up the bars end r above the base: 2 D25
// down to 600 − 62.5 = 537.5 mm. A 100 by 150 mm section holds no bar anywhere: its inset
// shrinks to nothing.
INSTANTIATE_TEST_SUITE_P(
        Design, BarsElsewhereThan,
        testing::Values(ElsewhereCase{"compression_steel_deeper", workedSection(),
                                      SectionType::Tipe1, 226, 60, BarSide::Apex, "1 D19", 189,
                                      BarsElsewhere::Deeper},
                        ElsewhereCase{"tension_steel_where_the_section_is_wider", workedSection(),
                                      SectionType::Tipe2, 942, 520, BarSide::Apex, "2 D25", 324,
                                      BarsElsewhere::ShallowerAndWider},
                        ElsewhereCase{"tension_steel_above_the_cover", workedSection(),
                                      SectionType::Tipe1, 942, 560, BarSide::Base, "2 D25", 537,
                                      BarsElsewhere::Shallower},
                        ElsewhereCase{"no_depth_of_a_small_section",
                                      sectionWithInputs({100, 150, 30, 226, 120, 942, 400, 25}),
                                      SectionType::Tipe1, 942, 120, BarSide::Base, nullptr, 0,
                                      BarsElsewhere::Nowhere}),
        test::rowName);

// The hand-worked verdicts. Without A's and As yielding apex up (fc = 25 MPa, fy = 400 MPa):
// 0.85·fc·a²·b/(2h) = As·fy gives a, and Mn = As·fy·(d − 2a/3), tension-controlled (φ = 0.9;
// 0.8 to SNI 03-2847-2002). As = 100 mm2: a = 75.15 mm, Mn = 18.796 kN-m, φMn = 16.92 kN-m
// (15.04 kN-m to SNI 03-2847-2002), below 1.2·Mcr = 1.2·0.62·√25·2.4·10⁹/200 = 44.64 kN-m
// (1.2·0.7·√25·… = 50.40 kN-m). The least area for Mu = 16 kN-m: As,s = 95 mm2 (φMn = 16.11;
// 94 gives 15.95), so 4/3·As,s = 126.67 and ⌈⌉ = 127 mm2; to SNI 03-2847-2002 As,s = 107 mm2
// (16.03; 106 gives 15.89), ⌈142.67⌉ = 143 mm2. An area of at least that is exempt: 130 mm2
// (φMn = 21.66) and, to SNI 03-2847-2002, 143 mm2 (21.05); 126 mm2 (21.04) and 142 mm2 (20.92)
// are not.
//
// The worked section (400 600 60 226 520 942 400 25): apex up A's lies on the apex side, where
// one D19 (283.5 mm2, the fewest bars with the least area) sits r/sin α = 188.16 mm deep at
// least, so whole 189 mm; As takes 2 D25 = 982 mm2 at d, chord 214.905 ≥ 51.667 mm. The current
// codes fail its beam limit, εt = 0.00354 (ACI 318-19's is εty + 0.003 = 0.005). Base up As lies
// on the apex side, 53.3 mm wide at d = 520 mm: 2 D25 fit down to 324 mm; A's takes 2 D13 at
// d' = 60 mm, chord 360 − 119.11 mm. φMn = 168.75 kN-m (150.00 to SNI 03-2847-2002) and
// εt = 0.025 pass.
//
// With fc = 35 MPa β1 = 0.80 (SNI 03-2847-2002: 0.8143) and both steels yield, A's inside the
// block: 9.9167·a² + 226·(400 − 29.75) = 942·400 gives a = 171.93 mm, c = 214.91 mm, εt =
// 0.004259: within SNI 2847:2019's 0.004, short of ACI 318-19's 0.005.
//
// Base up with As = 380 mm2 at d = 400 mm: one D22 in the apex corner (the table above), A's as
// in the worked section; φMn ≈ 56 kN-m carries Mu = 50 kN-m.
struct VerdictCase
{
    const char *name;
    SectionData section;
    SectionType type;
    DesignCode code;
    std::optional<double> Mu;
    std::optional<bool> ok;
    std::vector<std::string> failures;
};

class HandWorkedVerdicts : public testing::TestWithParam<VerdictCase>
{
};

TEST_P(HandWorkedVerdicts, SayEveryFailureInOrder)
{
    const VerdictCase &row = GetParam();
    const DesignCheck check = checkDesign(row.section, row.type, row.code, row.Mu);
    EXPECT_EQ(check.ok, row.ok);
    EXPECT_EQ(designFailures(check), row.failures);
}

SectionData light(double As)
{
    return sectionWithInputs({400, 600, 60, 0, 520, As, 400, 25});
}

const SectionData kFc35 = with(workedSection(), &SectionData::fc, 35);
const SectionData kOneBarAtTheApex
        = with(with(workedSection(), &SectionData::d, 400), &SectionData::As, 380);

constexpr const char *kApsNearTheApex[] = {
        "SNI 2847:2019: A's = 226 mm2 cannot sit at d' = 60 mm: 1 D19 needs d' ≥ 189 mm",
        "ACI 318-19: A's = 226 mm2 cannot sit at d' = 60 mm: 1 D19 needs d' ≥ 189 mm",
        "SNI 03-2847-2002: A's = 226 mm2 cannot sit at d' = 60 mm: 1 D19 needs d' ≥ 189 mm",
};
constexpr const char *kAsNearTheApex[] = {
        "SNI 2847:2019: As = 942 mm2 cannot sit at d = 520 mm: the section is too narrow there; 2 "
        "D25 fit down to d = 324 mm",
        "ACI 318-19: As = 942 mm2 cannot sit at d = 520 mm: the section is too narrow there; 2 "
        "D25 fit down to d = 324 mm",
        "SNI 03-2847-2002: As = 942 mm2 cannot sit at d = 520 mm: the section is too narrow "
        "there; 2 D25 fit down to d = 324 mm",
};

INSTANTIATE_TEST_SUITE_P(
        Design, HandWorkedVerdicts,
        testing::Values(
                VerdictCase{
                        "light_steel_sni2019",
                        light(100),
                        SectionType::Tipe1,
                        sni2019,
                        16.0,
                        false,
                        {"SNI 2847:2019: φMn = 16.92 kN-m < 1.2·Mcr = 44.64 kN-m and As < "
                         "4/3·As,s = 127 mm2: the minimum tension steel does not hold (9.6.1)"}},
                VerdictCase{
                        "light_steel_aci",
                        light(100),
                        SectionType::Tipe1,
                        aci,
                        16.0,
                        false,
                        {"ACI 318-19: φMn = 16.92 kN-m < 1.2·Mcr = 44.64 kN-m and As < "
                         "4/3·As,s = 127 mm2: the minimum tension steel does not hold (9.6.1)"}},
                VerdictCase{"light_steel_sni2002",
                            light(100),
                            SectionType::Tipe1,
                            sni2002,
                            16.0,
                            false,
                            {"SNI 03-2847-2002: φMn = 15.04 kN-m < Mu = 16.00 kN-m",
                             "SNI 03-2847-2002: φMn = 15.04 kN-m < 1.2·Mcr = 50.40 kN-m and As < "
                             "4/3·As,s = 143 mm2: the minimum tension steel does not hold (12.5)"}},
                VerdictCase{"light_steel_without_mu",
                            light(100),
                            SectionType::Tipe1,
                            sni2019,
                            std::nullopt,
                            std::nullopt,
                            {"SNI 2847:2019: φMn = 16.92 kN-m < 1.2·Mcr = 44.64 kN-m: the minimum "
                             "tension steel does not hold (9.6.1)"}},
                VerdictCase{"exempt_by_four_thirds_sni2019",
                            light(130),
                            SectionType::Tipe1,
                            sni2019,
                            16.0,
                            true,
                            {}},
                VerdictCase{
                        "just_short_of_four_thirds_sni2019",
                        light(126),
                        SectionType::Tipe1,
                        sni2019,
                        16.0,
                        false,
                        {"SNI 2847:2019: φMn = 21.04 kN-m < 1.2·Mcr = 44.64 kN-m and As < "
                         "4/3·As,s = 127 mm2: the minimum tension steel does not hold (9.6.1)"}},
                VerdictCase{"exempt_by_four_thirds_sni2002",
                            light(143),
                            SectionType::Tipe1,
                            sni2002,
                            16.0,
                            true,
                            {}},
                VerdictCase{"just_short_of_four_thirds_sni2002",
                            light(142),
                            SectionType::Tipe1,
                            sni2002,
                            16.0,
                            false,
                            {"SNI 03-2847-2002: φMn = 20.92 kN-m < 1.2·Mcr = 50.40 kN-m and As < "
                             "4/3·As,s = 143 mm2: the minimum tension steel does not hold (12.5)"}},
                VerdictCase{"worked_section_apex_compressed_sni2019",
                            workedSection(),
                            SectionType::Tipe1,
                            sni2019,
                            100.0,
                            false,
                            {"SNI 2847:2019: εt = 0.0035 < 0.004, not allowed for a beam",
                             kApsNearTheApex[0]}},
                VerdictCase{"worked_section_apex_compressed_aci",
                            workedSection(),
                            SectionType::Tipe1,
                            aci,
                            100.0,
                            false,
                            {"ACI 318-19: εt = 0.0035 < εty + 0.003 = 0.0050, not allowed: a "
                             "beam must be tension-controlled",
                             kApsNearTheApex[1]}},
                VerdictCase{"worked_section_apex_compressed_sni2002",
                            workedSection(),
                            SectionType::Tipe1,
                            sni2002,
                            100.0,
                            false,
                            {kApsNearTheApex[2]}},
                VerdictCase{"worked_section_base_compressed_sni2019",
                            workedSection(),
                            SectionType::Tipe2,
                            sni2019,
                            100.0,
                            false,
                            {kAsNearTheApex[0]}},
                VerdictCase{"worked_section_base_compressed_aci",
                            workedSection(),
                            SectionType::Tipe2,
                            aci,
                            100.0,
                            false,
                            {kAsNearTheApex[1]}},
                VerdictCase{"worked_section_base_compressed_sni2002",
                            workedSection(),
                            SectionType::Tipe2,
                            sni2002,
                            100.0,
                            false,
                            {kAsNearTheApex[2]}},
                VerdictCase{"fc_35_sni2019",
                            kFc35,
                            SectionType::Tipe1,
                            sni2019,
                            100.0,
                            false,
                            {kApsNearTheApex[0]}},
                VerdictCase{"fc_35_aci_not_tension_controlled",
                            kFc35,
                            SectionType::Tipe1,
                            aci,
                            100.0,
                            false,
                            {"ACI 318-19: εt = 0.0043 < εty + 0.003 = 0.0050, not allowed: a "
                             "beam must be tension-controlled",
                             kApsNearTheApex[1]}},
                VerdictCase{"fc_35_sni2002",
                            kFc35,
                            SectionType::Tipe1,
                            sni2002,
                            100.0,
                            false,
                            {kApsNearTheApex[2]}},
                VerdictCase{"one_bar_at_the_apex_sni2019",
                            kOneBarAtTheApex,
                            SectionType::Tipe2,
                            sni2019,
                            50.0,
                            true,
                            {}},
                VerdictCase{"one_bar_at_the_apex_aci",
                            kOneBarAtTheApex,
                            SectionType::Tipe2,
                            aci,
                            50.0,
                            true,
                            {}},
                // Strength first, then the beam limit; φMn = 117.8665 kN-m reads as 117.87 to
                // two decimals, like Mu, so both take three.
                VerdictCase{"mu_above_phi_mn",
                            workedSection(),
                            SectionType::Tipe1,
                            aci,
                            150.0,
                            false,
                            {"ACI 318-19: φMn = 117.87 kN-m < Mu = 150.00 kN-m",
                             "ACI 318-19: εt = 0.0035 < εty + 0.003 = 0.0050, not allowed: a "
                             "beam must be tension-controlled",
                             kApsNearTheApex[1]}},
                VerdictCase{"mu_that_reads_like_phi_mn",
                            workedSection(),
                            SectionType::Tipe1,
                            sni2019,
                            117.87,
                            false,
                            {"SNI 2847:2019: φMn = 117.867 kN-m < Mu = 117.870 kN-m",
                             "SNI 2847:2019: εt = 0.0035 < 0.004, not allowed for a beam",
                             kApsNearTheApex[0]}},
                // 4 D32 = 3217 mm2 fit at d: (4 − 1)·64 = 192 mm of a 207.5 mm chord.
                VerdictCase{"sni2002_more_than_the_maximum",
                            with(workedSection(), &SectionData::As, 3000),
                            SectionType::Tipe1,
                            sni2002,
                            std::nullopt,
                            std::nullopt,
                            {"SNI 03-2847-2002: As = 3000.0 mm2 > As,max = 1148.1 mm2, not "
                             "allowed for a beam",
                             kApsNearTheApex[2]}},
                // A's at d' = 189 mm, where one D19 sits: As,max = (0.75·Cc,b + 226·(600·123/312
                // − 21.25))/400 = 1055.7 mm2 ≥ 942 mm2.
                VerdictCase{"sni2002_passes",
                            with(workedSection(), &SectionData::dPrime, 189),
                            SectionType::Tipe1,
                            sni2002,
                            100.0,
                            true,
                            {}},
                VerdictCase{"no_result",
                            with(workedSection(), &SectionData::b, 0),
                            SectionType::Tipe1,
                            sni2019,
                            100.0,
                            false,
                            {"SNI 2847:2019: no design check, the section has no result"}}),
        test::rowName);

// The numbers behind the verdicts above, by the closed form of the light section: As,s, the
// exempt area and As,req, the lesser of ⌈4/3·As,s⌉ and the least area that reaches 1.2·Mcr.
TEST(Design, MinimumSteelOfTheLightSectionByHand)
{
    // φMn (kN-m) of the light section with As (mm2), As yielding, tension-controlled.
    const auto phiMn = [](double As, double phi) {
        const double a = std::sqrt(As * 400 / (21.25 * 400 / 1200));
        return phi * As * 400 * (520 - 2 * a / 3) / 1e6;
    };
    const auto least = [&](double moment, double phi) {
        std::int64_t As = 1;
        while (phiMn(double(As), phi) < moment)
            ++As;
        return As;
    };
    struct Code
    {
        DesignCode code;
        double phi;
        double McrFactored;
    };
    for (const Code &c : {Code{sni2019, 0.9, 44.64}, Code{aci, 0.9, 44.64},
                          Code{sni2002, 0.8, 1.2 * 0.7 * 5 * 2.4e9 / 200 / 1e6}}) {
        SCOPED_TRACE(designCodeInfo(c.code).key);
        const std::int64_t AsS = least(16, c.phi);
        const std::int64_t exempt = (4 * AsS + 2) / 3;
        const DesignCheck check = checkDesign(light(100), SectionType::Tipe1, c.code, 16.0);
        EXPECT_NEAR(*check.McrFactored, c.McrFactored, 1e-9);
        EXPECT_NEAR(*check.phiMn, phiMn(100, c.phi), 1e-6);
        EXPECT_EQ(check.required.strengthAs, AsS);
        EXPECT_EQ(check.required.exemptAs, exempt);
        EXPECT_EQ(check.required.As, std::min(exempt, least(c.McrFactored, c.phi)));
        EXPECT_EQ(check.minimumSteelOk, false);
        // Where Mu reaches 1.2·Mcr itself, the minimum steel asks for nothing more.
        const DesignCheck strong = checkDesign(light(100), SectionType::Tipe1, c.code, 60.0);
        EXPECT_EQ(strong.required.As, least(60, c.phi));
    }
    EXPECT_EQ(checkDesign(light(100), SectionType::Tipe1, sni2019, 16.0).required.As, 127);
    EXPECT_EQ(checkDesign(light(100), SectionType::Tipe1, sni2002, 16.0).required.As, 143);
    // With Mu = 0 no steel is needed, so none is exempt from 0 on.
    const DesignCheck none = checkDesign(light(100), SectionType::Tipe1, sni2019, 0.0);
    EXPECT_EQ(none.required.As, 0);
    EXPECT_EQ(none.minimumSteelOk, true);
    // No cracking moment for a negative fc, so no minimum steel to hold or fail.
    const DesignCheck negative
            = checkDesign(with(workedSection(), &SectionData::fc, -5), SectionType::Tipe1, aci);
    EXPECT_EQ(negative.Mcr, std::nullopt);
    EXPECT_EQ(negative.minimumSteelOk, std::nullopt);
}

// fc below 17 MPa and fy above 550 MPa lie outside the current codes, which the check says and
// goes on; SNI 03-2847-2002 names no such bound.
TEST(Design, StrengthsOutsideTheCodesRange)
{
    const SectionData weak
            = with(with(workedSection(), &SectionData::fc, 15), &SectionData::fy, 600);
    for (const DesignCode code : {sni2019, aci}) {
        const DesignCheck check = checkDesign(weak, SectionType::Tipe1, code);
        EXPECT_TRUE(check.range.concreteBelow);
        EXPECT_TRUE(check.range.steelAbove);
        EXPECT_TRUE(check.phiMn);
    }
    std::vector<std::string> texts;
    for (const CalcText &text :
         codeRangeTexts(checkDesign(weak, SectionType::Tipe1, sni2019), weak))
        texts.push_back(englishText(text));
    EXPECT_EQ(texts,
              std::vector<std::string>(
                      {"SNI 2847:2019: fc = 15 MPa is below 17 MPa, the least strength of "
                       "structural concrete (Table 19.2.1.1); the check is made all the same",
                       "SNI 2847:2019: fy = 600 MPa is above 550 MPa, the greatest strength "
                       "of reinforcement for flexure (Table 20.2.2.4a); the check is made "
                       "all the same"}));
    const DesignCheck old = checkDesign(weak, SectionType::Tipe1, sni2002);
    EXPECT_FALSE(old.range.concreteBelow || old.range.steelAbove);
    // At the bounds themselves the inputs are inside.
    const SectionData edge
            = with(with(workedSection(), &SectionData::fc, 17), &SectionData::fy, 550);
    const CodeRange inside = checkDesign(edge, SectionType::Tipe1, aci).range;
    EXPECT_FALSE(inside.concreteBelow || inside.steelAbove);
}

} // namespace
