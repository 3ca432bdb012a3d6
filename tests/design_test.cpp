// The design check to a code, against hand calculations: β1 of each code, the net tensile
// strain and its class, φ, the beam limit, the cracking moment, the check against Mu, the least
// tension steel As,req, its bar sets, the rows every view shows and the curve of the chart.
//
// Hand calculations: in the worked section (Tipe 1, 400 600 60 226 520 942 400 25) both steels
// yield, so the forces balance where 0.85·fc·a²·b/(2h) + A's·fy = As·fy, which gives a in
// closed form, c = a/β1, and Mn = Cc·(d − 2a/3) + A's·fy·(d − d').
#include "design.h"

#include "support/randomsections.h"
#include "support/tablerow.h"
#include "support/sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <string>

using namespace tarvo;

namespace {

using test::PrintTo;

// Inputs in the order of the boxes: b, h, d', A's, d, As, fy, fc.
SectionData workedSection()
{
    return sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25});
}

using test::with;

constexpr DesignCode sni2019 = DesignCode::Sni2847_2019;
constexpr DesignCode aci = DesignCode::Aci318_19;
constexpr DesignCode sni2002 = DesignCode::Sni2847_2002;
constexpr DesignCode allCodes[] = {sni2019, aci, sni2002};
constexpr SectionType bothTypes[] = {SectionType::Tipe1, SectionType::Tipe2};

// Both steels yield and A's is compressed, apex up: the block depth a (mm) of equilibrium.
double yieldingBlockDepth(const SectionData &s)
{
    return std::sqrt((s.As * s.fy - s.AsPrime * s.fy) / (0.85 * s.fc * s.b / (2 * s.h)));
}

// And the moment (kN-m) at that depth.
double yieldingMoment(const SectionData &s)
{
    const double a = yieldingBlockDepth(s);
    const double Cc = 0.85 * s.fc * a * a * s.b / (2 * s.h);
    return (Cc * (s.d - 2 * a / 3) + s.AsPrime * s.fy * (s.d - s.dPrime)) / 1e6;
}

TEST(DesignCodes, KeysNamesAndTheDefault)
{
    ASSERT_EQ(kDesignCodes.size(), 3u);
    EXPECT_STREQ(designCodeInfo(sni2019).key, "sni2847-2019");
    EXPECT_STREQ(designCodeInfo(sni2019).name, "SNI 2847:2019 (follows ACI 318M-14)");
    EXPECT_STREQ(designCodeInfo(aci).key, "aci318-19");
    EXPECT_STREQ(designCodeInfo(aci).name, "ACI 318-19");
    EXPECT_STREQ(designCodeInfo(sni2002).key, "sni2847-2002");
    EXPECT_STREQ(designCodeInfo(sni2002).name, "SNI 03-2847-2002");
    EXPECT_EQ(kDefaultDesignCode, sni2019);
    for (const DesignCodeInfo &info : kDesignCodes) {
        EXPECT_EQ(parseDesignCode(info.key), info.code) << info.key;
        EXPECT_EQ(designCodeInfo(info.code).code, info.code);
    }
    for (const char *text : {"", "SNI2847-2019", "sni2847-2019 ", "aci318", "sni2847",
                             "SNI 2847:2019 (follows ACI 318M-14)"}) {
        EXPECT_EQ(parseDesignCode(text), std::nullopt) << text;
    }
}

struct Beta1Case
{
    const char *name;
    DesignCode code;
    double fc;
    double beta1;
};

class CodeBeta1 : public testing::TestWithParam<Beta1Case>
{
};

TEST_P(CodeBeta1, FollowsTheCode)
{
    EXPECT_EQ(codeBeta1(GetParam().code, GetParam().fc), GetParam().beta1);
}

INSTANTIATE_TEST_SUITE_P(
        Design, CodeBeta1,
        testing::Values(Beta1Case{"current_flat_at_28", sni2019, 28, 0.85},
                        // 0.85 − 0.05·(fc − 28)/7 in that order: 0.05·7/7 is a hair above 0.05.
                        Beta1Case{"current_sloping_at_30", sni2019, 30, 0.83571428571428574},
                        Beta1Case{"current_sloping_at_35", aci, 35, 0.79999999999999993},
                        Beta1Case{"current_sloping_just_below_55", aci, 54, 0.66428571428571426},
                        Beta1Case{"current_lowest_from_55", sni2019, 55, 0.65},
                        Beta1Case{"current_lowest_at_58", aci, 58, 0.65},
                        // SNI 03-2847-2002 is the program's own factor.
                        Beta1Case{"sni2002_flat_at_28", sni2002, 28, 0.85},
                        Beta1Case{"sni2002_flat_at_30", sni2002, 30, 0.85},
                        Beta1Case{"sni2002_sloping_at_55", sni2002, 55, 0.67142857142857137},
                        Beta1Case{"sni2002_still_sloping_at_58", sni2002, 58, 0.6499999999999999}),
        test::rowName);

// The factor enters every pass and a_bal, nothing else: with the program's own factor the
// calculation is computeCapacity's to the last bit.
TEST(Design, CapacityWithTheProgramsFactorIsTheWindowsCalculation)
{
    test::RandomSections sections(1);
    for (int i = 0; i < 2000; ++i) {
        const SectionData s = sections.next();
        for (const SectionType type : bothTypes) {
            const CapacityResult window = computeCapacity(s, type);
            const CapacityResult given = computeCapacityWithBeta1(s, type, Beta1(s.fc));
            ASSERT_EQ(given.statusText, window.statusText);
            ASSERT_EQ(given.Mn, window.Mn);
            ASSERT_EQ(given.c, window.c);
            ASSERT_EQ(given.a, window.a);
            ASSERT_EQ(given.aBal, window.aBal);
            ASSERT_EQ(given.passes, window.passes);
        }
    }
}

// Where the code's β1 is the program's (fc ≤ 28 MPa for the current codes, always for SNI
// 03-2847-2002) the design's Mn and c are the window's to the last bit.
TEST(Design, MnAndCAreTheWindowsWhereTheFactorsAgree)
{
    test::RandomSections sections(2);
    int compared = 0;
    for (int i = 0; i < 1000; ++i) {
        SectionData s = sections.next();
        if (i % 2 == 0)
            s.fc = 15 + std::fmod(s.fc, 13); // 15 to 28 MPa
        for (const SectionType type : bothTypes) {
            const CapacityResult window = computeCapacity(s, type);
            for (const DesignCode code : allCodes) {
                if (code != sni2002 && s.fc > 28)
                    continue;
                const DesignCheck check = checkDesign(s, type, code);
                ASSERT_TRUE(check.Mn && check.c);
                ASSERT_EQ(*check.Mn, window.Mn);
                ASSERT_EQ(*check.c, window.c);
                ASSERT_EQ(check.capacity.passes, window.passes);
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 3000);
}

// The worked section with fc where the factors part: both steels still yield, so a is the
// same for either factor and c = a / β1 follows the code's factor. (At 58 MPa the factors
// differ in the last bit only, too little to move a trial depth of the search.)
TEST(Design, CodesFactorMovesTheNeutralAxis)
{
    for (const double fc : {28.0, 30.0, 55.0, 58.0}) {
        SCOPED_TRACE(fc);
        const SectionData s = with(workedSection(), &SectionData::fc, fc);
        const double a = yieldingBlockDepth(s);
        const CapacityResult window = computeCapacity(s, SectionType::Tipe1);
        EXPECT_NEAR(window.c, a / Beta1(fc), 1e-6);
        for (const DesignCode code : {sni2019, aci}) {
            const DesignCheck check = checkDesign(s, SectionType::Tipe1, code);
            EXPECT_EQ(*check.beta1, codeBeta1(code, fc));
            EXPECT_NEAR(*check.c, a / codeBeta1(code, fc), 1e-6);
            EXPECT_NEAR(*check.Mn, yieldingMoment(s), 1e-6);
            EXPECT_EQ(codeBeta1(code, fc) == Beta1(fc), fc <= 28);
            if (fc <= 28) {
                EXPECT_EQ(*check.c, window.c);
                EXPECT_EQ(*check.Mn, window.Mn);
            }
        }
        const DesignCheck old = checkDesign(s, SectionType::Tipe1, sni2002);
        EXPECT_EQ(*old.c, window.c);
        EXPECT_EQ(*old.Mn, window.Mn);
    }
}

// The worked section: εt ≈ 0.00359, in the transition, φ ≈ 0.783, φMn ≈ 119.09 kN-m under the
// current codes (fy = 400 MPa: εty + 0.003 = 0.005, so both give the same φ), below the beam
// limit; under SNI 03-2847-2002 φ = 0.80 and As ≤ As,max.
TEST(Design, WorkedSectionByHand)
{
    const SectionData s = workedSection();
    const double a = yieldingBlockDepth(s); // 201.079 mm
    const double c = a / 0.85;              // 236.564 mm
    const double epsT = 0.003 * (520 - c) / c;
    const double phi = 0.65 + 0.25 * (epsT - 0.002) / 0.003;
    const double Mn = yieldingMoment(s); // 152.119 kN-m
    ASSERT_NEAR(epsT, 0.00359, 0.000005);
    ASSERT_NEAR(phi, 0.783, 0.0005);
    ASSERT_NEAR(phi * Mn, 119.09, 0.005);
    // fr = 0.62·√25 = 3.1 MPa, Ig = 400·600³/36 = 2.4e9 mm4, yt = 200 mm.
    const double Mcr = 3.1 * 2.4e9 / 200 / 1e6; // 37.2 kN-m

    for (const DesignCode code : {sni2019, aci}) {
        const DesignCheck check = checkDesign(s, SectionType::Tipe1, code);
        EXPECT_EQ(*check.beta1, 0.85);
        EXPECT_NEAR(*check.c, c, 1e-6);
        EXPECT_NEAR(*check.epsT, epsT, 1e-10);
        EXPECT_EQ(*check.epsTy, 0.002);
        EXPECT_EQ(check.strainClass, StrainClass::Transition);
        EXPECT_NEAR(*check.phi, phi, 1e-9);
        EXPECT_NEAR(*check.Mn, Mn, 1e-6);
        EXPECT_NEAR(*check.phiMn, phi * Mn, 1e-6);
        EXPECT_EQ(check.limitOk, false);
        EXPECT_EQ(check.AsMax, std::nullopt);
        EXPECT_NEAR(*check.Mcr, Mcr, 1e-9);
        EXPECT_NEAR(*check.McrFactored, 44.64, 1e-9);
        EXPECT_FALSE(check.belowCracking);
        EXPECT_EQ(check.Mu, std::nullopt);
        EXPECT_EQ(check.ok, std::nullopt);
        EXPECT_EQ(check.required.kind, RequiredAreaKind::NoDesignMoment);
    }

    // c_b = 600·520/1000 = 312 mm, a_b = 265.2 mm, block area 265.2²·400/1200 = 23443.68 mm2,
    // Cc,b = 21.25·23443.68 N; A's at 0.003·252/312 > εy yields: Cs,b = 226·400 N.
    const double AsMax = (0.75 * (21.25 * 23443.68) + 226 * 400) / 400.0; // 1160.08 mm2
    const DesignCheck old = checkDesign(s, SectionType::Tipe1, sni2002);
    EXPECT_EQ(*old.phi, 0.8);
    EXPECT_EQ(old.strainClass, std::nullopt);
    EXPECT_NEAR(*old.phiMn, 0.8 * Mn, 1e-6);
    EXPECT_NEAR(*old.AsMax, AsMax, 1e-9);
    EXPECT_EQ(old.limitOk, true);
    EXPECT_NEAR(*old.epsT, epsT, 1e-10);

    // Base up the tension fibre is the apex, yt = 400 mm.
    const DesignCheck base = checkDesign(s, SectionType::Tipe2, sni2019);
    EXPECT_NEAR(*base.Mcr, Mcr / 2, 1e-9);
}

struct ClassCase
{
    const char *name;
    SectionData input;
    DesignCode code;
    double epsT; // by hand
    StrainClass strainClass;
    double phi; // by hand
};

class StrainClasses : public testing::TestWithParam<ClassCase>
{
};

TEST_P(StrainClasses, GiveTheCodesPhi)
{
    const ClassCase &row = GetParam();
    const DesignCheck check = checkDesign(row.input, SectionType::Tipe1, row.code);
    ASSERT_TRUE(check.epsT);
    EXPECT_NEAR(*check.epsT, row.epsT, 1e-7);
    EXPECT_EQ(check.strainClass, row.strainClass);
    EXPECT_NEAR(*check.phi, row.phi, 1e-7);
    EXPECT_EQ(*check.phiMn, *check.phi * *check.Mn);
}

// Without A's, apex up, As yielding: a = √(As·fy·3/21.25), c = a/0.85, εt = 0.003·(520 − c)/c.
// The heavy section's c = 364.27 mm is the window's worked result.
INSTANTIATE_TEST_SUITE_P(
        Design, StrainClasses,
        testing::Values(
                ClassCase{"tension_controlled",
                          sectionWithInputs({400, 600, 60, 0, 520, 400, 400, 25}), sni2019,
                          0.005822717, StrainClass::TensionControlled, 0.9},
                ClassCase{"transition", sectionWithInputs({400, 600, 60, 0, 520, 500, 400, 25}),
                          sni2019, 0.004891278, StrainClass::Transition,
                          0.65 + 0.25 * (0.004891278 - 0.002) / 0.003},
                ClassCase{"compression_controlled", with(workedSection(), &SectionData::As, 3000),
                          sni2019, 0.003 * (520 - 364.27) / 364.27,
                          StrainClass::CompressionControlled, 0.65},
                // fy = 500 MPa: εty = 0.0025, so εt = 0.0052 is past SNI 2847:2019's 0.005 but
                // short of ACI 318-19's εty + 0.003 = 0.0055.
                ClassCase{"sni2019_tension_controlled_from_0_005",
                          sectionWithInputs({400, 600, 60, 0, 520, 370, 500, 25}), sni2019,
                          0.005204961, StrainClass::TensionControlled, 0.9},
                ClassCase{"aci_transition_up_to_eps_ty_plus_0_003",
                          sectionWithInputs({400, 600, 60, 0, 520, 370, 500, 25}), aci, 0.005204961,
                          StrainClass::Transition, 0.65 + 0.25 * (0.005204961 - 0.0025) / 0.003},
                ClassCase{"aci_compression_controlled",
                          with(workedSection(), &SectionData::As, 3000), aci,
                          0.003 * (520 - 364.27) / 364.27, StrainClass::CompressionControlled,
                          0.65}),
        test::rowName);

// φ at the class limits, from either side, and compression-controlled first where εty
// reaches the tension-controlled strain.
TEST(Design, PhiIsContinuousAcrossTheClassLimits)
{
    test::RandomSections draw(3);
    for (int i = 0; i < 1000; ++i) {
        const double epsTy = draw.between(240, 550) / Es;
        for (const DesignCode code : {sni2019, aci}) {
            const double tc = *tensionControlledStrain(code, epsTy);
            const auto phi = [&](double epsT) { return strengthReduction(code, epsT, epsTy); };
            EXPECT_EQ(phi(epsTy).phi, 0.65);
            EXPECT_EQ(phi(epsTy).strainClass, StrainClass::CompressionControlled);
            EXPECT_NEAR(phi(std::nextafter(epsTy, 1.0)).phi, 0.65, 1e-12);
            EXPECT_EQ(phi(std::nextafter(epsTy, 1.0)).strainClass, StrainClass::Transition);
            EXPECT_EQ(phi(tc).phi, 0.9);
            EXPECT_EQ(phi(tc).strainClass, StrainClass::TensionControlled);
            EXPECT_NEAR(phi(std::nextafter(tc, 0.0)).phi, 0.9, 1e-12);
            EXPECT_EQ(phi(std::nextafter(tc, 0.0)).strainClass, StrainClass::Transition);
            // Rising with εt across the whole range.
            double last = 0;
            for (double epsT = 0; epsT < 0.01; epsT += 0.0001) {
                const double now = phi(epsT).phi;
                EXPECT_GE(now, last);
                EXPECT_GE(now, 0.65);
                EXPECT_LE(now, 0.9);
                last = now;
            }
        }
    }
    // Steel so strong that εty is past 0.005: compression-controlled decides.
    const StrengthReduction strong = strengthReduction(sni2019, 0.006, 1400 / Es);
    EXPECT_EQ(strong.strainClass, StrainClass::CompressionControlled);
    EXPECT_EQ(strong.phi, 0.65);
    EXPECT_EQ(strengthReduction(sni2002, 0.001, 0.002).phi, 0.8);
    EXPECT_EQ(strengthReduction(sni2002, 0.001, 0.002).strainClass, std::nullopt);
}

struct MaxSteelCase
{
    const char *name;
    double dPrime;
    double AsMax; // by hand
};

class MaximumSteel2002 : public testing::TestWithParam<MaxSteelCase>
{
};

// The worked section with d' moved about c_b = 312 mm (Cc,b = 21.25·23443.68 N):
// compressed and yielding, compressed and elastic, level with c_b, stretched.
TEST_P(MaximumSteel2002, TakesAsAtTheBalancedDepth)
{
    const SectionData s = with(workedSection(), &SectionData::dPrime, GetParam().dPrime);
    EXPECT_NEAR(maximumTensionSteel2002(s, SectionType::Tipe1), GetParam().AsMax, 1e-9);
    const DesignCheck check = checkDesign(s, SectionType::Tipe1, sni2002);
    ASSERT_TRUE(check.AsMax);
    EXPECT_EQ(*check.AsMax, maximumTensionSteel2002(s, SectionType::Tipe1));
    EXPECT_EQ(check.limitOk, 942 <= GetParam().AsMax);
}

constexpr double Ccb = 21.25 * 23443.68;

INSTANTIATE_TEST_SUITE_P(
        Design, MaximumSteel2002,
        testing::Values(MaxSteelCase{"compression_steel_yields", 60,
                                     (0.75 * Ccb + 226 * 400) / 400},
                        MaxSteelCase{"compression_steel_elastic", 200,
                                     (0.75 * Ccb + 226 * (600 * 112 / 312.0)) / 400},
                        MaxSteelCase{"compression_steel_level_with_the_balanced_depth", 312,
                                     0.75 * Ccb / 400},
                        MaxSteelCase{"compression_steel_stretched_at_the_balanced_depth", 350,
                                     (0.75 * Ccb - 226 * (600 * 38 / 312.0)) / 400}),
        test::rowName);

// Without steel strength As,max divides by fy = 0: with concrete, (0.75·Cc,b + 0)/0 is
// infinite and every As meets it; without, 0/0 is no number and none does. Neither is a value
// to show.
TEST(Design, MaximumSteelThatIsNoFiniteNumber)
{
    const SectionData weak = with(workedSection(), &SectionData::fy, 0);
    EXPECT_EQ(maximumTensionSteel2002(weak, SectionType::Tipe1),
              std::numeric_limits<double>::infinity());
    const DesignCheck infinite = checkDesign(weak, SectionType::Tipe1, sni2002);
    ASSERT_TRUE(infinite.capacity.hasResult) << infinite.capacity.statusText;
    EXPECT_EQ(infinite.AsMax, std::nullopt);
    EXPECT_EQ(infinite.limitOk, true);

    const SectionData bare = with(weak, &SectionData::fc, 0);
    EXPECT_TRUE(std::isnan(maximumTensionSteel2002(bare, SectionType::Tipe1)));
    const DesignCheck none = checkDesign(bare, SectionType::Tipe1, sni2002, 10.0);
    ASSERT_TRUE(none.capacity.hasResult) << none.capacity.statusText;
    EXPECT_EQ(none.AsMax, std::nullopt);
    EXPECT_EQ(none.limitOk, false);
    EXPECT_EQ(none.required.kind, RequiredAreaKind::NoAreaMeetsLimit);
    EXPECT_EQ(designFailures(none),
              std::vector<std::string>({"SNI 03-2847-2002: As,max is no finite number, not "
                                        "allowed for a beam",
                                        "SNI 03-2847-2002: φMn = 0.00 kN-m < Mu = 10.00 kN-m"}));
}

struct MuCase
{
    const char *name;
    SectionData input;
    DesignCode code;
    double shift; // Mu = φMn + shift, kN-m
    bool ok;
};

class DesignMoment : public testing::TestWithParam<MuCase>
{
};

TEST_P(DesignMoment, IsCarriedUpToPhiMn)
{
    const MuCase &row = GetParam();
    const double phiMn = *checkDesign(row.input, SectionType::Tipe1, row.code).phiMn;
    const double Mu = phiMn + row.shift;
    const DesignCheck check = checkDesign(row.input, SectionType::Tipe1, row.code, Mu);
    EXPECT_EQ(check.Mu, Mu);
    EXPECT_EQ(check.ok, row.ok);
    EXPECT_EQ(*check.ratio, Mu / phiMn);
    EXPECT_EQ(*check.ratio <= 1, row.ok);
    ASSERT_EQ(check.required.kind, RequiredAreaKind::Found) << check.required.note;
    // The section's own As carries Mu exactly when it is OK, so As,req is at most As then.
    EXPECT_EQ(double(*check.required.As) <= row.input.As, row.ok);
}

INSTANTIATE_TEST_SUITE_P(
        Design, DesignMoment,
        testing::Values(MuCase{"sni2019_just_below",
                               sectionWithInputs({400, 600, 60, 0, 520, 400, 400, 25}), sni2019,
                               -0.001, true},
                        MuCase{"sni2019_equal",
                               sectionWithInputs({400, 600, 60, 0, 520, 400, 400, 25}), sni2019, 0,
                               true},
                        MuCase{"sni2019_just_above",
                               sectionWithInputs({400, 600, 60, 0, 520, 400, 400, 25}), sni2019,
                               0.001, false},
                        MuCase{"sni2002_just_below", workedSection(), sni2002, -0.001, true},
                        MuCase{"sni2002_just_above", workedSection(), sni2002, 0.001, false}),
        test::rowName);

// The worked section with Mu = 100 kN-m: tension-controlled below εt = 0.005 (712.5 mm2), so
// φ = 0.9 and the least area has 0.9·Mn ≥ 100 kN-m, Mn by hand with both steels yielding
// (A's yields down to about 640 mm2: ε's = 0.003·(c − 60)/c > 0.002 for c > 180 mm).
TEST(Design, LeastAreaOfTheWorkedSectionByHand)
{
    SectionData s = workedSection();
    std::int64_t byHand = 0;
    for (s.As = 600; 0.9 * yieldingMoment(s) < 100; ++s.As)
        byHand = std::int64_t(s.As) + 1;
    ASSERT_EQ(byHand, 643);
    const DesignCheck check = checkDesign(workedSection(), SectionType::Tipe1, sni2019, 100.0);
    EXPECT_EQ(check.required.kind, RequiredAreaKind::Found);
    EXPECT_EQ(check.required.As, byHand);
    EXPECT_EQ(check.required.note,
              "the least whole area of tension steel, the other inputs as "
              "they are, for which φMn ≥ Mu and the beam limit holds");
    // Its bar sets: 643/283.5 gives 3 D19 (851 mm2), and the best of those that fit.
    ASSERT_EQ(check.barSets.size(), 8u);
    EXPECT_EQ(check.barSets[3].text, "3 D19 = 851 mm2");
    const BarSet *best = bestBarSet(check.barSets);
    ASSERT_TRUE(best);
    EXPECT_TRUE(best->fitsOneLayer);
    for (const BarSet &set : check.barSets) {
        EXPECT_GE(set.area, 643);
        if (set.fitsOneLayer) {
            EXPECT_LE(best->area, set.area);
        }
    }
}

// A section that fails the beam limit is not OK with any Mu.
TEST(Design, BeamLimitFailsWhateverMu)
{
    const DesignCheck check = checkDesign(workedSection(), SectionType::Tipe1, sni2019, 0.0);
    EXPECT_EQ(check.ok, false);
    EXPECT_EQ(check.limitOk, false);
    ASSERT_TRUE(check.required.As);
    EXPECT_LT(*check.required.As, 942);
}

// The worked section's beam limit: εt = 0.004 at c = 0.003·520/0.007 = 222.857 mm, where both
// steels yield, so As = (21.25·a²/3 + 90400)/400 = 861.43 mm2. At 861 mm2 φMn is 115.67 kN-m,
// and no area up to the limit carries 150 kN-m.
TEST(Design, MuNoAreaCanCarry)
{
    const DesignCheck check = checkDesign(workedSection(), SectionType::Tipe1, sni2019, 150.0);
    EXPECT_EQ(check.ok, false);
    EXPECT_EQ(check.required.kind, RequiredAreaKind::BeyondLimit);
    EXPECT_EQ(check.required.As, std::nullopt);
    EXPECT_EQ(check.required.limitArea, 861);
    EXPECT_NEAR(*check.required.phiMnAtLimit, 115.6667, 0.0001);
    EXPECT_EQ(check.required.note,
              "Mu is more than φMn at the beam limit, 115.6 kN-m: add compression steel or "
              "deepen the section");
    EXPECT_TRUE(check.barSets.empty());

    // The limit area by the check itself: 861 mm2 meets it, 862 does not.
    SectionData s = workedSection();
    s.As = 861;
    EXPECT_EQ(checkDesign(s, SectionType::Tipe1, sni2019).limitOk, true);
    s.As = 862;
    EXPECT_EQ(checkDesign(s, SectionType::Tipe1, sni2019).limitOk, false);

    // SNI 03-2847-2002: up to As,max = 1160.08, so 1160 mm2.
    const DesignCheck old = checkDesign(workedSection(), SectionType::Tipe1, sni2002, 1000.0);
    EXPECT_EQ(old.required.kind, RequiredAreaKind::BeyondLimit);
    EXPECT_EQ(old.required.limitArea, 1160);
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
    EXPECT_EQ(check.required.note, row.note);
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
                // the search for As,req gives up within its passes.
                NoAreaCase{"search_gives_up_within_its_passes",
                           with(workedSection(), &SectionData::fy, -1e-30), SectionType::Tipe1,
                           sni2019, 100.0, RequiredAreaKind::SearchTooLong,
                           "no As,req: not found within 1000000 passes of the calculation"}),
        test::rowName);

// The least whole area that is OK (φMn ≥ Mu and the beam limit holds), by a scan of every
// area from 0 up.
std::optional<std::int64_t> scanForLeastArea(const SectionData &section, SectionType type,
                                             DesignCode code, double Mu, std::int64_t upTo)
{
    SectionData s = section;
    for (std::int64_t As = 0; As <= upTo; ++As) {
        s.As = double(As);
        const DesignCheck check = checkDesign(s, type, code);
        if (check.limitOk == true && *check.phiMn >= Mu)
            return As;
    }
    return std::nullopt;
}

// Base up with much A's, ACI 318-19, fy = 240 MPa: the transition zone is short (εt from
// εty + 0.003 = 0.0042 down to the limit 0.004) and φ falls through it faster than Mn rises, so
// φMn is largest where the section stops being tension-controlled and falls from there to the
// limit. A Mu between φMn at the limit and that peak is carried by an interval of areas that
// ends short of the limit.
TEST(Design, LeastAreaWherePhiMnFallsThroughTheTransition)
{
    const SectionData s = sectionWithInputs({560, 1880, 365, 4800, 1680, 0, 240, 20});
    const SectionType type = SectionType::Tipe2;
    const DesignCheck zero = checkDesign(s, type, aci, 0.0);
    ASSERT_TRUE(zero.required.limitArea);
    const std::int64_t limit = *zero.required.limitArea;
    SectionData atLimit = s;
    atLimit.As = double(limit);
    const double phiMnAtLimit = *checkDesign(atLimit, type, aci).phiMn;
    const std::optional<double> tc = designCurve(s, type, aci).AsTensionControlled;
    ASSERT_TRUE(tc);
    SectionData atPeak = s;
    atPeak.As = std::floor(*tc);
    const double peak = *checkDesign(atPeak, type, aci).phiMn;
    ASSERT_GT(peak, phiMnAtLimit + 10);

    const double Mu = (peak + phiMnAtLimit) / 2;
    const DesignCheck check = checkDesign(s, type, aci, Mu);
    ASSERT_EQ(check.required.kind, RequiredAreaKind::Found) << check.required.note;
    EXPECT_EQ(check.required.As, scanForLeastArea(s, type, aci, Mu, limit));
    EXPECT_LT(*check.required.As, *tc);

    // Above the peak nothing carries it.
    const DesignCheck over = checkDesign(s, type, aci, peak + 1);
    EXPECT_EQ(over.required.kind, RequiredAreaKind::BeyondLimit);
}

// Random realistic sections, all three codes, each with a Mu drawn about the φMn of an area up
// to the limit and one a little above φMn at the limit: As,req is the least whole area that is
// OK (a scan from 0 finds no smaller one, and finds none where As,req is none), it passes and
// As,req − 1 does not, and it is never beyond the beam limit.
TEST(Design, LeastAreaAgreesWithAScanOnRandomSections)
{
    test::RandomSections sections(4);
    int found = 0;
    int none = 0;
    for (int i = 0; i < 30; ++i) {
        SectionData s = sections.next();
        // Small sections keep the scan short.
        for (double SectionData::*field : {&SectionData::b, &SectionData::h, &SectionData::d,
                                           &SectionData::dPrime, &SectionData::AsPrime}) {
            s.*field = std::round(s.*field * 0.4);
        }
        s.dPrime = std::max(s.dPrime, 20.0);
        for (const SectionType type : bothTypes) {
            for (const DesignCode code : allCodes) {
                SCOPED_TRACE(testing::Message() << i << " " << int(type) << " " << int(code));
                const DesignCheck zero = checkDesign(s, type, code, 0.0);
                if (!zero.required.limitArea)
                    continue;
                const std::int64_t limit = *zero.required.limitArea;
                SectionData at = s;
                at.As = std::floor(sections.between(0, double(limit) + 1));
                const double drawn
                        = *checkDesign(at, type, code).phiMn * sections.between(0.999, 1.001);
                at.As = double(limit);
                const double pastTheLimit = *checkDesign(at, type, code).phiMn * 1.0001;
                for (const double Mu : {drawn, pastTheLimit}) {
                    const DesignCheck check = checkDesign(s, type, code, Mu);
                    const std::optional<std::int64_t> scanned
                            = scanForLeastArea(s, type, code, Mu, limit + limit / 4 + 10);
                    ASSERT_EQ(check.required.As, scanned) << Mu << " " << check.required.note;
                    if (!scanned) {
                        EXPECT_EQ(check.required.kind, RequiredAreaKind::BeyondLimit);
                        ++none;
                        continue;
                    }
                    ++found;
                    EXPECT_LE(*scanned, limit);
                    at.As = double(*scanned);
                    const DesignCheck least = checkDesign(at, type, code, Mu);
                    EXPECT_EQ(least.ok, true);
                    EXPECT_GE(*least.phiMn, Mu);
                    if (*scanned > 0) {
                        at.As = double(*scanned - 1);
                        EXPECT_EQ(checkDesign(at, type, code, Mu).ok, false);
                    }
                }
            }
        }
    }
    EXPECT_GT(found, 80);
    EXPECT_GT(none, 40);
}

// Properties on full-size random sections: φ within [0.65, 0.90], φMn = φ·Mn, and As,req (for
// a Mu between 0 and the φMn at the limit) carries Mu, meets the limit, and one mm2 less does
// not pass.
TEST(Design, PropertiesOnRandomRealisticSections)
{
    test::RandomSections sections(5);
    for (int i = 0; i < 150; ++i) {
        const SectionData s = sections.next();
        for (const SectionType type : bothTypes) {
            for (const DesignCode code : allCodes) {
                SCOPED_TRACE(testing::Message() << i << " " << int(type) << " " << int(code));
                const DesignCheck own = checkDesign(s, type, code);
                ASSERT_TRUE(own.phi);
                EXPECT_GE(*own.phi, 0.65);
                EXPECT_LE(*own.phi, 0.9);
                EXPECT_EQ(*own.phiMn, *own.phi * *own.Mn);
                EXPECT_EQ(own.strainClass.has_value(), code != sni2002);

                const DesignCheck zero = checkDesign(s, type, code, 0.0);
                ASSERT_TRUE(zero.required.limitArea);
                SectionData at = s;
                at.As = double(*zero.required.limitArea);
                const DesignCheck limit = checkDesign(at, type, code);
                EXPECT_EQ(limit.limitOk, true);
                at.As += 1;
                EXPECT_EQ(checkDesign(at, type, code).limitOk, false);

                const double Mu = *limit.phiMn * sections.unit();
                const DesignCheck check = checkDesign(s, type, code, Mu);
                ASSERT_EQ(check.required.kind, RequiredAreaKind::Found);
                const std::int64_t As = *check.required.As;
                EXPECT_LE(As, *zero.required.limitArea);
                at.As = double(As);
                const DesignCheck least = checkDesign(at, type, code, Mu);
                EXPECT_EQ(least.ok, true);
                EXPECT_GE(*least.phiMn, Mu);
                if (As > 0) {
                    at.As = double(As - 1);
                    EXPECT_EQ(checkDesign(at, type, code, Mu).ok, false);
                }
            }
        }
    }
}

// As,req = 850 mm2 in the worked section: the fewest bars of each size by π·db²/4, and whether
// they fit the width at d, 400·520/600 = 346.7 mm apex up, 400·80/600 = 53.3 mm base up.
TEST(Design, BarSetsGiveTheAreaWithTheFewestBars)
{
    struct Expected
    {
        int db;
        int count;
        double layer; // n·db + (n − 1)·max(25, db) + 80
    };
    const Expected expected[] = {{10, 11, 440}, {13, 7, 321}, {16, 5, 260}, {19, 3, 187},
                                 {22, 3, 196},  {25, 2, 155}, {29, 2, 167}, {32, 2, 176}};
    const std::vector<BarSet> apex = barSets(workedSection(), SectionType::Tipe1, 850);
    ASSERT_EQ(apex.size(), 8u);
    for (std::size_t i = 0; i < apex.size(); ++i) {
        const BarSet &set = apex[i];
        const double one = std::numbers::pi * expected[i].db * expected[i].db / 4;
        EXPECT_EQ(set.db, expected[i].db);
        EXPECT_EQ(set.count, expected[i].count);
        const double n = double(set.count);
        EXPECT_GE(n * one, 850);
        EXPECT_LT((n - 1) * one, 850);
        EXPECT_NEAR(set.area, n * one, 1e-9);
        EXPECT_EQ(set.layerWidth, expected[i].layer);
        EXPECT_EQ(set.fitsOneLayer, expected[i].layer <= 400 * 520 / 600.0);
    }
    EXPECT_EQ(apex[3].text, "3 D19 = 851 mm2");
    EXPECT_EQ(apex[0].text, "11 D10 = 864 mm2");
    ASSERT_TRUE(bestBarSet(apex));
    EXPECT_EQ(bestBarSet(apex)->db, 19);

    // Base up nothing fits the narrow apex; the least area is named all the same.
    const std::vector<BarSet> base = barSets(workedSection(), SectionType::Tipe2, 850);
    EXPECT_NEAR(widthAtTensionSteel(workedSection(), SectionType::Tipe2), 53.33, 0.01);
    EXPECT_TRUE(std::none_of(base.begin(), base.end(),
                             [](const BarSet &set) { return set.fitsOneLayer; }));
    EXPECT_EQ(bestBarSet(base)->db, 19);

    // One more mm2 than three D19 give takes a fourth.
    EXPECT_EQ(barSets(workedSection(), SectionType::Tipe1, 851)[3].count, 4);
    EXPECT_TRUE(barSets(workedSection(), SectionType::Tipe1, 0).empty());
    EXPECT_EQ(barSetNote(),
              "An indication: the fewest bars of each size whose area reaches As,req, and whether "
              "they fit in one layer with 40 mm to each side face and a clear spacing of the "
              "larger of 25 mm and db.");
    EXPECT_EQ(bestBarSet({}), nullptr);

    // The check names them for its As,req.
    const DesignCheck check = checkDesign(workedSection(), SectionType::Tipe1, sni2019, 100.0);
    ASSERT_TRUE(check.required.As);
    EXPECT_EQ(check.barSets.size(), 8u);
    EXPECT_GE(check.barSets.front().area, double(*check.required.As));
}

TEST(Design, WarnsBelowTheCrackingMoment)
{
    // As = 100 mm2 without A's: Cc = 40000 N, a = 75.1 mm, Mn = 40000·(520 − 50.1) N-mm,
    // φMn ≈ 16.9 kN-m, below 1.2·37.2 = 44.64 kN-m.
    const DesignCheck light = checkDesign(sectionWithInputs({400, 600, 60, 0, 520, 100, 400, 25}),
                                          SectionType::Tipe1, sni2019);
    EXPECT_NEAR(*light.phiMn, 0.9 * 40000 * (520 - 2 * std::sqrt(40000 * 3 / 21.25) / 3) / 1e6,
                1e-6);
    EXPECT_TRUE(light.belowCracking);
    EXPECT_FALSE(checkDesign(workedSection(), SectionType::Tipe1, sni2019).belowCracking);
    // No cracking moment for a negative fc.
    const DesignCheck negative
            = checkDesign(with(workedSection(), &SectionData::fc, -5), SectionType::Tipe1, aci);
    EXPECT_EQ(negative.Mcr, std::nullopt);
    EXPECT_FALSE(negative.belowCracking);
}

struct FailureCase
{
    const char *name;
    SectionData input;
    DesignCode code;
    std::optional<double> Mu;
    std::vector<std::string> failures;
};

class DesignFailures : public testing::TestWithParam<FailureCase>
{
};

TEST_P(DesignFailures, NameTheCodeAndTheReason)
{
    const FailureCase &row = GetParam();
    EXPECT_EQ(designFailures(checkDesign(row.input, SectionType::Tipe1, row.code, row.Mu)),
              row.failures);
}

INSTANTIATE_TEST_SUITE_P(
        Design, DesignFailures,
        testing::Values(FailureCase{"worked_section_below_the_strain_limit",
                                    workedSection(),
                                    sni2019,
                                    std::nullopt,
                                    {"SNI 2847:2019: εt = 0.0036 < 0.004, not allowed for a beam"}},
                        FailureCase{"and_mu_above_phi_mn",
                                    workedSection(),
                                    aci,
                                    150.0,
                                    {"ACI 318-19: εt = 0.0036 < 0.004, not allowed for a beam",
                                     "ACI 318-19: φMn = 119.09 kN-m < Mu = 150.00 kN-m"}},
                        // φMn = 119.0892 kN-m reads as 119.09 to two decimals, like Mu.
                        FailureCase{"mu_that_reads_like_phi_mn",
                                    workedSection(),
                                    sni2019,
                                    119.09,
                                    {"SNI 2847:2019: εt = 0.0036 < 0.004, not allowed for a beam",
                                     "SNI 2847:2019: φMn = 119.089 kN-m < Mu = 119.090 kN-m"}},
                        FailureCase{"sni2002_more_than_the_maximum",
                                    with(workedSection(), &SectionData::As, 3000),
                                    sni2002,
                                    std::nullopt,
                                    {"SNI 03-2847-2002: As = 3000.0 mm2 > As,max = 1160.1 mm2, not "
                                     "allowed for a beam"}},
                        FailureCase{"sni2002_passes", workedSection(), sni2002, 100.0, {}},
                        FailureCase{"no_result",
                                    with(workedSection(), &SectionData::b, 0),
                                    sni2019,
                                    100.0,
                                    {"SNI 2847:2019: no design check, the section has no result"}}),
        test::rowName);

const DesignRow *row(const std::vector<DesignRow> &rows, const std::string &key)
{
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&key](const DesignRow &r) { return r.key == key; });
    return found == rows.end() ? nullptr : &*found;
}

TEST(DesignRows, HoldTheKeysOfTheJsonInOrder)
{
    const char *const jsonKeys[]
            = {"code", "beta1", "Mn",    "c",     "eps_t",       "eps_ty",
               "phi",  "phiMn", "class", "limit", "limit_ok",    "As_max",
               "Mcr",  "Mu",    "ratio", "ok",    "As_required", "As_required_note"};
    for (const DesignCode code : allCodes) {
        for (const bool withResult : {true, false}) {
            const SectionData s
                    = withResult ? workedSection() : with(workedSection(), &SectionData::d, 0);
            const std::vector<DesignRow> rows
                    = designRows(checkDesign(s, SectionType::Tipe1, code, 100.0));
            std::vector<std::string> keys;
            for (const DesignRow &r : rows) {
                if (r.inJson)
                    keys.emplace_back(r.key);
            }
            EXPECT_EQ(keys, std::vector<std::string>(std::begin(jsonKeys), std::end(jsonKeys)));
            EXPECT_TRUE(row(rows, "Mcr_1_2"));
            EXPECT_FALSE(row(rows, "Mcr_1_2")->inJson);
        }
    }
}

TEST(DesignRows, ShowTheWorkedSection)
{
    const DesignCheck check = checkDesign(workedSection(), SectionType::Tipe1, sni2019, 100.0);
    const std::vector<DesignRow> rows = designRows(check);
    using Kind = DesignRow::Kind;
    const std::pair<const char *, const char *> shown[] = {
            {"code", "SNI 2847:2019 (follows ACI 318M-14)"},
            {"beta1", "0.8500"},
            {"Mn", "152.12"},
            {"c", "236.56"},
            {"eps_t", "0.003594"},
            {"eps_ty", "0.002000"},
            {"phi", "0.783"},
            {"phiMn", "119.09"},
            {"class", "transition"},
            {"limit", "net tensile strain εt ≥ 0.004"},
            {"limit_ok", "does not hold"},
            {"As_max", "—"},
            {"Mcr", "37.20"},
            {"Mcr_1_2", "44.64"},
            {"Mu", "100.00"},
            {"ratio", "0.840"},
            {"ok", "NOT OK"},
    };
    for (const auto &[key, text] : shown) {
        const DesignRow *found = row(rows, key);
        ASSERT_TRUE(found) << key;
        EXPECT_EQ(found->text, text) << key;
    }
    EXPECT_EQ(row(rows, "code")->kind, Kind::Word);
    EXPECT_EQ(row(rows, "code")->word, "sni2847-2019");
    EXPECT_EQ(row(rows, "class")->word, "transition");
    EXPECT_EQ(row(rows, "phiMn")->kind, Kind::Number);
    EXPECT_EQ(row(rows, "phiMn")->value, *check.phiMn);
    EXPECT_STREQ(row(rows, "phiMn")->unit, "kN-m");
    EXPECT_EQ(row(rows, "limit_ok")->kind, Kind::Flag);
    EXPECT_FALSE(row(rows, "limit_ok")->flag);
    EXPECT_EQ(row(rows, "As_max")->kind, Kind::Null);
    EXPECT_EQ(row(rows, "ok")->kind, Kind::Flag);
    EXPECT_FALSE(row(rows, "ok")->flag);
    EXPECT_EQ(row(rows, "As_required")->kind, Kind::Number);
    EXPECT_EQ(row(rows, "As_required")->value, double(*check.required.As));
    EXPECT_EQ(row(rows, "As_required")->text, std::to_string(*check.required.As));
    EXPECT_EQ(row(rows, "As_required_note")->word, check.required.note);

    // SNI 03-2847-2002: no class, an As,max.
    const std::vector<DesignRow> old
            = designRows(checkDesign(workedSection(), SectionType::Tipe1, sni2002));
    EXPECT_EQ(row(old, "class")->kind, Kind::Null);
    EXPECT_EQ(row(old, "As_max")->text, "1160.1");
    EXPECT_EQ(row(old, "limit")->text, "As ≤ As,max = (0.75·Cc,b + Cs,b)/fy");
    EXPECT_EQ(row(old, "Mu")->kind, Kind::Null);
    EXPECT_EQ(row(old, "ratio")->kind, Kind::Null);
    EXPECT_EQ(row(old, "ok")->kind, Kind::Null);
    EXPECT_EQ(row(old, "As_required")->kind, Kind::Null);
}

// Without a result every value is null but the code, the limit's words, Mu, ok (false) and
// the note.
TEST(DesignRows, WithoutAResultHoldNulls)
{
    const DesignCheck check
            = checkDesign(with(workedSection(), &SectionData::d, 0), SectionType::Tipe1, aci, 80.0);
    EXPECT_FALSE(check.capacity.hasResult);
    const std::set<std::string> present{"code", "limit", "Mu", "ok", "As_required_note"};
    for (const DesignRow &r : designRows(check)) {
        EXPECT_EQ(r.kind == DesignRow::Kind::Null, !present.contains(r.key)) << r.key;
        if (r.kind == DesignRow::Kind::Null) {
            EXPECT_EQ(r.text, "—") << r.key;
        }
    }
    EXPECT_EQ(check.ok, false);
    EXPECT_EQ(check.Mu, 80.0);
    // Nor without Mu.
    const DesignCheck noMu
            = checkDesign(with(workedSection(), &SectionData::d, 0), SectionType::Tipe1, aci);
    EXPECT_EQ(noMu.ok, false);
    EXPECT_EQ(noMu.Mu, std::nullopt);
}

// The chart's curve: the class limits by hand (apex up, both steels yield): εt = 0.005 at
// c = 195 mm, As = (21.25·165.75²/3 + 90400)/400 = 712.50 mm2; εt = εty = 0.002 at c = 312 mm,
// As = (21.25·265.2²/3 + 90400)/400 = 1471.45 mm2; εt = 0.004 at 861.43 mm2. Every point is
// the check of its own area.
TEST(DesignCurve, SamplesTheCheckFromZeroPastTheBalancedArea)
{
    const SectionData s = workedSection();
    const DesignCurve curve = designCurve(s, SectionType::Tipe1, sni2019);
    ASSERT_TRUE(curve.AsTensionControlled && curve.AsCompressionControlled && curve.AsBeamLimit);
    EXPECT_NEAR(*curve.AsTensionControlled, (21.25 * 165.75 * 165.75 / 3 + 90400) / 400, 1e-4);
    EXPECT_NEAR(*curve.AsCompressionControlled, (21.25 * 265.2 * 265.2 / 3 + 90400) / 400, 1e-4);
    EXPECT_NEAR(*curve.AsBeamLimit, 861.4313776, 1e-4);
    EXPECT_NEAR(curve.AsEnd, 1.25 * *curve.AsCompressionControlled, 1e-9);
    // 201 samples and the three limit areas, less any sample that is a limit area itself.
    EXPECT_GE(curve.points.size(), 201u);
    EXPECT_LE(curve.points.size(), 204u);
    for (const double limit :
         {*curve.AsTensionControlled, *curve.AsCompressionControlled, *curve.AsBeamLimit}) {
        EXPECT_TRUE(std::any_of(curve.points.begin(), curve.points.end(),
                                [limit](const DesignCurvePoint &p) { return p.As == limit; }))
                << limit;
    }
    EXPECT_EQ(curve.points.front().As, 0);
    EXPECT_EQ(curve.points.back().As, curve.AsEnd);
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
        const DesignCurvePoint &p = curve.points[i];
        ASSERT_TRUE(p.hasResult);
        if (i > 0) {
            EXPECT_LT(curve.points[i - 1].As, p.As);
        }
        const DesignCheck check
                = checkDesign(with(s, &SectionData::As, p.As), SectionType::Tipe1, sni2019);
        EXPECT_EQ(p.Mn, *check.Mn);
        EXPECT_EQ(p.phiMn, *check.phiMn);
        EXPECT_EQ(p.epsT, *check.epsT);
        EXPECT_EQ(p.strainClass, check.strainClass);
        if (p.As <= *curve.AsTensionControlled) {
            EXPECT_EQ(p.strainClass, StrainClass::TensionControlled) << p.As;
        } else if (p.As <= *curve.AsCompressionControlled) {
            EXPECT_EQ(p.strainClass, StrainClass::Transition) << p.As;
        } else {
            EXPECT_EQ(p.strainClass, StrainClass::CompressionControlled) << p.As;
        }
    }

    // SNI 03-2847-2002 has no classes; its limit is As,max.
    const DesignCurve old = designCurve(s, SectionType::Tipe1, sni2002);
    EXPECT_EQ(old.AsTensionControlled, std::nullopt);
    EXPECT_EQ(old.AsCompressionControlled, std::nullopt);
    EXPECT_EQ(old.AsBeamLimit, maximumTensionSteel2002(s, SectionType::Tipe1));
    EXPECT_GT(old.AsEnd, 1471);
    for (const DesignCurvePoint &p : old.points) {
        EXPECT_EQ(p.strainClass, std::nullopt);
    }
}

} // namespace
