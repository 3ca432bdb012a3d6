// The sentences a calculation sheet composes of a report, for every sheet (the desktop's, the
// browser's): the verdict as it states it and the design check's notes in paragraphs.
#pragma once

#include "calc/capacity.h"
#include "report/report.h"
#include "report/text.h"

#include <optional>
#include <vector>

namespace tarvo {

// The failure mode as a sheet states it: "Under-reinforced Section", "Over-reinforced Section"
// (spelled so on a sheet; the window and tarvo-cli keep their stored "Over-reinforded Section",
// which scripts read), in Indonesian "Penampang bertulangan lemah". Without a result, the reason.
CalcText sheetVerdictText(const CapacityResult &result);

// The verdict of a sheet of calculation, one verdict to one calculation. Without a code the
// failure mode; to a current code the code's strain class with its net tensile strain,
// "transition, εt = 0.003540"; to SNI 03-2847-2002, which has no strain classes, the failure
// mode, which its As,b decides as a = a_bal does. Without a result, the reason.
CalcText sheetVerdictText(const Calculation &calculation, const Report &report);

// The moment of a sheet's result, "Mn = 151.44 kN-m", its number with the view's decimal mark;
// none without a result. One moment to one calculation, as sheetVerdictText gives one verdict.
std::optional<CalcText> sheetMomentText(const Report &report);

// The limits of the areas in one line, read left to right, with the relations as the numbers
// are, the design verdict and, where it needs one, what to do: "As,req = 646 mm2 ≤ As = 942 mm2
// > As,max (εt = 0.004) = 849 mm2 → NOT OK: reduce As (2 D22 = 760 mm2) or add A's". The limit is
// the code's: the area at a beam's least εt, or SNI 03-2847-2002's 0.75·As,b. None without a
// check, a result, or either of As,req and a limit area.
std::optional<CalcText> sheetLimitLine(const Calculation &calculation, const DesignReport &design);

// The design check's notes as a sheet gives them, a paragraph each: the code's rules (φ with its
// clause, the beam limit and whether it holds, the cracking moment); As,req, said short, with
// the bars proposed for it or why none fits, or why there is none; and the bars as given, the
// minimum steel with what it holds here and what the check leaves out. A limit that fails is said
// among the failures, with its numbers.
std::vector<CalcText> sheetDesignNotes(const DesignCheck &check, const DesignReport &design);

} // namespace tarvo
