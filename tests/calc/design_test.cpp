// The design check to a code, against hand calculations: β1 of each code, compression steel
// displacing concrete, the net tensile strain and its class, φ, the beam limit, the cracking
// moment, the check against Mu, the least tension steel As,req, its bar sets as they are
// detailed and the curve of the chart, as numbers and kinds (the check's words, with the tables
// of cases that state them, are tests/report/design_check_words_test.cpp's).
//
// Hand calculations: in the worked section (Tipe 1, 400 600 60 226 520 942 400 25) both steels
// yield and A's lies inside the stress block (d' = 60 mm < a), where it displaces concrete of
// 0.85·fc: the design check's forces balance where 0.85·fc·a²·b/(2h) + A's·(fy − 0.85·fc) =
// As·fy, which gives a in closed form, c = a/β1, and Mn = Cc·(d − 2a/3) + A's·(fy − 0.85·fc)·
// (d − d'). With fc = 25 MPa: 0.85·fc·b/(2h) = 21.25·400/1200 = 7.0833 N/mm2 and A's·(fy −
// 0.85·fc) = 226·378.75 = 85597.5 N, where the window's calculation takes A's·fy = 90400 N.
#include "calc/design.h"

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

// How a calculation takes A's inside the stress block.
enum class CompressionSteel {
    DisplacesConcrete, // the design check's: Cs = A's·(fy − 0.85·fc)
    DisplacesNothing,  // the window's: Cs = A's·fy
};

// The force of A's yielding, N.
double yieldingCs(const SectionData &s, CompressionSteel rule)
{
    return rule == CompressionSteel::DisplacesConcrete ? s.AsPrime * (s.fy - 0.85 * s.fc)
                                                       : s.AsPrime * s.fy;
}

// Both steels yield and A's is compressed inside the block, apex up: the block depth a (mm) of
// equilibrium.
double yieldingBlockDepth(const SectionData &s,
                          CompressionSteel rule = CompressionSteel::DisplacesConcrete)
{
    return std::sqrt((s.As * s.fy - yieldingCs(s, rule)) / (0.85 * s.fc * s.b / (2 * s.h)));
}

// And the moment (kN-m) at that depth.
double yieldingMoment(const SectionData &s,
                      CompressionSteel rule = CompressionSteel::DisplacesConcrete)
{
    const double a = yieldingBlockDepth(s, rule);
    const double Cc = 0.85 * s.fc * a * a * s.b / (2 * s.h);
    return (Cc * (s.d - 2 * a / 3) + yieldingCs(s, rule) * (s.d - s.dPrime)) / 1e6;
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

// β1 of a code, by the law of its table entry.
double codeBeta1(DesignCode code, double fc)
{
    return Beta1(fc, codeProvisions(code).beta1);
}

TEST_P(CodeBeta1, FollowsTheCode)
{
    EXPECT_EQ(codeBeta1(GetParam().code, GetParam().fc), GetParam().beta1);
    EXPECT_EQ(codeRules(GetParam().code, GetParam().fc).beta1, GetParam().beta1);
}

// Each law's corners, at them and 0.001 MPa to either side: the first corner is the largest
// factor's, the last the smallest's only where the law says it is inclusive.
TEST(Design, Beta1LawsMeetTheirCorners)
{
    const struct
    {
        const char *name;
        Beta1Law law;
    } laws[] = {{"the program's own, last corner exclusive", kWindowBeta1Law},
                {"the current codes', last corner inclusive", kCodeBeta1Law}};
    for (const auto &[name, law] : laws) {
        SCOPED_TRACE(name);
        constexpr double kHair = 0.001; // MPa
        const double first = law.firstCorner;
        const double last = law.lastCorner;
        EXPECT_EQ(Beta1(first, law), kBeta1Largest);
        EXPECT_LT(Beta1(first + kHair, law), kBeta1Largest);
        EXPECT_GT(Beta1(last - kHair, law), kBeta1Smallest);
        EXPECT_EQ(Beta1(last, law) == kBeta1Smallest, law.lastInclusive);
        EXPECT_EQ(Beta1(last + kHair, law), kBeta1Smallest);
    }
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

// The rules enter every pass and a_bal, nothing else: under the window's rules, and under a
// code's where its factor is the program's and A's lies outside the block, the calculation is
// computeCapacity's to the last bit.
TEST(Design, CapacityUnderTheWindowsRulesIsTheWindowsCalculation)
{
    test::RandomSections sections(1);
    int outsideTheBlock = 0;
    for (int i = 0; i < 2000; ++i) {
        const SectionData s = sections.next();
        for (const SectionType type : bothTypes) {
            const CapacityResult window = computeCapacity(s, type);
            const CapacityResult code = computeCapacity(s, type, codeRules(sni2002, s.fc));
            if (!code.working.compression.displacesConcrete && code.passes > 0) {
                ++outsideTheBlock;
                ASSERT_EQ(code.Mn, window.Mn);
                ASSERT_EQ(code.c, window.c);
            }
            const CapacityResult given = computeCapacity(s, type, windowRules(s.fc));
            ASSERT_EQ(given.hasResult, window.hasResult);
            ASSERT_EQ(given.failureMode, window.failureMode);
            ASSERT_EQ(given.noResult, window.noResult);
            ASSERT_EQ(given.noResultInput, window.noResultInput);
            ASSERT_EQ(given.Mn, window.Mn);
            ASSERT_EQ(given.c, window.c);
            ASSERT_EQ(given.a, window.a);
            ASSERT_EQ(given.aBal, window.aBal);
            ASSERT_EQ(given.passes, window.passes);
        }
    }
    EXPECT_GT(outsideTheBlock, 500);
}

// Where the code's β1 is the program's (fc ≤ 28 MPa for the current codes, always for SNI
// 03-2847-2002) and A's lies outside the stress block, the design's Mn and c are the window's to
// the last bit. Inside the block A's takes less compression, so the neutral axis lies deeper.
TEST(Design, MnAndCAreTheWindowsWhereTheRulesGiveTheSameForces)
{
    test::RandomSections sections(2);
    int same = 0;
    int displacing = 0;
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
                const SteelLayer &compression = check.capacity.working.compression;
                ASSERT_EQ(compression.displacesConcrete,
                          compression.compressed && s.dPrime < check.capacity.a);
                if (compression.displacesConcrete) {
                    EXPECT_GE(*check.c, window.c);
                    EXPECT_EQ(compression.force, (compression.stress - 0.85 * s.fc) * s.AsPrime);
                    ++displacing;
                    continue;
                }
                ASSERT_EQ(*check.Mn, window.Mn);
                ASSERT_EQ(*check.c, window.c);
                ASSERT_EQ(check.capacity.passes, window.passes);
                ++same;
            }
        }
    }
    EXPECT_GT(same, 500);
    EXPECT_GT(displacing, 500);
}

// The worked section with fc where the factors part: both steels still yield and A's lies inside
// the block at every fc here (a ≥ 134 mm at 58 MPa), so a is the same for either factor and
// c = a / β1 follows the code's factor; the window's a takes A's·fy. (At 58 MPa the factors
// differ in the last bit only, too little to move a trial depth of the search.)
TEST(Design, CodesFactorMovesTheNeutralAxis)
{
    for (const double fc : {28.0, 30.0, 55.0, 58.0}) {
        SCOPED_TRACE(fc);
        const SectionData s = with(workedSection(), &SectionData::fc, fc);
        const double a = yieldingBlockDepth(s);
        const CapacityResult window = computeCapacity(s, SectionType::Tipe1);
        EXPECT_NEAR(window.c, yieldingBlockDepth(s, CompressionSteel::DisplacesNothing) / Beta1(fc),
                    1e-6);
        for (const DesignCode code : allCodes) {
            const DesignCheck check = checkDesign(s, SectionType::Tipe1, code);
            EXPECT_EQ(*check.beta1, codeBeta1(code, fc));
            EXPECT_TRUE(check.capacity.working.compression.displacesConcrete);
            EXPECT_NEAR(*check.c, a / codeBeta1(code, fc), 1e-6);
            EXPECT_NEAR(*check.Mn, yieldingMoment(s), 1e-6);
            EXPECT_GT(*check.c, window.c);
        }
        EXPECT_EQ(codeBeta1(sni2019, fc) == Beta1(fc), fc <= 28);
        EXPECT_EQ(codeBeta1(sni2002, fc), Beta1(fc));
    }
}

// The worked section: a = √((376800 − 85597.5)/7.0833) = 202.758 mm, c = a/0.85 = 238.539 mm,
// εt = 0.003·(520 − 238.539)/238.539 = 0.003540, in the transition, φ = 0.65 + 0.25·(0.003540 −
// 0.002)/0.003 = 0.7783, Mn = 7.0833·a²·(520 − 2a/3) + 85597.5·460 = 151.438 kN-m and φMn =
// 117.867 kN-m under the current codes (fy = 400 MPa: εty + 0.003 = 0.005, so both give the
// same φ), below the beam limit; under SNI 03-2847-2002 φ = 0.80 and As ≤ As,max. (The window,
// with A's·fy: c = 236.56 mm, Mn = 152.12 kN-m, φMn = 119.09 kN-m.)
TEST(Design, WorkedSectionByHand)
{
    const SectionData s = workedSection();
    const double a = yieldingBlockDepth(s); // 202.758 mm
    const double c = a / 0.85;              // 238.539 mm
    const double epsT = 0.003 * (520 - c) / c;
    const double phi = 0.65 + 0.25 * (epsT - 0.002) / 0.003;
    const double Mn = yieldingMoment(s);    // 151.438 kN-m
    ASSERT_GT(a, 60);                       // A's inside the block
    ASSERT_GT(0.003 * (c - 60) / c, 0.002); // and yielding, as As
    ASSERT_NEAR(epsT, 0.003540, 0.0000005);
    ASSERT_NEAR(phi, 0.7783, 0.00005);
    ASSERT_NEAR(Mn, 151.438, 0.0005);
    ASSERT_NEAR(phi * Mn, 117.867, 0.0005);
    // fr = 0.62·√25 = 3.1 MPa, Ig = 400·600³/36 = 2.4e9 mm4, yt = 600/3 = 200 mm.
    const double Mcr = 3.1 * 2.4e9 / 200 / 1e6; // 37.2 kN-m

    for (const DesignCode code : {sni2019, aci}) {
        const DesignCheck check = checkDesign(s, SectionType::Tipe1, code);
        EXPECT_EQ(*check.beta1, 0.85);
        EXPECT_TRUE(check.capacity.working.compression.displacesConcrete);
        EXPECT_NEAR(check.capacity.working.compression.force, 85597.5, 1e-9);
        EXPECT_NEAR(*check.c, c, 1e-6);
        EXPECT_NEAR(*check.epsT, epsT, 1e-10);
        EXPECT_EQ(*check.epsTy, 0.002);
        EXPECT_EQ(check.strainClass, StrainClass::Transition);
        EXPECT_NEAR(*check.phi, phi, 1e-9);
        EXPECT_NEAR(*check.Mn, Mn, 1e-6);
        EXPECT_NEAR(*check.phiMn, phi * Mn, 1e-6);
        EXPECT_EQ(check.limitOk, false);
        EXPECT_EQ(check.AsMax, std::nullopt);
        ASSERT_TRUE(check.cracking);
        EXPECT_NEAR(check.cracking->fr, 3.1, 1e-12);
        EXPECT_EQ(check.cracking->Ig, 2.4e9);
        EXPECT_EQ(check.cracking->yt, 200);
        EXPECT_NEAR(*check.Mcr, Mcr, 1e-9);
        EXPECT_NEAR(*check.McrFactored, 44.64, 1e-9);
        EXPECT_EQ(check.minimumSteelOk, true); // φMn = 117.87 ≥ 1.2·Mcr = 44.64 kN-m
        EXPECT_EQ(check.Mu, std::nullopt);
        EXPECT_EQ(check.ok, std::nullopt);
        EXPECT_EQ(check.required.kind, RequiredAreaKind::NoDesignMoment);
    }

    // c_b = 600·520/1000 = 312 mm, a_b = 265.2 mm, block area 265.2²·400/1200 = 23443.68 mm2,
    // Cc,b = 21.25·23443.68 N; A's at 0.003·252/312 > εy yields inside the block: Cs,b =
    // 226·(400 − 21.25) N.
    const double AsMax = (0.75 * (21.25 * 23443.68) + 226 * 378.75) / 400.0; // 1148.08 mm2
    const DesignCheck old = checkDesign(s, SectionType::Tipe1, sni2002);
    EXPECT_EQ(*old.phi, 0.8);
    EXPECT_EQ(old.strainClass, std::nullopt);
    EXPECT_NEAR(*old.c, c, 1e-6);
    EXPECT_NEAR(*old.phiMn, 0.8 * Mn, 1e-6); // 121.150 kN-m
    EXPECT_NEAR(*old.AsMax, AsMax, 1e-9);
    EXPECT_EQ(old.limitOk, true);
    EXPECT_NEAR(*old.epsT, epsT, 1e-10);
    // SNI 03-2847-2002 takes fr = 0.7·√25 = 3.5 MPa: Mcr = 3.5·2.4e9/200 = 42 kN-m.
    ASSERT_TRUE(old.cracking);
    EXPECT_NEAR(old.cracking->fr, 3.5, 1e-12);
    EXPECT_NEAR(*old.Mcr, 42, 1e-9);
    EXPECT_NEAR(*old.McrFactored, 50.4, 1e-9);

    // Base up the tension fibre is the apex, yt = 2·600/3 = 400 mm.
    const DesignCheck base = checkDesign(s, SectionType::Tipe2, sni2019);
    EXPECT_EQ(base.cracking->yt, 400);
    EXPECT_NEAR(*base.Mcr, Mcr / 2, 1e-9);
    EXPECT_NEAR(*checkDesign(s, SectionType::Tipe2, sni2002).Mcr, 21, 1e-9);
}

struct CrackingCase
{
    const char *name;
    DesignCode code;
    double fc;
    double fr; // by hand, MPa
};

class ModulusOfRupture : public testing::TestWithParam<CrackingCase>
{
};

// fr = 0.62·√fc to the current codes, 0.7·√fc to SNI 03-2847-2002; Mcr = fr·Ig/yt with the
// worked section's Ig = 2.4e9 mm4 and yt = 200 mm.
TEST_P(ModulusOfRupture, IsTheCodesFactorTimesTheRootOfFc)
{
    const CrackingCase &row = GetParam();
    const CrackingMoment m = crackingMoment(with(workedSection(), &SectionData::fc, row.fc),
                                            SectionType::Tipe1, row.code);
    EXPECT_NEAR(m.fr, row.fr, 1e-12);
    EXPECT_NEAR(m.Mcr, row.fr * 2.4e9 / 200 / 1e6, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Design, ModulusOfRupture,
                         testing::Values(CrackingCase{"sni2019_at_25", sni2019, 25, 3.1},
                                         CrackingCase{"aci_at_36", aci, 36, 3.72},
                                         CrackingCase{"sni2002_at_25", sni2002, 25, 3.5},
                                         CrackingCase{"sni2002_at_36", sni2002, 36, 4.2}),
                         test::rowName);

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
// The heavy section, As = 3000 mm2: As elastic, A's yielding inside the block, so 7.0833·(0.85c)²
// + 85597.5 = 3000·600·(520 − c)/c, that is 5.1177·c³ + 1885597.5·c − 936000000 = 0, whose root
// is c = 364.72 mm (the window, with A's·fy: 364.27 mm).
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
                          sni2019, 0.003 * (520 - 364.7194) / 364.7194,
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
                          0.003 * (520 - 364.7194) / 364.7194, StrainClass::CompressionControlled,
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

// The worked section with d' moved about c_b = 312 mm and a_b = 265.2 mm (Cc,b = 21.25·23443.68
// N): compressed and yielding inside the block, compressed and elastic inside it, compressed
// below the block (no concrete displaced), level with c_b, stretched.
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
                                     (0.75 * Ccb + 226 * (400 - 21.25)) / 400},
                        MaxSteelCase{"compression_steel_elastic", 200,
                                     (0.75 * Ccb + 226 * (600 * 112 / 312.0 - 21.25)) / 400},
                        MaxSteelCase{"compression_steel_below_the_block", 290,
                                     (0.75 * Ccb + 226 * (600 * 22 / 312.0)) / 400},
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
    ASSERT_TRUE(infinite.capacity.hasResult) << int(infinite.capacity.noResult);
    EXPECT_EQ(infinite.AsMax, std::nullopt);
    EXPECT_EQ(infinite.limitOk, true);

    const SectionData bare = with(weak, &SectionData::fc, 0);
    EXPECT_TRUE(std::isnan(maximumTensionSteel2002(bare, SectionType::Tipe1)));
    const DesignCheck none = checkDesign(bare, SectionType::Tipe1, sni2002, 10.0);
    ASSERT_TRUE(none.capacity.hasResult) << int(none.capacity.noResult);
    EXPECT_EQ(none.AsMax, std::nullopt);
    EXPECT_EQ(none.limitOk, false);
    EXPECT_EQ(none.required.kind, RequiredAreaKind::NoAreaMeetsLimit);
    // Its failures' words: tests/report/design_check_words_test.cpp.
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
    ASSERT_EQ(check.required.kind, RequiredAreaKind::Found) << int(check.required.kind);
    // The section's own As carries Mu exactly when it is OK, so As,req is at most As then.
    EXPECT_EQ(double(*check.required.As) <= row.input.As, row.ok);
}

INSTANTIATE_TEST_SUITE_P(
        Design, DesignMoment,
        testing::Values(
                MuCase{"sni2019_just_below",
                       sectionWithInputs({400, 600, 60, 0, 520, 400, 400, 25}), sni2019, -0.001,
                       true},
                MuCase{"sni2019_equal", sectionWithInputs({400, 600, 60, 0, 520, 400, 400, 25}),
                       sni2019, 0, true},
                MuCase{"sni2019_just_above",
                       sectionWithInputs({400, 600, 60, 0, 520, 400, 400, 25}), sni2019, 0.001,
                       false},
                // A's at d' = 189 mm, where its bar sits.
                MuCase{"sni2002_just_below", with(workedSection(), &SectionData::dPrime, 189),
                       sni2002, -0.001, true},
                MuCase{"sni2002_just_above", with(workedSection(), &SectionData::dPrime, 189),
                       sni2002, 0.001, false}),
        test::rowName);

// The worked section with Mu = 100 kN-m: tension-controlled below εt = 0.005 (700.5 mm2), so
// φ = 0.9 and the least area has 0.9·Mn ≥ 100 kN-m, Mn by hand with both steels yielding and A's
// inside the block (A's yields down to about 640 mm2: ε's = 0.003·(c − 60)/c > 0.002 for
// c > 180 mm): 646 mm2, where the window's A's·fy gave 643 mm2.
TEST(Design, LeastAreaOfTheWorkedSectionByHand)
{
    SectionData s = workedSection();
    std::int64_t byHand = 0;
    for (s.As = 600; 0.9 * yieldingMoment(s) < 100; ++s.As)
        byHand = std::int64_t(s.As) + 1;
    ASSERT_EQ(byHand, 646);
    const DesignCheck check = checkDesign(workedSection(), SectionType::Tipe1, sni2019, 100.0);
    EXPECT_EQ(check.required.kind, RequiredAreaKind::Found);
    EXPECT_EQ(check.required.As, byHand);
    // φMn at 646 mm2 is 100 kN-m, past 1.2·Mcr = 44.64 kN-m: the minimum steel asks for no more.
    EXPECT_EQ(check.required.strengthAs, byHand);
    // Its bar sets, the fewest bars of each size, at least 2 along the base: 5 D13 = 664 mm2,
    // 4 D16, 3 D19, then 2 of each larger size; all of them fit apex up (the table of BarSets
    // below), so the fewest bars with the least area: 2 D22 = 760 mm2.
    ASSERT_TRUE(check.requiredBars);
    const std::vector<BarSet> &sets = check.requiredBars->sets;
    ASSERT_EQ(sets.size(), 7u);
    EXPECT_EQ(sets[0].count, 5);
    EXPECT_EQ(sets[0].db, 13);
    EXPECT_EQ(sets[2].count, 3);
    EXPECT_EQ(sets[2].db, 19);
    ASSERT_TRUE(check.requiredBars->proposed);
    EXPECT_EQ(check.requiredBars->proposed->count, 2);
    EXPECT_EQ(check.requiredBars->proposed->db, 22);
    // The words of the area and of its sets: tests/report/design_check_words_test.cpp.
    EXPECT_NEAR(check.requiredBars->proposed->area, 2 * std::numbers::pi * 22 * 22 / 4,
                1e-9); // 760.27 mm2
    for (const BarSet &set : sets)
        EXPECT_GE(set.area, 646);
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

// The worked section's beam limit: εt = 0.004 at c = 0.003·520/0.007 = 222.857 mm, a =
// 189.429 mm, where both steels yield and A's lies inside the block, so As = (7.0833·a² +
// 85597.5)/400 = 849.43 mm2. At 849 mm2, a = √((339600 − 85597.5)/7.0833) = 189.365 mm, c =
// 222.783 mm, εt = 0.0040023, φ = 0.81686, Mn = 139.390 kN-m and φMn = 113.862 kN-m; no area
// up to the limit carries 150 kN-m.
TEST(Design, MuNoAreaCanCarry)
{
    const DesignCheck check = checkDesign(workedSection(), SectionType::Tipe1, sni2019, 150.0);
    EXPECT_EQ(check.ok, false);
    EXPECT_EQ(check.required.kind, RequiredAreaKind::BeyondLimit);
    EXPECT_EQ(check.required.As, std::nullopt);
    EXPECT_EQ(check.required.limitArea, 849);
    EXPECT_NEAR(*check.required.phiMnAtLimit, 113.8624, 0.0001);
    EXPECT_FALSE(check.requiredBars);

    // The limit area by the check itself: 849 mm2 meets it, 850 does not.
    SectionData s = workedSection();
    s.As = 849;
    EXPECT_EQ(checkDesign(s, SectionType::Tipe1, sni2019).limitOk, true);
    s.As = 850;
    EXPECT_EQ(checkDesign(s, SectionType::Tipe1, sni2019).limitOk, false);

    // SNI 03-2847-2002: up to As,max = 1148.08, so 1148 mm2.
    const DesignCheck old = checkDesign(workedSection(), SectionType::Tipe1, sni2002, 1000.0);
    EXPECT_EQ(old.required.kind, RequiredAreaKind::BeyondLimit);
    EXPECT_EQ(old.required.limitArea, 1148);
}

// The least whole areas by a scan of every area from 0 up, each by the one check of an area:
// As,s, the first for which φMn ≥ Mu and the beam limit holds; and As,req, the first from As,s
// on that also meets the minimum steel, φMn ≥ 1.2·Mcr (as the check of the section gives it)
// or 3·As ≥ 4·As,s.
struct ScannedAreas
{
    std::optional<std::int64_t> strength;
    std::optional<std::int64_t> required;
};

ScannedAreas scanForLeastArea(const SectionData &section, SectionType type, DesignCode code,
                              double Mu, std::int64_t upTo)
{
    ScannedAreas scanned;
    const std::optional<double> cracking = checkDesign(section, type, code).McrFactored;
    const CodeCheck design(section, type, code);
    for (std::int64_t As = 0; As <= upTo; ++As) {
        const AreaCheck at = design.atArea(double(As));
        if (!at.carries(Mu))
            continue;
        if (!scanned.strength)
            scanned.strength = As;
        if (!cracking || at.phiMn >= *cracking || 3 * As >= 4 * *scanned.strength) {
            scanned.required = As;
            return scanned;
        }
    }
    return scanned;
}

// Whether the check of an area meets what As,req asks of it: strength, the beam limit and the
// minimum steel (the bars as given are no part of it).
bool meetsTheRequiredArea(const DesignCheck &check)
{
    return check.limitOk == true && check.Mu && *check.phiMn >= *check.Mu
            && check.minimumSteelOk != false;
}

// Base up with much A's, SNI 2847:2019, fy = 240 MPa: through the transition zone (εt from 0.005
// down to the limit 0.004) φ falls faster than Mn rises, so φMn is largest where the section
// stops being tension-controlled and falls from there to the limit. A Mu between φMn at the
// limit and that peak is carried by an interval of areas that ends short of the limit. (ACI
// 318-19 ends its beams where they stop being tension-controlled.)
TEST(Design, LeastAreaWherePhiMnFallsThroughTheTransition)
{
    const SectionData s = sectionWithInputs({560, 1880, 365, 4800, 1680, 0, 240, 20});
    const SectionType type = SectionType::Tipe2;
    const std::optional<std::int64_t> limitArea = beamLimitArea(CodeCheck(s, type, sni2019));
    ASSERT_TRUE(limitArea);
    const std::int64_t limit = *limitArea;
    SectionData atLimit = s;
    atLimit.As = double(limit);
    const double phiMnAtLimit = *checkDesign(atLimit, type, sni2019).phiMn;
    const std::optional<double> tc = designCurve(s, type, sni2019).AsTensionControlled;
    ASSERT_TRUE(tc);
    SectionData atPeak = s;
    atPeak.As = std::floor(*tc);
    const double peak = *checkDesign(atPeak, type, sni2019).phiMn;
    ASSERT_GT(peak, phiMnAtLimit + 10);

    const double Mu = (peak + phiMnAtLimit) / 2;
    const DesignCheck check = checkDesign(s, type, sni2019, Mu);
    ASSERT_EQ(check.required.kind, RequiredAreaKind::Found) << int(check.required.kind);
    EXPECT_EQ(check.required.As, scanForLeastArea(s, type, sni2019, Mu, limit).required);
    EXPECT_LT(*check.required.As, *tc);

    // Above the peak nothing carries it.
    const DesignCheck over = checkDesign(s, type, sni2019, peak + 1);
    EXPECT_EQ(over.required.kind, RequiredAreaKind::BeyondLimit);
}

// Random realistic sections, all three codes, each with a Mu drawn about the φMn of an area up
// to the limit and one a little above φMn at the limit: As,s and As,req are the least whole
// areas a scan from 0 finds (and none where it finds none), As,req meets strength, the limit and
// the minimum steel and As,req − 1 does not, and it is never beyond the beam limit.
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
                const std::optional<std::int64_t> limitArea
                        = beamLimitArea(CodeCheck(s, type, code));
                if (!limitArea)
                    continue;
                const std::int64_t limit = *limitArea;
                SectionData at = s;
                at.As = std::floor(sections.between(0, double(limit) + 1));
                const double drawn
                        = *checkDesign(at, type, code).phiMn * sections.between(0.999, 1.001);
                at.As = double(limit);
                const double pastTheLimit = *checkDesign(at, type, code).phiMn * 1.0001;
                for (const double Mu : {drawn, pastTheLimit}) {
                    const DesignCheck check = checkDesign(s, type, code, Mu);
                    const ScannedAreas scan
                            = scanForLeastArea(s, type, code, Mu, limit + limit / 4 + 10);
                    ASSERT_EQ(check.required.strengthAs, scan.strength) << Mu;
                    ASSERT_EQ(check.required.As, scan.required)
                            << Mu << " " << int(check.required.kind);
                    const std::optional<std::int64_t> &scanned = scan.required;
                    if (!scanned) {
                        EXPECT_EQ(check.required.kind,
                                  scan.strength ? RequiredAreaKind::MinimumSteelBeyondLimit
                                                : RequiredAreaKind::BeyondLimit);
                        ++none;
                        continue;
                    }
                    ++found;
                    EXPECT_LE(*scanned, limit);
                    at.As = double(*scanned);
                    const DesignCheck least = checkDesign(at, type, code, Mu);
                    EXPECT_TRUE(meetsTheRequiredArea(least));
                    if (*scanned > 0) {
                        at.As = double(*scanned - 1);
                        EXPECT_FALSE(meetsTheRequiredArea(checkDesign(at, type, code, Mu)));
                    }
                }
            }
        }
    }
    EXPECT_GT(found, 80);
    EXPECT_GT(none, 40);
}

// The same over broad ranges: sections from 10 cm to 10 m, fc 10 to 100 MPa, fy 200 to 800
// MPa, A's from none to As and d' down to half of d, both orientations and every code, with a Mu
// drawn about the φMn of an area up to 20,000 mm2 (so that the scan stays short), and, where
// the limit is as small, one a little above φMn at the limit. As,req is the area the scan finds
// (none where it finds none up to the limit), and one whole mm2 of the limit is checked too.
TEST(Design, LeastAreaAgreesWithAScanOverBroadRanges)
{
    constexpr std::int64_t kLargestScan = 20000;
    test::RandomSections random(31);
    int found = 0;
    int none = 0;
    for (int i = 0; i < 48; ++i) {
        const double size = std::exp(random.between(std::log(100.0), std::log(10000.0)));
        SectionData s;
        s.b = size * random.between(0.3, 1.5);
        s.h = size * random.between(0.5, 1.5);
        s.d = random.between(0.5, 0.98) * s.h;
        s.dPrime = random.between(0.01, 0.5) * s.d;
        s.As = random.between(0.001, 0.05) * s.b * s.h / 2;
        s.AsPrime = random.unit() < 0.2 ? 0 : random.unit() * s.As;
        s.fy = random.between(200, 800);
        s.fc = random.between(10, 100);
        if (random.unit() < 0.5) {
            for (double SectionData::*field : kInputFields)
                s.*field = std::round(s.*field);
        }
        for (const SectionType type : bothTypes) {
            for (const DesignCode code : allCodes) {
                SCOPED_TRACE(testing::Message() << i << " " << int(type) << " " << int(code));
                const CodeCheck design(s, type, code);
                const std::optional<std::int64_t> limit = beamLimitArea(design);
                if (!limit)
                    continue;
                if (code != sni2002) {
                    EXPECT_TRUE(design.atArea(double(*limit)).limitOk);
                    EXPECT_FALSE(design.atArea(double(*limit + 1)).limitOk);
                }
                const double drawn
                        = std::floor(random.between(0, double(std::min(*limit, kLargestScan)) + 1));
                std::vector<double> moments{design.atArea(drawn).phiMn
                                            * random.between(0.999, 1.001)};
                if (*limit <= kLargestScan)
                    moments.push_back(design.atArea(double(*limit)).phiMn * 1.0001);
                for (const double Mu : moments) {
                    const DesignCheck check = checkDesign(s, type, code, Mu);
                    const std::int64_t upTo = check.required.As.value_or(*limit + 1);
                    const ScannedAreas scan = scanForLeastArea(s, type, code, Mu, upTo);
                    ASSERT_EQ(check.required.As, scan.required)
                            << Mu << " " << int(check.required.kind);
                    ASSERT_EQ(check.required.strengthAs, scan.strength) << Mu;
                    ++(scan.required ? found : none);
                }
            }
        }
    }
    EXPECT_GT(found, 100);
    EXPECT_GT(none, 10);
}

// Where A's displaces concrete, its force drops by 0.85·fc·A's as the block reaches it, and
// the moment with it: over a window of areas the forces balance at two depths, A's outside the
// block and inside it, and φMn falls back as As grows. The least area that carries Mu lies
// short of that drop, while φMn at the beam limit, past it, is below Mu, so a search that judged
// an interval by its ends alone passed them all over, or the least. To SNI 03-2847-2002 (φ =
// 0.8, As,max = 1592.5 mm2) the first section has As = 1524 mm2 balance with c = 140.81 mm,
// a = 91.52 mm < d' = 97.12 mm and φMn = 126.54 kN-m, and 1525 mm2 with c = 153.84 mm, a =
// 100.00 mm > d' and φMn = 118.70 kN-m; the least area for Mu = 121.4233 kN-m is 1460 mm2 (φMn
// = 121.45 kN-m, 1459 mm2 give 121.37), and φMn at the limit, 1592 mm2, is 121.15 kN-m. The
// second, Mu = 62.0237 kN-m: 1513 mm2 (62.06), the drop from 1522 to 1523 mm2 (62.41 to 58.74),
// 60.82 kN-m at the limit, 1639 mm2. The same with fy = 1269 MPa to SNI 2847:2019, where εt is
// below εty = 0.0063 and φ = 0.65 (624 mm2, the drop from 643 to 644 mm2, 147.45 kN-m at the
// limit, 686 mm2), and with fy = 200 MPa and fc = 85.1 MPa to SNI 03-2847-2002 (8220 mm2, the
// drop from 8248 to 8249 mm2, 367.69 kN-m at the limit, 8346 mm2). The minimum steel asks for
// no more: 1.2·Mcr is below Mu in each.
struct TwoDepthsCase
{
    const char *name;
    SectionData section;
    DesignCode code;
    double Mu;
    std::int64_t least;      // As,req, mm2
    double phiMnAtLeast;     // kN-m
    std::int64_t beforeDrop; // the last area with A's outside the block
    std::int64_t limit;      // the beam limit's largest area
    double phiMnAtLimit;     // kN-m
};

class LeastAreaWhereTheForcesBalanceAtTwoDepths : public testing::TestWithParam<TwoDepthsCase>
{
};

TEST_P(LeastAreaWhereTheForcesBalanceAtTwoDepths, LiesShortOfTheDrop)
{
    const TwoDepthsCase &row = GetParam();
    const SectionType type = SectionType::Tipe1;
    const CodeCheck design(row.section, type, row.code);
    const AreaCheck outside = design.atArea(double(row.beforeDrop));
    const AreaCheck inside = design.atArea(double(row.beforeDrop + 1));
    EXPECT_LT(outside.capacity.a, row.section.dPrime);
    EXPECT_GT(inside.capacity.a, row.section.dPrime);
    EXPECT_GT(outside.phiMn, row.Mu);
    EXPECT_LT(inside.phiMn, outside.phiMn);
    EXPECT_EQ(beamLimitArea(design), row.limit);
    EXPECT_NEAR(design.atArea(double(row.limit)).phiMn, row.phiMnAtLimit, 0.005);
    EXPECT_LT(design.atArea(double(row.limit)).phiMn, row.Mu);

    const DesignCheck check = checkDesign(row.section, type, row.code, row.Mu);
    ASSERT_EQ(check.required.kind, RequiredAreaKind::Found) << int(check.required.kind);
    EXPECT_EQ(check.required.As, row.least);
    EXPECT_EQ(check.required.strengthAs, row.least);
    EXPECT_LT(*check.McrFactored, row.Mu);
    const AreaCheck least = design.atArea(double(row.least));
    EXPECT_TRUE(least.carries(row.Mu));
    EXPECT_NEAR(least.phiMn, row.phiMnAtLeast, 0.005);
    EXPECT_FALSE(design.atArea(double(row.least - 1)).carries(row.Mu));
    EXPECT_EQ(scanForLeastArea(row.section, type, row.code, row.Mu, row.least).required, row.least);
}

INSTANTIATE_TEST_SUITE_P(
        Design, LeastAreaWhereTheForcesBalanceAtTwoDepths,
        testing::Values(
                TwoDepthsCase{"sni2002_drop_past_the_least",
                              sectionWithInputs({388.6427, 476.3236, 97.1234, 3163.5662, 281.6244,
                                                 5085.2021, 533.7001, 77.2835}),
                              sni2002, 121.4233, 1460, 121.45, 1524, 1592, 121.15},
                TwoDepthsCase{"sni2002_second_section",
                              sectionWithInputs({628.30, 272.20, 54.89, 3175.64, 152.22, 2128.10,
                                                 498.38, 78.75}),
                              sni2002, 62.0237, 1513, 62.06, 1522, 1639, 60.82},
                TwoDepthsCase{"sni2019_fy_1269",
                              sectionWithInputs({395, 763, 157, 1717, 544, 1829, 1269, 50.8}),
                              sni2019, 147.9003, 624, 147.93, 643, 686, 147.45},
                TwoDepthsCase{"sni2002_fy_200_fc_85_1",
                              sectionWithInputs({624, 630, 130, 5312, 394, 8056, 200, 85.1}),
                              sni2002, 368.1610, 8220, 368.18, 8248, 8346, 367.69}),
        test::rowName);

// Small sections base up to SNI 2847:2019 whose φMn runs nearly flat through the transition
// zone just under Mu, and reaches it, between the depths of two areas, only where the depths
// are split finer than a mm2: the least area is found, not given up at the search's bound, and
// agrees with the scan.
struct FlatCase
{
    const char *name;
    SectionData section;
    double Mu;
    std::int64_t least;
};

class LeastAreaWherePhiMnIsNearlyFlat : public testing::TestWithParam<FlatCase>
{
};

TEST_P(LeastAreaWherePhiMnIsNearlyFlat, IsFoundWithinTheBound)
{
    const FlatCase &row = GetParam();
    const DesignCheck check = checkDesign(row.section, SectionType::Tipe2, sni2019, row.Mu);
    ASSERT_EQ(check.required.kind, RequiredAreaKind::Found) << int(check.required.kind);
    EXPECT_EQ(check.required.As, row.least);
    EXPECT_EQ(
            scanForLeastArea(row.section, SectionType::Tipe2, sni2019, row.Mu, row.least).required,
            row.least);
}

INSTANTIATE_TEST_SUITE_P(
        Design, LeastAreaWherePhiMnIsNearlyFlat,
        testing::Values(FlatCase{"phi_mn_at_the_limit_just_below_mu",
                                 sectionWithInputs({167, 113, 41, 3, 82, 224, 374, 26.1}), 5.3351,
                                 231},
                        FlatCase{"fc_56_7",
                                 sectionWithInputs({109, 419, 134, 57, 308, 68, 471, 56.7}),
                                 86.9510, 761}),
        test::rowName);

// Properties on full-size random sections: φ within [0.65, 0.90], φMn = φ·Mn, and As,req (for
// a Mu between 0 and the φMn at the limit) carries Mu, meets the limit and the minimum steel,
// is at most ⌈4/3·As,s⌉ where that area carries Mu, and one mm2 less does not pass.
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

                const std::optional<std::int64_t> limitArea
                        = beamLimitArea(CodeCheck(s, type, code));
                ASSERT_TRUE(limitArea);
                SectionData at = s;
                at.As = double(*limitArea);
                const DesignCheck limit = checkDesign(at, type, code);
                EXPECT_EQ(limit.limitOk, true);
                at.As += 1;
                EXPECT_EQ(checkDesign(at, type, code).limitOk, false);

                const double Mu = *limit.phiMn * sections.unit();
                const DesignCheck check = checkDesign(s, type, code, Mu);
                ASSERT_TRUE(check.required.strengthAs);
                const std::int64_t exempt = (4 * *check.required.strengthAs + 2) / 3;
                at.As = double(exempt);
                const DesignCheck atExempt = checkDesign(at, type, code, Mu);
                if (!meetsTheRequiredArea(atExempt)) {
                    // ⌈4/3·As,s⌉ beyond the limit, or where φMn has fallen below Mu again.
                    EXPECT_TRUE(exempt > *limitArea || *atExempt.phiMn < Mu);
                    continue;
                }
                ASSERT_EQ(check.required.kind, RequiredAreaKind::Found);
                const std::int64_t As = *check.required.As;
                EXPECT_LE(As, exempt);
                EXPECT_LE(As, *limitArea);
                at.As = double(As);
                EXPECT_TRUE(meetsTheRequiredArea(checkDesign(at, type, code, Mu)));
                if (As > 0) {
                    at.As = double(As - 1);
                    EXPECT_FALSE(meetsTheRequiredArea(checkDesign(at, type, code, Mu)));
                }
            }
        }
    }
}

// The inset chord of the worked section (b 400, h 600, d 520): tan α = 400/1200, so 1/cos α =
// √(1 + 1/9) = 1.0540926, and the section is 400·520/600 = 346.667 mm wide at d apex up,
// 400·80/600 = 53.333 mm base up. Inset by r = cc + ds + db/2 = 50 + db/2 (the defaults), the
// chord at d is 346.667 − 2·r·1.0540926 apex up (d ≤ h − r) and 53.333 − 2·r·1.0540926 base up
// (d ≥ r).
TEST(Design, InsetChordOfTheWorkedSectionByHand)
{
    const SectionData s = workedSection();
    const double across = std::sqrt(1 + 1.0 / 9);
    for (const double r : {56.5, 61.0, 66.0}) {
        SCOPED_TRACE(r);
        EXPECT_NEAR(*insetChord(s, SectionType::Tipe1, 520, r), 346.6667 - 2 * r * across, 1e-4);
        EXPECT_NEAR(*insetChord(s, SectionType::Tipe2, 520, r), 53.3333 - 2 * r * across, 1e-4);
    }
    EXPECT_NEAR(*insetChord(s, SectionType::Tipe1, 520, 61), 218.067, 0.001); // D22
    EXPECT_NEAR(*insetChord(s, SectionType::Tipe2, 520, 61), -75.266, 0.001); // negative
    // The range of depth: apex up down to h − r, base up from r on.
    EXPECT_TRUE(insetChord(s, SectionType::Tipe1, 543.5, 56.5));
    EXPECT_FALSE(insetChord(s, SectionType::Tipe1, 543.6, 56.5));
    EXPECT_TRUE(insetChord(s, SectionType::Tipe2, 56.5, 56.5));
    EXPECT_FALSE(insetChord(s, SectionType::Tipe2, 56.4, 56.5));
}

TEST(Design, BarSetsOfTheCheck)
{
    EXPECT_TRUE(barSets(workedSection(), SectionType::Tipe1, 0, 520, BarSide::Base).empty());
    EXPECT_EQ(proposedBarSet({}), nullptr);

    // The check names them for its As,req, as its detailing places them; a size that is no
    // size counts as its default.
    const DesignCheck check
            = checkDesign(workedSection(), SectionType::Tipe1, sni2019, 100.0, {40, 10, 40});
    ASSERT_TRUE(check.required.As && check.requiredBars);
    EXPECT_EQ(check.requiredBars->sets.size(), 7u);
    EXPECT_GE(check.requiredBars->sets.front().area, double(*check.required.As));
    EXPECT_EQ(check.detailing, (BarDetailing{40, 10, 40}));
    EXPECT_EQ(check.requiredBars->sets,
              barSets(workedSection(), SectionType::Tipe1, double(*check.required.As), 520,
                      BarSide::Base, {40, 10, 40}));
    const DesignCheck defaulted
            = checkDesign(workedSection(), SectionType::Tipe1, sni2019, 100.0, {-1, NAN, INFINITY});
    EXPECT_EQ(defaulted.detailing, BarDetailing());

    // The areas as given, each at its own depth on its side: apex up A's at the apex, As along
    // the base; base up the other way round. None for an area of 0.
    EXPECT_EQ(check.tensionBars->side, BarSide::Base);
    EXPECT_EQ(check.compressionBars->side, BarSide::Apex);
    EXPECT_EQ(check.compressionBars->depth, 60);
    const DesignCheck base = checkDesign(workedSection(), SectionType::Tipe2, sni2019);
    EXPECT_EQ(base.tensionBars->side, BarSide::Apex);
    EXPECT_EQ(base.compressionBars->side, BarSide::Base);
    const DesignCheck bare = checkDesign(with(workedSection(), &SectionData::AsPrime, 0),
                                         SectionType::Tipe1, sni2019);
    EXPECT_FALSE(bare.compressionBars);
    EXPECT_TRUE(bare.tensionBars);
}

// The chart's curve: the class limits by hand (apex up, both steels yield, A's inside the
// block): εt = 0.005 at c = 195 mm, As = (21.25·165.75²/3 + 85597.5)/400 = 700.50 mm2;
// εt = εty = 0.002 at c = 312 mm, As = (21.25·265.2²/3 + 85597.5)/400 = 1459.44 mm2; εt = 0.004
// at 849.43 mm2. Every point is the check of its own area.
TEST(DesignCurve, SamplesTheCheckFromZeroPastTheBalancedArea)
{
    const SectionData s = workedSection();
    const DesignCurve curve = designCurve(s, SectionType::Tipe1, sni2019);
    ASSERT_TRUE(curve.AsTensionControlled && curve.AsCompressionControlled && curve.AsBeamLimit);
    EXPECT_NEAR(*curve.AsTensionControlled, (21.25 * 165.75 * 165.75 / 3 + 85597.5) / 400, 1e-4);
    EXPECT_NEAR(*curve.AsCompressionControlled, (21.25 * 265.2 * 265.2 / 3 + 85597.5) / 400, 1e-4);
    const double a = 0.85 * 0.003 * 520 / 0.007;                                // at εt = 0.004
    EXPECT_NEAR(*curve.AsBeamLimit, (21.25 * a * a / 3 + 85597.5) / 400, 1e-4); // 849.43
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
