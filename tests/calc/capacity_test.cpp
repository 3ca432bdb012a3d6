// The whole calculation: the worked sections' working, the corner cases of the search and the
// ends of a search (the worked moments and the reasons for no result in words are
// tests/report/capacity_words_test.cpp's).
#include "calc/capacity.h"

#include "support/tablerow.h"
#include "support/sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace tarvo;

namespace {

using test::PrintTo;

// Inputs in the order of the boxes: b, h, d', A's, d, As, fy, fc.
SectionData firstWorkedCase()
{
    return sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25});
}

using test::with;

TEST(Capacity, WorkingValuesOfTheWorkedCases)
{
    const CapacityResult apex = computeCapacity(firstWorkedCase(), SectionType::Tipe1);
    EXPECT_NEAR(apex.c, 236.56, 0.01);
    EXPECT_NEAR(apex.a, 201.08, 0.01);
    EXPECT_DOUBLE_EQ(apex.aBal, 265.2);
    EXPECT_GT(apex.c, 60); // A's compressed
    EXPECT_GT(apex.passes, 10);
    EXPECT_LT(apex.passes, 100);

    const CapacityResult heavy
            = computeCapacity(with(firstWorkedCase(), &SectionData::As, 3000), SectionType::Tipe1);
    EXPECT_NEAR(heavy.c, 364.27, 0.01);
    EXPECT_NEAR(heavy.a, 309.63, 0.01);

    const CapacityResult base = computeCapacity(firstWorkedCase(), SectionType::Tipe2);
    EXPECT_NEAR(base.c, 55.78, 0.01);
    EXPECT_LT(base.c, 60); // A's stretched

    const CapacityResult fc30 = computeCapacity(
            sectionWithInputs({600, 600, 60, 402, 540, 1257, 400, 30}), SectionType::Tipe2);
    EXPECT_NEAR(fc30.c, 45.87, 0.01);
}

TEST(Capacity, AllForcesZeroEndsAfterOnePass)
{
    SectionData s = firstWorkedCase();
    s.As = 0;
    s.AsPrime = 0;
    s.fc = 0;
    const CapacityResult r = computeCapacity(s, SectionType::Tipe1);
    ASSERT_TRUE(r.hasResult);
    EXPECT_EQ(r.passes, 1);
    EXPECT_EQ(r.c, 260);
    EXPECT_EQ(r.a, 221);
    EXPECT_LT(std::abs(r.Mn), 0.005); // shown as 00.00
    EXPECT_EQ(r.failureMode, FailureMode::UnderReinforced);
}

// The first trial depth is d / 2; with d' = d / 2 it meets A's exactly, where A's counts as
// stretched with no strain and so adds nothing. With no other force than A's the forces
// balance at once and the moment is zero.
TEST(Capacity, TrialDepthExactlyAtCompressionSteelAddsNoForce)
{
    const SectionData s = sectionWithInputs({400, 600, 260, 226, 520, 0, 400, 0});
    const CapacityResult r = computeCapacity(s, SectionType::Tipe1);
    ASSERT_TRUE(r.hasResult);
    EXPECT_EQ(r.passes, 1);
    EXPECT_EQ(r.c, 260);
    EXPECT_EQ(r.Mn, 0);
}

// fy chosen so that a_bal equals the block depth of the single pass, 221 mm: with fc = 0 all
// forces vanish and the search ends at c = 260.
TEST(Capacity, BlockDepthEqualToBalancedDepthIsUnderReinforced)
{
    SectionData s = sectionWithInputs({400, 600, 60, 0, 520, 0, 0, 0});
    // a_bal = (520 * (600 * 0.85)) / (600 + fy) = 221 exactly for fy = 600.
    s.fy = 600;
    const CapacityResult r = computeCapacity(s, SectionType::Tipe1);
    ASSERT_TRUE(r.hasResult);
    ASSERT_EQ(r.a, 221);
    ASSERT_EQ(r.aBal, 221);
    EXPECT_EQ(r.failureMode, FailureMode::UnderReinforced);
}

} // namespace

namespace {

// The working values of the last pass, against the formulas worked by hand at its depth c.
TEST(Capacity, WorkingValuesAgreeWithAHandCalculation)
{
    // Apex up: A's above the neutral axis, compressed and yielded; moments about As.
    const CapacityResult r = computeCapacity(firstWorkedCase(), SectionType::Tipe1);
    ASSERT_TRUE(r.hasResult);
    const WorkingValues &w = r.working;
    const double c = r.c;
    const double a = 0.85 * c;
    const double area = a * a * 400 / (2 * 600);
    const double Cc = 0.85 * 25 * area;
    const double y0 = 2 * a / 3;
    const double epsS = 0.003 * (520 - c) / c;
    const double epsSPrime = 0.003 * (c - 60) / c;
    EXPECT_EQ(w.beta1, 0.85);
    EXPECT_DOUBLE_EQ(r.a, a);
    EXPECT_DOUBLE_EQ(w.block.area, area);
    EXPECT_DOUBLE_EQ(w.block.Cc, Cc);
    EXPECT_DOUBLE_EQ(w.block.y0, y0);
    EXPECT_DOUBLE_EQ(w.tension.strain, epsS);
    EXPECT_GT(epsS, 0.002);
    EXPECT_TRUE(w.tension.yielded);
    EXPECT_FALSE(w.tension.compressed);
    EXPECT_EQ(w.tension.stress, 400);
    EXPECT_EQ(w.tension.force, 400 * 942);
    EXPECT_EQ(w.tension.depth, 520);
    EXPECT_DOUBLE_EQ(w.compression.strain, epsSPrime);
    EXPECT_GT(epsSPrime, 0.002);
    EXPECT_TRUE(w.compression.yielded);
    EXPECT_TRUE(w.compression.compressed);
    EXPECT_EQ(w.compression.force, 400 * 226);
    EXPECT_EQ(w.momentAxis, MomentAxis::TensionSteel);
    EXPECT_DOUBLE_EQ(w.blockLeverArm, 520 - y0);
    EXPECT_EQ(w.compression.leverArm, 520 - 60);
    EXPECT_EQ(w.tension.leverArm, 0);
    EXPECT_DOUBLE_EQ(w.sumC, Cc + 400 * 226);
    EXPECT_EQ(w.sumT, 400 * 942);
    EXPECT_EQ(w.deltaF, w.sumT - w.sumC);
    EXPECT_LT(std::abs(w.deltaF), kForceTolerance);
    EXPECT_DOUBLE_EQ(w.MnNmm, Cc * (520 - y0) + 400 * 226 * (520 - 60));
    EXPECT_EQ(r.Mn, w.MnNmm / 1000000);
    // In balance the moment is the same about the line of Cc.
    EXPECT_NEAR(w.MnNmm, w.tension.force * (520 - y0) + w.compression.force * (y0 - 60), 1);

    // Base up: A's below the neutral axis, stretched and elastic; moments about Cc.
    const CapacityResult base = computeCapacity(firstWorkedCase(), SectionType::Tipe2);
    ASSERT_TRUE(base.hasResult);
    const WorkingValues &v = base.working;
    const double cb = base.c;
    const double ab = 0.85 * cb;
    const double width = 400 - ab * 400 / 600;
    const double areaB = ab * width + 0.5 * ab * (400 - width);
    const double y0b = (ab * width * ab / 2 + 0.5 * ab * (400 - width) * ab / 3) / areaB;
    const double epsSPrimeB = 0.003 * (60 - cb) / cb;
    EXPECT_DOUBLE_EQ(v.block.area, areaB);
    EXPECT_DOUBLE_EQ(v.block.y0, y0b);
    EXPECT_DOUBLE_EQ(v.block.Cc, 0.85 * 25 * areaB);
    EXPECT_FALSE(v.compression.compressed);
    EXPECT_DOUBLE_EQ(v.compression.strain, epsSPrimeB);
    EXPECT_LT(epsSPrimeB, 0.002);
    EXPECT_FALSE(v.compression.yielded);
    EXPECT_DOUBLE_EQ(v.compression.stress, 200000 * epsSPrimeB);
    EXPECT_TRUE(v.tension.yielded);
    EXPECT_EQ(v.momentAxis, MomentAxis::ConcreteForce);
    EXPECT_EQ(v.blockLeverArm, 0);
    EXPECT_DOUBLE_EQ(v.tension.leverArm, 520 - y0b);
    EXPECT_DOUBLE_EQ(v.compression.leverArm, 60 - y0b);
    EXPECT_EQ(v.sumC, v.block.Cc);
    EXPECT_EQ(v.sumT, v.tension.force + v.compression.force);
    EXPECT_DOUBLE_EQ(v.MnNmm, v.tension.force * (520 - y0b) + v.compression.force * (60 - y0b));
    // About As instead: Cc above it, T's at d' pulling the other way.
    EXPECT_NEAR(v.MnNmm, v.block.Cc * (520 - y0b) - v.compression.force * (520 - 60), 1);
}

// Every pass of the search, as the trace has it: the bracket starts at 0 and d, each trial
// depth is the midpoint of its bracket, each bracket keeps the half the net force chose, and
// the last row is the result.
TEST(Capacity, TraceRecordsEveryPassAndEndsAtTheResult)
{
    for (const SectionType type : {SectionType::Tipe1, SectionType::Tipe2}) {
        std::vector<SearchPass> trace;
        const CapacityResult traced = computeCapacity(firstWorkedCase(), type, &trace);
        const CapacityResult plain = computeCapacity(firstWorkedCase(), type);
        ASSERT_EQ(int(trace.size()), traced.passes);
        EXPECT_EQ(trace.front().lo, 0);
        EXPECT_EQ(trace.front().hi, 520);
        for (std::size_t i = 0; i < trace.size(); ++i) {
            const SearchPass &p = trace[i];
            EXPECT_EQ(p.c, (p.lo + p.hi) / 2);
            if (i + 1 < trace.size()) {
                const SearchPass &next = trace[i + 1];
                EXPECT_EQ(p.deltaF < 0 ? next.hi : next.lo, p.c);
                EXPECT_EQ(p.deltaF < 0 ? next.lo : next.hi, p.deltaF < 0 ? p.lo : p.hi);
                EXPECT_GE(std::abs(p.deltaF), kForceTolerance);
            }
        }
        EXPECT_EQ(trace.back().c, traced.c);
        EXPECT_EQ(trace.back().deltaF, traced.working.deltaF);
        EXPECT_LT(std::abs(trace.back().deltaF), kForceTolerance);
        // Asking for the trace changes nothing of the result.
        EXPECT_EQ(traced.hasResult, plain.hasResult);
        EXPECT_EQ(traced.failureMode, plain.failureMode);
        EXPECT_EQ(traced.Mn, plain.Mn);
        EXPECT_EQ(traced.c, plain.c);
        EXPECT_EQ(traced.passes, plain.passes);
    }

    // Without a result the trace goes up to where the search stopped.
    std::vector<SearchPass> trace;
    const CapacityResult r = computeCapacity(with(firstWorkedCase(), &SectionData::As, -942),
                                             SectionType::Tipe1, &trace);
    EXPECT_FALSE(r.hasResult);
    ASSERT_EQ(int(trace.size()), r.passes);
    EXPECT_EQ(trace.back().c, r.c);
    EXPECT_EQ(trace.back().deltaF, r.working.deltaF);
}

// A net force that is no finite number at one trial depth does not end the search: the
// comparison with 0 picks the half, and a smaller depth balances.
TEST(Capacity, SearchGoesOnPastAnInfiniteNetForce)
{
    const SectionData s
            = with(firstWorkedCase(), &SectionData::b, std::numeric_limits<double>::max());
    std::vector<SearchPass> trace;
    const CapacityResult r = computeCapacity(s, SectionType::Tipe1, &trace);
    ASSERT_FALSE(trace.empty());
    EXPECT_TRUE(std::isinf(trace.front().deltaF));
    ASSERT_TRUE(r.hasResult) << int(r.noResult);
    EXPECT_LT(std::abs(r.working.deltaF), kForceTolerance);
    EXPECT_TRUE(std::isfinite(r.Mn));
}

// The smallest depth there is halves to a trial depth of 0, where the strains divide by zero:
// no pass runs and there is no result.
TEST(Capacity, TrialDepthOfZeroEndsWithoutResult)
{
    const SectionData s = with(firstWorkedCase(), &SectionData::d, 5e-324);
    std::vector<SearchPass> trace;
    for (const SectionType type : {SectionType::Tipe1, SectionType::Tipe2}) {
        const CapacityResult r = computeCapacity(s, type, &trace);
        EXPECT_FALSE(r.hasResult);
        EXPECT_EQ(r.noResult, NoResult::TrialDepthIsZero);
        EXPECT_EQ(r.passes, 0);
        EXPECT_TRUE(trace.empty());
    }
}

} // namespace

namespace {

// A bracket that closes in on d without balance reaches d itself as its next trial depth:
// the search tries it, and here the forces balance there, at the 54th pass.
TEST(Capacity, SearchTriesTheUpperEndOfTheBracket)
{
    const SectionData s = sectionWithInputs({1.5105272751017825e-07, 6.445625371385122e+82,
                                             4.300659497636534e-45, 1.2961300434854536e-22,
                                             8.457812298014534e-188, 1.7576468889961923e+72,
                                             1.4313600952644982e-54, -5.778584733987333e-140});
    std::vector<SearchPass> trace;
    const CapacityResult r = computeCapacity(s, SectionType::Tipe1, &trace);
    ASSERT_TRUE(r.hasResult) << int(r.noResult);
    EXPECT_LT(std::abs(r.Mn), 0.005); // shown as 00.00
    EXPECT_EQ(r.failureMode, FailureMode::UnderReinforced);
    EXPECT_EQ(r.passes, 54);
    ASSERT_EQ(trace.size(), 54u);
    EXPECT_EQ(r.c, s.d);
    // Every pass before it drove the bracket up, and the one before it came next to d.
    for (std::size_t i = 0; i + 1 < trace.size(); ++i)
        EXPECT_GE(trace[i].deltaF, kForceTolerance) << i;
    EXPECT_EQ(trace[52].hi, s.d);
    EXPECT_EQ((trace[52].c + s.d) / 2, s.d);
}

// Without balance the search gives up only when the next trial depth is one it has tried
// (or 0, where the strains cannot be taken): no depth is tried twice, and a bracket that
// closes in on d tries d before it gives up.
TEST(Capacity, SearchWithoutBalanceTriesEveryDepthOnceAndEndsAtATriedOne)
{
    struct Case
    {
        const char *name;
        SectionData input;
        SectionType type;
        bool closesOnD;
    };
    const Case cases[] = {
            // Closes in on 0.
            {"negative_steel_area", with(firstWorkedCase(), &SectionData::As, -942),
             SectionType::Tipe1, false},
            // Closes in on two neighbouring depths short of d, between which the net force
            // changes sign.
            {"huge_steel_area", with(firstWorkedCase(), &SectionData::As, 10000000000),
             SectionType::Tipe1, false},
            // Tension wins at every depth: the bracket closes in on d.
            {"base_up_section_far_shallower_than_d",
             sectionWithInputs({400, 10, 60, 226, 520, 942, 400, 25}), SectionType::Tipe2, true},
            {"negative_depth", with(firstWorkedCase(), &SectionData::d, -520), SectionType::Tipe2,
             true},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        std::vector<SearchPass> trace;
        const CapacityResult r = computeCapacity(each.input, each.type, &trace);
        ASSERT_FALSE(r.hasResult);
        ASSERT_EQ(r.noResult, NoResult::NoBalance);
        ASSERT_FALSE(trace.empty());
        std::vector<double> depths;
        for (const SearchPass &p : trace)
            depths.push_back(p.c);
        std::sort(depths.begin(), depths.end());
        EXPECT_EQ(std::adjacent_find(depths.begin(), depths.end()), depths.end());

        // The bracket after the last pass, and the trial depth that would come next.
        const SearchPass &last = trace.back();
        const double lo = last.deltaF < 0 ? last.lo : last.c;
        const double hi = last.deltaF < 0 ? last.c : last.hi;
        const double next = (lo + hi) / 2;
        EXPECT_TRUE(next == 0 || std::binary_search(depths.begin(), depths.end(), next)) << next;
        EXPECT_EQ(std::binary_search(depths.begin(), depths.end(), each.input.d), each.closesOnD);
    }
}

} // namespace
