// The sentences a calculation sheet composes of a report, for every sheet (the desktop's, the
// browser's): the verdict as it states it and the design check's notes in paragraphs.
#pragma once

#include "calc/capacity.h"
#include "report/report.h"
#include "report/text.h"

#include <vector>

namespace tarvo {

// The verdict as a sheet states it: the stored text, which is English in every language, and on
// a sheet in another language (translated) the verdict in its words, "Penampang bertulangan
// lemah". Without a result, the reason.
CalcText sheetVerdictText(const CapacityResult &result, bool translated);

// The design check's notes as a sheet gives them, a paragraph each: the code's rules (φ with its
// clause, the beam limit and whether it holds, the cracking moment); As,req, said short, with
// the bars proposed for it or why none fits, or why there is none; and the bars as given, the
// minimum steel with what it holds here and what the check leaves out. A limit that fails is said
// among the failures, with its numbers.
std::vector<CalcText> sheetDesignNotes(const DesignCheck &check, const DesignReport &design);

} // namespace tarvo
