// What a calculation found, in words: the balanced steel area and why a design check fails.
#pragma once

#include "calc/balanced.h"
#include "calc/calculation.h"
#include "report/designwords.h"

#include <optional>
#include <vector>

namespace tarvo {

// The balanced steel area in words, "under-reinforced up to As = 2093.4 mm2", or why there is no
// such area, as its template and arguments. The area is rounded down to the tenth shown, so the
// text never claims too much.
CalcText balancedAreaText(const BalancedArea &balanced);

// Why the check fails, one sentence per reason, each naming the code, in the order strength
// ("ACI 318-19: φMn = 119.09 kN-m < Mu = 150.00 kN-m"), the beam limit ("SNI 2847:2019: εt =
// 0.0036 < 0.004, not allowed for a beam"), the minimum steel, the bars of As and of A's as
// given ("A's = 226 mm2 cannot sit at d' = 60 mm: 1 D19 needs d' ≥ 189 mm"); or no result. Numbers
// compared are shown with as many decimals as it takes to read the comparison true. Empty when the
// check does not fail.
std::vector<CalcText> designFailureTexts(const DesignCheck &check);

// The passes of a search, "30 passes" ("1 pass"). Of the program's languages English alone has
// two forms, Indonesian one.
CalcText passCountText(int passes);

// The search for the neutral axis in one line, as the Search page states it above its passes:
// "30 passes of bisection on c between 0 and d, until |ΔF| < 0.0001 N; the last gives c =
// 236.564228 mm.", where it stopped without a result and why, or why it did not run.
CalcText searchSummaryText(const Calculation &calculation);

// How the window's own result differs from a check to a code, in words: the code's β1 where it
// is not the window's (Beta1), with c in the check and in the window's result, "SNI 2847:2019
// takes β1 = 0.8000 (Table 22.2.2.4.3) where the window takes 0.8143: c = 238.54 mm in this
// check, 229.27 mm in the window's result."; the window's Cs, which displaces no concrete; and
// where A's lies inside the stress block, d' and a, with both depths where β1 did not say them.
struct WindowDifference
{
    std::optional<CalcText> beta1;
    CalcText windowSteel;
    std::optional<CalcText> insideBlock;
};

// The difference of calculation's window result from its check; none without a check.
std::optional<WindowDifference> windowDifference(const Calculation &calculation);

} // namespace tarvo
