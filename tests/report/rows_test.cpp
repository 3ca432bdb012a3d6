// The rows of the row table as every view reads them: the working values and the design
// check's, their texts, keys, symbols and clauses; and the numbers as a person reads them.
#include "calc/capacity.h"
#include "calc/design.h"
#include "report/designwords.h"
#include "report/findings.h"
#include "report/format.h"
#include "report/rows.h"

#include "support/rows.h"
#include "support/sections.h"
#include "support/tablerow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace tarvo;

namespace {

using test::with;

// Inputs in the order of the boxes: b, h, d', A's, d, As, fy, fc.
SectionData workedSection()
{
    // By hand with apex up: the width at depth y is 400·y/600, so a stress block of depth a covers
    // a²/3 mm2 of concrete. Most of the numbers expected below follow from that and from fy = 400
    // MPa, fc = 25 MPa.
    return sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25});
}

constexpr DesignCode sni2019 = DesignCode::Sni2847_2019;
constexpr DesignCode aci = DesignCode::Aci318_19;
constexpr DesignCode sni2002 = DesignCode::Sni2847_2002;
// The tests of key order and symbols loop over this array, so a code added to the program is
// covered by them only once it stands here too.
constexpr DesignCode allCodes[] = {sni2019, aci, sni2002};

// The words the report gives for As,req, in English.
std::string note(const RequiredArea &required)
{
    return englishText(requiredAreaText(required));
}

// Null when no row has the key. The tests use that both ways: they assert a row before reading it,
// and they expect null where a row must be absent.
const Row *row(const std::vector<Row> &rows, const std::string &key)
{
    return test::rowOfKey(rows, key);
}

// Scripts read these keys by name and order, so the list has to be the same for the three codes,
// and the same whether or not the section has a result. A value that does not exist leaves its row
// in place, empty, and takes no key away.
TEST(DesignRows, HoldTheKeysOfTheJsonInOrder)
{
    // The comparison below is of whole vectors, so a key renamed, moved, added or dropped fails
    // the test. A deliberate change to the design rows for scripts is made here as well.
    const char *const jsonKeys[] = {"code",         "beta1",
                                    "Mn",           "c",
                                    "eps_t",        "eps_ty",
                                    "phi",          "phiMn",
                                    "class",        "limit",
                                    "limit_ok",     "As_max",
                                    "fr",           "Ig",
                                    "yt",           "Mcr",
                                    "Mu",           "ratio",
                                    "min_steel_ok", "ok",
                                    "As_required",  "As_required_note"};
    for (const DesignCode code : allCodes) {
        for (const bool withResult : {true, false}) {
            // Depth d = 0 is refused before any search, which gives the check without a result; Mu
            // = 100 is passed in both cases.
            const SectionData s
                    = withResult ? workedSection() : with(workedSection(), &SectionData::d, 0);
            const std::vector<Row> rows
                    = test::designRows(checkDesign(s, SectionType::Tipe1, code, 100.0));
            std::vector<std::string> keys;
            for (const Row &r : rows) {
                // The audience is a set of bits, and a row may be for several readers at once.
                // Only the rows marked for the JSON are collected; the five for a person alone are
                // tested after it.
                if ((r.info().audience & kForJson))
                    keys.emplace_back(r.info().key);
            }
            EXPECT_EQ(keys, std::vector<std::string>(std::begin(jsonKeys), std::end(jsonKeys)));
            for (const char *person :
                 {"Mcr_1_2", "As_s", "As_exempt", "As_fits", "As_prime_fits"}) {
                // The assertion leaves the test when the row is missing, so the next line never
                // reads through a null pointer.
                ASSERT_TRUE(row(rows, person)) << person;
                EXPECT_FALSE(row(rows, person)->info().audience & kForJson) << person;
            }
        }
    }
}

// Checks the same rows in three forms: the text a person reads, the text a script reads, and the
// stored value with its kind. The later blocks change the code or the section to show which rows
// lose their value and which change their words.
TEST(DesignRows, ShowTheWorkedSection)
{
    const DesignCheck check = checkDesign(workedSection(), SectionType::Tipe1, sni2019, 100.0);
    const std::vector<Row> rows = test::designRows(check);
    using Kind = RowValue::Kind;
    // The numbers chain. With A's less the concrete it displaces, Cs = 226·(400 − 21.25) = 85597.5
    // N, so the concrete carries 376800 − 85597.5 = 291202.5 N, a = 202.76 and c = a/0.85 = 238.54
    // mm. Then εt = 0.003·(520 − 238.54)/238.54 = 0.003540, φ = 0.65 + 0.25·(0.00354 −
    // 0.002)/0.003 = 0.778 and φMn = 0.778·151.44 = 117.87. The verdict is NOT OK although Mu/φMn
    // is 0.848, because εt stays under the limit of 0.004.
    const std::pair<const char *, const char *> shown[] = {
            {"code", "SNI 2847:2019 (follows ACI 318M-14)"},
            {"beta1", "0.8500"},
            {"Mn", "151.44"},
            {"c", "238.54"},
            {"eps_t", "0.003540"},
            {"eps_ty", "0.002000"},
            {"phi", "0.778"},
            {"phiMn", "117.87"},
            {"class", "transition"},
            {"limit", "net tensile strain εt ≥ 0.004"},
            {"limit_ok", "does not hold"},
            {"As_max", "—"},
            {"fr", "3.10"},
            {"Ig", "2.40e+09"},
            {"yt", "200.00"},
            {"Mcr", "37.20"},
            {"Mcr_1_2", "44.64"},
            {"Mu", "100.00"},
            {"ratio", "0.848"},
            {"As_s", "646"},
            {"As_exempt", "862"}, // ⌈4·646/3⌉ = ⌈861.33⌉
            {"min_steel_ok", "holds"},
            {"As_fits", "2 D25 = 982 mm2"},
            {"As_prime_fits", "no set fits"},
            {"ok", "NOT OK"},
    };
    for (const auto &[key, text] : shown) {
        const Row *found = row(rows, key);
        ASSERT_TRUE(found) << key;
        EXPECT_EQ(rowText(*found), text) << key;
    }
    // The name of the code is stored as words with two spellings: the long title for a person, and
    // a short fixed identifier for scripts, which must not change when the title does.
    EXPECT_EQ(row(rows, "code")->value.kind, Kind::Words);
    EXPECT_EQ(scriptText(row(rows, "code")->value), "sni2847-2019");
    EXPECT_EQ(scriptText(row(rows, "class")->value), "transition");
    EXPECT_EQ(row(rows, "phiMn")->value.kind, Kind::Number);
    // Compared exactly: the row carries the unrounded value of the check, and the rounding to
    // 117.87 happens only when the text is made.
    EXPECT_EQ(row(rows, "phiMn")->value.number, *check.phiMn);
    EXPECT_STREQ(row(rows, "phiMn")->info().unit, "kN-m");
    EXPECT_EQ(row(rows, "limit_ok")->value.kind, Kind::Flag);
    EXPECT_FALSE(row(rows, "limit_ok")->value.flag);
    // None differs from a flag that is false. This code sets no As,max, so there is nothing to
    // state, while limit_ok above is a rule that was tested and does not hold.
    EXPECT_EQ(row(rows, "As_max")->value.kind, Kind::None);
    EXPECT_EQ(row(rows, "ok")->value.kind, Kind::Flag);
    EXPECT_FALSE(row(rows, "ok")->value.flag);
    // The bar rows hold a flag though their text names bars: the flag says whether a set fits, and
    // the text says which. At d' = 60 mm the section is only 400·60/600 = 40 mm wide, and no set
    // fits there for A's.
    EXPECT_TRUE(row(rows, "As_fits")->value.flag);
    EXPECT_FALSE(row(rows, "As_prime_fits")->value.flag);
    EXPECT_EQ(row(rows, "As_required")->value.kind, Kind::Number);
    EXPECT_EQ(row(rows, "As_required")->value.number, double(*check.required.As));
    // As,req is a whole number, so its text has no decimals and equals what std::to_string gives
    // for the integer.
    EXPECT_EQ(rowText(*row(rows, "As_required")), std::to_string(*check.required.As));
    // The note that scripts get is the very sentence of the report in English, not a second
    // wording that could drift from it.
    EXPECT_EQ(scriptText(row(rows, "As_required_note")->value), note(check.required));

    // SNI 03-2847-2002: no class, an As,max.
    const std::vector<Row> old
            = test::designRows(checkDesign(workedSection(), SectionType::Tipe1, sni2002));
    EXPECT_EQ(row(old, "class")->value.kind, Kind::None);
    // At balance a = 265.20 mm, so Cc,b = 0.85·25·265.2²/3 = 498178 N, and Cs,b = 85597.5 N as
    // above. That gives (0.75·498178 + 85597.5)/400 = 1148.1 mm2; the factor 0.75 falls on the
    // concrete's part alone.
    EXPECT_EQ(rowText(*row(old, "As_max")), "1148.1");
    EXPECT_EQ(rowText(*row(old, "fr")), "3.50");
    // Mcr follows fr in proportion: 3.5·2.4e9/200 = 42.00e6 N-mm, where the other code's 3.1 MPa
    // gave 37.20 kN-m.
    EXPECT_EQ(rowText(*row(old, "Mcr")), "42.00");
    EXPECT_EQ(rowText(*row(old, "limit")), "As ≤ As,max = (0.75·Cc,b + Cs,b)/fy");
    EXPECT_EQ(row(old, "Mu")->value.kind, Kind::None);
    EXPECT_EQ(row(old, "ratio")->value.kind, Kind::None);
    // No Mu was given, and the section has a result, so there is no verdict at all. Without a
    // result the verdict is false even when Mu is missing, as a later test shows.
    EXPECT_EQ(row(old, "ok")->value.kind, Kind::None);
    EXPECT_EQ(row(old, "As_required")->value.kind, Kind::None);
    EXPECT_EQ(row(old, "As_s")->value.kind, Kind::None);

    // ACI 318-19: the limit at εty + 0.003, which fy = 400 MPa puts at 0.005.
    const std::vector<Row> aci318
            = test::designRows(checkDesign(workedSection(), SectionType::Tipe1, aci));
    EXPECT_EQ(rowText(*row(aci318, "limit")), "tension-controlled, εt ≥ εty + 0.003 = 0.005");
    // No A's: no bars to fit.
    const std::vector<Row> bare = test::designRows(checkDesign(
            with(workedSection(), &SectionData::AsPrime, 0), SectionType::Tipe1, sni2019));
    // Empty, not false: with A's = 0 the question does not arise, whereas the worked section's 226
    // mm2 has bars to place and no set for them.
    EXPECT_EQ(row(bare, "As_prime_fits")->value.kind, Kind::None);
}

// A row's symbol is what an engineer writes, or nothing: never a word of the JSON's keys.
TEST(DesignRows, SymbolsAreSymbolsOrNone)
{
    // One entry for each design row in table order, 27 in all: the JSON's 22 keys and the five
    // rows for a person alone. An empty entry is a row whose words stand without a symbol, such as
    // the code, the class or a verdict. No Mu is passed here, so this also shows that the rows for
    // Mu stay in the table.
    const std::vector<std::string> symbols{
            "",       "β1",   "Mn",       "c",  "εt", "εty", "φ",   "φMn",     "",
            "",       "",     "As,max",   "fr", "Ig", "yt",  "Mcr", "1.2·Mcr", "Mu",
            "Mu/φMn", "As,s", "4/3·As,s", "",   "",   "",    "",    "As,req",  ""};
    for (const DesignCode code : allCodes) {
        std::vector<std::string> shown;
        for (const Row &r :
             test::designRows(checkDesign(workedSection(), SectionType::Tipe1, code)))
            shown.emplace_back(r.info().symbol);
        EXPECT_EQ(shown, symbols);
    }
    for (const bool compressed : {true, false}) {
        CapacityResult result = computeCapacity(workedSection(), SectionType::Tipe1);
        // The flag is set by hand to both values because it decides which row names the force of
        // A's. One section thus gives both sets of rows, without a second set of inputs.
        result.working.compression.compressed = compressed;
        for (const Row &r : test::workingRows(result)) {
            for (const char *word : {"code", "class", "limit", "check", "axis"})
                EXPECT_NE(std::string(r.info().symbol), word) << r.info().key;
        }
    }
}

struct ClauseCase
{
    const char *name;
    DesignCode code;
    // A key left out of this list is a statement too: its row must cite no clause. Giving a rule a
    // new clause in the code table therefore fails here until the pair is added.
    std::vector<std::pair<std::string, std::string>> clauses; // row key, clause; the rest none
};

class DesignClauses : public testing::TestWithParam<ClauseCase>
{
};

// Each rule names the clause of its code, as the code table gives it.
TEST_P(DesignClauses, NameTheCodesClause)
{
    const ClauseCase &c = GetParam();
    const std::vector<Row> rows
            = test::designRows(checkDesign(workedSection(), SectionType::Tipe1, c.code, 100.0));
    for (const Row &r : rows) {
        const auto cited
                = std::find_if(c.clauses.begin(), c.clauses.end(),
                               [&r](const auto &clause) { return clause.first == r.info().key; });
        // A row without a clause holds a null pointer, from which a std::string must not be built,
        // so null is turned into an empty string before the comparison.
        EXPECT_EQ(r.clause ? std::string(r.clause) : std::string(),
                  cited == c.clauses.end() ? std::string() : cited->second)
                << r.info().key;
    }
}

// The two current codes cite the same clauses, as one follows the other's numbering. The 2002 code
// numbers its own, has no entry for a strain class, and is the only one with a clause for As,max.
INSTANTIATE_TEST_SUITE_P(Design, DesignClauses,
                         testing::Values(ClauseCase{"sni2019",
                                                    sni2019,
                                                    {{"beta1", "Table 22.2.2.4.3"},
                                                     {"Mn", "clause 22.2.2.4.1"},
                                                     {"eps_t", "clause 22.2.2.1"},
                                                     {"eps_ty", "clause 20.2.2.2"},
                                                     {"phi", "Table 21.2.2"},
                                                     {"class", "Table 21.2.2"},
                                                     {"limit", "clause 9.3.3.1"},
                                                     {"limit_ok", "clause 9.3.3.1"},
                                                     {"fr", "clause 19.2.3.1"},
                                                     {"Mcr", "clause 19.2.3.1"},
                                                     {"As_exempt", "clause 9.6.1.3"},
                                                     {"min_steel_ok",
                                                      "analogous to 9.6.2.1, intent of "
                                                      "R9.6.1.1"}}},
                                         ClauseCase{"aci",
                                                    aci,
                                                    {{"beta1", "Table 22.2.2.4.3"},
                                                     {"Mn", "clause 22.2.2.4.1"},
                                                     {"eps_t", "clause 22.2.2.1"},
                                                     {"eps_ty", "clause 20.2.2.2"},
                                                     {"phi", "Table 21.2.2"},
                                                     {"class", "Table 21.2.2"},
                                                     {"limit", "clause 9.3.3.1"},
                                                     {"limit_ok", "clause 9.3.3.1"},
                                                     {"fr", "clause 19.2.3.1"},
                                                     {"Mcr", "clause 19.2.3.1"},
                                                     {"As_exempt", "clause 9.6.1.3"},
                                                     {"min_steel_ok",
                                                      "analogous to 9.6.2.1, intent of "
                                                      "R9.6.1.1"}}},
                                         ClauseCase{"sni2002",
                                                    sni2002,
                                                    {{"beta1", "clause 12.2.7.3"},
                                                     {"Mn", "clause 12.2.7.1"},
                                                     {"eps_t", "clause 12.2.3"},
                                                     {"eps_ty", "clause 10.5.2"},
                                                     {"phi", "clause 11.3.2.1"},
                                                     {"limit", "clause 12.3.3"},
                                                     {"limit_ok", "clause 12.3.3"},
                                                     {"As_max", "clause 12.3.3"},
                                                     {"fr", "clause 11.5.2.3"},
                                                     {"Mcr", "clause 11.5.2.3"},
                                                     {"As_exempt", "clause 12.5.3"},
                                                     {"min_steel_ok", "analogous to 12.5"}}}),
                         test::rowName);

// Without a result every value is null but the code, the limit's words, Mu, ok (false) and
// the note.
TEST(DesignRows, WithoutAResultHoldNulls)
{
    const DesignCheck check
            = checkDesign(with(workedSection(), &SectionData::d, 0), SectionType::Tipe1, aci, 80.0);
    EXPECT_FALSE(check.capacity.hasResult);
    // What survives a refused section: the words that depend on the code, the Mu that was asked
    // for, the failed verdict and the reason there is no required area.
    const std::set<std::string> present{"code", "limit", "Mu", "ok", "As_required_note"};
    for (const Row &r : test::designRows(check)) {
        // Tests both directions at once: a row in the set must have a value, and a row outside it
        // must have none.
        EXPECT_EQ(r.value.kind == RowValue::Kind::None, !present.contains(r.info().key))
                << r.info().key;
        if (r.value.kind == RowValue::Kind::None) {
            EXPECT_EQ(rowText(r), "—") << r.info().key;
        }
    }
    // An empty optional does not equal false, so this holds only when the check really decided
    // that the section fails.
    EXPECT_EQ(check.ok, false);
    EXPECT_EQ(check.Mu, 80.0);
    // Nor without Mu.
    const DesignCheck noMu
            = checkDesign(with(workedSection(), &SectionData::d, 0), SectionType::Tipe1, aci);
    EXPECT_EQ(noMu.ok, false);
    EXPECT_EQ(noMu.Mu, std::nullopt);
}

// The working's rows come from the capacity calculation, which counts the full force of A's,
// 226·400 = 90400 N, so its c = 236.56 mm and Mn = 152.12 kN-m differ a little from the design
// check's 238.54 and 151.44.
TEST(Report, ShowsTheWorkingValuesAsAnEngineerReadsThem)
{
    const CapacityResult r = computeCapacity(workedSection(), SectionType::Tipe1);
    const std::vector<Row> rows = test::workingRows(r);
    std::set<std::string> keys;
    for (const Row &each : rows)
        keys.insert(each.info().key);
    // A set drops duplicates, so equal sizes mean that no two rows share a key. The lookups by key
    // below depend on it.
    EXPECT_EQ(keys.size(), rows.size()) << "every key is used once";

    // From Ts = 942·400 = 376800 N and Cs = 90400 N the concrete carries 286400 N = 0.85·25·a²/3,
    // so a = 201.08 and c = a/0.85 = 236.56 mm. At balance c = 520·600/(600 + 400) = 312 mm and
    // a_bal = 0.85·312 = 265.20 mm; the block is shallower, and As yields.
    const std::pair<const char *, const char *> shown[] = {
            {"beta1", "0.8500"},
            {"c", "236.56"},
            {"a", "201.08"},
            {"a_bal", "265.20"},
            {"eps_y", "0.002000"},
            {"f_s", "400.00"},
            {"state_s_prime", "compressed, yielded"},
            {"state_s", "stretched, yielded"},
            {"Ts", "376800.0"},
            {"Cs", "90400.0"},
            {"Mn", "152.1192"},
    };
    for (const auto &[key, text] : shown) {
        const Row *found = row(rows, key);
        ASSERT_TRUE(found) << key;
        EXPECT_EQ(rowText(*found), text) << key;
    }
    EXPECT_EQ(rowText(*row(rows, "passes")), std::to_string(r.passes));
    EXPECT_EQ(row(rows, "c")->value.number, r.c);
    EXPECT_STREQ(row(rows, "c")->info().unit, "mm");
    EXPECT_NE(row(rows, "state_s")->value.kind, RowValue::Kind::Number);
    EXPECT_EQ(row(rows, "Mn")->value.number, r.Mn);
    EXPECT_EQ(row(rows, "delta_F")->value.number, r.working.deltaF);
    // The statement is put together from the row's symbol, the text handed in and the row's unit,
    // so the caller chooses the rounding and the rest comes from the table.
    EXPECT_EQ(shownStatement(*row(rows, "c"), "236.56"), "c = 236.56 mm");
    // Each view's form of the one statement: the text form by key, the sheet's design values with
    // words alone, a force in the drawing's kN, the moment line with its unit stored or written.
    const Row &state = *row(rows, "state_s");
    EXPECT_EQ(shownStatement(state, rowText(state)), "As = stretched, yielded");
    EXPECT_EQ(shownStatement(state, rowText(state), {.wordsAlone = true}), "stretched, yielded");
    EXPECT_EQ(shownStatement(*row(rows, "eps_y"), "0.002000", {.byKey = true}), "eps_y = 0.002000");
    // The row keeps newtons, and these two show kilonewtons: 376800 N is 376.80 with two decimals,
    // while the statement drops the trailing zero and takes the view's decimal mark.
    EXPECT_EQ(forceText(*row(rows, "Ts"), kWorkingForces), "376.80");
    EXPECT_EQ(forceStatement(*row(rows, "Ts"), DecimalMark::Comma), "Ts = 376,8 kN");
    EXPECT_EQ(momentStatement("152.12"), "Mn = 152.12 kN-m");
    EXPECT_EQ(momentStatement("152,12", {.writtenUnit = true}), "Mn = 152,12 kN·m");

    // a_bal too large for a number is blank: "—" without its unit, as every view states it.
    const std::vector<Row> overflow = test::workingRows(computeCapacity(
            sectionWithInputs({400, 600, 60, 0, 1e300, -942, -599.9999999999999, 25}),
            SectionType::Tipe1));
    // As and fy are both negative, so the steel's force is positive, 942·600 N, and the section
    // still has a result. But 600 + fy is only about 1e-13, which takes 1e300·600/(600 + fy) past
    // the largest double, near 1.8e308.
    const Row *blank = row(overflow, "a_bal");
    ASSERT_TRUE(blank);
    EXPECT_TRUE(blank->value.isBlank());
    EXPECT_EQ(shownStatement(*blank, rowText(*blank)), "a_bal = —");

    // Base up, A's is stretched: its force is T's.
    const std::vector<Row> base
            = test::workingRows(computeCapacity(workedSection(), SectionType::Tipe2));
    // The key of the force follows its direction: Cs when A's is compressed, Ts_prime when it is
    // stretched, and never both rows together. Here the wide base is on top, the block is shallow,
    // and the neutral axis lies above A's at 60 mm.
    EXPECT_TRUE(row(base, "Ts_prime"));
    EXPECT_FALSE(row(base, "Cs"));
    EXPECT_EQ(rowText(*row(base, "state_s_prime")), "stretched, elastic");

    // Without a result there is no a_bal and no moment in kN-m; refused inputs have no rows.
    const std::vector<Row> failed = test::workingRows(
            computeCapacity(with(workedSection(), &SectionData::As, -942), SectionType::Tipe1));
    // The search ran and stopped, so its last c is still shown, but the values that need a
    // balanced section have no row.
    EXPECT_TRUE(row(failed, "c"));
    EXPECT_FALSE(row(failed, "a_bal"));
    EXPECT_FALSE(row(failed, "Mn"));
    // Refused inputs never reach the search, so there is nothing to list here, while the report
    // built from such a calculation still holds the working rows, each without a value.
    EXPECT_TRUE(test::workingRows(computeCapacity(with(workedSection(), &SectionData::d, 0),
                                                  SectionType::Tipe1))
                        .empty());
}

struct FixedCase
{
    const char *name;
    double value;
    int decimals;
    const char *text;
};

class FixedText : public testing::TestWithParam<FixedCase>
{
};

TEST_P(FixedText, RoundsToItsDecimals)
{
    EXPECT_EQ(formatFixed(GetParam().value, GetParam().decimals), GetParam().text);
}

// Beyond plain rounding: −0.0004 to two decimals loses its sign and does not show as −0.00, a
// number as large as 1e300 changes to exponent form and so avoids some three hundred digits, and
// infinity and NaN come out as words.
INSTANTIATE_TEST_SUITE_P(Report, FixedText,
                         testing::Values(FixedCase{"two_decimals", 236.5649, 2, "236.56"},
                                         FixedCase{"rounds_up", 201.0751, 2, "201.08"},
                                         FixedCase{"whole", 3.0, 0, "3"},
                                         FixedCase{"negative", -12.345, 1, "-12.3"},
                                         FixedCase{"negative_rounding_to_zero", -0.0004, 2, "0.00"},
                                         FixedCase{"huge_in_exponent_form", 1e300, 2, "1.00e+300"},
                                         FixedCase{"infinite", INFINITY, 2, "inf"},
                                         FixedCase{"not_a_number", NAN, 2, "nan"}),
                         test::rowName);

} // namespace

// A number in exponent form as a person writes it, and a fixed text without its trailing zeros.
TEST(Report, PowersOfTenAndTrimmedNumbers)
{
    // The exponent loses its plus sign and leading zeros, and a minus is raised with the digits.
    // The digits before it stay as given, so the zeros of 2.400 keep showing its precision.
    EXPECT_EQ(powerOfTenText("3.84e-05"), "3.84·10⁻⁵");
    EXPECT_EQ(powerOfTenText("2.400e+09"), "2.400·10⁹");
    EXPECT_EQ(powerOfTenText("-1.5e+21"), "-1.5·10²¹");
    // A power of zero is a factor of one and is left out.
    EXPECT_EQ(powerOfTenText("1.5e+00"), "1.5");
    // Text that is not a number followed by e and a whole exponent comes back unchanged, so
    // callers can pass any formatted value, nan and inf included.
    for (const char *other : {"520", "nan", "inf", "e-05", "1e", "1.5e+x"})
        EXPECT_EQ(powerOfTenText(other), other) << other;
    // The second argument counts significant digits, not decimals: 4 gives 2.400 and 3 gives 3.84.
    EXPECT_EQ(formatPowerOfTen(2.4e9, 4), "2.400·10⁹");
    EXPECT_EQ(formatPowerOfTen(3.84e-5, 3), "3.84·10⁻⁵");
    // Only zeros after the decimal point are cut, and the point with them: 200.00 becomes 200, not
    // 2, and 0.00 becomes 0, not an empty text.
    EXPECT_EQ(trimmedFixed(200, 2), "200");
    EXPECT_EQ(trimmedFixed(2 * 500 / 3.0, 2), "333.33");
    EXPECT_EQ(trimmedFixed(122.5, 2), "122.5");
    EXPECT_EQ(trimmedFixed(0, 2), "0");
}
